// Sun and moon times against the almanac's known days and against PyEphem tables
// (scripts/sun_moon_reference.py) for three towns through a year.
#include "tools/astronomy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

using namespace kx::astro;

namespace {

// Place takes latitude and then longitude in decimal degrees. Praha, Warszawa and Svalbard in this
// file have their eastern longitudes written as negatives, so 14°25' becomes -(14 + 0.4167) =
// -14.4167.
const Place kPraha{50 + 5 / 60.0, -(14 + 25 / 60.0)};

// Minutes after local midnight as shown (seconds dropped), -1 when absent.
int shownMinutes(const std::optional<QTime> &t) {
    // An absent event maps to -1, the same value minutesOf gives for "---", so the two can be
    // compared directly.
    if (!t)
        return -1;
    // Seconds are dropped rather than rounded, as in a printed almanac: 7:58:59 gives 478, the
    // same as "7:58".
    return t->hour() * 60 + t->minute();
}

// Parses "H:MM" into minutes after midnight, for example "16:02" gives 962. "---" marks an event
// that does not happen that day and gives -1.
int minutesOf(const char *hm) {
    if (std::string(hm) == "---")
        return -1;
    int h = 0, m = 0;
    // If the text does not parse, h and m keep their zero start values and the result is 0.
    std::sscanf(hm, "%d:%d", &h, &m);
    return h * 60 + m;
}

// Checks a shown time against the almanac within a tolerance in minutes. A wanted "---" instead
// requires the event to be absent.
void expectShown(const std::optional<QTime> &got, const char *want, int tolerance, const char *what) {
    const int w = minutesOf(want), g = shownMinutes(got);
    if (w < 0) {
        EXPECT_EQ(g, -1) << what << " should be absent";
        return;
    }
    // ASSERT only leaves this helper, so the caller's loop still goes on to the next event and
    // day.
    ASSERT_GE(g, 0) << what << " missing, want " << want;
    // With tolerance 1, got 479 against "7:58" (478) passes. The printed minute in the message is
    // not zero-padded.
    EXPECT_LE(std::abs(g - w), tolerance) << what << ": got " << g / 60 << ":" << g % 60 << ", want " << want;
}

// One almanac day: the six expected local times in the order SunMoonTimes holds them.
struct KnownDay {
    QDate date;
    const char *sunrise, *sunTransit, *sunset, *moonrise, *moonTransit, *moonset;
};

// The two March rows are the day before and the day of the spring change. Every time on the 29th
// lies about an hour later, so the results are in Central European local time with summer time.
// The January row is a day without a moonset.
void checkPrahaDays() {
    const KnownDay days[] = {
        {QDate(2026, 12, 21), "7:58", "12:00", "16:02", "13:16", "21:42", "4:58"},
        {QDate(2026, 3, 28), "5:47", "12:07", "18:27", "13:02", "20:57", "4:10"},
        {QDate(2026, 3, 29), "6:45", "13:07", "19:29", "15:24", "22:45", "5:31"},
        {QDate(2026, 1, 25), "7:45", "12:14", "16:44", "10:06", "17:24", "---"},
    };
    for (const KnownDay &d : days) {
        // Failures then name the date they belong to.
        SCOPED_TRACE(d.date.toString(Qt::ISODate).toStdString());
        const SunMoonTimes t = sunMoonTimes(d.date, kPraha);
        expectShown(t.sunrise, d.sunrise, 1, "sunrise");
        expectShown(t.sunTransit, d.sunTransit, 1, "sun transit");
        expectShown(t.sunset, d.sunset, 1, "sunset");
        // Moon events get two minutes of slack against the sun's one.
        expectShown(t.moonrise, d.moonrise, 2, "moonrise");
        expectShown(t.moonTransit, d.moonTransit, 2, "moon transit");
        expectShown(t.moonset, d.moonset, 2, "moonset");
        // Every day listed has both a sunrise and a sunset.
        EXPECT_FALSE(t.sunRiseSetMissing());
    }
}

// Sets the process TZ for the lifetime of the object and puts the previous value, or its absence,
// back on destruction.
class MachineZone {
public:
    explicit MachineZone(const char *tz) {
        // The old value is copied into old_ before setenv runs, so the restore does not rely on
        // the pointer getenv returned.
        const char *old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv("TZ", tz, 1);
        // tzset makes the C library re-read TZ, so local-time conversions follow the new zone at
        // once.
        tzset();
    }
    ~MachineZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        // TZ is re-read again, so later tests see the machine zone they started with.
        tzset();
    }

private:
    // Tells whether TZ existed at all, since unsetting and setting it to an empty string are not
    // the same.
    bool had_ = false;
    std::string old_;
};

} // namespace

// Offsets are in seconds: 3600 in winter and 7200 in summer. The switch days (2026-03-29,
// 2026-10-25, 2024-03-31 and 2024-10-27) already carry the new offset for the whole date, and each
// is checked next to the day before it.
TEST(Astronomy, CentralEuropeanDaysChangeOnTheLastSundays) {
    const struct {
        QDate date;
        int offset;
    } cases[] = {
        {QDate(2026, 3, 28), 3600},  {QDate(2026, 3, 29), 7200},  {QDate(2026, 10, 24), 7200},
        {QDate(2026, 10, 25), 3600}, {QDate(2026, 1, 1), 3600},   {QDate(2024, 3, 31), 7200},
        {QDate(2024, 3, 30), 3600},  {QDate(2024, 10, 26), 7200}, {QDate(2024, 10, 27), 3600},
    };
    for (const auto &c : cases)
        EXPECT_EQ(centralEuropeanOffset(c.date), c.offset) << c.date.toString().toStdString();
}

// The same Praha days must come out whatever zone the machine runs in, so the code cannot lean on
// local time.
TEST(Astronomy, PrahaKnownDaysWhateverTheMachineZone) {
    for (const char *tz : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(tz);
        // The zone is put back at the end of each pass, before the next one is set.
        MachineZone zone(tz);
        checkPrahaDays();
    }
}

// moonDistance is compared within 50 at Praha on two dates. Per the reference-table test it is in
// kilometres.
TEST(Astronomy, MoonDistanceAtMidnightAndWarszawaMidsummer) {
    const SunMoonTimes praha = sunMoonTimes(QDate(2026, 6, 21), kPraha);
    EXPECT_NEAR(praha.moonDistance, 382604, 50);
    EXPECT_NEAR(sunMoonTimes(QDate(2026, 12, 21), kPraha).moonDistance, 367250, 50);

    // Warszawa at 52°13' latitude and 21° longitude on the same midsummer day.
    const SunMoonTimes w = sunMoonTimes(QDate(2026, 6, 21), Place{52 + 13 / 60.0, -21.0});
    expectShown(w.sunrise, "4:14", 1, "sunrise");
    expectShown(w.sunTransit, "12:37", 1, "sun transit");
    expectShown(w.sunset, "21:01", 1, "sunset");
}

// At 78° of latitude the sun stays up all day at midsummer and stays down at midwinter, so both
// flag a missing rise or set. At the equinox it rises and sets normally.
TEST(Astronomy, PolarDayAndNightHaveNoSunriseOrSunset) {
    const Place svalbard{78.0, -15.0};
    EXPECT_TRUE(sunMoonTimes(QDate(2026, 6, 21), svalbard).sunRiseSetMissing());
    EXPECT_TRUE(sunMoonTimes(QDate(2026, 12, 21), svalbard).sunRiseSetMissing());
    EXPECT_FALSE(sunMoonTimes(QDate(2026, 3, 21), svalbard).sunRiseSetMissing());
    // The midnight sun still culminates.
    EXPECT_TRUE(sunMoonTimes(QDate(2026, 6, 21), svalbard).sunTransit.has_value());
}

// deltaT takes a decimal year. The 2026 case is the polynomial in t = 26: 62.92 + 8.37642 +
// 3.778164 = 75.074584.
TEST(Astronomy, DeltaTFollowsThePublishedPolynomials) {
    EXPECT_NEAR(deltaT(2000.0), 63.86, 0.01);
    EXPECT_NEAR(deltaT(2026.0), 62.92 + 0.32217 * 26 + 0.005589 * 26 * 26, 1e-9);
    EXPECT_NEAR(deltaT(1950.0), 29.07, 0.01);
    // The pieces join without a jump.
    for (double y : {1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(deltaT(y - 1e-6), deltaT(y), 1.5) << y;
}

// The tables of PyEphem: sun within 60 s, moon within 120 s, the distance within
// 50 km, and an event missing on the same days, except where the one present lies
// within two minutes of a midnight. KX_SUN_MOON_REFERENCE may name a folder of
// further tables (all the places of the table); the largest deviations are printed.
TEST(Astronomy, AgreesWithReferenceTables) {
    // The shipped tables are read in name order, then any from the folder the environment names.
    QStringList files;
    const QDir own(QStringLiteral(KX_TESTS_SOURCE_DIR "/tools/sun_moon"));
    for (const QString &f : own.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files << own.filePath(f);
    // Requiring exactly three shipped tables keeps the test from passing with nothing to compare.
    ASSERT_EQ(files.size(), 3) << own.path().toStdString();
    if (const char *extra = std::getenv("KX_SUN_MOON_REFERENCE")) {
        const QDir more(QString::fromLocal8Bit(extra));
        for (const QString &f : more.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            files << more.filePath(f);
    }
    // Index i matches the names here, ours[i] and column i + 1 of a row.
    const char *names[6] = {"sunrise", "sun transit", "sunset", "moonrise", "moon transit", "moonset"};
    // These track the largest deviation per event and where it occurred, for the summary printed
    // at the end.
    double worst[6] = {}, worstDistance = 0;
    QString worstWhere[6], worstDistanceWhere;
    int days = 0, mismatchedAbsence = 0;
    for (const QString &path : files) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        QTextStream in(&f);
        // The header is split on single spaces, so the positions counted below assume one space
        // between fields.
        const QStringList head = in.readLine().split(QLatin1Char(' '));
        ASSERT_GE(head.size(), 7);
        // "# row name... latD latM lonD lonM (PyEphem x)": the numbers before the bracket.
        const int n = head.indexOf(QStringLiteral("(PyEphem"));
        // n > 4 leaves four numbers before the bracket and the leading "#" at index 0.
        ASSERT_GT(n, 4);
        // Minutes are added away from zero: 50 and 5 give 50.0833, while -14 and 25 give -14.4167.
        auto coordinate = [](int deg, int min) { return deg <= 0 ? deg - min / 60.0 : deg + min / 60.0; };
        const Place place{coordinate(head[n - 4].toInt(), head[n - 3].toInt()),
                          coordinate(head[n - 2].toInt(), head[n - 1].toInt())};
        while (!in.atEnd()) {
            // A data row is a date, six times and the distance, eight fields in all. Any other
            // line is skipped.
            const QStringList cols = in.readLine().split(QLatin1Char(' '));
            if (cols.size() != 8)
                continue;
            const QDate date = QDate::fromString(cols[0], Qt::ISODate);
            const SunMoonTimes t = sunMoonTimes(date, place);
            // Pointers let the loop walk our six times in the same order as the names and columns.
            const std::optional<QTime> *ours[6] = {&t.sunrise,  &t.sunTransit,  &t.sunset,
                                                   &t.moonrise, &t.moonTransit, &t.moonset};
            ++days;
            for (int i = 0; i < 6; ++i) {
                const QString where = QFileInfo(path).baseName() + QLatin1Char(' ') + cols[0];
                const QStringList hms = cols[i + 1].split(QLatin1Char(':'));
                // A reference time is present only as H:MM:SS. Any other token counts as absent.
                const bool refHas = hms.size() == 3;
                // For example 7:58:30 gives 28710 seconds.
                const double refSec = refHas ? hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt() : -1;
                // One side has the event and the other does not. This is allowed only when the
                // present time lies within 120 s of midnight, where a small difference can push
                // the event into the neighbouring day.
                if (refHas != ours[i]->has_value()) {
                    // sec is the time of whichever side has the event.
                    const double sec = refHas ? refSec : (*ours[i])->msecsSinceStartOfDay() / 1000.0;
                    const bool nearMidnight = sec < 120 || sec > 86400 - 120;
                    EXPECT_TRUE(nearMidnight)
                        << names[i] << " " << where.toStdString() << " reference " << cols[i + 1].toStdString();
                    // Each such case is printed even when it passes, for inspection.
                    std::printf("  %s %s: reference %s, ours %s\n", names[i], qPrintable(where),
                                qPrintable(cols[i + 1]),
                                refHas ? "---" : qPrintable((*ours[i])->toString(QStringLiteral("H:mm:ss"))));
                    ++mismatchedAbsence;
                    continue;
                }
                // Both sides absent means they agree.
                if (!refHas)
                    continue;
                // The difference is plain seconds within the day, with no wrap across midnight.
                const double dev = std::abs((*ours[i])->msecsSinceStartOfDay() / 1000.0 - refSec);
                if (dev > worst[i]) {
                    worst[i] = dev;
                    worstWhere[i] = where;
                }
                // Indices 0 to 2 are the sun events, held to 60 s; the moon events are held to 120
                // s.
                EXPECT_LE(dev, i < 3 ? 60 : 120) << names[i] << " " << where.toStdString();
            }
            // Column 7 is the reference moon distance, held to 50.
            const double dd = std::abs(t.moonDistance - cols[7].toDouble());
            if (dd > worstDistance) {
                worstDistance = dd;
                worstDistanceWhere = QFileInfo(path).baseName() + QLatin1Char(' ') + cols[0];
            }
            EXPECT_LE(dd, 50) << cols[0].toStdString();
        }
    }
    // The summary is printed whether the test passes or not.
    std::printf("%d place-days from %lld tables; %d events present on one side only (near midnight)\n", days,
                static_cast<long long>(files.size()), mismatchedAbsence);
    for (int i = 0; i < 6; ++i)
        std::printf("  %-13s largest deviation %5.1f s (%s)\n", names[i], worst[i], qPrintable(worstWhere[i]));
    std::printf("  moon distance largest deviation %.1f km (%s)\n", worstDistance, qPrintable(worstDistanceWhere));
}
