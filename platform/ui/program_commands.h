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
    // The all-records list, opened or refilled.
    std::function<void()> showAllRecords;
    // Sun and moon of a date: mode 0 the main window's lines, mode 1 the open
    // window. False while there is no main window to do it.
    std::function<bool(int mode, const QDateTime &date)> showSunAndMoon;
    // The quick-launch strip read again from the registry.
    std::function<void()> reloadQuickLaunch;
    // The month calendar on the missed days from..to; empty while there is none.
    std::function<void(const QDate &from, const QDate &to)> missedEventsCalendar;
    std::function<bool()> hasMissedEventsCalendar;
};
ProgramCommands &programCommands();

// The commands as calls that do nothing while unset.
void refreshProgram();
void openPhoto(int record, const QString &name = QString());
void dial(const QString &number, const QString &name);
void sendSms(const QString &number);
void openAddressBookOf(int record, QWidget *parent);
void chooseRecordToEdit();
void showAllRecords();
bool showSunAndMoon(int mode, const QDateTime &date);
void reloadQuickLaunch();
bool hasMissedEventsCalendar();
void showMissedEvents(const QDate &from, const QDate &to);

} // namespace kx
