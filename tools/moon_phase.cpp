#include "tools/moon_phase.h"

#include "records/dates.h"
#include "texts/state.h"
#include "tools/astronomy.h"

#include <QHash>

#include <algorithm>

namespace kx {

namespace {

struct YearPhases {
    QList<QDate> full, fresh;
};

// Phases shortly before midnight UTC that the old tables gave by their UTC date.
bool keepsUtcDate(const QDate &utc, bool full) {
    static const QDate fullMoons[] = {QDate(2007, 3, 3), QDate(2016, 7, 19)};
    static const QDate newMoons[] = {QDate(2007, 8, 12), QDate(2007, 11, 9), QDate(2008, 10, 28), QDate(2014, 7, 26),
                                     QDate(2019, 5, 4)};
    if (full)
        return std::find(std::begin(fullMoons), std::end(fullMoons), utc) != std::end(fullMoons);
    return std::find(std::begin(newMoons), std::end(newMoons), utc) != std::end(newMoons);
}

const YearPhases &phasesOf(int year) {
    // The phases are fixed facts: computed once per year asked for.
    static QHash<int, YearPhases> cache;
    auto it = cache.find(year);
    if (it != cache.end())
        return *it;
    YearPhases p;
    for (const astro::PhaseInstant &ph : astro::moonPhases(year)) {
        const QDate utc = ph.utc.date();
        const QDate date = keepsUtcDate(utc, ph.full) ? utc : ph.date;
        (ph.full ? p.full : p.fresh).append(date);
    }
    return *cache.insert(year, p);
}

// The first date of the list after d, searching this year and the next.
QDate firstAfter(const QDate &d, QList<QDate> (*table)(int)) {
    for (int y = d.year(); y <= d.year() + 1; ++y)
        for (const QDate &x : table(y))
            if (x > d)
                return x;
    return {};
}

bool contains(const QDate &d, QList<QDate> (*table)(int)) {
    if (table(d.year()).contains(d))
        return true;
    // A phase kept at its UTC date may fall into the year before its local one,
    // a day at most: only the last day of a year needs the next year's phases.
    return d.month() == 12 && d.day() == 31 && table(d.year() + 1).contains(d);
}

} // namespace

QList<QDate> tabulkauplnku(int year) { return phasesOf(year).full; }
QList<QDate> tabulkanovoluni(int year) { return phasesOf(year).fresh; }

QString dnytext(int n) {
    if (n == 1)
        return uiText(641);
    if (n == 2)
        return uiText(642);
    if (n == 3 || n == 4)
        return uiText(279) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + uiText(251);
    if (n >= 5 && n <= 150)
        return uiText(279) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + uiText(252);
    return QString();
}

QString fazemesice(int day, int month, int year) {
    const QDate d(year, month, day);
    if (!d.isValid())
        return QString();
    // After "Fáze Měsíce:" Czech starts the phase with a capital; Slovak and Polish
    // go on in lower case ("Faza Księżyca: przybywający").
    const auto capital = [](const QString &s) { return textsState().cislojazyka == 1 ? kx::zvets(s) : s; };
    if (contains(d, tabulkauplnku))
        return capital(uiText(637));
    if (contains(d, tabulkanovoluni))
        return capital(uiText(638));
    const QDate full = firstAfter(d, tabulkauplnku);
    const QDate fresh = firstAfter(d, tabulkanovoluni);
    if (!full.isValid() || !fresh.isValid())
        return QString();
    if (fresh < full)
        return capital(uiText(640)) + QStringLiteral(" (") + uiText(638) + QLatin1Char(' ') +
               dnytext(int(d.daysTo(fresh))) + QLatin1Char(')');
    return capital(uiText(639)) + QStringLiteral(" (") + uiText(637) + QLatin1Char(' ') + dnytext(int(d.daysTo(full))) +
           QLatin1Char(')');
}

} // namespace kx
