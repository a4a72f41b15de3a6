/*
 * Forwards the program's commands to functions the program registers in one shared
 * ProgramCommands, made at first use. Each wrapper calls its function only when one is set, so an
 * unset command does nothing, and the can and has queries report whether a command is set.
 * Wrappers with results fall back when unset: false, an empty string, or true for programOpened.
 */
#include "platform/ui/program_commands.h"

namespace kx {

ProgramCommands &programCommands() {
    static ProgramCommands commands;
    return commands;
}

namespace {
// Arguments are forwarded unchanged; an empty function is not called.
template <typename F, typename... Args> void run(const F &command, Args &&...args) {
    if (command)
        command(std::forward<Args>(args)...);
}
} // namespace

void refreshProgram() { run(programCommands().refresh); }
void openPhoto(int record, const QString &name) { run(programCommands().openPhoto, record, name); }
bool canOpenPhoto() { return bool(programCommands().openPhoto); }
void dial(const QString &number, const QString &name) { run(programCommands().dial, number, name); }
void sendSms(const QString &number) { run(programCommands().sendSms, number); }
void openAddressBookOf(int record, QWidget *parent) { run(programCommands().openAddressBook, record, parent); }
void chooseRecordToEdit() { run(programCommands().chooseRecordToEdit); }
void showAllRecords(bool keepFilter) { run(programCommands().showAllRecords, keepFilter); }
bool canShowAllRecords() { return bool(programCommands().showAllRecords); }
// False both when no function is set and when the function returns false.
bool showSunAndMoon(int mode, const QDateTime &date) {
    return programCommands().showSunAndMoon && programCommands().showSunAndMoon(mode, date);
}
void reloadQuickLaunch() { run(programCommands().reloadQuickLaunch); }

// Needs the calendar function; the availability check is optional, and when it is unset the
// calendar counts as available.
bool hasMissedEventsCalendar() {
    const ProgramCommands &c = programCommands();
    return c.missedEventsCalendar && (!c.hasMissedEventsCalendar || c.hasMissedEventsCalendar());
}

// Uses the same test as hasMissedEventsCalendar, so a caller that asked first gets the same
// answer.
void showMissedEvents(const QDate &from, const QDate &to) {
    if (hasMissedEventsCalendar())
        programCommands().missedEventsCalendar(from, to);
}

bool editRecordOf(int index, QWidget *caller) {
    return programCommands().editRecord && programCommands().editRecord(index, caller);
}
void sendGreetingOf(QWidget *parent, int record, int occasion) {
    run(programCommands().sendGreeting, parent, record, occasion);
}
void rerunEngine() { run(programCommands().rerunEngine); }
void showLockDialog() { run(programCommands().lockDialog); }
QString startArgument() { return programCommands().startArgument ? programCommands().startArgument() : QString(); }
// With no function set, the program counts as opened.
bool programOpened() { return !programCommands().programOpened || programCommands().programOpened(); }
void openProgram() { run(programCommands().openProgram); }
void endProgram() { run(programCommands().endProgram); }
void releaseOnTop() { run(programCommands().releaseOnTop); }
void alarmRingingShown() { run(programCommands().alarmRingingShown); }

} // namespace kx
