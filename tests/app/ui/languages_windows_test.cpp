// The main window's panel and the reminder windows in Polish and Slovak: the
// years after a number, the time of a task and buttons that fit their captions.
#include "app/ui/main_window_fixture.h"
#include "reminders/ui/countdown_window.h"
#include "reminders/ui/current_reminders.h"
#include "support/children.h"
#include "texts/state.h"

#include <QLabel>
#include <QPushButton>

// Gives googletest readable QString values in failure output.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class WindowsInLanguages : public mwtest::MainWindowTest {
protected:
    void TearDown() override {
        mwtest::MainWindowTest::TearDown();
        kx::resetTextsState(); // the next test starts from a fresh table, not from this language
    }
    // The three labels' texts are compared in one expectation, so a failure shows the whole row.
    QStringList row(QLabel *a, QLabel *b, QLabel *c) { return {a->text(), b->text(), c->text()}; }
    // Besides the fixture, Anna's 32nd birthday today.
    static QByteArray withAnna() {
        // The record count goes from five to six to match the new [6] section, which is placed
        // before [jine]. Born 15.12.1994, she turns 2026 − 1994 = 32 on the fixture's today.
        QByteArray text(mwtest::kFixture);
        text.replace("pocet=5", "pocet=6");
        text.replace("[jine]", "[6]\njm=Anna\npr=Nowak\ndn=15\nmn=12\nrn=1994\nnn=1\n[jine]");
        return text;
    }
    // The caption is drawn whole, with room on either side.
    static void expectFits(const QPushButton *b) {
        // The width must cover the button's size hint and also the caption's drawn width plus four
        // average characters. With a 90-pixel caption and 6-pixel characters, that means at least
        // 114 pixels.
        const int text = b->fontMetrics().horizontalAdvance(b->text());
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(b->width(), text + 4 * b->fontMetrics().averageCharWidth()) << b->text().toStdString();
    }
};

// Polish uses "lata" after 32 (a count ending in 2 to 4) and "lat" after 25 and 10.
TEST_F(WindowsInLanguages, PolishPanelRowsCountTheYearsByThePolishRule) {
    loadLanguage(QStringLiteral("5"));
    writeData(withAnna().constData());
    kx::MainWindow &w = open();
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label2"), kx::test::child<QLabel>(&w, "Label29"),
                  kx::test::child<QLabel>(&w, "Label30")),
              (QStringList{u8"Najbliższe urodziny: ", u8"Anna Nowak", u8" – 32 lata ( !!! DZIŚ !!! ) "}));
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label1"), kx::test::child<QLabel>(&w, "Label31"),
                  kx::test::child<QLabel>(&w, "Label32")),
              (QStringList{u8"Najbliższe imieniny: ", u8"Radana Malá", u8" ( !!! DZIŚ !!! ) "}));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label34")->text(), QString::fromUtf8(u8" – 25 lat (POJUTRZE) "));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label36")->text(), QString::fromUtf8(u8", Promoce – 10 lat (za 5 dni) "));
    // Moves the task row from the first task to the second, which is why it then reads (2/2).
    w.nearestEvents().posunradky();
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label19"), kx::test::child<QLabel>(&w, "Label37"),
                  kx::test::child<QLabel>(&w, "Label38")),
              (QStringList{u8"Najbliższe zadanie (2/2): ", u8"Zubař", u8" (DZIŚ o 10:30) "}));
}

// Slovak says "rokov" after both 32 and 25.
TEST_F(WindowsInLanguages, SlovakPanelRowsAreSlovak) {
    loadLanguage(QStringLiteral("2"));
    writeData(withAnna().constData());
    kx::MainWindow &w = open();
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label2"), kx::test::child<QLabel>(&w, "Label29"),
                  kx::test::child<QLabel>(&w, "Label30")),
              (QStringList{u8"Najbližšie narodeniny: ", u8"Anna Nowak", u8" – 32 rokov ( !!! DNES !!! ) "}));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label34")->text(), QString::fromUtf8(u8" – 25 rokov (POZAJTRA) "));
    w.nearestEvents().posunradky();
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label19"), kx::test::child<QLabel>(&w, "Label37"),
                  kx::test::child<QLabel>(&w, "Label38")),
              (QStringList{u8"Najbližšia úloha (2/2): ", u8"Zubař", u8" (DNES o 10:30) "}));
}

// The data and program files are written once, and each language reopens the window on them. The
// firm's date of 18.12.2004 is 22 years old three days after the 15th.
TEST_F(WindowsInLanguages, PanelAndHeaderLinesHaveOneColonAndOneBlankBetweenTheirPartsButInCzech) {
    // Besides the fixture, a firm's 22nd jubilee in three days, and two sayings
    // and two on-this-day lines for today.
    QByteArray data(mwtest::kFixture);
    data.replace("pocet=5", "pocet=6");
    data.replace("[jine]", "[6]\njm=Firma\npr=Beta\ndj=18\nmj=12\nrj=2004\nud=Jubileum firmy\njj=1\n[jine]");
    writeData(data.constData());
    // All three saying files get the same section [1215] for today, so whichever file a language
    // reads, its first saying is "Druhá".
    for (const char *file : {"prnstk.ini", "prnstk2.ini", "prnstk_pl.ini"})
        home.writeProgramFile(QLatin1String(file), QStringLiteral("[1215]\n1=Druhá\n2=První\n"));
    home.writeProgramFile(QStringLiteral("stalose_pl.ini"), QStringLiteral("[1215]\n1=Pierwsza\n2=Druga\n"));
    const struct {
        const char *lang;
        const char8_t *anniversary, *task, *todaySayings, *onThisDay;
    } cases[] = {
        // Czech as it always read.
        {"1", u8",  Jubileum firmy - 22 let  (za 3 dny) ", u8"Nejbližší úkol: (1/2) : ",
         u8"Pranostiky pro dnešní den: (1/2): Druhá", nullptr},
        {"2", u8", Jubileum firmy – 22 rokov (za 3 dni) ", u8"Najbližšia úloha (1/2): ",
         u8"Pranostiky na dnešný deň (1/2): Druhá", nullptr},
        {"5", u8", Jubileum firmy – 22 lata (za 3 dni) ", u8"Najbliższe zadanie (1/2): ",
         u8"Przysłowia na dziś (1/2): Druhá", u8"Tego dnia (1/2): Pierwsza"},
    };
    // open() replaces the previous window, so each language's labels are read from a window built
    // after that language was loaded.
    for (const auto &c : cases) {
        loadLanguage(QString::fromLatin1(c.lang));
        kx::MainWindow &w = open();
        EXPECT_EQ(kx::test::child<QLabel>(&w, "Label36")->text(), QString::fromUtf8(c.anniversary)) << c.lang;
        EXPECT_EQ(kx::test::child<QLabel>(&w, "Label19")->text(), QString::fromUtf8(c.task)) << c.lang;
        EXPECT_EQ(kx::test::child<QLabel>(&w, "Label44")->text(), QString::fromUtf8(c.todaySayings)) << c.lang;
        // Only the case with an on-this-day line checks Label45; for the others it is nullptr and
        // is skipped.
        if (c.onThisDay)
            EXPECT_EQ(kx::test::child<QLabel>(&w, "Label45")->text(), QString::fromUtf8(c.onThisDay)) << c.lang;
    }
}

TEST_F(WindowsInLanguages, TheOpenTheProgramButtonsFitTheirCaptionInEveryLanguage) {
    for (const char *lang : {"1", "2", "5"}) {
        loadLanguage(QString::fromLatin1(lang));
        kx::CurrentReminders reminders;
        // The button is shown before the dialog, so that it takes part in the dialog's layout and
        // gets a real width to check.
        reminders.Button2->show();
        reminders.show();
        expectFits(reminders.Button2);
        EXPECT_TRUE(reminders.Button2->text().endsWith(kx::uiText(468))) << lang;
        kx::CountdownWindow countdown;
        countdown.show();
        expectFits(countdown.Button1);
        // The countdown's button must also end inside the window, not past its right edge.
        EXPECT_LE(countdown.Button1->geometry().right(), countdown.width()) << lang;
    }
}

} // namespace
