// The program's commands that windows of every folder may ask for.
#pragma once
// The main window sets them at its creation; a window below it calls them here
// and never sees the main window itself. A command left empty (no main window,
// as in a test of one window) does nothing.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

namespace kx {

struct ProgramCommands {
    // After a change: re-reads data.ini, rebuilds the event table silently and
    // refreshes the main window's rows and open lists.
    std::function<void()> refresh;
    // The photo window of a record; a new record is count + 1, named as typed so far.
    std::function<void(int record, const QString &name)> openPhoto;
    // Dials a number through the desktop, or says that nothing can dial.
    std::function<void(const QString &number, const QString &name)> dial;
    std::function<void(const QString &number)> sendSms;
    // The address book opened on a record (0: none chosen).
    std::function<void(int record, QWidget *parent)> openAddressBook;
    // The record chooser for editing ("Upravit záznam").
    std::function<void()> chooseRecordToEdit;
    // The all-records list, opened or refilled; keepFilter keeps its ticked
    // categories instead of reading the stored ones.
    std::function<void(bool keepFilter)> showAllRecords;
    // Sun and moon of a date: mode 0 the main window's lines, mode 1 the open
    // window. False while there is no main window to do it.
    std::function<bool(int mode, const QDateTime &date)> showSunAndMoon;
    // The quick-launch strip read again from the registry.
    std::function<void()> reloadQuickLaunch;
    // The month calendar on the missed days from..to; empty while there is none.
    std::function<void(const QDate &from, const QDate &to)> missedEventsCalendar;
    std::function<bool()> hasMissedEventsCalendar;

    // What the current reminders and the countdown open or follow.
    // The record editor on the record of index (from 0), over caller.
    std::function<bool(int index, QWidget *caller)> editRecord; // true once the record was saved
    // The greeting wizard for a record and its occasion (1..4, 0 none).
    std::function<void(QWidget *parent, int record, int occasion)> sendGreeting;
    std::function<void()> rerunEngine; // a quiet engine run
    std::function<void()> lockDialog;  // the password lock, shown first while locked
    // The program's run: the first command-line argument ("s", "u" or empty),
    // whether the user has opened the program in this run, the program staying
    // open after the autostart windows or ending once the engine has saved, and
    // the main window no longer staying on top.
    std::function<QString()> startArgument;
    std::function<bool()> programOpened;
    std::function<void()> openProgram;
    std::function<void()> endProgram;
    std::function<void()> releaseOnTop;
    // The alarm's ringing window is up: the main window hides its alarm label.
    std::function<void()> alarmRingingShown;
};
ProgramCommands &programCommands();

// The commands as calls that do nothing while unset; windows call these, and
// only the main window (and a test standing in for it) sets the fields above.
void refreshProgram();
void openPhoto(int record, const QString &name = QString());
bool canOpenPhoto();
void dial(const QString &number, const QString &name);
void sendSms(const QString &number);
void openAddressBookOf(int record, QWidget *parent);
void chooseRecordToEdit();
void showAllRecords(bool keepFilter = false);
bool canShowAllRecords();
bool showSunAndMoon(int mode, const QDateTime &date);
void reloadQuickLaunch();
bool hasMissedEventsCalendar();
void showMissedEvents(const QDate &from, const QDate &to);
// False while unset (nothing was saved).
bool editRecordOf(int index, QWidget *caller);
void sendGreetingOf(QWidget *parent, int record, int occasion);
void rerunEngine();
void showLockDialog();
// Empty, and the program counted as opened, while there is no main window.
QString startArgument();
bool programOpened();
void openProgram();
void endProgram();
void releaseOnTop();
void alarmRingingShown();

} // namespace kx
