// The loaded texts in the main window and the two windows that live as long as it
// does (the name-day search Form2 and the search options Form34), each setting
// its own controls.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "records/ui/nameday_search.h"
#include "texts/state.h"
#include "views/ui/search_options.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainWindowTexts : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each test starts from a data file that holds only a zero count under its section, so the
        // window opens over empty records.
        writeData("[pocet]\npocet=0\n");
    }
    // The window and the two long-lived windows made over it, with the
    // placeholders of a design in place of the texts.
    kx::MainWindow &openAll() {
        kx::MainWindow &w = open();
        kx::vytvorForm2(&w);
        kx::vytvorForm34(&w);
        // The cast gives both pointers one element type for the initializer list, because Form2
        // and Form34 have different types.
        for (QWidget *d : {static_cast<QWidget *>(kx::Form2), static_cast<QWidget *>(kx::Form34)}) {
            // Each title and caption is set to "1", so a later check passes only if applying the
            // texts overwrote it.
            d->setWindowTitle(QStringLiteral("1"));
            for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                b->setText(QStringLiteral("1"));
            for (QGroupBox *g : d->findChildren<QGroupBox *>())
                g->setTitle(QStringLiteral("1"));
        }
        return w;
    }
    void switchTo(const char *lang) {
        loadLanguage(QString::fromLatin1(lang));
        // The language is loaded first and then applied, because zmenjazyk sets the controls from
        // whatever table is loaded at the moment.
        window->zmenjazyk();
    }
    // The main window's own control of the name; the dialogs made over it have
    // controls of the same names.
    template <class T> T *own(const char *name) {
        for (T *o : window->findChildren<T *>(QLatin1String(name))) {
            auto *w = qobject_cast<QWidget *>(o);
            // A non-widget such as a QAction, or a menu, is taken as found. A widget is taken only
            // if its top-level window is the main window, which skips the same-named children of
            // Form2 and Form34, whose window() is the dialog.
            if (!w || qobject_cast<QMenu *>(w) || w->window() == window.get())
                return o;
        }
        return nullptr;
    }
    // The types are tried in this order and the first own object of the name wins. An unknown name
    // yields "(none)", so a failed check prints a readable value instead of crashing.
    QString caption(const char *name) {
        if (auto *g = own<QGroupBox>(name))
            return g->title();
        if (auto *l = own<QLabel>(name))
            return l->text();
        if (auto *b = own<QAbstractButton>(name))
            return b->text();
        if (auto *m = own<QMenu>(name))
            return m->title();
        if (auto *a = own<QAction>(name))
            return a->text();
        return QStringLiteral("(none)");
    }
};

TEST_F(MainWindowTexts, MainWindowGetsItsCaptionsMenusAndHints) {
    openAll();
    const struct {
        const char *name;
        const char8_t *text;
    } cases[] = {
        {"GroupBox1", u8"Stav záznamů:"},
        {"GroupBox2", u8"Kalendárium pro dnešní den:"},
        {"GroupBox3", u8"Teplotní rekordy pro dnešní den:"},
        {"Label8", u8"počet osob:"},
        {"Label11", u8"počet úkolů:"},
        {"Label4", u8"Dnes má svátek"},
        {"Label54", u8"prům:"},
        {"BitBtn2", u8"Aktuální upozornění"},
        {"BitBtn6", u8"Poznámky"},
        {"Zmnadat1", u8"Záznamy"},
        {"Help1", u8"Nápověda"},
        {"Pidatjmno1", u8"Nový záznam"},
        {"up1", u8"Upravit..."},
        {"ipy1", u8"Tipy a triky"},
    };
    // Streaming the name makes a failure say which control had the wrong caption.
    for (const auto &c : cases)
        EXPECT_EQ(caption(c.name), QString::fromUtf8(c.text)) << c.name;
    // The tips action gets its text but stays hidden.
    EXPECT_FALSE(kx::test::child<QAction>(window.get(), "ipy1")->isVisible());
    EXPECT_EQ(kx::test::child<QToolButton>(window.get(), "ToolButton1")->toolTip(),
              QString::fromUtf8(u8"Kalendář výročí a úkolů"));
    EXPECT_EQ(kx::test::child<QToolButton>(window.get(), "ToolButton19")->toolTip(), QString::fromUtf8(u8"Kalendář"));
}

TEST_F(MainWindowTexts, SearchWindowsGetTheirCaptionsWithoutTouchingTheMainWindow) {
    openAll();
    // A second apply with the same language must put the real captions over the "1" placeholders
    // in both dialogs.
    window->zmenjazyk();
    EXPECT_EQ(kx::Form34->windowTitle(), QString::fromUtf8(u8"Nastavení vyhledávání"));
    EXPECT_EQ(kx::Form34->GroupBox1->title(), QString::fromUtf8(u8"Prohledávat položky:"));
    EXPECT_EQ(kx::Form34->CheckBox5->text(), QString::fromUtf8(u8"Telefon"));
    EXPECT_EQ(kx::Form34->Button1->text(), QString::fromUtf8(u8"Uložit"));
    // The main window's own group box is not the dialog's of the same name.
    EXPECT_EQ(caption("GroupBox1"), QString::fromUtf8(u8"Stav záznamů:"));

    EXPECT_EQ(kx::Form2->windowTitle(), QString::fromUtf8(u8"Hledat datum svátku podle jména"));
    EXPECT_EQ(kx::Form2->GroupBox1->title(), QString::fromUtf8(u8"Nastavení vyhledávání:"));
    EXPECT_EQ(kx::Form2->Label1->text(), QString::fromUtf8(u8"Zadejte prosím text pro hledání:"));
    EXPECT_EQ(kx::Form2->Hledattlac->text(), QString::fromUtf8(u8"Hledat"));
    EXPECT_EQ(kx::Form2->RadioButton3->text(), QString::fromUtf8(u8"Hledat jména obsahující zadaný text"));
}

TEST_F(MainWindowTexts, ApplyingAgainAfterASwitchLeavesNothingOfTheOldLanguage) {
    openAll();
    // The cases for "5" expect this entry's text, followed by a colon, as GroupBox3's caption,
    // while the other captions there stay Czech.
    home.writeProgramFile(QStringLiteral("lng3.ini"), QStringLiteral("[1]\r\n757=Rekordy temperatury\r\n"));
    const struct {
        const char *lang;
        const char8_t *groupBox2, *groupBox3, *label8, *form2Title, *form34Box;
    } cases[] = {
        {"2", u8"Kalendárium na dnešný deň:", u8"Teplotné rekordy na dnešný deň:", u8"počet osôb:",
         u8"Hľadať dátum menín podľa mena", u8"Prehľadávať položky:"},
        {"5", u8"Kalendárium pro dnešní den:", u8"Rekordy temperatury:", u8"počet osob:",
         u8"Hledat datum svátku podle jména", u8"Prohledávat položky:"},
        {"1", u8"Kalendárium pro dnešní den:", u8"Teplotní rekordy pro dnešní den:", u8"počet osob:",
         u8"Hledat datum svátku podle jména", u8"Prohledávat položky:"},
    };
    // The languages are applied in sequence on one window, so each step must fully replace the
    // previous one. Ending on "1" checks that the Czech texts come back after both other tables.
    for (const auto &c : cases) {
        switchTo(c.lang);
        EXPECT_EQ(caption("GroupBox2"), QString::fromUtf8(c.groupBox2)) << "Lang " << c.lang;
        EXPECT_EQ(caption("GroupBox3"), QString::fromUtf8(c.groupBox3)) << "Lang " << c.lang;
        EXPECT_EQ(caption("Label8"), QString::fromUtf8(c.label8)) << "Lang " << c.lang;
        EXPECT_EQ(kx::Form2->windowTitle(), QString::fromUtf8(c.form2Title)) << "Lang " << c.lang;
        EXPECT_EQ(kx::Form34->GroupBox1->title(), QString::fromUtf8(c.form34Box)) << "Lang " << c.lang;
        // The options window is fixed to the size of this language's texts: none is cut.
        EXPECT_GE(kx::Form34->width(), kx::Form34->sizeHint().width()) << "Lang " << c.lang;
    }
}

TEST_F(MainWindowTexts, WithoutTheSearchWindowsOnlyTheMainWindowAndTheNamesChange) {
    open();
    // The rest of the test depends on neither dialog existing, so it stops here if either global
    // is set.
    ASSERT_EQ(kx::Form2, nullptr);
    ASSERT_EQ(kx::Form34, nullptr);
    switchTo("2");
    EXPECT_EQ(caption("Label8"), QString::fromUtf8(u8"počet osôb:"));
    // Switching also replaces the day names in the shared text state; under "2" the entry at index
    // 1 reads "nedeľa".
    EXPECT_EQ(kx::textsState().dnytydne[1], QString::fromUtf8(u8"nedeľa"));
    // Applying the language must not create either dialog as a side effect.
    EXPECT_EQ(kx::Form2, nullptr);
    EXPECT_EQ(kx::Form34, nullptr);
}

} // namespace
