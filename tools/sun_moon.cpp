/*
 * Turns computed sun and moon times into display text for the sun and moon window and the main
 * window. Clock times show the hour without a leading zero and two-digit minutes, and a missing
 * event reads "---". chosenPlace builds the observer's place from the settings' separate degree
 * and minute fields. When sunrise or sunset is missing, both text builders give up early and leave
 * their defaults.
 */
#include "tools/sun_moon.h"

#include "texts/state.h"

namespace kx {

namespace {

const QString kMissing = QStringLiteral("---");

// An empty optional, such as a moon that neither rises nor sets that day, shows as "---".
QString shown(const std::optional<QTime> &t) { return t ? hodinyminuty(*t) : kMissing; }

} // namespace

QString hodinyminuty(const QTime &t) {
    // Only the hour and minute are read, so seconds never round up. The "%1" argument has width 2,
    // base 10 and fill '0', so 6:05:59 gives "6:05".
    return QString::number(t.hour()) + QLatin1Char(':') + QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString hodinyminuty(const QDateTime &t) { return hodinyminuty(t.time()); }

double placeDegrees(int degrees, int minutes) {
    // The sign of the degrees decides the direction of the minutes: (12, 30) gives 12.5, (-12, 30)
    // gives -12.5 and (0, 30) gives -0.5.
    return degrees <= 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
}

astro::Place chosenPlace() {
    return {placeDegrees(textsState().sirkastupne, textsState().sirkaminuty),
            placeDegrees(textsState().delkastupne, textsState().delkaminuty)};
}

SunMoonLabels sunMoonLabels(const astro::SunMoonTimes &t) {
    SunMoonLabels l;
    // All six times start as "---", so the early return leaves them that way, with the distance
    // empty and computed false.
    l.sunrise = l.sunTransit = l.sunset = l.moonrise = l.moonTransit = l.moonset = kMissing;
    if (t.sunRiseSetMissing())
        return l;
    l.computed = true;
    l.sunrise = shown(t.sunrise);
    l.sunTransit = shown(t.sunTransit);
    l.sunset = shown(t.sunset);
    l.moonrise = shown(t.moonrise);
    l.moonTransit = shown(t.moonTransit);
    l.moonset = shown(t.moonset);
    // The moon distance is rounded to whole kilometres and keeps a trailing space.
    l.distance = QString::number(qRound64(t.moonDistance)) + QStringLiteral(" km ");
    return l;
}

SunMoonLines sunMoonLines(const astro::SunMoonTimes &t) {
    // In polar day or night both lines stay empty.
    if (t.sunRiseSetMissing())
        return {};
    auto line = [](const QString &body, const QString &rise, const QString &set) {
        return body + QStringLiteral(": ") + uiText(768) + QLatin1Char(' ') + rise + QStringLiteral(", ") +
               uiText(769) + QLatin1Char(' ') + set;
    };
    return {line(uiText(766), shown(t.sunrise), shown(t.sunset)),
            line(uiText(767), shown(t.moonrise), shown(t.moonset))};
}

} // namespace kx
