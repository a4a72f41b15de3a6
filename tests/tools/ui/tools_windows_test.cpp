// The windows of greetings, the notes pad, photos and the SMS phone book, driven as
// a user drives them, and the main window's openers.
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/dialling.h"
#include "records/photos.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "reminders/ui/current_reminders.h"
#include "support/children.h"
#include "support/testenv.h"
#include "support/when_modal.h"
#include "texts/edition.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "tools/notes.h"
#include "tools/state.h"
#include "tools/ui/greeting_archive.h"
#include "tools/ui/greeting_editor.h"
#include "tools/ui/greeting_save_dialog.h"
#include "tools/ui/greeting_wizard.h"
#include "tools/ui/notes_pad.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/photo_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using kx::test::whenModal;

using kx::MessageBoxes;

namespace {

// Each test pins the clock, sets a base web address for language 1 and records URLs instead of
// opening them. Any process query gets a desktop file name, and the dialling test shows that this
// counts as a handler for tel links.
class ToolsWindows : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(QDate(2026, 12, 15), QTime(9, 0));
        kx::zjistijazyk();
        kx::resetToolsState();
        kx::zapisnastaveni(kx::webAddressSetting(1), QStringLiteral("https://www.example.cz"));
        kx::setUrlOpener([this](const QUrl &u) {
            opened << u;
            return true;
        });
        kx::setProcessOutput([](const QString &, const QStringList &) {
            return std::optional<QString>(QStringLiteral("dialer.desktop"));
        });
    }
    // The hooks reset here are process-wide. Leaving a stub in place would change the next test's
    // picture choice, record editing or dialling.
    void TearDown() override {
        window.reset();
        kx::Form1 = nullptr;
        kx::setProcessOutput({});
        kx::PhotoWindow::choosePicture() = {};
        kx::GreetingWizard::editRecords() = {};
        kx::programCommands() = {};
    }
    void useData(const char *lines) {
        // Line ends become CRLF, as in the stored files, before the data is written and opened.
        QString text = QString::fromUtf8(lines);
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        home.writeProgramFile(QStringLiteral("data.ini"), text);
        kx::otevridata();
    }
    kx::MainWindow &mainWindow() {
        window = std::make_unique<kx::MainWindow>();
        kx::Form1 = window.get();
        window->zmenjazyk();
        return *window;
    }
    // The file is parsed again from disk, so the checks see what was written, not the program's
    // copy in memory.
    kx::IniDocument savedData() const {
        kx::IniDocument doc;
        doc.parse(home.readProgramFile(QStringLiteral("data.ini")));
        return doc;
    }
    QString picture(const QString &name, QSize size) {
        // The picture is made outside the program's folders. Loading it then has to copy it into
        // the photos folder.
        const QString path = outside.path() + QLatin1Char('/') + name;
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    // Message boxes of any kind count, as long as their text matches exactly.
    static int questions(const QString &text) {
        int n = 0;
        for (const MessageBoxes::Shown &s : MessageBoxes::log())
            n += s.text == text ? 1 : 0;
        return n;
    }

    std::unique_ptr<kx::MainWindow> window;
    QList<QUrl> opened;
    QTemporaryDir outside;
};

// One record with a day, month and year of birth, for the greeting tests.
const char *kEva = "[pocet]\npocet=1\n"
                   "[1]\njm=Eva\npr=Nováková\nem=eva.nova@example.cz\ndn=14\nmn=3\nrn=1980\n"
                   "nn=1\nss=0\npp=0\njj=0\n";

} // namespace

TEST_F(ToolsWindows, CtrlBWithTheMenuHiddenSendsTheGreetingThroughWizardAndEditor) {
    useData(kEva);
    kx::zapisnastaveni(QStringLiteral("e-mail"), QStringLiteral("jan@example.cz"));
    kx::MainWindow &w = mainWindow();
    // The menu is hidden, yet Ctrl+B below still opens the wizard.
    EXPECT_FALSE(kx::test::child<QMenu>(&w, "Blahopn1")->menuAction()->isVisible());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QString page2Caption, page2Item, page3Text;
    bool othersHidden = false;
    whenModal<kx::GreetingWizard>([&](kx::GreetingWizard &wizard) {
        page2Caption = wizard.windowTitle();
        page2Item = wizard.ComboBox1->currentText();
        wizard.Button2->click();
        page3Text = wizard.RadioButton1->text();
        // Only the birthday is known, so page 3 shows one occasion and hides the other three.
        othersHidden =
            wizard.RadioButton2->isHidden() && wizard.RadioButton3->isHidden() && wizard.RadioButton4->isHidden();
        // The editor's handler is armed inside the wizard's, before the second Button2 click,
        // which is the one that opens the editor. The editor fills the text, sends it with BitBtn2
        // and closes with Button2.
        whenModal<kx::GreetingEditor>([](kx::GreetingEditor &editor) {
            editor.Memo1->insertPlainText(QStringLiteral("Vše nejlepší!"));
            editor.BitBtn2->click();
            editor.Button2->click();
        });
        wizard.Button2->click();
    });
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);

    EXPECT_EQ(page2Caption, QStringLiteral("Zaslání blahopřání 2/4"));
    EXPECT_EQ(page2Item, QStringLiteral("Nováková Eva (eva.nova@example.cz)"));
    // This year's birthday is already past at the pinned day, so the age shown is the one at the
    // next birthday, one more than the current age.
    EXPECT_EQ(page3Text, QStringLiteral("Narozeniny: 14. březen (47 roků)"));
    EXPECT_TRUE(othersHidden);
    ASSERT_EQ(opened.size(), 1);
    // Each non-ASCII letter becomes one percent-encoded byte, and '@' and '!' are escaped as well.
    EXPECT_EQ(opened.first().toEncoded(),
              QByteArray("https://www.example.cz/sendblah.php?odesilatel=jan%40example.cz"
                         "&adresat=eva.nova%40example.cz&den=14&mesic=3&rok=1980&oslava=2&jmeno=Eva"
                         "&prijmeni=Nov%E1kov%E1&nazev=&text=V%9Ae+nejlep%9A%ED%21"));
    // Sending resets the occasion in the shared state to 0.
    EXPECT_EQ(kx::toolsState().pruvodce.prilezitost, 0);
}

TEST_F(ToolsWindows, TheCurrentRemindersGreetingGoesStraightToTheEditor) {
    useData(kEva);
    kx::zapisnastaveni(QStringLiteral("e-mail"), QStringLiteral("jan@example.cz"));
    bool editorShown = false;
    whenModal<kx::GreetingEditor>([&](kx::GreetingEditor &editor) {
        editorShown = true;
        editor.Memo1->setPlainText(QStringLiteral("Ahoj"));
        editor.BitBtn2->click();
        editor.Button2->click();
    });
    // With no parent, the greeting goes straight to the editor without the wizard.
    kx::sendGreetingFromReminder(nullptr, 1, 2);
    EXPECT_TRUE(editorShown);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().toEncoded().endsWith("&oslava=2&jmeno=Eva&prijmeni=Nov%E1kov%E1&nazev=&text=Ahoj"));
}

TEST_F(ToolsWindows, ATwoLineTextIsSavedUnderANameAndLoadsBackInTwoLines) {
    useData("[pocet]\npocet=0\n");
    kx::GreetingEditor editor;
    editor.FormShow();
    // Button1 loads a saved text, and it stays disabled while none is saved.
    EXPECT_FALSE(editor.Button1->isEnabled());
    editor.Memo1->setPlainText(QStringLiteral("Milá Jano,\nvše nejlepší"));
    whenModal<kx::GreetingSaveDialog>([](kx::GreetingSaveDialog &d) {
        d.ComboBox1->setEditText(QStringLiteral("X"));
        d.Button2->click();
    });
    // BitBtn1 opens the save dialog. The dialog's handler names the text and confirms it.
    editor.BitBtn1->click();
    EXPECT_EQ(questions(QStringLiteral("Text zprávy byl uložen.")), 1);
    const QByteArray file = home.readProgramFile(QStringLiteral("data.ini"));
    EXPECT_TRUE(file.contains("n1=X\r\n"));
    // The line break is stored as the two characters backslash and n, so the text fits one ini
    // value. The text is written in the single-byte code page.
    EXPECT_TRUE(file.contains(kx::cp1250::encode(QStringLiteral("1=Milá Jano,\\nvše nejlepší\r\n"))));
    EXPECT_EQ(editor.ComboBox1->count(), 1);

    editor.Memo1->clear();
    editor.Button1->click(); // an empty memo is replaced without a question
    EXPECT_EQ(editor.Memo1->toPlainText(), QStringLiteral("Milá Jano,\nvše nejlepší"));
    // Two blocks show that the stored backslash-n became a line break again.
    EXPECT_EQ(editor.Memo1->document()->blockCount(), 2);

    // Without the wizard's request the short form goes, with the text's break as %0D.
    kx::zapisnastaveni(QStringLiteral("e-mail"), QStringLiteral("jan@example.cz"));
    editor.BitBtn2->click();
    ASSERT_EQ(opened.size(), 1);
    // Without the wizard only the text and the sender go. The break becomes %0D and the comma %2C.
    EXPECT_EQ(opened.first().toEncoded(), QByteArray("https://www.example.cz/sendblah.php?text=Mil%E1+Jano%2C%0Dv%9Ae+"
                                                     "nejlep%9A%ED&odesilatel=jan%40example.cz"));
}

TEST_F(ToolsWindows, OverwritingASharedNameAsksTwiceAndANoChangesNothing) {
    useData("[pocet]\npocet=0\n[blahoprani]\npocet=3\nn1=A\n1=x\nn2=B\n2=y\nn3=A\n3=z\n");
    const QByteArray before = home.readProgramFile(QStringLiteral("data.ini"));
    const QString question = kx::uiText(503) + QStringLiteral("A") + kx::uiText(504);
    int asked = 0;
    // Non-question boxes are answered Ok. The first question is answered Yes and the second No.
    MessageBoxes::setResponder([&](const MessageBoxes::Shown &s) {
        if (s.kind != MessageBoxes::Kind::YesNo)
            return MessageBoxes::Answer::Ok;
        return ++asked == 2 ? MessageBoxes::Answer::No : MessageBoxes::Answer::Yes;
    });
    EXPECT_FALSE(kx::GreetingSaveDialog::saveStep(nullptr, QStringLiteral("A"), QStringLiteral("new")));
    EXPECT_EQ(questions(question), 2);
    // Byte-for-byte equality shows that nothing is written until every question has been answered
    // Yes.
    EXPECT_EQ(home.readProgramFile(QStringLiteral("data.ini")), before);

    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
    kx::GreetingEditor editor;
    editor.FormShow();
    editor.Memo1->setPlainText(QStringLiteral("new"));
    // Index 0 is the first "A". Afterwards the later "A" entry holds the new text, entry 1 keeps
    // its own, and the count stays 3.
    editor.ComboBox1->setCurrentIndex(0); // "A": overwrite asks about both entries of that name
    editor.Button6->click();
    const kx::IniDocument doc = savedData();
    EXPECT_EQ(doc.readString(QStringLiteral("blahoprani"), QStringLiteral("3")), QStringLiteral("new"));
    EXPECT_EQ(doc.readString(QStringLiteral("blahoprani"), QStringLiteral("1")), QStringLiteral("x"));
    EXPECT_EQ(doc.readString(QStringLiteral("blahoprani"), QStringLiteral("pocet")), QStringLiteral("3"));
}

TEST_F(ToolsWindows, TheArchiveDeletesAfterTheQuestionAndMovesTheLastIntoThePlace) {
    useData("[pocet]\npocet=0\n[blahoprani]\npocet=3\nn1=A\n1=x\nn2=B\n2=y\nn3=C\n3=z\n");
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
    kx::GreetingArchive archive;
    EXPECT_EQ(archive.ComboBox1->count(), 3);
    // Button2 deletes the entry shown. The last entry moves into its place, so slot 1 holds z, the
    // count drops to 2 and C leads the list.
    archive.Button2->click();
    EXPECT_EQ(questions(QStringLiteral("Text \"A\" byl vymazán.")), 1);
    EXPECT_EQ(archive.ComboBox1->itemText(0), QStringLiteral("C"));
    EXPECT_EQ(archive.ComboBox1->count(), 2);
    EXPECT_EQ(savedData().readString(QStringLiteral("blahoprani"), QStringLiteral("1")), QStringLiteral("z"));
}

TEST_F(ToolsWindows, APhotoNameOutsidePhotosShowsTheCrossAndLoadingLeavesThatFileAlone) {
    useData(
        "[pocet]\npocet=5\n[1]\njm=A\n[2]\njm=B\n[3]\njm=C\n[4]\njm=D\n[5]\njm=Eva\npr=Malá\nft=../data.ini\nzv=4\n");
    kx::PhotoWindow w;
    w.openRecord(5, QStringLiteral("Eva Malá"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fotka \"Eva Malá\""));
    EXPECT_FALSE(w.photoShown());
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    EXPECT_FALSE(w.Button1->isEnabled());
    const QString b = picture(QStringLiteral("b.jpg"), QSize(40, 30));
    kx::PhotoWindow::choosePicture() = [b](QWidget *, const QString &) { return b; };
    // Loading leaves the file that the old name pointed at where it is, and stores only the new
    // picture's file name. zv keeps its value.
    w.BitBtn2->click();
    EXPECT_TRUE(MessageBoxes::log().isEmpty()); // no photo was shown: no question
    EXPECT_TRUE(QFile::exists(kx::programFile(QStringLiteral("data.ini"))));
    EXPECT_EQ(savedData().readString(QStringLiteral("5"), QStringLiteral("ft")), QStringLiteral("b.jpg"));
    EXPECT_TRUE(w.photoShown());
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_EQ(w.Image1->size(), QSize(40, 30));
    EXPECT_EQ(savedData().readString(QStringLiteral("5"), QStringLiteral("zv")), QStringLiteral("4"));
}

TEST_F(ToolsWindows, ShrinkStepsShowTheSizesAndTheZodiacKeyStays) {
    useData("[pocet]\npocet=2\n[1]\njm=A\nft=a.png\nfz=2\nzv=3\n[2]\njm=B\nft=c.png\nfz=1\nzv=5\n");
    QDir().mkpath(kx::photosFolder());
    QFile::copy(picture(QStringLiteral("a.png"), QSize(300, 240)), kx::photosFolder() + QStringLiteral("/a.png"));
    QFile::copy(picture(QStringLiteral("c.png"), QSize(15, 9)), kx::photosFolder() + QStringLiteral("/c.png"));
    {
        kx::PhotoWindow w;
        w.openRecord(1, QStringLiteral("A"));
        // These sizes agree with dividing by 1.2 once per step: two steps turn 300×240 into about
        // 208×167.
        EXPECT_EQ(w.Image1->size(), QSize(208, 167));
        EXPECT_TRUE(w.Button1->isEnabled());
        // Button3 adds a step and stores fz as 3. Three Button1 clicks then remove the three steps
        // and reach the natural size.
        w.Button3->click();
        EXPECT_EQ(savedData().readString(QStringLiteral("1"), QStringLiteral("fz")), QStringLiteral("3"));
        w.Button1->click();
        w.Button1->click();
        w.Button1->click();
        EXPECT_EQ(w.Image1->size(), QSize(300, 240));
        w.Button1->click(); // at natural size it only disables itself
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_EQ(w.zmenseni, 0);
        MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
        // Answered Yes, BitBtn1 removes the picture file and clears ft for the record.
        w.BitBtn1->click();
        EXPECT_FALSE(w.photoShown());
        EXPECT_FALSE(QFile::exists(kx::photosFolder() + QStringLiteral("/a.png")));
    }
    kx::PhotoWindow w;
    w.openRecord(2, QStringLiteral("B"));
    EXPECT_EQ(w.Image1->size(), QSize(12, 8));
    const kx::IniDocument doc = savedData();
    // Changing or deleting a photo leaves every record's zv untouched.
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("zv")), QStringLiteral("3"));
    EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("zv")), QStringLiteral("5"));
    EXPECT_TRUE(doc.readString(QStringLiteral("1"), QStringLiteral("ft")).isEmpty());
}

TEST_F(ToolsWindows, TheRecordEditorOpensThePhotoOfItsRecordAndDialsThroughTheOneRoutine) {
    useData("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ntl=1; touch x\n");
    mainWindow();
    QStringList titles;
    whenModal<kx::PhotoWindow>([&](kx::PhotoWindow &p) {
        // Button9 opens the photo window for the record being edited. Label1 shows record number
        // 1.
        titles << p.windowTitle() + QLatin1Char('|') + p.Label1->text();
        p.Button2->click();
    });
    {
        kx::RecordEditor editor(nullptr, kx::RecordEditor::Edit, 1);
        editor.show();
        EXPECT_TRUE(editor.Button9->isEnabled());
        editor.Button9->click();
        // Image3 dials the record's number. It becomes a tel: URL with the semicolon and spaces
        // percent-encoded, so it stays one URL.
        editor.Image3->click();
    }
    EXPECT_EQ(titles, QStringList{QStringLiteral("Fotka \"Jan Novák\"|1")});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toEncoded(), QByteArray("tel:1%3B%20touch%20x"));

    // A desktop without a handler for tel: links: the message, nothing opened.
    kx::setProcessOutput([](const QString &, const QStringList &) { return std::optional<QString>(QString()); });
    ASSERT_TRUE(kx::programCommands().dial);
    kx::programCommands().dial(QStringLiteral("603000000"), QStringLiteral("Jan Novák"));
    EXPECT_EQ(questions(kx::uiText(559)), 1);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(ToolsWindows, TheNotesPadShowsTheDefaultLinesSavesThemAndAsksAfterAMousePaste) {
    useData("[pocet]\npocet=0\n");
    kx::MainWindow &w = mainWindow();
    ASSERT_TRUE(kx::test::child<QAction>(&w, "poznmky1")->isEnabled());
    kx::test::child<QAction>(&w, "poznmky1")->trigger();
    // The pad is not modal. current() returns the open pad, or null when none is open.
    kx::NotesPad *pad = kx::NotesPad::current();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Memo1->toPlainText(), kx::defaultNotesText());
    EXPECT_EQ(pad->size(), QSize(kx::kNotesDefaultWidth, kx::kNotesDefaultHeight));
    EXPECT_EQ(pad->windowTitle(), QStringLiteral("Poznámky"));
    EXPECT_EQ(pad->Button1->text(), QStringLiteral("Uložit změny a zavřít"));
    kx::test::child<QPushButton>(&w, "BitBtn6")->click(); // a second opening brings the same pad to the front
    EXPECT_EQ(kx::NotesPad::current(), pad);
    // Button1 saves the text as CRLF lines in the code page and closes the pad, which clears
    // otevrenepoznamky.
    pad->Button1->click();
    EXPECT_FALSE(kx::toolsState().otevrenepoznamky);
    EXPECT_EQ(
        home.readProgramFile(QStringLiteral("notes.txt")),
        kx::cp1250::encode(QStringLiteral("Zde si můžete vpisovat různé poznámky.\r\n"
                                          "Pozici i velikost okna si můžete přizpůsobit podle Vašich potřeb.\r\n")));

    pad = kx::NotesPad::open(nullptr);
    EXPECT_FALSE(kx::toolsState().zmenenepoznamky);
    // Text inserted without a key press still marks the notes as changed, as a mouse paste would.
    pad->Memo1->insertPlainText(QStringLiteral("vloženo myší ")); // a paste without a key
    EXPECT_TRUE(kx::toolsState().zmenenepoznamky);
    pad->close();
    // The question counts once. The pad stays visible, so the answer kept it open.
    EXPECT_EQ(questions(kx::uiText(622)), 1); // answered Cancel: the pad stays
    EXPECT_TRUE(pad->isVisible());
    pad->Button2->click(); // without saving: the old file stays
    EXPECT_TRUE(home.readProgramFile(QStringLiteral("notes.txt")).startsWith("Zde si"));
    // The frame is stored on close even when the text is not saved.
    EXPECT_EQ(kx::readNotesFrame().width, pad->width());
}

TEST_F(ToolsWindows, ThePhoneBookListsMobileNumbersAndRefusesAnEmptyOne) {
    useData("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\nmo=777111222\n[2]\njm=Eva\npr=Adamová\nmo=\n"
            "[3]\njm=Jan\npr=Novák\nmo=603000000\n");
    kx::MainWindow &w = mainWindow();
    QStringList names;
    QStringList numbers;
    bool errorOnEmpty = false;
    whenModal<kx::PhoneBookWindow>([&](kx::PhoneBookWindow &book) {
        for (int i = 0; i < book.ListBox1->count(); ++i)
            names << book.ListBox1->item(i)->text();
        // Both listed rows are selected in turn, and Edit1's text is recorded each time.
        for (int i = 0; i < 2; ++i) {
            book.ListBox1->setCurrentRow(i);
            numbers << book.Edit1->text();
        }
        book.Edit1->clear();
        // Sending with an empty number shows message 560 instead of going on.
        book.Button2->click();
        errorOnEmpty = questions(kx::uiText(560)) == 1;
        book.Button1->click();
    });
    kx::test::child<QAction>(&w, "SMS1")->trigger();
    // The record with an empty mobile number is left out, and two records with the same name are
    // both listed.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Novák Jan"), QStringLiteral("Novák Jan")}));
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("777111222"), QStringLiteral("777111222")}));
    EXPECT_TRUE(errorOnEmpty);
    // The action is hidden, but trigger still runs it.
    EXPECT_FALSE(kx::test::child<QAction>(&w, "SMS1")->isVisible());
}

TEST_F(ToolsWindows, ANewRecordKeepsThePhotoChosenBeforeItsSaveAndACancelTakesItAway) {
    useData("[pocet]\npocet=1\n[1]\njm=Ota\n");
    mainWindow();
    const QString a = picture(QStringLiteral("a.png"), QSize(20, 20));
    kx::PhotoWindow::choosePicture() = [a](QWidget *, const QString &) { return a; };
    auto loadInPhotoWindow = [] {
        whenModal<kx::PhotoWindow>([](kx::PhotoWindow &p) {
            // The photo window shows the typed name and number 2, the one the record will get,
            // before the record is saved.
            EXPECT_EQ(p.Label1->text(), QStringLiteral("2"));
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Fotka \"Eva Malá\""));
            p.BitBtn2->click();
            p.Button2->click();
        });
    };
    // Every question here is answered No.
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::No; });
    {
        kx::RecordEditor editor(nullptr, kx::RecordEditor::New);
        editor.show();
        editor.Edit1->setText(QStringLiteral("Eva"));
        editor.Edit2->setText(QStringLiteral("Malá"));
        loadInPhotoWindow();
        editor.Button9->click();
        // The picture is copied into the photos folder as soon as it is chosen, before the record
        // is saved.
        EXPECT_TRUE(QFile::exists(kx::photosFolder() + QStringLiteral("/a.png")));
        editor.Button2->click(); // cancelled: the half-written record and its photo go
    }
    EXPECT_FALSE(savedData().sectionExists(QStringLiteral("2")));
    // After the cancel, no section 2 exists and the copied picture is deleted.
    EXPECT_FALSE(QFile::exists(kx::photosFolder() + QStringLiteral("/a.png")));
    {
        kx::RecordEditor editor;
        editor.show();
        editor.Edit1->setText(QStringLiteral("Eva"));
        editor.Edit2->setText(QStringLiteral("Malá"));
        loadInPhotoWindow();
        editor.Button9->click();
        // Button1 saves record 2 with the photo name and raises pocet to 2.
        editor.Button1->click(); // saved as record 2 with its photo
    }
    EXPECT_EQ(savedData().readString(QStringLiteral("2"), QStringLiteral("ft")), QStringLiteral("a.png"));
    EXPECT_EQ(savedData().readString(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
}

TEST_F(ToolsWindows, TheNotesPadKeepsParagraphsItsFrameAndAsksBeforeTheProgramEnds) {
    useData("[pocet]\npocet=0\n");
    kx::NotesPad *pad = kx::NotesPad::open(nullptr);
    pad->resize(320, 200);
    pad->move(40, 50);
    // The 60 words are joined by single spaces and trimmed. The paragraph wraps on screen but
    // stays one line in the file, and toLatin1 is enough because the text is ASCII.
    const QString paragraph = QStringLiteral("slovo ").repeated(60).trimmed();
    pad->Memo1->setPlainText(paragraph); // wrapped on screen, one line in the file
    pad->Button1->click();
    EXPECT_EQ(home.readProgramFile(QStringLiteral("notes.txt")), paragraph.toLatin1() + "\r\n");

    pad = kx::NotesPad::open(nullptr);
    // The stored frame comes back on the next open.
    EXPECT_EQ(pad->size(), QSize(320, 200)); // the stored frame comes back
    EXPECT_EQ(pad->Memo1->toPlainText(), paragraph);

    // Closing the main window with changed notes asks; Cancel keeps both open.
    kx::MainWindow &w = mainWindow();
    pad->Memo1->appendPlainText(QStringLiteral("ještě"));
    bool canClose = true;
    // With changed notes the close query asks question 622. The answer leaves canClose false, and
    // the pad stays open.
    w.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(questions(kx::uiText(622)), 1);
    EXPECT_EQ(kx::NotesPad::current(), pad);
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
    // With Yes, closing saves the notes. The appended line ends the file, followed by CRLF.
    pad->close();
    EXPECT_TRUE(home.readProgramFile(QStringLiteral("notes.txt"))
                    .endsWith("\r\n" + kx::cp1250::encode(QStringLiteral("ještě")) + "\r\n"));
    EXPECT_FALSE(kx::toolsState().otevrenepoznamky);
}
