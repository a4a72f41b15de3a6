// The quick-launch strip and its editor, the timed-launch editor, and the timed
// launches the main timer starts.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"
#include "support/hang.h"

#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "tools/quick_launch.h"
#include "tools/state.h"
#include "tools/timed_launches.h"
#include "tools/ui/file_name_box.h"
#include "tools/ui/modal_watcher.h"
#include "tools/ui/quick_launch_editor.h"
#include "tools/ui/timed_launch_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace kx;

namespace {

// Each test starts from the main-window fixture, clears the tools' stored state, and installs a
// launcher that only appends the path to started and returns true. The WindowMode argument is
// ignored, so tests can compare started with the paths they expect to run.
class LaunchWindows : public mwtest::MainWindowTest {
protected:
    // Paths handed to the launcher set in SetUp, in call order. It stays empty in a test that
    // switches back to the real launcher.
    QStringList started;
    // The base SetUp runs first so the fixture's home and window exist. resetToolsState then drops
    // entries left by earlier tests before the launcher is replaced.
    void SetUp() override {
        MainWindowTest::SetUp();
        resetToolsState();
        setLauncher([this](const QString &path, WindowMode) {
            started << path;
            return true;
        });
    }
    RegistryStore &reg() { return RegistryStore::instance(); }
    // Creates a shell script called name in the program folder and returns its full path. When
    // run, the script appends a line to out.txt in that folder. Only the owner execute bit is
    // added, and only when executable is true; a failed open is recorded as a test failure but the
    // path is still returned.
    QString file(const QString &name, bool executable = false) {
        const QString path = home.programFolder() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The folder path is passed through QFile::encodeName and put inside double quotes in the
        // script, so the echo target stays one word.
        f.write("#!/bin/sh\necho run >> \"" + QFile::encodeName(home.programFolder()) + "/out.txt\"\n");
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }
    // Writes one value under the quick-launch key. The const char * overload takes the value as
    // UTF-8, and the QString overload takes a path built at run time; entries are numbered through
    // the rsnameN and rspathN names the tests use.
    void quick(const char *name, const char *value) {
        reg().writeString(kQuickLaunchKey, QLatin1String(name), QString::fromUtf8(value));
    }
    void quick(const char *name, const QString &value) {
        reg().writeString(kQuickLaunchKey, QLatin1String(name), value);
    }
    // Writes every name/value pair under the key of timed launch n, converting each name from
    // UTF-8.
    void launch(int n, std::initializer_list<std::pair<const char *, QString>> values) {
        for (const auto &[name, value] : values)
            reg().writeString(launchKey(n), QString::fromUtf8(name), value);
    }
    // Reads back one stored value of launch n, so a test can see what the editor or the timer
    // wrote.
    QString launchValue(int n, const char *name) { return reg().readString(launchKey(n), QLatin1String(name)); }
    // Returns the text of each row of the list, top to bottom, for comparison with an expected
    // QStringList.
    QStringList lines(QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // A button with no "place" property, or whose property isn't a QAction, is left out, just like
    // one whose action is hidden.
    QList<QToolButton *> shownButtons(MainWindow &w) {
        QList<QToolButton *> out;
        // A strip button shows through its place on the toolbar.
        for (QToolButton *b : w.quickLaunch().rychlatlacitka())
            if (auto *place = qobject_cast<QAction *>(b->property("place").value<QObject *>());
                place && place->isVisible())
                out << b;
        return out;
    }
};

} // namespace

// The stored list has three entries: A, one with an empty name, and C with an existing file. Only
// the first gets a visible strip button, while the editor shows all three rows as "name (file
// name)".
TEST_F(LaunchWindows, TheStripAndTheEditorReadTheSameListTheirOwnWay) {
    const QString a = file("a.sh"), b = file("b.sh");
    quick("rsname1", "A");
    quick("rspath1", a);
    quick("rsname2", "");
    quick("rspath2", b);
    quick("rsname3", "C");
    quick("rspath3", b);
    MainWindow &w = open();
    w.quickLaunch().nactitoolbar();
    ASSERT_EQ(shownButtons(w).size(), 1);
    EXPECT_EQ(shownButtons(w)[0]->objectName(), "ToolButton31");
    EXPECT_EQ(shownButtons(w)[0]->toolTip(), "A");
    EXPECT_EQ(w.quickLaunch().cestaprogramu(1), a);
    EXPECT_EQ(kx::test::child<QToolBar>(&w, "ToolBar2"), w.findChild<QToolBar *>("ToolBar2"));
    EXPECT_EQ(w.toolBarArea(kx::test::child<QToolBar>(&w, "ToolBar2")), Qt::BottomToolBarArea);

    QuickLaunchEditor editor(&w);
    // FormShow fills ListBox1 and selects the first row, so Edit1 and the file box show entry A.
    editor.FormShow();
    EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("Rychlé spouštění programů"));
    EXPECT_EQ(lines(editor.ListBox1), (QStringList{"A (a.sh)", " (b.sh)", "C (b.sh)"}));
    EXPECT_EQ(editor.Edit1->text(), "A");
    EXPECT_EQ(editor.JvFileNameBox1->fileName(), a);

    // Clicking the only visible button hands entry A's path to the launcher.
    shownButtons(w)[0]->click();
    EXPECT_EQ(started, QStringList{a});
}

// 35 entries are stored, but the loop checks only the first 30 buttons of rychlatlacitka. The
// order array fixes which object name holds which position. The names skip 42, 48 and 59 and are
// out of sequence: for example, index 11 is ToolButton43 and index 15 is ToolButton44.
TEST_F(LaunchWindows, TheThirtyButtonsInTheirOrderAndTheStripMenu) {
    QList<QuickLaunchEntry> many;
    for (int i = 1; i <= 35; ++i)
        many.append({QStringLiteral("P%1").arg(i), QStringLiteral("/nic/%1").arg(i)});
    writeQuickLaunchList(many);
    MainWindow &w = open();
    w.quickLaunch().nactitoolbar();
    const char *order[30] = {"ToolButton31", "ToolButton32", "ToolButton33", "ToolButton34", "ToolButton35",
                             "ToolButton36", "ToolButton37", "ToolButton38", "ToolButton39", "ToolButton40",
                             "ToolButton41", "ToolButton43", "ToolButton45", "ToolButton46", "ToolButton47",
                             "ToolButton44", "ToolButton49", "ToolButton50", "ToolButton51", "ToolButton52",
                             "ToolButton53", "ToolButton54", "ToolButton55", "ToolButton56", "ToolButton57",
                             "ToolButton58", "ToolButton60", "ToolButton61", "ToolButton62", "ToolButton63"};
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(w.quickLaunch().rychlatlacitka()[size_t(k)]->objectName(), QLatin1String(order[k]));
        EXPECT_EQ(w.quickLaunch().rychlatlacitka()[size_t(k)]->toolTip(), QStringLiteral("P%1").arg(k + 1));
        EXPECT_EQ(w.quickLaunch().rychlatlacitka()[size_t(k)]->property("imageIndex").toInt(), 0); // no such file
    }
    // A missing file is reported with its path.
    w.findChild<QToolButton *>("ToolButton44")->click();
    // ToolButton44 is at index 15, so it carries entry P16 with path /nic/16. That path is quoted
    // in the single message logged, and the launcher is never called.
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, QString::fromUtf8("Soubor \"/nic/16\" nebyl nalezen."));
    EXPECT_TRUE(started.isEmpty());
    // The menu of the strip holds the editor's item; the help menu no longer does.
    ASSERT_NE(kx::test::child<QMenu>(&w, "PopupMenu1"), nullptr);
    EXPECT_TRUE(kx::test::child<QMenu>(&w, "PopupMenu1")->actions().contains(kx::test::child<QAction>(&w, "up1")));
    EXPECT_FALSE(kx::test::child<QMenu>(&w, "Help1")->actions().contains(kx::test::child<QAction>(&w, "up1")));
    EXPECT_EQ(kx::test::child<QAction>(&w, "up1")->text(), QString::fromUtf8("Upravit..."));
    // Right after open, with no editor shown, all three launch-related actions are enabled.
    EXPECT_TRUE(kx::test::child<QAction>(&w, "up1")->isEnabled());
    EXPECT_TRUE(kx::test::child<QAction>(&w, "Rychlspoutnprogram1")->isEnabled());
    EXPECT_TRUE(kx::test::child<QAction>(&w, "casovanespoust1")->isEnabled());
}

// The real launcher must run a file whose name holds ';' and "touch y". out.txt appearing shows
// the script ran; no file y in the program folder or in the working directory shows nothing else
// ran.
TEST_F(LaunchWindows, AnExecutableWithAShellCharacterInItsNameStartsAsItself) {
    setLauncher({}); // the real one
    const QString odd = file("a;touch y", true);
    quick("rsname1", "A");
    quick("rspath1", odd);
    MainWindow &w = open();
    w.quickLaunch().nactitoolbar();
    w.findChild<QToolButton *>(QStringLiteral("ToolButton31"))->click();
    // Polls for out.txt for at most kHangMilliseconds, running a 20 ms event loop between checks.
    // This lets the started process and queued events proceed, and the test ends even if the
    // script never runs.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(home.programFolder() + "/out.txt") && t.elapsed() < kx::test::kHangMilliseconds) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(QFile::exists(home.programFolder() + "/out.txt"));
    EXPECT_FALSE(QFile::exists(home.programFolder() + "/y"));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/y"));
}

TEST_F(LaunchWindows, EditingRemovingAndSavingTheQuickLaunchList) {
    const QString a = file("a.sh");
    quick("rsname1", "A");
    quick("rspath1", a);
    quick("rsname2", "Gone");
    quick("rspath2", "/nic/gone.sh");
    MainWindow &w = open();
    QuickLaunchEditor editor(&w);
    editor.FormShow();
    // Renaming an entry whose file is missing keeps its path.
    editor.ListBox1->setCurrentRow(1);
    // Entry 2's file /nic/gone.sh doesn't exist, so the file box shows an empty name. The path
    // stored in polozky is kept anyway.
    EXPECT_EQ(editor.JvFileNameBox1->fileName(), QString());
    editor.Edit1->setText("Pryč");
    // Edit1Change copies Edit1's text into the selected row of polozky and enables BitBtn5, the
    // button that later saves.
    editor.Edit1Change();
    EXPECT_EQ(editor.polozky()[1], (QuickLaunchEntry{QString::fromUtf8("Pryč"), "/nic/gone.sh"}));
    EXPECT_TRUE(editor.BitBtn5->isEnabled());
    // Emptied names come back as "Nový program".
    editor.Edit1->clear();
    editor.Edit1Change();
    // Once the emptied text has gone through Edit1Change, Edit1Exit leaves the row with the
    // default name.
    editor.Edit1Exit();
    EXPECT_EQ(editor.polozky()[1].name, QString::fromUtf8("Nový program"));
    // Add after the selected line, move it up.
    editor.ListBox1->setCurrentRow(0);
    // BitBtn4Click inserts a blank entry after row 0 and selects it. BitBtn2Click then moves it
    // up, giving the order [new, A, renamed /nic/gone.sh entry].
    editor.BitBtn4Click();
    EXPECT_EQ(editor.ListBox1->currentRow(), 1);
    EXPECT_EQ(editor.polozky()[1], (QuickLaunchEntry{QString::fromUtf8("Nový program"), QString()}));
    editor.BitBtn2Click();
    EXPECT_EQ(editor.ListBox1->currentRow(), 0);
    EXPECT_EQ(editor.polozky()[1].name, "A");
    // Remove the last: the new last line is selected.
    MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
        return s.kind == MessageBoxes::Kind::YesNo ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::Ok;
    });
    editor.ListBox1->setCurrentRow(2);
    // Row 2 is the renamed /nic/gone.sh entry, whose name the question quotes. After removal the
    // row above it becomes current.
    editor.BitBtn3Click();
    EXPECT_EQ(MessageBoxes::log().last().text,
              QString::fromUtf8("Opravdu chcete program \"Nový program\" odebrat ze seznamu?"));
    EXPECT_EQ(editor.ListBox1->currentRow(), 1);
    EXPECT_EQ(editor.polozky().size(), 2);
    // BitBtn5Click writes polozky to the store and rebuilds the strip. Both saved entries get
    // visible buttons, including the one with no path.
    editor.BitBtn5Click();
    EXPECT_EQ(readQuickLaunchList(),
              (QList<QuickLaunchEntry>{{QString::fromUtf8("Nový program"), QString()}, {"A", a}}));
    EXPECT_EQ(w.quickLaunch().rychlatlacitka()[0]->toolTip(), QString::fromUtf8("Nový program"));
    EXPECT_EQ(shownButtons(w).size(), 2);
}

TEST_F(LaunchWindows, AnEmptySavedListStaysEmptyAndClosingAsksAboutChanges) {
    quick("rsname1", "A");
    quick("rspath1", "/x");
    MainWindow &w = open();
    {
        QuickLaunchEditor editor(&w);
        editor.show();
        MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
            return s.kind == MessageBoxes::Kind::YesNo ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::Ok;
        });
        // Removing the only entry empties the name field. The remove button and delete1 are
        // disabled because no row is left to act on.
        editor.BitBtn3Click();
        EXPECT_TRUE(editor.Edit1->text().isEmpty());
        EXPECT_FALSE(editor.BitBtn3->isEnabled());
        EXPECT_FALSE(editor.delete1->isEnabled());
        // Cancel keeps the window, Yes saves.
        MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Cancel; });
        // The unsaved removal makes close ask the question. Cancel keeps the window open; Yes
        // saves and then lets it close.
        editor.close();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(MessageBoxes::log().last().text,
                  QString::fromUtf8("Provedené změny nebyly uloženy. Přejete si nyní uložit změny?"));
        MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    }
    // Saving an empty list keeps the quick-launch key, and reading the list gives no entries.
    EXPECT_TRUE(reg().keyExists(kQuickLaunchKey));
    EXPECT_TRUE(readQuickLaunchList().isEmpty());
    // The next start fills nothing.
    window.reset();
    Form1 = nullptr;
    MainWindow second;
    Form1 = &second;
    second.FormCreate();
    EXPECT_TRUE(readQuickLaunchList().isEmpty());
    EXPECT_TRUE(shownButtons(second).isEmpty());
    Form1 = nullptr;
}

TEST_F(LaunchWindows, TheTimerStartsAWeekdayLaunchOnceInItsMinuteAndAtTheFirstTick) {
    const QString script = file("t.sh", true);
    launch(1, {{"name", "N"},
               {"path", script},
               {"termin", "3"},
               {"checklist1", "1"},
               {"cas", "1"},
               {"spin2", "10"},
               {"spin3", "0"}});
    // Clock::set fixes the time the code reads. The start is one second before the 10:00 minute
    // that the later ticks fall in.
    const QDate monday(2026, 12, 21);
    Clock::set(QDateTime(monday, QTime(9, 59, 59)));
    MainWindow &w = open();
    // prvnitik at 9:59:59 starts nothing.
    w.secondTick().prvnitik();
    EXPECT_TRUE(started.isEmpty());
    // Six ticks fall inside the 10:00 minute, yet exactly one launch results. The run is then
    // recorded in lastrun and in runapp1 under kRunAppKey.
    for (int s : {0, 1, 2, 3, 4, 30}) {
        Clock::set(QDateTime(monday, QTime(10, 0, s)));
        w.secondTick().Timer1Timer();
    }
    EXPECT_EQ(started, QStringList{script});
    EXPECT_EQ(launchValue(1, "lastrun"), "21.12.2026");
    EXPECT_EQ(reg().readString(kRunAppKey, "runapp1"), "1");

    // A new run of the program at 10:00:30: its first tick starts the launch.
    started.clear();
    // lastrun and runapp1 were already stored by the first window. The second window, created at
    // 10:00:30 in the same minute, still reaches the launcher during FormCreate.
    window.reset();
    Form1 = nullptr;
    Clock::set(QDateTime(monday, QTime(10, 0, 30)));
    MainWindow second;
    Form1 = &second;
    second.FormCreate();
    EXPECT_EQ(started, QStringList{script});
    Form1 = nullptr;
}

TEST_F(LaunchWindows, RemovingALaunchInTheEditorRenumbersTheRest) {
    const QString a = file("a"), b = file("b"), c = file("c");
    // The three launches differ only in spin2 (8, 9, 10). runapp2 is set for B, the one that will
    // be removed.
    launch(1, {{"name", "A"}, {"path", a}, {"termin", "2"}, {"cas", "1"}, {"spin2", "8"}, {"spin3", "0"}});
    launch(2, {{"name", "B"}, {"path", b}, {"termin", "2"}, {"cas", "1"}, {"spin2", "9"}, {"spin3", "0"}});
    launch(3, {{"name", "C"}, {"path", c}, {"termin", "2"}, {"cas", "1"}, {"spin2", "10"}, {"spin3", "0"}});
    reg().writeString(kRunAppKey, "runapp2", "1");
    MainWindow &w = open();
    TimedLaunchEditor editor(&w);
    editor.FormShow();
    EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("Časované spouštění programů"));
    EXPECT_EQ(lines(editor.ListBox1), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(editor.JvFileNameBox1->fileName(), a);
    // The radio buttons reflect launch A's stored values. BitBtn1 stays disabled because nothing
    // has been edited yet.
    EXPECT_TRUE(editor.RadioButton9->isChecked());
    EXPECT_TRUE(editor.RadioButton2->isChecked());
    EXPECT_FALSE(editor.BitBtn1->isEnabled());
    MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
        return s.kind == MessageBoxes::Kind::YesNo ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::Ok;
    });
    editor.ListBox1->setCurrentRow(1);
    // Removing row 1 (B) shifts C down to launch 2, deletes the launch 3 key and drops runapp2.
    // C's row stays selected.
    editor.BitBtn3Click();
    ASSERT_FALSE(MessageBoxes::log().isEmpty());
    EXPECT_EQ(MessageBoxes::log().last().text, QString::fromUtf8("Opravdu chcete program \"B\" odebrat ze seznamu?"));
    EXPECT_EQ(MessageBoxes::log().last().title, "Dotaz");
    EXPECT_EQ(lines(editor.ListBox1), (QStringList{"A", "C"}));
    EXPECT_EQ(editor.ListBox1->currentRow(), 1);
    EXPECT_EQ(launchValue(2, "name"), "C");
    EXPECT_FALSE(reg().keyExists(launchKey(3)));
    EXPECT_FALSE(reg().valueExists(kRunAppKey, "runapp2"));
    // reject closes without the close-time question. The tick at 10:00:01 starts only c, now
    // stored as launch 2.
    editor.reject();
    Clock::set(QDateTime(mwtest::kToday, QTime(10, 0, 1)));
    w.secondTick().Timer1Timer();
    EXPECT_EQ(started, QStringList{c});
}

TEST_F(LaunchWindows, AddingSavesAtOnceAndSavingNeedsAnExistingFile) {
    Clock::set(QDateTime(mwtest::kToday, QTime(23, 59, 5)));
    MainWindow &w = open();
    TimedLaunchEditor editor(&w);
    editor.FormShow();
    EXPECT_FALSE(editor.GroupBox1->isEnabled());
    // BitBtn4Click writes launch 1 to the store at once with default values. It then disables
    // BitBtn4 and enables BitBtn1 until the new entry is saved.
    editor.BitBtn4Click();
    EXPECT_TRUE(reg().keyExists(launchKey(1)));
    EXPECT_EQ(launchValue(1, "name"), QString::fromUtf8("Nový program"));
    EXPECT_EQ(launchValue(1, "path"), "");
    EXPECT_EQ(launchValue(1, "termin"), "3");
    EXPECT_EQ(launchValue(1, "checklist2"), "1"); // Tuesday, today
    EXPECT_FALSE(editor.BitBtn4->isEnabled());
    EXPECT_TRUE(editor.BitBtn1->isEnabled());

    // No file: refused with the message, and closing asks (Yes keeps the window open).
    MessageBoxes::clearLog();
    // With no file chosen, BitBtn1Click returns false and the message quotes the empty path.
    EXPECT_FALSE(editor.BitBtn1Click());
    EXPECT_EQ(MessageBoxes::log().last().text, QString::fromUtf8("Soubor \"\" nebyl nalezen."));

    // A one-off for today at 23:59 goes to midnight of tomorrow.
    const QString x = file("x");
    editor.JvFileNameBox1->setFileName(x);
    editor.Edit1->setText("Noc");
    editor.RadioButton1->setChecked(true);
    editor.DateEdit1->setDate(mwtest::kToday);
    editor.RadioButton9->setChecked(true);
    // The time spins show the clock's 23:59. Because that minute on the chosen day has no later
    // tick, saving rolls the launch to 0:00 of the following day. The stored date, spin2, spin3
    // and termin, and the date edit, all change to match.
    EXPECT_EQ(editor.SpinEdit2->value(), 23);
    EXPECT_EQ(editor.SpinEdit3->value(), 59);
    EXPECT_FALSE(editor.CheckBox1->isEnabled());
    ASSERT_TRUE(editor.BitBtn1Click());
    EXPECT_EQ(launchValue(1, "date"), "16.12.2026");
    EXPECT_EQ(launchValue(1, "spin2"), "0");
    EXPECT_EQ(launchValue(1, "spin3"), "0");
    EXPECT_EQ(launchValue(1, "termin"), "1");
    EXPECT_EQ(editor.DateEdit1->date(), QDate(2026, 12, 16));
    EXPECT_FALSE(editor.BitBtn1->isEnabled());
    EXPECT_TRUE(editor.BitBtn4->isEnabled());
    editor.reject();

    Clock::set(QDateTime(QDate(2026, 12, 16), QTime(0, 0, 0)));
    // A tick at that midnight starts x.
    w.secondTick().Timer1Timer();
    EXPECT_EQ(started, QStringList{x});
}

TEST_F(LaunchWindows, ClosingTheTimedLaunchEditorWithChangesAsks) {
    const QString a = file("a");
    launch(1, {{"name", "A"}, {"path", a}, {"termin", "2"}, {"cas", "0"}});
    MainWindow &w = open();
    TimedLaunchEditor editor(&w);
    editor.show();
    // Changing SpinEdit1 checks RadioButton4 and enables BitBtn1, marking launch A as edited.
    editor.SpinEdit1->setValue(12);
    EXPECT_TRUE(editor.RadioButton4->isChecked());
    EXPECT_TRUE(editor.BitBtn1->isEnabled());
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Cancel; });
    // The question quotes the edited launch's name. Cancel keeps the window; Yes saves termin "4"
    // and spin1 "12" and then lets it close.
    editor.close();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(MessageBoxes::log().last().text,
              QString::fromUtf8("Editovaný program \"A\" nebyl uložen. Přejete si uložit změny?"));
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(launchValue(1, "termin"), "4");
    EXPECT_EQ(launchValue(1, "spin1"), "12");
}
