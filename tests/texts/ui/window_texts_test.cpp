// Writing the loaded texts into the main window and the two long-lived windows.
#include "support/testenv.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/ui/window_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Lets gtest print QString values in failure messages; the quotes make an empty or space-padded
// caption visible.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Creates a control of type T under parent with a placeholder caption and gives it the object name
// the tests look it up by. The placeholders ("1", and "2" for push buttons) equal none of the
// expected captions, so a control that zmenjazyk leaves alone fails its check instead of passing
// by chance.
template <class T> T *add(QWidget *parent, const char *name, const QString &designCaption = QStringLiteral("1")) {
    auto *w = new T(designCaption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The controls of the three windows as their designs name them; captions are placeholders.
struct Windows {
    QMainWindow form1;
    // Created on the heap with form1 as parent, so form1's destruction deletes it and nothing else
    // must.
    QDialog *form34 = nullptr;
    // Not parented to form1, so a by-name search from form1 never reaches form2's controls, whose
    // names overlap form34's.
    QDialog form2;

    Windows() {
        // The controls sit one level below form1 inside the central widget; findChild searches
        // recursively, so get and caption still find them from &form1.
        auto *central = new QWidget(&form1);
        form1.setCentralWidget(central);
        for (const char *g : {"GroupBox1", "GroupBox2", "GroupBox3"})
            add<QGroupBox>(central, g);
        for (const char *l : {"Label8", "Label9", "Label25", "Label11", "Label4", "Label17", "Label54"})
            add<QLabel>(central, l);
        for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
            add<QPushButton>(central, b, QStringLiteral("2"));
        // Menus and their actions get object names after creation; caption reaches the actions
        // through findChild<QAction *> from form1, which it tries last.
        QMenu *records = form1.menuBar()->addMenu(QStringLiteral("1"));
        records->setObjectName(QStringLiteral("Zmnadat1"));
        records->addAction(QStringLiteral("1"))->setObjectName(QStringLiteral("Pidatjmno1"));
        records->addAction(QStringLiteral("1"))->setObjectName(QStringLiteral("up1"));
        QMenu *help = form1.menuBar()->addMenu(QStringLiteral("1"));
        help->setObjectName(QStringLiteral("Help1"));
        help->addAction(QStringLiteral("1"))->setObjectName(QStringLiteral("ipy1"));
        // ToolButton1 is an action on the tool bar while ToolButton19 is a real QToolButton
        // widget, so the tooltip checks cover both kinds.
        QToolBar *bar = form1.addToolBar(QStringLiteral("tools"));
        bar->addAction(QStringLiteral("1"))->setObjectName(QStringLiteral("ToolButton1"));
        auto *tb = new QToolButton(bar);
        tb->setObjectName(QStringLiteral("ToolButton19"));
        bar->addWidget(tb);

        // Parented to the main window, as a long-lived dialog may be, with names of its own.
        form34 = new QDialog(&form1);
        // Because form34 is form1's child, a by-name search from form1 can also reach these
        // controls, including a second "GroupBox1"; the search-window test checks that the main
        // window's own group box keeps its caption.
        for (const char *c : {"CheckBox1", "CheckBox5", "CheckBox9"})
            add<QCheckBox>(form34, c);
        add<QGroupBox>(form34, "GroupBox1");
        add<QPushButton>(form34, "Button1");
        add<QPushButton>(form34, "Button2");

        add<QGroupBox>(&form2, "GroupBox1");
        add<QLabel>(&form2, "Label1");
        add<QPushButton>(&form2, "Hledattlac");
        add<QPushButton>(&form2, "Button2");
        add<QRadioButton>(&form2, "RadioButton1");
        add<QRadioButton>(&form2, "RadioButton3");
    }
    // Returns the first child of root at any depth with that object name and type, or null when
    // there is none.
    template <class T> T *get(QWidget *root, const char *name) {
        return root->findChild<T *>(QLatin1String(name));
    }
    // Tries group box, label, any button, menu and then action, and returns the first match's
    // title or text. QAbstractButton covers push, check, radio and tool buttons alike. A name that
    // matches nothing yields "(none)", which no expected caption equals.
    QString caption(const char *name) {
        if (auto *g = get<QGroupBox>(&form1, name))
            return g->title();
        if (auto *l = get<QLabel>(&form1, name))
            return l->text();
        if (auto *b = get<QAbstractButton>(&form1, name))
            return b->text();
        if (auto *m = get<QMenu>(&form1, name))
            return m->title();
        if (auto *a = form1.findChild<QAction *>(QLatin1String(name)))
            return a->text();
        return QStringLiteral("(none)");
    }
};

// Each test points the installed data folder at a fresh empty temporary directory and clears the
// setting in TearDown, so the folder does not outlive the test.
class WindowTexts : public kx::test::Fixture {
protected:
    void SetUp() override { kx::setInstalledDataFolder(installed.path()); }
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    // Stores the language number as the Lang value under the settings key, then calls zjistijazyk,
    // which picks it up; each test that applies texts goes through this first.
    void loadLanguage(const char *lang) {
        kx::RegistryStore::instance().writeString(kSettingsKey, QStringLiteral("Lang"), QString::fromLatin1(lang));
        zjistijazyk();
    }
    // Deleted with the fixture, together with any files in it.
    QTemporaryDir installed;
};

// Each case loads its language, copies the names and checks one slot, so the Slovak rows after the
// Czech ones also show that a copy overwrites the earlier language. The arrays are indexed from 1:
// weekday 1 is Sunday and 7 Saturday, months run from 1 to 12. The pointers are taken once, before
// any load, and each check reads what the latest load put there.
TEST_F(WindowTexts, WeekdayAndMonthNamesComeFromTheirSlots) {
    const struct {
        const char *lang;
        const QString *array;
        int index;
        const char8_t *text;
    } cases[] = {
        {"1", kx::textsState().dnytydne, 1, u8"neděle"},        {"1", kx::textsState().dnytydne, 2, u8"pondělí"},     {"1", kx::textsState().dnytydne, 7, u8"sobota"},
        {"1", kx::textsState().dnytydne2pad, 1, u8"neděle"},    {"1", kx::textsState().dnytydne2pad, 4, u8"středy"},  {"1", kx::textsState().dnytydne2pad, 7, u8"soboty"},
        {"1", kx::textsState().mesice2pad, 1, u8"ledna"},       {"1", kx::textsState().mesice2pad, 12, u8"prosince"}, {"2", kx::textsState().dnytydne, 1, u8"nedeľa"},
        {"2", kx::textsState().dnytydne, 2, u8"pondelok"},      {"2", kx::textsState().dnytydne2pad, 2, u8"pondelka"}, {"2", kx::textsState().dnytydne2pad, 6, u8"piatku"},
        {"2", kx::textsState().mesice2pad, 5, u8"mája"},        {"2", kx::textsState().mesice2pad, 12, u8"decembra"},
    };
    for (const auto &c : cases) {
        loadLanguage(c.lang);
        copyWeekdayAndMonthNames();
        EXPECT_EQ(c.array[c.index], QString::fromUtf8(c.text)) << "Lang " << c.lang << " index " << c.index;
    }
    // Index 0 stays unused.
    EXPECT_TRUE(kx::textsState().dnytydne[0].isEmpty());
    EXPECT_TRUE(kx::textsState().mesice2pad[0].isEmpty());
}

// Applies the Czech texts once and checks captions by object name across group boxes, labels,
// buttons, menus and menu actions.
TEST_F(WindowTexts, MainWindowGetsItsCaptionsMenusAndHints) {
    Windows w;
    loadLanguage("1");
    zmenjazyk(&w.form1, &w.form2, w.form34);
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
    for (const auto &c : cases)
        EXPECT_EQ(w.caption(c.name), QString::fromUtf8(c.text)) << c.name;
    // Applying the texts also hides the ipy1 action, so it is no longer visible after the call.
    EXPECT_FALSE(w.form1.findChild<QAction *>(QStringLiteral("ipy1"))->isVisible());
    // Hints go to toolTip, not to the caption, for both the tool bar action and the tool button
    // widget.
    EXPECT_EQ(w.form1.findChild<QAction *>(QStringLiteral("ToolButton1"))->toolTip(),
              QString::fromUtf8(u8"Kalendář výročí a úkolů"));
    EXPECT_EQ(w.form1.findChild<QToolButton *>(QStringLiteral("ToolButton19"))->toolTip(),
              QString::fromUtf8(u8"Kalendář"));
}

// One zmenjazyk call fills both dialogs: form34 gets its window title and control captions, and
// form2 is checked through its own children.
TEST_F(WindowTexts, SearchWindowsGetTheirCaptionsWithoutTouchingTheMainWindow) {
    Windows w;
    loadLanguage("1");
    zmenjazyk(&w.form1, &w.form2, w.form34);
    EXPECT_EQ(w.form34->windowTitle(), QString::fromUtf8(u8"Nastavení vyhledávání"));
    EXPECT_EQ(w.get<QGroupBox>(w.form34, "GroupBox1")->title(), QString::fromUtf8(u8"Prohledávat položky:"));
    EXPECT_EQ(w.get<QCheckBox>(w.form34, "CheckBox5")->text(), QString::fromUtf8(u8"Telefon"));
    EXPECT_EQ(w.get<QPushButton>(w.form34, "Button1")->text(), QString::fromUtf8(u8"Uložit"));
    // The main window's own group box is not the dialog's of the same name.
    EXPECT_EQ(w.caption("GroupBox1"), QString::fromUtf8(u8"Stav záznamů:"));

    EXPECT_EQ(w.form2.windowTitle(), QString::fromUtf8(u8"Hledat datum svátku podle jména"));
    EXPECT_EQ(w.get<QGroupBox>(&w.form2, "GroupBox1")->title(), QString::fromUtf8(u8"Nastavení vyhledávání:"));
    EXPECT_EQ(w.get<QLabel>(&w.form2, "Label1")->text(), QString::fromUtf8(u8"Zadejte prosím text pro hledání:"));
    EXPECT_EQ(w.get<QPushButton>(&w.form2, "Hledattlac")->text(), QString::fromUtf8(u8"Hledat"));
    EXPECT_EQ(w.get<QRadioButton>(&w.form2, "RadioButton3")->text(),
              QString::fromUtf8(u8"Hledat jména obsahující zadaný text"));
}

// All cases reuse one set of windows, going Slovak, then "5", then Czech, so each apply must
// overwrite every caption the previous one wrote. For "5" the home program file lng3.ini supplies
// only key 757 in section [1], which becomes GroupBox3 with a colon added, while the other checked
// captions come out in their Czech form.
TEST_F(WindowTexts, ApplyingAgainAfterASwitchLeavesNothingOfTheOldLanguage) {
    Windows w;
    kx::test::TempHome &h = home;
    h.writeProgramFile(QStringLiteral("lng3.ini"), QStringLiteral("[1]\r\n757=Rekordy temperatury\r\n"));
    const struct {
        const char *lang;
        const char8_t *groupBox2, *groupBox3, *label8, *form2Title;
    } cases[] = {
        {"2", u8"Kalendárium na dnešný deň:", u8"Teplotné rekordy na dnešný deň:", u8"počet osôb:",
         u8"Hľadať dátum menín podľa mena"},
        {"5", u8"Kalendárium pro dnešní den:", u8"Rekordy temperatury:", u8"počet osob:",
         u8"Hledat datum svátku podle jména"},
        {"1", u8"Kalendárium pro dnešní den:", u8"Teplotní rekordy pro dnešní den:", u8"počet osob:",
         u8"Hledat datum svátku podle jména"},
    };
    for (const auto &c : cases) {
        loadLanguage(c.lang);
        zmenjazyk(&w.form1, &w.form2, w.form34);
        EXPECT_EQ(w.caption("GroupBox2"), QString::fromUtf8(c.groupBox2)) << "Lang " << c.lang;
        EXPECT_EQ(w.caption("GroupBox3"), QString::fromUtf8(c.groupBox3)) << "Lang " << c.lang;
        EXPECT_EQ(w.caption("Label8"), QString::fromUtf8(c.label8)) << "Lang " << c.lang;
        EXPECT_EQ(w.form2.windowTitle(), QString::fromUtf8(c.form2Title)) << "Lang " << c.lang;
    }
}

// Passes only if zmenjazyk returns normally both with null windows and with a window that has none
// of the named controls; the last check confirms the loaded texts survive both calls.
TEST_F(WindowTexts, MissingWindowsAndControlsAreSkipped) {
    loadLanguage("1");
    QWidget bare;
    zmenjazyk(&bare, nullptr, nullptr);
    zmenjazyk(nullptr, nullptr, nullptr);
    EXPECT_EQ(kx::textsState().dnytydne[1], QString::fromUtf8(u8"neděle"));
}

} // namespace
