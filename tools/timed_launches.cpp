/*
 * Keeps the timed launches stored under numbered registry keys and starts the ones that are due.
 * readLaunch and readLaunches walk the keys from 1 and stop at the first key whose name is missing
 * or empty. For each launch, spustprogramy checks that its file exists, checks its runapp marker,
 * asks launchDueNow about the day and minute, then writes the markers and opens the file.
 * removeLaunch renumbers the later keys so the list keeps no gap, and it moves their markers
 * along. launchForm and saveLaunch convert between the stored text values and the dialog's typed
 * form.
 */
#include "tools/timed_launches.h"

#include "platform/launcher.h"
#include "platform/registry.h"
#include "records/dates.h"

#include <QFileInfo>

namespace kx {
namespace {

// Index 0 is Monday, matching TimedLaunch::checklist and the dayOfWeek() - 1 used in launchDueNow.
const std::array<const char *, 7> kChecklist = {"checklist1", "checklist2", "checklist3", "checklist4",
                                                "checklist5", "checklist6", "checklist7"};

// Pairs a registry value name with the TimedLaunch member it fills. readLaunch loops over the
// table, so a new stored text value needs only one row here.
struct Field {
    const char *name;
    QString TimedLaunch::*member;
};
const Field kFields[] = {
    {"name", &TimedLaunch::name},       {"path", &TimedLaunch::path},       {"termin", &TimedLaunch::termin},
    {"date", &TimedLaunch::date},       {"spin1", &TimedLaunch::spin1},     {"cas", &TimedLaunch::cas},
    {"spin2", &TimedLaunch::spin2},     {"spin3", &TimedLaunch::spin3},     {"check1", &TimedLaunch::check1},
    {"typokna", &TimedLaunch::typokna}, {"lastrun", &TimedLaunch::lastrun},
};

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QString launchKey(int n) { return QStringLiteral("Software\\Vrok\\pr") + QString::number(n); }
QString runAppValue(int n) { return QStringLiteral("runapp") + QString::number(n); }

bool readLaunch(int n, TimedLaunch &out) {
    const RegistryStore &reg = RegistryStore::instance();
    const QString key = launchKey(n);
    // A key with an empty name counts as the end of the list, so it hides that launch and every
    // launch after it.
    if (!reg.keyExists(key) || reg.readString(key, QStringLiteral("name")).isEmpty())
        return false;
    out = TimedLaunch();
    for (const Field &f : kFields)
        out.*f.member = reg.readString(key, QLatin1String(f.name));
    for (int d = 0; d < 7; ++d)
        out.checklist[size_t(d)] = reg.readString(key, QLatin1String(kChecklist[size_t(d)]));
    return true;
}

QList<TimedLaunch> readLaunches() {
    QList<TimedLaunch> all;
    TimedLaunch l;
    // The walk stops at the first gap: with pr1, pr2 and pr4 present, only two launches are read.
    for (int n = 1; readLaunch(n, l); ++n)
        all.append(l);
    return all;
}

bool launchDueNow(const TimedLaunch &l, const QDateTime &now) {
    const QDate today = now.date();
    // Dates are compared as text, so the stored date must be written exactly as shortDate writes
    // it, apart from surrounding spaces.
    const QString todayText = shortDate(today);
    bool day = false;
    // Any termin other than "1" to "4", including an empty one, is never due.
    if (l.termin == QLatin1String("1"))
        day = l.date.trimmed() == todayText;
    else if (l.termin == QLatin1String("2"))
        day = true;
    else if (l.termin == QLatin1String("4"))
        day = l.spin1.trimmed() == QString::number(today.day());
    else if (l.termin == QLatin1String("3"))
        day = l.checklist[size_t(today.dayOfWeek() - 1)] == QLatin1String("1");
    // dayOfWeek() runs from 1 (Monday) to 7 (Sunday), which gives indices 0 to 6.
    if (!day)
        return false;
    // A clock-time launch matches one exact minute: spin2 "7" and spin3 "5" are due only at 7:05.
    // Without cas the launch is due at any minute of a matching day.
    if (l.cas == QLatin1String("1") && (l.spin2.trimmed() != QString::number(now.time().hour()) ||
                                        l.spin3.trimmed() != QString::number(now.time().minute())))
        return false;
    // check1 blocks a second start on the day stored in lastrun, which spustprogramy writes before
    // it starts the launch.
    if (l.check1 == QLatin1String("1") && l.lastrun == todayText)
        return false;
    return true;
}

void spustprogramy(const QDateTime &now) {
    RegistryStore &reg = RegistryStore::instance();
    TimedLaunch l;
    for (int n = 1; readLaunch(n, l); ++n) {
        // A launch whose file is missing gets no marker, so it is checked again on every later
        // call.
        if (l.path.isEmpty() || !QFileInfo(l.path).isFile())
            continue;
        // Once a launch has a runapp marker it is not started again, even if it is still due (for
        // example, daily at the program's start).
        if (reg.valueExists(kRunAppKey, runAppValue(n)))
            continue;
        if (!launchDueNow(l, now))
            continue;
        // typokna "2" and "3" pick maximised and minimised; every other value opens the window
        // normally.
        const WindowMode mode = l.typokna == QLatin1String("2")   ? WindowMode::Maximised
                                : l.typokna == QLatin1String("3") ? WindowMode::Minimised
                                                                  : WindowMode::Normal;
        // Marked first: a start that fails is not tried again every few seconds.
        reg.writeString(launchKey(n), QStringLiteral("lastrun"), shortDate(now.date()));
        // The per-run marker is written before the start as well, for the same reason as lastrun.
        reg.writeString(kRunAppKey, runAppValue(n), QStringLiteral("1"));
        launchFile(l.path, mode);
    }
}

// The removed key's values and its marker are deleted before the later keys move down, so slot n
// is free for launch n + 1.
void removeLaunch(int n) {
    RegistryStore &reg = RegistryStore::instance();
    reg.deleteKey(launchKey(n));
    // The removed launch's marker goes with it: no later launch inherits its "started".
    reg.deleteValue(kRunAppKey, runAppValue(n));
    // Each following key is copied one number down, then deleted. Removing 2 from pr1 to pr4
    // copies pr3 to pr2 and pr4 to pr3, then deletes pr4.
    for (int k = n + 1; reg.keyExists(launchKey(k)); ++k) {
        const QString from = launchKey(k), to = launchKey(k - 1);
        for (const QString &value : reg.valueNames(from))
            reg.writeString(to, value, reg.readString(from, value));
        // The target key is created even when the source key has no values, so it still exists for
        // the loop.
        reg.createKey(to);
        reg.deleteKey(from);
        // A marker moves down only when the lower number has none. Because n's marker was deleted
        // first, launch n + 1's marker always moves.
        if (reg.valueExists(kRunAppKey, runAppValue(k)) && !reg.valueExists(kRunAppKey, runAppValue(k - 1))) {
            reg.writeString(kRunAppKey, runAppValue(k - 1), reg.readString(kRunAppKey, runAppValue(k)));
            reg.deleteValue(kRunAppKey, runAppValue(k));
        }
    }
}

LaunchForm launchForm(const TimedLaunch &s) {
    LaunchForm f;
    f.name = s.name;
    f.path = s.path;
    // f.date starts invalid; saveLaunch replaces an invalid date with today.
    parseShortDate(s.date.trimmed(), f.date);
    // An unknown termin is read as 1, a one-off.
    f.termin = s.termin == QLatin1String("4")   ? 4
               : s.termin == QLatin1String("2") ? 2
               : s.termin == QLatin1String("3") ? 3
                                                : 1;
    for (int d = 0; d < 7; ++d)
        f.weekdays[size_t(d)] = s.checklist[size_t(d)] == QLatin1String("1");
    // Text that is not a number gives the fallback, and a number out of range is clamped: "abc" as
    // the hour gives 0, and "75" as the minute gives 59.
    auto number = [](const QString &t, int lo, int hi, int fallback) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        return ok ? qBound(lo, v, hi) : fallback;
    };
    f.dayOfMonth = number(s.spin1, 1, 31, 1);
    f.hour = number(s.spin2, 0, 23, 0);
    f.minute = number(s.spin3, 0, 59, 0);
    f.atTime = s.cas == QLatin1String("1");
    f.oncePerDay = s.check1 == QLatin1String("1");
    f.windowMode = s.typokna == QLatin1String("3") ? 3 : s.typokna == QLatin1String("2") ? 2 : 1;
    return f;
}

void saveLaunch(int n, LaunchForm &f, const QDateTime &now) {
    const QDate today = now.date();
    if (!f.date.isValid())
        f.date = today;
    // Only one-off launches are moved forward; repeating launches keep the values the user
    // entered.
    if (f.termin == 1) {
        if (f.date < today)
            f.date = today;
        const QTime t = now.time();
        // The current minute counts as already come: at 14:30, both 14:30 and 14:10 give true.
        const bool notLater = f.hour < t.hour() || (f.hour == t.hour() && f.minute <= t.minute());
        if (f.atTime && f.date == today && notLater) {
            // For example, at 14:30 the launch moves to 14:31.
            if (t.minute() < 59) {
                f.hour = t.hour();
                f.minute = t.minute() + 1;
            } else {
                // At 10:59 the launch moves to 11:00 on the same day.
                f.hour = (t.hour() + 1) % 24;
                f.minute = 0;
                // The next minute after 23:59 belongs to tomorrow; 0:00 of today never comes again.
                if (t.hour() == 23)
                    f.date = today.addDays(1);
            }
        }
    }

    RegistryStore &reg = RegistryStore::instance();
    const QString key = launchKey(n);
    // The key is deleted before it is rewritten, so no value from the previous launch n stays
    // behind.
    reg.deleteKey(key);
    reg.deleteValue(kRunAppKey, runAppValue(n));
    // A launch at the program's start gets its marker now; without it, spustprogramy would start
    // it within this run.
    if (!f.atTime)
        reg.writeString(kRunAppKey, runAppValue(n), QStringLiteral("1"));
    reg.createKey(key);
    auto put = [&](const char *name, const QString &value) { reg.writeString(key, QLatin1String(name), value); };
    // lastrun is cleared, so an edited once-a-day launch may run again today.
    put("lastrun", QString());
    put("name", f.name);
    put("path", f.path);
    put("spin1", QString::number(f.dayOfMonth));
    put("spin2", QString::number(f.hour));
    put("spin3", QString::number(f.minute));
    put("date", shortDate(f.date));
    put("check1", flag(f.oncePerDay));
    put("cas", flag(f.atTime));
    // termin is clamped to 1..4 and typokna to 1..3, so the stored text always holds a value that
    // launchForm reads back.
    put("termin", QString::number(qBound(1, f.termin, 4)));
    put("typokna", QString::number(f.windowMode == 3 ? 3 : f.windowMode == 2 ? 2 : 1));
    for (int d = 0; d < 7; ++d)
        put(kChecklist[size_t(d)], flag(f.weekdays[size_t(d)]));
}

} // namespace kx
