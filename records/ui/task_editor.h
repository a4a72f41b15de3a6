// The task editor (Form26) and its two alarm boxes (Form35, Form36): new, changed and due tasks.
#pragma once
// The task editor: enters a new task, changes or deletes one. The main timer opens
// the same window as an alarm when a task falls due: on top of every window, with
// its questions and notices in two stay-on-top boxes of its own (TaskAlarmQuestion, TaskAlarmNotice).
#include "platform/ui/date_field.h"
#include "records/tasks.h"

#include <QDate>
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kx {

class TaskEditor : public QDialog {
    Q_OBJECT
public:
    enum Mode { New, Edit };
    // What the user did, for the caller to refresh by once the window has closed.
    enum Outcome { Unchanged, Saved, Deleted };
    // A new task (on calendarDate when given, else today) or task `task` of dataini to
    // change or delete.
    explicit TaskEditor(QWidget *parent = nullptr, Mode mode = New, int task = 0, QDate calendarDate = {});
    ~TaskEditor() override;

    Mode mode() const { return mode_; }
    int task() const { return task_; }
    // Saved once a task was saved since the window opened (also when a further new
    // task is then cancelled), Deleted after a delete.
    Outcome outcome() const { return outcome_; }
    // True while a task editor is shown, so that the timer opens no second one.
    static bool anyOpen();

    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QLabel *Label2;
    QComboBox *ComboBox4; // day: "Den", "1" .. "31"
    QComboBox *ComboBox5; // month: "Měsíc", "1 - leden" ..
    QComboBox *ComboBox3; // year: this year - 3 .. + 16, and a stored year outside them
    kx::DateField *DateEdit1;
    QCheckBox *CheckBox2; // the task has a time
    QSpinBox *SpinEdit2;  // hour
    QLabel *Label6;
    QSpinBox *SpinEdit3; // minute
    QLabel *Label3;
    QComboBox *ComboBox6; // notice "0 dnů" .. "3 týdny"
    QLabel *Label8;
    QGroupBox *GroupBox1;
    QCheckBox *CheckBox1;                                                    // repeat the task
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4; // weekly, monthly, every N days, yearly
    QSpinBox *SpinEdit1;                                                     // N
    QLabel *Label4;
    QRadioButton *RadioButton6, *RadioButton5; // no end, until DateEdit2
    kx::DateField *DateEdit2;
    QPushButton *Button1, *Button2, *Button3; // save, cancel, delete

    // The alarm of a task that falls due: stays on top, boxes of its own.
    void setAlarmMode(bool on);
    bool alarmMode() const { return alarm_; }

    void FormShow();
    void Button1Click();
    void Button3Click();

    // The controls as plain values, and back.
    kx::TaskForm readForm() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setDateLists(const QDate &date);
    void setDateFromLists();
    void selectYear(int year);
    void updatePeriodCaptions();
    void applyEnables();
    void arrangeButtons(bool editMode);
    void notice(const QString &text);
    void refuse(const QString &text);
    bool askYes(const QString &text);
    void markOpen(bool open);

    Mode mode_;
    int task_;
    QDate calendarDate_; // used by the first showing; a further new task starts today
    Outcome outcome_ = Unchanged;
    bool open_ = false;
    QButtonGroup *kindGroup_;
    QButtonGroup *endGroup_;
    bool alarm_ = false;
    bool shown_ = false;   // FormShow ran for this showing
    bool loading_ = false; // values the program puts in are no user changes
    QString keptLead_;
};

// The question box of the alarm mode: yes is Button2 (the default); Button1 and
// every other way of closing are no.
class TaskAlarmQuestion : public QDialog {
    Q_OBJECT
public:
    TaskAlarmQuestion(QWidget *parent, const QString &caption, const QString &question, const QString &yes,
                      const QString &no);
    enum Outcome { No, Yes };
    Outcome outcome() const { return outcome_; }
    QLabel *Label1;
    QPushButton *Button2, *Button1;
    // Shows the box on top of every window; true when the answer is yes.
    static bool ask(QWidget *editor, const QString &caption, const QString &question, const QString &yes,
                    const QString &no);

private:
    Outcome outcome_ = No;
};

// The notice box of the alarm mode: the product name, the message, OK.
class TaskAlarmNotice : public QDialog {
    Q_OBJECT
public:
    TaskAlarmNotice(QWidget *parent, const QString &message);
    QLabel *Label1;
    QPushButton *Button1;
    static void showNotice(QWidget *editor, const QString &message);
};

extern TaskEditor *Form26;

} // namespace kx
