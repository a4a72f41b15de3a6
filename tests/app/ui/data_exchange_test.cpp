// The data export and import windows: what they list, what they write and merge,
// and the address-book path of the import.
#include "app/ui/main_window_fixture.h"

#include "app/ui/data_export.h"
#include "app/ui/data_import.h"
#include "app/ui/exchange_lists.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/exchange.h"
#include "records/state.h"
#include "records/vcard.h"
#include "support/generated_vcards.h"
#include "texts/state.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <malloc.h>

#include <memory>

using kx::MessageBoxes;

namespace {

// Data file in the program's INI layout with CRLF line ends. It holds three records under [pocet]
// with ka 1, 0 and 2, two tasks under [jine], one greeting in [blahoprani] and two categories in
// [kat]. Tests store it through writeData, or encode it with cp1250 and write it as an import
// file.
const char *kData = "[pocet]\r\npocet=3\r\n"
                    "[1]\r\njm=Jan\r\npr=Novák\r\ndn=12\r\nmn=5\r\nrn=1970\r\nka=1\r\n"
                    "[2]\r\njm=Adam\r\npr=Beneš\r\nka=0\r\n"
                    "[3]\r\njm=Eva\r\npr=Zelená\r\nka=2\r\n"
                    "[jine]\r\njine=2\r\n"
                    "[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\ntx=Zaplatit nájem\\n\r\npe=0\r\n"
                    "[j2]\r\ndd=1\r\nmm=4\r\nyy=2026\r\ntx=Zaplatit nájem\\n\r\npe=0\r\n"
                    "[blahoprani]\r\npocet=1\r\nn1=Narozeniny\r\n1=Vše nejlepší\\n\r\n"
                    "[kat]\r\n1=Rodina\r\n2=Práce\r\n";

// Writes the bytes as given and replaces any earlier content. If the file cannot be opened,
// nothing is written and nothing is reported, so a test that depends on the file checks its result
// later.
void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixture over the main-window test base. It swaps the global exchange file-dialog hooks for ones
// that answer without showing a window, and TearDown puts the originals back so later tests see
// the real hooks.
class DataExchange : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Copy taken before any hook is replaced. TearDown assigns it back whole, which also
        // undoes the openContacts hooks that single tests install.
        saved = kx::exchangeFileDialogs();
        // Every export save dialog answers with the temporary folder, so the written files land in
        // target and the tests read them from there.
        kx::exchangeFileDialogs().saveExport = [this](QWidget *, const QString &, const QString &) {
            return target.path();
        };
        // Answers with whatever importFile holds at the moment of the call, so tests set it before
        // they list a file.
        kx::exchangeFileDialogs().openImport = [this](QWidget *, const QString &, const QString &) {
            return importFile;
        };
    }
    void TearDown() override {
        kx::exchangeFileDialogs() = saved;
        // Tests that install a contact source factory rely on this reset to give the next test the
        // default source.
        kx::setContactSourceFactory(nullptr);
        MainWindowTest::TearDown();
    }
    // The lines as a screen reader has them: each row's text, and its tick.
    static QStringList lines(const QAbstractItemView *l, bool tickedOnly = false) {
        QStringList out;
        const QAbstractItemModel *m = l->model();
        // Reads the view's model rather than widget items, so it works for any QAbstractItemView.
        // Only column 0 is read; with tickedOnly, rows whose CheckStateRole is not Checked are
        // skipped.
        for (int i = 0; i < m->rowCount(); ++i)
            if (!tickedOnly || m->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                out << m->index(i, 0).data().toString();
        return out;
    }
    // Export destination; it is removed with the fixture, so each test starts from an empty
    // folder.
    QTemporaryDir target;
    // Path the import hook returns; it stays empty until a test assigns it.
    QString importFile;
    kx::ExchangeFileDialogs saved;
};

TEST_F(DataExchange, AnUntickedCategoryDropsItsRecordsAndEveryTickAndTheExportWritesTheChosenItems) {
    writeData(kData);
    kx::otevridata();
    kx::DataExportDialog f;
    // Six lines: three records, two tasks and one greeting from kData.
    ASSERT_EQ(f.CheckListBox1->count(), 6);
    // Ticks every line first. The later check that nothing is ticked then shows that the category
    // change cleared the ticks, not that none were set.
    f.Button3Click();
    // Unticking the category Práce, number 2 in [kat], takes the record with ka=2 out of the list.
    for (int i = 0; i < f.CheckListBox4->count(); ++i)
        if (f.CheckListBox4->item(i)->text() == QString::fromUtf8("Práce"))
            f.CheckListBox4->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(lines(f.CheckListBox1).join('|').contains(QString::fromUtf8("Zelená")));
    EXPECT_TRUE(lines(f.CheckListBox1, true).isEmpty());

    // Ticks everything again, which is now the two remaining records, both tasks and the greeting.
    f.Button3Click();
    ASSERT_TRUE(f.Button2Click());
    const QString written = kx::cp1250::decode(readFile(target.filePath("export.ini")));
    // Written records are renumbered from 1: the ka=0 record takes [1] and the ka=1 record [2].
    // With pocet=2, the dropped record leaves no gap.
    EXPECT_TRUE(written.contains(QString::fromUtf8("[1]\r\njm=Adam\r\npr=Beneš\r\nka=0\r\n")));
    EXPECT_TRUE(
        written.contains(QString::fromUtf8("[2]\r\njm=Jan\r\npr=Novák\r\ndn=12\r\nmn=5\r\nrn=1970\r\nka=1\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("[pocet]\r\npocet=2\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("[jine]\r\njine=2\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("mm=3")) && written.contains(QStringLiteral("mm=4")));
    // In the greeting section, the count key is written after the greeting keys.
    EXPECT_TRUE(written.contains(QString::fromUtf8("n1=Narozeniny\r\n1=Vše nejlepší\\n\r\npocet=1\r\n")));
    EXPECT_TRUE(written.contains(QString::fromUtf8("[kat]\r\n1=Rodina\r\n2=Práce\r\n")));
    EXPECT_FALSE(written.contains(QString::fromUtf8("Zelená")));
    // The chosen folder is remembered with a trailing slash.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Exportpath")), target.path() + QLatin1Char('/'));
    ASSERT_FALSE(MessageBoxes::log().isEmpty());
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(357));
    // Only export.ini is written; no planner copy appears because CheckBox1 was left unticked.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{"export.ini"});
}

TEST_F(DataExchange, OnlyThePlannerChosenWritesZeroCountsAndACopyOfTheNoteFile) {
    writeData(kData);
    kx::otevridata();
    // Planner file in the program folder. Its bytes are arbitrary and are only compared byte for
    // byte with the copy.
    QFile notes(kx::programFile(QStringLiteral("kalendar.klv")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    const QByteArray bytes(272, '\x55');
    notes.write(bytes);
    notes.close();
    kx::DataExportDialog f;
    // With no line ticked and CheckBox1 unticked, nothing is chosen, so no file is written.
    EXPECT_FALSE(f.Button2Click()); // nothing chosen at all
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(356));
    // CheckBox1 alone chooses the planner, while every list stays unticked.
    f.CheckBox1->setChecked(true);
    ASSERT_TRUE(f.Button2Click());
    const QString written = kx::cp1250::decode(readFile(target.filePath("export.ini")));
    // Each section is still written with a count of 0, and [kat] is kept, so the file has the same
    // layout as a full export.
    EXPECT_TRUE(written.contains(QStringLiteral("[pocet]\r\npocet=0\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("[jine]\r\njine=0\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("[blahoprani]\r\npocet=0\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("[kat]")));
    // The planner is copied unchanged beside export.ini under the name kalexp.klv.
    EXPECT_EQ(readFile(target.filePath("kalexp.klv")), bytes);
}

TEST_F(DataExchange, EveryGreetingOfTheOneSectionIsOfferedForExport) {
    // Five greetings and only three sections: the greetings are keys, not sections.
    writeData("[pocet]\r\npocet=1\r\n[1]\r\njm=Jan\r\npr=Novák\r\n[blahoprani]\r\npocet=5\r\n"
              "n1=A\r\n1=a\r\nn2=B\r\n2=b\r\nn3=C\r\n3=c\r\nn4=D\r\n4=d\r\nn5=E\r\n5=e\r\n");
    kx::otevridata();
    kx::DataExportDialog f;
    QStringList greetings;
    // Lines that start with U+00A8 are the ones counted as greetings here.
    for (const QString &line : lines(f.CheckListBox1))
        if (line.startsWith(QChar(0x00A8)))
            greetings << line;
    EXPECT_EQ(greetings.size(), 5) << greetings.join('|').toStdString();
    f.Button3Click();
    ASSERT_TRUE(f.Button2Click());
    const QString written = kx::cp1250::decode(readFile(target.filePath("export.ini")));
    // With all ticked, the five greetings are written in order and the count key comes last.
    EXPECT_TRUE(written.contains(QStringLiteral("n5=E\r\n5=e\r\npocet=5\r\n"))) << written.toStdString();
}

TEST_F(DataExchange, WithoutPersonRecordsTasksAndGreetingsAreStillListed) {
    writeData("[pocet]\r\npocet=0\r\n[jine]\r\njine=1\r\n[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\ntx=A\r\n");
    kx::otevridata();
    kx::DataExportDialog f;
    // The only line is the task, shown as its tx text after an asterisk, and Button2 stays usable
    // with no records.
    EXPECT_EQ(lines(f.CheckListBox1), QStringList{"*A"});
    EXPECT_TRUE(f.Button2->isEnabled());
}

TEST_F(DataExchange, AnExportFileMergesIntoTheKeptDataAndTheMainWindowIsRefreshed) {
    QTemporaryDir from;
    {
        kx::IniDocument src;
        src.parse(kx::cp1250::encode(QString::fromUtf8(kData)));
        // Builds the export directly with buildExport, not through the window. Items are named by
        // kind and by their number in the source, with record 2 given before record 1.
        kx::IniDocument exp = kx::buildExport(src, {{kx::ExchangeKind::Record, 2},
                                                    {kx::ExchangeKind::Record, 1},
                                                    {kx::ExchangeKind::Task, 1},
                                                    {kx::ExchangeKind::Task, 2},
                                                    {kx::ExchangeKind::Greeting, 1}});
        ASSERT_TRUE(exp.save(from.filePath("export.ini")));
    }
    importFile = from.filePath("export.ini");
    // Kept data has one record that matches an exported one on name and birth date but also has tl
    // and ft, which the export lacks. Its categories are numbered the other way round, so Rodina
    // is 2 here.
    writeData("[pocet]\r\npocet=1\r\n[1]\r\njm=Jan\r\npr=Novák\r\ndn=12\r\nmn=5\r\nrn=1970\r\ntl=111\r\nft=jan.jpg\r\n"
              "ka=1\r\n[kat]\r\n1=Práce\r\n2=Rodina\r\n");
    kx::otevridata();
    // The import window gets the main window as parent, and its poImportu callback is replaced so
    // the refresh can be seen.
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    bool refreshed = false;
    f.poImportu = [&] { refreshed = true; };
    // ListBox1 lists the records already kept, before any file is chosen.
    EXPECT_EQ(lines(f.ListBox1), QStringList{QString::fromUtf8("Novák Jan")});
    // Button2 waits until an import file is listed.
    EXPECT_FALSE(f.Button2->isEnabled());
    f.BitBtn1Click();
    // Five lines, one for each item given to buildExport.
    EXPECT_EQ(f.CheckListBox1->count(), 5);
    // No kalexp.klv lies beside this file, so the planner choice is disabled.
    EXPECT_FALSE(f.CheckBox1->isEnabled());
    f.Button3Click();
    ASSERT_TRUE(f.Button2Click());
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(365));
    // The kept record keeps its tl and ft: the matching imported record updates it instead of
    // adding a second copy.
    const QString stored = kx::cp1250::decode(home.readProgramFile(QStringLiteral("data.ini")));
    EXPECT_TRUE(stored.contains(QStringLiteral("tl=111")));
    EXPECT_TRUE(stored.contains(QStringLiteral("ft=jan.jpg")));
    // Categories are remapped by name. The import's ka=1 meant Rodina in its own [kat], which is 2
    // here, and ka=0 stays 0. pocet=2 is the one kept record plus the one new record.
    EXPECT_EQ(kx::recordsState().dataini->readString("1", "ka"), QStringLiteral("2"));
    EXPECT_EQ(kx::recordsState().dataini->readString("2", "ka"), QStringLiteral("0"));
    EXPECT_EQ(kx::recordsState().dataini->readString("pocet", "pocet"), QStringLiteral("2"));
    EXPECT_EQ(kx::recordsState().dataini->readString("jine", "jine"), QStringLiteral("2"));
    EXPECT_EQ(kx::recordsState().dataini->readString("blahoprani", "pocet"), QStringLiteral("1"));
    // The import also remembers the import file's folder in Exportpath.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Exportpath")), from.path() + QLatin1Char('/'));
}

TEST_F(DataExchange, AnImportedPhotoNameNeverTakesTheFileOfAnotherRecord) {
    const QString photos = home.programFolder() + QStringLiteral("/photos");
    QDir().mkpath(photos);
    // Photo of the kept record, under the same name the import will ask for.
    write(photos + QStringLiteral("/a.jpg"), "Eva's photo");
    QTemporaryDir from;
    // Petr's photo comes beside the file, Karel's does not.
    write(from.filePath(QStringLiteral("a.jpg")), "Petr's photo");
    // One imported record names a.jpg with fz=2, and its file lies beside export.ini. The other
    // names k.jpg, which is absent.
    write(from.filePath(QStringLiteral("export.ini")),
          "[pocet]\r\npocet=2\r\n[1]\r\njm=Petr\r\nft=a.jpg\r\nfz=2\r\nka=0\r\n"
          "[2]\r\njm=Karel\r\nft=k.jpg\r\nka=0\r\n[jine]\r\njine=0\r\n");
    importFile = from.filePath(QStringLiteral("export.ini"));
    writeData("[pocet]\r\npocet=1\r\n[1]\r\njm=Eva\r\nft=a.jpg\r\n");
    kx::otevridata();
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.BitBtn1Click();
    f.Button3Click();
    ASSERT_TRUE(f.Button2Click());
    // Finds a record's section by jm over sections 1 to 3, because the test does not fix where the
    // merge places each record. It returns an empty string when no section matches.
    const auto section = [](const char *name) {
        for (int n = 1; n <= 3; ++n)
            if (kx::recordsState().dataini->readString(QString::number(n), "jm") == QLatin1String(name))
                return QString::number(n);
        return QString();
    };
    EXPECT_EQ(kx::recordsState().dataini->readString(section("Eva"), "ft"), QStringLiteral("a.jpg"));
    // a.jpg is taken, so the imported photo gets a (2).jpg, and its fz comes across as 2.
    EXPECT_EQ(kx::recordsState().dataini->readString(section("Petr"), "ft"), QStringLiteral("a (2).jpg"));
    EXPECT_EQ(kx::recordsState().dataini->readString(section("Petr"), "fz"), QStringLiteral("2"));
    // The kept photo's bytes stay untouched, and the imported bytes go under the new name.
    EXPECT_EQ(readFile(photos + QStringLiteral("/a.jpg")), QByteArray("Eva's photo"));
    EXPECT_EQ(readFile(photos + QStringLiteral("/a (2).jpg")), QByteArray("Petr's photo"));
    ASSERT_FALSE(section("Karel").isEmpty());
    // A record whose photo file is not beside the import file loses its ft key rather than naming
    // a file that is not there.
    EXPECT_FALSE(kx::recordsState().dataini->valueExists(section("Karel"), "ft"));
}

TEST_F(DataExchange, TheExportAsksBeforeItReplacesAnExportIni) {
    writeData(kData);
    kx::otevridata();
    // Older export.ini that the export must not overwrite without asking.
    write(target.filePath("export.ini"), "older");
    kx::DataExportDialog f;
    f.Button3Click();
    // Log cleared, so the one box counted afterwards is the question itself.
    MessageBoxes::clearLog();
    EXPECT_FALSE(f.Button2Click()); // the test's answer is No
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log().first().kind, MessageBoxes::Kind::YesNo);
    // The question names the file with the platform's separators.
    EXPECT_TRUE(MessageBoxes::log().first().text.contains(QDir::toNativeSeparators(target.filePath("export.ini"))));
    // Declining leaves the old content byte for byte.
    EXPECT_EQ(readFile(target.filePath("export.ini")), QByteArray("older"));
}

TEST_F(DataExchange, OnlyThePlannerTickedAndDeclinedMergesNothing) {
    QTemporaryDir from;
    // Creates an empty export.ini just by opening it for writing.
    QFile(from.filePath("export.ini")).open(QIODevice::WriteOnly);
    QFile klv(from.filePath("kalexp.klv"));
    ASSERT_TRUE(klv.open(QIODevice::WriteOnly));
    // A kalexp.klv beside the import file is what enables the planner choice.
    klv.write(QByteArray(272, '\0'));
    klv.close();
    importFile = from.filePath("export.ini");
    writeData(kData);
    kx::otevridata();
    kx::DataImportDialog f;
    f.BitBtn1Click();
    EXPECT_TRUE(f.CheckBox1->isEnabled());
    // The planner choice is ticked by default when its file is present.
    EXPECT_TRUE(f.CheckBox1->isChecked());
    // Button2 is enabled with no lines listed, because the planner alone counts as a choice.
    EXPECT_TRUE(f.Button2->isEnabled());
    EXPECT_FALSE(f.Button2Click()); // 700 answered No by the test's default
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(364));
    // Declining writes no planner file into the program folder.
    EXPECT_FALSE(QFile::exists(kx::programFile(QStringLiteral("kalendar.klv"))));
}

// One vCard 3.0 card with a structured name and a birth date, used as the readable card in the
// contact tests.
const char kCard[] = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nováková;Karina;;;\r\nBDAY:1980-03-05\r\nEND:VCARD\r\n";

TEST_F(DataExchange, ContactsOfTheChosenVcardFilesAreListedThroughTheContactsFile) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    QFile card(vcf);
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write(kCard);
    card.close();
    QStringList offered;
    // Records each title the contact picker opens with and answers with the one file.
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &title, const QString &) {
        offered << title;
        return QStringList{vcf};
    };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    // Routes the dialog's contact import through the main window's outlookimport, passing the
    // dialog's listing.
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    EXPECT_FALSE(f.JvBitBtn1->isHidden());
    // The command's label ends with an ellipsis; the picker's title is the same text without it.
    EXPECT_EQ(f.JvBitBtn1->text(), QString::fromUtf8("Načíst kontakty ze souboru vCard…"));
    const QString before = kx::nastaveni(QStringLiteral("Exportpath"));
    f.JvBitBtn1Click();
    EXPECT_EQ(offered, QStringList{QString::fromUtf8("Načíst kontakty ze souboru vCard")});
    EXPECT_EQ(lines(f.CheckListBox1).size(), 1);
    EXPECT_TRUE(lines(f.CheckListBox1).first().startsWith(QString::fromUtf8("Nováková Karina")));
    // Choosing contact files leaves Exportpath alone, unlike listing an export file.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Exportpath")), before);
    // Contacts are written to outlook.ini in the program folder, using record keys: the given name
    // in jm and the surname in pr.
    EXPECT_TRUE(kx::cp1250::decode(home.readProgramFile(QStringLiteral("outlook.ini")))
                    .startsWith(QString::fromUtf8("[1]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Nováková\r\n")));
}

TEST_F(DataExchange, TheVcardCommandIsNeverNarrowerThanItsTextInAnyLanguage) {
    writeData(kData);
    kx::otevridata();
    const struct {
        const char *lang, *text;
    } cases[] = {{"1", "Načíst kontakty ze souboru vCard…"},
                 {"2", "Načítať kontakty zo súboru vCard…"},
                 {"5", "Wczytaj kontakty z pliku vCard…"}};
    for (const auto &c : cases) {
        // Each language is loaded before the window is built, so the button gets that language's
        // text.
        loadLanguage(QString::fromLatin1(c.lang));
        kx::MainWindow &w = open();
        kx::DataImportDialog f(&w);
        // Shown, so the layout has given the button its real width before it is measured.
        f.show();
        EXPECT_EQ(f.JvBitBtn1->text(), QString::fromUtf8(c.text)) << c.lang;
        // Measured with the button's own font, since its width must cover the whole label.
        EXPECT_GE(f.JvBitBtn1->width(), f.JvBitBtn1->fontMetrics().horizontalAdvance(f.JvBitBtn1->text())) << c.lang;
    }
}

TEST_F(DataExchange, ACancelledOrUnreadableChoiceLeavesAnOlderContactsFileAsItWas) {
    writeData(kData);
    kx::otevridata();
    // Older contacts file that a failed or cancelled choice must leave as it was.
    home.writeProgramFile(QStringLiteral("outlook.ini"), QStringLiteral("[1]\r\njm=old\r\n"));
    const QByteArray before = home.readProgramFile(QStringLiteral("outlook.ini"));
    QStringList chosen;
    // chosen is captured by reference, so assigning it later changes the next answer. An empty
    // list stands for a cancelled picker.
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) { return chosen; };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    const int boxes = int(MessageBoxes::log().size());
    f.JvBitBtn1Click(); // cancelled: nothing is said or written
    EXPECT_EQ(int(MessageBoxes::log().size()), boxes);
    // A file that does not exist.
    chosen = {target.filePath(QStringLiteral("gone.vcf"))};
    f.JvBitBtn1Click();
    ASSERT_EQ(int(MessageBoxes::log().size()), boxes + 1);
    // Exactly one message, text 597, for the unreadable choice.
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(597));
    EXPECT_EQ(f.CheckListBox1->count(), 0);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("outlook.ini")), before);
}

// Two cards that read and one the file cuts off: the list shows the two, and the
// window says beside it that one card could not be read.
TEST_F(DataExchange, TheImportWindowListsTheCardsReadAndSaysHowManyCouldNotBeRead) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    // Three cards: kCard, one with only an e-mail, and one cut off mid-line with no END line.
    write(vcf, QByteArray(kCard) + "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:info@example.org\r\nEND:VCARD\r\n"
                                   "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Useknutá;Olga;;;\r\nTEL:+420 60");
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    f.show();
    // Label5 stays hidden until a read skips a card.
    EXPECT_TRUE(f.Label5->isHidden());
    f.JvBitBtn1Click();
    const QStringList listed = lines(f.CheckListBox1);
    ASSERT_EQ(listed.size(), 2) << listed.join(QLatin1Char('|')).toStdString();
    // A contact without a name is listed by its e-mail.
    EXPECT_EQ(listed.value(0), QStringLiteral("info@example.org"));
    // The e-mail line is listed before the named one.
    EXPECT_TRUE(listed.value(1).startsWith(QString::fromUtf8("Nováková Karina")));
    EXPECT_FALSE(f.Label5->isHidden());
    EXPECT_EQ(f.Label5->text(), QString::fromUtf8("1 kontakt se nepodařilo přečíst."));
    // The label is wide enough for its whole text.
    EXPECT_GE(f.Label5->width(), f.Label5->fontMetrics().horizontalAdvance(f.Label5->text()));
    // Another file listed: what was said of the contacts goes with them.
    write(target.filePath(QStringLiteral("export.ini")), kx::cp1250::encode(QString::fromUtf8(kData)));
    importFile = target.filePath(QStringLiteral("export.ini"));
    f.BitBtn1Click();
    EXPECT_TRUE(f.Label5->isHidden());
}

// Records without a name (contacts that had none) are listed by an e-mail, else a
// number, else as a contact without a name; the dates follow as on every line.
TEST_F(DataExchange, RecordsWithoutANameAreListedByTheirEmailOrNumber) {
    // Record 1 has an e-mail and a mobile, record 2 a phone and a birth date, record 3 only a
    // category, and record 4 a surname and pz but no jm.
    writeData("[pocet]\r\npocet=4\r\n[1]\r\ne2=druhy@example.org\r\nmo=+420 601 000 000\r\n"
              "[2]\r\ntl=+420 212 000 000\r\ndn=5\r\nmn=3\r\nrn=1980\r\n[3]\r\nka=0\r\n"
              "[4]\r\npr=Bike Shop\r\npz=Bike Shop\\n\r\n");
    kx::otevridata();
    // Calls exchangeLines directly on the stored document, without a window.
    const std::vector<kx::ExchangeLine> got = kx::exchangeLines(*kx::recordsState().dataini, nullptr);
    QStringList texts;
    for (const kx::ExchangeLine &l : got)
        texts << QString::number(l.item.number) + QLatin1Char(':') + l.text;
    // Sorted, so the check does not depend on the order exchangeLines returns.
    texts.sort();
    // The e-mail is chosen over the mobile, and the birth date follows the number. The
    // surname-only line keeps a trailing space after the surname.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("1:druhy@example.org"),
                                  QString::fromUtf8("2:+420 212 000 000 (nar.: 5. března 1980)"),
                                  QString::fromUtf8("3:(kontakt bez jména)"), QStringLiteral("4:Bike Shop ")}))
        << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(DataExchange, TheCountOfCardsNotReadTakesTheFormOfEachLanguage) {
    // Czech is checked at 1, 2 and 5, Slovak at 3 and 11, Polish at 1, 22 and 12. In Polish, 22
    // takes the form of 2 while 12 takes the form for many, so the last digits choose the form,
    // not only the size.
    const struct {
        const char *lang;
        int cards;
        const char *text;
    } cases[] = {
        {"1", 1, "1 kontakt se nepodařilo přečíst."},         {"1", 2, "2 kontakty se nepodařilo přečíst."},
        {"1", 5, "5 kontaktů se nepodařilo přečíst."},        {"2", 3, "3 kontakty sa nepodarilo prečítať."},
        {"2", 11, "11 kontaktov sa nepodarilo prečítať."},    {"5", 1, "1 kontakt nie mógł zostać odczytany."},
        {"5", 22, "22 kontakty nie mogły zostać odczytane."}, {"5", 12, "12 kontaktów nie mogło zostać odczytanych."},
    };
    for (const auto &c : cases) {
        loadLanguage(QString::fromLatin1(c.lang));
        EXPECT_EQ(kx::unreadContactsText(c.cards), QString::fromUtf8(c.text)) << c.lang << " " << c.cards;
    }
}

// A file of 20 MB: the reading shows its progress in a dialog that keeps the
// windows drawn, and its cancel button stops the reading; nothing is said then and
// the contacts file of before stays.
TEST_F(DataExchange, ALargeFileShowsItsReadingInAProgressDialogThatCanStopIt) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("large.vcf"));
    // Writes generated cards up to about 20 MB, and at least one must be written.
    ASSERT_GT(kx::test::writeGeneratedVcards(vcf, 20 * 1024 * 1024), 0);
    home.writeProgramFile(QStringLiteral("outlook.ini"), QStringLiteral("[1]\r\njm=old\r\n"));
    const QByteArray before = home.readProgramFile(QStringLiteral("outlook.ini"));
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    f.show();
    QString label, cancel;
    int seenAt = -1, steps = 0;
    QTimer poll;
    // Runs inside the reading, because the dialog's steps turn the event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            // Only the visible dialog named ContactsProgress counts; other top-level widgets are
            // skipped.
            if (!dialog || dialog->objectName() != QLatin1String("ContactsProgress") || !dialog->isVisible())
                continue;
            // The dialog's own steps run the event loop: this timer is one of its events.
            if (dialog->value() <= 0 || ++steps < 3)
                return;
            // Takes the label, value and cancel text first, then clicks cancel as a user would.
            label = dialog->labelText();
            seenAt = dialog->value();
            cancel = dialog->findChild<QPushButton *>()->text();
            dialog->findChild<QPushButton *>()->click();
            // Stopped, so cancel is clicked once only.
            poll.stop();
        }
    });
    // Interval 0: the slot runs on every turn of the event loop, which here means during the
    // reading.
    poll.start(0);
    const int boxes = int(MessageBoxes::log().size());
    // Returns once the reading stops, whether it ended or was cancelled.
    f.JvBitBtn1Click();
    // Also stops the timer when the dialog never showed.
    poll.stop();
    EXPECT_EQ(label, QString::fromUtf8("Načítají se kontakty…"));
    EXPECT_EQ(cancel, kx::uiText(60));
    EXPECT_GT(seenAt, 0);
    EXPECT_LT(seenAt, 1000); // stopped before the end
    // Cancelling shows no message box.
    EXPECT_EQ(int(MessageBoxes::log().size()), boxes);
    EXPECT_EQ(f.CheckListBox1->count(), 0);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("outlook.ini")), before);
    // The progress dialog is gone once the click handler returns.
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog *>(top) && top->isVisible());
}

// A file just past the size that shows progress is read to its end through it.
TEST_F(DataExchange, AFileReadThroughTheProgressDialogIsListedWhole) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    // Returns how many cards were written; the list must show each of them.
    const int cards = kx::test::writeGeneratedVcards(vcf, 1100 * 1024);
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    int maximum = 0;
    QTimer poll;
    // Keeps the highest value the dialog reached, so a dialog never shown leaves 0.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QProgressDialog *>(top); dialog && dialog->isVisible())
                maximum = std::max(maximum, dialog->value());
    });
    poll.start(0);
    f.JvBitBtn1Click();
    poll.stop();
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(f.CheckListBox1->count(), cards);
    // Label5 stays hidden because no card was skipped.
    EXPECT_TRUE(f.Label5->isHidden());
}

// The contacts' progress dialog while it is on the screen, else null.
QProgressDialog *contactsProgress() {
    // Matched by object name so that other progress dialogs are ignored.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QProgressDialog *>(top);
            dialog && dialog->objectName() == QLatin1String("ContactsProgress") && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The vCard files read as the import reads them; once their last byte is read, the
// user presses the progress dialog's cancel (the click arrives as the next event).
class CancelledAfterTheRead : public kx::ContactSource {
public:
    // Progress from the wrapped reader goes through the base class's report, so the dialog sees
    // the same steps as with the default source.
    CancelledAfterTheRead(const QStringList &files, bool &pressed) : files_(files), pressed_(pressed) {
        files_.setProgress([this](qint64 done, qint64 total) { return report(done, total); });
    }
    bool open() override { return files_.open(); }
    // Passes contacts through until the wrapped reader runs out, and only then posts the click.
    bool next(std::optional<kx::Contact> &contact) override {
        if (files_.next(contact))
            return true;
        // Captures the referenced bool, not this, so the posted call never touches the source,
        // which may be destroyed before it runs. The click happens only while the dialog is still
        // shown; otherwise pressed stays false.
        QTimer::singleShot(0, [&pressed = pressed_] {
            if (QProgressDialog *dialog = contactsProgress()) {
                dialog->findChild<QPushButton *>()->click();
                pressed = true;
            }
        });
        return false;
    }
    // Skipped cards are counted by the wrapped reader.
    int skipped() const override { return files_.skipped(); }

private:
    // The real vCard reader does all the reading; this class only adds the click at its end.
    kx::VcardContactSource files_;
    bool &pressed_;
};

// The user ticks one contact with the keyboard; a screen reader hears each line
// and its tick, and the merge takes that contact alone.
TEST_F(DataExchange, AContactTickedWithTheKeyboardIsTheOneMerged) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    // A second card with a name only, no birth date.
    write(vcf, QByteArray(kCard) + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ryba;Lev;;;\r\nEND:VCARD\r\n");
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    f.show();
    f.JvBitBtn1Click();
    ASSERT_EQ(f.CheckListBox1->count(), 2);
    // Focus first, so the key events go to the list.
    f.CheckListBox1->setFocus();
    // Two Down presses and Space leave the second row ticked, as the accessibility checks show.
    QTest::keyClick(f.CheckListBox1, Qt::Key_Down);
    QTest::keyClick(f.CheckListBox1, Qt::Key_Down);
    QTest::keyClick(f.CheckListBox1, Qt::Key_Space);
    // Reads the list as assistive technology does: its children's names and checked states.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.CheckListBox1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_TRUE(list->child(0)->text(QAccessible::Name).startsWith(QString::fromUtf8("Nováková Karina")));
    EXPECT_FALSE(list->child(0)->state().checked);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Ryba Lev"));
    EXPECT_TRUE(list->child(1)->state().checked);
    // Clicks the real button, so the merge runs through the button's own signal.
    f.Button2->click();
    EXPECT_EQ(MessageBoxes::log().last().text, kx::uiText(365));
    // pocet goes from 3 to 4: only the ticked contact is appended, as record 4.
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("pocet"), QStringLiteral("pocet")),
              QStringLiteral("4"));
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("4"), QStringLiteral("jm")), QStringLiteral("Lev"));
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("4"), QStringLiteral("pr")),
              QStringLiteral("Ryba"));
}

// The cancel pressed after the file is read and before the list shows: nothing is
// imported, and the list and the contacts file stay as they were.
TEST_F(DataExchange, ACancelPressedAfterTheReadBeforeTheListShowsImportsNothing) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    ASSERT_GT(kx::test::writeGeneratedVcards(vcf, 1100 * 1024), 0);
    home.writeProgramFile(QStringLiteral("outlook.ini"), QStringLiteral("[1]\r\njm=old\r\n"));
    const QByteArray before = home.readProgramFile(QStringLiteral("outlook.ini"));
    write(target.filePath(QStringLiteral("export.ini")), kx::cp1250::encode(QString::fromUtf8(kData)));
    importFile = target.filePath(QStringLiteral("export.ini"));
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    bool pressed = false;
    // Every contact read in this test goes through CancelledAfterTheRead.
    kx::setContactSourceFactory([&pressed](const QStringList &files) -> std::unique_ptr<kx::ContactSource> {
        return std::make_unique<CancelledAfterTheRead>(files, pressed);
    });
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    f.show();
    f.BitBtn1Click(); // another installation's file listed first
    const QStringList listed = lines(f.CheckListBox1);
    ASSERT_FALSE(listed.isEmpty());
    const int boxes = int(MessageBoxes::log().size());
    // The read reaches its end, and then the posted click cancels it.
    f.JvBitBtn1Click();
    EXPECT_TRUE(pressed);
    // The export file's lines stay as they were.
    EXPECT_EQ(lines(f.CheckListBox1), listed);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("outlook.ini")), before);
    EXPECT_EQ(int(MessageBoxes::log().size()), boxes);
    EXPECT_TRUE(f.Label5->isHidden());
    // No progress dialog is left on the screen.
    EXPECT_EQ(contactsProgress(), nullptr);
}

// The window manager writes the dialog's title in its bar beside its buttons: the
// dialog is wide enough for the whole title in every language.
TEST_F(DataExchange, TheContactsProgressDialogIsWideEnoughForItsTitle) {
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("contacts.vcf"));
    ASSERT_GT(kx::test::writeGeneratedVcards(vcf, 1100 * 1024), 0);
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    // Runs once for each language, each time with a new window.
    for (const char *lang : {"1", "2", "5"}) {
        loadLanguage(QString::fromLatin1(lang));
        kx::MainWindow &w = open();
        kx::DataImportDialog f(&w);
        f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
            return w.outlookimport(files, nullptr, &listing);
        };
        QString title;
        int width = 0, room = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Records the first sighting only; later timer calls find title already set.
            if (QProgressDialog *dialog = contactsProgress(); dialog && title.isEmpty()) {
                title = dialog->windowTitle();
                width = dialog->width();
                const QFontMetrics metrics(QApplication::font());
                // The title, and a button's room on each side of it.
                room = metrics.horizontalAdvance(title) + 4 * metrics.height();
            }
        });
        poll.start(0);
        f.JvBitBtn1Click();
        poll.stop();
        // The dialog's title is the contact command's title.
        EXPECT_EQ(title, kx::contactsCommandTitle()) << lang;
        EXPECT_GE(width, room) << lang << " " << title.toStdString();
    }
}

// The heap in use, in bytes.
qint64 heapInUse() {
    // glibc's mallinfo2, whose fields are size_t and so do not wrap on large heaps.
    const struct mallinfo2 m = mallinfo2();
    // uordblks counts bytes in use in the arena and hblkhd bytes in mmapped blocks. Large blocks
    // go to mmap, so both are needed.
    return qint64(m.uordblks + m.hblkhd);
}

// A file of 20 MB listed in the window: what the window holds then (the records and
// the list) stays within twice what the read of the records alone holds.
TEST_F(DataExchange, AListedLargeFileHoldsAtMostTwiceWhatItsReadHolds) {
#if defined(__SANITIZE_ADDRESS__)
    // Skipped under AddressSanitizer, as its message says.
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books: no heap figure to bound";
#endif
    writeData(kData);
    kx::otevridata();
    const QString vcf = target.filePath(QStringLiteral("large.vcf"));
    const int cards = kx::test::writeGeneratedVcards(vcf, 20 * 1024 * 1024);
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    qint64 read = 0;
    {
        // Baseline: the same file read into a bare IniDocument in an inner scope, which frees it
        // at the brace.
        const qint64 start = heapInUse();
        kx::VcardContactSource source({vcf});
        kx::IniDocument records;
        ASSERT_TRUE(kx::readContacts(source, records));
        read = heapInUse() - start;
    }
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w);
    f.outlookimport = [&w](const QStringList &files, const kx::ContactsListing &listing) {
        return w.outlookimport(files, nullptr, &listing);
    };
    f.show();
    // Measured from just before the click, so the window's earlier allocations are left out.
    const qint64 start = heapInUse();
    f.JvBitBtn1Click();
    QCoreApplication::processEvents(); // the list drawn
    const qint64 listed = heapInUse() - start;
    ASSERT_EQ(f.CheckListBox1->count(), cards);
    EXPECT_GT(read, 0);
    // The listing, records and list together, may hold at most twice the bare read.
    EXPECT_LE(listed, 2 * read) << "listed " << listed << ", read " << read;
    // Both figures go into the test report for comparison across runs.
    RecordProperty("read_bytes", QString::number(read).toStdString());
    RecordProperty("listed_bytes", QString::number(listed).toStdString());
}

} // namespace

TEST_F(DataExchange, TheExportWindowAtItsSmallestKeepsItsWholeExplanationAndARowOfEachList) {
    // The explanation names the program folder: a long one wraps it to more lines
    // in the narrow window, which squeezed the record list to nothing in Polish.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // A long folder path, so the explanation wraps to several lines in the narrow window.
    const QString deep = home.dataHome() + QStringLiteral("/uzytkownik-katarzyna-kowalska/dokumenty-i-ustawienia");
    QDir().mkpath(deep);
    // The program folder follows XDG_DATA_HOME, so the explanation now names the deep path.
    qputenv("XDG_DATA_HOME", deep.toUtf8());
    writeData(kData);
    kx::otevridata();
    for (const char *lang : {"1", "2", "5"}) {
        loadLanguage(QString::fromLatin1(lang));
        kx::DataExportDialog f;
        f.show();
        // Shrunk to its minimum size, the case the test guards.
        f.resize(f.minimumSize());
        // Posted layout events are flushed, so the sizes read below are final.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.Label1->text().contains(deep)) << lang;
        // The label is tall enough for its wrapped text at its current width.
        EXPECT_GE(f.Label1->height(), f.Label1->heightForWidth(f.Label1->width())) << lang;
        for (const QAbstractItemView *list :
             std::initializer_list<const QAbstractItemView *>{f.CheckListBox1, f.CheckListBox4}) {
            ASSERT_GT(list->model()->rowCount(), 0) << lang;
            // Each list's viewport is at least as tall as its first row.
            EXPECT_GE(list->viewport()->height(), list->visualRect(list->model()->index(0, 0)).height())
                << lang << " " << list->objectName().toStdString();
        }
    }
    // Restores the environment variable for the tests that follow.
    qputenv("XDG_DATA_HOME", dataHome);
}
