#include "platform/clock.h"

#include <QStringList>

namespace kx {
namespace {
bool g_fixed = false;
QDateTime g_now;

// KALVORIX_TODAY=d.m.YYYY moves the whole run to that day (the time of day keeps
// running), so that the start modes can be tried end to end on a chosen date.
qint64 dayShift() {
    static const qint64 shift = [] {
        const QStringList parts = qEnvironmentVariable("KALVORIX_TODAY").trimmed().split(QLatin1Char('.'));
        if (parts.size() != 3)
            return qint64(0);
        const QDate d(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
        return d.isValid() ? QDate::currentDate().daysTo(d) : qint64(0);
    }();
    return shift;
}
} // namespace

QDateTime Clock::now() {
    if (g_fixed)
        return g_now;
    // Moving by no days still converts the time twice: the common run skips it.
    const qint64 shift = dayShift();
    return shift == 0 ? QDateTime::currentDateTime() : QDateTime::currentDateTime().addDays(shift);
}
void Clock::set(const QDateTime &t) {
    g_fixed = true;
    g_now = t;
}
void Clock::advance(qint64 msecs) {
    if (g_fixed)
        g_now = g_now.addMSecs(msecs);
}
void Clock::reset() { g_fixed = false; }
bool Clock::isFixed() { return g_fixed; }

} // namespace kx
