#pragma once
// The texts of the sun and moon times: the main window's two lines and the six
// time labels and the distance of the sun and moon window.
#include "tools/astronomy.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kx {

// "6:05", "17:45": the hour without a leading zero, the minutes with two digits;
// seconds are dropped, not rounded.
QString hodinyminuty(const QTime &t);
QString hodinyminuty(const QDateTime &t);

// A coordinate from its degrees and minutes: minutes are subtracted when the
// degrees are 0 or negative (so 0 degrees counts as south, or east), else added.
double placeDegrees(int degrees, int minutes);
// The chosen place of the settings (sirkastupne, sirkaminuty, delkastupne, delkaminuty).
astro::Place chosenPlace();

// The window's labels. Without a sunrise or a sunset (polar day or night) nothing
// is computed: the six times read "---" and the distance keeps what it showed.
struct SunMoonLabels {
    bool computed = false;
    QString sunrise, sunTransit, sunset, moonrise, moonTransit, moonset;
    QString distance; // "367250 km "; empty when not computed
};
SunMoonLabels sunMoonLabels(const astro::SunMoonTimes &t);

// The main window's lines "Slunce: východ 7:58, západ 16:02" and "Měsíc: východ
// 13:16, západ 4:58" in the UI language; both empty in polar day or night. A moon
// event missing on that day reads "---".
struct SunMoonLines {
    QString sun, moon;
};
SunMoonLines sunMoonLines(const astro::SunMoonTimes &t);

} // namespace kx
