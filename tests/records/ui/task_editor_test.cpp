// The task editor: what a save writes, what it refuses, how stored tasks open,
// and what the caller learns afterwards.
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "records/ui/task_editor.h"
#include "support/shown_boxes.h"
#include "support/testenv.h"
#include "support/user_keys.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QSpinBox>
#include <sys/stat.h>

using namespace kx;
using Answer = MessageBoxes::Answer;

namespace {

// Shared setup for the editor tests: fixes the clock, counts refreshes and gives helpers to load a
// data file, open editors, script answers to message boxes and read back what was written.
class TaskEditorTests : public test::Fixture {
protected:
    void SetUp() override {
        zjistijazyk();
        // Fixing the clock at 1 March 2026, 10:00 makes "today" the same in every test, so
        // 28.2.2026 counts as passed, a new editor's lists start at day 1 and month 3, and the
        // default end date is derived from this day.
        Clock::set(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        refreshes = 0;
        // The hook captures this, so TearDown clears it; otherwise a refresh after the test would
        // call into a destroyed fixture.
        programCommands().refresh = [this] {
            ++refreshes;
            // What the refresh finds in the data file at that moment.
            occurrencesAtRefresh = taskOccurrences(*recordsState().dataini, 1).size();
        };
    }
    void TearDown() override { programCommands().refresh = nullptr; }

    // Loops call this once per case, so each case starts from the same file and task numbering
    // starts again at j1; an empty string gives a data file with no tasks.
    void useData(const QString &ini) {
        home.writeProgramFile("data.ini", ini);
        otevridata();
    }
    // Answers the questions whose text is `yesTo` with Yes, the others as usual.
    void answerYesTo(const QStringList &yesTo) {
        // Matching is on the exact box text. A listed text gets Ok in an OkCancel box and Yes in
        // any other kind. Any other text gets No in a YesNo box, Cancel in an OkCancel or
        // YesNoCancel box, and Ok otherwise.
        MessageBoxes::setResponder([yesTo](const MessageBoxes::Shown &s) {
            if (yesTo.contains(s.text))
                return s.kind == MessageBoxes::Kind::OkCancel ? Answer::Ok : Answer::Yes;
            switch (s.kind) {
            case MessageBoxes::Kind::YesNo: return Answer::No;
            case MessageBoxes::Kind::OkCancel:
            case MessageBoxes::Kind::YesNoCancel: return Answer::Cancel;
            default: return Answer::Ok;
            }
        });
    }
    // FormShow fills the fields before a test reads them; the returned pointer owns the editor, so
    // it closes at the end of its scope.
    std::unique_ptr<TaskEditor> openNew() {
        auto f = std::make_unique<TaskEditor>();
        f->FormShow();
        return f;
    }
    // n is the task's number as in its section name, so openTask(1) edits section j1.
    std::unique_ptr<TaskEditor> openTask(int n) {
        auto f = std::make_unique<TaskEditor>(nullptr, TaskEditor::Edit, n);
        f->FormShow();
        return f;
    }
    // Setting DateEdit1 is enough, because the day, month and year lists follow the field, as
    // TheDateFieldAndItsListsShowOneDate shows.
    static void fill(TaskEditor &f, const QString &text, const QDate &date) {
        f.Memo1->setPlainText(text);
        f.DateEdit1->setDate(date);
    }
    // The whole log since the last clear is searched, so a loop clears it before each case to keep
    // an earlier message from counting.
    static bool shown(const QString &text) {
        for (const auto &s : MessageBoxes::log())
            if (s.text == text)
                return true;
        return false;
    }
    // Loading the file from disk checks what a save really wrote, not what the editor holds in
    // memory.
    IniDocument saved() const {
        IniDocument doc;
        doc.load(dataFilePath());
        return doc;
    }

    int refreshes = 0;
    // Stays -1 until the refresh hook runs, so a test can tell "never refreshed" from "refreshed
    // and saw no occurrences".
    qsizetype occurrencesAtRefresh = -1;
};

} // namespace

// A new task on 5.3.2026 at 7:05 that repeats weekly, with notice index 1 and the RadioButton6 end
// option. Its first ten keys follow a fixed order. The text is stored with each line break escaped
// and a trailing escaped break. The task count in jine becomes 1, and the first of its 52
// occurrences is 12.3.2026, one week after 5.3.
TEST_F(TaskEditorTests, NewWeeklyTaskWritesItsKeysInOrderWithItsOccurrences) {
    useData("");
    auto f = openNew();
    fill(*f, "Zaplatit\nnájem", QDate(2026, 3, 5));
    f->CheckBox2->setChecked(true);
    f->SpinEdit2->setValue(7);
    f->SpinEdit3->setValue(5);
    f->ComboBox6->setCurrentIndex(1); // "1 den"
    f->CheckBox1->setChecked(true);
    f->RadioButton1->setChecked(true);
    f->RadioButton6->setChecked(true);
    f->Button1Click();

    const IniDocument doc = saved();
    const QStringList keys = doc.readSection("j1");
    ASSERT_GE(keys.size(), 10);
    EXPECT_EQ(keys.mid(0, 10), (QStringList{"dd", "mm", "yy", "pr", "ch", "cm", "tx", "pe", "ed", "tp"}));
    const QStringList expected{"5", "3", "2026", "1", "7", "5", "Zaplatit\\nnájem\\n", "1", "", "1"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(doc.readString("j1", keys[i]), expected[i]) << keys[i].toStdString();
    // No pd key is written for this task.
    EXPECT_FALSE(doc.valueExists("j1", "pd"));
    EXPECT_EQ(doc.readString("jine", "jine"), "1");
    const QList<QDate> occ = taskOccurrences(doc, 1);
    ASSERT_EQ(occ.size(), 52);
    EXPECT_EQ(occ.first(), QDate(2026, 3, 12));
    // The refresh came after the roll-over and saw the occurrences.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(occurrencesAtRefresh, 52);
    EXPECT_EQ(f->outcome(), TaskEditor::Saved);
}

// Each case sets the kind, the period N and the notice index, then expects uiText(507) and no j1
// section when the notice is too long. For weekly, index 8 ("2 týdny") is refused and index 7 ("1
// týden") is kept, so a notice equal to the period passes. For every 10 days, index 8 is refused
// and index 7 passes. Monthly and yearly accept index 9.
TEST_F(TaskEditorTests, ANoticeLongerThanThePeriodIsRefused) {
    struct Case {
        const char *what;
        int kind;   // 1 weekly, 2 monthly, 3 every N days, 4 yearly
        int period; // N
        int lead;   // index of the notice list
        bool refused;
    };
    const Case cases[] = {
        {"weekly, 2 týdny", 1, 5, 8, true},          {"weekly, 1 týden", 1, 5, 7, false},
        {"every 3 days, 4 dny", 3, 3, 4, true},      {"every 10 days, 2 týdny", 3, 10, 8, true},
        {"every 10 days, 1 týden", 3, 10, 7, false}, {"monthly, 3 týdny", 2, 5, 9, false},
        {"yearly, 3 týdny", 4, 5, 9, false},
    };
    for (const Case &c : cases) {
        useData("");
        MessageBoxes::clearLog();
        auto f = openNew();
        fill(*f, "Úkol", QDate(2026, 3, 5));
        f->CheckBox1->setChecked(true);
        // N is set before the kind button, because changing SpinEdit1 selects "every N days" (see
        // ChangingTheHourOfAWeeklyTaskKeepsItWeekly). Setting it afterwards would override weekly,
        // monthly or yearly.
        f->SpinEdit1->setValue(c.period);
        QRadioButton *kind[] = {f->RadioButton1, f->RadioButton2, f->RadioButton3, f->RadioButton4};
        kind[c.kind - 1]->setChecked(true);
        f->RadioButton6->setChecked(true);
        f->ComboBox6->setCurrentIndex(c.lead);
        f->Button1Click();
        EXPECT_EQ(shown(uiText(507)), c.refused) << c.what;
        EXPECT_EQ(saved().sectionExists("j1"), !c.refused) << c.what;
    }
}

TEST_F(TaskEditorTests, ADateThatHasPassedIsSavedOnlyWhenTheUserSaysYes) {
    // The question uiText(505) comes for 28.2.2026, the day before the fixed today, in both
    // passes. Only a Yes answer lets the save write j1.
    for (const bool yes : {false, true}) {
        useData("");
        MessageBoxes::clearLog();
        if (yes)
            answerYesTo({uiText(505)});
        auto f = openNew();
        fill(*f, "Včera", QDate(2026, 2, 28));
        f->Button1Click();
        EXPECT_TRUE(shown(uiText(505)));
        EXPECT_EQ(saved().sectionExists("j1"), yes);
    }
}

// The stored series starts on 20.12.2025, before the clock's 5.12.2026, so 505 is answered Yes.
// Only the end date decides the outcome: an end of today or later is saved, yesterday is refused
// with 506. The stored data has no yy1 key, so one appears only when a save went through.
TEST_F(TaskEditorTests, AnOngoingSeriesCanBeSavedAgainAndEndsBeforeItsStartOrTodayAreRefused) {
    Clock::set(QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
    struct Case {
        const char *what;
        QString end;
        bool refused;
    };
    const Case cases[] = {
        {"ongoing series, end ahead", "10.12.2026", false},
        {"end today", "5.12.2026", false},
        {"end yesterday", "4.12.2026", true},
        {"end tomorrow", "6.12.2026", false},
    };
    for (const Case &c : cases) {
        useData(QString("[jine]\r\njine=1\r\n[j1]\r\ndd=20\r\nmm=12\r\nyy=2025\r\npr=1\r\ntx=Série\\n\r\n"
                        "pe=1\r\ned=%1\r\ntp=1\r\n")
                    .arg(c.end));
        MessageBoxes::clearLog();
        answerYesTo({uiText(505)});
        auto f = openTask(1);
        EXPECT_TRUE(f->RadioButton5->isChecked()) << c.what;
        f->Button1Click();
        EXPECT_EQ(shown(uiText(506)), c.refused) << c.what;
        EXPECT_EQ(saved().valueExists("j1", "yy1"), !c.refused) << c.what;
    }
    // An end before the task's own date.
    useData("");
    MessageBoxes::clearLog();
    auto f = openNew();
    fill(*f, "Později", QDate(2026, 12, 20));
    f->CheckBox1->setChecked(true);
    f->RadioButton5->setChecked(true);
    f->DateEdit2->setDate(QDate(2026, 12, 10));
    f->Button1Click();
    EXPECT_TRUE(shown(uiText(506)));
    EXPECT_FALSE(saved().sectionExists("j1"));
}

// Year 999 is not offered in the year list, so the list falls back to the clock's year 2026
// instead of showing no choice. Year 2001 is added and kept, and saving it after a Yes to the
// passed-date question writes 2001 back.
TEST_F(TaskEditorTests, StoredYearsOutsideTheListOpenWithAYearNeverAnEmptyChoice) {
    useData("[jine]\r\njine=2\r\n"
            "[j1]\r\ndd=24\r\nmm=12\r\nyy=999\r\npr=0\r\ntx=Vánoce\\n\r\npe=0\r\n"
            "[j2]\r\ndd=1\r\nmm=5\r\nyy=2001\r\npr=0\r\ntx=Dávno\\n\r\npe=0\r\n");
    auto f = openTask(1);
    EXPECT_EQ(f->ComboBox3->currentText(), "2026");
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_TRUE(f->RadioButton4->isChecked());
    EXPECT_TRUE(f->RadioButton6->isChecked());

    auto g = openTask(2);
    EXPECT_EQ(g->ComboBox3->currentText(), "2001");
    EXPECT_EQ(g->DateEdit1->date(), QDate(2001, 5, 1));
    answerYesTo({uiText(505)});
    g->Button1Click();
    EXPECT_EQ(saved().readString("j2", "yy"), "2001");
}

// pr=30 matches no entry in the notice list, so the list shows index -1. The save keeps the stored
// 30 instead of writing the index.
TEST_F(TaskEditorTests, AStoredNoticeOutsideTheListIsKeptNotWrittenAsMinusOne) {
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=5\r\nmm=3\r\nyy=2026\r\npr=30\r\ntx=Měsíčně\\n\r\npe=1\r\ned=\r\ntp=2\r\n");
    auto f = openTask(1);
    EXPECT_EQ(f->ComboBox6->currentIndex(), -1);
    f->Button1Click();
    EXPECT_EQ(saved().readString("j1", "pr"), "30");
    EXPECT_FALSE(shown(uiText(507))); // 30 days fit a monthly task
}

// ch=0 and cm=0 open as a task without a time: the time check box is off and the hour box
// disabled. The save then writes no ch or cm and shows uiText(342), as an edited task does in the
// alarm mode further down.
TEST_F(TaskEditorTests, ATaskAtMidnightOpensWithoutATimeAndLosesItsTimeKeysWhenSaved) {
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=5\r\nmm=3\r\nyy=2026\r\npr=0\r\nch=0\r\ncm=0\r\ntx=Půlnoc\\n\r\npe=0\r\n");
    auto f = openTask(1);
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->SpinEdit2->isEnabled());
    f->Button1Click();
    const IniDocument doc = saved();
    EXPECT_FALSE(doc.valueExists("j1", "ch"));
    EXPECT_FALSE(doc.valueExists("j1", "cm"));
    EXPECT_TRUE(shown(uiText(342)));
}

// Changing the hour leaves the weekly kind chosen, while changing SpinEdit1 switches the kind to
// "every N days".
TEST_F(TaskEditorTests, ChangingTheHourOfAWeeklyTaskKeepsItWeekly) {
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=5\r\nmm=3\r\nyy=2026\r\npr=0\r\nch=8\r\ncm=0\r\ntx=T\\n\r\npe=1\r\ned="
            "\r\ntp=1\r\n");
    auto f = openTask(1);
    f->SpinEdit2->setValue(9);
    EXPECT_TRUE(f->RadioButton1->isChecked());
    f->SpinEdit1->setValue(7); // the number of days does choose "every N days"
    EXPECT_TRUE(f->RadioButton3->isChecked());
}

// Cancel after an edit leaves data.ini byte for byte as it was, reports Unchanged and never calls
// the refresh hook.
TEST_F(TaskEditorTests, CancellingAnEditWritesNothingAndReportsNoChange) {
    const QString ini = "[jine]\r\njine=1\r\n[j1]\r\ndd=5\r\nmm=3\r\nyy=2026\r\npr=0\r\ntx=T\\n\r\npe=0\r\n";
    useData(ini);
    const QByteArray before = home.readProgramFile("data.ini");
    auto f = openTask(1);
    f->Memo1->setPlainText("jiný text");
    f->Button2->click();
    EXPECT_EQ(home.readProgramFile("data.ini"), before);
    EXPECT_EQ(f->outcome(), TaskEditor::Unchanged);
    EXPECT_EQ(refreshes, 0);
}

// A Yes to uiText(344) after the first save empties the editor for another new task and hides the
// delete button. Cancelling that task still reports Saved, because one save already happened, and
// the file holds one task.
TEST_F(TaskEditorTests, AfterASaveTheCallerRefreshesEvenIfTheNextNewTaskIsCancelled) {
    useData("");
    answerYesTo({uiText(344)});
    auto f = openNew();
    fill(*f, "První", QDate(2026, 3, 5));
    f->Button1Click();
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty()); // a further new task
    EXPECT_FALSE(f->Button3->isVisibleTo(f.get()));
    f->Button2->click();
    EXPECT_EQ(f->outcome(), TaskEditor::Saved);
    EXPECT_EQ(saved().readString("jine", "jine"), "1");
}

// Day index 0 is the "Den" entry, so there is no day and uiText(340) appears. Day 31 with month
// index 4 gives 31 April and uiText(497). A valid 5 April with empty text gives 340 again, so 340
// also covers a missing text. The log is cleared first so the earlier 340 cannot satisfy the
// check.
TEST_F(TaskEditorTests, IncompleteOrImpossibleDatesAreRefused) {
    useData("");
    auto f = openNew();
    f->Memo1->setPlainText("Bez data");
    f->ComboBox4->setCurrentIndex(0); // "Den"
    f->Button1Click();
    EXPECT_TRUE(shown(uiText(340)));
    f->ComboBox4->setCurrentIndex(31);
    f->ComboBox5->setCurrentIndex(4); // 31 April
    f->Button1Click();
    EXPECT_TRUE(shown(uiText(497)));
    f->Memo1->clear();
    f->ComboBox4->setCurrentIndex(5);
    MessageBoxes::clearLog();
    f->Button1Click();
    EXPECT_TRUE(shown(uiText(340)));
    EXPECT_FALSE(saved().sectionExists("j1"));
}

// For each stored Default value, the new editor's notice index must equal both the expected index
// and standardNotices().tasks.index. The editor and the settings reader must therefore agree on
// every one of these strings.
TEST_F(TaskEditorTests, ANewTasksNoticeIsTheTasksStandardAsTheSettingsReadIt) {
    useData("");
    const struct {
        const char *stored;
        int index; // of the notice list, "0 dnů" first
    } cases[] = {
        {"676633", 3}, {"69x6", 3}, {"9", 3}, {"6a6633", 3}, {"12345", 3}, {"", 3}, {"67663a", 3}, {"676637", 7},
    };
    for (const auto &c : cases) {
        zapisnastaveni("Default", QString::fromLatin1(c.stored));
        const auto f = openNew();
        EXPECT_EQ(f->ComboBox6->currentIndex(), c.index) << c.stored;
        EXPECT_EQ(f->ComboBox6->currentIndex(), kx::standardNotices().tasks.index) << c.stored;
    }
}

TEST_F(TaskEditorTests, ANewTaskTakesTheCalendarsDateAndTheStandardNotice) {
    useData("");
    zapisnastaveni("Default", "676632");
    // The fourth argument is the calendar's date: day index 14 and month index 7 show that list
    // indexes equal day and month numbers. The title is uiText(238).
    TaskEditor f(nullptr, TaskEditor::New, 0, QDate(2026, 7, 14));
    f.FormShow();
    EXPECT_EQ(f.ComboBox4->currentIndex(), 14);
    EXPECT_EQ(f.ComboBox5->currentIndex(), 7);
    EXPECT_EQ(f.ComboBox3->currentText(), "2026");
    EXPECT_EQ(f.ComboBox6->currentIndex(), 2);
    EXPECT_EQ(f.DateEdit2->date(), QDate(2026, 5, 2)); // today + 62 days
    EXPECT_EQ(f.windowTitle(), uiText(238));
    // The calendar's date is for that task: a further new task starts today.
    f.FormShow();
    EXPECT_EQ(f.DateEdit1->date(), QDate(2026, 3, 1));
}

// In alarm mode, deleting asks in an OkCancel box. With no scripted answer the box is cancelled
// and j2 stays. After a Yes to uiText(489), j1 is removed, j2's task is renumbered to j1, the
// count drops to 1, the outcome is Deleted and uiText(332) follows.
TEST_F(TaskEditorTests, DeletingInTheAlarmModeAsksInItsOwnBoxAndMovesTheLastTaskIn) {
    useData("[jine]\r\njine=2\r\n[j1]\r\ndd=5\r\nmm=3\r\nyy=2026\r\ntx=A\\n\r\npe=0\r\n"
            "[j2]\r\ndd=6\r\nmm=3\r\nyy=2026\r\ntx=B\\n\r\npe=1\r\ned=\r\ntp=1\r\n");
    auto f = openTask(1);
    f->setAlarmMode(true);
    f->Button3Click(); // the box is closed without yes
    EXPECT_TRUE(saved().sectionExists("j2"));
    ASSERT_FALSE(MessageBoxes::log().isEmpty());
    EXPECT_EQ(MessageBoxes::log().last().kind, MessageBoxes::Kind::OkCancel);

    answerYesTo({uiText(489)});
    f->Button3Click();
    const IniDocument doc = saved();
    EXPECT_EQ(doc.readString("jine", "jine"), "1");
    EXPECT_EQ(doc.readString("j1", "tx"), "B\\n");
    EXPECT_FALSE(taskOccurrences(doc, 1).isEmpty()); // rolled over under its new number
    EXPECT_EQ(f->outcome(), TaskEditor::Deleted);
    EXPECT_TRUE(shown(uiText(332)));
}

// setAlarmMode toggles the stays-on-top flag both ways. Both alarm boxes always carry the flag. In
// the question, Button2 is the default and answers Yes, while closing the window counts as No.
TEST_F(TaskEditorTests, TheAlarmModeStaysOnTopAndItsBoxesToo) {
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\ntx=A\\n\r\npe=0\r\n");
    auto f = openTask(1);
    f->setAlarmMode(true);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    f->setAlarmMode(false);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);

    TaskAlarmQuestion question(nullptr, uiText(485), uiText(489), uiText(62), uiText(60));
    EXPECT_TRUE(question.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(question.Button2->isDefault());
    question.Button2->click();
    EXPECT_EQ(question.outcome(), TaskAlarmQuestion::Yes);
    TaskAlarmQuestion closed(nullptr, uiText(485), uiText(489), uiText(62), uiText(60));
    closed.reject(); // the window's close button
    EXPECT_EQ(closed.outcome(), TaskAlarmQuestion::No);

    TaskAlarmNotice note(nullptr, uiText(342));
    EXPECT_TRUE(note.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(note.windowTitle(), uiText(468));
    EXPECT_EQ(note.Label1->text(), uiText(342));
}

// show and processEvents let the layout set real sizes. A label lower than two line spacings holds
// one line, and the notice must be at least 100 pixels wider than its caption text.
TEST_F(TaskEditorTests, TheAlarmBoxesShowAShortMessageOnOneLineAndTheirCaptionWhole) {
    TaskAlarmNotice note(nullptr, uiText(342));
    note.show();
    QApplication::processEvents();
    const QFontMetrics fm(note.Label1->font());
    EXPECT_LT(note.Label1->height(), 2 * fm.lineSpacing()) << "the notice wraps a one-line message";
    EXPECT_GE(note.width(), fm.horizontalAdvance(uiText(468)) + 100) << "no room for the caption";

    TaskAlarmQuestion question(nullptr, uiText(485), uiText(489), uiText(62), uiText(60));
    question.show();
    QApplication::processEvents();
    EXPECT_LT(question.Label1->height(), 2 * fm.lineSpacing()) << "the question wraps a one-line text";
}

// anyOpen reports true while an editor is shown and false again after reject. The stored escaped
// break in tx opens as a real line break in Memo1.
TEST_F(TaskEditorTests, WhileOpenTheEditorIsMarkedOpen) {
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\ntx=A\\n\r\npe=0\r\n");
    TaskEditor f(nullptr, TaskEditor::Edit, 1);
    f.show();
    EXPECT_TRUE(TaskEditor::anyOpen());
    EXPECT_EQ(f.Memo1->toPlainText(), "A\n");
    f.reject();
    EXPECT_FALSE(TaskEditor::anyOpen());
}

// The data file is made read-only and reloaded, so every save fails. In both passes, repeating or
// not, the editor reports the file and the reason, does not offer another task, keeps the typed
// text, reports Unchanged and leaves the file bytes as they were.
TEST_F(TaskEditorTests, ASaveThatFailsIsToldAndTheEditorKeepsTheTask) {
    useData("[jine]\r\njine=0\r\n\r\n");
    const QByteArray before = home.readProgramFile("data.ini");
    ::chmod(QFile::encodeName(dataFilePath()).constData(), 0444);
    otevridata();
    for (const bool repeats : {false, true}) {
        MessageBoxes::clearLog();
        auto f = openNew();
        fill(*f, "Zaplatit", QDate(2026, 3, 5));
        f->CheckBox1->setChecked(repeats);
        f->Button1Click();
        EXPECT_TRUE(shown(uiText(kTextDataNotSaved).arg(dataFilePath(), uiText(kTextReasonNoPermission)))) << repeats;
        EXPECT_FALSE(shown(uiText(344))) << repeats; // no "saved, another one?"
        EXPECT_EQ(f->Memo1->toPlainText(), "Zaplatit");
        EXPECT_EQ(f->outcome(), TaskEditor::Unchanged);
        EXPECT_EQ(taskCount(*recordsState().dataini), 0); // nothing half saved stays in memory
    }
    EXPECT_EQ(home.readProgramFile("data.ini"), before);
}

TEST_F(TaskEditorTests, TheDateFieldAndItsListsShowOneDate) {
    useData("");
    auto f = openNew();
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt sends only for a user's
    // choice, so the helper emits it to imitate a pick.
    const auto pick = [](QComboBox *list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    pick(f->ComboBox4, 10);
    EXPECT_EQ(f->DateEdit1->date(), QDate(2026, 3, 10));
    pick(f->ComboBox5, 7);
    // Year list entries are found by their text, because a year's index is not the year.
    pick(f->ComboBox3, f->ComboBox3->findText("2027"));
    EXPECT_EQ(f->DateEdit1->date(), QDate(2027, 7, 10));
    // 31 in a month of 30 days: no date to show, and the save refuses it.
    pick(f->ComboBox4, 31);
    pick(f->ComboBox5, 4);
    EXPECT_TRUE(f->DateEdit1->showsNoDate());
    // A date typed into the field moves the lists.
    f->DateEdit1->setFocus();
    QTest::keyClick(f->DateEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->DateEdit1, "5.11.2026");
    EXPECT_EQ(f->ComboBox4->currentIndex(), 5);
    EXPECT_EQ(f->ComboBox5->currentIndex(), 11);
    EXPECT_EQ(f->ComboBox3->currentText(), "2026");
}

// Minutes are padded to two digits while the hour is not, giving "9 : 00" and "05".
TEST_F(TaskEditorTests, TheMinutesShowTwoDigits) {
    useData("");
    auto f = openNew();
    f->CheckBox2->setChecked(true);
    f->SpinEdit2->setValue(9);
    f->SpinEdit3->setValue(0);
    EXPECT_EQ(f->SpinEdit2->text() + " : " + f->SpinEdit3->text(), "9 : 00");
    f->SpinEdit3->setValue(5);
    EXPECT_EQ(f->SpinEdit3->text(), "05");
}

// The clock is set to 8.4.2026, so a new editor opens on that date. Each step picks one list and
// checks the field text. 31 with April and 29 with February 2026 show "--.--.----". Moving to May
// or to leap year 2028 turns the same day back into a date. Day index 0 always shows no date.
TEST_F(TaskEditorTests, ListsThatFormNoDateLeaveTheFieldWithoutADate) {
    Clock::set(QDateTime(QDate(2026, 4, 8), QTime(10, 0)));
    useData("[jine]\r\njine=1\r\n[j1]\r\ndd=31\r\nmm=4\r\nyy=2026\r\npr=0\r\ntx=Duben\\n\r\npe=0\r\n");
    const auto pick = [](QComboBox *list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    struct Step {
        const char *what;
        int list; // 0 day, 1 month, 2 year
        int index;
        QString field; // what the field shows
    };
    const QString none = QStringLiteral("--.--.----");
    const Step steps[] = {
        {"31 with April", 0, 31, none},
        {"then May", 1, 5, QStringLiteral("31.5.2026")},
        {"30 with May", 0, 30, QStringLiteral("30.5.2026")},
        {"then February", 1, 2, none},
        {"29 with February 2026", 0, 29, none},
        {"then 2028", 2, 2028, QStringLiteral("29.2.2028")},
        {"no day", 0, 0, none},
    };
    auto f = openNew();
    EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("8.4.2026"));
    for (const Step &s : steps) {
        QComboBox *lists[] = {f->ComboBox4, f->ComboBox5, f->ComboBox3};
        // For the year list, index holds the year itself and is looked up by text; for the other
        // lists it is the list index.
        pick(lists[s.list], s.list == 2 ? f->ComboBox3->findText(QString::number(s.index)) : s.index);
        EXPECT_EQ(f->DateEdit1->text(), s.field) << s.what;
        EXPECT_EQ(f->DateEdit1->showsNoDate(), s.field == none) << s.what;
    }
    // The save's message stays as it was.
    pick(f->ComboBox4, 31);
    pick(f->ComboBox5, 4);
    f->Memo1->setPlainText("Duben");
    MessageBoxes::clearLog();
    // j1 already exists, so a new task would be j2; its absence shows the refused 31 April wrote
    // nothing.
    f->Button1Click();
    EXPECT_TRUE(shown(uiText(497)));
    EXPECT_FALSE(saved().sectionExists("j2"));
    // A stored task on a day its month lacks opens without a date in the field.
    auto g = openTask(1);
    EXPECT_EQ(g->ComboBox4->currentIndex(), 31);
    EXPECT_EQ(g->ComboBox5->currentIndex(), 4);
    EXPECT_TRUE(g->DateEdit1->showsNoDate());
}

// Each typed text is no valid date, and Tab shows exactly one message: 497 for a day the month
// lacks, kTextUnfinishedDate for a two-digit year. The field keeps both focus and the typed text,
// and the lists stay on the fixed today. A save repeats the message and writes nothing. Then
// typing 5.3.2026 over the text is accepted without a message, and the save writes day 5, month 3.
TEST_F(TaskEditorTests, ADateThatCannotBeKeptIsSaidAndStaysInItsFieldUntilAWholeDateIsTyped) {
    const struct {
        const char *typed;
        int text;
    } cases[] = {{"29.2.2001", 497}, {"31.4.2026", 497}, {"31.9.2026", 497}, {"12.6.75", kTextUnfinishedDate}};
    for (const auto &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        useData("");
        TaskEditor f;
        f.show();
        // The window must be active for setFocus and the simulated key clicks to reach the date
        // field.
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Memo1->setPlainText("Úkol");
        f.DateEdit1->setFocus();
        QTest::keyClick(f.DateEdit1, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : typed)
            QTest::keyClick(f.DateEdit1, ch.toLatin1());
        MessageBoxes::clearLog();
        QTest::keyClick(f.DateEdit1, Qt::Key_Tab);
        ASSERT_EQ(MessageBoxes::log().size(), 1) << c.typed;
        EXPECT_EQ(MessageBoxes::log().first().text, uiText(c.text)) << c.typed;
        EXPECT_TRUE(f.DateEdit1->hasFocus()) << c.typed;
        EXPECT_EQ(f.DateEdit1->text(), typed);
        EXPECT_EQ(f.ComboBox4->currentIndex(), 1) << c.typed; // today, 1.3.2026
        EXPECT_EQ(f.ComboBox5->currentIndex(), 3);
        // The save says it again and writes nothing.
        f.Button1Click();
        EXPECT_EQ(MessageBoxes::log().size(), 2);
        EXPECT_EQ(MessageBoxes::log().last().text, uiText(c.text));
        EXPECT_FALSE(saved().sectionExists("j1")) << c.typed;
        EXPECT_TRUE(f.isVisible());
        // A whole date typed over the kept text is taken.
        for (const QChar ch : QStringLiteral("5.3.2026"))
            QTest::keyClick(f.DateEdit1, ch.toLatin1());
        QTest::keyClick(f.DateEdit1, Qt::Key_Tab);
        EXPECT_EQ(MessageBoxes::log().size(), 2) << c.typed;
        EXPECT_FALSE(f.DateEdit1->hasFocus());
        EXPECT_EQ(f.ComboBox4->currentIndex(), 5);
        f.Button1Click();
        EXPECT_EQ(saved().readString("j1", "dd"), "5") << c.typed;
        EXPECT_EQ(saved().readString("j1", "mm"), "3");
    }
}

// After the message the kept date edits as any text, in the editor and in the
// alarm of a due task (whose messages come in its own box); a click on the save
// button with a text that is no whole date shows one message and saves nothing,
// and a whole date made or typed afterwards is the one saved.
TEST_F(TaskEditorTests, AfterTheMessageTheDateEditsAsTextAndOnlyAWholeDateIsSaved) {
    for (const bool alarm : {false, true}) {
        for (const test::KeptTextEdit &c : test::keptTextEdits("2026")) {
            const std::string how = std::string(alarm ? "alarm, " : "new task, ") + c.how;
            useData(alarm ? "[jine]\r\njine=1\r\n[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\npr=0\r\ntx=Zubař\\n\r\npe=0\r\n"
                          : "");
            TaskEditor f(nullptr, alarm ? TaskEditor::Edit : TaskEditor::New, alarm ? 1 : 0);
            f.setAlarmMode(alarm);
            f.show();
            QApplication::setActiveWindow(&f);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            test::ShownBoxes boxes;
            if (!alarm)
                f.Memo1->setPlainText("Úkol");
            f.DateEdit1->setFocus();
            test::press(Qt::Key_A, Qt::ControlModifier);
            test::typeKeys("31.4.2026");
            test::press(Qt::Key_Tab);
            ASSERT_EQ(boxes.texts, QStringList{uiText(497)}) << how;
            test::press(c.keys);
            test::typeKeys(c.typed);
            EXPECT_EQ(f.DateEdit1->text(), c.text) << how;
            QString whole = c.text;
            if (!c.whole) {
                QTest::mouseClick(f.Button1, Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_EQ(boxes.texts.size(), 2) << how << ": one message for the click";
                EXPECT_EQ(boxes.texts.last(), uiText(497)) << how;
                EXPECT_EQ(saved().readString("j1", "mm"), alarm ? "3" : "") << how;
                EXPECT_TRUE(f.isVisible()) << how;
                EXPECT_TRUE(f.DateEdit1->hasFocus()) << how;
                EXPECT_EQ(f.DateEdit1->text(), c.text) << how;
                whole = "30.4.2026"; // typed over the text, which stands selected
                test::typeKeys(whole);
            }
            boxes.texts.clear();
            QTest::mouseClick(f.Button1, Qt::LeftButton); // a new task: "another?" is answered No
            EXPECT_EQ(boxes.texts, QStringList{uiText(alarm ? 342 : 344)}) << how;
            // The date actually saved is parsed from whichever whole date ended in the field, so
            // day and month checks follow each case.
            const QDate d = QDate::fromString(whole, "d.M.yyyy");
            EXPECT_EQ(saved().readString("j1", "dd"), QString::number(d.day())) << how;
            EXPECT_EQ(saved().readString("j1", "mm"), QString::number(d.month())) << how;
            EXPECT_EQ(saved().readString("j1", "yy"), "2026") << how;
            EXPECT_FALSE(f.isVisible()) << how;
        }
    }
}

// A refused date is mended in the lists beside the field: going to them says
// nothing, and what they show then is the date the field shows.
TEST_F(TaskEditorTests, TheListsBesideTheFieldMendARefusedDate) {
    useData("");
    TaskEditor f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    test::ShownBoxes boxes;
    f.Memo1->setPlainText("Úkol");
    f.DateEdit1->setFocus();
    test::press(Qt::Key_A, Qt::ControlModifier);
    test::typeKeys("31.9.2026");
    test::press(Qt::Key_Tab);
    ASSERT_EQ(boxes.texts.size(), 1);
    f.ComboBox5->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts.size(), 1) << "the lists are no leaving";
    EXPECT_EQ(f.DateEdit1->text(), "31.9.2026");
    // The lists held today, 1.3.2026: the month chosen makes 1.9.2026 of them.
    test::press(Qt::Key_End); // December
    test::press(Qt::Key_Up);  // November
    test::press(Qt::Key_Up);
    test::press(Qt::Key_Up); // September
    EXPECT_EQ(f.DateEdit1->text(), "1.9.2026");
    EXPECT_EQ(f.ComboBox5->currentIndex(), 9);
    EXPECT_EQ(boxes.texts.size(), 1);
}
