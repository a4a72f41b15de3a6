// The wording a Slovak and a Polish reader expects, as the windows show it: the
// countdown's sentence, the alarm's buttons, the moon phase, dates in words,
// the version, the detailed table's columns and the month lists.
#include "app/ui/about_box.h"
#include "app/ui/main_window_fixture.h"
#include "records/dates.h"
#include "records/nameday_search.h"
#include "reminders/ui/countdown_window.h"
#include "support/children.h"
#include "texts/state.h"
#include "tools/almanac.h"
#include "tools/moon_phase.h"
#include "tools/ui/alarm_clock.h"
#include "views/detailed_table.h"
#include "views/week_planner.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

// Lets googletest print a QString in a failed expectation as quoted UTF-8 text rather than as raw
// bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test loads one language, opens the main window on the shared fixture data and compares what
// the windows and text routines produce with the wording written out in full.
class LanguageWording : public mwtest::MainWindowTest {
protected:
    // The base releases the window first, and only then are the texts reset.
    void TearDown() override {
        mwtest::MainWindowTest::TearDown();
        kx::resetTextsState(); // the next test starts from a fresh table, not from this language
    }
    // what names the case in a failure message; shown is called only after the language is loaded
    // and the window is open; expected is the UTF-8 wording it must equal.
    struct Case {
        const char *what;
        std::function<QString()> shown;
        const char8_t *expected;
    };
    // Each case read in the language's window or routine, as a user meets it.
    void check(const char *lang, const std::vector<Case> &cases) {
        // A non-empty code is stored as the Lang setting before the texts, name days and colours
        // are read again, so the window built below uses that language.
        loadLanguage(QString::fromLatin1(lang));
        writeData(mwtest::kFixture);
        // Runs between writing data.ini and building the window, so it sees the file this test
        // just wrote.
        kx::otevridata();
        open();
        // The lambdas run only here, after open(), so the ones that read mainLabel find a window,
        // and each failure names both the language code and the case.
        for (const Case &c : cases)
            EXPECT_EQ(c.shown(), QString::fromUtf8(c.expected)) << "language " << lang << ": " << c.what;
    }
    // The sentence is split across two labels, so their texts are joined with one blank and
    // compared as a whole sentence.
    static QString countdownSentence() {
        kx::CountdownWindow w;
        return kx::test::child<QLabel>(&w, "Label1")->text() + QLatin1Char(' ') +
               kx::test::child<QLabel>(&w, "Label2")->text();
    }
    // A fresh alarm clock is built on each call, so the caption read is the one it has when first
    // constructed.
    static QString alarmButton(const char *name) {
        kx::AlarmClock w;
        return kx::test::child<QPushButton>(&w, name)->text();
    }
    // Reads from the fixture's window, so it only works once open() has run.
    QString mainLabel(const char *name) { return kx::test::child<QLabel>(window.get(), name)->text(); }
    static QString version() {
        kx::AboutBox w;
        return kx::test::child<QLabel>(&w, "Label16")->text();
    }
    // A one-section document keyed [1204] with a single line; the first line returned is the
    // heading, which the cases expect as 4 and 12 (4. 12. or 4.12.). value(0) gives an empty
    // string when nothing is returned, so the case fails instead of crashing.
    static QString sayingsHeading() {
        kx::IniDocument doc;
        doc.parse("[1204]\r\n1=A\r\n");
        return kx::sayingsLines(doc, 0, 12, 0).value(0);
    }
    // Counts from zero, so column(9) is the tenth header; an index past the end yields an empty
    // string.
    static QString column(int c) { return kx::detailHeaders().value(c); }
};

TEST_F(LanguageWording, SlovakReadsAsASlovakWouldWriteIt) {
    // The moon phase and the date line come from the window as opened on the fixture's today, 15
    // December 2026; the waning moon and the days-ago text are computed directly, a negative count
    // of -356 reading as 356 days in the past.
    check("2",
          {
              {"countdown", &countdownSentence,
               u8"Nebolo nájdené žiadne výročie ani žiadna úloha, na ktoré ste chceli byť upozornený."},
              {"alarm set", [] { return kx::uiText(280); }, u8"Nastaviť budík"},
              {"alarm set again", [] { return kx::uiText(281); }, u8"Prenastaviť budík"},
              {"alarm off", [] { return alarmButton("Button4"); }, u8"Vypnúť budík"},
              {"moon phase", [this] { return mainLabel("Label40"); }, u8"Fáza Mesiaca: dorastajúci (spln za 9 dní)"},
              {"waning moon", [] { return kx::fazemesice(31, 12, 2026); }, u8"ubúdajúci (nov za 7 dní)"},
              {"date line", [this] { return mainLabel("Label16"); }, u8"utorok 15. decembra 2026"},
              {"name day by date", [] { return kx::textsvatkudne(24, 12); }, u8"24. decembra má meniny Adam, Eva"},
              {"days ago", [] { return kx::zobrazpocetdnu(-356); }, u8" (pred 356 dňami) "},
              {"sayings heading", &sayingsHeading, u8"4. 12."},
              {"planner caption", [] { return kx::dayCaption(QDate(2026, 12, 15), mwtest::kToday); },
               u8" Utorok 15. decembra "},
              {"version", &version, u8"verzia 3.9.5"},
              {"second other anniversary", [] { return column(9); }, u8"Iné výročie 2"},
              {"death column", [] { return column(7); }, u8"Úmrtie"},
              {"month list", [] { return kx::monthListItem(12); }, u8"12 – december"},
              {"advance notice", [] { return kx::uiText(82); }, u8"vopred"},
              {"time shown", [] { return kx::uiText(80); }, u8"Čas zobrazenia"},
              {"minimised", [] { return kx::uiText(450); }, u8"spúšťať minimalizovaný"},
              {"download", [] { return kx::uiText(50); }, u8"Stiahnuť novú verziu programu"},
          });
}

TEST_F(LanguageWording, PolishReadsAsAPoleWouldWriteIt) {
    // The alarm captions are read from the alarm clock's buttons here. section(' ', 7, 8) keeps
    // the eighth and ninth space-separated words of text 559, which must read as the phone-link
    // phrase.
    check(
        "5",
        {
            {"countdown", &countdownSentence,
             u8"Nie znaleziono żadnej rocznicy ani żadnego zadania, dla których włączono przypominanie."},
            {"alarm set", [] { return alarmButton("Button3"); }, u8"Ustaw budzik"},
            {"alarm off", [] { return alarmButton("Button4"); }, u8"Wyłącz budzik"},
            {"alarm not set", [] { return kx::uiText(kx::kAlarmNotSet); }, u8"nieustawiony"},
            {"moon phase", [this] { return mainLabel("Label40"); }, u8"Faza Księżyca: przybywający (pełnia za 9 dni)"},
            {"date line", [this] { return mainLabel("Label16"); }, u8"wtorek, 15 grudnia 2026"},
            {"name day by date", [] { return kx::textsvatkudne(24, 12); }, u8"24 grudnia imieniny obchodzą: Adam, Eva"},
            {"days ago", [] { return kx::zobrazpocetdnu(-356); }, u8" (356 dni temu) "},
            {"sayings heading", &sayingsHeading, u8"4.12."},
            {"planner caption", [] { return kx::dayCaption(QDate(2026, 12, 15), mwtest::kToday); },
             u8" Wtorek, 15 grudnia "},
            {"version", &version, u8"wersja 3.9.5"},
            {"wedding column", [] { return column(6); }, u8"Rocznica ślubu"},
            {"death column", [] { return column(7); }, u8"Data śmierci"},
            {"second other anniversary", [] { return column(9); }, u8"Inna rocznica 2"},
            {"phone links", [] { return kx::uiText(559).section(QLatin1Char(' '), 7, 8); }, u8"linki tel:"},
        });
}

TEST_F(LanguageWording, CzechKeepsItsOwnForms) {
    // The same cases in Czech keep their older forms: a plain hyphen in the month list, "ver."
    // before the number and a tenth column heading that ends in a full stop.
    check("1",
          {
              {"moon phase", [this] { return mainLabel("Label40"); }, u8"Fáze Měsíce: Dorůstá (úplněk za 9 dnů)"},
              {"date line", [this] { return mainLabel("Label16"); }, u8"úterý 15. prosince 2026"},
              {"name day by date", [] { return kx::textsvatkudne(24, 12); }, u8"24. prosince slaví svátek Adam, Eva"},
              {"days ago", [] { return kx::zobrazpocetdnu(-356); }, u8" (před 356 dny) "},
              {"sayings heading", &sayingsHeading, u8"4. 12."},
              {"version", &version, u8"ver. 3.9.5"},
              {"second other anniversary", [] { return column(9); }, u8"Jiné výročí."},
              {"month list", [] { return kx::monthListItem(12); }, u8"12 - prosinec"},
          });
}

} // namespace
