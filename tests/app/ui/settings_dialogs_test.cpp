// The general settings, language and lock dialogs as the user works them, and
// what the main window does after each.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "app/ui/general_settings.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "reminders/engine.h"
#include "texts/edition.h"
#include "texts/edition_shortcuts.h"
#include "texts/password_lock.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui/language_dialog.h"
#include "texts/ui/lock_dialog.h"
#include "tools/ui/sun_moon_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

using kx::MessageBoxes;

namespace {

// Adds helpers to the main-window fixture. `stored` reads the data document held in memory, while
// `dataFile` reads the bytes of data.ini on disk. Comparing the two tells an in-memory change
// apart from a save.
class SettingsDialogs : public mwtest::MainWindowTest {
protected:
    // Every message box shown after this call gets answer `a`, until another responder is set.
    void answer(MessageBoxes::Answer a) {
        MessageBoxes::setResponder([a](const MessageBoxes::Shown &) { return a; });
    }
    static QString stored(const char *section, const char *key) {
        return kx::recordsState().dataini->readString(QString::fromLatin1(section), QString::fromLatin1(key));
    }
    QByteArray dataFile() const { return home.readProgramFile(QStringLiteral("data.ini")); }
    // The four lambdas capture `w` by reference, so the returned LockHooks must not outlive the
    // window.
    kx::LockHooks hooksOf(kx::MainWindow &w) {
        kx::LockHooks h;
        h.isLocked = [&w] { return w.isLocked(); };
        h.setLocked = [&w](bool locked) { w.nastavzamceni(locked); };
        h.endProgram = [&w] { w.ukoncitprogram(); };
        h.mainWindowVisible = [&w] { return w.isVisible(); };
        return h;
    }
};

// Record 1's lead of 14 days matches the old birthday digit 7, while record 2's lead of 7 does
// not. Yes moves record 1 to 30 and saves. No stores only the new standard. Cancel stores nothing,
// and `Button1Click` returns false.
TEST_F(SettingsDialogs, ANewStandardRewritesTheNoticesStillOnTheOldOneAfterTheQuestion) {
    const struct {
        MessageBoxes::Answer answer;
        bool saved;
        const char *un1;
        const char *standard;
    } cases[] = {
        {MessageBoxes::Answer::Yes, true, "30", "696633"},
        {MessageBoxes::Answer::No, true, "14", "696633"},
        {MessageBoxes::Answer::Cancel, false, "14", "676633"},
    };
    for (const auto &c : cases) {
        // Each case resets the standard, the data file and the open document, so no case inherits
        // the previous one's answer.
        kx::zapisnastaveni(QStringLiteral("Default"), QStringLiteral("676633"));
        writeData("[pocet]\r\npocet=2\r\n[1]\r\njm=A\r\nun=14\r\n[2]\r\njm=B\r\nun=7\r\n");
        kx::otevridata();
        // This is the file on disk before the dialog; the No and Cancel cases must leave it byte
        // for byte the same.
        const QByteArray before = dataFile();
        answer(c.answer);
        MessageBoxes::clearLog();
        kx::GeneralSettingsDialog f;
        f.FormShow();
        // List index 9 is 30 days and index 7 is 14 days (see `recordDays` below), so the birthday
        // digit goes from 7 to 9 and "676633" becomes "696633".
        f.ComboBox12->setCurrentIndex(9); // "2 týdny" -> "1 měsíc"
        EXPECT_EQ(f.Button1Click(), c.saved);
        // Exactly one question is asked, and it is the yes/no/cancel text 451, whatever the
        // answer.
        ASSERT_EQ(MessageBoxes::log().size(), 1);
        EXPECT_EQ(MessageBoxes::log()[0].text, kx::uiText(451));
        EXPECT_EQ(MessageBoxes::log()[0].kind, MessageBoxes::Kind::YesNoCancel);
        EXPECT_EQ(stored("1", "un"), QString::fromLatin1(c.un1));
        EXPECT_EQ(stored("2", "un"), QStringLiteral("7"));
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Default")), QString::fromLatin1(c.standard));
        // Only a Yes answer may write the data file; with No the new standard lives in the
        // settings alone.
        if (c.answer != MessageBoxes::Answer::Yes)
            EXPECT_EQ(dataFile(), before);
    }
}

// Each digit of Default is taken directly as a list index: "676633" gives {6,7,6,6,3,3}. A wrong
// length, an empty string or a non-digit falls back to the built-in value for the whole string or
// for that one place. The dialog, the record editor and the engine must all agree.
TEST_F(SettingsDialogs, TheRecordEditorTheSettingsAndTheEngineReadOneStandardNoticePerKind) {
    // List indices by Default's digit order: name day, birthday, wedding, other, death, tasks.
    const struct {
        // This is the Default text stored before the three readers run.
        const char *stored;
        // These are the expected list indices, by digit place 0..5.
        int index[6];
    } cases[] = {
        {"676633", {6, 7, 6, 6, 3, 3}},
        {"69x6", {6, 7, 6, 6, 3, 3}}, // another length than five or six: the built-in standard
        {"9", {6, 7, 6, 6, 3, 3}},
        {"6a6633", {6, 7, 6, 6, 3, 3}}, // a character that is no digit: the built-in digit of its place
        {"1x2345", {1, 7, 2, 3, 4, 5}},
        {"12345", {1, 2, 3, 4, 5, 3}}, // five characters: the tasks take "3 dny"
        {"", {6, 7, 6, 6, 3, 3}},
    };
    // Maps a list index to the lead in days the engine uses: index 6 is 7 days and index 7 is 14
    // days.
    const int recordDays[10] = {1, 2, 3, 4, 5, 6, 7, 14, 21, 30};
    // The record editor's lead lists by event kind 1 .. 6 and the dialog's by digit.
    const char *editorLists[6] = {"ComboBox6", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox20", "ComboBox26"};
    // The editor's sixth kind reads digit 3, the same place as kind 4, not the tasks digit 5. For
    // "1x2345" kind 6 therefore expects index 3.
    const int digitOfKind[6] = {0, 1, 2, 3, 4, 3};
    for (const auto &c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        kx::zapisnastaveni(QStringLiteral("Default"), stored);
        kx::GeneralSettingsDialog dialog;
        dialog.FormShow();
        // The dialog's six lists are ordered by digit place, so position d is checked against
        // `c.index[d]`.
        const QComboBox *dialogLists[6] = {dialog.ComboBox6, dialog.ComboBox12, dialog.ComboBox1,
                                           dialog.ComboBox2, dialog.ComboBox5,  dialog.ComboBox3};
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(dialogLists[d]->currentIndex(), c.index[d]) << c.stored << " digit " << d;

        // Each reader starts from the same stored text, whatever the dialog read or wrote.
        kx::zapisnastaveni(QStringLiteral("Default"), stored);
        kx::RecordEditor editor(nullptr, kx::RecordEditor::New);
        for (int k = 1; k <= 6; ++k) {
            // Looked up by object name, since the editor's lists are not exposed as members here.
            const auto *list = editor.findChild<QComboBox *>(QString::fromLatin1(editorLists[k - 1]));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->currentIndex(), c.index[digitOfKind[k - 1]]) << c.stored << " kind " << k;
        }

        // The engine: a record without its own lead is due exactly that many days ahead.
        kx::zapisnastaveni(QStringLiteral("Default"), stored);
        // This is a fixed date, so the due days do not depend on when the test runs.
        const QDate today(2026, 3, 1);
        // Builds twelve records, two per kind. Record 2k-1 falls exactly `days` ahead and record
        // 2k one day later. For "676633", kind 2 uses index 7, which is 14 days: K2 due is on 15
        // March and K2 late is on 16 March.
        QString text = QStringLiteral("[pocet]\npocet=12\n");
        for (int k = 1; k <= 6; ++k) {
            using K = kx::RecordKey;
            const int days = recordDays[c.index[digitOfKind[k - 1]]];
            for (int late = 0; late < 2; ++late) {
                // The late record sits one day past the lead, so it must not be reported; this
                // catches an off-by-one in the engine's window.
                const QDate on = today.addDays(days + late);
                // Each record gets a name, a marker, the kind's flag set to 1, and the day and
                // month of its event, under the key names `recordKeyName` gives for that kind.
                text += QStringLiteral("[%1]\njm=K%2\npr=%3\n%4=1\n%5=%6\n%7=%8\n")
                            .arg(2 * k - 1 + late)
                            .arg(k)
                            .arg(late ? QStringLiteral("late") : QStringLiteral("due"))
                            .arg(QLatin1String(kx::recordKeyName(kx::eventKey(K::Flag, k))),
                                 QLatin1String(kx::recordKeyName(kx::eventKey(K::Day, k))))
                            .arg(on.day())
                            .arg(QLatin1String(kx::recordKeyName(kx::eventKey(K::Month, k))))
                            .arg(on.month());
            }
        }
        // The engine runs on this parsed document rather than on the data file the fixture opened.
        kx::IniDocument doc;
        doc.parse(text.toUtf8());
        kx::EngineInput in;
        in.doc = &doc;
        in.today = today;
        // The engine takes the standard from the shared reader, not from the dialog, so this
        // checks that reader against the same days.
        in.settings.notices = kx::standardNotices(); // as the main window's run takes it
        QStringList due;
        for (const kx::EventRow &row : kx::runEngine(in).rows)
            due << row.name;
        QStringList expected;
        for (int k = 1; k <= 6; ++k)
            expected << QStringLiteral("K%1 due").arg(k);
        // The engine's row order is not under test, so both lists are compared sorted.
        std::sort(due.begin(), due.end());
        EXPECT_EQ(due, expected) << c.stored;
    }
}

TEST_F(SettingsDialogs, DailyRemindersClearEveryDismissalOnceAndLaterSavesOnlySaveTheFile) {
    kx::zapisnastaveni(QStringLiteral("Upz"), QStringLiteral("2"));
    writeData("[pocet]\r\npocet=1\r\n[1]\r\njm=A\r\ny1=1\r\ny2=1\r\ny3=1\r\ny4=1\r\ny5=1\r\ny6=1\r\n");
    kx::otevridata();
    {
        kx::GeneralSettingsDialog f;
        f.FormShow();
        // The stored value 2 is shown as the first radio button.
        EXPECT_TRUE(f.RadioButton1->isChecked());
        f.RadioButton2->setChecked(true);
        ASSERT_TRUE(f.Button1Click());
    }
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(stored("1", QStringLiteral("y%1").arg(k).toLatin1().constData()), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Upz")), QStringLiteral("1"));
    EXPECT_TRUE(dataFile().contains("y6=0"));

    // This changes memory only; the second save must carry y1=1 to disk untouched.
    kx::recordsState().dataini->writeString(QStringLiteral("1"), QStringLiteral("y1"), QStringLiteral("1"));
    {
        kx::GeneralSettingsDialog f;
        f.FormShow();
        ASSERT_TRUE(f.Button1Click());
    }
    EXPECT_EQ(stored("1", "y1"), QStringLiteral("1"));
    EXPECT_TRUE(dataFile().contains("y1=1")); // saved all the same
}

// "67663" has five digits, so the tasks list shows "3 dny" and the save stores the repaired
// six-digit "676633". "abc" is no year, so 1900 is shown and stored. A timeout of 1 shows label
// text 95.
TEST_F(SettingsDialogs, TheDialogShowsARepairedStandardAndAListYear) {
    kx::zapisnastaveni(QStringLiteral("Default"), QStringLiteral("67663"));
    kx::zapisnastaveni(QStringLiteral("Startyear"), QStringLiteral("abc"));
    kx::zapisnastaveni(QStringLiteral("Timeout"), QStringLiteral("1"));
    kx::GeneralSettingsDialog f;
    f.FormShow();
    EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("3 dny"));
    EXPECT_EQ(f.ComboBox4->currentText(), QStringLiteral("1900"));
    EXPECT_EQ(f.Label7->text(), kx::uiText(95));
    // The spin box's minimum is 1, so 0 is clamped rather than stored.
    f.SpinEdit1->setValue(0);
    EXPECT_EQ(f.SpinEdit1->value(), 1);
    ASSERT_TRUE(f.Button1Click());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Startyear")), QStringLiteral("1900"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Default")), QStringLiteral("676633"));
}

// An empty installed folder holds no Slovak list, so a stored "2" falls back to the first choice,
// the second radio is disabled, and "1" is stored on confirm.
TEST_F(SettingsDialogs, WithoutTheSlovakListTheDialogOffersTheCzechNamesAndStoresThem) {
    QTemporaryDir installed;
    kx::setInstalledDataFolder(installed.path());
    kx::zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("2"));
    kx::LanguageDialog f;
    f.FormShow();
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.RadioButton2->isEnabled());
    f.Button1Click();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Langsv")), QStringLiteral("1"));
    // The folder is restored so that later tests see the installed data again.
    kx::setInstalledDataFolder(QString());
}

TEST_F(SettingsDialogs, AMissingTranslationFileIsNamedAndItsChoiceStaysChecked) {
    kx::LanguageDialog f;
    f.FormShow();
    // Simulates a click on the link of the fifth choice with a file name that the installed folder
    // lacks.
    f.LinkClick(QStringLiteral("lng1.ini"), f.RadioButton5);
    EXPECT_TRUE(f.RadioButton5->isChecked());
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, QStringLiteral("Soubor \"lng1.ini\" nebyl nalezen."));
}

// The recorded step names give the order in which `prejazykuj` runs its steps after the dialog
// saves. The sun-and-moon town becomes 76 for this run, while the stored pol_m stays 47 for the
// next start.
TEST_F(SettingsDialogs, ChoosingSlovakRunsTheLanguageStepsInOrderAndTakesTheLanguagesPlace) {
    writeData(mwtest::kFixture);
    kx::otevridata();
    kx::zapisvychozinastaveni(); // the Czech place, pol_m 47
    kx::MainWindow &w = open();
    QStringList steps;
    // The callback is given each step's name as the step runs, so the list keeps the call order.
    w.setLanguageSteps([&steps](const char *s) { steps << QString::fromLatin1(s); });
    kx::LanguageDialog f(&w);
    // `poUlozeni` is called after the dialog saves; it is what makes the window re-read the
    // language.
    f.poUlozeni = [&w] { w.prejazykuj(); };
    f.FormShow();
    f.RadioButton4->setChecked(true);
    f.Button1Click();
    EXPECT_EQ(steps, (QStringList{"zjistijazyk", "zmenjazyk", "zjistisvatky", "nastav_slunce_mesic", "FormShow",
                                  "aktualizuj", "napisuvodnisvatky"}));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Lang")), QStringLiteral("2"));
    // Ampersands are removed so the check does not depend on the mnemonic's position.
    EXPECT_EQ(kx::test::child<QAction>(&w, "Pidatjmno1")->text().remove(QLatin1Char('&')),
              QStringLiteral("Pridať záznam"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kalvorant 3.9.5"));
    // The sun and moon times of the rest of the run are Bratislava's, among the Slovak towns.
    EXPECT_EQ(kx::textsState().vybranemisto, 76);
    kx::SunMoonWindow sun(&w);
    sun.show();
    EXPECT_EQ(sun.ComboBox7->currentText(), QStringLiteral("Bratislava"));
    // The stored place is the user's still, for the next start.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_m")), QStringLiteral("47"));
}

// Brno is chosen through the sun-and-moon window, which gives place 4. Confirming the language
// again must not reset the town to the language's default.
TEST_F(SettingsDialogs, ConfirmingTheSameLanguageKeepsTheUsersTown) {
    writeData(mwtest::kFixture);
    kx::otevridata();
    kx::zapisvychozinastaveni();
    kx::MainWindow &w = open();
    kx::SunMoonWindow chooser(&w);
    chooser.show();
    chooser.ComboBox7->setCurrentIndex(chooser.ComboBox7->findText(QStringLiteral("Brno")));
    // `setCurrentIndex` does not emit `activated` in Qt, so the signal is emitted by hand, as a
    // user's pick would do.
    emit chooser.ComboBox7->activated(chooser.ComboBox7->currentIndex());
    chooser.Button1->click();
    ASSERT_EQ(kx::textsState().vybranemisto, 4);
    kx::LanguageDialog f(&w);
    f.poUlozeni = [&w] { w.prejazykuj(); };
    f.FormShow();
    f.RadioButton3->setChecked(true);
    f.Button1Click();
    EXPECT_EQ(kx::textsState().vybranemisto, 4);
    kx::SunMoonWindow sun(&w);
    sun.show();
    EXPECT_EQ(sun.ComboBox7->currentText(), QStringLiteral("Brno"));
}

TEST_F(SettingsDialogs, TheLockDialogStandsInTheMiddleOfTheDesktopWithTheWindowsOwnMinimiseButton) {
    writeData(mwtest::kFixture);
    kx::otevridata();
    kx::MainWindow &w = open(); // a locked start: the main window is not shown
    // The main window sits in the corner, so a dialog centred on its parent instead of the desktop
    // fails the checks below.
    w.move(0, 0);
    kx::LockDialog f(hooksOf(w), &w);
    f.show();
    QCoreApplication::processEvents();
    const QRect desk = f.screen()->availableGeometry();
    // Up to 2 pixels are allowed for rounding when the frame and the desktop differ in parity.
    EXPECT_LE(std::abs(f.frameGeometry().center().x() - desk.center().x()), 2);
    EXPECT_LE(std::abs(f.frameGeometry().center().y() - desk.center().y()), 2);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The minimise action comes from the window frame, not from a push button drawn as "_".
    for (const QPushButton *b : f.findChildren<QPushButton *>())
        EXPECT_NE(b->text(), QStringLiteral("_"));
    // Minimised from its caption bar, it takes the program with it.
    w.show();
    // Minimising the dialog must minimise the shown main window too.
    f.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isMinimized());
}

// Locks with a password typed twice and "remember" checked, which stores a hash beginning
// "$argon2id$". A differently cased password gives message 608 and an empty one gives 607. The
// right one with CheckBox2 off clears closed and autolock but keeps the hash.
TEST_F(SettingsDialogs, ALockedWindowHidesItsCountsAndRowsUntilTheRightPasswordUnlocksIt) {
    writeData(mwtest::kFixture);
    kx::otevridata();
    kx::MainWindow &w = open();
    w.show();
    kx::LockDialog f(hooksOf(w), &w);
    f.Edit1->setText(QStringLiteral("Tajne1"));
    f.Edit2->setText(QStringLiteral("Tajne1"));
    f.CheckBox1->setChecked(true);
    f.Button1Click();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pswrem")), QStringLiteral("1"));
    const QString hash = kx::nastaveni(QStringLiteral("psw"));
    EXPECT_TRUE(hash.startsWith(QLatin1String("$argon2id$")));
    // The same dialog now unlocks.
    EXPECT_EQ(f.Button1->text(), kx::uiText(610));
    EXPECT_EQ(f.Button2->text(), kx::uiText(609));
    EXPECT_TRUE(f.Edit2->isHidden());

    // Reports whether GroupBox1 or any of Label29..Label38 is visible, that is, any count or row
    // of the main window.
    const auto anyShown = [&w] {
        if (kx::test::child<QGroupBox>(&w, "GroupBox1")->isVisible())
            return true;
        for (int n = 29; n <= 38; ++n)
            if (QLabel *l = w.findChild<QLabel *>(QStringLiteral("Label%1").arg(n)); l && l->isVisible())
                return true;
        return false;
    };
    EXPECT_FALSE(anyShown());
    // Six ticks of the second timer and a refresh must not show the counts while the window is
    // locked.
    for (int i = 0; i < 6; ++i)
        w.secondTick().Timer1Timer();
    w.aktualizuj();
    EXPECT_FALSE(anyShown());

    const struct {
        const char *typed;
        int message;
    } wrong[] = {{"tajne1", 608}, {"", 607}};
    for (const auto &c : wrong) {
        MessageBoxes::clearLog();
        f.Edit1->setText(QString::fromLatin1(c.typed));
        f.Button1Click();
        ASSERT_EQ(MessageBoxes::log().size(), 1);
        EXPECT_EQ(MessageBoxes::log()[0].text, kx::uiText(c.message));
        EXPECT_TRUE(w.isLocked());
    }
    f.Edit1->setText(QStringLiteral("Tajne1"));
    f.CheckBox2->setChecked(false);
    f.Button1Click();
    EXPECT_FALSE(w.isLocked());
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("closed")).isEmpty());
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("autolock")).isEmpty());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("psw")), hash);
    EXPECT_TRUE(anyShown());

    // Locking again without typing keeps the same hash.
    kx::LockDialog again(hooksOf(w), &w);
    EXPECT_TRUE(again.CheckBox1->isChecked());
    again.Button1Click();
    EXPECT_TRUE(w.isLocked());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("psw")), hash);
}

// Leaves a lock with autolock set. The zero-delay timer runs inside the modal loop of
// `odemknipristartu`, checks the dialog's state and sends Esc to it.
TEST_F(SettingsDialogs, ALockLeftAtTheLastEndAsksFirstAndEscEndsTheProgramStillLocked) {
    writeData(mwtest::kFixture);
    kx::otevridata();
    ASSERT_EQ(kx::lockProgram(QStringLiteral("x"), QStringLiteral("x"), false, false), kx::LockCheck::Ok);
    kx::zapisnastaveni(QStringLiteral("autolock"), QStringLiteral("1"));
    kx::MainWindow &w = open();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<kx::LockDialog *>(QApplication::activeModalWidget());
        // An ASSERT here leaves only the lambda; `seen` then stays false, and the check after the
        // call fails.
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_TRUE(d->CheckBox2->isChecked());
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kalvorint - Zámek"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
    });
    w.odemknipristartu();
    EXPECT_TRUE(seen);
    // Esc ends the program rather than unlocking it, so "closed" still reads 1.
    EXPECT_TRUE(w.ending());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
}

// Points the shortcut folders at a temporary directory holding a launcher named after another
// edition. `zmennapisy` must rename the file and rewrite its Name line to this edition's name.
TEST_F(SettingsDialogs, TheEditionTextsRenameAnotherEditionsDesktopLauncher) {
    QTemporaryDir dir;
    kx::setShortcutFolders(dir.path() + QStringLiteral("/d"), dir.path() + QStringLiteral("/p"));
    QDir().mkpath(dir.path() + QStringLiteral("/d"));
    QFile f(dir.path() + QStringLiteral("/d/Tesmorildan.desktop"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nName=Tesmorildan\n");
    f.close();
    writeData(mwtest::kFixture);
    kx::otevridata();
    kx::MainWindow &w = open();
    w.zmennapisy();
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/d/Tesmorildan.desktop")));
    QFile renamed(dir.path() + QStringLiteral("/d/Kalvorint.desktop"));
    ASSERT_TRUE(renamed.open(QIODevice::ReadOnly));
    EXPECT_EQ(renamed.readAll(), QByteArray("[Desktop Entry]\nName=Kalvorint\n"));
    // The folders are reset so that no later test writes into the removed temporary directory.
    kx::setShortcutFolders(QString(), QString());
}

} // namespace
