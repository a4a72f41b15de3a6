// Printing from the address book: the settings kept on close, the labels printed
// from the ticked entries, and nothing printed when adresar.xml cannot be written.
#include "app/ui/main_window_fixture.h"

#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "records/state.h"
#include "texts/state.h"
#include "views/state.h"
#include "views/ui/address_book.h"
#include "views/ui/report_save_dialog.h"

#include "support/pdftext.h"
#include "support/save_counter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>
#include <set>

using kx::MessageBoxes;

namespace {

// Each of the seven records has jm=P1 to P7, pr=Novák and aosl. There is no [nast49] section, so
// the first opening explains the window. The responder collects every message text and answers Ok.
class AddressPrintingTest : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        mwtest::MainWindowTest::SetUp();
        kx::resetViewsState();
        QString d = QStringLiteral("[pocet]\npocet=7\n");
        for (int n = 1; n <= 7; ++n)
            d += QStringLiteral("[%1]\njm=P%1\npr=Novák\nau=Dlouhá 5\nam=Praha\nap=110 00\naosl=Vážený pan\n").arg(n);
        home.writeProgramFile(QStringLiteral("data.ini"), d);
        open();
        MessageBoxes::setResponder([this](const MessageBoxes::Shown &s) {
            shown << s.text;
            return MessageBoxes::Answer::Ok;
        });
    }
    void TearDown() override {
        MessageBoxes::setResponder(nullptr);
        // The printer, previewer and launcher hooks capture test locals by reference, so they are
        // reset before those locals go away.
        kx::setPagesPrinter(nullptr);
        kx::setPagesPreviewer(nullptr);
        kx::setLauncher(nullptr);
        mwtest::MainWindowTest::TearDown();
    }
    kx::IniDocument stored() const {
        kx::IniDocument d;
        d.load(kx::dataFilePath());
        return d;
    }
    QStringList shown;
    // The PDF and HTML outputs go to this temporary folder.
    QTemporaryDir dir;
};

TEST_F(AddressPrintingTest, TheChosenStyleIsKeptOnClose) {
    {
        // The block closes the book before its settings are read back from disk.
        kx::AddressBook book(window.get());
        book.show();
        // The first opening explains the window once and remembers it did.
        EXPECT_EQ(shown, QStringList{kx::uiText(728)});
        // zobr=1 is on disk as soon as the explanation has been shown, before any close.
        EXPECT_EQ(stored().readString("nast49", "zobr"), "1");
        // rbtnStitky enables the column count and disables the envelope type; rbtnObalky does the
        // reverse.
        book.rbtnStitky->setChecked(true);
        EXPECT_TRUE(book.SpinEdit1->isEnabled());
        EXPECT_FALSE(book.cbTypObalky->isEnabled());
        book.SpinEdit1->setValue(3);
        book.rbtnObalky->setChecked(true);
        EXPECT_FALSE(book.SpinEdit1->isEnabled());
        // Type 1 loads fixed offsets of 93 and 160 and locks both spin boxes.
        book.cbTypObalky->setCurrentIndex(1);
        EXPECT_EQ(book.SpinOdsazLeva->value(), 93);
        EXPECT_EQ(book.SpinOdsazHorni->value(), 160);
        EXPECT_FALSE(book.SpinOdsazLeva->isEnabled());
        book.Button2->click();
    }
    const kx::IniDocument d = stored();
    // The column count of 3 is kept even though it was disabled at close. usrspin1 and usrspin2
    // stay 50 although 93 and 160 were shown, so the preset offsets are not stored as the custom
    // ones.
    const std::pair<const char *, const char *> keys[] = {{"mainch", "2"},     {"obtyp", "1"},     {"colnum", "3"},
                                                          {"pevsirnum", "45"}, {"usrspin1", "50"}, {"usrspin2", "50"},
                                                          {"zobr", "1"}};
    for (const auto &[key, value] : keys)
        EXPECT_EQ(d.readString("nast49", key), value) << key;
    // These keys are never written on close.
    for (const char *key : {"sloupcrad", "zobosl", "pscnanovy"})
        EXPECT_FALSE(d.valueExists("nast49", key)) << key;

    // Opened again: the settings are back in the controls, no explanation.
    shown.clear();
    kx::AddressBook again(window.get());
    again.show();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(again.rbtnObalky->isChecked());
    EXPECT_EQ(again.cbTypObalky->currentIndex(), 1);
    EXPECT_EQ(again.SpinEdit1->value(), 3);
    // The custom type shows and keeps its own offsets.
    again.cbTypObalky->setCurrentIndex(2);
    EXPECT_TRUE(again.SpinOdsazLeva->isEnabled());
    EXPECT_EQ(again.SpinOdsazLeva->value(), 50);
    again.SpinOdsazLeva->setValue(70);
    again.cbTypObalky->setCurrentIndex(0);
    EXPECT_EQ(again.SpinOdsazLeva->value(), 125);
    again.cbTypObalky->setCurrentIndex(2);
    EXPECT_EQ(again.SpinOdsazLeva->value(), 70);
}

TEST_F(AddressPrintingTest, LabelsOfTheTickedEntriesArePrintedAndThePacketWritten) {
    kx::AddressBook book(window.get());
    book.show();
    shown.clear();
    int printed = 0;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    QString job;
    // The printer hook paints the pages into a PDF and reports success when paint returns a
    // positive value.
    kx::setPagesPrinter([&](QWidget *, const kx::PagePainter &paint, const QString &name) {
        ++printed;
        job = name;
        QPdfWriter writer(pdf);
        return paint(writer) > 0;
    });
    // With nothing ticked, text 718 is shown and the printer is never called.
    book.JvBitBtn4->click();
    EXPECT_EQ(shown, QStringList{kx::uiText(718)}); // nothing ticked
    EXPECT_EQ(printed, 0);
    shown.clear();

    book.rbtnStitky->setChecked(true);
    book.SpinEdit1->setValue(3);
    book.Button1->click(); // tick all
    book.JvBitBtn4->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(job.endsWith(QString::fromUtf8(" - Adresář")));
    int pages = 0;
    const auto words = kx::test::pdfWords(pdf, &pages);
    EXPECT_EQ(pages, 1);
    std::set<double> rows;
    int names = 0;
    // Only the two-letter words starting with P are the first names P1 to P7. Rounding their y
    // positions in millimetres groups them by label row: 7 labels in 3 columns give 3 rows.
    for (const auto &w : words)
        if (w.text.size() == 2 && w.text.startsWith(QLatin1Char('P'))) {
            ++names;
            rows.insert(std::round(w.yMm));
        }
    EXPECT_EQ(names, 7);
    EXPECT_EQ(rows.size(), 3u);
    // adresar.xml in the program folder holds one ROW element for each of the 7 printed entries.
    const QByteArray packet = home.readProgramFile(QStringLiteral("adresar.xml"));
    EXPECT_EQ(packet.count("<ROW "), 7);
}

TEST_F(AddressPrintingTest, AFailedPacketWriteIsToldAndNothingPrinted) {
    kx::AddressBook book(window.get());
    book.show();
    shown.clear();
    // A folder in the file's place: the packet cannot be written.
    ASSERT_TRUE(QDir(home.programFolder()).mkpath(QStringLiteral("adresar.xml/x")));
    int printed = 0;
    kx::setPagesPrinter([&](QWidget *, const kx::PagePainter &, const QString &) {
        ++printed;
        return true;
    });
    book.ListBox1->item(1)->setCheckState(Qt::Checked);
    // JvBitBtn4Click returns false, the printer hook is not called and exactly one message is
    // shown.
    EXPECT_FALSE(book.JvBitBtn4Click());
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(AddressPrintingTest, ThePreviewPaintsTheSameReport) {
    kx::AddressBook book(window.get());
    book.show();
    book.ListBox1->item(0)->setCheckState(Qt::Checked); // "* nová", empty: nothing to print
    kx::setPagesPreviewer([&](QWidget *, const kx::PagePainter &, const QString &) { return true; });
    shown.clear();
    // Although the previewer would succeed, the ticked empty entry alone counts as nothing to
    // print and text 718 is shown.
    EXPECT_FALSE(book.JvBitBtn1Click());
    EXPECT_EQ(shown, QStringList{kx::uiText(718)});
    book.ListBox1->item(1)->setCheckState(Qt::Checked);
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    kx::setPagesPreviewer([&](QWidget *, const kx::PagePainter &paint, const QString &) {
        QPdfWriter writer(pdf);
        return paint(writer) > 0;
    });
    // On failure, the collected messages joined by "|" become the assertion's output.
    EXPECT_TRUE(book.JvBitBtn1Click()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(kx::test::pdfPages(pdf).join(QString()).contains(QStringLiteral("P1 Novák")));
}

TEST_F(AddressPrintingTest, TheSaveDialogWritesTheFormatOpensTheFileAndRemembersTheChoice) {
    kx::AddressPrintSettings s;
    // The ampersand, the quotes and the angle brackets test the HTML escaping of the written file.
    kx::cAdresa a(1, {QString(), QString(), QStringLiteral("Tom & \"Jerry\""), QStringLiteral("<i>"), QString(),
                      QStringLiteral("Dlouhá 5"), QStringLiteral("Praha"), QStringLiteral("110 00"), QString()});
    const kx::BoxReport report = kx::addressListReport({a}, s, QFont(), {QStringLiteral("Jméno")});
    QStringList launched;
    // The launcher hook records the opened path instead of starting anything.
    kx::setLauncher([&](const QString &path, kx::WindowMode) {
        launched << path;
        return true;
    });
    const QString path = dir.filePath(QStringLiteral("a.htm"));
    {
        kx::ReportSaveDialog d(report);
        // A first dialog defaults to CSV. Saving as HTML and accepting launches the saved file and
        // stores uloztyp=2.
        EXPECT_TRUE(d.rbtnCsv->isChecked());
        d.rbtnHtml->setChecked(true);
        ASSERT_TRUE(d.saveFile(path));
        d.accept();
    }
    EXPECT_EQ(launched, QStringList{path});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // The two fields appear joined by a space with &, ", < and > escaped.
    EXPECT_TRUE(html.contains(QStringLiteral("Tom &amp; &quot;Jerry&quot; &lt;i&gt;")));
    EXPECT_EQ(stored().readString("nast49", "uloztyp"), "2");
    {
        kx::ReportSaveDialog d(report);
        // The second dialog starts on the stored HTML choice.
        EXPECT_TRUE(d.rbtnHtml->isChecked());
        d.rbtnCsv->setChecked(true);
        d.chbSpust->setChecked(false);
        d.reject();
    }
    // Rejecting with CSV chosen removes uloztyp, and unticking chbSpust stores ulnesp=1.
    EXPECT_FALSE(stored().valueExists("nast49", "uloztyp"));
    EXPECT_EQ(stored().readString("nast49", "ulnesp"), "1");
    kx::ReportSaveDialog d(report);
    EXPECT_FALSE(d.chbSpust->isChecked());
    // A file that cannot be written is told, not opened.
    launched.clear();
    shown.clear();
    // A path in a missing folder makes saveFile return false with one message, and nothing is
    // launched.
    EXPECT_FALSE(d.saveFile(dir.filePath(QStringLiteral("no/such/folder/a.csv"))));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(launched.isEmpty());
    // Closed with the choices as they are stored: the data file is not written.
    const kx::test::StoredFile before = kx::test::StoredFile::of(kx::dataFilePath());
    d.reject();
    // The choices already match what is stored, so the reject leaves data.ini identical.
    EXPECT_EQ(kx::test::StoredFile::of(kx::dataFilePath()), before);
}

} // namespace
