// What a screen reader meets, read through Qt's accessibility interface: every
// toolbar button and every control of the record editor named by what it does,
// in the user's language, no two controls of a window doing different things
// under one name, and no control that takes the focus outside its window.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "app/ui/data_export.h"
#include "app/ui/data_import.h"
#include "app/ui/general_settings.h"
#include "app/ui/help_window.h"
#include "app/ui/today_header.h"
#include "platform/message_boxes.h"
#include "records/ui/names_origin.h"
#include "records/ui/record_editor.h"
#include "records/ui/task_editor.h"
#include "reminders/ui/current_reminders.h"
#include "texts/state.h"
#include "tools/ui/almanac_window.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/quick_launch_editor.h"
#include "tools/ui/sun_moon_window.h"
#include "tools/ui/timed_launch_editor.h"
#include "views/ui/address_book.h"
#include "views/ui/all_records_list.h"
#include "views/ui/date_sorted_list.h"
#include "views/ui/detailed_table.h"
#include "views/ui/month_calendar.h"
#include "views/ui/task_list.h"
#include "views/ui/week_planner.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A control as the accessibility interface shows it.
struct Met {
    QString name;
    QAccessible::Role role;
    QRect rect;      // on the screen
    QObject *object; // the widget behind it
    bool focusable;
};

bool actsOnInput(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table: return true;
    default: return false;
    }
}

// The shown controls below an accessible object, as a screen reader walks them,
// and whatever else can take the focus.
void walk(QAccessibleInterface *at, std::vector<Met> &met) {
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface *c = at->child(i);
        if (!c || c->state().invisible)
            continue;
        if (actsOnInput(c->role()) || c->state().focusable)
            met.push_back({c->text(QAccessible::Name), c->role(), c->rect(), c->object(), bool(c->state().focusable)});
        // A list's items and a combo box's pop-up are its own content.
        if (c->role() != QAccessible::List && c->role() != QAccessible::Table && c->role() != QAccessible::ComboBox)
            walk(c, met);
    }
}

std::vector<Met> controlsOf(QWidget *widget) {
    std::vector<Met> met;
    QAccessibleInterface *at = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(at, nullptr);
    if (at)
        walk(at, met);
    return met;
}

QString nameOf(const Met &m) { return m.object ? m.object->objectName() : QStringLiteral("?"); }

// Each control has a name; two controls never share one.
void expectNamedApart(const std::vector<Met> &met, const char *where) {
    QHash<QString, QString> seen; // name -> the control that had it first
    for (const Met &m : met) {
        EXPECT_FALSE(m.name.trimmed().isEmpty()) << where << ": " << nameOf(m).toStdString() << " has no name";
        if (m.name.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(m.name))
            << where << ": " << nameOf(m).toStdString() << " and " << seen.value(m.name).toStdString() << " are both \""
            << m.name.toStdString() << '"';
        seen.insert(m.name, nameOf(m));
    }
}

// Tab stops only where the window is: a focusable control lies inside it.
void expectFocusInside(QWidget *window, const char *where) {
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    int focusable = 0;
    for (const Met &m : controlsOf(window)) {
        if (!m.focusable)
            continue;
        ++focusable;
        EXPECT_TRUE(frame.contains(m.rect)) << where << ": " << nameOf(m).toStdString() << " \"" << m.name.toStdString()
                                            << "\" lies outside the window";
    }
    EXPECT_GT(focusable, 0) << where;
    // The Tab key, once round the window, meets only controls inside.
    QWidget *first = nullptr;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << where;
        if (w == first)
            break;
        if (!first)
            first = w;
        EXPECT_TRUE(frame.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
            << where << ": Tab reached " << w->objectName().toStdString() << " outside the window";
    }
}

class ScreenReaderNames : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QAccessible::setActive(true);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        kx::resetTextsState(); // the next test starts from a fresh table, not from this language
    }
};

// The languages by their setting, with one command's text in each.
const struct { const char *lang, *label; } kLanguages[] = {{"", "Czech"}, {"2", "Slovak"}, {"5", "Polish"}};

std::vector<Met> toolbarButtons(kx::MainWindow &w) {
    std::vector<Met> buttons;
    for (const char *bar : {"ToolBar1", "ToolBar2"})
        for (const Met &m : controlsOf(kx::test::child<QToolBar>(&w, bar)))
            if (m.role == QAccessible::PushButton || m.role == QAccessible::ButtonMenu)
                buttons.push_back(m);
    return buttons;
}

TEST_F(ScreenReaderNames, EveryToolbarButtonSaysItsCommandInTheUsersLanguage) {
    writeData(mwtest::kFixture);
    for (const auto &l : kLanguages) {
        SCOPED_TRACE(l.label);
        loadLanguage(QString::fromLatin1(l.lang));
        kx::MainWindow &w = open();
        w.show();
        const std::vector<Met> buttons = toolbarButtons(w);
        EXPECT_GE(buttons.size(), 26u); // two commands have no place in the Polish edition
        expectNamedApart(buttons, l.label);
        // The name is the text of the menu item the button does.
        for (const auto &[button, item] : {std::pair{"ToolButton15", "Spustit1"},
                                           {"ToolButton5", "Hledatpodlejmna1"},
                                           {"ToolButton66", "adresa1"},
                                           {"ToolButton4", "Budk1"}})
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&w, button))->text(QAccessible::Name),
                kx::test::child<QAction>(&w, item)->text())
                << button;
    }
}

TEST_F(ScreenReaderNames, AToolbarButtonsNameFollowsALanguageChange) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&w, "ToolButton7"));
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(u8"Zobrazit všechny záznamy"));
    loadLanguage(QStringLiteral("5"));
    w.zmenjazyk();
    EXPECT_EQ(button->text(QAccessible::Name), kx::uiText(31));
    EXPECT_NE(button->text(QAccessible::Name), QString::fromUtf8(u8"Zobrazit všechny záznamy"));
}

TEST_F(ScreenReaderNames, EveryControlOfTheRecordEditorIsNamedApartInEachLanguage) {
    writeData(mwtest::kFixture);
    for (const auto &l : kLanguages) {
        loadLanguage(QString::fromLatin1(l.lang));
        open(); // the data file read
        for (kx::RecordEditor::Mode mode : {kx::RecordEditor::New, kx::RecordEditor::Edit}) {
            SCOPED_TRACE(std::string(l.label) + (mode == kx::RecordEditor::New ? ", a new record" : ", editing"));
            kx::RecordEditor editor(nullptr, mode, 1);
            editor.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
            const std::vector<Met> controls = controlsOf(&editor);
            // Six rows of day, month, date field, lead and box, five year lists, two names.
            EXPECT_GE(controls.size(), 6u * 5u + 5u + 2u);
            expectNamedApart(controls, l.label);
        }
    }
}

// The names a blind user hears in the birthday row, and the second other anniversary told from the first.
TEST_F(ScreenReaderNames, TheRecordEditorsRowsSayTheirEvent) {
    const struct {
        const char *lang, *control;
        const char8_t *name;
    } cases[] = {
        {"", "ComboBox1", u8"Narozeniny – den"},      {"", "ComboBox2", u8"Narozeniny – měsíc"},
        {"", "ComboBox3", u8"Narozeniny – rok"},      {"", "CheckBox1", u8"Upozorňovat na narozeniny"},
        {"", "CheckBox2", u8"Upozorňovat na svátek"}, {"", "ComboBox23", u8"2. jiné výročí – den"},
        {"", "Edit3", u8"Jiné výročí – název"},       {"", "Edit1", u8"Jméno:"},
        {"2", "ComboBox7", u8"Výročie svadby – deň"}, {"2", "CheckBox6", u8"Upozorňovať na výročie úmrtia"},
        {"5", "ComboBox4", u8"Imieniny – dzień"},     {"5", "CheckBox1", u8"Przypominać o urodzinach"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.control);
        loadLanguage(QString::fromLatin1(c.lang));
        kx::RecordEditor editor(nullptr, kx::RecordEditor::New);
        QAccessibleInterface *at = QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&editor, c.control));
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
}

// The windows with lists, tables and fields whose captions do not name them (a
// list is named by no label beside it): whatever takes the focus has a name, in
// each language.
TEST_F(ScreenReaderNames, TheListWindowsEditorsAndToolsNameWhatTakesTheFocus) {
    writeData(mwtest::kFixture);
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    const struct {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"all records", [] { return std::make_unique<kx::AllRecordsList>(); }},
        {"date-sorted list", [] { return std::make_unique<kx::DateSortedList>(); }},
        {"task list", [] { return std::make_unique<kx::TaskList>(); }},
        {"address book", [] { return std::make_unique<kx::AddressBook>(); }},
        {"detailed table", [] { return std::make_unique<kx::DetailedTable>(); }},
        {"week planner", [] { return std::make_unique<kx::WeekPlanner>(); }},
        {"task editor", [] { return std::make_unique<kx::TaskEditor>(); }},
        {"current reminders", [] { return std::make_unique<kx::CurrentReminders>(); }},
        {"timed launches", [] { return std::make_unique<kx::TimedLaunchEditor>(); }},
        {"quick launch", [] { return std::make_unique<kx::QuickLaunchEditor>(); }},
        {"phone book", [] { return std::make_unique<kx::PhoneBookWindow>(); }},
        {"help", [] { return std::make_unique<kx::HelpWindow>(); }},
        {"sun and moon", [] { return std::make_unique<kx::SunMoonWindow>(); }},
        {"general settings", [] { return std::make_unique<kx::GeneralSettingsDialog>(); }},
        {"data export", [] { return std::make_unique<kx::DataExportDialog>(); }},
        {"data import", [] { return std::make_unique<kx::DataImportDialog>(); }},
        {"origin of names", [] { return std::make_unique<kx::NamesOriginWindow>(); }},
        {"month calendar", [] { return std::make_unique<kx::MonthCalendar>(); }},
    };
    for (const auto &l : kLanguages) {
        loadLanguage(QString::fromLatin1(l.lang));
        open(); // the data file read
        for (const auto &c : windows) {
            SCOPED_TRACE(std::string(l.label) + ", " + c.name);
            std::unique_ptr<QWidget> window = c.make();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            for (const Met &m : controlsOf(window.get()))
                if (m.focusable)
                    EXPECT_FALSE(m.name.trimmed().isEmpty()) << nameOf(m).toStdString() << " has no name";
            window->close();
        }
    }
    kx::MessageBoxes::setResponder(nullptr);
}

std::unique_ptr<QWidget> windowOf(const std::string &form) {
    if (form == "Form26")
        return std::make_unique<kx::TaskEditor>();
    if (form == "frmPlankal")
        return std::make_unique<kx::WeekPlanner>();
    if (form == "address book")
        return std::make_unique<kx::AddressBook>();
    if (form == "Form30")
        return std::make_unique<kx::DataExportDialog>();
    if (form == "Form31")
        return std::make_unique<kx::DataImportDialog>();
    if (form == "Form23")
        return std::make_unique<kx::NamesOriginWindow>();
    return std::make_unique<kx::MonthCalendar>();
}

// What a blind user hears for the lists, fields and buttons whose own text (none,
// a chosen item, an arrow) does not say what they are.
TEST_F(ScreenReaderNames, ControlsWithoutATellingTextAreNamedByTheCaptionsBesideThem) {
    writeData(mwtest::kFixture);
    const struct {
        const char *lang, *window, *control;
        const char8_t *name;
    } cases[] = {
        {"1", "Form30", "CheckListBox4", u8"Zobrazit kategorie"},
        {"1", "Form30", "CheckListBox1", u8"Data určená pro export"},
        {"1", "Form30", "Memo1", u8"Nápověda"},
        {"2", "Form30", "CheckListBox1", u8"Údaje určené na export"},
        {"5", "Form30", "CheckListBox4", u8"Pokaż kategorie"},
        {"1", "Form31", "CheckListBox1", u8"Načtená data"},
        {"1", "Form31", "ListBox1", u8"Data uložená v programu Kalvorint"},
        {"1", "Form31", "BitBtn1", u8"Vybrat soubor"},
        {"2", "Form31", "ListBox1", u8"Údaje uložené v programe Kalvorant"},
        {"5", "Form31", "CheckListBox1", u8"Wczytane dane"},
        {"5", "Form31", "BitBtn1", u8"Wybierz plik"},
        {"1", "Form23", "ListBox1", u8"Mužská i ženská jména"},
        {"2", "Form23", "ListBox1", u8"Mužské aj ženské mená"},
        {"5", "Form23", "ListBox1", u8"Imiona męskie i żeńskie"},
        {"1", "kalendar", "SpinEdit1", u8"Zobrazit následujících dnů"},
        {"1", "kalendar", "MonthCalendar2", u8"Kalendář"},
        {"2", "kalendar", "SpinEdit1", u8"Zobraziť nasledujúcich dní"},
        {"5", "kalendar", "SpinEdit1", u8"Pokaż następnych dni"},
        {"5", "kalendar", "MonthCalendar2", u8"Kalendarz"},
        {"1", "Form26", "ComboBox4", u8"Datum – den"},
        {"1", "Form26", "SpinEdit1", u8"Každých dnů"},
        {"2", "Form26", "ComboBox5", u8"Dátum – mesiac"},
        {"5", "Form26", "ComboBox3", u8"Data – rok"},
        {"1", "frmPlankal", "btnprevw", u8"Předchozí týden"},
        {"1", "frmPlankal", "Button3", u8"Dnes"},
        {"2", "frmPlankal", "btnprevw", u8"Predchádzajúci týždeň"},
        {"5", "frmPlankal", "btnprevw", u8"Poprzedni tydzień"},
        {"5", "frmPlankal", "Button5", u8"Następny miesiąc"},
        {"1", "address book", "JvImgBtn1", u8"Nápověda – obálka"},
        {"2", "address book", "chbZobrazOsl", u8"Tlačiť položky – oslovenie"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.window + " " + c.control);
        loadLanguage(QString::fromLatin1(c.lang));
        open();
        std::unique_ptr<QWidget> window = windowOf(c.window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QAccessibleInterface *at =
            QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(window.get(), c.control));
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->text(QAccessible::Name), QString::fromUtf8(c.name));
        expectNamedApart(controlsOf(window.get()), c.window);
    }
}

// The names that tell what a list or a detail holds follow the user's choice of it.
TEST_F(ScreenReaderNames, TheNamesWindowAndTheCalendarsListingSayWhatTheyHoldAfterAChoice) {
    writeData(mwtest::kFixture);
    open();
    kx::nactijmena();
    {
        // Augustýn's origin, pet forms and meaning are not known.
        kx::NamesOriginWindow names(nullptr, QStringLiteral("Augustýn"));
        names.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&names));
        const auto heard = [&names](const char *control) {
            return QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&names, control))
                ->text(QAccessible::Name);
        };
        EXPECT_EQ(heard("Label1"), QString::fromUtf8(u8"Vybrané jméno – Augustýn"));
        EXPECT_EQ(heard("Label3"), QString::fromUtf8(u8"Původ jména"));
        EXPECT_EQ(heard("Label5"), QString::fromUtf8(u8"Význam jména"));
        expectNamedApart(controlsOf(&names), "a name of unknown origin");
        for (const auto &[radio, list] : {std::pair{"RadioButton2", u8"Pouze ženská jména"},
                                          {"RadioButton1", u8"Pouze mužská jména"},
                                          {"RadioButton3", u8"Mužská i ženská jména"}}) {
            QWidget *button = kx::test::child<QRadioButton>(&names, radio);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); // on its circle
            EXPECT_EQ(heard("ListBox1"), QString::fromUtf8(list)) << radio;
        }
        QListWidget *list = kx::test::child<QListWidget>(&names, "ListBox1");
        const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Bartoloměj"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        EXPECT_EQ(heard("Label3"), QString::fromUtf8(u8"Původ jména – aramejský (biblické jméno)"));
    }
    kx::MonthCalendar calendar;
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&calendar, "Memo1"));
    const QLabel *heading = kx::test::child<QLabel>(&calendar, "Label10");
    const QString oneDay = listing->text(QAccessible::Name);
    EXPECT_FALSE(oneDay.isEmpty());
    EXPECT_EQ(oneDay, heading->text());
    QTest::mouseClick(kx::test::child<QWidget>(&calendar, "Button6"), Qt::LeftButton); // the whole week
    EXPECT_NE(listing->text(QAccessible::Name), oneDay);
    EXPECT_EQ(listing->text(QAccessible::Name), heading->text());
}

// The almanac lines of the header are a list a screen reader's review meets:
// named by their box, in each language and after a change of it.
TEST_F(ScreenReaderNames, TheHeadersAlmanacLinesAreNamedByTheirBox) {
    writeData(mwtest::kFixture);
    const struct {
        const char *lang;
        const char8_t *name;
    } cases[] = {
        {"", u8"Kalendárium pro dnešní den"},
        {"2", u8"Kalendárium na dnešný deň"},
        {"5", u8"Kalendarium na dziś"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        loadLanguage(QString::fromLatin1(c.lang));
        kx::MainWindow &w = open();
        w.show();
        QWidget *lines = kx::test::child<QWidget>(&w.todayHeader(), "ListBox1");
        ASSERT_NE(lines, nullptr);
        EXPECT_TRUE(lines->isVisible());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(lines)->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // Back from Polish to Czech in the open window.
    loadLanguage(QStringLiteral("1"));
    window->zmenjazyk();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(kx::test::child<QWidget>(&window->todayHeader(), "ListBox1"))
                  ->text(QAccessible::Name),
              QString::fromUtf8(u8"Kalendárium pro dnešní den"));
}

TEST_F(ScreenReaderNames, NoControlThatTakesTheFocusLiesOutsideTheMainWindowOrTheAlmanac) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    expectFocusInside(&w, "the main window");
    w.hide(); // the almanac opens over it as the only window taking keys
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        kx::AlmanacWindow almanac;
        almanac.nastavokno(mode);
        almanac.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&almanac));
        expectFocusInside(&almanac, "the almanac");
        // After a month button the focus stays in the window, on no control a screen reader would not find.
        QTest::mouseClick(kx::test::child<QWidget>(&almanac, "Button1"), Qt::LeftButton);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(
            focus == &almanac ||
            QRect(QPoint(0, 0), almanac.size()).contains(QRect(focus->mapTo(&almanac, QPoint(0, 0)), focus->size())));
        expectNamedApart(controlsOf(&almanac), "the almanac");
    }
}

} // namespace
