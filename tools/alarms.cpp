/*
 * Reads and writes the ten alarms, each kept as string values under its own registry key, and
 * derives the texts and times the alarm windows show. readAlarms feeds findNearestAlarm, whose
 * result AlarmState::nejblbudik stores; prectibudik then loads the alarm whose number was stored
 * there, so it has to run after a scan. setAlarm, switchOffAlarm and answerRing write values back,
 * and every function takes the current time from its caller instead of the clock. Most flags count
 * as on only for the exact string "1".
 */
#include "tools/alarms.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "records/dates.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/state.h"

#include <QFileInfo>

#include <algorithm>

namespace kx {

QString alarmKey(int n) { return QStringLiteral("Software\\Vrok\\budik") + QString::number(n); }

Alarm readAlarm(int n) {
    RegistryStore &reg = RegistryStore::instance();
    const QString key = alarmKey(n);
    // The key is created before any read, so the first look at an alarm also makes its key.
    reg.createKey(key);
    auto v = [&](const QString &name) { return reg.readString(key, name); };
    Alarm a;
    // An empty or any other value leaves the alarm off.
    a.set = v(alarmvalue::run) == QLatin1String("1");
    a.lastRun = v(alarmvalue::lastRun);
    // toInt gives 0 for an empty or non-numeric value, so a missing time reads as 0:00.
    a.hour = v(alarmvalue::hour).trimmed().toInt();
    a.minute = v(alarmvalue::minute).trimmed().toInt();
    a.period = v(alarmvalue::period);
    for (int d = 0; d < 7; ++d)
        a.weekdays[size_t(d)] = v(alarmvalue::weekdays[size_t(d)]) == QLatin1String("1");
    a.name = v(alarmvalue::name);
    return a;
}

std::array<Alarm, kAlarmCount> readAlarms() {
    std::array<Alarm, kAlarmCount> all;
    for (int n = 1; n <= kAlarmCount; ++n)
        all[size_t(n - 1)] = readAlarm(n);
    return all;
}

bool alarmDueToday(const Alarm &alarm, const QDate &today) {
    // A lastRun equal to today's short date marks an alarm switched off today, which rests until
    // tomorrow.
    if (alarm.lastRun == shortDate(today))
        return false;
    if (alarm.period == QLatin1String("3"))
        return alarm.weekdays[size_t(today.dayOfWeek() - 1)]; // Qt: 1 = Monday
    // Any other period, including "1", an empty or an unknown value, is due every day.
    return true;
}

QString alarmTimeText(int hour, int minute) {
    // Example: 7 and 5 give "7:05"; only the minute is padded to two digits.
    return QString::number(hour) + QLatin1Char(':') + QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
}

QString alarmLabel(const QString &name) {
    if (name.isEmpty())
        return uiText(45) + QLatin1Char(' ');
    return uiText(45) + QStringLiteral(" \"") + name + QLatin1Char('"');
}

NearestAlarm findNearestAlarm(const std::array<Alarm, kAlarmCount> &alarms, const QDate &today, const QTime &now) {
    NearestAlarm out;
    // Minutes since midnight; seconds are ignored, so an alarm set for the current minute still
    // counts as coming.
    const int nowMinute = now.hour() * 60 + now.minute();
    int best = -1; // minute of the day of the best so far
    for (int n = 1; n <= kAlarmCount; ++n) {
        const Alarm &a = alarms[size_t(n - 1)];
        QString line =
            uiText(45) + QStringLiteral(" \"") + (a.name.isEmpty() ? QString::number(n) : a.name) + QLatin1Char('"');
        // Every alarm adds one chooser line whatever its state, but only set alarms due today are
        // counted and compete.
        if (!a.set) {
            line += QStringLiteral(" - ") + uiText(kAlarmNotSet);
        } else if (!alarmDueToday(a, today)) {
            line += QStringLiteral(" - ") + uiText(kAlarmSetLater);
        } else {
            const QString time = alarmTimeText(a.hour, a.minute);
            line += QStringLiteral(" - ") + uiText(kAlarmSetAt) + QLatin1Char(' ') + time;
            ++out.count;
            const int at = a.hour * 60 + a.minute;
            bool wins = best < 0;
            if (!wins) {
                // An alarm still to come beats one already passed, and between two on the same
                // side the earlier wins. Example: at 8:00, alarms at 7:00 and 9:00 give 9:00; at
                // 23:00 both have passed and 7:00 wins. The strict < lets the lower number keep a
                // tie.
                const bool comes = at >= nowMinute, bestComes = best >= nowMinute;
                wins = comes != bestComes ? comes : at < best; // equal times keep the lower number
            }
            if (wins) {
                best = at;
                out.number = n;
                out.timeText = time;
            }
        }
        out.lines.append(line);
    }
    return out;
}

int minutesUntil(int hour, int minute, const QTime &now) {
    // Example: alarm 6:00 at 22:30 gives 360 - 1350 = -990, plus 1440 = 450 minutes; with both
    // times inside the day the result stays in 0 to 1439.
    int m = hour * 60 + minute - now.hour() * 60 - now.minute();
    if (m < 0)
        m += 1440;
    return m;
}

QString minuteWord(int minutes) {
    // Zero falls through to the last form, slot 236, as do 5 and more.
    if (minutes == 1)
        return uiText(234);
    if (minutes >= 2 && minutes <= 4)
        return uiText(235);
    return uiText(236);
}

namespace {
// Shared by the window line and the tray hint; `in` is the word placed before the count of
// minutes.
QString countdownTail(const QString &label, int hour, int minute, const QTime &now, const QString &in) {
    const int m = minutesUntil(hour, minute, now);
    return label + QLatin1Char(' ') + uiText(417) + QLatin1Char(' ') + alarmTimeText(hour, minute) +
           QStringLiteral("  (") + in + QLatin1Char(' ') + QString::number(m) + QLatin1Char(' ') + minuteWord(m) +
           QLatin1Char(')');
}
} // namespace

QString countdownLine(const QString &label, int hour, int minute, const QTime &now, bool slovak) {
    // The Slovak line takes the literal "o" instead of slot 802.
    return countdownTail(label, hour, minute, now, slovak ? QStringLiteral("o") : uiText(802));
}

QString countdownTrayHint(const QString &productName, const QString &label, int hour, int minute, const QTime &now) {
    return productName + QStringLiteral(": ") + countdownTail(label, hour, minute, now, uiText(802));
}

QTime timeAfterMinutes(const QTime &now, int minutes) {
    // The second modulo brings a negative sum back into the day: 0:10 minus 20 gives -10, then
    // 1430, that is 23:50; 23:50 plus 20 gives 1450, then 10, that is 0:10.
    const int total = ((now.hour() * 60 + now.minute() + minutes) % 1440 + 1440) % 1440;
    return QTime(total / 60, total % 60);
}

QString alarmSummary(int count, const QString &timeText) {
    // Zero or a negative count gives slot 413 alone; one alarm gives slot 412 and its time.
    if (count <= 0)
        return uiText(413);
    if (count == 1)
        return uiText(412) + QLatin1Char(' ') + timeText;
    // Two to four and five or more take different slot pairs for the plural form; example: 3 gives
    // slot 407, "3", slot 410, then the time in parentheses.
    const QString head = count <= 4
                             ? uiText(407) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + uiText(410)
                             : uiText(408) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + uiText(409);
    return head + QStringLiteral(" (") + uiText(411) + QLatin1Char(' ') + timeText + QLatin1Char(')');
}

QString alarmSoundFileName(const QString &kind) {
    if (kind == QLatin1String("1"))
        return QStringLiteral("alarm.wav");
    if (kind == QLatin1String("3"))
        return QStringLiteral("alarm2.wav");
    if (kind == QLatin1String("4"))
        return QStringLiteral("cow.wav");
    if (kind == QLatin1String("5"))
        return QStringLiteral("cow1.wav");
    // Kind "2", kind "6" and any unknown kind have no program sound; alarmSoundPath handles "6"
    // itself.
    return QString();
}

QString alarmSoundPath(const QString &kind, const QString &ownFile) {
    if (kind == QLatin1String("6"))
        return ownFile;
    const QString name = alarmSoundFileName(kind);
    if (name.isEmpty())
        return QString();
    const QString found = findDataFile(name);
    // The data folders are searched first; when nothing is found the path beside the program is
    // returned even if no such file is there.
    return found.isEmpty() ? programFile(name) : found;
}

AlarmForm loadAlarmForm(int n) {
    RegistryStore &reg = RegistryStore::instance();
    const QString key = alarmKey(n);
    reg.createKey(key);
    auto v = [&](const QString &name) { return reg.readString(key, name); };
    // An unreadable value falls back to the window default, a readable one is clamped: hour "27"
    // gives 23, hour "" gives 12.
    auto number = [&](const QString &name, int lo, int hi, int fallback) {
        bool ok = false;
        const int x = v(name).trimmed().toInt(&ok);
        return ok ? qBound(lo, x, hi) : fallback;
    };
    AlarmForm f;
    f.hour = number(alarmvalue::hour, 0, 23, 12);
    f.minute = number(alarmvalue::minute, 0, 59, 0);
    const int rings = v(alarmvalue::rings).trimmed().toInt();
    // Zero, negative or unreadable counts give one ring; more than twenty give twenty.
    f.rings = rings > 0 ? qMin(rings, 20) : 1;
    // Only an explicit "0" turns the limit off, so a missing value keeps it on.
    f.limitRings = v(alarmvalue::stop) != QLatin1String("0");
    f.pause = number(alarmvalue::pause, 1, 2000, 500);
    f.minutesFromNow = number(alarmvalue::fromNow, 1, 300, 5);
    f.fromNow = v(alarmvalue::when) == QLatin1String("2");
    const QString per = v(alarmvalue::period);
    // Any value other than "1" or "3" gives the daily mode.
    f.period = per == QLatin1String("1") ? 1 : per == QLatin1String("3") ? 3 : 2;
    for (int d = 0; d < 7; ++d)
        f.weekdays[size_t(d)] = v(alarmvalue::weekdays[size_t(d)]) == QLatin1String("1");
    f.name = v(alarmvalue::name);
    if (f.name.isEmpty())
        f.name = QString::number(n);
    f.text = v(alarmvalue::text);
    const int typ = v(alarmvalue::sound).trimmed().toInt();
    // Kinds outside 2 to 6 fall back to 1.
    f.sound = typ >= 2 && typ <= 6 ? typ : 1;
    return f;
}

bool setAlarm(int n, const AlarmForm &f, const QTime &now) {
    // Weekday mode with no day ticked returns before anything is written, so the stored alarm
    // stays as it was.
    if (f.period == 3 && std::none_of(f.weekdays.begin(), f.weekdays.end(), [](bool b) { return b; }))
        return false;
    RegistryStore &reg = RegistryStore::instance();
    const QString key = alarmKey(n);
    auto put = [&](const QString &name, const QString &value) { reg.writeString(key, name, value); };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    int hour = f.hour, minute = f.minute;
    if (f.fromNow) {
        // Example: 23:58 with 5 minutes stores 0:03.
        const QTime at = timeAfterMinutes(now, f.minutesFromNow);
        hour = at.hour();
        minute = at.minute();
    }
    put(alarmvalue::run, QStringLiteral("1"));
    // Clearing lastRun lets an alarm switched off earlier today ring again today, since
    // alarmDueToday checks it.
    put(alarmvalue::lastRun, QString());
    put(alarmvalue::hour, QString::number(hour));
    put(alarmvalue::minute, QString::number(minute));
    put(alarmvalue::rings, QString::number(f.rings));
    put(alarmvalue::pause, QString::number(f.pause));
    put(alarmvalue::fromNow, QString::number(f.minutesFromNow));
    put(alarmvalue::stop, flag(f.limitRings));
    put(alarmvalue::text, f.text);
    put(alarmvalue::name, f.name);
    put(alarmvalue::when, f.fromNow ? QStringLiteral("2") : QString());
    // Sound and period are clamped again on storing, so an out-of-range form value cannot reach
    // the registry.
    put(alarmvalue::sound, QString::number(qBound(1, f.sound, 6)));
    put(alarmvalue::period, QString::number(qBound(1, f.period, 3)));
    for (int d = 0; d < 7; ++d)
        put(alarmvalue::weekdays[size_t(d)], flag(f.weekdays[size_t(d)]));
    return true;
}

// Only the run flag is cleared; the other values stay, so the window reloads the last settings.
void switchOffAlarm(int n) { RegistryStore::instance().writeString(alarmKey(n), alarmvalue::run, QString()); }

void answerRing(int n, RingAnswer answer, int snoozeMinutes, const QDateTime &now) {
    RegistryStore &reg = RegistryStore::instance();
    const QString key = alarmKey(n);
    switch (answer) {
    case RingAnswer::Snooze: {
        // The alarm stays set, and its stored hour and minute are moved to now plus the snooze
        // minutes.
        reg.writeString(key, alarmvalue::action, QStringLiteral("1"));
        const QTime at = timeAfterMinutes(now.time(), snoozeMinutes);
        reg.writeString(key, alarmvalue::minute, QString::number(at.minute()));
        reg.writeString(key, alarmvalue::hour, QString::number(at.hour()));
        break;
    }
    case RingAnswer::SnoozeNotAnswered:
        reg.writeString(key, alarmvalue::action, QStringLiteral("1"));
        // Clearing run and lastRun turns the alarm off.
        reg.writeString(key, alarmvalue::run, QString());
        reg.writeString(key, alarmvalue::lastRun, QString());
        break;
    case RingAnswer::SwitchOff:
        reg.writeString(key, alarmvalue::action, QStringLiteral("2"));
        // For a repeating alarm today's date goes to lastRun, which alarmDueToday reads to skip
        // the rest of the day; a one-off alarm is switched off instead.
        if (reg.readString(key, alarmvalue::period) != QLatin1String("1"))
            reg.writeString(key, alarmvalue::lastRun, shortDate(now.date()));
        else
            reg.writeString(key, alarmvalue::run, QString());
        break;
    }
    // The snooze minutes are stored after every answer.
    reg.writeString(key, alarmvalue::repeat, QString::number(snoozeMinutes));
}

NearestAlarm AlarmState::nejblbudik(const QDate &today, const QTime &now) {
    // The result is copied into the shared fields that prectibudik and the windows read.
    NearestAlarm nearest = findNearestAlarm(readAlarms(), today, now);
    nejblizsibudik = nearest.number;
    pocetbudiku = nearest.count;
    casnejblizsiho = nearest.timeText;
    return nearest;
}

bool AlarmState::prectibudik() {
    // Cleared first, so every false return leaves the state marked as not set; number 0 (none) or
    // anything out of range returns at once.
    budiknastaven = false;
    if (nejblizsibudik < 1 || nejblizsibudik > kAlarmCount)
        return false;
    RegistryStore &reg = RegistryStore::instance();
    const QString key = alarmKey(nejblizsibudik);
    // keyExists is checked rather than createKey, so loading never makes a key; the time is read
    // fresh, so a snooze time written since the scan is picked up.
    if (!reg.keyExists(key) || reg.readString(key, alarmvalue::run) != QLatin1String("1"))
        return false;
    budiknastaven = true;
    budikhodina = reg.readString(key, alarmvalue::hour).trimmed().toInt();
    budikminuta = reg.readString(key, alarmvalue::minute).trimmed().toInt();
    nazevbudiku = alarmLabel(reg.readString(key, alarmvalue::name));
    return true;
}

} // namespace kx
