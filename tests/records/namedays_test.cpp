// The name-day and holiday tables: the built-in list, list files chosen by
// Langsv, Easter, and the lookups of names.
#include "records/namedays.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "support/testenv.h"
#include "texts/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class NamedayTables : public kx::test::Fixture {
protected:
    void SetUp() override {
        // Only the files a test writes into the program folder are there.
        kx::setInstalledDataFolder(emptyInstall.path());
        kx::Clock::set(QDate(2026, 12, 15));
    }
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    QTemporaryDir emptyInstall;
};

struct DayCase {
    int day, month;
    const char *names;
};

TEST_F(NamedayTables, BuiltinListFromTheFifteenthOfDecember2026) {
    zjistisvatky();
    // Today's and the coming days' names as the header shows them on 15.12.2026.
    const DayCase cases[] = {{15, 12, "Radana"}, {16, 12, "Albína"},  {17, 12, "Daniel"}, {18, 12, "Miloslav"},
                             {19, 12, "Ester"},  {20, 12, "Dagmar"},  {21, 12, "Natálie"}};
    for (const DayCase &c : cases)
        EXPECT_EQ(jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
}

TEST_F(NamedayTables, BuiltinListHasItsNamelessDaysAndTwoNameDays) {
    zjistisvatky();
    int named = 0, twoNames = 0;
    for (const QString &s : kalendarjmen) {
        named += !s.isEmpty();
        twoNames += s.contains(QLatin1String(", "));
    }
    EXPECT_EQ(named, 358);
    EXPECT_EQ(twoNames, 15);
    const DayCase cases[] = {{29, 2, "Horymír"}, {30, 2, ""},  {31, 2, ""},          {24, 12, "Adam, Eva"},
                             {6, 7, ""},         {25, 12, ""}, {1, 1, ""},           {2, 1, "Karina"},
                             {31, 12, "Silvestr"}, {31, 4, ""}, {29, 6, "Petr, Pavel"}};
    for (const DayCase &c : cases)
        EXPECT_EQ(jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
}

TEST_F(NamedayTables, SilentLookupTakesTheLastDayOfTheYearAndWholeNamesOnly) {
    zjistisvatky();
    struct Case {
        const char *name;
        bool hit;
        int day, month;
    } cases[] = {
        {"petr", true, 29, 6},    {"Petr", true, 29, 6},    {"Amálie", true, 11, 7}, {"ČESTMÍR", true, 8, 1},
        {"jiřina", true, 15, 2},  {"  Karina ", true, 2, 1}, {"Kar", false, 0, 0},   {"", false, 0, 0},
        {"   ", false, 0, 0},     {"Pavel", true, 29, 6},    {"Xaver", false, 0, 0},
    };
    for (const Case &c : cases) {
        int day = -7, month = -7;
        EXPECT_EQ(najdiSvatek(QString::fromUtf8(c.name), day, month), c.hit) << c.name;
        if (c.hit) {
            EXPECT_EQ(day, c.day) << c.name;
            EXPECT_EQ(month, c.month) << c.name;
        } else {
            EXPECT_EQ(day, -7) << c.name;
            EXPECT_EQ(month, -7) << c.name;
        }
    }
}

} // namespace
