// The name-day search windows: by name with its result window, by date, and the
// silent lookup of the import.
#include "records/namedays.h"
#include "records/ui/nameday_search.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/state.h"
#include "support/testenv.h"
#include "support/when_modal.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <ostream>

using kx::test::whenModal;

// googletest prints values in failure messages through a PrintTo overload that it finds by
// argument-dependent lookup. This one sits in the global namespace beside QString and writes the
// string quoted as UTF-8, so failed comparisons of Czech texts stay readable.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test starts from the same state: an empty temporary folder as the installed data folder,
// the clock at 15 December 2026, and then the language, the weekday and month names and the
// name-day table, loaded in that order.
class NamedaySearch : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::setInstalledDataFolder(emptyInstall.path());
        // A fixed today keeps any output that depends on the date the same from run to run.
        kx::Clock::set(QDate(2026, 12, 15));
        kx::zjistijazyk();
        kx::copyWeekdayAndMonthNames();
        kx::zjistisvatky();
    }
    // The temporary folder is removed with the fixture, so the installed data folder is reset here
    // rather than left pointing at a deleted path for later tests.
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    QTemporaryDir emptyInstall;

    // Holds what the result window showed: count is its count line, lines its memo text, and
    // scrollBar whether the memo's vertical bar is forced on. shown stays false when no result
    // window ever came up.
    struct Result {
        QString count;
        QString lines;
        bool scrollBar = false;
        bool shown = false;
    };
    // Runs an interactive search in a search window shown as the menu shows it,
    // reads the result window and closes it with its close button.
    Result search(kx::NameDaySearch &form, const QString &text, bool contains) {
        Result r;
        form.show();
        // The text goes into Edit1, and the radio button picks the mode: RadioButton1 matches
        // names that begin with the text, RadioButton3 names that contain it anywhere. The "ina"
        // cases below show the difference.
        form.Edit1->setText(text);
        (contains ? form.RadioButton3 : form.RadioButton1)->setChecked(true);
        // The handler is registered before the click because the result window is modal.
        // HledattlacClick only returns after the handler has read the window and closed it with
        // Button0, so r is filled by the time it is returned.
        whenModal<kx::NameDaySearchResult>([&r, &form](kx::NameDaySearchResult &w) {
            r.shown = true;
            r.count = w.Label1->text();
            r.lines = w.Memo1->toPlainText();
            r.scrollBar = w.Memo1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
            EXPECT_FALSE(form.isVisible()); // hidden while the results are shown
            w.Button0->click();
        });
        form.HledattlacClick();
        return r;
    }
};

// Each case runs in a fresh search window. "petr" as a beginning finds two days of Petr and one of
// Petra, and three hits take the "Byla nalezena … jména" count line. "ka" finds seven, which takes
// "Bylo nalezeno … jmen". Upper-case input with diacritics such as "ČESTMÍR" still matches, and
// the hit lines run in calendar order.
TEST_F(NamedaySearch, ResultWindowListsEveryHitUnderItsCountLine) {
    struct Case {
        const char *text;
        bool contains;
        const char *count;
        const char *lines;
        bool scrollBar;
    } cases[] = {
        {"petr", false, "Byla nalezena celkem 3 jména:",
         "Petr má svátek 22. února.\nPetr má svátek 29. června.\nPetra má svátek 17. srpna.", false},
        {"petr", true, "Byla nalezena celkem 3 jména:",
         "Petr má svátek 22. února.\nPetr má svátek 29. června.\nPetra má svátek 17. srpna.", false},
        {"ka", false, "Bylo nalezeno celkem 7 jmen:",
         "Karina má svátek 2. ledna.\nKamil má svátek 3. března.\nKazimír má svátek 5. března.\n"
         "Kamila má svátek 31. května.\nKarolína má svátek 14. července.\nKarel má svátek 4. listopadu.\n"
         "Kateřina má svátek 25. listopadu.",
         false},
        {"ina", true, "Bylo nalezeno celkem 10 jmen:",
         "Karina má svátek 2. ledna.\nJiřina má svátek 15. února.\nFerdinand má svátek 30. května.\n"
         "Martina má svátek 17. července.\nDarina má svátek 22. září.\nMarina má svátek 10. října.\n"
         "Sabina má svátek 22. října.\nNina má svátek 24. října.\nKateřina má svátek 25. listopadu.\n"
         "Zina má svátek 29. listopadu.",
         false},
        {"řina", true,
         "Byla nalezena celkem 2 jména:", "Jiřina má svátek 15. února.\nKateřina má svátek 25. listopadu.", false},
        {"ČESTMÍR", false, "Bylo nalezeno celkem 1 jméno:", "Čestmír má svátek 8. ledna.", false},
        {"KARINA", true, "Bylo nalezeno celkem 1 jméno:", "Karina má svátek 2. ledna.", false},
    };
    for (const Case &c : cases) {
        kx::NameDaySearch form;
        const Result r = search(form, QString::fromUtf8(c.text), c.contains);
        EXPECT_TRUE(r.shown) << c.text;
        EXPECT_EQ(r.count, QString::fromUtf8(c.count)) << c.text;
        EXPECT_EQ(r.lines, QString::fromUtf8(c.lines)) << c.text;
        EXPECT_EQ(r.scrollBar, c.scrollBar) << c.text;
        EXPECT_FALSE(form.isVisible()) << c.text; // closed after the results
        // Once the result window is closed, the search window's text field has been emptied.
        EXPECT_TRUE(form.Edit1->text().isEmpty()) << c.text;
    }
    // Eleven lines and more get a scroll bar.
    kx::NameDaySearch form;
    // A single "a" as a beginning must give more than ten line breaks, that is at least eleven
    // lines, which is where the memo's scroll bar is forced on.
    const Result many = search(form, QStringLiteral("a"), false);
    EXPECT_GT(many.lines.count(QLatin1Char('\n')), 10);
    EXPECT_TRUE(many.scrollBar);
}

// A blank or blanks-only text is refused with text 336 in either mode. A text that no name matches
// is refused with 337: no name begins with "ina", and none contains "xyz". Each refusal is a
// single error box, the window stays shown, and nalezeno() stays false.
TEST_F(NamedaySearch, RefusedSearchesKeepTheWindowOpenForAnotherTry) {
    struct Case {
        const char *text;
        bool contains;
        int uiText;
    } cases[] = {{"", false, 336}, {"   ", true, 336}, {"ina", false, 337}, {"xyz", true, 337}};
    for (const Case &c : cases) {
        // The box log is cleared per case so that the size check counts only this search's boxes.
        kx::MessageBoxes::clearLog();
        kx::NameDaySearch form;
        form.show();
        form.Edit1->setText(QString::fromUtf8(c.text));
        (c.contains ? form.RadioButton3 : form.RadioButton1)->setChecked(true);
        form.HledattlacClick();
        ASSERT_EQ(kx::MessageBoxes::log().size(), 1) << c.text;
        EXPECT_EQ(kx::MessageBoxes::log().front().kind, kx::MessageBoxes::Kind::Error);
        EXPECT_EQ(kx::MessageBoxes::log().front().text, kx::uiText(c.uiText)) << c.text;
        EXPECT_TRUE(form.isVisible()) << c.text;
        EXPECT_FALSE(form.nalezeno());
    }
    // Pins the wording of text 337, so the lookup by number is checked against the actual
    // sentence.
    EXPECT_EQ(kx::uiText(337), QStringLiteral("Nebylo nalezeno žádné křestní jméno."));
}

// The windows are driven by nested handlers. The menu command opens the search window modally, and
// its handler starts the search. The result handler's Button2 brings a search window back modally,
// and the innermost handler closes that with Button2. The command therefore returns only after
// every level has closed.
TEST_F(NamedaySearch, NewSearchBringsTheModalSearchWindowBack) {
    bool sawResults = false, cameBack = false;
    QString editOnReturn = QStringLiteral("not seen");
    whenModal<kx::NameDaySearch>([&](kx::NameDaySearch &form) {
        form.Edit1->setText(QStringLiteral("Horymír"));
        whenModal<kx::NameDaySearchResult>([&](kx::NameDaySearchResult &w) {
            sawResults = true;
            EXPECT_EQ(w.Label1->text(), QStringLiteral("Bylo nalezeno celkem 1 jméno:"));
            // The second showing of the search window: a modal one again.
            whenModal<kx::NameDaySearch>([&](kx::NameDaySearch &again) {
                cameBack = again.isVisible();
                editOnReturn = again.Edit1->text();
                again.Button2->click();
            });
            w.Button2->click();
        });
        form.Hledattlac->click();
    });
    kx::Hledatpodlejmna1Click(nullptr);
    EXPECT_TRUE(sawResults);
    EXPECT_TRUE(cameBack);
    // The search window shown again has an empty text field, not the name searched before.
    EXPECT_EQ(editOnReturn, QString());
    // The command leaves its window in the global Form2, hidden rather than destroyed. The
    // expectation after the delete requires that destroying the window itself resets Form2 to
    // null.
    ASSERT_NE(kx::Form2, nullptr);
    EXPECT_FALSE(kx::Form2->isVisible());
    delete kx::Form2;
    EXPECT_EQ(kx::Form2, nullptr);
}

// findNameDay returns an optional, and value_or with a default DayAndMonth turns "no result" into
// 0 and 0, which the cases without a hit expect. Lower-case "petr" gives 29 June, the later of its
// two days. "Kar", only the beginning of names, finds nothing, and neither does an empty name.
TEST_F(NamedaySearch, ImportLookupDeliversTheLastDayWithoutAnyWindow) {
    kx::NameDaySearch form;
    struct Case {
        const char *name;
        int day, month;
    } cases[] = {{"Amálie", 11, 7}, {"petr", 29, 6}, {"Kar", 0, 0}, {"", 0, 0}, {"ŠÁRKA", 30, 6}};
    for (const Case &c : cases) {
        const kx::DayAndMonth found = kx::findNameDay(QString::fromUtf8(c.name)).value_or(kx::DayAndMonth{});
        EXPECT_EQ(found.day, c.day) << c.name;
        EXPECT_EQ(found.month, c.month) << c.name;
    }
    // Although a search window exists, the lookups neither show it nor put any box into the log.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(kx::MessageBoxes::log().isEmpty());
}

// The day list has 32 items and the month list 13, with index 0 of each as the unchosen entry, so
// an index equals the day or month number. Several names of one day are joined by ", ". Both 30
// February and a day without a name get the same error. The window stays shown after every answer.
TEST_F(NamedaySearch, SearchByDateAnswersWithTheNamesOfTheDay) {
    struct Case {
        int day, month;
        kx::MessageBoxes::Kind kind;
        const char *text;
    } cases[] = {
        {29, 2, kx::MessageBoxes::Kind::Information, "29. února slaví svátek Horymír"},
        {24, 12, kx::MessageBoxes::Kind::Information, "24. prosince slaví svátek Adam, Eva"},
        {2, 1, kx::MessageBoxes::Kind::Information, "2. ledna slaví svátek Karina"},
        {30, 2, kx::MessageBoxes::Kind::Error, "K zadanému datu nebyl nalezen žádný svátek."},
        {6, 7, kx::MessageBoxes::Kind::Error, "K zadanému datu nebyl nalezen žádný svátek."},
        {0, 7, kx::MessageBoxes::Kind::Error, "Vyberte prosím oba údaje."},
        {6, 0, kx::MessageBoxes::Kind::Error, "Vyberte prosím oba údaje."},
    };
    kx::NameDayDateSearch form;
    form.show();
    EXPECT_EQ(form.Den->count(), 32);
    EXPECT_EQ(form.ComboBox1->count(), 13);
    EXPECT_EQ(form.ComboBox1->itemText(1), QStringLiteral("1 - leden"));
    EXPECT_EQ(form.ComboBox1->itemText(12), QStringLiteral("12 - prosinec"));
    for (const Case &c : cases) {
        kx::MessageBoxes::clearLog();
        form.Den->setCurrentIndex(c.day);
        form.ComboBox1->setCurrentIndex(c.month);
        form.Hledat->click();
        ASSERT_EQ(kx::MessageBoxes::log().size(), 1);
        EXPECT_EQ(kx::MessageBoxes::log().front().kind, c.kind) << c.day << "." << c.month;
        EXPECT_EQ(kx::MessageBoxes::log().front().text, QString::fromUtf8(c.text)) << c.day << "." << c.month;
        EXPECT_TRUE(form.isVisible());
    }
}

// radekpoctu builds the count line from the number: 1 takes "Bylo nalezeno … jméno", 2 to 4 take
// "Byla nalezena … jména", and 5 and up take "jmen". 22 also takes "jmen", so a last digit of 2
// does not bring back the "jména" form.
TEST_F(NamedaySearch, CountLineTakesTheCzechPluralForm) {
    const struct {
        int n;
        const char *text;
    } cases[] = {{1, "Bylo nalezeno celkem 1 jméno:"},
                 {2, "Byla nalezena celkem 2 jména:"},
                 {4, "Byla nalezena celkem 4 jména:"},
                 {5, "Bylo nalezeno celkem 5 jmen:"},
                 {22, "Bylo nalezeno celkem 22 jmen:"}};
    for (const auto &c : cases)
        EXPECT_EQ(kx::radekpoctu(c.n), QString::fromUtf8(c.text)) << c.n;
}

} // namespace
