// The main timer: what the running program does every second, in a fixed order.
#include "app/ui/second_tick.h"

#include "platform/clock.h"

#include <QDateTime>
#include <QTimer>

namespace kx {

SecondTick::SecondTick(QObject *parent) : QObject(parent) {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &SecondTick::Timer1Timer);
}

void SecondTick::prvnitik() {
    pocettiku = 1;
    const QDateTime now = kx::Clock::now();
    datumobnovy = now.date(); // the start-up builds today's table itself
    emit started(now);
    emit rotationReset();
}

void SecondTick::pulnocniobnova(const QDateTime &now) {
    datumobnovy = now.date();
    emit dayChanged(now);
}

void SecondTick::stop() {
    stopped_ = true;
    Timer1->stop();
}

void SecondTick::Timer1Timer() {
    if (stopped_)
        return;
    ++pocettiku;
    const QDateTime now = kx::Clock::now();
    // A new day refreshes at its first tick, so yesterday's table never serves today.
    if (!datumobnovy.isValid())
        datumobnovy = now.date();
    else if (now.date() != datumobnovy)
        pulnocniobnova(now);
    if (pocettiku <= 4)
        emit rotationReset();
    if (pocettiku % 3 == 0) {
        if (pocettiku % 2 == 0)
            emit sayingsTurn();
        emit rowsTurn();
    }
    emit secondPassed(pocettiku, now);
}

} // namespace kx
