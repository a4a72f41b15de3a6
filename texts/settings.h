#pragma once
// The settings store: the one registry object, the key of the program's settings,
// the defaults written at start and the few settings kept in memory.
#include "platform/registry.h"

#include <QString>

namespace kx {

// Reads one value of Software\Vrok (empty when missing) / writes one / deletes one.
QString nastaveni(const QString &name);
void zapisnastaveni(const QString &name, const QString &value);
void smaznastaveni(const QString &name);

// Switches the tool tips of the whole application on or off.
void nastavnapovedu(bool on);

// The standard advance notices and the start-up colours.
inline const QString kDefaultLeads = QStringLiteral("676633");

// The days of the notice lists' items 0 .. 9 of a record event ("1 den" .. "1 měsíc");
// the tasks' list puts "0 dnů" ahead of the first nine.
inline constexpr int kRecordNoticeDays[10] = {1, 2, 3, 4, 5, 6, 7, 14, 21, 30};
inline constexpr int kTaskNoticeDays[10] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 21};

// One standard advance notice: the list index Default holds and the days it stands for.
struct StandardNotice {
    int index = 0;
    int days = 0;
    bool operator==(const StandardNotice &) const = default;
};

// Default read into its six notices, in its digit order.
struct StandardNotices {
    StandardNotice nameDay, birthday, wedding, other, death, tasks;
    // Of a record event kind 1 .. 6 (name day, birthday, wedding, other, death,
    // second other anniversary, which has no digit and takes the other's).
    const StandardNotice &ofEventKind(int eventKind) const;
    // In Default's digit order 0 .. 5 (5: the tasks).
    const StandardNotice &at(int digit) const;
    // Six digits, as Default stores them.
    QString text() const;
    bool operator==(const StandardNotices &) const = default;
};

// The notices of list indices in Default's digit order (each kept inside 0 .. 9).
StandardNotices standardNoticesOf(const int (&index)[6]);
// The one reading of a Default text. Five characters take "3" for the tasks (a
// value of the versions before the tasks had a digit); any other length than six
// is the built-in "676633". A character that is no digit 0 .. 9 stands for the
// built-in digit of its place, so that one damaged digit keeps the user's other five.
StandardNotices standardNoticesFrom(const QString &stored);
// The stored Default, read so: the engine, the record and task editors and the
// general settings all ask here.
StandardNotices standardNotices();
// The same, for the windows that repair the stored value as they read it: a
// Default of another length than five or six is written back as "676633".
StandardNotices repairStandardNotices();

// StandardNotices as Default stores them (six digits).
void setStandardNotices(const StandardNotices &notices);

// The values of Software\Vrok that windows read, one typed accessor each. Each
// reads the store afresh (nothing is cached) and applies the value's own default;
// flags are "1" for on unless a line says otherwise.

// Lang: the UI language 1 .. 5 (Czech, Slovak, the user translations lng1.ini and
// lng2.ini, Polish); Langsv: the name-day list 1 .. 5 (Czech built in, Slovak,
// lngn1.ini, lngn2.ini, Polish). Any other value is 1.
int languageSetting();
void setLanguageSetting(int language);
int nameDayListSetting();
void setNameDayListSetting(int list);

// Upz: record events remind every day until dismissed ("1") or once ("2"); any
// other value is neither (the engine then dismisses nothing by itself).
enum class ReminderMode { Other = 0, Daily = 1, Once = 2 };
ReminderMode reminderMode();
void setReminderMode(ReminderMode mode); // Other is stored as Daily
// Timeout: the countdown's seconds, 1 .. 60; 7 when empty or no number.
int countdownSeconds();
void setCountdownSeconds(int seconds);
// Runakt: the current reminders are shown when the main window first shows.
bool showRemindersAfterStart();
void setShowRemindersAfterStart(bool on);
// Soundaktuse / Soundakt: the sound of the current reminders at an autostart.
bool reminderSoundOn();
QString reminderSoundFile();
void setReminderSoundOn(bool on);
void setReminderSoundFile(const QString &file);
// Soundukluse / Soundukl: the sound of a timed task that comes due.
bool taskSoundOn();
QString taskSoundFile();
void setTaskSoundOn(bool on);
void setTaskSoundFile(const QString &file);
// The sound flags above as the general settings show them: on unless "0", so
// that a value never written shows the start's own default, which is on.
bool reminderSoundShownOn();
bool taskSoundShownOn();
// ZobrazKategorie: the current reminders show the record's category.
bool showCategorySetting();
void setShowCategorySetting(bool on);
// Mini: minimising hides the program to the notification area.
bool trayMinimiseSetting();
void setTrayMinimiseSetting(bool on);
// Confirm: no question when closing while an alarm is set.
bool noExitQuestion();
void setNoExitQuestion(bool on);
// Napoveda: the tool tips are shown.
bool hintsSetting();
void setHintsSetting(bool on);
// Minipoesc: Esc minimises the program; on unless "0".
bool escMinimisesSetting();
void setEscMinimisesSetting(bool on);
// verze29 (any value): the former edition's leftovers were removed.
bool formerEditionRemoved();
void setFormerEditionRemoved();
// Outlookimport (any value): the contact import was offered.
bool contactImportOffered();
void setContactImportOffered();
// lastrun: the last day the program was used, as stored ("d.m.YYYY"; the reader
// judges an unreadable one) / a day in that form, written only when it differs.
QString lastRunText();
void setLastRun(const QString &day);
// Exportpath: the last export or import folder, with its trailing "/"; empty when
// none was kept.
QString exportFolder();
void setExportFolder(const QString &folder);
// e-mail: the user's own address as the greetings' sender.
QString senderEmail();
void setSenderEmail(const QString &address);
// autolock: lock again when the program ends.
bool autoLockSetting();
// Startyearset: year lists run ascending ("2"); anything else descending.
bool yearsAscendingSetting();
void setYearsAscendingSetting(bool ascending); // descending is stored as "1"
// Startyear as stored; each year list applies its own first year to a bad one.
QString startYearText();
void setStartYear(int year);
// vyp_ord, vyp_vzses: the all-records list's sort field and direction.
enum class RecordSort { Surname = 1, FirstName = 2, Nickname = 3 };
// vyp_ord: missing, empty or "1" surname, "3" nickname, anything else first name.
RecordSort recordSortFromSetting(const QString &value);
QString recordSortSetting(RecordSort sort);
// vyp_vzses: missing, empty or "1" ascending, anything else descending.
bool descendingFromSetting(const QString &value);
RecordSort recordListSort();
bool recordListDescending();
void setRecordListOrder(RecordSort sort, bool descending); // descending is stored as "2", ascending "1"
// Spoustet: how the program starts with the desktop session. "0" not at all,
// "1" with the current reminders, "2" the same once a day, "3" the program
// alone, "4" minimised; Unset while empty (before the first start has written
// it), Other for any other text.
enum class StartMode { Unset, Never, Reminders, RemindersOnceADay, Program, ProgramMinimised, Other };
StartMode startMode();
void setStartMode(StartMode mode); // Unset and Other are stored as Reminders
// Budikakt: the alarm the alarm clock shows first, 1 .. count; 1 when missing or
// out of range.
int chosenAlarmSetting(int count);
void setChosenAlarmSetting(int alarm);
// Lastwavpath: the folder of the alarm clock's last chosen sound; empty when none.
QString lastSoundFolder();
void setLastSoundFolder(const QString &folder);
// cyklak1: the date-sorted list lists a recurring task once; on unless "0".
bool dateListRecurringOnce();
// 45width, 45height, 45maxi: the detailed table's last size; a missing or bad
// number is 0. Maximised is stored as 45maxi "1" alone, a size deletes 45maxi.
struct WindowSize {
    int width = 0, height = 0;
    bool maximised = false;
};
WindowSize detailedTableSize();
void setDetailedTableSize(const WindowSize &size);
// kal_pocetdnu, kal_check, kal_radio: the month calendar's coming days as stored
// (the calendar bounds them), its "leave out the past" box, and its listing by
// kind ("1"; by date otherwise, stored as "2").
QString calendarDaysText();
bool calendarLeavesOutPast();
bool calendarListsByKind();
void setCalendarListing(int days, bool leaveOutPast, bool byKind);

struct DefaultColour {
    const char *name;   // barva1 .. barva7
    const char *colour; // as stored
};
inline constexpr DefaultColour kDefaultColours[7] = {
    {"barva1", "clNavy"}, {"barva2", "clMaroon"}, {"barva3", "clFuchsia"}, {"barva4", "clBlue"},
    {"barva5", "clTeal"}, {"barva6", "clBlue"},   {"barva7", "clBlue"},
};

// The sound file used when none is chosen or the chosen one is gone: sound.wav of
// the program folder, or the one installed with the program.
QString vychozizvuk();

// Writes the defaults of the values the start-up looks after, in this order:
// Napoveda (and the hint switch), Timeout, Default, barva1..7, the sound values,
// Upz, Path, Minipoesc (flag), the place of the sun and moon times, ZobrazKategorie
// (flag). Runs after the language is loaded, whose place it stores when none is.
void zapisvychozinastaveni();

// The stored place for sun and moon times (pol_m, pol_s_s, pol_s_m, pol_d_s,
// pol_d_m) into the place globals; false, leaving them alone, unless all five are
// there and are numbers.
inline const QString kPlaceValues[5] = {QStringLiteral("pol_m"), QStringLiteral("pol_s_s"), QStringLiteral("pol_s_m"),
                                        QStringLiteral("pol_d_s"), QStringLiteral("pol_d_m")};
bool prectimisto();

} // namespace kx
