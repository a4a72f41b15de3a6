/*
 * Tests the category list kept in the [kat] section of an INI document, and the windows that edit
 * it. The plain tests build a document with docOf, call deleteCategory, addCategory,
 * renameCategory and findCategory, and check the names and each record's "ka" key. The
 * CategoryWindows tests load data through the fixture's useData, click the record editor's
 * buttons, and read back what was written. Each name dialog is answered from a zero-delay timer.
 * That timer can only fire inside an event loop run by the button's handler, so the dialog is
 * answered before click() returns.
 */
#include "records/categories.h"
#include "records/ui/category_combo.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/state.h"
#include "records/ui/category_name_dialog.h"
#include "records/ui/record_editor.h"
#include "texts/state.h"

#include "records/record_editor_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Converts readable UTF-8 test text into CRLF line ends and cp1250 bytes before parsing, so Czech
// letters such as Š reach the parser through the same encoder the tests rely on.
kx::IniDocument docOf(const char *lines) {
    kx::IniDocument doc;
    QString text = QString::fromUtf8(lines);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    doc.parse(kx::cp1250::encode(text));
    return doc;
}

// Three categories keyed 1 to 3, and three records whose "ka" points at them: Jan at 1 (Rodina),
// Eva at 3 (Škola) and Petr at 2 (Práce).
const char *kThreeCategories = "[pocet]\npocet=3\n[kat]\n1=Rodina\n2=Práce\n3=Škola\n"
                               "[1]\njm=Jan\nka=1\n[2]\njm=Eva\nka=3\n[3]\njm=Petr\nka=2\n";

// Reads record r's category key from the section named by the record's number, e.g. section "2",
// key "ka".
QString ka(const kx::IniDocument &doc, int r) { return doc.readString(QString::number(r), QStringLiteral("ka")); }

} // namespace

// Deleting key 1 moves Škola from key 3 into key 1 and removes key 3. Record keys follow: Jan 1→0
// (no category), Eva 3→1, and Petr stays at 2.
TEST(Categories, DeletingTheFirstMovesTheLastIntoItsKeyAndRenumbersTheRecords) {
    kx::IniDocument doc = docOf(kThreeCategories);
    kx::deleteCategory(doc, kx::findCategory(doc, QStringLiteral("Rodina")));
    EXPECT_EQ(kx::categoryNames(doc), (QStringList{QString::fromUtf8("Škola"), QString::fromUtf8("Práce")}));
    EXPECT_FALSE(doc.valueExists(QStringLiteral("kat"), QStringLiteral("3")));
    EXPECT_EQ(ka(doc, 1), QStringLiteral("0"));
    EXPECT_EQ(ka(doc, 2), QStringLiteral("1"));
    EXPECT_EQ(ka(doc, 3), QStringLiteral("2"));
}

// Key 3 is already last, so nothing moves; only Eva, who pointed at it, drops from 3 to 0.
TEST(Categories, DeletingTheLastOnlyClearsItAndItsRecords) {
    kx::IniDocument doc = docOf(kThreeCategories);
    kx::deleteCategory(doc, 3);
    EXPECT_EQ(kx::categoryNames(doc), (QStringList{QStringLiteral("Rodina"), QString::fromUtf8("Práce")}));
    EXPECT_EQ(ka(doc, 1), QStringLiteral("1"));
    EXPECT_EQ(ka(doc, 2), QStringLiteral("0"));
    EXPECT_EQ(ka(doc, 3), QStringLiteral("2"));
}

// The empty value at key 2 ends the list, so Škola at key 3 is neither listed nor found.
// addCategory trims and capitalises "  přátelé " into "Přátelé" and returns the gap's key, 2. That
// joins the list up to key 3 again.
TEST(Categories, TheListEndsAtItsFirstGapAndANewCategoryFillsIt) {
    kx::IniDocument doc = docOf("[kat]\n1=Rodina\n2=\n3=Škola\n");
    EXPECT_EQ(kx::categoryNames(doc), QStringList{QStringLiteral("Rodina")});
    EXPECT_EQ(kx::findCategory(doc, QString::fromUtf8("Škola")), 0);
    EXPECT_EQ(kx::addCategory(doc, QString::fromUtf8("  přátelé ")), 2);
    EXPECT_EQ(kx::categoryNames(doc),
              (QStringList{QStringLiteral("Rodina"), QString::fromUtf8("Přátelé"), QString::fromUtf8("Škola")}));
}

// A name of blanks only is refused: addCategory returns 0, renameCategory returns false, and the
// list is unchanged.
TEST(Categories, NamesOfBlanksOnlyAreRefused) {
    kx::IniDocument doc = docOf("[kat]\n1=Rodina\n");
    EXPECT_EQ(kx::addCategory(doc, QStringLiteral("   ")), 0);
    EXPECT_FALSE(kx::renameCategory(doc, QStringLiteral("Rodina"), QStringLiteral("  ")));
    EXPECT_EQ(kx::categoryNames(doc), QStringList{QStringLiteral("Rodina")});
}

// The new name goes into the same key 2, so Petr's ka=2 still points at it. An unknown old name
// yields false.
TEST(Categories, RenamingKeepsTheKeyAndCapitalises) {
    kx::IniDocument doc = docOf(kThreeCategories);
    EXPECT_TRUE(kx::renameCategory(doc, QString::fromUtf8("Práce"), QString::fromUtf8("příbuzní")));
    EXPECT_EQ(doc.readString(QStringLiteral("kat"), QStringLiteral("2")), QString::fromUtf8("Příbuzní"));
    EXPECT_EQ(ka(doc, 3), QStringLiteral("2"));
    EXPECT_FALSE(kx::renameCategory(doc, QStringLiteral("Nikdo"), QStringLiteral("X")));
}

// With a duplicate name the lowest key wins. The match is case-sensitive, and an empty name gives
// 0, the same as not found.
TEST(Categories, EqualNamesLeadToTheFirstAndCaseCounts) {
    kx::IniDocument doc = docOf("[kat]\n1=Rodina\n2=Práce\n3=Rodina\n");
    EXPECT_EQ(kx::findCategory(doc, QStringLiteral("Rodina")), 1);
    EXPECT_EQ(kx::findCategory(doc, QStringLiteral("rodina")), 0);
    EXPECT_EQ(kx::findCategory(doc, QString()), 0);
}

// Uses the EditorFixture helpers useData, dataFile, stored and answerYes.
class CategoryWindows : public kx::test::EditorFixture {};

// nacticomba puts "*nezařazeno" first, then sorts by Czech rules: Č follows C, and Ch follows H as
// a letter of its own.
TEST_F(CategoryWindows, TheListOffersNoCategoryFirstThenCzechOrder) {
    useData("[kat]\n1=Škola\n2=Cyklisté\n3=Chata\n4=Čtenáři\n5=Hudba\n");
    QComboBox list;
    kx::nacticomba(&list);
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    EXPECT_EQ(items, (QStringList{QString::fromUtf8("*nezařazeno"), QString::fromUtf8("Cyklisté"),
                                  QString::fromUtf8("Čtenáři"), QStringLiteral("Hudba"), QStringLiteral("Chata"),
                                  QString::fromUtf8("Škola")}));
}

// A blank name leaves the dialog open and the data file's bytes untouched. Closing the window
// counts as Rejected with an empty outcome, even with "Hobby" typed in.
TEST_F(CategoryWindows, TheNameDialogRefusesBlanksAndItsCloseButtonIsCancel) {
    useData("[kat]\n1=Rodina\n");
    const QByteArray before = dataFile();
    kx::CategoryNameDialog dialog;
    dialog.show();
    dialog.Edit1->setText(QStringLiteral("   "));
    dialog.Button1->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dataFile(), before);
    dialog.Edit1->setText(QStringLiteral("Hobby"));
    dialog.close(); // the window's close button
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.outcome().isEmpty());
    EXPECT_EQ(dataFile(), before);
}

// Button5 opens Form39; the timer's lambda types the name and confirms. An ASSERT inside the
// lambda only leaves the lambda. The name is stored capitalised at the next free key, 2, and
// becomes the combo's choice, which enables Button7.
TEST_F(CategoryWindows, ANewCategoryFromTheEditorIsWrittenAndChosen) {
    useData("[kat]\n1=Rodina\n");
    kx::RecordEditor editor(nullptr, kx::RecordEditor::New);
    editor.show();
    QTimer::singleShot(0, [] {
        ASSERT_NE(kx::Form39, nullptr);
        kx::Form39->Edit1->setText(QStringLiteral("hobby"));
        kx::Form39->Button1->click();
    });
    editor.Button5->click();
    EXPECT_EQ(stored(QStringLiteral("kat"), QStringLiteral("2")), QStringLiteral("Hobby"));
    EXPECT_EQ(editor.ComboBox22->currentText(), QStringLiteral("Hobby"));
    EXPECT_TRUE(editor.Button7->isEnabled());
}

// Button6 offers the record's current category, Škola, under caption uiText(554). The new name is
// written to key 3 at once, before Button1 saves the record. Eva's ka stays 3.
TEST_F(CategoryWindows, RenamingTheRecordsOwnCategoryShowsTheOldNameAndKeepsTheRecordInIt) {
    useData(kThreeCategories);
    kx::RecordEditor editor(nullptr, kx::RecordEditor::Edit, 2); // Eva, in Škola
    editor.show();
    QString offered, caption;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(kx::Form39, nullptr);
        offered = kx::Form39->Edit1->text();
        caption = kx::Form39->windowTitle();
        kx::Form39->Edit1->setText(QString::fromUtf8("gymnázium"));
        kx::Form39->Button1->click();
    });
    editor.Button6->click();
    EXPECT_EQ(offered, QString::fromUtf8("Škola"));
    EXPECT_EQ(caption, kx::uiText(554));
    EXPECT_EQ(stored(QStringLiteral("kat"), QStringLiteral("3")), QString::fromUtf8("Gymnázium"));
    EXPECT_EQ(editor.ComboBox22->currentText(), QString::fromUtf8("Gymnázium"));
    editor.Button1->click();
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("ka")), QStringLiteral("3"));

    // Cancelled, the next rename changes nothing.
    kx::RecordEditor again(nullptr, kx::RecordEditor::Edit, 2);
    again.show();
    // Button2 cancels the dialog, so neither the combo nor key 3 changes.
    QTimer::singleShot(0, [] { kx::Form39->Button2->click(); });
    again.Button6->click();
    EXPECT_EQ(again.ComboBox22->currentText(), QString::fromUtf8("Gymnázium"));
    EXPECT_EQ(stored(QStringLiteral("kat"), QStringLiteral("3")), QString::fromUtf8("Gymnázium"));
}

// setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's choice
// would. Deleting Rodina (key 1) moves Škola from 3 to 1. The editor still shows Škola, and saving
// writes ka=1.
TEST_F(CategoryWindows, DeletingAnotherCategoryKeepsTheOpenRecordsOwn) {
    useData(kThreeCategories);
    answerYes();
    kx::RecordEditor editor(nullptr, kx::RecordEditor::Edit, 2); // Eva, in Škola
    editor.show();
    ASSERT_EQ(editor.ComboBox22->currentText(), QString::fromUtf8("Škola"));
    editor.ComboBox22->setCurrentIndex(editor.ComboBox22->findText(QStringLiteral("Rodina")));
    emit editor.ComboBox22->activated(editor.ComboBox22->currentIndex());
    editor.Button7->click();
    // The last entry of the message log is the confirmation that answerYes answered, with the
    // category name in quotes.
    EXPECT_EQ(kx::MessageBoxes::log().last().text,
              QString::fromUtf8("Opravdu si přejete kategorii \"Rodina\" vymazat?"));
    EXPECT_EQ(editor.ComboBox22->currentText(), QString::fromUtf8("Škola"));
    editor.Button1->click();
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("ka")), QStringLiteral("1")); // Škola now has key 1
}

// Removing Eva's own category sets the combo to index 0, the no-category item, and disables
// Button7. Saving then writes ka=0.
TEST_F(CategoryWindows, DeletingTheRecordsOwnCategoryLeavesItWithout) {
    useData(kThreeCategories);
    answerYes();
    kx::RecordEditor editor(nullptr, kx::RecordEditor::Edit, 2);
    editor.show();
    editor.Button7->click();
    EXPECT_EQ(editor.ComboBox22->currentIndex(), 0);
    EXPECT_FALSE(editor.Button7->isEnabled());
    editor.Button1->click();
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("ka")), QStringLiteral("0"));
}
