// The window of current reminders (Form4): the due events and tasks, with their commands.
#pragma once
// The window of current reminders. The engine fills it and shows it; from it the
// user stops a reminder, edits or deletes the record or task, writes an e-mail,
// dials or sees the photo, and at an autostart ends the program or opens it.
#include "records/contact_links.h"
#include "reminders/engine.h"
#include "reminders/reminder_lines.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;

namespace kx {

class ReminderList;

// An autostart run the user has not opened yet, started with that argument
// (any argument when it is empty).
bool autostartPending(const QString &argument = QString());

class CurrentReminders : public QDialog {
    Q_OBJECT
public:
    explicit CurrentReminders(QWidget *parent = nullptr);
    ~CurrentReminders() override;

    kx::ReminderList *ListBox1;
    QLabel *Label2, *Label3;
    QPushButton *Button1;                  // cancel
    QPushButton *Button2;                  // open the program (autostart phase only)
    QPushButton *Button6;                  // edit
    QPushButton *Button4;                  // delete
    QPushButton *Button5;                  // stop reminding / remind again next time
    QPushButton *Button3;                  // greeting: hidden in this design
    QToolButton *Image2, *Image1, *Image4; // e-mail, dial, photo
    QMenu *PopupMenu1;
    QAction *N11, *N21, *N31, *photo1, *N51, *N41;

    // Fills the list with the rows (one line each) and keeps them for the commands.
    void fill(const kx::EventTable &rows, bool showCategories);
    const kx::EventTable &rows() const;
    // Buttons and frame of the phase: at an autostart no border icons and the
    // open-the-program button; otherwise only the cancel button, centred.
    void setAutostartPhase(bool autostart);
    bool autostartPhase() const { return autostart_; }
    // The engine closes the window (nothing is due any more): no cancel action.
    void closeFromEngine();

    void FormShow();
    void ListBox1Click();
    void editClick();     // Button6, N11, double click
    void deleteClick();   // Button4, N21
    void stopClick();     // Button5, N31
    void mailClick();     // Image2, N41
    void dialClick();     // Image1, N51
    void photoClick();    // Image4, photo1
    void greetingClick(); // Button3 (hidden): the greeting wizard with recipient and occasion preset
    void Button1Click();  // cancel
    void Button2Click();  // open the program
    // mode 1: dismissal key y<kind> := value; mode 2: the reminder flag := "0". Saves.
    void uloz(int kind, int record, int value, int mode);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const kx::EventRow *selectedRow() const;
    void setPopupCaptions();
    void rerunEngine();
    void finishClose();

    bool autostart_ = false;
    bool engineClosing_ = false;
    bool closed_ = false;
};

// The one current-reminders window, while its caller keeps it.
extern CurrentReminders *Form4;

} // namespace kx
