#pragma once
// Sun and moon times for a place and a day, the moon's distance and the instants of
// new and full moon. Plain computation: a low-precision solar series, the truncated
// ELP-2000/82 lunar series (Meeus, Astronomical Algorithms, ch. 47) and ΔT after
// Espenak and Meeus. Times are Central European civil time whatever the machine's
// zone, as the almanac of the program has always shown them.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>
#include <vector>

namespace kx {

namespace astro {

// Seconds ahead of UTC on a date: 7200 from the last Sunday of March to the day
// before the last Sunday of October, else 3600. Whole days, so every day is 24 hours.
int centralEuropeanOffset(const QDate &date);
// Julian day (UT) of the local midnight that starts the date.
double localMidnightJd(const QDate &date);
// A Julian day (UT) as a date-time of the Central European day `date`.
QDateTime localDateTime(const QDate &date, double jd);

// ΔT = TT − UT in seconds for a decimal year.
double deltaT(double year);

// A place: geographic latitude, north positive, and longitude, east NEGATIVE
// (the astronomers' old convention, kept by the callers' settings).
struct Place {
    double latitude = 0;
    double longitude = 0;
};

// The place-independent part of one local day: the geocentric sun and moon
// through the day. Built once per date, it serves any number of places.
class DayEphemeris {
public:
    static constexpr int kHours = 24;

    explicit DayEphemeris(const QDate &date);
    const QDate &date() const { return date_; }
    double startJd() const { return t0_; }
    // Geocentric distance of the moon at the local midnight that starts the date, km.
    double moonDistanceAtMidnight() const { return moonDistance0_; }

    // Apparent geocentric positions in the true equatorial frame of date, km,
    // for a time t in days after the local midnight (−0.25 to 1.25).
    void sunAt(double t, double xyz[3]) const;
    void moonAt(double t, double xyz[3]) const;
    // The same at the full hours 0..24 of the day, computed once.
    const double *sunAtHour(int h) const { return sunHourly_[h]; }
    const double *moonAtHour(int h) const { return moonHourly_[h]; }
    // Apparent sidereal time at Greenwich, radians, at t days after local midnight.
    double siderealTime(double t) const { return gast0_ + gastRate_ * t; }

private:
    static constexpr int kNodes = 5;
    void weights(double t, double w[kNodes]) const;
    void interpolate(const double (&nodes)[kNodes][3], double t, double xyz[3]) const;
    QDate date_;
    double t0_ = 0;
    double moonDistance0_ = 0;
    double sun_[kNodes][3]{};
    double moon_[kNodes][3]{};
    double sunHourly_[kHours + 1][3]{};
    double moonHourly_[kHours + 1][3]{};
    double gast0_ = 0, gastRate_ = 0;
};

struct SunMoonTimes {
    QDate date;
    // Each value the Central European time of day on `date`; absent when the event
    // does not occur within that day.
    std::optional<QTime> sunrise, sunTransit, sunset;
    std::optional<QTime> moonrise, moonTransit, moonset;
    // Geocentric distance at 0:00 of the date, km.
    double moonDistance = 0;
    // The sun neither rises nor sets (polar day or night): no day to compute.
    bool sunRiseSetMissing() const { return !sunrise || !sunset; }
    // A time of the day as a date-time in Central European time.
    QDateTime at(const QTime &t) const;
};

// Upper limb on a horizon lowered by 34′ of refraction; the moon topocentric; transits
// at the upper culmination. The first event of each kind within the local day counts.
SunMoonTimes sunMoonTimes(const DayEphemeris &day, const Place &place);
SunMoonTimes sunMoonTimes(const QDate &date, const Place &place);

// New and full moon: instants as UTC date-times, in order, for the phases whose
// Central European instant falls within the year.
struct PhaseInstant {
    QDateTime utc;
    QDate date; // the Central European date of the instant
    bool full = false;
};
std::vector<PhaseInstant> moonPhases(int year);

} // namespace astro

} // namespace kx
