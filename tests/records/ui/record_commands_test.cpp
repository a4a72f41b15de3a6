// The record chooser and the record commands: a person picked by name, edited or deleted.
#include "app/ui/main_window.h"
#include "records/state.h"
#include "records/ui/record_chooser.h"
#include "records/ui/record_editor.h"

#include "records/record_editor_fixture.h"
#include "texts/state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Three records under a count of 3 in [pocet]. Each record is a numbered section, and records 2
// and 3 carry extra keys (ft, x2), so a move or a delete can be seen to take whole sections.
const char *kThree = "[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\nrn=1970\n[2]\njm=Eva\npr=Adamová\nft=eva.jpg\n"
                     "[3]\njm=Petr\npr=Svoboda\nx2=1\n";

// The chooser as the menu command opens it.
struct Chooser {
    // The chooser is built without a parent, in delete or edit mode, and is filled by naplnseznam
    // before it is shown.
    explicit Chooser(bool deleting) : dialog(nullptr, deleting ? kx::RecordChooser::Delete : kx::RecordChooser::Edit) {
        dialog.naplnseznam();
        dialog.show();
    }
    // Selects the occurrence-th entry (counted from 0) whose text equals text exactly. seen grows
    // only on equal entries, so equal names can be told apart. A missing entry records a non-fatal
    // failure and leaves the selection as it was.
    void choose(const QString &text, int occurrence = 0) {
        for (int i = 0, seen = 0; i < dialog.ComboBox1->count(); ++i)
            if (dialog.ComboBox1->itemText(i) == text && seen++ == occurrence) {
                dialog.ComboBox1->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    kx::RecordChooser dialog;
};
using Outcome = kx::RecordOutcome;

} // namespace

class RecordCommands : public kx::test::EditorFixture {};

// ComboBox1 is sorted by surname and then first name in Czech order, so "Č" comes after "C". A
// record without a surname shows as a blank followed by the first name and sorts first. ComboBox2
// keeps file order, its first item being record 1.
TEST_F(RecordCommands, TheChooserListsSurnameAndFirstNameInCzechOrder) {
    useData("[pocet]\npocet=4\n[1]\njm=Jan\npr=Čermák\n[2]\njm=Eva\npr=Adamová\n[3]\njm=Petr\npr=Cibulka\n"
            "[4]\njm=Ota\n");
    Chooser c(false);
    QStringList items;
    for (int i = 0; i < c.dialog.ComboBox1->count(); ++i)
        items.append(c.dialog.ComboBox1->itemText(i));
    EXPECT_EQ(items, (QStringList{QStringLiteral(" Ota"), QString::fromUtf8("Adamová Eva"),
                                  QStringLiteral("Cibulka Petr"), QString::fromUtf8("Čermák Jan")}));
    EXPECT_EQ(c.dialog.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(c.dialog.ComboBox2->itemText(0), QString::fromUtf8("Čermák Jan")); // record order
    EXPECT_EQ(c.dialog.windowTitle(), kx::uiText(69));
}

// After the Yes answer, the last record takes the deleted one's number. Section 2 then holds
// exactly record 3's keys, with record 2's photo key gone, section 3 has no jm, and the count
// drops to 2. The question is asked once and names the record as the list shows it.
TEST_F(RecordCommands, DeletingAsksOnceAndMovesTheLastRecordIntoTheGap) {
    useData(kThree);
    answerYes();
    Chooser c(true);
    EXPECT_EQ(c.dialog.Button1->text(), kx::uiText(61));
    c.choose(QString::fromUtf8("Adamová Eva"));
    c.dialog.Button1->click();
    ASSERT_EQ(kx::MessageBoxes::log().size(), 1);
    EXPECT_EQ(kx::MessageBoxes::log().last().kind, kx::MessageBoxes::Kind::YesNo);
    EXPECT_EQ(kx::MessageBoxes::log().last().text, QString::fromUtf8("Opravdu chcete záznam \"Adamová Eva\" vymazat?"));
    EXPECT_EQ(kx::MessageBoxes::log().last().title, kx::uiText(485));
    EXPECT_EQ(sectionLines(QStringLiteral("2")),
              (QStringList{QStringLiteral("jm=Petr"), QStringLiteral("pr=Svoboda"), QStringLiteral("x2=1")}));
    EXPECT_FALSE(storedExists(QStringLiteral("3"), QStringLiteral("jm")));
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(c.dialog.isVisible());
    EXPECT_EQ(c.dialog.outcome(), Outcome::Deleted);
}

TEST_F(RecordCommands, AnsweringNoKeepsTheChooserOpenAndWritesNothing) {
    useData(kThree);
    const QByteArray before = dataFile();
    Chooser c(true);
    c.choose(QString::fromUtf8("Adamová Eva"));
    c.dialog.Button1->click(); // the test's boxes answer No
    EXPECT_EQ(dataFile(), before);
    EXPECT_TRUE(c.dialog.isVisible());
    EXPECT_EQ(c.dialog.outcome(), Outcome::Unchanged);
}

// Deleting record 3, which is already the last, moves nothing: the count drops to 2, record 1
// keeps its year 1970, and record 2 stays as it was.
TEST_F(RecordCommands, EqualNamesEachLeadToTheirOwnRecord) {
    useData("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\nrn=1970\n[2]\njm=Eva\npr=Malá\n[3]\njm=Jan\npr=Novák\nrn=1980\n");
    answerYes();
    Chooser c(true);
    c.choose(QString::fromUtf8("Novák Jan"), 1);
    ASSERT_EQ(c.dialog.vybranyzaznam(), 3); // the second entry stands for the second Novák
    c.dialog.Button1->click();
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QStringLiteral("1970"));
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Eva"));
}

// The click opens the editor and returns only once it is closed, so the editor is driven from a
// zero-delay timer queued beforehand; that is why editorSeen is set when the click returns. The
// nickname (Edit6, key ni) lands in record 3 only, the count stays 3, and Form7 is null again.
TEST_F(RecordCommands, EditingFromTheChooserSavesThatRecordAndEndsTheChooser) {
    useData("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\nrn=1970\n[2]\njm=Eva\npr=Malá\n[3]\njm=Jan\npr=Novák\nrn=1980\n");
    Chooser c(false);
    c.choose(QString::fromUtf8("Novák Jan"), 1);
    ASSERT_EQ(c.dialog.vybranyzaznam(), 3);
    bool editorSeen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(kx::Form7, nullptr);
        editorSeen = true;
        EXPECT_FALSE(c.dialog.isVisible()); // hidden while the editor is open
        EXPECT_EQ(kx::Form7->windowTitle(), kx::uiText(135));
        EXPECT_EQ(kx::Form7->Button1->text(), kx::uiText(137));
        kx::Form7->Edit6->setText(QStringLiteral("Honza"));
        kx::Form7->Button1->click();
    });
    c.dialog.Button1->click();
    EXPECT_TRUE(editorSeen);
    EXPECT_EQ(stored(QStringLiteral("3"), QStringLiteral("ni")), QStringLiteral("Honza"));
    EXPECT_FALSE(storedExists(QStringLiteral("1"), QStringLiteral("ni")));
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("3"));
    EXPECT_EQ(c.dialog.outcome(), Outcome::Saved);
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(kx::Form7, nullptr);
}

// Cancelling with the editor's Button2 saves nothing and leaves the file unchanged byte for byte,
// yet the chooser still ends Accepted, so only outcome() tells a cancel from a save.
TEST_F(RecordCommands, CancellingTheEditorEndsTheChooserAsCancelled) {
    useData(kThree);
    const QByteArray before = dataFile();
    Chooser c(false);
    c.choose(QString::fromUtf8("Adamová Eva"));
    QTimer::singleShot(0, [] {
        ASSERT_NE(kx::Form7, nullptr);
        EXPECT_EQ(kx::Form7->Edit1->text(), QStringLiteral("Eva"));
        kx::Form7->Button2->click();
    });
    c.dialog.Button1->click();
    EXPECT_EQ(c.dialog.outcome(), Outcome::Unchanged); // cancelled: nothing saved
    EXPECT_EQ(dataFile(), before);
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
}

// With a count of 0 the list is empty and Button1 does nothing: no box is shown and the chooser
// stays open.
TEST_F(RecordCommands, AnEmptyChooserHasNothingToDo) {
    useData("[pocet]\npocet=0\n");
    Chooser c(true);
    c.dialog.Button1->click();
    EXPECT_TRUE(kx::MessageBoxes::log().isEmpty());
    EXPECT_TRUE(c.dialog.isVisible());
}
