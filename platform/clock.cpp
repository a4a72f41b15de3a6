#include "platform/clock.h"

namespace kx {
namespace {
bool g_fixed = false;
QDateTime g_now;
} // namespace

QDateTime Clock::now() { return g_fixed ? g_now : QDateTime::currentDateTime(); }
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
