#pragma once
// Timed launches: programs or files opened on a date, every day, on weekdays or on
// a day of the month, at the program's start or at a clock time. Kept in the
// registry as Software\Vrok\pr1, pr2 ... (the list ends at the first key without a
// name); Software\Vrok\runapp marks the launches started in this run.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

namespace kx {

QString launchKey(int n); // Software\Vrok\pr + n
inline const QString kRunAppKey = QStringLiteral("Software\\Vrok\\runapp");
QString runAppValue(int n); // runapp + n

// One launch as stored (all values are text).
struct TimedLaunch {
    QString name, path;
    QString termin; // "1" once on date, "2" daily, "3" on the checklist weekdays, "4" on day spin1
    QString date;   // d.m.YYYY
    QString spin1;  // day of the month
    QString cas;    // "1" at spin2:spin3, else at the program's start
    QString spin2, spin3;
    QString check1;  // "1": at most once a day
    QString typokna; // "1" normal, "2" maximised, "3" minimised
    QString lastrun;
    std::array<QString, 7> checklist; // Monday .. Sunday
};

// Launch n, or nothing when its key has no name (the end of the list).
bool readLaunch(int n, TimedLaunch &out);
// The names of the launches in number order.
QList<TimedLaunch> readLaunches();

// The day and time part of the launch rule: due on today's date at this minute,
// and not already started today when it is to start at most once a day.
bool launchDueNow(const TimedLaunch &launch, const QDateTime &now);

// The launch rule of the main timer: starts every launch that is due now, has an
// existing file and was not started in this run, and marks it started.
void spustprogramy(const QDateTime &now);

// Removes launch n: the following launches move one number down, each with its
// "started" marker; the removed launch's own marker goes with it.
void removeLaunch(int n);

// The dialog's values of one launch.
struct LaunchForm {
    QString name, path;
    QDate date;
    int termin = 1; // 1 once, 2 daily, 3 weekdays, 4 monthly
    std::array<bool, 7> weekdays{};
    int dayOfMonth = 1;
    bool atTime = false; // false: at the program's start
    int hour = 0, minute = 0;
    bool oncePerDay = false;
    int windowMode = 1; // 1 normal, 2 maximised, 3 minimised
};
LaunchForm launchForm(const TimedLaunch &stored);
// uloznastaveniprogramu: saves the form as launch n. A one-off date in the past
// becomes today, and a one-off for today at a minute that has come goes to the
// next minute (past midnight: 0:00 of the next day). The form is changed to what
// was stored. A launch at the program's start is marked started, so it waits for
// the next run.
void saveLaunch(int n, LaunchForm &form, const QDateTime &now);

} // namespace kx
