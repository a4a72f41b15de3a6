// The list windows as the user drives them: the date-sorted list, the all-records
// list, the record search, printing and the text files.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"
#include "support/commands.h"

#include "platform/cp1250.h"
#include "platform/desktop.h"
#include "platform/flow_report.h"
#include "platform/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/program_commands.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "reminders/state.h"
#include "texts/state.h"
#include "views/state.h"
#include "views/ui/all_records_list.h"
#include "views/ui/date_sorted_list.h"
#include "views/ui/record_search.h"
#include "views/ui/search_options.h"

#include "support/pdftext.h"
#include "support/save_counter.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

using kx::MessageBoxes;

namespace {

// Fixture for the list windows. Each test starts from the main-window fixture with fresh view
// state. URL opens are collected in `opened` and print jobs in `jobs`. Each printed report is
// written to a PDF inside this test's own temporary directory.
class ListsTest : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        // The base SetUp runs first so the main window fixture exists before the views state is
        // reset and the hooks are set.
        mwtest::MainWindowTest::SetUp();
        kx::resetViewsState();
        // Every URL the code asks to open is appended to `opened` and reported as opened, so an
        // export that opens its file shows up as exactly one entry.
        kx::setUrlOpener([this](const QUrl &u) {
            opened << u;
            return true;
        });
        // Printing goes to a PDF file of the test.
        kx::setReportPrinter([this](QWidget *, const kx::FlowReport &r, const QString &job) {
            // The job name is recorded before the PDF is written, so `jobs` lists the job even
            // when writing fails. The hook then returns the writer's own result as the print
            // outcome.
            jobs << job;
            return kx::writeFlowReportPdf(r, pdf(), job);
        });
    }
    void TearDown() override {
        // The print hook is cleared first, because its lambda captures this fixture. Resetting
        // `guard` deletes the timers it parents, so a wait for a modal that never came cannot fire
        // in a later test.
        kx::setReportPrinter(nullptr);
        guard.reset();
        // Deleting a null pointer does nothing, so tests that never made these windows need no
        // check here.
        delete kx::Form34;
        delete kx::Form14;
        mwtest::MainWindowTest::TearDown();
    }
    // Each fixture has its own QTemporaryDir, so a PDF left by one test is never read by another.
    QString pdf() const { return tmp.filePath(QStringLiteral("print.pdf")); }

    // Runs inside once a modal window of type W is up, then closes it.
    template <class W> void whenModal(std::function<void(W &)> inside) {
        // ThenClose::Yes closes the window after `inside` returns, which ends its modal loop and
        // lets the triggering call return. The timer lives under `guard`.
        kx::test::whenModal<W>(std::move(inside), kx::test::ThenClose::Yes, guard.get());
    }
    // The date-sorted list as the menu opens it; inside runs while it is shown.
    void withDateList(std::function<void(kx::DateSortedList &)> inside) {
        bool shown = false;
        // The wait must be registered before the menu action fires, because trigger() blocks
        // inside the window's modal loop until the window closes.
        whenModal<kx::DateSortedList>([&](kx::DateSortedList &w) {
            shown = true;
            inside(w);
        });
        kx::test::child<QAction>(&*window, "Seazenpodledataoslavy1")->trigger();
        // `shown` fails the test when the action opened no list, for instance when there are no
        // records to list.
        EXPECT_TRUE(shown);
    }
    void withRecordList(std::function<void(kx::AllRecordsList &)> inside) {
        bool shown = false;
        // Same pattern as withDateList, for the alphabetical list of all records and its own menu
        // action.
        whenModal<kx::AllRecordsList>([&](kx::AllRecordsList &w) {
            shown = true;
            inside(w);
        });
        kx::test::child<QAction>(&*window, "Zobrazitvechnajmna1")->trigger();
        EXPECT_TRUE(shown);
    }
    // Returns the index of the first line that starts with `start`, or -1 if none does. The prefix
    // match lets "Jana" find "Jana Nováková bude mít…", and "Úkol" find the first task line.
    static int lineOf(const QStringList &lines, const QString &start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return int(i);
        return -1;
    }
    void answerYes() {
        // Every Yes/No box is answered Yes, so deletions go ahead. Any other box gets Ok.
        // MessageBoxes::log() still records each box shown.
        MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
            return s.kind == MessageBoxes::Kind::YesNo ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::Ok;
        });
    }
    QStringList storedNames() const {
        // Reads the data file from disk rather than the in-memory document, so only what was
        // actually saved counts.
        kx::IniDocument d;
        d.load(kx::dataFilePath());
        QStringList names;
        // Names come out in section order 1..recordCount. That order shows renumbering: with five
        // records, deleting number 1 moves number 5 into slot 1.
        for (int n = 1; n <= kx::recordCount(d); ++n)
            names << d.readString(kx::recordSection(n), QStringLiteral("jm"));
        return names;
    }
    void openWithSearch() {
        // Both forms exist before prectihledani runs; later tests show that call setting Form34's
        // boxes from the stored seth values.
        open();
        kx::vytvorForm14(window.get());
        kx::vytvorForm34(window.get());
        kx::prectihledani();
    }

    // Parent of the timers created by whenModal; deleting it in TearDown stops any that are still
    // waiting.
    std::unique_ptr<QObject> guard = std::make_unique<QObject>(); // owns the waiting timers
    QList<QUrl> opened;
    QStringList jobs;
    QTemporaryDir tmp;
};

// Exact expected export bytes. Every line ends in CRLF, a blank line follows the header, and the
// file ends with a blank line. The task text "Koupit dárky " keeps its trailing space.
const char *kExpectedDateList = "Kalvorint - Seznam svátků, narozenin, jiných výročí a úkolů seřazený podle data\r\n"
                                "\r\n"
                                "Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) svátek\r\n"
                                "Úkol na úterý 15. 12. (DNES) : Koupit dárky \r\n"
                                "Úkol na úterý 15. 12. (DNES v 10:30) : Zubař\r\n"
                                "Josef Dvořák by měl(a) ve středu 16. 12. (ZÍTRA) 90. narozeniny\r\n"
                                "Petr Svoboda (Péťa) bude mít ve čtvrtek 17. 12. (POZÍTŘÍ) 25. výročí svatby "
                                "(stříbrná svatba)\r\n"
                                "Jana Nováková bude mít v sobotu 19. 12. (za 4 dny) 40. narozeniny\r\n"
                                "Eva Černá bude mít v neděli 20. 12. (za 5 dnů) Promoce - 10 let\r\n"
                                "Josef Dvořák by měl(a) v neděli 3. 1. (za 19 dnů) 7. výročí úmrtí\r\n"
                                "\r\n";

TEST_F(ListsTest, DateListExportsAndPrintsItsPlainLines) {
    writeData(mwtest::kFixture);
    open();
    QStringList shownLines;
    withDateList([&](kx::DateSortedList &w) {
        EXPECT_TRUE(w.RadioButton2->isChecked()); // usecolor missing: plain
        // The lines are copied while the window is still open, because it is gone once
        // withDateList returns.
        shownLines = w.lines();
        // BitBtn2 writes kalvorint3.txt and opens it once. BitBtn1 prints it as one job.
        w.BitBtn2Click();
        w.BitBtn1Click();
    });
    EXPECT_EQ(home.readProgramFile(QStringLiteral("kalvorint3.txt")), QByteArray(kExpectedDateList));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(kx::programFile(QStringLiteral("kalvorint3.txt"))));

    // A single print run makes exactly one job with this name, however many pages it has.
    ASSERT_EQ(jobs, QStringList{QStringLiteral("Program Kalvorint")});
    const QStringList pages = kx::test::pdfPages(pdf());
    ASSERT_FALSE(pages.isEmpty());
    QString all;
    for (const QString &p : pages) {
        EXPECT_TRUE(p.contains(QStringLiteral("Kalvorint - Seznam všech výročí a úkolů")));
        // The date comes from the fixture's clock. The time after "(" is not compared.
        EXPECT_TRUE(p.contains(QStringLiteral("Vytištěno 15.12.2026 (")));
        all += p;
    }
    ASSERT_EQ(shownLines.size(), 8);
    // simplified() collapses line breaks and runs of spaces, so a shown line that wraps in the PDF
    // still matches. A count of 1 means no line was lost or printed twice at a page break.
    QString flat = all.simplified();
    for (const QString &line : shownLines)
        EXPECT_EQ(flat.count(line.simplified()), 1) << line.toStdString();
}

// The list's file is for the desktop's editor, which reads a text file as UTF-8;
// the data file that the same run saves stays Windows-1250, as every version reads it.
TEST_F(ListsTest, TheListsFileIsUtf8AndTheDataFileStaysWindows1250) {
    // Record 2 carries x2=5; after the list has run, the file holds x2=-1. This proves the run
    // saved the data file while the list was open.
    writeData("[pocet]\npocet=2\n[1]\njm=Řehoř\npr=Ďurica\ndn=16\nmn=12\nrn=1970\nnn=1\nun=7\n"
              "[2]\njm=Žofie\npr=Šťastná\ndn=1\nmn=6\nrn=1990\nnn=1\nun=7\nx2=5\ny2=5\n");
    open();
    withDateList([&](kx::DateSortedList &w) { w.BitBtn2Click(); });
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder keeps an error flag. If the export were in any encoding but UTF-8, these Czech
    // letters would set it.
    const QString file = utf8(home.readProgramFile(QStringLiteral("kalvorint3.txt")));
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(file.contains(QString::fromUtf8("Řehoř Ďurica"))) << file.toStdString();
    EXPECT_TRUE(file.contains(QString::fromUtf8("Žofie Šťastná"))) << file.toStdString();
    const QByteArray data = home.readProgramFile(QStringLiteral("data.ini"));
    EXPECT_TRUE(data.contains("x2=-1")); // saved by the list's run
    for (const char *name : {"Řehoř", "Ďurica", "Žofie", "Šťastná"}) {
        // Each name must be present in Windows-1250 bytes and absent as raw UTF-8 bytes; the
        // literal here is UTF-8.
        EXPECT_TRUE(data.contains(kx::cp1250::encode(QString::fromUtf8(name)))) << name;
        EXPECT_FALSE(data.contains(QByteArray(name))) << name;
    }
}

TEST_F(ListsTest, ColouredListKeepsTheMarkForItsDrawingButPrintsPlainLines) {
    writeData(mwtest::kFixture);
    // The setting is stored before open(), so the list starts in the coloured mode shown by
    // RadioButton1.
    kx::zapisnastaveni(QStringLiteral("usecolor"), QStringLiteral("1"));
    open();
    withDateList([&](kx::DateSortedList &w) {
        EXPECT_TRUE(w.RadioButton1->isChecked());
        // In coloured mode the age carries the § mark, which drives the drawing of the line.
        // 0x00A7 below is the same mark.
        EXPECT_TRUE(w.lines()[lineOf(w.lines(), QStringLiteral("Jana"))].contains(QStringLiteral("§ 40.")));
        w.BitBtn2Click();
        // Switching to plain re-runs the list without the mark.
        w.RadioButton2->click();
        EXPECT_FALSE(w.lines().join(QString()).contains(QChar(0x00A7)));
        // The mode is switched back before closing. So the check below shows that the coloured
        // mode is what stays stored.
        w.RadioButton1->click();
    });
    // The export made in coloured mode matches the plain expected file byte for byte: the mark
    // never reaches the file.
    EXPECT_EQ(home.readProgramFile(QStringLiteral("kalvorint3.txt")), QByteArray(kExpectedDateList));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("usecolor")), QStringLiteral("1"));
}

TEST_F(ListsTest, DeleteAfterTheTableWasRebuiltHitsTheLinesOwnRecord) {
    writeData(mwtest::kFixture);
    open();
    answerYes();
    withDateList([&](kx::DateSortedList &w) {
        // As at midnight: the main table is rebuilt while the list is open.
        window->aktualizuj();
        // The line's record is looked up after the rebuild. Only Jana goes, and the list drops
        // from 8 lines to 7.
        w.selectRow(lineOf(w.lines(), QStringLiteral("Jana Nováková")));
        w.Button2Click();
        EXPECT_EQ(lineOf(w.lines(), QStringLiteral("Jana Nováková")), -1);
        EXPECT_EQ(w.lines().size(), 7);
    });
    // Jana was number 1 and Eva number 5. After the deletion Eva moves into slot 1, giving Eva,
    // Petr, Josef, Radana.
    EXPECT_EQ(storedNames(), (QStringList{QStringLiteral("Eva"), QStringLiteral("Petr"), QStringLiteral("Josef"),
                                          QStringLiteral("Radana")}));
}

TEST_F(ListsTest, LineWhoseRecordWasRenumberedDeletesNothing) {
    writeData(mwtest::kFixture);
    open();
    answerYes();
    withDateList([&](kx::DateSortedList &w) {
        // Another window deletes Jana: Eva moves from number 5 into 1, the list is not refilled yet.
        kx::recordsState().dataini->eraseSection(kx::recordSection(1));
        // The list still holds the old number 5 for Eva's line, and no record 5 exists now.
        kx::posun(1);
        w.selectRow(lineOf(w.lines(), QStringLiteral("Eva Černá")));
        MessageBoxes::clearLog();
        w.Button2Click();
        // A line whose number no longer matches deletes nothing, and no Yes/No question is shown.
        EXPECT_TRUE(MessageBoxes::log().isEmpty()); // nothing was even asked
        EXPECT_EQ(storedNames().size(), 4);
        // The refilled line knows Eva's new number.
        w.selectRow(lineOf(w.lines(), QStringLiteral("Eva Černá")));
        ASSERT_NE(w.selectedRow(), nullptr);
        EXPECT_EQ(w.selectedRow()->number, 1);
        w.Button2Click();
    });
    // Deleting record 1 (Eva) moves the last record, Radana (4), into slot 1.
    EXPECT_EQ(storedNames(), (QStringList{QStringLiteral("Radana"), QStringLiteral("Petr"), QStringLiteral("Josef")}));
}

TEST_F(ListsTest, TaskLineDeletesItsTaskAndEveryRefreshRefillsTheOpenList) {
    writeData(mwtest::kFixture);
    open();
    answerYes();
    withDateList([&](kx::DateSortedList &w) {
        w.selectRow(lineOf(w.lines(), QStringLiteral("Úkol na úterý 15. 12. (DNES v 10:30)")));
        w.Button2Click();
        // The last box shown after deleting a task line carries UI text 489.
        EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(489));
        EXPECT_EQ(lineOf(w.lines(), QStringLiteral("Úkol na úterý 15. 12. (DNES v 10:30)")), -1);
        // The other task on the same day is untouched: only the selected line's task goes.
        EXPECT_NE(lineOf(w.lines(), QStringLiteral("Úkol na úterý 15. 12. (DNES) : Koupit")), -1);
        // A change saved elsewhere (a task pop-up, the midnight refresh) refreshes the main
        // window, and with it the open list.
        kx::recordsState().dataini->writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("6"));
        kx::recordsState().dataini->writeString(QStringLiteral("6"), QStringLiteral("jm"), QStringLiteral("Ota"));
        kx::recordsState().dataini->writeString(QStringLiteral("6"), QStringLiteral("pr"), QStringLiteral("Nový"));
        kx::recordsState().dataini->writeString(QStringLiteral("6"), QStringLiteral("dn"), QStringLiteral("18"));
        kx::recordsState().dataini->writeString(QStringLiteral("6"), QStringLiteral("mn"), QStringLiteral("12"));
        kx::ulozdata();
        window->aktualizuj();
        EXPECT_NE(lineOf(w.lines(), QStringLiteral("Ota Nový bude mít v pátek 18. 12.")), -1);
    });
    kx::IniDocument d;
    d.load(kx::dataFilePath());
    EXPECT_EQ(kx::taskCount(d), 1);
    // The task text is stored with literal \n escapes. The list shows the same text as "Koupit
    // dárky ", with each escape turned into a space.
    EXPECT_EQ(d.readString(QStringLiteral("j1"), QStringLiteral("tx")), QStringLiteral("Koupit\\ndárky\\n"));
}

TEST_F(ListsTest, DateListClosesWhenItsLastRecordIsDeletedEvenWithTasksLeft) {
    // One record and one task. Deleting the record leaves only a task line.
    writeData("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\ndn=19\nmn=12\n"
              "[jine]\njine=1\n[j1]\ndd=16\nmm=12\nyy=2026\ntx=Zubař\npe=0\n");
    open();
    answerYes();
    bool closed = false;
    withDateList([&](kx::DateSortedList &w) {
        w.selectRow(lineOf(w.lines(), QStringLiteral("Jana")));
        w.Button2Click();
        // Read inside the callback, because whenModal closes the window itself once the callback
        // returns.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    // Closing resets the open-list marker to 0.
    EXPECT_EQ(kx::viewsState().otevrenyprehled, 0);
    EXPECT_TRUE(storedNames().isEmpty());
}

TEST_F(ListsTest, CategoryTicksOfTheDateListGoToCheckAndFilterTheRecordList) {
    writeData(R"([pocet]
pocet=3
[1]
jm=Jana
pr=Nováková
dn=19
mn=12
ka=1
[2]
jm=Karel
pr=Hrubý
dn=20
mn=12
ka=2
[3]
jm=Eva
pr=Černá
dn=21
mn=12
[kat]
1=Rodina
2=Práce
)");
    open();
    withDateList([&](kx::DateSortedList &w) {
        // Three items: the uncategorised entry plus both [kat] names, sorted by text rather than
        // by [kat] number. Eva, who has no ka, falls under the first.
        ASSERT_EQ(w.CheckListBox1->count(), 3);
        QStringList items;
        for (int i = 0; i < 3; ++i) {
            items << w.CheckListBox1->item(i)->text();
            EXPECT_EQ(w.CheckListBox1->item(i)->checkState(), Qt::Checked);
        }
        EXPECT_EQ(items,
                  (QStringList{QStringLiteral("*nezařazeno"), QStringLiteral("Práce"), QStringLiteral("Rodina")}));
        EXPECT_EQ(w.lines().size(), 3);
        // setCheckState emits the item change that a click would, which refills the list without
        // the Práce record, Karel.
        w.CheckListBox1->item(1)->setCheckState(Qt::Unchecked); // as a click does
        EXPECT_EQ(lineOf(w.lines(), QStringLiteral("Karel")), -1);
        EXPECT_EQ(w.lines().size(), 2);
    });
    kx::IniDocument d;
    d.load(kx::dataFilePath());
    // The ticks are saved under [check], keyed by item text, with 1 for ticked and 0 for unticked.
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("*nezařazeno")), QStringLiteral("1"));
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("Práce")), QStringLiteral("0"));
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("Rodina")), QStringLiteral("1"));

    // The record list obeys the same ticks: Karel stays out, and the rest are in surname order.
    withRecordList([&](kx::AllRecordsList &w) {
        EXPECT_EQ(w.lines(), (QStringList{QStringLiteral("Černá Eva (nar.: 21. prosince)"),
                                          QStringLiteral("Nováková Jana (nar.: 19. prosince)")}));
    });
}

TEST_F(ListsTest, DateListClosedWithItsTicksAsStoredLeavesTheDataFileAsItWas) {
    writeData(mwtest::kFixture);
    open();
    // An empty callback still opens and closes the list, and that first close writes [check].
    withDateList([](kx::DateSortedList &) {}); // the first close stores the ticks
    const kx::test::StoredFile before = kx::test::StoredFile::of(kx::dataFilePath());
    ASSERT_NE(before.bytes.indexOf("[check]"), -1);
    // Counts saves of the data file from here on.
    kx::test::SaveCounter counter(kx::dataFilePath());
    ASSERT_TRUE(counter.ok());
    withDateList([](kx::DateSortedList &w) {
        // Unticking and then ticking again ends where it started. The close compares the ticks
        // with what is stored and saves nothing.
        w.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        w.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    });
    EXPECT_EQ(kx::test::StoredFile::of(kx::dataFilePath()), before);
    EXPECT_EQ(counter.saves(), 0);
    // A real change on close gives exactly one save.
    withDateList([](kx::DateSortedList &w) { w.CheckListBox1->item(0)->setCheckState(Qt::Unchecked); });
    EXPECT_EQ(counter.saves(), 1);
    kx::IniDocument d;
    d.load(kx::dataFilePath());
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("*nezařazeno")), QStringLiteral("0"));
}

TEST_F(ListsTest, KindBoxesRerunTheListAndTheMainTableStaysForTheTimer) {
    writeData(mwtest::kFixture);
    open();
    // Size of the reminders' main table before the list is touched.
    const size_t mainRows = kx::remindersState().tabulkaoslav.size();
    withDateList([&](kx::DateSortedList &w) {
        w.CheckBox4->click(); // no tasks
        EXPECT_EQ(lineOf(w.lines(), QStringLiteral("Úkol")), -1);
        w.CheckBox1->click(); // no name days
        EXPECT_EQ(lineOf(w.lines(), QStringLiteral("Radana")), -1);
        // 8 lines, minus the two tasks and Radana's name day, leaves 5.
        EXPECT_EQ(w.lines().size(), 5);
        // A task line offers no contacts, photo or address book.
        w.CheckBox4->click();
        w.selectRow(lineOf(w.lines(), QStringLiteral("Úkol")));
        EXPECT_TRUE(w.selectedRow()->isTask());
        // A task line has no record behind it, so these commands are disabled and the three images
        // hidden.
        EXPECT_FALSE(w.N61->isEnabled() || w.N71->isEnabled());
        EXPECT_TRUE(w.Image7->isHidden() && w.Image1->isHidden() && w.Image2->isHidden());
    });
    // The task pop-ups of the timer read the main table: it still has the tasks.
    EXPECT_EQ(kx::remindersState().tabulkaoslav.size(), mainRows);
    // The kind boxes persist as settings: box 1 was left off, box 4 clicked off and on again.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("13check1")), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("13check4")), QStringLiteral("1"));
}

TEST_F(ListsTest, WithoutRecordsNoListOpens) {
    // Tasks only, with no [pocet] section, so there are no records to list.
    writeData("[jine]\njine=1\n[j1]\ndd=16\nmm=12\nyy=2026\ntx=Úkol\n");
    open();
    bool shown = false;
    whenModal<kx::DateSortedList>([&](kx::DateSortedList &) { shown = true; });
    kx::test::trigger(window.get(), "Seazenpodledataoslavy1");
    // The menu item is off without records; the command itself still answers.
    kx::showAllRecords();
    // Lets anything queued run, so `shown` would be set if a list had opened late.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    // Two attempts, two boxes, each with UI text 331 and no list.
    ASSERT_EQ(MessageBoxes::log().size(), 2);
    for (const auto &s : MessageBoxes::log())
        EXPECT_EQ(s.text, kx::uiText(331));
}

// Five records without dates except Eva, whose dj/mj/rj/ud give the "(Promoce: …)" suffix. Only
// Jana has an e-mail address.
const char *kFive = R"([pocet]
pocet=5
[1]
jm=Karel
pr=Hrubý
[2]
jm=Petr
pr=Chalupa
[3]
jm=Jana
pr=Nováková
em=jana@example.cz
[4]
jm=Eva
pr=Černá
dj=20
mj=12
rj=2016
ud=Promoce
[5]
jm=Jan
pr=Cibulka
)";

TEST_F(ListsTest, RecordListSortsBySurnameAndReversesDescending) {
    writeData(kFive);
    open();
    // Czech order: Č comes after C, and Ch after H. So Cibulka, Černá, Hrubý, Chalupa, Nováková.
    const QStringList ascending{QStringLiteral("Cibulka Jan"), QStringLiteral("Černá Eva (Promoce: 20. prosince 2016)"),
                                QStringLiteral("Hrubý Karel"), QStringLiteral("Chalupa Petr"),
                                QStringLiteral("Nováková Jana")};
    withRecordList([&](kx::AllRecordsList &w) {
        EXPECT_EQ(w.lines(), ascending);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Abecední výpis záznamů: 5 záznamů"));
        // RadioButton4 gives exactly the reverse order.
        w.RadioButton4->click();
        QStringList reversed = ascending;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(w.lines(), reversed);
        // The selected line's own record, and its contacts.
        w.selectRow(int(w.lines().indexOf(QStringLiteral("Nováková Jana"))));
        // The row maps to its own record number, 3 for Jana, whatever the sort order.
        EXPECT_EQ(w.selectedRecord(), 3);
        EXPECT_TRUE(w.N61->isEnabled());
        // Image2 opens a mailto URL for Jana's address (opened[0]). BitBtn2 exports and opens the
        // file (opened[1]).
        w.Image2Click();
        w.BitBtn2Click();
    });
    EXPECT_EQ(kx::nastaveni(QStringLiteral("vyp_vzses")), QStringLiteral("2"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("vyp_ord")), QStringLiteral("1"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:jana@example.cz"));
    const QString file = QString::fromUtf8(home.readProgramFile(QStringLiteral("kalvorint2.txt")));
    // The export follows the order on screen: descending from Nováková down to Cibulka, then a
    // blank line.
    EXPECT_TRUE(
        file.startsWith(QStringLiteral("Kalvorint - Abecední výpis záznamů: 5 záznamů\r\n\r\nNováková Jana\r\n")));
    EXPECT_TRUE(file.endsWith(QStringLiteral("Cibulka Jan\r\n\r\n")));
}

TEST_F(ListsTest, SearchFromTheListAndFromTheSearchDialog) {
    writeData(kFive);
    openWithSearch();
    struct Case {
        const char *text;
        bool allOff;
        const char *caption;
        QStringList lines;
    };
    // The caption's noun follows the count, as in 1 záznam and 5 záznamů. "promo" still finds Eva
    // with every seth box off. "a" matches all five, so its lines are not compared.
    const Case cases[] = {
        {"promo", true, "Výsledek hledání: 1 záznam", {QStringLiteral("Černá Eva (Promoce: 20. prosince 2016)")}},
        {"černá", false, "Výsledek hledání: 1 záznam", {QStringLiteral("Černá Eva (Promoce: 20. prosince 2016)")}},
        {"nov", false, "Výsledek hledání: 1 záznam", {QStringLiteral("Nováková Jana")}},
        {"a", false, "Výsledek hledání: 5 záznamů", {}},
    };
    for (const Case &c : cases) {
        // All nine seth settings are written, then prectihledani reloads them before each search.
        for (int i = 1; i <= 9; ++i)
            kx::zapisnastaveni(QStringLiteral("seth%1").arg(i), c.allOff ? QStringLiteral("0") : QStringLiteral("1"));
        kx::prectihledani();
        withRecordList([&](kx::AllRecordsList &w) {
            w.Edit1->setText(QString::fromUtf8(c.text));
            w.Button1Click();
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption)) << c.text;
            if (!c.lines.isEmpty())
                EXPECT_EQ(w.lines(), c.lines) << c.text;
            // After a search Label2 is shown; clicking it brings back the full list of 5.
            EXPECT_TRUE(w.Label2->isVisibleTo(&w));
            // Back to the whole list.
            w.Label2Click();
            EXPECT_EQ(w.lines().size(), 5);
        });
    }

    // An empty search text: the message, and no rebuild.
    MessageBoxes::clearLog();
    withRecordList([&](kx::AllRecordsList &w) {
        w.Edit1->clear();
        // An empty text gives box 333 and leaves the title unchanged. A text found nowhere gives
        // box 334 while the list is open.
        w.Button1Click();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Abecední výpis záznamů: 5 záznamů"));
        // Found nowhere while the list is shown: the list's own message.
        w.Edit1->setText(QStringLiteral("nikde"));
        w.Button1Click();
    });
    ASSERT_EQ(MessageBoxes::log().size(), 2);
    EXPECT_EQ(MessageBoxes::log()[0].text, kx::uiText(333));
    EXPECT_EQ(MessageBoxes::log()[1].text, kx::uiText(334));

    // From the search dialog, found nowhere: the empty result list and no box.
    MessageBoxes::clearLog();
    QString caption;
    // Both waits are queued before the menu action. The search dialog comes first, and its search
    // opens the result list whose caption is read.
    whenModal<kx::RecordSearchDialog>([](kx::RecordSearchDialog &d) {
        d.Edit1->setText(QStringLiteral("nikde"));
        d.Button1Click();
    });
    whenModal<kx::AllRecordsList>([&](kx::AllRecordsList &w) { caption = w.windowTitle(); });
    kx::test::child<QAction>(&*window, "Vyhledvn1")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Výsledek hledání: žádný záznam"));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    // The stored search text is cleared once the result list has closed.
    EXPECT_TRUE(kx::viewsState().hledanytext.isEmpty());
}

TEST_F(ListsTest, TheSearchOptionsAreMadeWhenFirstAskedForAndShowTheStoredBoxes) {
    // The start makes no options window; the menu's command makes it over the main window.
    writeData(kFive);
    open();
    // open() alone leaves Form34 unmade.
    ASSERT_EQ(kx::Form34, nullptr);
    for (int i = 1; i <= 9; ++i)
        kx::zapisnastaveni(QStringLiteral("seth%1").arg(i), i == 4 ? QStringLiteral("1") : QStringLiteral("0"));
    kx::prectihledani();
    // `phone` starts true and `email` false, so each check fails if the dialog never set them.
    bool shown = false, email = false, phone = true;
    whenModal<kx::SearchOptionsDialog>([&](kx::SearchOptionsDialog &d) {
        shown = true;
        email = d.CheckBox4->isChecked();
        phone = d.CheckBox5->isChecked();
    });
    // Triggering N41 creates Form34 as a child of the main window and shows it.
    kx::test::child<QAction>(&*window, "N41")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(email);
    EXPECT_FALSE(phone);
    ASSERT_NE(kx::Form34, nullptr);
    EXPECT_EQ(kx::Form34->parentWidget(), window.get());
}

TEST_F(ListsTest, SearchOptionsApplyUnsavedUntilReadAgainAndSaveToTheRegistry) {
    writeData(kFive);
    openWithSearch();
    for (int i = 1; i <= 9; ++i)
        kx::zapisnastaveni(QStringLiteral("seth%1").arg(i), QStringLiteral("0"));
    kx::prectihledani();
    EXPECT_FALSE(kx::Form34->CheckBox4->isChecked());
    kx::Form34->CheckBox4->setChecked(true); // ticked, then "Zrušit"
    kx::Form34->reject();
    // Cancelling still leaves the ticked option active in viewsState for the current run.
    EXPECT_TRUE(kx::viewsState().volbyhledani.on[kx::SearchOptions::Email]);
    withRecordList([&](kx::AllRecordsList &w) {
        w.Edit1->setText(QStringLiteral("example"));
        w.Button1Click();
        // With the e-mail option active, "example" finds Jana by her address alone.
        EXPECT_EQ(w.lines(), QStringList{QStringLiteral("Nováková Jana")});
    });
    // The cancelled tick was never stored.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("seth4")), QStringLiteral("0"));
    kx::prectihledani();
    // prectihledani re-reads the stored options, so the unsaved tick is gone again.
    EXPECT_FALSE(kx::Form34->CheckBox4->isChecked());
    kx::Form34->CheckBox2->setChecked(true);
    // Button1 stores every box: seth2 becomes 1 and seth4 stays 0.
    kx::Form34->Button1Click();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("seth2")), QStringLiteral("1"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("seth4")), QStringLiteral("0"));
}

TEST_F(ListsTest, IdenticalLinesEachDeleteTheirOwnRecordAndTheLastDeleteClosesTheList) {
    writeData("[pocet]\npocet=2\n[1]\njm=Jan\npr=Novák\nem=prvni@example.cz\n[2]\njm=Jan\npr=Novák\n"
              "em=druhy@example.cz\n");
    open();
    answerYes();
    bool closed = false;
    withRecordList([&](kx::AllRecordsList &w) {
        ASSERT_EQ(w.lines(), (QStringList{QStringLiteral("Novák Jan"), QStringLiteral("Novák Jan")}));
        // The rows are identical text but map to records 1 and 2. Deleting row 1 must remove
        // record 2, so record 1 keeps the prvni@ address.
        w.selectRow(1);
        EXPECT_EQ(w.selectedRecord(), 2);
        w.Button2Click();
        kx::IniDocument d;
        d.load(kx::dataFilePath());
        EXPECT_EQ(d.readString(QStringLiteral("1"), QStringLiteral("em")), QStringLiteral("prvni@example.cz"));
        EXPECT_EQ(w.lines().size(), 1);
        w.selectRow(0);
        w.Button2Click();
        // Deleting the last record closes the list.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(storedNames().isEmpty());
}

TEST_F(ListsTest, LongRecordListPrintsEveryLineOnceAndCancelledPrintWritesNothing) {
    QByteArray data = "[pocet]\npocet=150\n";
    for (int i = 1; i <= 150; ++i)
        data += QStringLiteral("[%1]\njm=Jméno%2\npr=Příjmení%2\n").arg(i).arg(i, 3, 10, QLatin1Char('0')).toUtf8();
    writeData(data.constData());
    open();
    QStringList lines;
    withRecordList([&](kx::AllRecordsList &w) {
        lines = w.lines();
        w.BitBtn1Click();
    });
    ASSERT_EQ(lines.size(), 150);
    ASSERT_EQ(jobs, QStringList{QStringLiteral("Program Kalvorint")});
    const QStringList pages = kx::test::pdfPages(pdf());
    // 150 lines cannot fit on fewer than three pages.
    ASSERT_GE(pages.size(), 3);
    QString all;
    for (const QString &p : pages) {
        EXPECT_TRUE(p.contains(QStringLiteral("Kalvorint - výpis databáze")));
        EXPECT_TRUE(p.contains(QStringLiteral("Vytištěno 15.12.2026 (")));
        all += p;
    }
    // Each line appears exactly once across all pages: none is dropped or repeated at a page
    // break.
    for (const QString &l : lines)
        EXPECT_EQ(all.count(l), 1) << l.toStdString();

    // The earlier PDF is removed, so only a new write could recreate it.
    QFile::remove(pdf());
    kx::setReportPrinter([](QWidget *, const kx::FlowReport &, const QString &) { return false; }); // cancelled
    // The printer hook reports a cancel and writes nothing, so no PDF appears.
    withRecordList([&](kx::AllRecordsList &w) { w.BitBtn1Click(); });
    EXPECT_FALSE(QFile::exists(pdf()));
}

} // namespace
