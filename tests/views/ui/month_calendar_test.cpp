// The month calendar window: its settings, the presets of its openers, the
// commands on the selection, a task added by a double click, print and export.
#include "views/ui/month_calendar.h"

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "records/ui/task_editor.h"
#include "support/paint_counter.h"
#include "support/qt_print.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "views/state.h"
#include "views/ui/month_grid.h"
#include "views/ui/printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace kx;
using Answer = MessageBoxes::Answer;

namespace {

class MonthCalendarTest : public test::Fixture {
protected:
    void SetUp() override {
        resetViewsState();
        zjistijazyk();
        copyWeekdayAndMonthNames();
        zjistisvatky();
        refreshes = 0;
        programCommands().refresh = [this] { ++refreshes; };
    }
    void TearDown() override {
        programCommands().refresh = nullptr;
        printDialogStandIn() = nullptr;
    }
    void useData(const char *utf8) {
        home.writeProgramFile("data.ini", QString::fromUtf8(utf8));
        otevridata();
    }
    // The window as its show leaves it, without running its modal loop.
    std::unique_ptr<MonthCalendar> open() {
        auto f = std::make_unique<MonthCalendar>();
        f->FormShow();
        return f;
    }
    int refreshes = 0;
};

} // namespace

TEST_F(MonthCalendarTest, ShowReadsTheSettingsAndSelectsToday) {
    Clock::set(QDate(2026, 12, 15));
    useData("");
    zapisnastaveni("kal_pocetdnu", "0");
    zapisnastaveni("kal_radio", "1");
    zapisnastaveni("kal_check", "1");
    auto f = open();
    EXPECT_EQ(f->objectName(), "kalendar");
    EXPECT_EQ(f->SpinEdit1->value(), 14);
    EXPECT_TRUE(f->RadioButton2->isChecked());
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 12, 15));
    EXPECT_EQ(f->MonthCalendar2->maximumDate(), QDate(2026, 12, 15).addDays(365));
    EXPECT_FALSE(f->CheckBox1->isEnabled()); // a single day
    EXPECT_EQ(f->Label10->text(), QString::fromUtf8("Vybraný den: úterý 15. prosince 2026 (DNES) "));
    // The labels follow the number.
    f->SpinEdit1->setValue(1);
    EXPECT_EQ(f->Label1->text(), uiText(294));
    EXPECT_EQ(f->Label2->text(), uiText(295));
    f->SpinEdit1->setValue(3);
    EXPECT_EQ(f->Label2->text(), uiText(251));
    f->RadioButton1->setChecked(true);
    f->CheckBox1->setChecked(false);
    f->reject();
    EXPECT_EQ(nastaveni("kal_pocetdnu"), "3");
    EXPECT_EQ(nastaveni("kal_radio"), "2");
    EXPECT_EQ(nastaveni("kal_check"), "0");
}

// Opened on a day that lists more lines than the listing shows (its scroll bar
// on, one line long enough to wrap), the window's first frame is filled and its
// last until the user acts: the grid with its focus frame, the header, the
// listing and its scroll bar each paint once, also when the window becomes
// active after that frame.
TEST_F(MonthCalendarTest, EachViewPaintsOnceWhenTheWindowOpens) {
    Clock::set(QDate(2026, 12, 15));
    QByteArray data = "[pocet]\npocet=12\n";
    for (int i = 1; i <= 12; ++i)
        data += "[" + QByteArray::number(i) + "]\njm=Jana\npr=" +
                (i == 1 ? QByteArray("Nová z Dlouhého Příjmení, Které Se Do Jednoho Řádku Výpisu Nevejde") : "Nová") +
                "\ndn=15\nmn=12\nrn=" + QByteArray::number(1950 + i) + "\n";
    useData(data.constData());
    MonthCalendar f;
    f.show();
    // On a display the window becomes active after its first frame: what it
    // shows before is what it shows once active, the grid's focus frame too.
    const QImage beforeActive = f.grab().toImage();
    kx::test::PaintCounter counter;
    const std::pair<const char *, QWidget *> views[] = {{"the grid", f.MonthCalendar2},
                                                        {"the header", f.Label10},
                                                        {"the listing", f.Memo1->viewport()},
                                                        {"its scroll bar", f.Memo1->verticalScrollBar()}};
    for (const auto &[name, view] : views)
        view->installEventFilter(&counter);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Idle: what the show and the activation posted is delivered, a few rounds over.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ASSERT_GE(f.Memo1->blockCount(), 9);
    ASSERT_TRUE(f.Memo1->verticalScrollBar()->isVisible());
    EXPECT_TRUE(f.MonthCalendar2->hasFocus());
    for (const auto &[name, view] : views)
        EXPECT_EQ(counter.paints.value(view), 1) << name;
    counter.paints.clear();
    EXPECT_TRUE(f.grab().toImage() == beforeActive);
}

TEST_F(MonthCalendarTest, ARangeAcrossTheYearEndAndTheCommands) {
    Clock::set(QDate(2026, 12, 1));
    useData("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nová\ndn=2\nmn=1\nrn=1990\n");
    auto f = open();
    ASSERT_TRUE(f->MonthCalendar2->setSelection(QDate(2026, 12, 20), QDate(2027, 1, 5)));
    f->MonthCalendar2Click();
    EXPECT_EQ(f->Label10->text(),
              QString::fromUtf8("Vybrané období: od neděle 20. prosince 2026 do úterý 5. ledna 2027"));
    EXPECT_EQ(f->Memo1->toPlainText().split('\n'),
              QString::fromUtf8("Nalezené státní svátky:\n24. prosince  (za 23 dnů)  - Štědrý den\n"
                                "25. prosince  (za 24 dnů)  - 1. svátek vánoční\n"
                                "26. prosince  (za 25 dnů)  - 2. svátek vánoční\n1. ledna  (za 31 dnů)  - Nový rok\n"
                                "Nalezené narozeniny:\n2. ledna  (za 32 dnů)  - Jana Nová (37 let)\n")
                  .split('\n'));
    EXPECT_TRUE(f->RadioButton1->isEnabled());
    EXPECT_FALSE(f->CheckBox1->isEnabled()); // starts after today
    f->Button6->click();                     // the week of 5.1.2027
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2027, 1, 4));
    EXPECT_EQ(f->MonthCalendar2->selectionEnd(), QDate(2027, 1, 10));
    f->Button2->click();
    EXPECT_EQ(f->MonthCalendar2->selectionEnd(), QDate(2026, 12, 1));
    f->Button5->click();
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 12, 2));
    EXPECT_EQ(f->MonthCalendar2->selectionEnd(), QDate(2026, 12, 15));
    f->Button3->click(); // the next marked day after 15.12.
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 12, 24));
    EXPECT_TRUE(f->MonthCalendar2->isBold(QDate(2027, 1, 2)));
    EXPECT_FALSE(f->MonthCalendar2->isBold(QDate(2027, 1, 3)));
}

// A common year has no 29 February: the birthday is on 1 March, as the reminders have it.
TEST_F(MonthCalendarTest, NextAndPreviousStopWhereALeapDayBirthdayFallsInEachYear) {
    Clock::set(QDate(2026, 2, 10));
    useData(
        "[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=29\nmn=2\nrn=2000\n[jine]\njine=1\n[j1]\ndd=10\nmm=3\nyy=2026\n");
    auto f = open();
    f->MonthCalendar2->setSelection(QDate(2026, 2, 20), QDate(2026, 2, 20));
    f->Button3->click();
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 3, 1));
    EXPECT_TRUE(f->Memo1->toPlainText().contains(QString::fromUtf8("Jan Novák - 26 let")));
    f->Button3->click();
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 3, 10));
    f->Button4->click();
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 3, 1));
    f->Button4->click();
    EXPECT_EQ(f->MonthCalendar2->selectionStart(), QDate(2026, 1, 1));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    f->reject();

    Clock::set(QDate(2028, 2, 10));
    auto g = open();
    g->MonthCalendar2->setSelection(QDate(2028, 2, 20), QDate(2028, 2, 20));
    g->Button3->click();
    EXPECT_EQ(g->MonthCalendar2->selectionStart(), QDate(2028, 2, 29));
    EXPECT_TRUE(g->Memo1->toPlainText().contains(QString::fromUtf8("Jan Novák - 28 let")));
}

TEST_F(MonthCalendarTest, TheMissedEventsPresetKeepsItsRangeAndUnticksTheFilter) {
    Clock::set(QDate(2026, 12, 15));
    useData("");
    zapisnastaveni("kal_check", "1");
    MonthCalendar f(nullptr, QDate(2026, 9, 1), QDate(2026, 12, 15)); // longer than 62 days
    f.FormShow();
    EXPECT_EQ(f.MonthCalendar2->selectionStart(), QDate(2026, 9, 1));
    EXPECT_EQ(f.MonthCalendar2->selectionEnd(), QDate(2026, 12, 15));
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.CheckBox1->isEnabled());
    EXPECT_EQ(f.MonthCalendar2->maxSelectionDays(), 62);
    f.reject();
    EXPECT_EQ(nastaveni("kal_check"), "0");
    // The preset was for that showing: the next one takes the saved box and today.
    zapisnastaveni("kal_check", "1");
    f.FormShow();
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_EQ(f.MonthCalendar2->selectionStart(), QDate(2026, 12, 15));
}

TEST_F(MonthCalendarTest, ADoubleClickAddsATaskThatIsBoldAndListedAtOnce) {
    Clock::set(QDate(2026, 12, 1));
    useData("");
    auto f = open();
    f->MonthCalendar2->setSelection(QDate(2026, 12, 10), QDate(2026, 12, 10));
    MessageBoxes::setResponder(
        [](const MessageBoxes::Shown &s) { return s.text == uiText(344) ? Answer::Yes : Answer::Ok; });
    int step = 0;
    // The editor opens modally: fill it, save, answer Yes to another task, then cancel.
    std::function<void()> drive = [&] {
        auto *editor = qobject_cast<TaskEditor *>(QApplication::activeModalWidget());
        if (!editor) {
            QTimer::singleShot(10, drive);
            return;
        }
        if (step == 0) {
            EXPECT_EQ(editor->ComboBox4->currentText(), "10");
            editor->Memo1->setPlainText(QStringLiteral("Dárky"));
            editor->Button1->click();
            ++step;
            QTimer::singleShot(0, drive);
        } else {
            editor->Button2->click();
        }
    };
    QTimer::singleShot(0, drive);
    f->MonthCalendar2DblClick();
    EXPECT_TRUE(f->MonthCalendar2->isBold(QDate(2026, 12, 10)));
    EXPECT_TRUE(f->Memo1->toPlainText().contains(QString::fromUtf8("Dárky")));
    EXPECT_GE(refreshes, 1);
}

TEST_F(MonthCalendarTest, PrintAndTextExport) {
    Clock::set(QDateTime(QDate(2026, 12, 24), QTime(10, 5, 0)));
    useData("");
    auto f = open();
    const FlowReport r = f->printout();
    EXPECT_EQ(r.title, QString::fromUtf8("Kalvorint - výpis výročí a úkolů (čtvrtek 24. prosince 2026)"));
    EXPECT_EQ(r.footer, QString::fromUtf8("Vytištěno 24.12.2026 (10:05:00)"));
    EXPECT_EQ(r.lines.first(), QString::fromUtf8("Státní svátek: Štědrý den"));
    int dialogs = 0;
    printDialogStandIn() = [&](QPrinter &) {
        ++dialogs;
        return false; // cancelled: nothing printed
    };
    f->BitBtn1->click();
    EXPECT_EQ(dialogs, 1);
    f->BitBtn2->click();
    const QByteArray bytes = home.readProgramFile("kalvorint.txt");
    EXPECT_TRUE(bytes.startsWith(QString::fromUtf8("Vybraný den: ").toUtf8()));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("\r\nSvátek slaví Adam, Eva \r\n").toUtf8()));
}

// The weekday heads of the month grids (month calendar, week planner) as each
// language abbreviates its weekdays; Polish does not take the first two letters.
TEST_F(MonthCalendarTest, TheGridsHeadTheirWeekdaysAsEachLanguageAbbreviatesThem) {
    const struct {
        const char *lang, *heads;
    } cases[] = {
        {"1", "po út st čt pá so ne"},
        {"2", "po ut st št pi so ne"},
        {"5", "pn wt śr cz pt so nd"},
    };
    for (const auto &c : cases) {
        zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        zjistijazyk();
        EXPECT_EQ(MonthGrid::weekdayHeads().join(QLatin1Char(' ')), QString::fromUtf8(c.heads)) << c.lang;
    }
    resetTextsState();
}
