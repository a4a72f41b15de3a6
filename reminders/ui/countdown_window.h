// The countdown window (Form8): shown at an autostart when nothing is due; counts down, then ends the program.
#pragma once
// Shown at an autostart when nothing is due: counts down and then ends the
// program, unless the user opens it.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace kx {

class CountdownWindow : public QDialog {
    Q_OBJECT
public:
    explicit CountdownWindow(QWidget *parent = nullptr);
    ~CountdownWindow() override;

    QLabel *Label1, *Label2, *Label3;
    QPushButton *Button1; // open the program
    QPushButton *Button2; // cancel (default)
    QTimer *Timer1;

    // Starts the countdown from the Timeout text (7 seconds when it is empty or no number).
    void start(const QString &timeoutText);
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void cancelAction();
    bool finished_ = false;
};

extern CountdownWindow *Form8;

} // namespace kx
