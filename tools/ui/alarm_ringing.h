// The ringing alarm (Form29): the alarm's message, a blinking bell, snooze or switch off.
#pragma once
// Opened by the main timer at the alarm's minute, on top of everything. Its sound
// comes from the alarm clock window (the open one, or a hidden one made for the
// ring); how it is left decides the alarm's next time (tools/alarms.h).
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace kx {

class AlarmRinging : public QDialog {
    Q_OBJECT
public:
    explicit AlarmRinging(QWidget *parent = nullptr);

    QPushButton *Button2;
    QRadioButton *RadioButton1, *RadioButton2;
    QSpinBox *SpinEdit1;
    QLabel *Label2;
    QPlainTextEdit *Memo1;
    QLabel *Image1;
    QTimer *Timer1; // the blinking

    void FormShow();
    void Timer1Timer();
    void SpinEdit1Change();
    void Button2Click();
    // The answer is stored for the ringing alarm and the nearest alarm is found anew.
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace kx
