#pragma once
// The program's idea of now. Everything asks this clock, so tests can set it.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kx {

class Clock {
public:
    // The system clock, or the day named by the environment variable
    // KALVORIX_TODAY ("15.12.2026", a testing aid), or the time a test set.
    static QDateTime now();
    static QDate today() { return now().date(); }
    static QTime time() { return now().time(); }
    // Tests: freeze the clock at t (until reset or moved).
    static void set(const QDateTime &t);
    static void set(const QDate &d, const QTime &t = QTime(12, 0)) { set(QDateTime(d, t)); }
    static void advance(qint64 msecs);
    static void reset(); // back to the system clock
    static bool isFixed();
};

} // namespace kx
