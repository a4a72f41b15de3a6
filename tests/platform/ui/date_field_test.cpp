// The date field as a person leaves it: a typed text that is no whole date is said
// once and stays in the field, where it edits as any text; the lists beside it mend
// it; closing the window discards it; a field that holds no date shows a mark,
// never another date. The messages are shown on the screen and answered there.
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/date_field.h"
#include "support/shown_boxes.h"
#include "support/testenv.h"
#include "support/user_keys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using kx::DateField;
using kx::MessageBoxes;

namespace {

// A window as the editors have it: a date field that says its refusals, a day list
// that edits the same date, a field after them, a default save button and a cancel
// button.
struct Window : QDialog {
    Window() {
        auto *box = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{date, day, after, save, cancel})
            box->addWidget(w);
        date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        date->setDate(QDate(2026, 6, 8));
        for (int d = 1; d <= 30; ++d)
            day->addItem(QString::number(d));
        date->setCompanions({day});
        connect(day, &QComboBox::activated, this, [this](int i) { date->takeDate(QDate(2026, 6, i + 1)); });
        save->setDefault(true);
        connect(date, &DateField::refused, this, [this](DateField::Refusal why) {
            MessageBoxes::error(this, why == DateField::Refusal::NoSuchDate ? QStringLiteral("no such date")
                                                                            : QStringLiteral("unfinished"));
        });
        connect(save, &QPushButton::clicked, this, [this] {
            if (!DateField::refuseUnfinishedIn(this))
                accept();
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    DateField *date = new DateField(this);
    QLineEdit *after = new QLineEdit(this);
    QPushButton *save = new QPushButton(QStringLiteral("Save"), this);
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    QComboBox *day = new QComboBox(this); // last in the Tab order
};

class DateFieldLeaving : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(QDateTime(QDate(2026, 6, 8), QTime(9, 0)));
        w = std::make_unique<Window>();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        boxes = std::make_unique<kx::test::ShownBoxes>();
    }
    void TearDown() override { boxes.reset(); }
    void typeOver(const QString &text) {
        w->date->setFocus();
        QTest::keyClick(w->date, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(w->date, c.toLatin1());
    }
    // The messages shown on the screen since the last forget().
    QStringList said() const { return boxes->texts; }
    void forget() const { boxes->texts.clear(); }
    std::unique_ptr<Window> w;
    std::unique_ptr<kx::test::ShownBoxes> boxes;
};

using kx::test::press;
using kx::test::typeKeys;

} // namespace

TEST_F(DateFieldLeaving, EachWayOfLeavingSaysWhyOnceAndKeepsTheTextInTheField) {
    struct Case {
        const char *how;
        std::function<void(Window &)> leave;
    };
    const Case ways[] = {
        {"Tab", [](Window &w) { QTest::keyClick(w.date, Qt::Key_Tab); }},
        {"Shift+Tab", [](Window &w) { QTest::keyClick(w.date, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter, which would save", [](Window &w) { QTest::keyClick(w.date, Qt::Key_Return); }},
        {"a click into the next field", [](Window &w) { QTest::mouseClick(w.after, Qt::LeftButton); }},
        {"a click on Save", [](Window &w) { QTest::mouseClick(w.save, Qt::LeftButton); }},
    };
    for (const Case &way : ways) {
        for (const auto &[typed, answer] : {std::pair{"29.2.2001", "no such date"},
                                            {"31.4.2026", "no such date"},
                                            {"12.6.75", "unfinished"},
                                            {"12.6.", "unfinished"}}) {
            forget();
            typeOver(QString::fromLatin1(typed));
            way.leave(*w);
            QApplication::processEvents(); // a click is judged once it has done its work
            EXPECT_EQ(said(), QStringList{QString::fromLatin1(answer)}) << way.how << " " << typed;
            EXPECT_TRUE(w->date->hasFocus()) << way.how << " " << typed;
            EXPECT_EQ(w->date->text(), QString::fromLatin1(typed)) << way.how;
            EXPECT_EQ(w->date->date(), QDate(2026, 6, 8)) << way.how;
            EXPECT_TRUE(w->isVisible()) << way.how << ": the window was saved";
        }
    }
    // The refused text stands selected: the next date is typed over it and taken.
    for (const QChar c : QStringLiteral("28.2.2001"))
        QTest::keyClick(w->date, c.toLatin1());
    QTest::keyClick(w->date, Qt::Key_Tab);
    EXPECT_EQ(w->date->date(), QDate(2001, 2, 28));
    EXPECT_TRUE(w->after->hasFocus());
    EXPECT_EQ(said().size(), 1); // only the last case's
}

TEST_F(DateFieldLeaving, EscAndCancelDiscardTheTextWithoutAWord) {
    typeOver(QStringLiteral("31.4.2026"));
    QTest::mouseClick(w->cancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(said().isEmpty());
    EXPECT_EQ(w->date->date(), QDate(2026, 6, 8));

    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    typeOver(QStringLiteral("12.6.75"));
    QTest::keyClick(w->date, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(said().isEmpty());
    EXPECT_EQ(w->date->text(), QStringLiteral("8.6.2026"));
}

TEST_F(DateFieldLeaving, AFieldWhoseWindowSaysNothingGivesItsDateBack) {
    DateField alone;
    QLineEdit next;
    QWidget host;
    auto *box = new QVBoxLayout(&host);
    alone.setParent(&host);
    next.setParent(&host);
    box->addWidget(&alone);
    box->addWidget(&next);
    alone.setDisplayFormat(QStringLiteral("d.M.yyyy"));
    alone.setDate(QDate(2026, 6, 8));
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    alone.setFocus();
    QTest::keyClick(&alone, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QStringLiteral("31.4.2026"))
        QTest::keyClick(&alone, c.toLatin1());
    QTest::keyClick(&alone, Qt::Key_Tab);
    EXPECT_TRUE(said().isEmpty());
    EXPECT_EQ(alone.text(), QStringLiteral("8.6.2026"));
    EXPECT_TRUE(next.hasFocus());
    alone.setParent(nullptr);
    next.setParent(nullptr);
}

TEST_F(DateFieldLeaving, AFieldWithNoDateShowsItsMarkUntilADateComes) {
    int changes = 0;
    QObject::connect(w->date, &QDateEdit::dateChanged, w.get(), [&changes] { ++changes; });
    w->date->showNoDate();
    EXPECT_TRUE(w->date->showsNoDate());
    EXPECT_EQ(w->date->text(), QStringLiteral("--.--.----"));
    EXPECT_EQ(changes, 0); // no window follows the mark
    // Up starts again from the date shown last, not from the day the mark stands for.
    w->date->setFocus();
    QTest::keyClick(w->date, Qt::Key_Up);
    EXPECT_FALSE(w->date->showsNoDate());
    EXPECT_EQ(w->date->date(), QDate(2026, 6, 8));
    // A date typed over the mark, or set, ends it.
    w->date->showNoDate();
    for (const QChar c : QStringLiteral("5.11.2026"))
        QTest::keyClick(w->date, c.toLatin1());
    EXPECT_EQ(w->date->date(), QDate(2026, 11, 5));
    EXPECT_FALSE(w->date->showsNoDate());
    w->date->showNoDate();
    w->date->setDate(QDate(2027, 1, 2));
    EXPECT_EQ(w->date->text(), QStringLiteral("2.1.2027"));
    // Typing given up over the mark (Esc) leaves the mark, not the day it stands for.
    w->date->showNoDate();
    for (const QChar c : QStringLiteral("5.1"))
        QTest::keyClick(w->date, c.toLatin1());
    QTest::keyClick(w->date, Qt::Key_Left); // a cursor key gives nothing up
    EXPECT_EQ(w->date->text(), QStringLiteral("5.1"));
    QTest::keyClick(w->date, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->date->text(), QStringLiteral("--.--.----"));
}

// After the message the refused 31.4.2026 stands selected; each way of editing it
// gives the text a text field gives, and a whole date made so is the field's date.
TEST_F(DateFieldLeaving, AfterTheMessageTheKeptTextEditsAsAnyTextField) {
    for (const kx::test::KeptTextEdit &c : kx::test::keptTextEdits(QStringLiteral("2026"))) {
        w->date->takeDate(QDate(2026, 6, 8));
        typeOver(QStringLiteral("31.4.2026"));
        forget();
        press(Qt::Key_Tab);
        ASSERT_EQ(said(), QStringList{QStringLiteral("no such date")}) << c.how;
        ASSERT_TRUE(w->date->hasFocus()) << c.how;
        press(c.keys);
        typeKeys(c.typed);
        EXPECT_EQ(w->date->text(), c.text) << c.how;
        EXPECT_EQ(w->date->date(), c.whole ? QDate::fromString(c.text, QStringLiteral("d.M.yyyy")) : QDate(2026, 6, 8))
            << c.how;
        // Leaving: a whole date goes with the focus, anything else is said once more.
        forget();
        press(Qt::Key_Tab);
        EXPECT_EQ(said().size(), c.whole ? 0 : 1) << c.how;
        EXPECT_EQ(w->date->hasFocus(), !c.whole) << c.how;
        EXPECT_EQ(w->date->text(), c.text) << c.how;
        EXPECT_TRUE(w->isVisible()) << c.how;
    }
}

// The day list beside the field edits the same date: going there says nothing,
// a day chosen there is taken, and going on elsewhere from it is a leaving.
TEST_F(DateFieldLeaving, TheListBesideTheFieldMendsTheKeptTextAndOnlyLeavingItIsSaid) {
    typeOver(QStringLiteral("31.6.2026"));
    press(Qt::Key_Tab);
    ASSERT_EQ(said().size(), 1);
    QTest::mouseClick(w->day, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(said().size(), 1);
    EXPECT_EQ(w->date->text(), QStringLiteral("31.6.2026"));
    w->day->hidePopup();
    EXPECT_EQ(w->date->text(), QStringLiteral("31.6.2026"));
    // The day chosen in the list replaces the text, even the date the field held before.
    w->day->setCurrentIndex(6);
    QTest::keyClick(w->day, Qt::Key_Down); // the 8th
    EXPECT_EQ(w->date->text(), QStringLiteral("8.6.2026"));
    EXPECT_EQ(said().size(), 1);

    // From the list into the next field: said once, and the field has it back.
    for (const bool bySave : {false, true}) {
        forget();
        typeOver(QStringLiteral("12.6.75"));
        press(Qt::Key_Tab);
        ASSERT_EQ(said().size(), 1);
        w->day->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(said().size(), 1) << bySave;
        if (bySave)
            QTest::mouseClick(w->save, Qt::LeftButton);
        else
            QTest::mouseClick(w->after, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(said().size(), 2) << bySave;
        EXPECT_TRUE(w->date->hasFocus()) << bySave;
        EXPECT_EQ(w->date->text(), QStringLiteral("12.6.75")) << bySave;
        EXPECT_TRUE(w->isVisible()) << bySave;
    }
}

// The wheel has no date to step in a text that is none; the calendar opened over
// it gives nothing up, and the day picked there replaces it, the field's own too.
TEST_F(DateFieldLeaving, TheWheelStepsNoKeptTextAndTheCalendarsDayReplacesIt) {
    w->date->setCalendarPopup(true);
    typeOver(QStringLiteral("31.4.2026"));
    press(Qt::Key_Tab);
    ASSERT_EQ(said().size(), 1);
    const QPoint middle(w->date->width() / 2, w->date->height() / 2);
    QWheelEvent wheel(middle, w->date->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->date, &wheel);
    EXPECT_EQ(w->date->text(), QStringLiteral("31.4.2026"));
    EXPECT_EQ(w->date->date(), QDate(2026, 6, 8));
    QTest::mouseClick(w->date, Qt::LeftButton, {}, QPoint(w->date->width() - 4, w->date->height() / 2));
    QCalendarWidget *calendar = w->date->calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible());
    EXPECT_EQ(w->date->text(), QStringLiteral("31.4.2026"));
    emit calendar->clicked(QDate(2026, 6, 8));
    EXPECT_EQ(w->date->text(), QStringLiteral("8.6.2026"));
    EXPECT_EQ(said().size(), 1);
}
