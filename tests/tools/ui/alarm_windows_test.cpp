// The alarm clock on the main window: the countdown line and tray hint, the ring
// at the alarm's minute through the ringing window, and the alarm clock window.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"
#include "support/hang.h"

#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "texts/state.h"
#include "tools/state.h"
#include "tools/ui/alarm_clock.h"
#include "tools/ui/alarm_ringing.h"
#include "tools/ui/modal_watcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace kx;
using mwtest::kToday;

namespace {

// Friday and the Saturday after it, for the weekday-against-daily test; kToday comes from the
// main-window fixture and is a Tuesday, as the day box test shows.
const QDate kFriday(2026, 12, 18);
const QDate kSaturday(2026, 12, 19);

// Runs a local event loop for ms milliseconds so queued timers, such as the sound player's and the
// ring loop's, get to fire.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Wraps the main-window fixture with stopped sound, reset tool state and an empty sound log, so
// each test counts only its own rings and starts with no alarm window open.
class AlarmWindows : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        zastavzvuk();
        resetToolsState();
        clearSoundLog();
    }
    void TearDown() override {
        zastavzvuk();
        MainWindowTest::TearDown();
        resetToolsState();
    }
    // Writes raw values under alarmKey(n), bypassing the alarm clock window.
    static void alarm(int n, std::initializer_list<std::pair<const char *, const char *>> values) {
        for (const auto &[name, value] : values)
            RegistryStore::instance().writeString(alarmKey(n), QString::fromUtf8(name), QString::fromUtf8(value));
    }
    static QString value(int n, const char *name) {
        return RegistryStore::instance().readString(alarmKey(n), QString::fromUtf8(name));
    }
    // The window after start-up's nearest alarm, at the given moment.
    MainWindow &openAt(const QDateTime &t) {
        // The clock is set before open so start-up sees this moment; the two alarm-line calls are
        // repeated further down whenever alarm values change, so the countdown reflects the
        // current values.
        Clock::set(t);
        MainWindow &w = open();
        w.alarmLine().nejblbudik(0);
        w.alarmLine().prectibudik();
        return w;
    }
    // Runs the one-second handler directly at a set moment instead of waiting for the real timer,
    // so every check happens at an exact time.
    void tick(MainWindow &w, const QDateTime &t) {
        Clock::set(t);
        w.secondTick().Timer1Timer();
    }
};

} // namespace

TEST_F(AlarmWindows, TheCountdownLineAndTrayHintForTwelveHoursAhead) {
    // Budikper 2 rings every day; at 7:04:10 the 7:05 ring is 50 seconds away, shown as 1 minute.
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "7"}, {"Budikspin2", "5"}, {"Budikper", "2"}, {"Budikname", "Ranní"}});
    MainWindow &w = openAt(QDateTime(kToday, QTime(7, 4, 10)));
    // The clock's top is remembered because a shown countdown line pushes the clock down.
    const int clockTop = kx::test::child<QWidget>(&w, "RxClock1")->y();
    w.alarmLine().odpocetbudiku();
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label21")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label21")->text(),
              QString::fromUtf8("Budík \"Ranní\" bude zvonit v 7:05  (za 1 minutu)"));
    // The tray hint is the same text behind the program's name.
    EXPECT_EQ(kx::test::child<QSystemTrayIcon>(&w, "RxTrayIcon1")->toolTip(),
              QString::fromUtf8("Kalvorint: Budík \"Ranní\" bude zvonit v 7:05  (za 1 minutu)"));
    EXPECT_GT(kx::test::child<QWidget>(&w, "RxClock1")->y(), clockTop);
    // 7:05 has passed, so the next ring is tomorrow's, 1439 minutes ahead and beyond the 12-hour
    // limit: line hidden, tray hint bare, clock back in place.
    Clock::set(QDateTime(kToday, QTime(7, 6)));
    w.alarmLine().odpocetbudiku(); // 1439 minutes
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label21")->isHidden());
    EXPECT_EQ(kx::test::child<QSystemTrayIcon>(&w, "RxTrayIcon1")->toolTip(), QStringLiteral("Kalvorint"));
    EXPECT_EQ(kx::test::child<QWidget>(&w, "RxClock1")->y(), clockTop);

    struct Case {
        QTime now;
        bool shown;
    };
    alarm(1, {{"Budikspin1", "0"}, {"Budikspin2", "10"}});
    w.alarmLine().nejblbudik(0);
    w.alarmLine().prectibudik();
    // With the alarm at 0:10: 23:50 is 20 minutes ahead, 12:10 exactly 720 minutes and still
    // shown, 12:09 is 721 and hidden, so the limit includes 12 hours.
    for (const Case &c : {Case{QTime(23, 50), true}, Case{QTime(12, 10), true}, Case{QTime(12, 9), false}}) {
        Clock::set(QDateTime(kToday, c.now));
        w.alarmLine().odpocetbudiku();
        EXPECT_EQ(!kx::test::child<QLabel>(&w, "Label21")->isHidden(), c.shown) << c.now.toString().toStdString();
    }
    Clock::set(QDateTime(kToday, QTime(23, 50)));
    w.alarmLine().odpocetbudiku();
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label21")->text().endsWith("(za 20 minut)"));
}

TEST_F(AlarmWindows, AnUnnamedDailyAlarmBeforeAWeekdayAlarmWithTheAlarmClockSummary) {
    // Alarm 1 is daily at 6:30 without a name; alarm 2 runs Monday to Friday at 7:00 through
    // Budikper 3 and its day values.
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "6"}, {"Budikspin2", "30"}, {"Budikper", "2"}});
    alarm(2, {{"Budikrun", "1"},
              {"Budikspin1", "7"},
              {"Budikspin2", "0"},
              {"Budikper", "3"},
              {"Budikpo", "1"},
              {"Budikut", "1"},
              {"Budikst", "1"},
              {"Budikct", "1"},
              {"Budikpa", "1"}});
    MainWindow &w = openAt(QDateTime(kFriday, QTime(6, 0)));
    EXPECT_EQ(toolsState().alarms.nejblizsibudik, 1);
    w.alarmLine().odpocetbudiku();
    // An unnamed alarm leaves the quotes empty, hence the double space.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label21")->text(),
              QString::fromUtf8("Budík  bude zvonit v 6:30  (za 30 minut)"));

    AlarmClock clock(&w);
    clock.FormShow();
    EXPECT_TRUE(toolsState().alarms.otevrenybudik);
    // The summary counts both alarms and names the earlier ring.
    EXPECT_EQ(clock.Label4->text(), QString::fromUtf8("Jsou nastaveny celkem 2 budíky (první bude zvonit v 6:30)"));
    EXPECT_EQ(clock.ComboBox1->count(), 10);
    EXPECT_EQ(clock.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(clock.Edit1->text(), "1"); // an unnamed alarm shows its number
    EXPECT_EQ(clock.Button3->text(), QString::fromUtf8("Přenastavit Budík"));
    EXPECT_FALSE(clock.Button4->isHidden());
    // Closing the window clears the open flag.
    clock.reject();
    EXPECT_FALSE(toolsState().alarms.otevrenybudik);
    EXPECT_EQ(nastaveni("Autopreview"), "1");
}

TEST_F(AlarmWindows, AWeekdayAlarmRestsOnSaturdayAndTheDailyOneRings) {
    alarm(2, {{"Budikrun", "1"},
              {"Budikspin1", "6"},
              {"Budikspin2", "0"},
              {"Budikper", "3"},
              {"Budikpo", "1"},
              {"Budikut", "1"},
              {"Budikst", "1"},
              {"Budikct", "1"},
              {"Budikpa", "1"},
              {"Budiktyp", "2"}});
    // Alarm 2 rings at 6:00 on weekdays only, alarm 1 daily at 6:30.
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "6"}, {"Budikspin2", "30"}, {"Budikper", "2"}, {"Budiktyp", "2"}});
    MainWindow &w = openAt(QDateTime(kFriday, QTime(20, 0)));
    tick(w, QDateTime(kFriday, QTime(20, 0, 1)));
    QList<int> rang;
    // Each ringing window records which alarm rang and is answered with RadioButton2 and Button2.
    ModalWatcher<AlarmRinging> watcher([&](AlarmRinging *r) {
        rang << toolsState().alarms.zvonicibudik;
        r->RadioButton2->setChecked(true);
        r->Button2->click();
        return true;
    });
    // Midnight and 6:00 on Saturday: the weekday alarm must stay silent.
    tick(w, QDateTime(kSaturday, QTime(0, 0, 0)));
    tick(w, QDateTime(kSaturday, QTime(6, 0, 0)));
    tick(w, QDateTime(kSaturday, QTime(6, 0, 30)));
    EXPECT_TRUE(rang.isEmpty());
    tick(w, QDateTime(kSaturday, QTime(6, 30, 0)));
    EXPECT_EQ(rang, QList<int>{1});
    // The daily alarm stays switched on after ringing and records the day it rang in Budiklastrun.
    EXPECT_EQ(value(1, "Budiklastrun"), "19.12.2026");
    EXPECT_EQ(value(1, "Budikrun"), "1");
    // A tick in the same minute does not ring again.
    tick(w, QDateTime(kSaturday, QTime(6, 30, 1)));
    EXPECT_EQ(rang.size(), 1);
}

TEST_F(AlarmWindows, TwoAlarmsRingOneAfterTheOtherWithoutTheAlarmClockWindow) {
    alarm(1, {{"Budikrun", "1"},
              {"Budikspin1", "7"},
              {"Budikspin2", "0"},
              {"Budikper", "1"},
              {"Budiktyp", "1"},
              {"Budiktext", "Vstávat"}});
    // Two alarms two minutes apart with Budikper 1 and different Budiktyp values, which the sound
    // log shows as alarm.wav and cow.wav.
    alarm(2, {{"Budikrun", "1"}, {"Budikspin1", "7"}, {"Budikspin2", "2"}, {"Budikper", "1"}, {"Budiktyp", "4"}});
    MainWindow &w = openAt(QDateTime(kToday, QTime(6, 59)));
    QStringList texts, captions;
    ModalWatcher<AlarmRinging> watcher([&](AlarmRinging *r) {
        // Rings a moment, then is switched off.
        if (soundLog().isEmpty())
            return false;
        // The watcher returns false until the first sound is logged, so the window is answered
        // only after it has started ringing.
        texts << r->Memo1->toPlainText();
        captions << r->windowTitle();
        // While the ringing window is open the sound flag and budik are set, the alarm clock
        // window is closed and the window stays on top.
        EXPECT_TRUE(soundPlayerState().otevrenozvoneni);
        EXPECT_NE(toolsState().alarms.budik, nullptr);
        EXPECT_FALSE(toolsState().alarms.otevrenybudik);
        EXPECT_TRUE(bool(r->windowFlags() & Qt::WindowStaysOnTopHint));
        r->RadioButton2->setChecked(true);
        r->Button2->click();
        return true;
    });
    tick(w, QDateTime(kToday, QTime(7, 0, 0)));
    EXPECT_EQ(toolsState().alarms.budik, nullptr);
    EXPECT_FALSE(soundPlayerState().otevrenozvoneni);
    ASSERT_EQ(soundLog().size(), 1);
    EXPECT_TRUE(soundLog()[0].endsWith("/alarm.wav"));
    // A Budikper 1 alarm switches itself off after ringing, and the nearest alarm moves on to 2.
    EXPECT_EQ(value(1, "Budikrun"), "");
    EXPECT_EQ(toolsState().alarms.nejblizsibudik, 2);
    clearSoundLog();
    tick(w, QDateTime(kToday, QTime(7, 2, 0)));
    EXPECT_EQ(toolsState().alarms.budik, nullptr);
    ASSERT_EQ(soundLog().size(), 1);
    EXPECT_TRUE(soundLog()[0].endsWith("/cow.wav"));
    EXPECT_EQ(value(2, "Budikrun"), "");
    // Memo1 shows alarm 1's Budiktext and nothing for alarm 2; the captions use the numbers
    // because neither alarm is named.
    EXPECT_EQ(texts, (QStringList{QString::fromUtf8("Vstávat"), QString()}));
    EXPECT_EQ(captions, (QStringList{QString::fromUtf8("Budík \"1\""), QString::fromUtf8("Budík \"2\"")}));
    // With both switched off no alarm is set and the countdown line hides.
    EXPECT_FALSE(toolsState().alarms.budiknastaven);
    w.alarmLine().odpocetbudiku();
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label21")->isHidden());
}

TEST_F(AlarmWindows, SnoozeWithOkAndSnoozeLeftByTheCloseBox) {
    // Budikakce 1 preselects snooze and Budikrepeat 7 is the remembered snooze length.
    alarm(1, {{"Budikrun", "1"},
              {"Budikspin1", "8"},
              {"Budikspin2", "57"},
              {"Budikper", "2"},
              {"Budiktyp", "2"},
              {"Budikakce", "1"},
              {"Budikrepeat", "7"}});
    MainWindow &w = openAt(QDateTime(kToday, QTime(8, 50)));
    bool viaOk = true;
    ModalWatcher<AlarmRinging> watcher([&](AlarmRinging *r) {
        EXPECT_TRUE(r->RadioButton1->isChecked());
        // The first ring shows 7 and the second 5, because the first answer stored 5 in
        // Budikrepeat.
        EXPECT_EQ(r->SpinEdit1->value(), viaOk ? 7 : 5); // the last snooze is remembered
        r->SpinEdit1->setValue(5);
        EXPECT_EQ(r->Label2->text(), "minut");
        if (viaOk)
            r->Button2->click();
        else
            r->close();
        return true;
    });
    // The 8:57 ring is snoozed for 5 minutes, so the alarm moves to 9:02, stays on and the
    // countdown ends in 5 minutes.
    tick(w, QDateTime(kToday, QTime(8, 57, 2)));
    EXPECT_EQ(value(1, "Budikspin1"), "9");
    EXPECT_EQ(value(1, "Budikspin2"), "2");
    EXPECT_EQ(value(1, "Budikrun"), "1");
    EXPECT_EQ(value(1, "Budikrepeat"), "5");
    w.alarmLine().odpocetbudiku();
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label21")->text().endsWith("(za 5 minut)"));
    viaOk = false;
    // The second ring is closed with the close box, which is expected to switch the alarm off.
    tick(w, QDateTime(kToday, QTime(9, 2, 0)));
    EXPECT_EQ(value(1, "Budikrun"), "");
    EXPECT_EQ(watcher.answered, 2);
}

TEST_F(AlarmWindows, TheAlarmClockSetsSwitchesOffAndRefusesAWeekdayModeWithoutDays) {
    // With no alarm stored the window shows the empty summary, "Nastavit Budík" on the set button,
    // a hidden switch-off button and defaults of 12 and 500.
    MainWindow &w = openAt(QDateTime(kToday, QTime(10, 0)));
    AlarmClock clock(&w);
    clock.FormShow();
    EXPECT_EQ(clock.Label4->text(), QString::fromUtf8("Není nastaven žádný budík."));
    EXPECT_EQ(clock.Button3->text(), "Nastavit Budík");
    EXPECT_TRUE(clock.Button4->isHidden());
    EXPECT_EQ(clock.SpinEdit1->value(), 12);
    EXPECT_EQ(clock.SpinEdit4->value(), 500);

    // Weekday mode with no day ticked is refused with one message and writes nothing.
    clock.RadioButton11->setChecked(true);
    clock.Button3Click();
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text,
              QString::fromUtf8("Vyberte prosím alespoň jeden den, kdy se má budík spouštět."));
    EXPECT_EQ(value(1, "Budikrun"), "");

    MessageBoxes::clearLog();
    // CheckBox3 is Tuesday, CheckBox2 Monday and CheckBox8 Sunday.
    clock.CheckBox3->setChecked(true); // Tuesday, today
    clock.Edit1->setText("Oběd");
    clock.SpinEdit1->setValue(11);
    clock.SpinEdit2->setValue(45);
    // A valid setting stores the day box as Budikut and weekday mode as Budikper 3, reports it,
    // and refreshes the summary, the button text and the list entry.
    clock.Button3Click();
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, QString::fromUtf8("Budík \"Oběd\" byl nastaven."));
    EXPECT_EQ(value(1, "Budikut"), "1");
    EXPECT_EQ(value(1, "Budikper"), "3");
    EXPECT_EQ(clock.Label4->text(), QString::fromUtf8("Budík je nastaven na 11:45"));
    EXPECT_EQ(clock.Button3->text(), QString::fromUtf8("Přenastavit Budík"));
    EXPECT_TRUE(toolsState().alarms.otevrenybudik);
    EXPECT_TRUE(toolsState().alarms.budiknastaven);
    EXPECT_EQ(clock.ComboBox1->itemText(0), QString::fromUtf8("Budík \"Oběd\" - nastaven na 11:45"));

    // Minutes from now.
    clock.SpinEdit5->setValue(90);
    // Changing the minutes spin selects RadioButton8 by itself; 10:00 plus 90 minutes is 11:30,
    // which is what gets stored.
    EXPECT_TRUE(clock.RadioButton8->isChecked());
    clock.Button3Click();
    EXPECT_EQ(value(1, "Budikspin1"), "11");
    EXPECT_EQ(value(1, "Budikspin2"), "30");

    MessageBoxes::clearLog();
    // Button4 switches the alarm off and says so; Budikrun empties and no alarm remains set.
    clock.Button4Click();
    EXPECT_EQ(MessageBoxes::log()[0].text, QString::fromUtf8("Budík \"Oběd\" byl vypnut."));
    EXPECT_EQ(value(1, "Budikrun"), "");
    EXPECT_FALSE(toolsState().alarms.budiknastaven);

    // Another alarm chosen: it is remembered.
    clock.ComboBox1->setCurrentIndex(3);
    // Choosing the fourth list entry stores its number, 4, as Budikakt, and the unnamed alarm
    // shows that number in Edit1.
    clock.ComboBox1Change();
    EXPECT_EQ(nastaveni("Budikakt"), "4");
    EXPECT_EQ(clock.Edit1->text(), "4");
}

TEST_F(AlarmWindows, TheDayBoxesAndTheAlarmListSpeakTheChosenLanguage) {
    // An alarm at 6:30 gives the first list entry its "set" wording; the third slot stays unset.
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "6"}, {"Budikspin2", "30"}, {"Budikper", "2"}});
    const struct {
        const char *lang;
        const char8_t *sunday, *monday, *first, *third;
    } cases[] = {
        {"1", u8"neděle", u8"pondělí", u8"Budík \"1\" - nastaven na 6:30", u8"Budík \"3\" - nenastaven"},
        {"2", u8"nedeľa", u8"pondelok", u8"Budík \"1\" - nastavený na 6:30", u8"Budík \"3\" - nenastavený"},
        {"5", u8"niedziela", u8"poniedziałek", u8"Budzik \"1\" - ustawiony na 6:30", u8"Budzik \"3\" - nieustawiony"},
    };
    MainWindow &w = openAt(QDateTime(kToday, QTime(6, 0)));
    for (const auto &c : cases) {
        // Codes 1, 2 and 5 load the Czech, Slovak and Polish texts each row expects; each pass
        // builds a new window so it reads the newly loaded texts.
        loadLanguage(QString::fromLatin1(c.lang));
        AlarmClock clock(&w);
        clock.FormShow();
        // The Sunday box names the day itself, not its form after "od".
        EXPECT_EQ(clock.CheckBox8->text(), uiText(159)) << c.lang;
        EXPECT_EQ(clock.CheckBox8->text(), QString::fromUtf8(c.sunday)) << c.lang;
        EXPECT_EQ(clock.CheckBox2->text(), QString::fromUtf8(c.monday)) << c.lang;
        EXPECT_EQ(clock.ComboBox1->itemText(0), QString::fromUtf8(c.first)) << c.lang;
        EXPECT_EQ(clock.ComboBox1->itemText(2), QString::fromUtf8(c.third)) << c.lang;
        // The Czech Label8 text is left unchecked; the other two languages show "ms".
        if (QLatin1String(c.lang) != QLatin1String("1"))
            EXPECT_EQ(clock.Label8->text(), QStringLiteral("ms")) << c.lang;
    }
}

TEST_F(AlarmWindows, TheSoundChoiceRingsAndAMissingSoundIsReported) {
    MainWindow &w = openAt(QDateTime(kToday, QTime(10, 0)));
    AlarmClock clock(&w);
    clock.FormShow();
    // Previews are on by default, so choosing a sound plays it through Timer1.
    ASSERT_TRUE(clock.CheckBox1->isChecked());
    clock.RadioButton3->setChecked(true);
    // RadioButton1Click handles the sound choice; for RadioButton3 it plays alarm2.wav shortly
    // afterwards.
    clock.RadioButton1Click();
    EXPECT_TRUE(clock.Timer1->isActive());
    wait(50);
    ASSERT_EQ(soundLog().size(), 1);
    EXPECT_TRUE(soundLog()[0].endsWith("/alarm2.wav"));
    // Button5 stops the preview: the player is freed and the timer stopped.
    clock.Button5Click();
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
    EXPECT_FALSE(clock.Timer1->isActive());

    // Without previews only Test plays.
    clearSoundLog();
    clock.CheckBox1->setChecked(false);
    clock.RadioButton4->setChecked(true);
    clock.RadioButton1Click();
    wait(30);
    EXPECT_TRUE(soundLog().isEmpty());
    // Button2 plays the chosen sound even with previews off: cow.wav for RadioButton4.
    clock.Button2Click();
    wait(30);
    ASSERT_EQ(soundLog().size(), 1);
    EXPECT_TRUE(soundLog()[0].endsWith("/cow.wav"));

    // An own file that is not there.
    MessageBoxes::clearLog();
    const QString gone = home.programFolder() + "/pryc.wav";
    // The chooser hook is static, so it is cleared straight after use to keep later tests on the
    // default chooser.
    AlarmClock::setFileChooser([&](const QString &) { return gone; });
    clock.BitBtn1Click();
    AlarmClock::setFileChooser({});
    // The chosen own file is kept and selected though it does not exist: its path goes into alarm
    // 1's Budik, its folder into Lastwavpath, and one message reports it missing.
    EXPECT_TRUE(clock.RadioButton6->isChecked());
    EXPECT_EQ(value(1, "Budik"), gone);
    EXPECT_EQ(nastaveni("Lastwavpath"), home.programFolder());
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, "Nebyl nalezen soubor \"" + gone + "\".");

    // The program's own sound missing from both places: the same box with its path.
    MessageBoxes::clearLog();
    QTemporaryDir noInstall;
    // An empty temporary install folder leaves cow1.wav in neither place; the override is cleared
    // before the assertions so a failing one cannot leave it set.
    setInstalledDataFolder(noInstall.path());
    clock.RadioButton5->setChecked(true);
    clock.Button2Click();
    setInstalledDataFolder(QString());
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, "Nebyl nalezen soubor \"" + home.programFolder() + "/cow1.wav\".");
    clock.reject();
}

TEST_F(AlarmWindows, TheRingLoopRingsUpToItsCountWithAPause) {
    MainWindow &w = openAt(QDateTime(kToday, QTime(10, 0)));
    AlarmClock clock(&w);
    clock.FormShow();
    // CheckBox9 turns on repeating, here with three rings and a 20 ms pause.
    clock.CheckBox9->setChecked(true);
    clock.SpinEdit3->setValue(3);
    clock.SpinEdit4->setValue(20);
    const QString file = kx::alarmSoundPath("1", QString());
    w.alarmLine().prehraj(file);
    QElapsedTimer t;
    t.start();
    // kHangMilliseconds bounds the wait, so a loop that never reaches three rings fails instead of
    // hanging.
    while (soundLog().size() < 3 && t.elapsed() < kx::test::kHangMilliseconds) {
        wait(15);
        zastavzvuk(); // the ringing window frees each sound when it has played
    }
    // Waiting on after the third ring gives a fourth ring time to appear if the count were
    // ignored.
    wait(60);
    EXPECT_EQ(soundLog().size(), 3);
    EXPECT_EQ(toolsState().alarms.pocetzazvoneni, 3);
    EXPECT_FALSE(clock.Timer1->isActive());
}

TEST_F(AlarmWindows, ARingThatCannotSoundCountsItsRingsAndEndsAsWithSound) {
    MainWindow &w = openAt(QDateTime(kToday, QTime(10, 0)));
    AlarmClock clock(&w);
    clock.FormShow();
    clock.CheckBox9->setChecked(true);
    clock.SpinEdit3->setValue(3);
    clock.SpinEdit4->setValue(20);
    // Not a sound at all: it fails with an audio output or without one.
    const QString file = home.programFolder() + "/pokazeny.wav";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a sound at all");
    f.close();
    // Set by hand as the open ringing window would, and cleared at the end of the test.
    soundPlayerState().otevrenozvoneni = true; // the ringing window is open
    w.alarmLine().prehraj(file);
    QElapsedTimer t;
    t.start();
    // Waits until three rings are logged and the player has been freed again.
    while ((soundLog().size() < 3 || soundPlayerState().prehravacvytvoren) && t.elapsed() < kx::test::kHangMilliseconds)
        wait(15);
    wait(60);
    EXPECT_EQ(soundLog().size(), 3);
    EXPECT_EQ(toolsState().alarms.pocetzazvoneni, 3);
    EXPECT_FALSE(clock.Timer1->isActive());
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
    // Button2's caption is back to uiText(274) once the loop ends.
    EXPECT_EQ(clock.Button2->text(), uiText(274));
    soundPlayerState().otevrenozvoneni = false;
}

TEST_F(AlarmWindows, TheAlarmTimeShowsItsMinutesWithTwoDigits) {
    MainWindow &w = openAt(QDateTime(kToday, QTime(10, 0)));
    AlarmClock clock(&w);
    clock.FormShow();
    clock.SpinEdit1->setValue(9);
    clock.SpinEdit2->setValue(0);
    // The minute spin shows two digits, so 9 and 0 read "9 : 00".
    EXPECT_EQ(clock.SpinEdit1->text() + " : " + clock.SpinEdit2->text(), "9 : 00");
}

TEST_F(AlarmWindows, TheMenuAndToolbarOpenTheAlarmClock) {
    MainWindow &w = open();
    EXPECT_TRUE(kx::test::child<QAction>(&w, "Budk1")->isEnabled());
    EXPECT_TRUE(kx::test::child<QToolButton>(&w, "ToolButton4")->isEnabled());
    int seen = 0;
    // The menu action and the toolbar button each open the same modal alarm clock window, which
    // Button1 closes; afterwards the open flag is cleared and budik is null.
    ModalWatcher<AlarmClock> watcher([&](AlarmClock *c) {
        ++seen;
        EXPECT_EQ(c->objectName(), "budik");
        EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Budík"));
        EXPECT_TRUE(toolsState().alarms.otevrenybudik);
        c->Button1->click();
        return true;
    });
    kx::test::child<QAction>(&w, "Budk1")->trigger();
    kx::test::child<QToolButton>(&w, "ToolButton4")->click();
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(toolsState().alarms.otevrenybudik);
    EXPECT_EQ(toolsState().alarms.budik, nullptr);
}
