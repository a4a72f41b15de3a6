// The reminder engine's windows: the current reminders, the countdown, what
// their commands write and how the autostart ends.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "reminders/state.h"
#include "reminders/ui/countdown_window.h"
#include "reminders/ui/current_reminders.h"
#include "reminders/ui/reminder_list.h"
#include "support/commands.h"
#include "support/hang.h"
#include "texts/settings.h"
#include "texts/state.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

using kx::MessageBoxes;

namespace {

// Drives the reminder windows through the main window and checks what they show, what lands in
// data.ini and the settings, and how an autostart run ends. A test writes data, opens the main
// window directly or through autostart after storing Upz, queues an action with whenForm4Shown or
// whenForm8Shown, and then triggers the command that shows the window modally. The queued action
// runs inside that modal loop, captures what it needs and clicks a button to end the window.
// Expectations are checked after the call returns, from the captured values, the message box log,
// the sound log and data.ini reread from disk.
class ReminderWindows : public mwtest::MainWindowTest {
protected:
    // Pending zero-delay callbacks run first, before the main loop is cycled and the base fixture
    // tears the window down.
    void TearDown() override {
        QCoreApplication::processEvents();
        endedRun();
        mwtest::MainWindowTest::TearDown();
    }
    // A window that ended the program has left the application quitting, which
    // would end every later modal loop at once; one run of the main loop clears it.
    static void endedRun() {
        // exit is queued before exec starts, so exec returns with code 0 after its first pass over
        // the event queue.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Acts on the current-reminders window once it is shown modally.
    void whenForm4Shown(std::function<void(kx::CurrentReminders &)> act) {
        // A zero-delay timer fires from the first event loop that runs, which is the modal loop
        // the following trigger opens; if the window is not visible then, act is skipped and
        // form4Shows stays unchanged, which the tests' form4Shows checks catch.
        QTimer::singleShot(0, [this, act] {
            if (kx::Form4 && kx::Form4->isVisible()) {
                ++form4Shows;
                act(*kx::Form4);
            }
        });
    }
    void whenForm8Shown(std::function<void(kx::CountdownWindow &)> act) {
        QTimer::singleShot(0, [act] {
            if (kx::Form8 && kx::Form8->isVisible())
                act(*kx::Form8);
        });
    }
    // DisplayRole gives the line as drawn, with its § mark; AccessibleTextRole gives the spoken
    // form, which the tests expect without the mark.
    static QStringList items(const kx::CurrentReminders &f, int role = Qt::DisplayRole) {
        QStringList out;
        for (int i = 0; i < f.ListBox1->count(); ++i)
            out << f.ListBox1->model()->index(i, 0).data(role).toString();
        return out;
    }
    // Returns the index of the first row with that name, or -1; callers pass it straight to
    // setCurrentRow or a click, so rows() is taken to be in list order.
    static int rowOf(const kx::CurrentReminders &f, const QString &name) {
        for (int i = 0; i < int(f.rows().size()); ++i)
            if (f.rows()[size_t(i)].name == name)
                return i;
        return -1;
    }
    // data.ini as it is on disk now.
    QString stored(const QString &section, const QString &key) const {
        kx::IniDocument doc;
        doc.load(kx::dataFilePath());
        return doc.readString(section, key);
    }
    // Every yes/no question is answered Yes and any other box Ok, so the confirmations of stop and
    // delete go through.
    void answerYes() {
        MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
            return s.kind == MessageBoxes::Kind::YesNo ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::Ok;
        });
    }
    // Upz is stored before the window opens; the tests then call upozorneniPriStartu themselves.
    kx::MainWindow &autostart(const char *upz) {
        kx::zapisnastaveni("Upz", upz);
        kx::MainWindow &w = open();
        w.setStartArguments("s", "s");
        return w;
    }
    // True if any box logged so far carried uiText(text); the log spans the whole test unless
    // cleared.
    bool logged(int text) const {
        for (const auto &s : MessageBoxes::log())
            if (s.text == kx::uiText(text))
                return true;
        return false;
    }

    // Counts only shows in which whenForm4Shown found the window visible; the repeating test
    // resets it per day.
    int form4Shows = 0;
};

TEST_F(ReminderWindows, TheCurrentRemindersCommandListsTheFixtureInOrderAndDrawsNoMark) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    QStringList lines, spoken;
    bool hasClose = false, openVisible = true;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        lines = items(f);
        spoken = items(f, Qt::AccessibleTextRole);
        // From an ordinary command the window has a close button and no Button2; the autostart
        // tests expect the reverse.
        hasClose = f.windowFlags() & Qt::WindowCloseButtonHint;
        openVisible = f.Button2->isVisible();
        f.Button1->click();
    });
    // Returns only once Button1 has closed the window from the queued action.
    kx::test::trigger(&w, "Spustit1");
    ASSERT_EQ(form4Shows, 1);
    const QStringList expected = {
        "Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) § svátek",
        "Úkol na úterý 15. 12. (DNES) : Koupit dárky ",
        "Úkol na úterý 15. 12. (DNES v 10:30) : Zubař",
        "Josef Dvořák by měl(a) ve středu 16. 12. (ZÍTRA) § 90. narozeniny",
        "Petr Svoboda (Péťa) bude mít ve čtvrtek 17. 12. (POZÍTŘÍ) § 25. výročí svatby (stříbrná svatba)",
        "Jana Nováková bude mít v sobotu 19. 12. (za 4 dny) § 40. narozeniny",
        "Eva Černá bude mít v neděli 20. 12. (za 5 dnů) § Promoce - 10 let",
    };
    EXPECT_EQ(lines, expected);
    ASSERT_FALSE(spoken.isEmpty());
    // The spoken line is the shown one without "§ ", ending "( !!! DNES !!! ) svátek".
    EXPECT_EQ(spoken[0], "Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) svátek");
    EXPECT_TRUE(hasClose);
    EXPECT_FALSE(openVisible);
    // Showing the list writes x5=-1 and y5=0 only into section 3, Josef Dvořák's record; the other
    // records get none of these keys.
    EXPECT_EQ(stored("3", "x5"), "-1");
    EXPECT_EQ(stored("3", "y5"), "0");
    for (const char *n : {"1", "2", "4", "5"})
        for (const char *k : {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4", "x5", "y5", "x6", "y6"})
            EXPECT_EQ(stored(n, k), "") << n << " " << k;
    EXPECT_FALSE(w.endsFromReminders());
    // otevreneupozorneni is back at 0 once the window has closed.
    EXPECT_EQ(kx::remindersState().otevreneupozorneni, 0);
}

TEST_F(ReminderWindows, TheCategoryShowsWhenTheProgramsCategoryFlagIsSet) {
    // One record due today, with category 1 named Rodina in [kat].
    writeData("[pocet]\npocet=1\n[1]\njm=Radana\npr=Malá\nds=15\nms=12\nss=1\nus=7\nka=1\n[kat]\n1=Rodina\n");
    kx::MainWindow &w = open();
    QStringList lines;
    for (const bool shown : {true, false}) {
        // The flag the program keeps (start-up and the general settings set it), not a second reading.
        kx::textsState().zobrazovatkategorie = shown;
        whenForm4Shown([&](kx::CurrentReminders &f) {
            lines = items(f);
            f.Button1->click();
        });
        kx::test::trigger(&w, "Spustit1");
        ASSERT_EQ(lines.size(), 1);
        // With the flag on, the category follows the name as "°[Rodina]"; with it off, the line is
        // the plain one.
        EXPECT_EQ(lines[0], shown ? "Radana Malá °[Rodina] bude mít v úterý 15. 12. ( !!! DNES !!! ) § svátek"
                                  : "Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) § svátek");
    }
}

TEST_F(ReminderWindows, ReminderLinesSplitIntoNameMiddleAndKindWithoutTheMarks) {
    kx::zjistijazyk();
    const struct {
        const char *line;
        bool task;
        kx::RowKind kind;
        const char *first, *middle, *third;
    } cases[] = {
        {"Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) § svátek", false, kx::RowKind::NameDay, "Radana Malá ",
         "bude mít v úterý 15. 12. ( !!! DNES !!! ) ", "svátek"},
        {"Josef Dvořák by měl(a) ve středu 16. 12. (ZÍTRA) § 90. narozeniny", false, kx::RowKind::Birthday,
         "Josef Dvořák ", "by měl(a) ve středu 16. 12. (ZÍTRA) ", "90. narozeniny"},
        {"Áda °[Práce] bude mít v úterý 15. 12. ( !!! DNES !!! ) § narozeniny", false, kx::RowKind::Birthday, "Áda ",
         "[Práce] bude mít v úterý 15. 12. ( !!! DNES !!! ) ", "narozeniny"},
        {"Úkol na úterý 15. 12. (DNES v 10:30) : Zubař", true, kx::RowKind::Task, "Úkol",
         " na úterý 15. 12. (DNES v 10:30) :", " Zubař"},
        {"Cyklický úkol na úterý 15. 12. (DNES) : Zalít", true, kx::RowKind::RecurringTask, "Cyklický úkol",
         " na úterý 15. 12. (DNES) :", " Zalít"},
    };
    // Record lines split at " § ", dropping the mark and its blank; the name keeps its trailing
    // blank and a "°" before a category is dropped while "[Práce]" opens the middle. Task lines
    // split after the kind word, the colon ends the middle and the text keeps its leading blank.
    for (const auto &c : cases) {
        const kx::LinePieces p = kx::splitReminderLine(QString::fromUtf8(c.line), c.task, c.kind);
        EXPECT_TRUE(p.hasThird) << c.line;
        EXPECT_EQ(p.first, QString::fromUtf8(c.first));
        EXPECT_EQ(p.middle, QString::fromUtf8(c.middle));
        EXPECT_EQ(p.third, QString::fromUtf8(c.third));
    }
    // A line with neither mark has no third piece, and first plus middle give back the whole line.
    const kx::LinePieces none = kx::splitReminderLine("bez značek", false, kx::RowKind::NameDay);
    EXPECT_FALSE(none.hasThird);
    EXPECT_EQ(none.first + none.middle, "bez značek");
}

TEST_F(ReminderWindows, SlovakLinesSplitAtTheirOwnColonAndTheDashOfTheDead) {
    loadLanguage(QStringLiteral("2"));
    const struct {
        const char8_t *line;
        bool task;
        kx::RowKind kind;
        const char8_t *first, *middle, *third;
    } cases[] = {
        {u8"Úloha na utorok 15. 12. (DNES o 10:30): Zubař", true, kx::RowKind::Task, u8"Úloha",
         u8" na utorok 15. 12. (DNES o 10:30):", u8" Zubař"},
        {u8"Josef Dvořák – v nedeľu 3. 1. (za 19 dní) § 7. výročie úmrtia", false, kx::RowKind::Death,
         u8"Josef Dvořák ", u8"– v nedeľu 3. 1. (za 19 dní) ", u8"7. výročie úmrtia"},
    };
    // For a death row the middle starts at the dash, "– v nedeľu", as no verb stands between name
    // and date.
    for (const auto &c : cases) {
        const kx::LinePieces p = kx::splitReminderLine(QString::fromUtf8(c.line), c.task, c.kind);
        EXPECT_TRUE(p.hasThird) << reinterpret_cast<const char *>(c.line);
        EXPECT_EQ(p.first, QString::fromUtf8(c.first));
        EXPECT_EQ(p.middle, QString::fromUtf8(c.middle));
        EXPECT_EQ(p.third, QString::fromUtf8(c.third));
    }
}

TEST_F(ReminderWindows, ALongListHoldsEveryDueRowAndItsFirstFrameMakesOnlyTheLinesItShows) {
    constexpr int kPeople = 3000;
    std::string data = "[pocet]\npocet=" + std::to_string(kPeople) + "\n";
    for (int i = 1; i <= kPeople; ++i)
        data += "[" + std::to_string(i) + "]\njm=Osoba\npr=Cislo" + std::to_string(i) +
                "\ndn=" + std::to_string(15 + i % 5) + "\nmn=12\nrn=1980\nnn=1\nun=7\n";
    writeData(data.c_str());
    kx::MainWindow &w = open();
    int count = 0, madeByFrame = -1, currentAfterEnd = -1;
    QString lastLine, lastName, labelAfterEnd, spokenLast;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // grab paints the window once, so madeCount reflects what the first frame needed.
        f.grab();
        madeByFrame = f.ListBox1->lines()->madeCount();
        count = f.ListBox1->count();
        // Key_End makes the last line current, which sets Label3 to that row's name.
        QTest::keyClick(f.ListBox1, Qt::Key_End);
        currentAfterEnd = f.ListBox1->currentRow();
        labelAfterEnd = f.Label3->text();
        lastName = f.rows().back().name;
        lastLine = f.ListBox1->model()->index(count - 1, 0).data().toString();
        spokenLast = f.ListBox1->model()->index(count - 1, 0).data(Qt::AccessibleTextRole).toString();
        f.Button1->click();
    });
    kx::test::trigger(&w, "Spustit1");
    ASSERT_EQ(form4Shows, 1);
    EXPECT_EQ(count, kPeople);
    EXPECT_GT(madeByFrame, 0);
    // Fewer than 60 of 3000 lines made by the first frame shows they are made as they come into
    // view.
    EXPECT_LT(madeByFrame, 60);
    EXPECT_EQ(currentAfterEnd, kPeople - 1);
    EXPECT_EQ(labelAfterEnd, lastName);
    EXPECT_TRUE(lastLine.startsWith(lastName + " ")) << lastLine.toStdString();
    EXPECT_TRUE(lastLine.contains(QStringLiteral(" § "))) << lastLine.toStdString();
    // A line made on demand also drops the § mark from its spoken form.
    EXPECT_FALSE(spokenLast.contains(QChar(u'§'))) << spokenLast.toStdString();
}

TEST_F(ReminderWindows, AnAutostartShowsEveryOccurrenceOfARepeatingTaskWithinItsNotice) {
    // As the editor and the roll-over left them: occurrences without a notice of
    // their own, and an older file's pr2 for its second occurrence.
    const char *data = "[jine]\r\njine=3\r\n"
                       "[j1]\r\ndd=9\r\nmm=6\r\nyy=2026\r\npr=3\r\ntx=Zalít\r\npe=1\r\ned=\r\ntp=1\r\n"
                       "yy1=2026\r\ndd1=16\r\nmm1=6\r\nyy2=2026\r\ndd2=23\r\nmm2=6\r\n"
                       "[j2]\r\ndd=15\r\nmm=5\r\nyy=2026\r\npr=3\r\ntx=Nájem\r\npe=1\r\ned=\r\ntp=2\r\n"
                       "yy1=2026\r\ndd1=15\r\nmm1=6\r\n"
                       "[j3]\r\ndd=9\r\nmm=6\r\nyy=2026\r\npr=3\r\ntx=Kytky\r\npe=1\r\ned=\r\ntp=1\r\n"
                       "yy1=2026\r\ndd1=16\r\nmm1=6\r\nyy2=2026\r\ndd2=23\r\nmm2=6\r\npr2=1\r\n";
    // Every task has pr=3 and its lines appear from three days before an occurrence: on 12.6 only
    // Nájem's 15.6, on 16.6 no 23.6 yet, on 20.6 Zalít's 23.6 but not Kytky's.
    const struct {
        QDate today;
        QStringList lines;
    } cases[] = {
        {{2026, 6, 12}, {"Cyklický úkol na pondělí 15. 6. (za 3 dny) : Nájem"}},
        {{2026, 6, 13},
         {"Cyklický úkol na pondělí 15. 6. (POZÍTŘÍ) : Nájem", "Cyklický úkol na úterý 16. 6. (za 3 dny) : Zalít",
          "Cyklický úkol na úterý 16. 6. (za 3 dny) : Kytky"}},
        {{2026, 6, 14},
         {"Cyklický úkol na pondělí 15. 6. (ZÍTRA) : Nájem", "Cyklický úkol na úterý 16. 6. (POZÍTŘÍ) : Zalít",
          "Cyklický úkol na úterý 16. 6. (POZÍTŘÍ) : Kytky"}},
        {{2026, 6, 15},
         {"Cyklický úkol na pondělí 15. 6. (DNES) : Nájem", "Cyklický úkol na úterý 16. 6. (ZÍTRA) : Zalít",
          "Cyklický úkol na úterý 16. 6. (ZÍTRA) : Kytky"}},
        {{2026, 6, 16},
         {"Cyklický úkol na úterý 16. 6. (DNES) : Zalít", "Cyklický úkol na úterý 16. 6. (DNES) : Kytky"}},
        {{2026, 6, 20}, {"Cyklický úkol na úterý 23. 6. (za 3 dny) : Zalít"}}, // Kytky's pr2=1 waits
    };
    for (const auto &c : cases) {
        // Clock, data file, window and cached dataini are all renewed, so each day starts from the
        // same file with nothing left from the day before.
        kx::Clock::set(c.today, QTime(9, 0));
        writeData(data);
        window.reset();
        kx::recordsState().dataini.reset();
        form4Shows = 0;
        kx::MainWindow &w = autostart("1");
        QStringList lines;
        whenForm4Shown([&](kx::CurrentReminders &f) {
            lines = items(f);
            f.Button2->click(); // on to the program
        });
        // Going on with Button2 makes upozorneniPriStartu return true.
        EXPECT_TRUE(w.upozorneniPriStartu());
        EXPECT_EQ(form4Shows, 1) << c.today.toString().toStdString();
        // Trimmed because a task line can end in a blank, as "Koupit dárky " does.
        for (QString &line : lines)
            line = line.trimmed();
        EXPECT_EQ(lines, c.lines) << c.today.toString().toStdString() << ": " << lines.join(" / ").toStdString();
    }
}

TEST_F(ReminderWindows, AStopAtAnAutostartSilencesTheEventUntilItsDayAndOpeningShowsNoSecondList) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = autostart("1");
    answerYes();
    bool hasClose = true, openVisible = false, janaAfterStop = true;
    QString caption;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // At an autostart the window has no close button and shows Button2.
        hasClose = f.windowFlags() & Qt::WindowCloseButtonHint;
        openVisible = f.Button2->isVisible();
        caption = f.Button5->text();
        f.ListBox1->setCurrentRow(rowOf(f, "Jana Nováková"));
        f.Button5->click();
        // The stop refills the list without Jana's row.
        janaAfterStop = rowOf(f, "Jana Nováková") >= 0;
        f.Button2->click();
    });
    EXPECT_TRUE(w.upozorneniPriStartu());
    EXPECT_FALSE(hasClose);
    EXPECT_TRUE(openVisible);
    EXPECT_EQ(caption, kx::uiText(157));
    EXPECT_FALSE(janaAfterStop);
    // The stop writes y2=4 into section 1 and logs the box with text 490.
    EXPECT_EQ(stored("1", "y2"), "4");
    EXPECT_TRUE(logged(490));
    EXPECT_TRUE(w.programOpened());
    EXPECT_FALSE(w.endsFromReminders());

    // The main window's first tick does not show the reminders again.
    kx::zapisnastaveni("Runakt", "1");
    w.show();
    whenForm4Shown([](kx::CurrentReminders &f) { f.Button1->click(); });
    w.secondTick().Timer1Timer();
    EXPECT_EQ(form4Shows, 1);
}

TEST_F(ReminderWindows, WithRemindOnceCancelAtAnAutostartStillSavesEveryDismissalAndEndsTheRun) {
    writeData(mwtest::kFixture);
    // Gives the sound setting an existing file to point to.
    home.writeProgramFile("upozorneni.wav", "RIFF");
    kx::zapisnastaveni("Soundaktuse", "1");
    kx::zapisnastaveni("Soundakt", kx::programFile("upozorneni.wav"));
    kx::clearSoundLog();
    kx::MainWindow &w = autostart("2");
    QString caption;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        caption = f.Button5->text();
        f.Button1->click();
    });
    // With Upz "2", Button1 cancels: upozorneniPriStartu returns false and the program ends from
    // the reminders.
    EXPECT_FALSE(w.upozorneniPriStartu());
    EXPECT_EQ(caption, kx::uiText(787));
    // The reminder sound played for the window shown before the main window.
    EXPECT_EQ(kx::soundLog(), QStringList({kx::programFile("upozorneni.wav")}));
    EXPECT_TRUE(w.endsFromReminders());
    // Every shown record gets its y key though no row was chosen: sections 4, 3, 2, 1 and 5 each
    // one.
    EXPECT_EQ(stored("4", "y1"), "0");
    EXPECT_EQ(stored("3", "y2"), "1");
    EXPECT_EQ(stored("2", "y3"), "2");
    EXPECT_EQ(stored("1", "y2"), "4");
    EXPECT_EQ(stored("5", "y4"), "5");
    // Both Run and lastrun hold today, 15.12.2026.
    EXPECT_EQ(kx::nastaveni("Run"), "15.12.2026");
    EXPECT_EQ(kx::nastaveni("lastrun"), "15.12.2026");
}

TEST_F(ReminderWindows, TheDismissalsOfAnAutostartDisplayAreOnDiskWhileItsWindowIsStillOpen) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = autostart("2");
    bool savedWhileOpen = false;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // qWaitFor polls the disk up to the hang limit; the result counts only if the window is
        // still visible afterwards.
        savedWhileOpen = QTest::qWaitFor([&] { return stored("4", "y1") == "0" && stored("5", "y4") == "5"; },
                                         kx::test::kHangMilliseconds) &&
                         f.isVisible();
        f.Button1->click();
    });
    EXPECT_FALSE(w.upozorneniPriStartu());
    EXPECT_TRUE(savedWhileOpen);
}

TEST_F(ReminderWindows, TheReminderSoundStartsWhileItsWindowIsOpenOnceItIsShown) {
    writeData(mwtest::kFixture);
    home.writeProgramFile("upozorneni.wav", "RIFF");
    kx::zapisnastaveni("Soundaktuse", "1");
    kx::zapisnastaveni("Soundakt", kx::programFile("upozorneni.wav"));
    kx::clearSoundLog();
    kx::MainWindow &w = autostart("1");
    bool silentAtShow = false, playedWhileOpen = false;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // Nothing has played at the moment the window first shows.
        silentAtShow = kx::soundLog().isEmpty();
        // 300 ms later, still inside the modal loop, the sound must have played exactly once.
        QTimer::singleShot(300, &f, [&f, &playedWhileOpen] {
            playedWhileOpen = f.isVisible() && kx::soundLog().size() == 1;
            f.Button1->click();
        });
    });
    w.upozorneniPriStartu();
    EXPECT_TRUE(silentAtShow);
    EXPECT_TRUE(playedWhileOpen);
    EXPECT_EQ(kx::soundLog(), QStringList({kx::programFile("upozorneni.wav")})); // once
}

TEST_F(ReminderWindows, AWindowManagerCloseAtAnAutostartIsTheCancelButton) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = autostart("1");
    // An older lastrun, so its overwrite with today can be seen.
    kx::zapisnastaveni("lastrun", "1.1.2026");
    // close() as a window manager would send it; it must act as the cancel button.
    whenForm4Shown([](kx::CurrentReminders &f) { f.close(); });
    EXPECT_FALSE(w.upozorneniPriStartu());
    EXPECT_TRUE(w.endsFromReminders());
    EXPECT_EQ(kx::nastaveni("lastrun"), "15.12.2026");
}

TEST_F(ReminderWindows, NothingToShowGivesTheNoRecordsOrTheNothingDueMessage) {
    // With no data the command logs box 331 and not 330.
    kx::test::trigger(&open(), "Spustit1");
    EXPECT_TRUE(logged(331));
    EXPECT_FALSE(logged(330));
    // The window is dropped and the log cleared before the second case.
    window.reset();
    MessageBoxes::clearLog();
    // A single record whose only date, 1.6, is not due on 15.12, so the command logs 330 instead.
    writeData("[pocet]\npocet=1\n[1]\njm=Ivo\npr=Dub\ndn=1\nmn=6\nrn=1980\nnn=1\nun=7\n");
    kx::test::trigger(&open(), "Spustit1");
    EXPECT_TRUE(logged(330));
    EXPECT_FALSE(logged(331));
    EXPECT_EQ(form4Shows, 0);
}

TEST_F(ReminderWindows, AnAutostartWithNothingDueCountsDownTheTimeoutAndEnds) {
    writeData("[pocet]\npocet=1\n[1]\njm=Ivo\npr=Dub\ndn=1\nmn=6\nrn=1980\nnn=1\nun=7\n");
    for (const char *timeout : {"", "3"}) {
        kx::MainWindow &w = autostart("1");
        // Stored after the window opens but before upozorneniPriStartu, which is what shows the
        // countdown.
        kx::zapisnastaveni("Timeout", timeout);
        QStringList counts;
        bool stillOpen = false;
        whenForm8Shown([&](kx::CountdownWindow &f) {
            counts << f.Label3->text();
            // Ticks are driven by hand; the cap of 20 keeps the loop finite if the window stays
            // open.
            while (f.isVisible() && counts.size() < 20) {
                f.Timer1Timer();
                counts << f.Label3->text();
            }
            stillOpen = f.isVisible();
        });
        EXPECT_FALSE(w.upozorneniPriStartu()) << timeout;
        EXPECT_FALSE(stillOpen);
        // The first label is captured before any tick: an empty Timeout counts 7 down to 0, eight
        // labels, and "3" counts 3 to 0.
        const QStringList expected = QByteArray(timeout).isEmpty() ? QStringList{"7", "6", "5", "4", "3", "2", "1", "0"}
                                                                   : QStringList{"3", "2", "1", "0"};
        EXPECT_EQ(counts, expected);
        EXPECT_TRUE(w.endsFromReminders());
        EXPECT_EQ(kx::nastaveni("Run"), "15.12.2026");
        EXPECT_EQ(kx::nastaveni("lastrun"), "15.12.2026");
        EXPECT_FALSE(logged(330));
        window.reset();
        // Cycles the main loop so the quitting this run left does not end the next iteration's
        // modal loop.
        endedRun();
    }
}

TEST_F(ReminderWindows, TheCountdownsOpenButtonGoesOnToTheProgram) {
    writeData("[pocet]\npocet=1\n[1]\njm=Ivo\npr=Dub\ndn=1\nmn=6\nrn=1980\nnn=1\nun=7\n");
    kx::MainWindow &w = autostart("1");
    // Button1 of the countdown goes on to the program instead of ending it.
    whenForm8Shown([](kx::CountdownWindow &f) { f.Button1->click(); });
    EXPECT_TRUE(w.upozorneniPriStartu());
    EXPECT_TRUE(w.programOpened());
    EXPECT_FALSE(w.endsFromReminders());
    // lastrun is set to today even though the program opens.
    EXPECT_EQ(kx::nastaveni("lastrun"), "15.12.2026");
}

TEST_F(ReminderWindows, StoppingAfterOpeningSwitchesTheReminderOffForGood) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    answerYes();
    bool gone = false;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        f.ListBox1->setCurrentRow(rowOf(f, "Josef Dvořák"));
        f.Button5->click();
        gone = rowOf(f, "Josef Dvořák") < 0;
        f.Button1->click();
    });
    kx::test::trigger(&w, "Spustit1");
    // Outside an autostart the stop logs box 493 and sets the record's nn to 0.
    EXPECT_TRUE(logged(493));
    EXPECT_TRUE(gone);
    EXPECT_EQ(stored("3", "nn"), "0");
    EXPECT_EQ(stored("3", "xx"), "1"); // his death anniversary keeps its own flag
}

TEST_F(ReminderWindows, ATaskRowOffersNoStopMailDialOrPhoto) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    QString label;
    bool stop = true, photo = true;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // Row 1 is the task "Koupit dárky" in the fixture's order.
        f.ListBox1->setCurrentRow(1);
        label = f.Label3->text();
        stop = f.Button5->isEnabled();
        photo = f.Image4->isVisible();
        f.Button1->click();
    });
    kx::test::trigger(&w, "Spustit1");
    // With a task row chosen Label3 shows "---", the stop button is disabled and Image4 is hidden.
    EXPECT_EQ(label, "---");
    EXPECT_FALSE(stop);
    EXPECT_FALSE(photo);
}

// Only a record's row can be stopped: a task's row offers no stop, nor does the
// list a stop has refilled until a row is chosen; a record's row offers it again.
TEST_F(ReminderWindows, TheStopButtonIsOfferedOnlyWhileARecordsRowIsChosen) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    answerYes();
    QStringList seen;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        // Clicks go through the view at the row's centre, as a user's would, rather than through
        // setCurrentRow; a failed ASSERT_GE ends only this lambda.
        const auto click = [&f](int row) {
            ASSERT_GE(row, 0);
            const QRect r = f.ListBox1->visualRect(f.ListBox1->model()->index(row, 0));
            QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
        };
        // First task row in rows(), or -1, which the click's assertion rejects.
        const auto taskRow = [&f] {
            for (int i = 0; i < int(f.rows().size()); ++i)
                if (f.rows()[size_t(i)].isTask())
                    return i;
            return -1;
        };
        const auto note = [&](const char *what) {
            seen << QString::fromLatin1(what) + (f.Button5->isEnabled() ? " on" : " off");
        };
        click(rowOf(f, "Josef Dvořák"));
        note("record");
        f.Button5->click(); // stopped for good: the list is refilled
        note("refilled");
        click(taskRow());
        note("task");
        click(rowOf(f, "Jana Nováková"));
        note("another record");
        click(taskRow());
        note("task again");
        f.Button1->click();
    });
    kx::test::trigger(&w, "Spustit1");
    EXPECT_EQ(seen, (QStringList{"record on", "refilled off", "task off", "another record on", "task again off"}));
}

TEST_F(ReminderWindows, DeletingTheLastShownReminderClosesTheWindowAndReports) {
    // One record and one task, both due today, so the list holds two rows.
    writeData("[pocet]\npocet=1\n[1]\njm=Ivo\npr=Dub\ndn=15\nmn=12\nrn=1980\nnn=1\nun=7\n"
              "[jine]\njine=1\n[j1]\ndd=15\nmm=12\nyy=2026\npr=0\ntx=Zubař\npe=0\n");
    kx::MainWindow &w = open();
    answerYes();
    int linesAfterTask = -1;
    bool stillOpen = true;
    whenForm4Shown([&](kx::CurrentReminders &f) {
        f.ListBox1->setCurrentRow(1); // the task
        // After the Yes answer Button4 deletes the chosen task, leaving one line.
        f.Button4->click();
        linesAfterTask = f.ListBox1->count();
        f.ListBox1->setCurrentRow(0);
        // Deleting the last line closes the window, logs 489 and 331, and leaves both counts in
        // data.ini at 0.
        f.Button4->click();
        stillOpen = f.isVisible();
    });
    kx::test::trigger(&w, "Spustit1");
    EXPECT_EQ(linesAfterTask, 1);
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(logged(489));
    EXPECT_TRUE(logged(331));
    EXPECT_EQ(stored("pocet", "pocet"), "0");
    EXPECT_EQ(stored("jine", "jine"), "0");
    EXPECT_EQ(kx::remindersState().otevreneupozorneni, 0);
}

TEST(RecordLinks, AddressesArePercentEncodedIntoOneUrl) {
    // An address holding ? and & must not become a query: mailUrl keeps it all in the path,
    // percent-encoded.
    const QUrl mail = kx::mailUrl("jana?cc=x@y.cz&subject=Hi@example.cz");
    EXPECT_EQ(mail.scheme(), "mailto");
    const QByteArray encoded = mail.toEncoded();
    EXPECT_FALSE(encoded.contains('?')) << encoded.constData();
    EXPECT_FALSE(encoded.contains('&')) << encoded.constData();
    EXPECT_TRUE(mail.query().isEmpty());
    EXPECT_EQ(mail.path(QUrl::FullyDecoded), "jana?cc=x@y.cz&subject=Hi@example.cz");
    // A plain address passes through unchanged.
    EXPECT_EQ(kx::mailUrl("jana.novakova@example.cz").toEncoded(), "mailto:jana.novakova@example.cz");
    // Neither the & nor the blanks may appear raw in the encoded telephone URL.
    const QUrl tel = kx::telephoneUrl("+420 123 456&x");
    EXPECT_EQ(tel.scheme(), "tel");
    EXPECT_FALSE(tel.toEncoded().contains('&'));
    EXPECT_FALSE(tel.toEncoded().contains(' '));
}

} // namespace
