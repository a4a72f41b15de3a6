// The analog clock (RxClock1) of the main window's header: a small face showing the program's clock.
#pragma once
// A small analog clock face for the main window's header; it shows the program's clock.
#include <QPixmap>
#include <QTime>
#include <QTransform>
#include <QWidget>

namespace kx {

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);
    // The main timer's tick sets the time; the face is redrawn when its second changed.
    void showTime(const QTime &t);
    // Where the hands that moved between two times are drawn, then and now: a
    // new second redraws that place only.
    QRect movedHandsRect(const QTime &from, const QTime &to) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTransform faceTransform() const;
    QTime shown_; // invalid until the first tick: the face shows the clock's time
    // The dial and the hour hand, drawn once per size and minute: a second's redraw
    // adds the minute and second hands only.
    QPixmap face_;
    double faceHour_ = -1; // the hour hand's angle on face_
};

} // namespace kx
