// The address book as the user drives it: the entries, the ticks, a corrected
// address written on Yes and dropped on No.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "platform/message_boxes.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "views/state.h"
#include "views/ui/address_book.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using kx::MessageBoxes;

namespace {

// sevenRecords builds data.ini with a [pocet] count of 7, a [nast49] section and sections [1] to
// [7]. Record n gets jm=Jméno n, pr=Příjmení n and au=Ulice n, so record 7 lists as "Příjmení7
// Jméno7".
QString sevenRecords() {
    // Printing settings as the window leaves them, so a close changes nothing there.
    QString d = QStringLiteral(
        "[pocet]\npocet=7\n[nast49]\ncolnum=1\npevsirnum=45\nobtyp=0\nusrspin1=50\nusrspin2=50\nzobr=1\n");
    for (int n = 1; n <= 7; ++n)
        d += QStringLiteral("[%1]\njm=Jméno%1\npr=Příjmení%1\nau=Ulice %1\nam=Praha\nap=110 00\n").arg(n);
    return d;
}

class AddressBookTest : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        mwtest::MainWindowTest::SetUp();
        // The views state is reset before data.ini is written and the window opened, so what one
        // test leaves there does not reach the next.
        kx::resetViewsState();
        home.writeProgramFile(QStringLiteral("data.ini"), sevenRecords());
        open();
    }
    void TearDown() override {
        // The responder set by answer captures this, so it is cleared before the fixture goes
        // away.
        MessageBoxes::setResponder(nullptr);
        // Tests set predvolenyzaznam to 7, so it goes back to 0 for the next test.
        kx::viewsState().predvolenyzaznam = 0;
        mwtest::MainWindowTest::TearDown();
    }
    // The raw bytes allow a byte-for-byte check that a No or a one-off change left data.ini
    // untouched.
    QByteArray storedBytes() const { return home.readProgramFile(QStringLiteral("data.ini")); }
    // stored reloads data.ini from disk, so the checks see what was written rather than what is
    // held in memory.
    kx::IniDocument stored() const {
        kx::IniDocument d;
        d.load(kx::dataFilePath());
        return d;
    }
    int questions = 0;
    // answer installs a responder that fails the test on any box other than the save question,
    // counts each question and gives the chosen answer.
    void answer(MessageBoxes::Answer a) {
        MessageBoxes::setResponder([this, a](const MessageBoxes::Shown &s) {
            EXPECT_EQ(s.text, QString::fromUtf8("Přejete si uložit provedené změny?"));
            ++questions;
            return a;
        });
    }
};

TEST_F(AddressBookTest, ARecordsBookTicksItAndWritesTheCorrectionOnYes) {
    // With predvolenyzaznam set to 7, the book opens on record 7. It sits at row 6 because the
    // list starts with record 1 and has no extra entry.
    kx::viewsState().predvolenyzaznam = 7;
    kx::AddressBook book(window.get());
    EXPECT_EQ(book.objectName(), "Form49");
    ASSERT_EQ(book.ListBox1->count(), 7); // no "* nová"
    EXPECT_EQ(book.ListBox1->item(6)->text(), QString::fromUtf8("Příjmení7 Jméno7"));
    EXPECT_EQ(book.ListBox1->currentRow(), 6);
    EXPECT_EQ(book.ListBox1->item(6)->checkState(), Qt::Checked);
    EXPECT_EQ(book.ListBox1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(book.edtUlice->text(), "Ulice 7");
    // Typed and closed at once: the close runs the exit handlers first.
    book.edtStat->setText(QString::fromUtf8("Česko"));
    answer(MessageBoxes::Answer::Yes);
    // On Yes, the edited entry is written with as, an empty aosl and a ti2 key. The street stays
    // as it was.
    book.Button2->click();
    EXPECT_EQ(questions, 1);
    const kx::IniDocument d = stored();
    EXPECT_EQ(d.readString("7", "as"), QString::fromUtf8("Česko"));
    EXPECT_TRUE(d.valueExists("7", "aosl"));
    EXPECT_EQ(d.readString("7", "aosl"), "");
    EXPECT_TRUE(d.valueExists("7", "ti2"));
    EXPECT_EQ(d.readString("7", "au"), "Ulice 7");
    // Record 6 gains no as key, so only the changed entry is written.
    EXPECT_FALSE(d.valueExists("6", "as"));
}

TEST_F(AddressBookTest, NoDropsTheChanges) {
    kx::viewsState().predvolenyzaznam = 7;
    const QByteArray before = storedBytes();
    kx::AddressBook book(window.get());
    book.edtStat->setText(QString::fromUtf8("Česko"));
    answer(MessageBoxes::Answer::No);
    book.Button2->click();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(storedBytes(), before);
}

// The menu command opens the book modally and trigger blocks until it closes. A timer polls every
// 5 ms for the active modal book.
TEST_F(AddressBookTest, TheMenuBookOffersTheOneOffEntryWhichIsNeverStored) {
    bool shown = false;
    auto *timer = new QTimer(window.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        if (auto *w = qobject_cast<kx::AddressBook *>(QApplication::activeModalWidget())) {
            // The timer is stopped at the first match, so the checks run only once.
            timer->stop();
            shown = true;
            // There are eight rows: the one-off entry at row 0 with the seven records after it.
            // Row 3 is therefore record 3.
            ASSERT_EQ(w->ListBox1->count(), 8);
            EXPECT_EQ(w->ListBox1->item(0)->text(), QString::fromUtf8("* nová"));
            EXPECT_EQ(w->ListBox1->currentRow(), 0);
            w->edtPrijmeni->setText(QStringLiteral("Nový"));
            // Moving to another entry keeps what was typed in the one left.
            w->ListBox1->setCurrentRow(3);
            EXPECT_EQ(w->entries()[0].prijmeni(), QString::fromUtf8("Nový"));
            EXPECT_EQ(w->edtPrijmeni->text(), QString::fromUtf8("Příjmení3"));
            // Button1 toggles: the first click ticks all eight entries and changes the label, the
            // second click unticks them all.
            w->Button1->click();
            EXPECT_EQ(w->Button1->text(), QString::fromUtf8("Odoznačit vše"));
            EXPECT_EQ(w->ticked().size(), 8u);
            w->Button1->click();
            EXPECT_EQ(w->ticked().size(), 0u);
            // reject closes the modal book so the menu trigger returns.
            w->reject();
        }
    });
    const QByteArray before = storedBytes();
    answer(MessageBoxes::Answer::Yes);
    timer->start();
    kx::test::child<QAction>(&*window, "adresa1")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(questions, 0); // only the one-off entry changed
    EXPECT_EQ(storedBytes(), before);
    // After the menu opening, predvolenyzaznam is back at 0.
    EXPECT_EQ(kx::viewsState().predvolenyzaznam, 0);
}

TEST_F(AddressBookTest, TheRecordEditorTakesOverOnlyWhatTheBookChanged) {
    answer(MessageBoxes::Answer::Yes);
    {
        // The editor lives in a block, so the stored surname is checked only once the editor is
        // gone. The Yes answer installed above handles any save question on the way.
        kx::RecordEditor editor(nullptr, kx::RecordEditor::Edit, 7);
        editor.show();
        editor.Edit12->setText(QStringLiteral("Typed 1")); // street, typed before the book opens
        bool shown = false;
        // The timer is parented to the editor and is deleted with it.
        auto *timer = new QTimer(&editor);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (auto *w = qobject_cast<kx::AddressBook *>(QApplication::activeModalWidget())) {
                timer->stop();
                shown = true;
                EXPECT_EQ(w->ListBox1->currentRow(), 6);
                w->edtPrijmeni->setText(QString::fromUtf8("Nováková"));
                w->reject();
            }
        });
        timer->start();
        // Image7 opens the book modally on record 7, which is row 6.
        ASSERT_TRUE(editor.Image7->isVisible());
        editor.Image7->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(editor.Edit2->text(), QString::fromUtf8("Nováková"));
        // The street typed in the editor survives because the book did not change it. Only the
        // surname is taken over.
        EXPECT_EQ(editor.Edit12->text(), "Typed 1");
        EXPECT_EQ(kx::viewsState().predvolenyzaznam, 0);
    }
    EXPECT_EQ(stored().readString("7", "pr"), QString::fromUtf8("Nováková"));
}

} // namespace
