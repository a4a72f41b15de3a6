// The analog clock (RxClock1) of the main window's header: a small face showing the program's clock.
#pragma once
// A small analog clock face for the main window's header; it shows the program's clock.
#include <QWidget>

class QTimer;

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *tick_;
};
