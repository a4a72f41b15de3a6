// The record editor as a person uses it: controls set, buttons clicked, data.ini read back.
#include "records/ui/record_editor.h"

#include "platform/desktop.h"
#include "records/namedays.h"
#include "records/state.h"
#include "texts/state.h"

#include "records/record_editor_fixture.h"
#include "support/shown_boxes.h"
#include "support/user_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The user picks an item of a list (the program's own choices fire nothing).
void pick(QComboBox *list, int index) {
    // setCurrentIndex alone emits currentIndexChanged but not activated. Emitting activated as
    // well is what makes the editor treat the change as the user's choice.
    list->setCurrentIndex(index);
    emit list->activated(index);
}
// findText gives -1 for a missing text, which pick passes on and which clears the list's
// selection.
void pickText(QComboBox *list, const QString &text) { pick(list, list->findText(text)); }

// Delivers a focus-out event straight to the field without moving the focus, so the editor's
// handling of leaving the field runs synchronously.
void leave(QWidget *field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

} // namespace

// Both helpers show the window and hand it back owned by a unique_ptr. editRecord's n is the
// record's section number.
class RecordEditorTests : public kx::test::EditorFixture {
protected:
    std::unique_ptr<kx::RecordEditor> newRecord() {
        auto f = std::make_unique<kx::RecordEditor>(nullptr, kx::RecordEditor::New);
        f->show();
        return f;
    }
    std::unique_ptr<kx::RecordEditor> editRecord(int n) {
        auto f = std::make_unique<kx::RecordEditor>(nullptr, kx::RecordEditor::Edit, n);
        f->show();
        return f;
    }
};

// Saving writes every key the editor knows into the new section, even with only a first name:
// empty values for texts and dates, 0 for the flags, and 999 for each year left unchosen (rn, rp,
// rx, rj, rj2). With one record in the file, the new one becomes section 2 and the count goes from
// 1 to 2.
TEST_F(RecordEditorTests, ANewRecordWithOnlyAFirstNameWritesEveryKeyAndRaisesTheCount) {
    useData("[pocet]\npocet=1\n[1]\njm=Eva\n");
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("Jan"));
    f->Button1->click();
    EXPECT_EQ(sectionLines(QStringLiteral("2")),
              QString::fromUtf8("jm=Jan pr= ni= em= e2= tl= t2= mo= fa= zv=0 au= am= ap= ti= ka=0 pz= jn=0 "
                                "dn= mn= rn=999 ds= ms= dp= mp= rp=999 dx= mx= rx=999 dj= mj= ud= rj=999 "
                                "dj2= mj2= ud2= rj2=999 nn=0 ss=0 pp=0 xx=0 jj=0 jj2=0")
                  .split(QLatin1Char(' ')));
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
    EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(423)); // another record? No
    EXPECT_FALSE(f->isVisible());
    // saved() still reports the save after the window has closed.
    EXPECT_TRUE(f->saved());
}

// Each case starts from an empty file and a fresh window. A refusal must be the last box, of the
// error kind, with the case's text, and must leave the window open and the file unchanged byte for
// byte. Different faults can share a text: a death day without month and a ticked box without a
// date get the same refusal as a missing first name. 29.2.2023 is refused because 2023 has no 29
// February, while 29.2. without a year is saved and the count becomes 1.
TEST_F(RecordEditorTests, TheSaveChecksRefuseInTheirOrderAndWriteNothing) {
    struct Case {
        const char *what;
        std::function<void(kx::RecordEditor &)> fill;
        int text; // UI text of the refusal, 0 = saved
    };
    const Case cases[] = {
        {"no first name", [](kx::RecordEditor &) {}, 340},
        {"only blanks as first name", [](kx::RecordEditor &f) { f.Edit1->setText(QStringLiteral("   ")); }, 340},
        {"birthday day without month",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox1->setCurrentIndex(5);
         },
         784},
        {"name day day without month",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox4->setCurrentIndex(5);
         },
         783},
        {"wedding month without day",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox8->setCurrentIndex(5);
         },
         785},
        {"second other anniversary day without month",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox23->setCurrentIndex(5);
         },
         786},
        {"death day without month",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox17->setCurrentIndex(5);
         },
         340},
        {"29.2.2023",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox1->setCurrentIndex(29);
             f.ComboBox2->setCurrentIndex(2);
             f.ComboBox3->setCurrentIndex(f.ComboBox3->findText(QStringLiteral("2023")));
         },
         497},
        {"31.4.1990",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox7->setCurrentIndex(31);
             f.ComboBox8->setCurrentIndex(4);
             f.ComboBox9->setCurrentIndex(f.ComboBox9->findText(QStringLiteral("1990")));
         },
         497},
        {"name day 31.2.",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox4->setCurrentIndex(31);
             f.ComboBox5->setCurrentIndex(2);
         },
         497},
        {"other anniversary ticked with the name \"název\"",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox10->setCurrentIndex(1);
             f.ComboBox11->setCurrentIndex(5);
             f.CheckBox3->setChecked(true);
         },
         340},
        {"a ticked box without its date",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.CheckBox4->setChecked(true);
         },
         340},
        {"only the nickname, but none",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.CheckBox5->setChecked(true);
         },
         498},
        {"29.2. without a year",
         [](kx::RecordEditor &f) {
             f.Edit1->setText(QStringLiteral("Jan"));
             f.ComboBox1->setCurrentIndex(29);
             f.ComboBox2->setCurrentIndex(2);
         },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        useData("[pocet]\npocet=0\n");
        kx::MessageBoxes::clearLog();
        auto f = newRecord();
        const QByteArray before = dataFile();
        c.fill(*f);
        f->Button1->click();
        if (c.text == 0) {
            EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("1"));
            continue;
        }
        ASSERT_FALSE(kx::MessageBoxes::log().isEmpty());
        EXPECT_EQ(kx::MessageBoxes::log().last().kind, kx::MessageBoxes::Kind::Error);
        EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(c.text));
        // If the text were missing, the comparison above would pass with two empty strings; this
        // check guards against that.
        EXPECT_FALSE(kx::uiText(c.text).isEmpty());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(dataFile(), before);
    }
}

// The test is skipped when the table lacks the name, since nothing could be found then. Leaving
// the field capitalises the first letter and fills a new record's name day: 29 June as indices 29
// and 6, with the box ticked, ComboBox6 enabled and Label9 in bold.
TEST_F(RecordEditorTests, LeavingTheFirstNameCapitalisesItAndFindsTheNameDay) {
    if (!kx::findNameDay(QStringLiteral("Petr")))
        GTEST_SKIP() << "no name-day table";
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("petr"));
    leave(f->Edit1);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("Petr"));
    EXPECT_EQ(f->ComboBox4->currentIndex(), 29);
    EXPECT_EQ(f->ComboBox5->currentIndex(), 6);
    EXPECT_TRUE(f->CheckBox2->isChecked());
    EXPECT_TRUE(f->ComboBox6->isEnabled());
    EXPECT_TRUE(f->Label9->font().bold());
}

// The name day looked up shows in the field beside its lists as well, or no date
// where this year has not the day; the two never show different dates.
TEST_F(RecordEditorTests, TheNameDayFoundIsTheDateTheFieldBesideTheListsShows) {
    // Each name is looked up both ways: by leaving the field of a new record, and by Button8 on a
    // record whose stored name day was 3 January. The lists always take the found day, 29 February
    // included. DateEdit5 shows that day in the clock's year, so in 2026 it gets the placeholder.
    // The save stores the lists' day and month.
    if (!kx::findNameDay(QStringLiteral("Petr")))
        GTEST_SKIP() << "no name-day table";
    const struct {
        const char *name;
        int day, month;
        const char *field;
    } cases[] = {
        {"Petr", 29, 6, "29.6.2026"}, {"Horymír", 29, 2, "--.--.----"}, // 2026 has no 29 February
    };
    for (const auto &c : cases) {
        for (const bool byButton : {false, true}) {
            const QString name = QString::fromUtf8(c.name);
            std::unique_ptr<kx::RecordEditor> f;
            if (byButton) {
                // "Zjistit" on a record whose name day was another.
                useData("[pocet]\npocet=1\n[1]\njm=Eva\nds=3\nms=1\nss=1\n");
                f = editRecord(1);
                // The field shows the stored name day in the clock's year.
                ASSERT_EQ(f->DateEdit5->text(), QStringLiteral("3.1.2026"));
                f->Edit1->setText(name);
                QTest::mouseClick(f->Button8, Qt::LeftButton);
            } else {
                // An empty file makes the new record section 1, the same section the button path
                // edits and both paths check.
                useData("");
                f = newRecord();
                f->Edit1->setText(name);
                leave(f->Edit1);
            }
            EXPECT_EQ(f->ComboBox4->currentIndex(), c.day) << c.name << byButton;
            EXPECT_EQ(f->ComboBox5->currentIndex(), c.month) << c.name << byButton;
            EXPECT_EQ(f->DateEdit5->text(), QString::fromLatin1(c.field)) << c.name << byButton;
            EXPECT_TRUE(f->CheckBox2->isChecked()) << c.name << byButton;
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("ds")), QString::number(c.day)) << c.name;
            EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("ms")), QString::number(c.month)) << c.name;
        }
    }
}

// An existing record only gets its capital letter. The name day stays unchosen and its box
// unticked, so leaving the field does not replace a stored name day.
TEST_F(RecordEditorTests, LeavingTheFirstNameOfAnExistingRecordLooksNothingUp) {
    useData("[pocet]\npocet=1\n[1]\njm=Eva\n");
    auto f = editRecord(1);
    f->Edit1->setText(QStringLiteral("petr"));
    leave(f->Edit1);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("Petr"));
    EXPECT_EQ(f->ComboBox4->currentIndex(), 0);
    EXPECT_FALSE(f->CheckBox2->isChecked());
}

// A birthday of 21 March proposes the sign at index 1 and ticks the birthday box. With no year
// chosen, DateEdit1 shows the clock's year. Choosing the year 2000 then shows the year's Chinese
// sign in Label30 and puts the whole date into the field.
TEST_F(RecordEditorTests, TheBirthdayProposesTheZodiacAndShowsTheChineseSign) {
    auto f = newRecord();
    pick(f->ComboBox1, 21);
    pick(f->ComboBox2, 3);
    EXPECT_EQ(f->ComboBox16->currentIndex(), 1);
    EXPECT_EQ(f->ComboBox16->currentText(), kx::uiText(202)); // Beran
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_EQ(f->DateEdit1->date(), QDate(2026, 3, 21));

    pick(f->ComboBox1, 5);
    pickText(f->ComboBox3, QStringLiteral("2000"));
    EXPECT_EQ(f->Label30->text(), QStringLiteral("Drak"));
    EXPECT_EQ(f->DateEdit1->date(), QDate(2000, 3, 5));
}

// A sign picked by hand (index 7) is not replaced when a birthday is chosen later; only Button4
// asks for the proposal and replaces it.
TEST_F(RecordEditorTests, ASignPickedByHandStaysUntilItIsAskedFor) {
    auto f = newRecord();
    pick(f->ComboBox16, 7);
    pick(f->ComboBox1, 21);
    pick(f->ComboBox2, 3);
    EXPECT_EQ(f->ComboBox16->currentIndex(), 7);
    f->Button4->click();
    EXPECT_EQ(f->ComboBox16->currentIndex(), 1);
}

// A month alone does not tick the wedding box while the day is unchosen; choosing the day
// completes the date and ticks it. Once the birthday box has been clicked, even back to unticked,
// choosing a birthday leaves the box as the user set it.
TEST_F(RecordEditorTests, BoxesTickThemselvesOnlyUntilTheyAreClicked) {
    auto f = newRecord();
    pick(f->ComboBox8, 5); // wedding month while the day is "Den"
    EXPECT_FALSE(f->CheckBox4->isChecked());
    pick(f->ComboBox7, 3);
    EXPECT_TRUE(f->CheckBox4->isChecked());

    f->CheckBox1->click(); // ticked and unticked by hand
    f->CheckBox1->click();
    pick(f->ComboBox1, 3);
    pick(f->ComboBox2, 5);
    EXPECT_FALSE(f->CheckBox1->isChecked());
}

// The date field drives the lists of its row: the day and month indices equal the date's numbers,
// the year is chosen by its text, and the box is ticked.
TEST_F(RecordEditorTests, AChangedDateFieldSetsTheListsAndTicksTheBox) {
    auto f = newRecord();
    f->DateEdit2->setDate(QDate(1999, 8, 14)); // as if typed
    EXPECT_EQ(f->ComboBox7->currentIndex(), 14);
    EXPECT_EQ(f->ComboBox8->currentIndex(), 8);
    EXPECT_EQ(f->ComboBox9->currentText(), QStringLiteral("1999"));
    EXPECT_TRUE(f->CheckBox4->isChecked());
}

// Ctrl+A selects the whole field so that the typed text replaces it. The dates include 29 February
// of the leap year 2000 and both ends of a year. The field shows d.M.yyyy without leading zeros,
// and the year list must not hold the first three digits of the year, such as 197 for 1975. Return
// saves through the default button, checked in dn, mn and rn.
TEST_F(RecordEditorTests, ADateTypedKeyByKeyIsKeptInTheFieldTheListsAndTheFile) {
    kx::Clock::set(QDate(2026, 6, 8));
    const QDate typed[] = {QDate(1975, 6, 12), QDate(1990, 4, 3), QDate(2000, 2, 29), QDate(2001, 1, 1),
                           QDate(1999, 12, 31)};
    for (const QDate &d : typed) {
        const QString text = d.toString(QStringLiteral("d.M.yyyy"));
        useData("");
        auto f = newRecord();
        f->Edit1->setText(QStringLiteral("Jan"));
        f->DateEdit1->setFocus();
        QTest::keyClick(f->DateEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->DateEdit1, text);
        EXPECT_EQ(f->DateEdit1->date(), d) << text.toStdString();
        EXPECT_EQ(f->DateEdit1->text(), text);
        EXPECT_EQ(f->ComboBox1->currentIndex(), d.day()) << text.toStdString();
        EXPECT_EQ(f->ComboBox2->currentIndex(), d.month()) << text.toStdString();
        EXPECT_EQ(f->ComboBox3->currentText(), QString::number(d.year())) << text.toStdString();
        EXPECT_EQ(f->ComboBox3->findText(QString::number(d.year() / 10)), -1) << "a half-typed year in the list";
        EXPECT_TRUE(f->CheckBox1->isChecked());
        QTest::keyClick(f->DateEdit1, Qt::Key_Return); // the default button saves
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dn")), QString::number(d.day())) << text.toStdString();
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("mn")), QString::number(d.month()));
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QString::number(d.year()));
    }
}

TEST_F(RecordEditorTests, TypingFromTheStartOfTheFieldAndTheArrowsAfterIt) {
    kx::Clock::set(QDate(2026, 6, 8));
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("Jan"));
    // Today typed is a date like any other: the lists take it.
    f->DateEdit2->setFocus();
    // Home puts the cursor at the start of the field before the date is typed.
    QTest::keyClick(f->DateEdit2, Qt::Key_Home);
    QTest::keyClicks(f->DateEdit2, QStringLiteral("8.6.2026"));
    EXPECT_EQ(f->ComboBox7->currentIndex(), 8);
    EXPECT_EQ(f->ComboBox8->currentIndex(), 6);
    // A date that does not exist is refused whole: the field and the lists keep theirs.
    QTest::keyClick(f->DateEdit2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->DateEdit2, QStringLiteral("31.2.2001"));
    // Tab leaves the field, which is when 31 February 2001 is judged and refused with 497. The
    // field's date and the wedding lists keep 8 June 2026.
    QTest::keyClick(f->DateEdit2, Qt::Key_Tab);
    EXPECT_EQ(f->DateEdit2->date(), QDate(2026, 6, 8));
    EXPECT_EQ(f->ComboBox7->currentIndex(), 8);
    EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(497));
    // Selecting the whole text gives nothing up: the date typed over it is taken.
    QTest::keyClick(f->DateEdit2, Qt::Key_A, Qt::ControlModifier);
    // The refused text stays visible, and Ctrl+A selects all of it (checked through the inner
    // QLineEdit), so the next typing replaces it.
    EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("31.2.2001"));
    EXPECT_EQ(f->DateEdit2->findChild<QLineEdit *>()->selectedText(), QStringLiteral("31.2.2001"));
    QTest::keyClicks(f->DateEdit2, QStringLiteral("8.6.2026"));
    EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("8.6.2026"));
    EXPECT_EQ(f->ComboBox7->currentIndex(), 8);

    f->DateEdit1->setFocus();
    QTest::keyClick(f->DateEdit1, Qt::Key_Home);
    QTest::keyClicks(f->DateEdit1, QStringLiteral("10.6.1980"));
    QTest::keyClick(f->DateEdit1, Qt::Key_Up); // the year, where the typing ended
    // Up after typing steps the year section where the typing ended, from 1980 to 1981, and the
    // year list follows. The save then stores 1981.
    EXPECT_EQ(f->DateEdit1->date(), QDate(1981, 6, 10));
    EXPECT_EQ(f->ComboBox3->currentText(), QStringLiteral("1981"));
    QTest::keyClick(f->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dn")), QStringLiteral("10"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QStringLiteral("1981"));
}

// Dates that do not exist get 497, and a two-digit year gets kTextUnfinishedDate.
TEST_F(RecordEditorTests, ADateThatCannotBeKeptIsSaidAndStaysInItsFieldUntilAWholeDateIsTyped) {
    kx::Clock::set(QDate(2026, 6, 8));
    const struct {
        const char *typed;
        int text;
    } cases[] = {{"29.2.2001", 497}, {"31.4.2026", 497}, {"31.9.1988", 497}, {"12.6.75", kx::kTextUnfinishedDate}};
    for (const auto &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        useData("");
        auto f = newRecord();
        // The window is activated and awaited because the focus checks below only hold in an
        // active window.
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->Edit1->setText(QStringLiteral("Jan"));
        f->DateEdit1->setFocus();
        QTest::keyClick(f->DateEdit1, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : typed)
            QTest::keyClick(f->DateEdit1, ch.toLatin1());
        // The log is cleared after typing so that only the box shown by the Tab is counted.
        kx::MessageBoxes::clearLog();
        QTest::keyClick(f->DateEdit1, Qt::Key_Tab);
        ASSERT_EQ(kx::MessageBoxes::log().size(), 1) << c.typed;
        EXPECT_EQ(kx::MessageBoxes::log().first().kind, kx::MessageBoxes::Kind::Error);
        EXPECT_EQ(kx::MessageBoxes::log().first().text, kx::uiText(c.text)) << c.typed;
        // After a refused date the focus stays in the field with the text as typed, the lists stay
        // unchosen and the box unticked, so nothing of the bad date reaches the record.
        EXPECT_TRUE(f->DateEdit1->hasFocus()) << c.typed;
        EXPECT_EQ(f->DateEdit1->text(), typed);
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0) << c.typed;
        EXPECT_EQ(f->ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f->ComboBox3->currentIndex(), 0);
        EXPECT_FALSE(f->CheckBox1->isChecked());
        // The save says it again and writes nothing.
        f->Button1->click();
        EXPECT_EQ(kx::MessageBoxes::log().size(), 2);
        EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(c.text));
        EXPECT_FALSE(storedExists(QStringLiteral("1"), QStringLiteral("jm"))) << c.typed;
        EXPECT_TRUE(f->isVisible());
        // A whole date typed over the kept text is taken.
        for (const QChar ch : QStringLiteral("12.6.1975"))
            QTest::keyClick(f->DateEdit1, ch.toLatin1());
        QTest::keyClick(f->DateEdit1, Qt::Key_Tab);
        // The whole date is taken without a further box, the focus moves on, and the lists and the
        // box take 12 June 1975, which the save then stores.
        EXPECT_EQ(kx::MessageBoxes::log().size(), 2) << c.typed;
        EXPECT_FALSE(f->DateEdit1->hasFocus());
        EXPECT_EQ(f->ComboBox1->currentIndex(), 12);
        EXPECT_EQ(f->ComboBox2->currentIndex(), 6);
        EXPECT_EQ(f->ComboBox3->currentText(), QStringLiteral("1975"));
        EXPECT_TRUE(f->CheckBox1->isChecked());
        f->Button1->click();
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dn")), QStringLiteral("12")) << c.typed;
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("mn")), QStringLiteral("6"));
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QStringLiteral("1975"));
    }
}

// After the message the birthday's kept text edits as any text; a click on the
// save button with a text that is no whole date shows one message and stores
// nothing, and a whole date made or typed afterwards is what the file gets.
TEST_F(RecordEditorTests, AfterTheMessageTheBirthdayEditsAsTextAndOnlyAWholeDateIsStored) {
    // keptTextEdits("1988") gives the edit cases, each with a description (how), the keys, the
    // typed text, the resulting field text and whether that text is a whole date. ShownBoxes
    // gathers the texts of the boxes shown while it exists.
    kx::Clock::set(QDate(2026, 6, 8));
    for (const kx::test::KeptTextEdit &c : kx::test::keptTextEdits(QStringLiteral("1988"))) {
        useData("");
        auto f = newRecord();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        kx::test::ShownBoxes boxes;
        f->Edit1->setText(QStringLiteral("Jan"));
        f->DateEdit1->setFocus();
        kx::test::press(Qt::Key_A, Qt::ControlModifier);
        kx::test::typeKeys(QStringLiteral("31.4.1988"));
        // Tab after 31 April 1988 must show exactly the 497 box before the edit of the case
        // starts.
        kx::test::press(Qt::Key_Tab);
        ASSERT_EQ(boxes.texts, QStringList{kx::uiText(497)}) << c.how;
        kx::test::press(c.keys);
        kx::test::typeKeys(c.typed);
        EXPECT_EQ(f->DateEdit1->text(), c.text) << c.how;
        QString whole = c.text;
        // For a text that is not a whole date, the click must add exactly one 497 box, store
        // nothing, and leave the focus and the text in the field. processEvents lets anything
        // queued by the click run before the boxes are counted.
        if (!c.whole) {
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(boxes.texts.size(), 2) << c.how << ": one message for the click";
            EXPECT_EQ(boxes.texts.last(), kx::uiText(497)) << c.how;
            EXPECT_FALSE(storedExists(QStringLiteral("1"), QStringLiteral("jm"))) << c.how;
            EXPECT_TRUE(f->isVisible()) << c.how;
            EXPECT_TRUE(f->DateEdit1->hasFocus()) << c.how;
            EXPECT_EQ(f->DateEdit1->text(), c.text) << c.how;
            whole = QStringLiteral("30.4.1988"); // typed over the text, which stands selected
            kx::test::typeKeys(whole);
        }
        // The boxes are cleared so that the next click must show only the question that follows a
        // successful save.
        boxes.texts.clear();
        QTest::mouseClick(f->Button1, Qt::LeftButton); // "another record?" is answered No
        EXPECT_EQ(boxes.texts, QStringList{kx::uiText(423)}) << c.how;
        // The stored day, month and year are read back from whichever whole date was used, parsed
        // as d.M.yyyy.
        const QDate d = QDate::fromString(whole, QStringLiteral("d.M.yyyy"));
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dn")), QString::number(d.day())) << c.how;
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("mn")), QString::number(d.month())) << c.how;
        EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QString::number(d.year())) << c.how;
        EXPECT_FALSE(f->isVisible()) << c.how;
    }
}

// A refused date is mended in its row's lists as well: going to them says nothing,
// a day chosen there replaces the text, and leaving the row is said once.
TEST_F(RecordEditorTests, TheListsOfTheRowMendARefusedDate) {
    kx::Clock::set(QDate(2026, 6, 8));
    auto f = newRecord();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    kx::test::ShownBoxes boxes;
    f->Edit1->setText(QStringLiteral("Jan"));
    f->DateEdit2->setFocus();
    kx::test::press(Qt::Key_A, Qt::ControlModifier);
    kx::test::typeKeys(QStringLiteral("31.4.1999"));
    kx::test::press(Qt::Key_Tab);
    ASSERT_EQ(boxes.texts.size(), 1);
    // Moving the focus into the year, month and day lists, with the mouse reason a click would
    // give, counts as staying within the row. So no second box appears and the text stays as
    // typed.
    for (QComboBox *list : {f->ComboBox9, f->ComboBox8, f->ComboBox7}) {
        list->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    EXPECT_EQ(boxes.texts.size(), 1) << "the row's lists are no leaving";
    EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("31.4.1999"));
    // Choosing year, month and then day 30 completes a date that exists, which replaces the text
    // without any box. The save then writes the wedding keys dp, mp and rp.
    pickText(f->ComboBox9, QStringLiteral("1999"));
    pick(f->ComboBox8, 4);
    pick(f->ComboBox7, 30);
    EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("30.4.1999"));
    EXPECT_EQ(boxes.texts.size(), 1);
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dp")), QStringLiteral("30"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("mp")), QStringLiteral("4"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rp")), QStringLiteral("1999"));
}

// 1850 lies before startyear, yet ComboBox3 shows it and the save keeps it. The unchosen wedding
// year shows as index 0 and stays 999.
TEST_F(RecordEditorTests, AYearBeforeStartyearIsKeptThroughASave) {
    useData("[pocet]\npocet=1\n[1]\njm=Karel\ndn=1\nmn=2\nrn=1850\nrp=999\n");
    auto f = editRecord(1);
    EXPECT_EQ(f->ComboBox3->currentText(), QStringLiteral("1850"));
    EXPECT_EQ(f->ComboBox9->currentIndex(), 0);
    f->Button1->click();
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rn")), QStringLiteral("1850"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rp")), QStringLiteral("999"));
}

// A death date set in DateEdit3 with a year outside the list still shows 1850 in ComboBox19. The
// save stores it in rx, with day 1 in dx.
TEST_F(RecordEditorTests, AYearPickedInTheDateFieldOutsideTheListIsKept) {
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("Karel"));
    f->DateEdit3->setDate(QDate(1850, 6, 1)); // death
    EXPECT_EQ(f->ComboBox19->currentText(), QStringLiteral("1850"));
    f->Button1->click();
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("rx")), QStringLiteral("1850"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("dx")), QStringLiteral("1"));
}

TEST_F(RecordEditorTests, TheNoteIsStoredAsTypedParagraphsNotAsWrappedLines) {
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("Jan"));
    // The narrow memo makes the paragraph wrap into many lines on screen. The note is stored with
    // a literal backslash-n after every typed line only: "…\n\ndruhý" becomes "…\\n\\ndruhý\\n",
    // with no break where the text merely wrapped.
    f->Memo1->setFixedWidth(80);
    const QString paragraph = QStringLiteral("Velmi dlouhý odstavec, který se na šířce pole zalomí do mnoha řádků.");
    f->Memo1->setPlainText(paragraph + QStringLiteral("\n\ndruhý"));
    f->Button1->click();
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("pz")), paragraph + QStringLiteral("\\n\\ndruhý\\n"));
}

// The loaded note turns each stored backslash-n into a line break and drops the final one. The
// save writes record 1 in place, keeps every key the editor does not handle, and leaves the count
// at 2.
TEST_F(RecordEditorTests, EditingWritesTheSameRecordAndKeepsKeysItDoesNotKnow) {
    useData("[pocet]\npocet=2\n[1]\njm=Eva\npr=Malá\nx2=1\ny2=15.12.2026\nft=eva.jpg\naosl=Milá Evo\nas=Slovensko\n"
            "z_importu=42\npz=první\\ndruhá\\n\nnn=1\nun=14\ndn=3\nmn=5\nrn=1990\nss=0\nus=60\n[2]\njm=Jan\n");
    auto f = editRecord(1);
    EXPECT_EQ(f->Memo1->toPlainText(), QString::fromUtf8("první\ndruhá"));
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_EQ(f->ComboBox12->currentIndex(), 7); // 14 days
    EXPECT_EQ(f->ComboBox6->currentIndex(), 6);  // 60 days: the standard shows
    EXPECT_EQ(f->DateEdit1->date(), QDate(1990, 5, 3));
    EXPECT_FALSE(f->CheckBox2->isChecked()); // loading ticks nothing by itself
    f->Edit6->setText(QStringLiteral("Evička"));
    f->Button1->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("ni")), QString::fromUtf8("Evička"));
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
    for (const char *k : {"x2=1", "y2=15.12.2026", "ft=eva.jpg", "aosl=Milá Evo", "as=Slovensko", "z_importu=42"})
        EXPECT_TRUE(sectionLines(QStringLiteral("1")).contains(QString::fromUtf8(k))) << k;
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("pz")), QString::fromUtf8("první\\ndruhá\\n"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("un")), QStringLiteral("14"));
    EXPECT_EQ(stored(QStringLiteral("1"), QStringLiteral("us")), QStringLiteral("60")); // box unticked: kept
}

// A new record with the same first name and surname as record 1 raises the 341 box. With the
// fixture's default answer nothing is written and the editor stays open.
TEST_F(RecordEditorTests, ADuplicateAsksAndCancelKeepsTheEditorOpen) {
    useData("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\nrn=999\n");
    auto f = newRecord();
    const QByteArray before = dataFile();
    f->Edit1->setText(QStringLiteral("Jan"));
    f->Edit2->setText(QString::fromUtf8("Novák"));
    f->Button1->click();
    EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(341));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dataFile(), before);
}

// After a save answered Yes to another record, the same window resets every control: texts
// emptied, boxes unticked, lists unchosen, ComboBox12 back to index 7, Edit15 back to its default
// text, and saved() false.
TEST_F(RecordEditorTests, AnotherRecordAfterASaveStartsClean) {
    answerYes();
    auto f = newRecord();
    f->Edit1->setText(QStringLiteral("Jan"));
    pick(f->ComboBox1, 21);
    pick(f->ComboBox2, 3);
    // ComboBox12 is moved off its default so the reset can be seen to return it to 7.
    f->ComboBox12->setCurrentIndex(0);
    f->Memo1->setPlainText(QStringLiteral("poznámka"));
    pick(f->ComboBox23, 1);
    pick(f->ComboBox24, 1);
    f->Edit15->setText(QString::fromUtf8("Promoce"));
    // Choosing the second other anniversary's day and month has ticked its box by itself; this is
    // required before the save.
    ASSERT_TRUE(f->CheckBox7->isChecked());
    f->Button1->click();
    ASSERT_EQ(stored(QStringLiteral("1"), QStringLiteral("ud2")), QStringLiteral("Promoce"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Edit1->text().isEmpty());
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->CheckBox7->isChecked());
    EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f->ComboBox16->currentIndex(), 0);
    EXPECT_EQ(f->ComboBox12->currentIndex(), 7);
    EXPECT_EQ(f->Edit15->text(), kx::uiText(197));
    EXPECT_FALSE(f->saved());
    // The second record goes to the next number.
    f->Edit1->setText(QStringLiteral("Eva"));
    // The Yes answer is replaced by No, so the second save closes the window. The second record
    // goes to section 2 without the first record's birthday day.
    kx::MessageBoxes::clearResponder();
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::No; });
    f->Button1->click();
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Eva"));
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("dn")), QString());
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("2"));
}

TEST_F(RecordEditorTests, CancellingANewRecordLeavesNothingBehind) {
    useData("[pocet]\npocet=1\n[1]\njm=Eva\n[2]\nft=zbytek.jpg\n");
    auto f = newRecord();
    EXPECT_FALSE(storedExists(QStringLiteral("2"), QStringLiteral("ft"))); // the set-up clears a leftover
    // A photo chosen for the new record writes into its section at once.
    kx::recordsState().dataini->writeString(QStringLiteral("2"), QStringLiteral("ft"), QStringLiteral("jan.jpg"));
    kx::ulozdata();
    // Cancel removes the photo key written into section 2 for the new record, so the unsaved
    // record leaves no key behind.
    f->Button2->click();
    EXPECT_FALSE(storedExists(QStringLiteral("2"), QStringLiteral("ft")));
    EXPECT_TRUE(f->cancelled());
    EXPECT_FALSE(f->saved());
}

TEST_F(RecordEditorTests, ALoneSecondEmailMovesIntoTheFirst) {
    auto f = newRecord();
    f->Edit7->setText(QStringLiteral("jan@example.org"));
    f->Button1->click(); // refused: no first name, but the address has moved
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("jan@example.org"));
    EXPECT_TRUE(f->Edit7->text().isEmpty());
}

TEST_F(RecordEditorTests, TheEmailIconWantsAnAddress) {
    auto f = newRecord();
    QUrl opened;
    // The opener is replaced, so no mail program starts and the lambda records the URL. Without an
    // address, Image1 shows 499 and opens nothing; with one, it opens a mailto URL.
    kx::setUrlOpener([&](const QUrl &u) {
        opened = u;
        return true;
    });
    f->Image1->click();
    EXPECT_EQ(kx::MessageBoxes::log().last().text, kx::uiText(499));
    EXPECT_TRUE(opened.isEmpty());
    f->Edit4->setText(QStringLiteral("jan@example.org"));
    f->Image1->click();
    EXPECT_EQ(opened, QUrl(QStringLiteral("mailto:jan@example.org")));
    // The opener is set back to one that captures nothing, because the test's lambda refers to a
    // local variable that ends with the test.
    kx::setUrlOpener([](const QUrl &) { return true; });
}
