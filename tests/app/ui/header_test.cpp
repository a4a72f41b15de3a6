// The today header as plain data and in the window: date line, names and
// holidays, coming days, temperature records and the rotating sayings.
#include "reminders/header.h"
#include "support/children.h"

#include "app/ui/main_window_fixture.h"
#include "platform/folders.h"
#include "platform/ui/elided_label.h"
#include "records/state.h"
#include "texts/state.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using mwtest::kToday;

namespace {

// Builds HeaderSources from the program's own name and holiday tables for the loaded language.
// randomKey returns 0 unless a test replaces it.
class Header : public mwtest::MainWindowTest {
protected:
    kx::HeaderSources sources(const QDate &today) {
        kx::HeaderSources s;
        s.today = today;
        s.language = kx::textsState().cislojazyka;
        // Looks up the names by day and month only.
        s.names = [](const QDate &d) { return kx::jmenadne(d.day(), d.month()); };
        s.holiday = [](const QDate &d) {
            // zjistivelikonoce runs for the date's year before svatekdne looks the day up.
            kx::zjistivelikonoce(d.year());
            return kx::svatekdne(d.day(), d.month());
        };
        s.randomKey = [] { return 0; };
        return s;
    }
};

} // namespace

TEST_F(Header, DateLineNamesTheWeekdayAndTheMonthInWords) {
    // The names are copied into textsState first, since dateLine takes its lists from there.
    kx::copyWeekdayAndMonthNames();
    // The weekday, the day with a dot, the month from mesice2pad, then the year.
    EXPECT_EQ(kx::dateLine(kToday, kx::textsState().dnytydne, kx::textsState().mesice2pad), "úterý 15. prosince 2026");
    EXPECT_EQ(kx::dateLine(QDate(2027, 1, 3), kx::textsState().dnytydne, kx::textsState().mesice2pad),
              "neděle 3. ledna 2027");
}

TEST_F(Header, ComingDaysNameTheFiveDaysAfterTomorrow) {
    // 15.12.2026 is a Tuesday: Thursday 17.12. to Monday 21.12.
    EXPECT_EQ(kx::comingDaysLine(sources(kToday)),
              "Ve čtvrtek má svátek Daniel, v pátek Miloslav, v sobotu Ester, v neděli Dagmar, v pondělí Natálie");
    // 23.12.: 25.12. has no names and is left out.
    EXPECT_EQ(kx::comingDaysLine(sources(QDate(2026, 12, 23))),
              "V sobotu má svátek Štěpán, v neděli Žaneta, v pondělí Bohumila, v úterý Judita");
}

TEST_F(Header, PolishInterfaceNamesTwoComingDays) {
    // Only the language number changes, not the loaded texts. The line stays in Czech but names
    // just the next two days.
    kx::HeaderSources s = sources(kToday);
    s.language = 3;
    EXPECT_EQ(kx::comingDaysLine(s), "Ve čtvrtek má svátek Daniel, v pátek Miloslav");
}

TEST_F(Header, AHolidayReplacesTheNamesAndALongOneIsSmaller) {
    kx::HeaderSources s = sources(QDate(2026, 12, 24));
    // The caption is uiText(10). 16 is the normal point size and 12 the small one.
    kx::DayNamesView today = kx::dayNames(s, s.today, kx::uiText(10), 16, 12);
    EXPECT_FALSE(today.namesVisible);
    EXPECT_TRUE(today.holidayVisible);
    EXPECT_EQ(today.holidayLine, "Dnes je státní svátek (Štědrý den)");
    EXPECT_EQ(today.holidayPointSize, 16);

    // 36 characters drop the holiday line to 12 points, while 35 keep 16, so the limit lies
    // between them.
    s.holiday = [](const QDate &) { return QString(36, QLatin1Char('x')); };
    EXPECT_EQ(kx::dayNames(s, s.today, kx::uiText(10), 16, 12).holidayPointSize, 12);
    s.holiday = [](const QDate &) { return QString(35, QLatin1Char('x')); };
    EXPECT_EQ(kx::dayNames(s, s.today, kx::uiText(10), 16, 12).holidayPointSize, 16);
}

TEST_F(Header, TheDictionaryGivesTheNamesAHintOnlyForOneKnownName) {
    kx::HeaderSources s = sources(kToday);
    // The dictionary knows only the single name Radana and fills in its name and meaning.
    s.dictionary = [](const QString &names, QString &name, QString &meaning) {
        if (names != QLatin1String("Radana"))
            return false;
        name = names;
        meaning = QStringLiteral("radostná");
        return true;
    };
    // The hint is the name with its meaning in parentheses, and the names can be clicked.
    const kx::DayNamesView v = kx::dayNames(s, kToday, kx::uiText(10), 16, 12);
    EXPECT_TRUE(v.namesVisible);
    EXPECT_EQ(v.names, "Radana");
    EXPECT_TRUE(v.clickable);
    EXPECT_EQ(v.hint, "Radana (radostná)");
    // 7.12. has two names: no single dictionary entry.
    const kx::DayNamesView two = kx::dayNames(s, QDate(2026, 12, 7), kx::uiText(10), 16, 12);
    EXPECT_EQ(two.names, "Ambrož, Benjamín");
    EXPECT_FALSE(two.clickable);
    EXPECT_TRUE(two.hint.isEmpty());
}

TEST_F(Header, TemperatureRecordsOfTheDayOfTheYear) {
    kx::IniDocument doc;
    // The text is encoded to CP1250 before parsing. Sections are keyed by month and day; i and k
    // hold the low and high values, j and l their years, and p the average.
    doc.parse(kx::cp1250::encode(QStringLiteral("[0315]\ni=-12.5\nj=1932\nk=21.3\nl=1990\np=3.1\n[1215]\ni=-20\n")));
    const kx::TemperatureTexts t = kx::temperatureTexts(kx::temperatureRecord(doc, QDate(2026, 3, 15)));
    EXPECT_EQ(t.low, "-12.5");
    EXPECT_EQ(t.lowNote, "°C (1932)");
    EXPECT_EQ(t.high, "21.3");
    EXPECT_EQ(t.highNote, "°C (1990)");
    EXPECT_EQ(t.average, "3.1 °C");
    // A missing day shows the bare units.
    const kx::TemperatureTexts none = kx::temperatureTexts(kx::temperatureRecord(doc, QDate(2026, 3, 16)));
    // A day with no section keeps the units and parentheses around empty values.
    EXPECT_EQ(none.lowNote, "°C ()");
    EXPECT_EQ(none.average, " °C");
}

TEST_F(Header, SayingsAreNumberedInAlphabeticalOrderAndOneIsNot) {
    kx::HeaderLists one;
    // A single saying has the singular caption and no "(1/1)".
    one.todaySayings = {QStringLiteral("Na Lucii noci upije.")};
    kx::HeaderView v = kx::todayHeader(sources(kToday), one);
    EXPECT_EQ(v.pranostikydne, QStringList{"Pranostika pro dnešní den: Na Lucii noci upije."});
    EXPECT_TRUE(v.pranostikymesice.isEmpty());

    kx::HeaderLists three;
    three.todaySayings = {QStringLiteral("Čáp"), QStringLiteral("beran"), QStringLiteral("Cesta")};
    v = kx::todayHeader(sources(kToday), three);
    // The three are numbered in sorted order, with case ignored and Č after C: beran, Cesta, Čáp.
    EXPECT_EQ(v.pranostikydne,
              (QStringList{"Pranostiky pro dnešní den: (1/3): beran", "Pranostiky pro dnešní den: (2/3): Cesta",
                           "Pranostiky pro dnešní den: (3/3): Čáp"}));
}

TEST_F(Header, TheMonthsSayingsComeInTheOrderOfTheirRandomKeys) {
    kx::HeaderLists l;
    l.monthSayings = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    kx::HeaderSources s = sources(kToday);
    QList<int> keys{30, 5, 17};
    // The keys are taken one per saying: A gets 30, B gets 5, C gets 17. In ascending key order
    // that gives B, C, A.
    s.randomKey = [&keys] { return keys.takeFirst(); };
    const kx::HeaderView v = kx::todayHeader(s, l);
    EXPECT_EQ(v.pranostikymesice,
              (QStringList{"Pranostiky pro tento měsíc: (1/3): B", "Pranostiky pro tento měsíc: (2/3): C",
                           "Pranostiky pro tento měsíc: (3/3): A"}));
}

TEST_F(Header, AlmanacFilesListADayUpToItsFirstMissingKey) {
    kx::IniDocument doc;
    doc.parse(kx::cp1250::encode(QStringLiteral("[1215]\n1=první\n2=druhá\n4=čtvrtá\n[12]\n1=měsíc\n")));
    // Key 3 is missing, so the list ends at 2 and key 4 is never read.
    EXPECT_EQ(kx::almanacDayEntries(doc, 12, 15), (QStringList{"první", "druhá"}));
    EXPECT_EQ(kx::almanacMonthEntries(doc, 12), QStringList{"měsíc"});
    // The file names depend on the language number; 3 has its own Polish files.
    EXPECT_EQ(kx::sayingsFileName(1), "prnstk.ini");
    EXPECT_EQ(kx::sayingsFileName(2), "prnstk2.ini");
    EXPECT_EQ(kx::sayingsFileName(3), "prnstk_pl.ini");
    EXPECT_EQ(kx::almanacFileName(3), "klndrmpl.ini");
    EXPECT_EQ(kx::onThisDayFileName(3), "stalose_pl.ini");
}

// ---- in the window ----

TEST_F(Header, TheWindowShowsTodayAndTomorrow) {
    // Fixture data is written, then open builds the window.
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label16")->text(), "úterý 15. prosince 2026");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label4")->text(), "Dnes má svátek");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label5")->text(), "Radana");
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label5")->isHidden());
    // Label27, the holiday line, stays hidden on a day with names; Label15 holds tomorrow's names.
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label27")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label15")->text(), "Albína");
    // The names begin 10 pixels after their caption.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label5")->x(),
              kx::test::child<QLabel>(&w, "Label4")->x() + kx::test::child<QLabel>(&w, "Label4")->width() + 10);
    // Label28, the line for tomorrow's holiday, stays hidden.
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label28")->isHidden());
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label39")->text().isEmpty());
}

TEST_F(Header, OnChristmasEveTheHolidayLineReplacesTheNames) {
    // The clock moves before the window opens, so the first header is built for that day.
    kx::Clock::set(QDate(2026, 12, 24), QTime(9, 0));
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label27")->text(), "Dnes je státní svátek (Štědrý den)");
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label27")->isHidden());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label4")->isHidden());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label5")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label28")->text(), "Zítra je státní svátek (1. svátek vánoční)");
    // The next day, after the midnight run, the names come back.
    kx::Clock::set(QDate(2026, 12, 27), QTime(0, 0));
    // A refresh alone is not asserted; napisuvodnisvatky redraws the header for the new day.
    w.aktualizuj();
    w.todayHeader().napisuvodnisvatky();
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label27")->isHidden());
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label4")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label5")->text(), "Žaneta");
}

TEST_F(Header, TemperatureFileBesideTheProgramFillsTheRecords) {
    // The decimal commas are kept as written in the file.
    home.writeProgramFile(QStringLiteral("tpltex.ini"),
                          QStringLiteral("[1215]\ni=-24,6\nj=1879\nk=13,8\nl=1989\np=0,1\n"));
    kx::MainWindow &w = open();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label47")->text(), "-24,6");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label48")->text(), "°C (1879)");
    // The note sits 2 pixels after the value.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label48")->x(),
              kx::test::child<QLabel>(&w, "Label47")->x() + kx::test::child<QLabel>(&w, "Label47")->width() + 2);
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label55")->text(), "0,1 °C");
    // GroupBox3 is shown once the temperature file is present.
    EXPECT_FALSE(kx::test::child<QGroupBox>(&w, "GroupBox3")->isHidden());
}

TEST_F(Header, SayingsSurviveARefreshAndRepeatedHeadersDoNotPileUp) {
    home.writeProgramFile(QStringLiteral("prnstk.ini"),
                          QStringLiteral("[1215]\n1=Jedna\n2=Dvě\n[12]\n1=Měsíc jedna\n2=Měsíc dvě\n3=Měsíc tři\n"));
    kx::MainWindow &w = open();
    ASSERT_EQ(w.todayHeader().sayingsOfDay().size(), 2);
    // In sorted order "Dvě" comes before "Jedna", so it is shown first.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), "Pranostiky pro dnešní den: (1/2): Dvě");
    EXPECT_EQ(w.todayHeader().sayingsOfMonth().size(), 3);
    w.todayHeader().napisuvodnisvatky();
    // Two redraws rebuild the lists rather than add to them: the counts stay 2 and 3.
    w.todayHeader().napisuvodnisvatky();
    EXPECT_EQ(w.todayHeader().sayingsOfDay().size(), 2);
    EXPECT_EQ(w.todayHeader().sayingsOfMonth().size(), 3);
    // An editor's save refreshes the panel: the sayings stay.
    w.aktualizuj();
    EXPECT_EQ(w.todayHeader().sayingsOfDay().size(), 2);
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), "Pranostiky pro dnešní den: (1/2): Dvě");
    // posunpranostiky moves to the next saying and wraps back to the first after the last.
    w.todayHeader().posunpranostiky();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), "Pranostiky pro dnešní den: (2/2): Jedna");
    w.todayHeader().posunpranostiky();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), "Pranostiky pro dnešní den: (1/2): Dvě");
    // A shorter file later leaves nothing of the longer list behind.
    home.writeProgramFile(QStringLiteral("prnstk.ini"), QStringLiteral("[1215]\n1=Jen jedna\n"));
    // The redraw reads the file again: one day saying, singular, and no month saying.
    w.todayHeader().napisuvodnisvatky();
    EXPECT_EQ(w.todayHeader().sayingsOfDay(), QStringList{"Pranostika pro dnešní den: Jen jedna"});
    EXPECT_TRUE(w.todayHeader().sayingsOfMonth().isEmpty());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label45")->text(), "Pranostiky pro tento měsíc: --");
}

TEST_F(Header, CollectionsThatAreNotInstalledAreNotShown) {
    // No collection installed beside the program either.
    QTemporaryDir emptyInstall;
    kx::setInstalledDataFolder(emptyInstall.path());
    const auto restore = qScopeGuard([] { kx::setInstalledDataFolder(QString()); });
    kx::MainWindow &w = open();
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label44")->isHidden());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label45")->isHidden());
    EXPECT_TRUE(kx::test::child<QGroupBox>(&w, "GroupBox2")->isHidden());
    EXPECT_TRUE(kx::test::child<QGroupBox>(&w, "GroupBox3")->isHidden());
    // A sayings file with nothing for the day: the lines show their empty forms.
    home.writeProgramFile(QStringLiteral("prnstk.ini"), QStringLiteral("[0101]\n1=Jinak\n"));
    home.writeProgramFile(QStringLiteral("klndrm.ini"), QStringLiteral("[1215]\n1=Událost\n"));
    w.todayHeader().napisuvodnisvatky();
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label44")->isHidden());
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label45")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), "Pranostiky pro dnešní den: --");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label45")->text(), "Pranostiky pro tento měsíc: --");
    EXPECT_FALSE(kx::test::child<QGroupBox>(&w, "GroupBox2")->isHidden());
    // ListBox1 lists the day's almanac entries.
    ASSERT_EQ(kx::test::child<QListWidget>(&w, "ListBox1")->count(), 1);
    EXPECT_EQ(kx::test::child<QListWidget>(&w, "ListBox1")->item(0)->text(), "Událost");
}

TEST_F(Header, PolishLayoutShowsOnThisDayAboveTheSayings) {
    // Lang 5 loads the Polish texts, language number 3.
    loadLanguage(QStringLiteral("5"));
    ASSERT_EQ(kx::textsState().cislojazyka, 3);
    // An on-this-day file with nothing for the day: the line shows its empty form.
    home.writeProgramFile(QStringLiteral("stalose_pl.ini"), QStringLiteral("[0101]\n1=Inny dzień\n"));
    kx::MainWindow &w = open();
    // In Polish the on-this-day menu item shows and two others hide.
    EXPECT_TRUE(kx::test::child<QAction>(&w, "stalose1")->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "Pvodjmen1")->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "OKalvorixnaPC1")->isVisible());
    // The Polish layout puts Label45 above Label44.
    EXPECT_LT(kx::test::child<QLabel>(&w, "Label45")->y(), kx::test::child<QLabel>(&w, "Label44")->y());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label45")->text().endsWith(": --"));
    // Back to Czech: the items return.
    loadLanguage(QStringLiteral("1"));
    // The redraw puts the items and the label order back for Czech.
    w.todayHeader().napisuvodnisvatky();
    EXPECT_FALSE(kx::test::child<QAction>(&w, "stalose1")->isVisible());
    EXPECT_TRUE(kx::test::child<QAction>(&w, "Pvodjmen1")->isVisible());
    EXPECT_TRUE(kx::test::child<QAction>(&w, "OKalvorixnaPC1")->isVisible());
    EXPECT_LT(kx::test::child<QLabel>(&w, "Label44")->y(), kx::test::child<QLabel>(&w, "Label45")->y());
}

TEST_F(Header, ALongListOfNamesStaysWithinThePanel) {
    // Today's slot in the names table gets ten names.
    kx::recordsState().kalendarjmen[kx::slotdne(15, 12)] =
        QStringLiteral("Celina, Iga, Ignacy, Krystiana, Nina, Wolimir, Żegota, Walerian, Maksymilian, Bartłomiej");
    kx::MainWindow &w = open();
    // The names end within Panel3 because the font shrinks below 16 points.
    EXPECT_LE(kx::test::child<QLabel>(&w, "Label5")->x() + kx::test::child<QLabel>(&w, "Label5")->width(),
              kx::test::child<QFrame>(&w, "Panel3")->width());
    EXPECT_LT(kx::test::child<QLabel>(&w, "Label5")->font().pointSize(), 16);
    kx::zjistisvatky();
}

// A header line longer than its place ends with "…" where the place ends; the
// tooltip and a screen reader have the whole line. A line that fits has no tooltip.
TEST_F(Header, ALineThatDoesNotFitEndsWithAnEllipsisAndIsReadWhole) {
    const QString longLine = QStringLiteral("1783 – George Washington pożegnał się ze swoimi oficerami we Fraunces "
                                            "Tavern w Nowym Jorku, a potem wyjechał do Annapolis");
    const struct {
        const char *what;
        const char *language; // Lang setting
        const char *file;
        QString line;
        const char *label;
        bool cut;
    } cases[] = {
        {"a long on-this-day line", "5", "stalose_pl.ini", longLine, "Label45", true},
        {"a long saying", "", "prnstk.ini", QStringLiteral("Na Lucii ") + QString(60, QLatin1Char('x')) + " konec",
         "Label44", true},
        {"a short saying", "", "prnstk.ini", QStringLiteral("Na Lucii noc upije dne."), "Label44", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty language means Czech, "1".
        loadLanguage(QString::fromLatin1(c.language[0] ? c.language : "1"));
        // Two lines, so the header numbers them; the first (also in the sorted order) is
        // shown, and the second, as long, after a turn.
        home.writeProgramFile(QString::fromLatin1(c.file),
                              "[1215]\n1=" + c.line + "\n2=Zima " + QString(longLine).replace(' ', '_') + "\n");
        kx::MainWindow &w = open();
        w.show();
        QApplication::processEvents();
        // The header line must be an ElidedLabel; if the cast fails, the case stops.
        auto *label = qobject_cast<kx::ElidedLabel *>(kx::test::child<QLabel>(&w, c.label));
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->text().contains(c.line));
        EXPECT_EQ(label->isElided(), c.cut);
        // Only a cut line carries a tooltip, and that tooltip is the whole line.
        EXPECT_EQ(label->toolTip(), c.cut ? label->text() : QString());
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
        // The label stays within the header, its right end before the boxes.
        EXPECT_LE(label->x() + label->width(), kx::test::child<QGroupBox>(&w, "GroupBox3")->x());
        if (c.cut) {
            // The line's end is drawn as "…": the last pixels of the label hold ink.
            const QImage shot = label->grab().toImage();
            bool ink = false;
            // The top-right pixel is taken as the background. Any other colour in the last 12
            // columns counts as drawn text.
            const QRgb ground = shot.pixel(shot.width() - 1, 0);
            for (int x = shot.width() - 12; x < shot.width(); ++x)
                for (int y = 0; y < shot.height(); ++y)
                    ink = ink || shot.pixel(x, y) != ground;
            EXPECT_TRUE(ink);
        }
        // After a turn the window shows the next line as the label paints it, with
        // nothing of the line before left over.
        w.todayHeader().posunpranostiky();
        QApplication::processEvents();
        EXPECT_TRUE(label->text().contains(QStringLiteral("Zima")));
        // The cast holds only when the window's backing store paints into a QImage; otherwise the
        // case stops here.
        auto *painted = dynamic_cast<QImage *>(w.backingStore()->paintDevice());
        ASSERT_TRUE(painted);
        // The label's part of the window image must match the label's own grab, with nothing of
        // the line before left over.
        EXPECT_EQ(painted->copy(QRect(label->mapTo(&w, QPoint(0, 0)), label->size())),
                  label->grab().toImage().convertToFormat(painted->format()));
        // The file is removed, so the next case does not find it.
        QFile::remove(kx::programFile(QString::fromLatin1(c.file)));
    }
}
