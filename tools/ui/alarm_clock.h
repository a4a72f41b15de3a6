// The alarm clock (budik): ten alarms to set, switch off, name, time and sound; also rings hidden.
#pragma once
// The alarm clock window edits one alarm at a time; the rules live in
// tools/alarms.h. The main timer makes a hidden one to ring an alarm when the
// window is not open, and the ring loop of either plays the alarm's sound.
#include "tools/alarms.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace kx {

class AlarmClock : public QDialog {
    Q_OBJECT
public:
    explicit AlarmClock(QWidget *parent = nullptr);
    ~AlarmClock() override;

    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QPlainTextEdit *Memo1;
    QGroupBox *GroupBox1, *GroupBox2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10, *RadioButton11;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9;
    QPushButton *BitBtn1, *Button1, *Button2, *Button3, *Button4, *Button5;
    QTimer *Timer1; // the ring loop
    // The own sound file of the file dialog (empty: none chosen yet).
    QString OpenDialog1FileName;

    // The number of the alarm shown (1 .. 10).
    int zobrazenybudik() const { return shown_; }
    // Show: loads the alarm into the controls. forRinging: the ringing window's use,
    // with the ringing alarm and without marking the window open.
    void FormShow(bool forRinging = false);
    // Close: the preview setting, the ring loop and the sound stopped, the nearest alarm.
    void FormClose();
    void ComboBox1Change();
    void Button3Click(); // set
    void Button4Click(); // switch off
    // The sound choice (RadioButton1Click .. RadioButton6Click): stops the sound and
    // previews the chosen one when previews are on or a play is forced.
    void RadioButton1Click();
    void BitBtn1Click(); // the own sound file
    void Button2Click(); // test
    void Button5Click(); // stop
    // The ring loop: plays file, then again after each pause, up to the ring count.
    void prehraj(const QString &file);
    void Timer1Timer();
    // The chooser's lines from the nearest-alarm scan.
    void naplnvyber(const QStringList &lines);

    // Tests: answers the file dialog (the start folder in, the chosen file or empty out).
    static void setFileChooser(std::function<QString(const QString &folder)> chooser);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    kx::AlarmForm formular() const;
    void layoutButtons(bool set);
    void updateMinuteWord();
    void enableControls();
    int shown_ = 1;
    bool loading_ = false;
    QWidget *buttonRow_ = nullptr;
};

// nejblbudik: the nearest alarm into the alarm state; with mode 1 also the lines of
// the open alarm clock's chooser.
void nejblbudik(int mode);
// prectibudik: the nearest alarm's time and name. (The reminder mode is no
// business of the alarms: its readers ask kx::reminderMode() when they need it.)
void prectibudik();

} // namespace kx
