// The name-day and holiday tables: the built-in list, list files chosen by
// Langsv, Easter, and the lookups of names.
#include "records/namedays.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "records/state.h"
#include "support/testenv.h"
#include "texts/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

// Readable failures: texts print as UTF-8.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Fixture for the name-day tests; its `home` member writes the list files that some tests place
// into the program folder.
class NamedayTables : public kx::test::Fixture {
protected:
    // Runs before each test, so every test starts with no installed list files and the same date.
    void SetUp() override {
        // Only the files a test writes into the program folder are there.
        kx::setInstalledDataFolder(emptyInstall.path());
        // Fixes the date so results do not depend on when the tests run. zjistisvatky takes
        // Easter's year from this clock, as the start-up test shows with its own date.
        kx::Clock::set(QDate(2026, 12, 15));
    }
    // An empty path means the data/ folder beside the tests, so later tests see the shipped lists
    // again.
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    // A fresh QTemporaryDir for each fixture, removed with it, so files written by one test never
    // reach the next.
    QTemporaryDir emptyInstall;
};

// One expected lookup; an empty names text means the day has no entry.
struct DayCase {
    int day, month;
    const char *names;
};

// Lookups take the day first, so jmenadne(15, 12) is 15 December.
TEST_F(NamedayTables, BuiltinListFromTheFifteenthOfDecember2026) {
    // Nothing loads the tables before a test, so each test calls zjistisvatky before its first
    // lookup.
    kx::zjistisvatky();
    // Today's and the coming days' names as the header shows them on 15.12.2026.
    const DayCase cases[] = {{15, 12, "Radana"}, {16, 12, "Albína"}, {17, 12, "Daniel"}, {18, 12, "Miloslav"},
                             {19, 12, "Ester"},  {20, 12, "Dagmar"}, {21, 12, "Natálie"}};
    // On failure, the day and month print beside the mismatch.
    for (const DayCase &c : cases)
        EXPECT_EQ(kx::jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
}

// Counts the built-in list's slots directly. Impossible dates such as 30.2, 31.2 and 31.4 come
// back empty, and so do some real days.
TEST_F(NamedayTables, BuiltinListHasItsNamelessDaysAndTwoNameDays) {
    kx::zjistisvatky();
    // named counts non-empty slots; twoNames counts the slots whose names are joined by ", ".
    int named = 0, twoNames = 0;
    for (const QString &s : kx::recordsState().kalendarjmen) {
        named += !s.isEmpty();
        twoNames += s.contains(QLatin1String(", "));
    }
    // 358 named slots and 15 two-name days in the built-in list, as 24.12 "Adam, Eva" and 29.6
    // "Petr, Pavel" show.
    EXPECT_EQ(named, 358);
    EXPECT_EQ(twoNames, 15);
    const DayCase cases[] = {{29, 2, "Horymír"},    {30, 2, ""}, {31, 2, ""},      {24, 12, "Adam, Eva"}, {6, 7, ""},
                             {25, 12, ""},          {1, 1, ""},  {2, 1, "Karina"}, {31, 12, "Silvestr"},  {31, 4, ""},
                             {29, 6, "Petr, Pavel"}};
    for (const DayCase &c : cases)
        EXPECT_EQ(kx::jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
}

// findNameDay ignores letter case, accented capitals included ("ČESTMÍR"), and trims surrounding
// spaces. It matches whole names only, so "Kar" misses, and empty or blank text finds nothing.
// "Petr" is on 22.2 and 29.6, and it returns 29.6. "Pavel" is found inside the two-name day "Petr,
// Pavel".
TEST_F(NamedayTables, SilentLookupTakesTheLastDayOfTheYearAndWholeNamesOnly) {
    kx::zjistisvatky();
    struct Case {
        const char *name;
        bool hit;
        int day, month;
    } cases[] = {
        {"petr", true, 29, 6},   {"Petr", true, 29, 6},     {"Amálie", true, 11, 7}, {"ČESTMÍR", true, 8, 1},
        {"jiřina", true, 15, 2}, {"  Karina ", true, 2, 1}, {"Kar", false, 0, 0},    {"", false, 0, 0},
        {"   ", false, 0, 0},    {"Pavel", true, 29, 6},    {"Xaver", false, 0, 0},
    };
    // The 0, 0 of a miss is never compared; day and month are checked only when something was
    // found.
    for (const Case &c : cases) {
        const std::optional<kx::DayAndMonth> found = kx::findNameDay(QString::fromUtf8(c.name));
        EXPECT_EQ(found.has_value(), c.hit) << c.name;
        // Guards the dereference; a wrong miss already failed the has_value check above.
        if (found) {
            EXPECT_EQ(found->day, c.day) << c.name;
            EXPECT_EQ(found->month, c.month) << c.name;
        }
    }
}

} // namespace

namespace {

// The fields run year, month, day, unlike DayCase's day, month.
struct EasterCase {
    int year;
    int month, day; // Easter Sunday
};

// The cases include 1600 and 2100, 1818 with the earliest Sunday (22 March) and 2038 with the
// latest (25 April).
TEST(Easter, SundayFollowsTheGregorianComputusInEveryYear) {
    const EasterCase cases[] = {{2002, 3, 31}, {2008, 3, 23}, {2011, 4, 24}, {2013, 3, 31}, {2016, 3, 27},
                                {2020, 4, 12}, {2021, 4, 4},  {2026, 4, 5},  {2027, 3, 28}, {2028, 4, 16},
                                {1818, 3, 22}, {2038, 4, 25}, {1600, 4, 2},  {2100, 3, 28}};
    for (const EasterCase &c : cases)
        EXPECT_EQ(kx::easterSunday(c.year), QDate(c.year, c.month, c.day)) << c.year;
    // 1500 gives an invalid QDate, so a caller must check isValid before using the result.
    EXPECT_FALSE(kx::easterSunday(1500).isValid());
}

// The days of the March and April rows that hold a holiday, as "d.m.=label".
QStringList easterRows() {
    // Scans March and April by month, then day, so the rows come out in date order. Day 31 of
    // April is asked too and gives empty.
    QStringList out;
    for (int m = 3; m <= 4; ++m)
        for (int d = 1; d <= 31; ++d)
            if (!kx::svatekdne(d, m).isEmpty())
                out << QStringLiteral("%1.%2.=%3").arg(d).arg(m).arg(kx::svatekdne(d, m));
    return out;
}

// zjistivelikonoce(year) places that year's Easter holidays and sets rokvelikonoc. For 2026,
// Sunday 5.4 gives Good Friday 3.4 and Easter Monday 6.4. Up to 2015 only Easter Monday appears.
TEST_F(NamedayTables, CzechEasterHolidaysComeEveryYearWithGoodFridayFrom2016) {
    kx::zjistisvatky();
    struct Case {
        int year;
        const char *rows;
    } cases[] = {
        {2026, "3.4.=Velký pátek|6.4.=Pondělí velikonoční"},
        {2027, "26.3.=Velký pátek|29.3.=Pondělí velikonoční"},
        {2028, "14.4.=Velký pátek|17.4.=Pondělí velikonoční"},
        {2021, "2.4.=Velký pátek|5.4.=Pondělí velikonoční"},
        {2016, "25.3.=Velký pátek|28.3.=Pondělí velikonoční"},
        {2015, "6.4.=Pondělí velikonoční"},
        {2013, "1.4.=Pondělí velikonoční"},
        {2002, "1.4.=Pondělí velikonoční"},
        {2011, "25.4.=Pondělí velikonoční"},
        {1990, "16.4.=Pondělí velikonoční"},
    };
    // The years run one after another. Each check sees only that year's rows, so the previous
    // year's Easter days must be cleared by each call.
    for (const Case &c : cases) {
        // The year set here is read back from rokvelikonoc below.
        kx::zjistivelikonoce(c.year);
        EXPECT_EQ(easterRows().join(QLatin1Char('|')), QString::fromUtf8(c.rows)) << c.year;
        EXPECT_EQ(kx::recordsState().rokvelikonoc, c.year);
    }
}

// The clock date here replaces SetUp's. Start-up then puts Easter 2026 (3.4 and 6.4) beside the
// fixed holidays, while 2.4 and 15.12 stay empty.
TEST_F(NamedayTables, StartUpPutsInThisYearsEasterBesideTheFixedHolidays) {
    kx::Clock::set(QDate(2026, 4, 1));
    kx::zjistisvatky();
    EXPECT_EQ(kx::recordsState().rokvelikonoc, 2026);
    const DayCase cases[] = {
        {6, 4, "Pondělí velikonoční"},
        {3, 4, "Velký pátek"},
        {24, 12, "Štědrý den"},
        {1, 1, "Nový rok"},
        {6, 7, "mistr Jan Hus"},
        {28, 9, "Den české státnosti"},
        {17, 11, "Den boje za svobodu a demokracii"},
        {28, 10, "Den vzniku samostatného Československého státu"},
        {2, 4, ""},
        {15, 12, ""},
    };
    for (const DayCase &c : cases)
        EXPECT_EQ(kx::svatekdne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
    // Counts the filled holiday slots: 13, the fixed ones plus Good Friday and Easter Monday.
    int holidays = 0;
    for (const QString &s : kx::recordsState().statnisvatky)
        holidays += !s.isEmpty();
    EXPECT_EQ(holidays, 13);
}

// A name-day list the user edited in the desktop's editor, saved in UTF-8.
TEST_F(NamedayTables, AListSavedInUtf8ReadsAsTheWindows1250OneDoes) {
    // The same Czech text is written once as Windows-1250 and once as UTF-8, and both must read
    // the same, so the loader tells the two encodings apart.
    const QString text = QString::fromUtf8("[1]\r\n2=Řehoř, Žofie\r\n[12]\r\n15=Ďurica\r\n");
    for (const QByteArray &bytes : {kx::cp1250::encode(text), text.toUtf8()}) {
        // Langsv "3" reads lngn1.ini from the program folder.
        QFile f(kx::programFile(QStringLiteral("lngn1.ini")));
        // Truncate makes the UTF-8 pass replace the Windows-1250 file completely.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        // The setting takes effect only when zjistisvatky reloads the tables on the next line.
        kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("3"));
        kx::zjistisvatky();
        // The raw bytes print on failure, showing which encoding went wrong.
        EXPECT_EQ(kx::jmenadne(2, 1), QString::fromUtf8("Řehoř, Žofie")) << bytes.toStdString();
        EXPECT_EQ(kx::jmenadne(15, 12), QString::fromUtf8("Ďurica")) << bytes.toStdString();
    }
}

// Langsv "2" reads meniny.ini, "3" lngn1.ini, "4" lngn2.ini and "5" lngn3.ini. If the file is
// missing, as lngn2.ini is here, or the value is "1", empty or "2 " with a space, the built-in
// list is used. A file's list fully replaces the built-in one: 15.12 and the 1.1 holiday are empty
// unless the file names them.
TEST_F(NamedayTables, LangsvChoosesTheListFileAndFallsBackToTheBuiltinList) {
    home.writeProgramFile(QStringLiteral("meniny.ini"),
                          QStringLiteral("[1]\r\n2=Alexandra\r\n[12]\r\n15=Ivica\r\n[svatek1]\r\n1=Deň vzniku "
                                         "Slovenskej republiky\r\n"));
    home.writeProgramFile(QStringLiteral("lngn1.ini"), QStringLiteral("[1]\r\n2=Karina\r\n3=Nová\r\n"));
    home.writeProgramFile(QStringLiteral("lngn3.ini"), QStringLiteral("[1]\r\n2=Abel, Bazyli\r\n"));
    struct Case {
        const char *langsv;
        const char *jan2, *dec15, *jan1Holiday, *easterMonday;
    } cases[] = {
        {"2", "Alexandra", "Ivica", "Deň vzniku Slovenskej republiky", "Veľkonočný pondelok"},
        {"3", "Karina", "", "", "Pondělí velikonoční"},
        {"4", "Karina", "Radana", "Nový rok", "Pondělí velikonoční"}, // lngn2.ini is missing
        {"5", "Abel, Bazyli", "", "", "drugi dzień Wielkiej Nocy"},
        {"1", "Karina", "Radana", "Nový rok", "Pondělí velikonoční"},
        {"", "Karina", "Radana", "Nový rok", "Pondělí velikonoční"},
        {"2 ", "Karina", "Radana", "Nový rok", "Pondělí velikonoční"},
    };
    // Each case rewrites Langsv and reloads, so the cases share no state except the files above.
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Langsv"), QString::fromUtf8(c.langsv));
        kx::zjistisvatky();
        const QString why = QStringLiteral("Langsv \"%1\"").arg(QString::fromUtf8(c.langsv));
        EXPECT_EQ(kx::jmenadne(2, 1), QString::fromUtf8(c.jan2)) << qPrintable(why);
        EXPECT_EQ(kx::jmenadne(15, 12), QString::fromUtf8(c.dec15)) << qPrintable(why);
        EXPECT_EQ(kx::svatekdne(1, 1), QString::fromUtf8(c.jan1Holiday)) << qPrintable(why);
        // Places Easter 2026 again. The Easter Monday label follows Langsv: Slovak for "2", Polish
        // for "5", Czech otherwise.
        kx::zjistivelikonoce(2026);
        EXPECT_EQ(kx::svatekdne(6, 4), QString::fromUtf8(c.easterMonday)) << qPrintable(why);
    }
}

// Checks the real shipped Slovak file instead of a test-written one.
TEST_F(NamedayTables, ShippedSlovakListIsTheOneLangsv2Gives) {
    kx::setInstalledDataFolder(QString()); // the data/ folder beside the tests
    // Stops the test here when the shipped file is not found, because every check below would then
    // read the built-in list.
    ASSERT_FALSE(kx::findDataFile(QStringLiteral("meniny.ini")).isEmpty());
    kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("2"));
    kx::zjistisvatky();
    const DayCase cases[] = {{2, 1, "Alexandra"}, {15, 12, "Ivica"}, {29, 6, "Peter, Pavol, Petra"},
                             {1, 1, ""},          {25, 12, ""},      {2, 11, ""}};
    for (const DayCase &c : cases)
        EXPECT_EQ(kx::jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
    EXPECT_EQ(kx::svatekdne(1, 1), QStringLiteral("Deň vzniku Slovenskej republiky"));
    EXPECT_EQ(kx::svatekdne(3, 4), QStringLiteral("Veľký piatok"));
    EXPECT_EQ(kx::svatekdne(6, 4), QStringLiteral("Veľkonočný pondelok"));
    const std::optional<kx::DayAndMonth> lubica = kx::findNameDay(QStringLiteral("ľubica"));
    ASSERT_TRUE(lubica);
    // day * 100 + month compares both at once: 1703 is 17 March.
    EXPECT_EQ(lubica->day * 100 + lubica->month, 1703);
}

// Bad lines are skipped and good ones kept. Days beyond a month's end and keys that are no day
// number are dropped. Names are split at commas and rejoined with ", ", leaving out empty parts.
// Quotes are removed, and "SVATEK6" is read as a holiday section. January, which the file lacks,
// stays empty instead of taking the built-in names.
TEST_F(NamedayTables, ADamagedListFileLoadsWhatItCan) {
    // A day beyond a month's end, an empty section, garbage lines, odd separators,
    // a section name in another case and a value in quotes.
    home.writeProgramFile(QStringLiteral("lngn2.ini"),
                          QStringLiteral("garbage before any section\r\n"
                                         "[2]\r\n28=Roman\r\n29=Horymír\r\n30=Nikdo\r\n31=Nikdo\r\n"
                                         "just text\r\n=\r\n99=Nikdo\r\n-1=Nikdo\r\n"
                                         "[4]\r\n31=Nikdo\r\n1=Ana,Bea ,, Cyd\r\n"
                                         "[5]\r\n"
                                         "[SVATEK6]\r\n1=Den dětí\r\n"
                                         "[svatek3]\r\n1=Nikdy\r\n"
                                         "[6]\r\n2=\"Ema\"\r\n3=, \r\n"
                                         "[\r\n[]\r\n"));
    kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("4"));
    kx::zjistisvatky();
    const DayCase cases[] = {{28, 2, "Roman"},        {29, 2, "Horymír"}, {30, 2, ""},   {31, 2, ""}, {31, 4, ""},
                             {1, 4, "Ana, Bea, Cyd"}, {1, 5, ""},         {2, 6, "Ema"}, {3, 6, ""},  {2, 1, ""}};
    for (const DayCase &c : cases)
        EXPECT_EQ(kx::jmenadne(c.day, c.month), QString::fromUtf8(c.names)) << c.day << "." << c.month;
    EXPECT_EQ(kx::svatekdne(1, 6), QStringLiteral("Den dětí"));
    EXPECT_EQ(kx::svatekdne(1, 3), QString());
    // A dropped entry also stays out of the search: "Nikdo" appeared only on impossible days or
    // lines.
    EXPECT_FALSE(kx::findNameDay(QStringLiteral("Nikdo")));
    const std::optional<kx::DayAndMonth> bea = kx::findNameDay(QStringLiteral("bea"));
    ASSERT_TRUE(bea);
    // 104 is 1 April, the day of the rejoined "Ana, Bea, Cyd".
    EXPECT_EQ(bea->day * 100 + bea->month, 104);

    // A file that is no text at all gives the built-in list.
    QFile f(kx::programFile(QStringLiteral("lngn2.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because the leading zero byte would otherwise end the literal. A file
    // that starts with control bytes counts as no text, so the built-in list returns.
    f.write(QByteArray("\x00\x01\x02[1]\n1=x", 11));
    f.close();
    kx::zjistisvatky();
    EXPECT_EQ(kx::jmenadne(2, 1), QStringLiteral("Karina"));
}

// Switching from a file back to the built-in list must clear every slot the file filled, names and
// holidays alike.
TEST_F(NamedayTables, SwitchingBackToTheBuiltinListLeavesNothingOfTheFile) {
    home.writeProgramFile(QStringLiteral("meniny.ini"), QStringLiteral("[1]\r\n1=Ktosi\r\n6=Ktosi\r\n[svatek8]\r\n"
                                                                       "29=Výročie\r\n"));
    kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("2"));
    kx::zjistisvatky();
    // Confirms that the file was really loaded; otherwise the clearing checked below would prove
    // nothing.
    ASSERT_EQ(kx::jmenadne(1, 1), QStringLiteral("Ktosi"));
    kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("1"));
    kx::zjistisvatky();
    int named = 0, holidays = 0;
    // Walks all kSlotuKalendare slots of both tables, the impossible dates included.
    for (int i = 0; i < kx::kSlotuKalendare; ++i) {
        named += !kx::recordsState().kalendarjmen[i].isEmpty();
        holidays += !kx::recordsState().statnisvatky[i].isEmpty();
    }
    EXPECT_EQ(named, 358);
    EXPECT_EQ(holidays, 13); // eleven fixed ones, Good Friday and Easter Monday
    EXPECT_EQ(kx::jmenadne(1, 1), QString());
    EXPECT_EQ(kx::svatekdne(29, 8), QString());
}

// findNamedays reports each name of a day separately, in calendar order. Prefix, Contains and
// Whole differ only in how the text must fit a name. Letter case folds for accented letters
// ("ŘINA"), but accents do not fold ("Sarka" misses Šárka). Empty text finds nothing in any mode.
TEST_F(NamedayTables, SearchesFoldLetterCaseOfEveryLetter) {
    kx::zjistisvatky();
    // Formats each hit as "name d.m." and joins the hits with '|' so one comparison covers order
    // and content.
    auto lines = [](const QString &text, kx::NameMatch mode) {
        QStringList out;
        for (const kx::NamedayHit &h : kx::findNamedays(text, mode))
            out << QStringLiteral("%1 %2.%3.").arg(h.name).arg(h.day).arg(h.month);
        return out.join(QLatin1Char('|'));
    };
    struct Case {
        const char *text;
        kx::NameMatch mode;
        const char *found;
    } cases[] = {
        {"petr", kx::NameMatch::Prefix, "Petr 22.2.|Petr 29.6.|Petra 17.8."},
        {"petr", kx::NameMatch::Contains, "Petr 22.2.|Petr 29.6.|Petra 17.8."},
        {"ka", kx::NameMatch::Prefix,
         "Karina 2.1.|Kamil 3.3.|Kazimír 5.3.|Kamila 31.5.|Karolína 14.7.|Karel 4.11.|"
         "Kateřina 25.11."},
        {"ina", kx::NameMatch::Contains,
         "Karina 2.1.|Jiřina 15.2.|Ferdinand 30.5.|Martina 17.7.|Darina 22.9.|"
         "Marina 10.10.|Sabina 22.10.|Nina 24.10.|Kateřina 25.11.|Zina 29.11."},
        {"ina", kx::NameMatch::Prefix, ""},
        {"řina", kx::NameMatch::Contains, "Jiřina 15.2.|Kateřina 25.11."},
        {"ŘINA", kx::NameMatch::Contains, "Jiřina 15.2.|Kateřina 25.11."},
        {"ČESTMÍR", kx::NameMatch::Whole, "Čestmír 8.1."},
        {"KARINA", kx::NameMatch::Whole, "Karina 2.1."},
        {"šá", kx::NameMatch::Prefix, "Šárka 30.6."},
        {"Sarka", kx::NameMatch::Whole, ""},
        {"", kx::NameMatch::Contains, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lines(QString::fromUtf8(c.text), c.mode), QString::fromUtf8(c.found)) << c.text;
}

} // namespace

namespace {

// The lists shipped in data/: every real day there, none beyond a month's end,
// names joined by ", ", Windows-1250 text with CR LF lines.
TEST(ShippedNamedayLists, HoldEveryRealDayAndNothingElse) {
    // An empty path selects the data/ folder beside the tests.
    kx::setInstalledDataFolder(QString());
    struct Case {
        const char *file;
        int namelessDays; // days the country's calendar gives no name
        int holidays;
    } cases[] = {{"meniny.ini", 4, 13}, {"lngn3.ini", 0, 10}};
    for (const Case &c : cases) {
        // The path is built directly, so the raw bytes are checked without the list loader.
        const QString path = kx::installedDataFolder() + QLatin1Char('/') + QLatin1String(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        const QByteArray bytes = f.readAll();
        // Equal counts mean every '\n' belongs to a "\r\n", so no line ends in a bare LF.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << c.file;
        const QString text = kx::cp1250::decode(bytes);
        // Decoding and re-encoding must give back the same bytes, so the file is plain
        // Windows-1250.
        EXPECT_EQ(kx::cp1250::encode(text), bytes) << c.file;
        kx::IniDocument doc;
        ASSERT_EQ(doc.load(path), kx::IniDocument::LoadResult::Ok);
        int nameless = 0, holidays = 0;
        for (int m = 1; m <= 12; ++m) {
            const QString section = QString::number(m);
            // Each key in a month section must be a day number valid in 2000, a leap year, so 29.2
            // is allowed.
            for (const QString &key : doc.readSection(section)) {
                bool ok = false;
                const int d = key.toInt(&ok);
                EXPECT_TRUE(ok && QDate::isValid(2000, m, d)) << c.file << " " << m << " " << key.toStdString();
            }
            // Every real day must have a key and no other day may, even when its names are empty.
            for (int d = 1; d <= 31; ++d) {
                const bool real = QDate::isValid(2000, m, d);
                const QString key = QString::number(d);
                EXPECT_EQ(doc.valueExists(section, key), real) << c.file << " " << d << "." << m;
                const QString names = doc.readString(section, key);
                nameless += real && names.isEmpty();
                // Splitting and rejoining must reproduce the stored text, so names are already
                // stored in the ", " form the loader produces.
                EXPECT_EQ(kx::splitNames(names).join(QStringLiteral(", ")), names) << c.file << " " << d << "." << m;
                EXPECT_FALSE(names.contains(QLatin1Char('.')) || names.contains(QLatin1String("n/a")));
                // Holidays are counted from the matching "svatek" + month sections over the same
                // days.
                holidays += !doc.readString(QStringLiteral("svatek") + section, key).isEmpty();
            }
        }
        EXPECT_EQ(nameless, c.namelessDays) << c.file;
        EXPECT_EQ(holidays, c.holidays) << c.file;
    }
}

} // namespace
