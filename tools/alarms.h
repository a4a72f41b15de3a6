#pragma once
// The alarm clock's rules: ten alarms kept in the registry (Software\Vrok\budik1 ..
// budik10), the nearest alarm of the day, the countdown line, snooze and
// minutes-from-now times. Plain functions with the time handed in.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

namespace kx {

class AlarmClock;

inline constexpr int kAlarmCount = 10;
// Software\Vrok\budik + n.
QString alarmKey(int n);

// The values of one alarm's key.
namespace alarmvalue {
inline const QString run = QStringLiteral("Budikrun");         // "1" set, empty off
inline const QString lastRun = QStringLiteral("Budiklastrun"); // day a repeating alarm was switched off
inline const QString hour = QStringLiteral("Budikspin1");
inline const QString minute = QStringLiteral("Budikspin2");
inline const QString rings = QStringLiteral("Budikspin3");
inline const QString stop = QStringLiteral("Stop"); // "1": at most Budikspin3 rings
inline const QString pause = QStringLiteral("Budikspin4");
inline const QString fromNow = QStringLiteral("Budikspin5");
inline const QString when = QStringLiteral("Budikkdy");   // "2": set as minutes from now
inline const QString period = QStringLiteral("Budikper"); // "1" once, "2" daily, "3" weekdays
inline const QString sound = QStringLiteral("Budiktyp");
inline const QString file = QStringLiteral("Budik");
inline const QString text = QStringLiteral("Budiktext");
inline const QString name = QStringLiteral("Budikname");
inline const QString action = QStringLiteral("Budikakce"); // "1" snooze, "2" switch off
inline const QString repeat = QStringLiteral("Budikrepeat");
inline const QString autoPreview = QStringLiteral("Autopreview");
// Monday .. Sunday.
inline const std::array<QString, 7> weekdays = {
    QStringLiteral("Budikpo"), QStringLiteral("Budikut"), QStringLiteral("Budikst"), QStringLiteral("Budikct"),
    QStringLiteral("Budikpa"), QStringLiteral("Budikso"), QStringLiteral("Budikne"),
};
} // namespace alarmvalue
// Base-key values of the alarm clock window.
inline const QString kAutoPreviewValue = QStringLiteral("Autopreview");

// What the nearest-alarm scan needs of one alarm.
struct Alarm {
    bool set = false; // Budikrun "1"
    QString lastRun;
    int hour = 0, minute = 0;
    QString period;
    std::array<bool, 7> weekdays{}; // Monday .. Sunday
    QString name;
};
// Reads alarm n (1..10); the key is made when missing.
Alarm readAlarm(int n);
std::array<Alarm, kAlarmCount> readAlarms();

// Rings today: not switched off today, and for the weekday mode today is ticked.
bool alarmDueToday(const Alarm &alarm, const QDate &today);

// "7:05": hour without, minute with a leading zero.
QString alarmTimeText(int hour, int minute);
// nazevbudiku: "Budík" and the name in double quotation marks, or "Budík " without a name.
QString alarmLabel(const QString &name);

struct NearestAlarm {
    int number = 0;    // nejblizsibudik, 0 = none
    int count = 0;     // pocetbudiku: set and due today
    QString timeText;  // casnejblizsiho
    QStringList lines; // the alarm chooser: one line per alarm
};
// The earliest alarm still to come today (this minute included), or when all of
// today's have passed the earliest of the day; equal times keep the lower number.
NearestAlarm findNearestAlarm(const std::array<Alarm, kAlarmCount> &alarms, const QDate &today, const QTime &now);

// Minutes from now to the alarm's time, 0 .. 1439 (seconds are ignored).
int minutesUntil(int hour, int minute, const QTime &now);
// "minutu" (1), "minuty" (2..4), "minut" (0 and 5 on).
QString minuteWord(int minutes);
// Only up to twelve hours ahead the countdown is shown.
inline constexpr int kCountdownShownMinutes = 720;
// Label21: `Budík "Ranní" bude zvonit v 7:05  (za 1 minutu)`; slovak writes "o" for "za".
QString countdownLine(const QString &label, int hour, int minute, const QTime &now, bool slovak);
// The tray hint: the product name, ": " and the line (always with "za").
QString countdownTrayHint(const QString &productName, const QString &label, int hour, int minute, const QTime &now);

// now + minutes, the day wrapped (snooze, minutes-from-now).
QTime timeAfterMinutes(const QTime &now, int minutes);

// The alarm clock window's summary of the alarms set today.
QString alarmSummary(int count, const QString &timeText);

// The sound files of the sound kinds (Budiktyp "1", "3", "4", "5"); empty for the others.
QString alarmSoundFileName(const QString &kind);
// The file an alarm rings with: the program's own sound, the own file for "6", none
// for "2" or empty. The program's sounds are looked up beside the program, so a
// missing one names the program folder's file.
QString alarmSoundPath(const QString &kind, const QString &ownFile);

// What the alarm clock window edits of one alarm.
struct AlarmForm {
    bool fromNow = false; // set as minutes from now (Budikkdy "2")
    int hour = 12, minute = 0;
    int minutesFromNow = 5;
    bool limitRings = true;
    int rings = 1;
    int pause = 500;                // milliseconds between rings
    int period = 2;                 // 1 once, 2 every day, 3 on the weekdays
    std::array<bool, 7> weekdays{}; // Monday .. Sunday
    int sound = 1;                  // Budiktyp 1 .. 6
    QString text, name;
};
// Alarm n as the window shows it (with the window's defaults); the key is made when missing.
AlarmForm loadAlarmForm(int n);
// Sets alarm n; false (and nothing stored) in the weekday mode without a weekday.
// A minutes-from-now alarm gets its clock time from now.
bool setAlarm(int n, const AlarmForm &form, const QTime &now);
void switchOffAlarm(int n);

// How the ringing window was left.
enum class RingAnswer {
    Snooze,            // snooze chosen, closed with OK: rings again after the minutes
    SnoozeNotAnswered, // snooze chosen, closed by the close box: the alarm goes off
    SwitchOff,         // a repeating alarm rests until tomorrow, a one-off goes off
};
void answerRing(int n, RingAnswer answer, int snoozeMinutes, const QDateTime &now);

// The alarm clock's run state, shared by the main window, the alarm clock window
// and the ringing window.
struct AlarmState {
    int nejblizsibudik = 0; // the nearest alarm, 0 = none
    bool budiknastaven = false;
    int budikhodina = 0, budikminuta = 0;
    QString nazevbudiku;
    int pocetbudiku = 0;
    QString casnejblizsiho;
    int zvonicibudik = 0;          // the alarm whose ringing window is open
    bool otevrenybudik = false;    // the alarm clock window is open
    int pocetzazvoneni = 0;        // rings of the current ring loop
    bool vynutitprehrani = false;  // play even with the preview box unticked
    bool zavrenotlacitkem = false; // the ringing window was closed by its OK button
    int blikani = 0;
    // The alarm clock window: the open one, or the hidden one made to ring. Always
    // cleared when that window goes, so no ring ever reaches a freed window.
    AlarmClock *budik = nullptr;

    // nejblbudik without the chooser: scans the ten alarms.
    NearestAlarm nejblbudik(const QDate &today, const QTime &now);
    // prectibudik: loads the nearest alarm; true when it is set.
    bool prectibudik();
};

} // namespace kx
