// The detailed table as the user drives it: first opening, hidden columns, edit,
// delete and the saved file.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "platform/cp1250.h"
#include "platform/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "records/records.h"
#include "records/ui/record_editor.h"
#include "texts/settings.h"
#include "views/ui/detailed_table.h"

#include "support/pdftext.h"
#include "support/save_counter.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using kx::MessageBoxes;

namespace {

const char *kThree = "[pocet]\npocet=3\n"
                     "[1]\njm=Adam\npr=Adámek\ntl=111\n"
                     "[2]\njm=Bára\npr=Bílá\n"
                     "[3]\njm=Cyril\npr=Cibulka\n"
                     "[check]\n*nezařazeno=1\n";

class DetailedTableTest : public mwtest::MainWindowTest {
protected:
    void TearDown() override {
        MessageBoxes::setResponder(nullptr);
        kx::setPagesPrinter(nullptr);
        guard.reset();
        mwtest::MainWindowTest::TearDown();
    }
    kx::IniDocument stored() const {
        kx::IniDocument d;
        d.load(kx::dataFilePath());
        return d;
    }
    // Runs inside once a modal window of type W is up, then closes it.
    template <class W> void whenModal(std::function<void(W &)> inside) {
        kx::test::whenModal<W>(std::move(inside), kx::test::ThenClose::Yes, guard.get());
    }
    static int rowOf(const kx::DetailedTable &t, const QString &surname) {
        for (size_t i = 0; i < t.rows().size(); ++i)
            if (t.rows()[i].cell(2) == surname)
                return int(i);
        return -1;
    }
    std::unique_ptr<QObject> guard = std::make_unique<QObject>();
};

TEST_F(DetailedTableTest, FirstOpeningHidesTheDefaultColumnsAndATickWritesThemAtOnce) {
    writeData(kThree);
    open();
    bool shown = false;
    whenModal<kx::DetailedTable>([&](kx::DetailedTable &t) {
        shown = true;
        EXPECT_EQ(t.objectName(), "Form45");
        EXPECT_GE(t.width(), 714);
        // The defaults are what a file without [zmiz] reads as: held, not yet saved.
        EXPECT_EQ(kx::recordsState().dataini->readSection(QStringLiteral("zmiz")).size(), 10);
        EXPECT_FALSE(stored().sectionExists(QStringLiteral("zmiz")));
        EXPECT_TRUE(t.SortGrid1->isColumnHidden(0));
        EXPECT_TRUE(t.SortGrid1->isColumnHidden(3));
        EXPECT_FALSE(t.SortGrid1->isColumnHidden(1));
        // Nickname shown again: its key goes, saved at once.
        t.CheckListBox2->item(2)->setCheckState(Qt::Checked);
        EXPECT_FALSE(t.SortGrid1->isColumnHidden(3));
        EXPECT_FALSE(stored().valueExists(QStringLiteral("zmiz"), QString::fromUtf8("Přezdívka")));
        // Telephone hidden.
        t.CheckListBox2->item(9)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(t.SortGrid1->isColumnHidden(10));
        EXPECT_EQ(stored().readString(QStringLiteral("zmiz"), QStringLiteral("Telefon")), "1");
        EXPECT_EQ(stored().readSection(QStringLiteral("zmiz")).size(), 10); // the other defaults went with it
        t.resize(800, 500);
    });
    kx::test::child<QAction>(&*window, "detvypis1")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("45width")), "800");
    EXPECT_EQ(kx::nastaveni(QStringLiteral("45height")), "500");
    EXPECT_EQ(stored().readString(QStringLiteral("check"), QString::fromUtf8("*nezařazeno")), "1");
}

TEST_F(DetailedTableTest, ClosingWithoutAChangeLeavesTheDataFileAsItWas) {
    writeData(kThree);
    open();
    QAction *menu = kx::test::child<QAction>(&*window, "detvypis1");
    auto openAndClose = [&](const std::function<void(kx::DetailedTable &)> &between) {
        bool shown = false;
        whenModal<kx::DetailedTable>([&](kx::DetailedTable &t) {
            shown = true;
            between(t);
        });
        menu->trigger();
        EXPECT_TRUE(shown);
    };
    auto file = [] { return kx::test::StoredFile::of(kx::dataFilePath()); };
    // The first opening holds the default hidden columns; a file without them
    // reads as them, so the file is left as it was.
    kx::test::SaveCounter counter(kx::dataFilePath());
    ASSERT_TRUE(counter.ok());
    const kx::test::StoredFile before = file();
    openAndClose([](kx::DetailedTable &) {});
    const kx::test::StoredFile first = file();
    EXPECT_EQ(first, before);
    EXPECT_EQ(first.bytes.indexOf("[zmiz]"), -1);
    ASSERT_NE(first.inode, 0u);
    EXPECT_EQ(counter.saves(), 0);

    // Sorted, resized, a category unticked and ticked again: nothing it writes
    // reads otherwise, and the file is neither written nor replaced.
    openAndClose([](kx::DetailedTable &t) {
        t.sortBy(1);
        t.resize(820, 520);
        t.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(t.rows().empty());
        t.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    });
    EXPECT_EQ(file(), first);
    EXPECT_EQ(counter.saves(), 0);
    EXPECT_FALSE(kx::recordsState().dataini->isModified());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("45width")), "820"); // the size goes to the settings

    // A category left unticked is saved, the hidden columns with it.
    openAndClose([](kx::DetailedTable &t) { t.CheckListBox1->item(0)->setCheckState(Qt::Unchecked); });
    const kx::test::StoredFile unticked = file();
    EXPECT_EQ(counter.saves(), 1);
    EXPECT_NE(unticked.inode, first.inode);
    EXPECT_EQ(stored().readString(QStringLiteral("check"), QString::fromUtf8("*nezařazeno")), "0");
    EXPECT_EQ(stored().readSection(QStringLiteral("zmiz")).size(), 10);

    // A change made elsewhere and not yet saved goes with the close.
    kx::recordsState().dataini->writeString(QStringLiteral("2"), QStringLiteral("pr"), QString::fromUtf8("Bílková"));
    openAndClose([](kx::DetailedTable &) {});
    EXPECT_EQ(counter.saves(), 2);
    EXPECT_EQ(stored().readString(QStringLiteral("2"), QStringLiteral("pr")), QString::fromUtf8("Bílková"));
}

TEST_F(DetailedTableTest, OpeningAndClosingAFileWithoutTicksOrHiddenColumnsWritesNothing) {
    // No [zmiz], no [check]: every category ticked and the default columns hidden
    // are what the file reads as already.
    writeData("[pocet]\npocet=2\n[1]\njm=Adam\npr=Adámek\n[2]\njm=Bára\npr=Bílá\nka=1\n[kat]\n1=Rodina\n");
    open();
    auto file = [] { return kx::test::StoredFile::of(kx::dataFilePath()); };
    const kx::test::StoredFile before = file();
    kx::test::SaveCounter counter(kx::dataFilePath());
    ASSERT_TRUE(counter.ok());
    for (int round = 0; round < 2; ++round) {
        bool shown = false;
        whenModal<kx::DetailedTable>([&](kx::DetailedTable &t) {
            shown = true;
            EXPECT_EQ(t.rows().size(), 2u);
            EXPECT_TRUE(t.SortGrid1->isColumnHidden(3));
        });
        kx::test::child<QAction>(&*window, "detvypis1")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(file(), before) << round;
        EXPECT_EQ(counter.saves(), 0) << round;
    }
}

TEST_F(DetailedTableTest, DeleteRenumbersTheMovedRecordAndTheMainWindow) {
    writeData(kThree);
    open();
    MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
        EXPECT_EQ(s.text, QString::fromUtf8("Opravdu chcete záznam \"Adam Adámek\" vymazat?"));
        return MessageBoxes::Answer::Yes;
    });
    kx::DetailedTable t(window.get());
    t.selectRow(rowOf(t, QString::fromUtf8("Adámek")));
    t.BitBtn4->click();
    ASSERT_EQ(t.rows().size(), 2u);
    const int cyril = rowOf(t, QStringLiteral("Cibulka"));
    ASSERT_GE(cyril, 0);
    EXPECT_EQ(t.rows()[size_t(cyril)].cell(0), "1");
    EXPECT_EQ(kx::recordCount(stored()), 2);
    EXPECT_EQ(stored().readString(QStringLiteral("1"), QStringLiteral("jm")), "Cyril");
    EXPECT_EQ(kx::test::child<QLabel>(&*window, "Label7")->text(), "2");
    // Editing that row opens the person it shows.
    QString edited;
    whenModal<kx::RecordEditor>([&](kx::RecordEditor &e) { edited = e.Edit1->text() + e.Edit2->text(); });
    t.selectRow(cyril);
    t.Button2->click();
    EXPECT_TRUE(edited.contains(QStringLiteral("Cyril")));
}

TEST_F(DetailedTableTest, TheSameRowOpensOnceUntilTheMouseMoves) {
    writeData(kThree);
    open();
    kx::DetailedTable t(window.get());
    int opened = 0;
    auto watch = [&] { whenModal<kx::RecordEditor>([&](kx::RecordEditor &) { ++opened; }); };
    t.selectRow(0);
    watch();
    t.SortGrid1DblClick();
    t.SortGrid1DblClick(); // no editor: the same record, the mouse still
    EXPECT_EQ(opened, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t.SortGrid1->viewport(), &move);
    watch();
    t.SortGrid1DblClick();
    EXPECT_EQ(opened, 2);
}

TEST_F(DetailedTableTest, SavesTheFileInTheOrderShownAndPrintsTheVisibleColumns) {
    writeData(kThree);
    open();
    kx::DetailedTable t(window.get());
    t.sortBy(2); // second click on the surname: descending
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(t.ulozcsv(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = kx::cp1250::decode(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // header, three rows, the end
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("3;Cyril;Cibulka;")));
    EXPECT_TRUE(lines[3].startsWith(QString::fromUtf8("1;Adam;Adámek;")));

    QString job;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    kx::setPagesPrinter([&](QWidget *, const kx::PagePainter &paint, const QString &name) {
        job = name;
        QPdfWriter writer(pdf);
        kx::setReportPageLayout(writer);
        return paint(writer) > 0;
    });
    t.BitBtn1->click();
    EXPECT_EQ(job, QString::fromUtf8("Kalvorint - Detailní výpis"));
    const QString text = kx::test::pdfPages(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Příjmení")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cibulka")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("Přezdívka"))); // hidden
}

TEST_F(DetailedTableTest, EveryShownColumnIsAsWideAsItsWidestText) {
    // Pairs a font kerns (AV, Te, Wo, f.), wide and narrow letters, long and short texts
    // of the same letters, diacritics: the widest is found however the letters fall.
    QString data = QStringLiteral("[pocet]\npocet=40\n[check]\n*nezařazeno=1\n");
    const char *names[] = {
        "AVAVAV",   "Iiiiiiiiiiiiiiiii",     "WWWWWW", "Tetetetete", "Wolf.f.f.", "Ťažký Ľuboš", "Łódź Żółć",
        "mmmmmmmm", "lllllllllllllllllllll", "Ýýýýýýý"};
    for (int n = 1; n <= 40; ++n)
        data += QStringLiteral("[%1]\njm=%2\npr=%3\ntl=%4\nem=%5@example.org\n")
                    .arg(n)
                    .arg(QString::fromUtf8(names[n % 10]))
                    .arg(QString::fromUtf8(names[(n * 3) % 10]) + QString(n % 7, QLatin1Char('i')))
                    .arg(QString(n, QLatin1Char('1')))
                    .arg(QString::fromUtf8(names[(n * 7) % 10]).toLower());
    writeData(data.toUtf8().constData());
    open();
    kx::DetailedTable t(window.get());
    const QFontMetrics fm(t.SortGrid1->font());
    for (int c = 1; c < kx::kDetailColumns; ++c) {
        if (t.SortGrid1->isColumnHidden(c))
            continue;
        int widest = 0;
        for (const kx::DetailRow &r : t.rows())
            widest = std::max(widest, fm.horizontalAdvance(r.cell(c)));
        // The column holds its widest text and the margin of one letter beside it.
        EXPECT_GE(t.SortGrid1->columnWidth(c) - fm.horizontalAdvance(QLatin1Char('X')), widest) << "column " << c;
    }
}

} // namespace
