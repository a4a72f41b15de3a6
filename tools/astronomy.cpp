/*
 * Computes the rise, transit and set times of the sun and moon, the moon's distance and the
 * instants of new and full moon, from series for both bodies. DayEphemeris evaluates the apparent
 * geocentric sun and moon at five nodes spanning −6 h to +30 h around one local day, then
 * interpolates between them. Search turns those positions into topocentric samples for one
 * Observer and refines sign changes of altitude and of the east component. sunMoonTimes builds the
 * Observer and the hourly sidereal angles once, then runs one Search per body. moonPhases iterates
 * the sun–moon elongation from mean lunations without DayEphemeris, and ΔT links UT Julian days to
 * the dynamical time the series take.
 */
#include "tools/astronomy.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace kx {

namespace astro {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kAuKm = 149597870.7;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kEarthFlattening = 0.99664719; // b/a of the reference ellipsoid
constexpr double kSunRadiusKm = 696000.0;
constexpr double kMoonRadiusKm = 1740.0;
constexpr double kRefraction = 34.0 / 60.0 * kDeg;
// The refraction's sine and cosine are computed once here and reused by every horizon sample.
const double kSinRefraction = std::sin(kRefraction);
const double kCosRefraction = std::cos(kRefraction);

// d, m, mp and f multiply the arguments D, M, MP and F in moonEcliptic; l is summed through the
// sine into longitude and r through the cosine into distance.
struct LunarTerm {
    int d, m, mp, f;
    double l, r;
};
struct LatitudeTerm {
    int d, m, mp, f;
    double b;
};
#include "tools/lunar_series.inc"

double norm360(double x) {
    // fmod keeps the sign of x, hence the correction: −30 gives 330 and 725 gives 5.
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

QDate lastSunday(int year, int month) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so % 7 is 0 on a Sunday and otherwise the
    // number of days back to Sunday: a month ending on a Wednesday (3) steps back 3 days.
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    return d.addDays(-(d.dayOfWeek() % 7));
}

struct Nutation {
    double dpsi = 0;    // in longitude, degrees
    double epsilon = 0; // true obliquity, radians
};

// The four leading terms of the IAU 1980 nutation (Meeus ch. 22), good to 0.5″.
Nutation nutation(double T) {
    // T is Julian centuries of dynamical time from J2000. dpsi comes back in degrees (arc seconds
    // / 3600), while epsilon is mean plus nutation obliquity in radians, as toEquatorial needs.
    const double omega = (125.04452 - 1934.136261 * T) * kDeg;
    const double l = (280.4665 + 36000.7698 * T) * kDeg;
    const double lp = (218.3165 + 481267.8813 * T) * kDeg;
    const double dpsi =
        (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * lp) + 0.21 * std::sin(2 * omega)) /
        3600.0;
    const double deps =
        (9.20 * std::cos(omega) + 0.57 * std::cos(2 * l) + 0.10 * std::cos(2 * lp) - 0.09 * std::cos(2 * omega)) /
        3600.0;
    const double eps0 = 23.4392911 - 0.0130041667 * T - 1.6389e-7 * T * T + 5.0361e-7 * T * T * T;
    return {dpsi, (eps0 + deps) * kDeg};
}

void toEquatorial(double lambda, double beta, double distance, double epsilon, double xyz[3]) {
    // Rotates the ecliptic direction about the x axis (the equinox) by the obliquity. Angles are
    // in radians, and the output takes the units of distance.
    const double cb = std::cos(beta), sb = std::sin(beta);
    const double cl = std::cos(lambda), sl = std::sin(lambda);
    const double ce = std::cos(epsilon), se = std::sin(epsilon);
    xyz[0] = distance * cb * cl;
    xyz[1] = distance * (cb * sl * ce - sb * se);
    xyz[2] = distance * (cb * sl * se + sb * ce);
}

// Low-precision sun (Meeus ch. 25, the series of the NOAA solar calculator):
// apparent longitude and distance in AU.
void sunEcliptic(double T, const Nutation &n, double &lambda, double &distanceAu) {
    // l0 is the mean longitude and m the mean anomaly. The equation of centre c gives the true
    // anomaly v, and r = a(1 − e²)/(1 + e cos v) gives the distance.
    const double l0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double m = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
    const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
    const double c = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(m) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double v = m + c * kDeg;
    distanceAu = 1.000001018 * (1 - e * e) / (1 + e * std::cos(v));
    // Aberration (−20.4898″/R) and nutation make it apparent.
    lambda = (l0 + c - 20.4898 / 3600.0 / distanceAu + n.dpsi) * kDeg;
}

// Unit complex numbers e^(i k x) for the integer multiples the series use.
struct Rot {
    double c = 1, s = 0;
};
// Complex product: e^(ia)·e^(ib) = e^(i(a+b)), so summed angles need no further sin or cos.
Rot mul(Rot a, Rot b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }

struct Multiples {
    static constexpr int kMax = 4;
    Rot pos[kMax + 1], neg[kMax + 1];
    explicit Multiples(double x) {
        // pos[k] comes from repeated multiplication of one sin/cos pair, and neg[k] is its
        // conjugate. operator[] accepts k only in −kMax..kMax, which the series terms must
        // respect.
        const Rot one{std::cos(x), std::sin(x)};
        pos[0] = neg[0] = Rot{};
        for (int k = 1; k <= kMax; ++k) {
            pos[k] = mul(pos[k - 1], one);
            neg[k] = {pos[k].c, -pos[k].s};
        }
    }
    Rot operator[](int k) const { return k >= 0 ? pos[k] : neg[-k]; }
};

// Geometric lunar longitude, latitude (radians, mean equinox of date) and distance (km).
void moonEcliptic(double T, double &lambda, double &beta, double &distance) {
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double lp = 218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000;
    const double d = 297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000;
    const double m = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000;
    const double mp = 134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000;
    const double f = 93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000;
    const double a1 = (119.75 + 131.849 * T) * kDeg;
    const double a2 = (53.09 + 479264.290 * T) * kDeg;
    const double a3 = (313.45 + 481266.484 * T) * kDeg;
    const double e = 1 - 0.002516 * T - 0.0000074 * T2;
    const double eFactor[3] = {1, e, e * e};

    // Each term's argument is an integer combination of D, M, MP and F. A product of four
    // precomputed rotations replaces one sin and cos per term.
    const Multiples D(norm360(d) * kDeg), M(norm360(m) * kDeg), MP(norm360(mp) * kDeg), F(norm360(f) * kDeg);
    const double lpr = norm360(lp) * kDeg, fr = norm360(f) * kDeg, mpr = norm360(mp) * kDeg;

    // The sums are in millionths of a degree for longitude and latitude and in metres for
    // distance, hence the 1e6 and 1000 divisors below.
    double sl = 3958 * std::sin(a1) + 1962 * std::sin(lpr - fr) + 318 * std::sin(a2);
    double sr = 0;
    for (const LunarTerm &t : kLongitudeDistance) {
        const Rot a = mul(mul(D[t.d], M[t.m]), mul(MP[t.mp], F[t.f]));
        // Terms with M are scaled by e to the power |m|, and eFactor holds only powers 0 to 2.
        const double k = eFactor[std::abs(t.m)];
        sl += t.l * k * a.s;
        sr += t.r * k * a.c;
    }
    double sb = -2235 * std::sin(lpr) + 382 * std::sin(a3) + 175 * std::sin(a1 - fr) + 175 * std::sin(a1 + fr) +
                127 * std::sin(lpr - mpr) - 115 * std::sin(lpr + mpr);
    for (const LatitudeTerm &t : kLatitude) {
        const Rot a = mul(mul(D[t.d], M[t.m]), mul(MP[t.mp], F[t.f]));
        sb += t.b * eFactor[std::abs(t.m)] * a.s;
    }
    lambda = (lp + sl / 1e6) * kDeg;
    beta = sb / 1e6 * kDeg;
    distance = 385000.56 + sr / 1000.0;
}

double julianCenturies(double jde) { return (jde - kJ2000) / 36525.0; }

double decimalYear(double jd) { return 2000.0 + (jd - kJ2000) / 365.25; }

// Adds ΔT in days. For 2020, deltaT gives about 71.6 s, which is about 0.00083 day.
double ttFromUt(double jd) { return jd + deltaT(decimalYear(jd)) / 86400.0; }

void moonApparent(double jdUt, double xyz[3]) {
    const double T = julianCenturies(ttFromUt(jdUt));
    const Nutation n = nutation(T);
    double lambda, beta, distance;
    moonEcliptic(T, lambda, beta, distance);
    // Adding nutation in longitude moves the geometric position to the true equinox. With the true
    // obliquity, the vector lies in the true equatorial frame of date, in km.
    toEquatorial(lambda + n.dpsi * kDeg, beta, distance, n.epsilon, xyz);
}

void sunApparent(double jdUt, double xyz[3]) {
    const double T = julianCenturies(ttFromUt(jdUt));
    const Nutation n = nutation(T);
    double lambda, distance;
    sunEcliptic(T, n, lambda, distance);
    // Latitude is taken as zero. AU becomes km so the sun shares units with the moon and the
    // observer offset.
    toEquatorial(lambda, 0, distance * kAuKm, n.epsilon, xyz);
}

// Apparent Greenwich sidereal time (Meeus 12.4 and the equation of the equinoxes), radians.
double apparentSiderealTime(double jdUt) {
    // The polynomial takes UT while nutation takes dynamical time. dpsi·cos ε is the equation of
    // the equinoxes in degrees, and the result lies in [0, 2π).
    const double T = julianCenturies(jdUt);
    const double gmst = 280.46061837 + 360.98564736629 * (jdUt - kJ2000) + 0.000387933 * T * T - T * T * T / 38710000.0;
    const Nutation n = nutation(julianCenturies(ttFromUt(jdUt)));
    return norm360(gmst + n.dpsi * std::cos(n.epsilon)) * kDeg;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The observer on the ellipsoid, ready for one time after another.
struct Observer {
    double cosLat, sinLat, rhoCos, rhoSin, eastLongitude;
    explicit Observer(const Place &p) {
        // u is the reduced latitude on the ellipsoid. rhoCos and rhoSin are the observer's
        // distances in km from the axis and from the equator plane. The sign flip makes
        // eastLongitude east-positive: a Place longitude of −15 gives +15°.
        const double phi = p.latitude * kDeg;
        cosLat = std::cos(phi);
        sinLat = std::sin(phi);
        const double u = std::atan(kEarthFlattening * std::tan(phi));
        rhoCos = kEarthRadiusKm * std::cos(u);
        rhoSin = kEarthRadiusKm * kEarthFlattening * std::sin(u);
        eastLongitude = -p.longitude * kDeg;
    }
};

// What the searches need of one body at one time.
struct Sample {
    double horizon = 0;  // sine of the upper limb's altitude minus that of the refracted horizon
    double east = 0;     // topocentric direction towards the east: + before, − after the meridian
    double meridian = 0; // positive on the upper side of the meridian
};

enum class Body { Sun, Moon };

class Search {
public:
    // Holds references to the day, the observer and the hourly angle tables, so it must not
    // outlive them. sunMoonTimes uses it only as a temporary.
    Search(const DayEphemeris &day, const Observer &obs, const double (&hourCos)[DayEphemeris::kHours + 1],
           const double (&hourSin)[DayEphemeris::kHours + 1], Body body)
        : day_(day), obs_(obs), hourCos_(hourCos), hourSin_(hourSin), body_(body),
          radius_(body == Body::Sun ? kSunRadiusKm : kMoonRadiusKm) {}

    Sample at(double t) const {
        // Used for any time between the full hours: by refine and by the parabola vertex check.
        double v[3];
        if (body_ == Body::Sun)
            day_.sunAt(t, v);
        else
            day_.moonAt(t, v);
        const double theta = day_.siderealTime(t) + obs_.eastLongitude;
        return sample(v, std::cos(theta), std::sin(theta));
    }

    Sample atHour(int h) const {
        double v[3];
        // The cached vector is copied because sample subtracts the observer in place.
        const double *g = body_ == Body::Sun ? day_.sunAtHour(h) : day_.moonAtHour(h);
        std::copy(g, g + 3, v);
        return sample(v, hourCos_[h], hourSin_[h]);
    }

    // A root of one component in [a, b], whose values there have opposite signs.
    template <class Fn> double refine(Fn value, double a, double fa, double b, double fb) const {
        // Illinois variant of regula falsi: sure like bisection, fast like the secant.
        int side = 0;
        // Stops after 60 steps or once the bracket is under 1e-6 day (about 0.09 s). When the same
        // side is kept twice, halving the other end's value stops the secant from creeping in from
        // one end only.
        for (int i = 0; i < 60 && b - a > 1e-6; ++i) {
            const double c = (a * fb - b * fa) / (fb - fa);
            const double fc = value(at(c));
            if (fc == 0)
                return c;
            // fc takes the place of the endpoint with its sign, so a and b always keep opposite
            // signs.
            if ((fc < 0) == (fb < 0)) {
                b = c;
                fb = fc;
                if (side == -1)
                    fa /= 2;
                side = -1;
            } else {
                a = c;
                fa = fc;
                if (side == 1)
                    fb /= 2;
                side = 1;
            }
        }
        return (a * fb - b * fa) / (fb - fa);
    }

    void run(std::optional<double> &rise, std::optional<double> &transit, std::optional<double> &set) const {
        constexpr int kSteps = DayEphemeris::kHours;
        Sample s[kSteps + 1];
        double t[kSteps + 1];
        // Takes 25 samples at t = 0, 1/24 … 1 from the cached hourly positions; only refinement
        // interpolates afresh.
        for (int i = 0; i <= kSteps; ++i) {
            t[i] = double(i) / kSteps;
            s[i] = atHour(i);
        }
        auto horizon = [](const Sample &x) { return x.horizon; };
        auto east = [](const Sample &x) { return x.east; };
        auto note = [](std::optional<double> &slot, double when) {
            // Keeps events in [0, 1) only, and only the earliest of each kind. An event exactly at
            // the next midnight belongs to the next day.
            if (when >= 0 && when < 1 && (!slot || when < *slot))
                slot = when;
        };
        auto crossing = [&](double a, double fa, double b, double fb) {
            const double when = refine(horizon, a, fa, b, fb);
            // If the value was below the horizon before the crossing, it is a rise; otherwise it
            // is a set.
            note(fa < 0 ? rise : set, when);
        };
        // Altitude: pairs of hours with a parabola through three samples, so that a
        // body that only grazes the horizon between two samples is not missed.
        for (int i = 1; i < kSteps; i += 2) {
            // x is measured in hours from t[i], so the three samples sit at x = −1, 0 and 1.
            const double y0 = s[i - 1].horizon, y1 = s[i].horizon, y2 = s[i + 1].horizon;
            const bool n0 = y0 < 0, n1 = y1 < 0, n2 = y2 < 0;
            if (n0 != n1)
                crossing(t[i - 1], y0, t[i], y1);
            if (n1 != n2)
                crossing(t[i], y1, t[i + 1], y2);
            if (n0 == n1 && n1 == n2) {
                // Worked case: y0 = 0.084 and y1 = y2 = 0.004 give a = 0.04 and b = −0.04. The
                // vertex is then at x = 0.5 with ext = −0.006, so the body is checked half an hour
                // after t[i].
                const double a = (y0 + y2) / 2 - y1, b = (y2 - y0) / 2; // y(x) = a x² + b x + y1
                if (a != 0) {
                    const double x = -b / (2 * a);
                    const double ext = y1 - b * b / (4 * a);
                    // The vertex counts only inside the pair and only if the parabola's extreme
                    // lies across the horizon. The real sample at tv must confirm it before the
                    // two crossings on either side are refined.
                    if (std::abs(x) < 1 && (ext < 0) != n1) {
                        const double tv = t[i] + x / kSteps;
                        const double yv = at(tv).horizon;
                        if ((yv < 0) != n1) {
                            crossing(t[i - 1], y0, tv, yv);
                            crossing(tv, yv, t[i + 1], y2);
                        }
                    }
                }
            }
        }
        for (int i = 0; i < kSteps; ++i) {
            // east falling from non-negative to negative marks a meridian passage. The positive
            // meridian sum keeps only passages on the upper side of the meridian.
            if (s[i].east >= 0 && s[i + 1].east < 0 && s[i].meridian + s[i + 1].meridian > 0)
                note(transit, refine(east, t[i], s[i].east, t[i + 1], s[i + 1].east));
        }
    }

private:
    Sample sample(double v[3], double c, double s) const {
        // Subtracts the observer's geocentric position at local sidereal angle θ (c = cos θ, s =
        // sin θ), making v topocentric. This overwrites the caller's array.
        v[0] -= obs_.rhoCos * c;
        v[1] -= obs_.rhoCos * s;
        v[2] -= obs_.rhoSin;
        const double r = std::sqrt(dot(v, v));
        // The zenith direction from geographic latitude at the same sidereal angle.
        const double up[3] = {obs_.cosLat * c, obs_.cosLat * s, obs_.sinLat};
        // Horizon of the upper limb: −(34′ + semidiameter), semidiameter from the
        // topocentric distance.
        const double sinSd = radius_ / r;
        const double cosSd = std::sqrt(1 - sinSd * sinSd);
        // Expands sin(−(R + S)), with R the 34′ refraction and S the semidiameter, so the limb
        // counts as risen at an altitude of −(34′ + S).
        const double sinH0 = -(kSinRefraction * cosSd + kCosRefraction * sinSd);
        Sample out;
        out.horizon = dot(v, up) / r - sinH0;
        // east is the component along (−sin θ, cos θ, 0) and meridian the component along (cos θ,
        // sin θ, 0), both as fractions of the distance.
        out.east = (-s * v[0] + c * v[1]) / r;
        out.meridian = (c * v[0] + s * v[1]) / r;
        return out;
    }

    const DayEphemeris &day_;
    const Observer &obs_;
    const double (&hourCos_)[DayEphemeris::kHours + 1];
    const double (&hourSin_)[DayEphemeris::kHours + 1];
    Body body_;
    double radius_;
};

} // namespace

int centralEuropeanOffset(const QDate &date) {
    const int y = date.year();
    // Compares whole dates, so each offset holds from midnight of the changeover Sunday.
    // Late-March dates before that Sunday get 3600.
    return (date >= lastSunday(y, 3) && date < lastSunday(y, 10)) ? 7200 : 3600;
}

double localMidnightJd(const QDate &date) {
    // toJulianDay counts from noon, so −0.5 gives 0:00 UT. Subtracting the offset gives the local
    // midnight, 2 hours earlier in summer.
    return double(date.toJulianDay()) - 0.5 - centralEuropeanOffset(date) / 86400.0;
}

QDateTime localDateTime(const QDate &date, double jd) {
    const QDateTime midnight(date, QTime(0, 0), QTimeZone(centralEuropeanOffset(date)));
    // Adds the milliseconds since local midnight to a midnight in a fixed-offset zone. A jd past
    // the day's end lands on a later date.
    return midnight.addMSecs(std::llround((jd - localMidnightJd(date)) * 86400000.0));
}

double deltaT(double y) {
    // Espenak and Meeus, "Five Millennium Canon of Solar Eclipses" (NASA, 2006).
    auto poly = [](double t, std::initializer_list<double> c) {
        double r = 0;
        // Horner's scheme: the coefficients are given in ascending powers, so they are read from
        // the highest down.
        for (auto it = std::rbegin(c); it != std::rend(c); ++it)
            r = r * t + *it;
        return r;
    };
    // u counts centuries from 1820, and the outer parabola uses it.
    const double u = (y - 1820) / 100;
    if (y < 1800)
        return -20 + 32 * u * u;
    if (y < 1860)
        return poly(y - 1800,
                    {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875});
    if (y < 1900)
        return poly(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    if (y < 1920)
        return poly(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return poly(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return poly(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    if (y < 1986)
        return poly(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    if (y < 2005)
        return poly(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return poly(y - 2000, {62.92, 0.32217, 0.005589});
    // The linear term vanishes at 2150, joining the outer parabola there. At 2050 both this form
    // and the previous one give about 93 s.
    if (y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

DayEphemeris::DayEphemeris(const QDate &date) : date_(date), t0_(localMidnightJd(date)) {
    for (int k = 0; k < kNodes; ++k) {
        // Node times are −0.25, 0.125, 0.5, 0.875 and 1.25 days after local midnight, 9 hours
        // apart.
        const double jd = t0_ - 0.25 + 0.375 * k;
        sunApparent(jd, sun_[k]);
        moonApparent(jd, moon_[k]);
    }
    double m0[3];
    moonApparent(t0_, m0);
    // The midnight distance is computed directly, not interpolated.
    moonDistance0_ = std::sqrt(dot(m0, m0));
    gast0_ = apparentSiderealTime(t0_);
    // Sidereal time is advanced linearly at the sidereal rate per solar day and is never
    // normalised; its callers only take cos and sin of it.
    gastRate_ = 360.98564736629 * kDeg;
    // Must follow the node loop, as sunAt and moonAt read sun_ and moon_.
    for (int h = 0; h <= kHours; ++h) {
        sunAt(double(h) / kHours, sunHourly_[h]);
        moonAt(double(h) / kHours, moonHourly_[h]);
    }
}

void DayEphemeris::weights(double t, double w[kNodes]) const {
    // Lagrange through nodes 9 hours apart from −6 h to +30 h: over so short a span
    // the moon's path departs from the quartic by far less than an arc second.
    const double u = (t + 0.25) / 0.375;
    // Each value is ∏(k − j) over j ≠ k. For k = 1, (1)(−1)(−2)(−3) = −6.
    static constexpr double denom[kNodes] = {24, -6, 4, -6, 24};
    // Prefix and suffix products give ∏(u − j) over j ≠ k without dividing by u − k, which would
    // fail on a node. At t = 0.5, u = 2 and only w[2] = 1 is nonzero.
    double prefix[kNodes + 1], suffix[kNodes + 1];
    prefix[0] = 1;
    for (int k = 0; k < kNodes; ++k)
        prefix[k + 1] = prefix[k] * (u - k);
    suffix[kNodes] = 1;
    for (int k = kNodes - 1; k >= 0; --k)
        suffix[k] = suffix[k + 1] * (u - k);
    for (int k = 0; k < kNodes; ++k)
        w[k] = prefix[k] * suffix[k + 1] / denom[k];
}

void DayEphemeris::interpolate(const double (&nodes)[kNodes][3], double t, double xyz[3]) const {
    // The same weights serve all three coordinates.
    double w[kNodes];
    weights(t, w);
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        for (int k = 0; k < kNodes; ++k)
            v += w[k] * nodes[k][i];
        xyz[i] = v;
    }
}

void DayEphemeris::sunAt(double t, double xyz[3]) const { interpolate(sun_, t, xyz); }

void DayEphemeris::moonAt(double t, double xyz[3]) const { interpolate(moon_, t, xyz); }

QDateTime SunMoonTimes::at(const QTime &t) const { return QDateTime(date, t, QTimeZone(centralEuropeanOffset(date))); }

SunMoonTimes sunMoonTimes(const DayEphemeris &day, const Place &place) {
    SunMoonTimes out;
    out.date = day.date();
    out.moonDistance = day.moonDistanceAtMidnight();
    const Observer obs(place);
    double hourCos[DayEphemeris::kHours + 1], hourSin[DayEphemeris::kHours + 1];
    for (int h = 0; h <= DayEphemeris::kHours; ++h) {
        // Sidereal angles at the full hours, shared by both searches and matching the hours of
        // sunAtHour and moonAtHour.
        const double theta = day.siderealTime(double(h) / DayEphemeris::kHours) + obs.eastLongitude;
        hourCos[h] = std::cos(theta);
        hourSin[h] = std::sin(theta);
    }
    auto put = [](const std::optional<double> &t, std::optional<QTime> &slot) {
        if (t)
            slot = QTime::fromMSecsSinceStartOfDay(int(std::min<long long>(std::llround(*t * 86400000.0), 86399999)));
    };
    for (Body body : {Body::Sun, Body::Moon}) {
        std::optional<double> rise, transit, set;
        Search(day, obs, hourCos, hourSin, body).run(rise, transit, set);
        put(rise, body == Body::Sun ? out.sunrise : out.moonrise);
        put(transit, body == Body::Sun ? out.sunTransit : out.moonTransit);
        put(set, body == Body::Sun ? out.sunset : out.moonset);
    }
    return out;
}

SunMoonTimes sunMoonTimes(const QDate &date, const Place &place) { return sunMoonTimes(DayEphemeris(date), place); }

std::vector<PhaseInstant> moonPhases(int year) {
    // Elongation of the moon from the sun, degrees in (−180, 180] around a target.
    auto elongation = [](double jde, double target) {
        // jde is dynamical time. The moon's geometric longitude gets nutation to match the sun's
        // apparent longitude.
        const double T = julianCenturies(jde);
        const Nutation n = nutation(T);
        double lm, bm, dm, ls, rs;
        moonEcliptic(T, lm, bm, dm);
        sunEcliptic(T, n, ls, rs);
        double e = std::fmod((lm + n.dpsi * kDeg - ls) / kDeg - target, 360.0);
        if (e > 180)
            e -= 360;
        if (e <= -180)
            e += 360;
        return e;
    };
    std::vector<PhaseInstant> out;
    const QDate first(year, 1, 1), last(year, 12, 31);
    const double from = localMidnightJd(first), to = localMidnightJd(last.addDays(1));
    // Mean new moons (Meeus 49.1) as starting points, a lunation either side to spare.
    const double k0 = std::floor((year - 2000) * 12.3685) - 2;
    for (int half = 0; half < 2 * 17; ++half) {
        // Half-integer k gives the full moon after new moon k.
        const double k = k0 + half / 2.0;
        const bool full = half % 2 == 1;
        double jde = 2451550.09766 + 29.530588861 * k;
        for (int i = 0; i < 8; ++i) {
            // 12.1907° per day is 360° over the mean synodic month, so dividing the elongation
            // error by it gives a correction in days.
            const double step = elongation(jde, full ? 180 : 0) / 12.1907;
            jde -= step;
            if (std::abs(step) < 1e-7)
                break;
        }
        // Converts the dynamical-time instant to UT for the date tests and the UTC result.
        double jd = jde - deltaT(decimalYear(jde)) / 86400.0;
        // A day's margin on either side; the exact local-year test follows.
        if (jd < from - 1 || jd >= to + 1)
            continue;
        // The day is the local one whose 24 hours hold the instant.
        const qint64 utcMs = std::llround((jd - 2440587.5) * 86400000.0);
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
        // One hour ahead gives the winter date. If that date falls in summer time, the date two
        // hours ahead is taken instead, matching centralEuropeanOffset's whole-day rule.
        const QDate plusOne = utc.addSecs(3600).date();
        const QDate local = centralEuropeanOffset(plusOne) == 7200 ? utc.addSecs(7200).date() : plusOne;
        if (local.year() == year)
            out.push_back({utc, local, full});
    }
    // The output is put in UTC order of the instants.
    std::sort(out.begin(), out.end(), [](const PhaseInstant &a, const PhaseInstant &b) { return a.utc < b.utc; });
    return out;
}

} // namespace astro

} // namespace kx
