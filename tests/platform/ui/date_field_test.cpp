// The date field as a person leaves it: a typed text that is no whole date is said
// once and stays in the field; closing the window discards it; a field that holds
// no date shows a mark, never another date.
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/date_field.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using kx::DateField;
using kx::MessageBoxes;

namespace {

// A window as the editors have it: a date field that says its refusals, a field
// after it, a default save button and a cancel button.
struct Window : QDialog {
    Window() {
        auto *box = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{date, after, save, cancel})
            box->addWidget(w);
        date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        date->setDate(QDate(2026, 6, 8));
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
};

class DateFieldLeaving : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(QDateTime(QDate(2026, 6, 8), QTime(9, 0)));
        w = std::make_unique<Window>();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        MessageBoxes::clearLog();
    }
    void typeOver(const QString &text) {
        w->date->setFocus();
        QTest::keyClick(w->date, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(w->date, c.toLatin1());
    }
    QStringList said() const {
        QStringList out;
        for (const MessageBoxes::Shown &s : MessageBoxes::log())
            out << s.text;
        return out;
    }
    std::unique_ptr<Window> w;
};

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
            MessageBoxes::clearLog();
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
    // Typing given up over the mark leaves the mark, not the day it stands for.
    w->date->showNoDate();
    for (const QChar c : QStringLiteral("5.1"))
        QTest::keyClick(w->date, c.toLatin1());
    QTest::keyClick(w->date, Qt::Key_Left);
    EXPECT_EQ(w->date->text(), QStringLiteral("--.--.----"));
}
