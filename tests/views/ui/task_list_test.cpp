// The task list as the user drives it: opened from the main window, a task
// deleted, the list printed and written to its file, rebuilt by the timer.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "app/ui/timer_pending.h"
#include "platform/desktop.h"
#include "platform/flow_report.h"
#include "platform/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "records/records.h"
#include "views/state.h"
#include "views/ui/task_list.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

using kx::MessageBoxes;

namespace {

class TaskListWindowTest : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        mwtest::MainWindowTest::SetUp();
        // Resetting the views state lets the tests see otevrenyseznamukolu as 1 while the list is
        // open and 0 after it closes.
        kx::resetViewsState();
        kx::setUrlOpener([](const QUrl &) { return true; });
        kx::setReportPrinter([this](QWidget *, const kx::FlowReport &r, const QString &job) {
            printed = r;
            jobs << job;
            return true;
        });
        // The fixture data is written before open(), so the window reads it as it opens.
        writeData(mwtest::kFixture);
        open();
    }
    void TearDown() override {
        kx::setReportPrinter(nullptr);
        kx::setUrlOpener(nullptr);
        MessageBoxes::setResponder(nullptr);
        // Resetting guard deletes the polling timers parented to it before the base class tears
        // down the window they look for.
        guard.reset();
        mwtest::MainWindowTest::TearDown();
    }
    // The list as the menu opens it; inside runs while it is shown, then it closes.
    void withTaskList(std::function<void(kx::TaskList &)> inside) {
        // The list is modal, so trigger() below returns only once it closes. A 5 ms timer polls
        // inside that modal loop for the active TaskList and runs inside on it.
        bool shown = false;
        auto *timer = new QTimer(guard.get());
        timer->setInterval(5);
        // Capturing by reference is sound here because shown and inside live in this frame, which
        // lasts until the modal loop ends.
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (auto *w = qobject_cast<kx::TaskList *>(QApplication::activeModalWidget())) {
                timer->stop();
                shown = true;
                inside(*w);
                // The list is rejected only if inside left it open; otherwise trigger() would
                // never return.
                if (w->isVisible())
                    w->reject();
            }
        });
        timer->start();
        kx::test::child<QAction>(&*window, "Vpisjinchupozornn1")->trigger();
        // This stays false when no TaskList ever became the active modal widget.
        EXPECT_TRUE(shown);
    }
    std::unique_ptr<QObject> guard = std::make_unique<QObject>();
    kx::FlowReport printed;
    QStringList jobs;
};

// These are the two fixture tasks as the list renders them. Every test expects the untimed task
// first and the timed task second.
const QString kUntimed = QString::fromUtf8("15. prosince 2026  (DNES) : Koupit dárky ");
const QString kTimed = QString::fromUtf8("15. prosince 2026  (DNES v 10:30) : Zubař");

TEST_F(TaskListWindowTest, ListsPrintsAndExportsEveryTask) {
    withTaskList([&](kx::TaskList &w) {
        EXPECT_EQ(w.objectName(), "Form27");
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Výpis všech úkolů"));
        EXPECT_EQ(kx::viewsState().otevrenyseznamukolu, 1);
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Byly nalezeny celkem 2 úkoly:"));
        EXPECT_EQ(w.lines(), QStringList({kUntimed, kTimed}));
        EXPECT_EQ(w.najdicislo(), 2);
        EXPECT_FALSE(w.button2->isEnabled());
        EXPECT_TRUE(w.Button3->isEnabled());
        // These two clicks give the single print job and the kalvorint3.txt export that are
        // checked after the list closes.
        w.BitBtn1->click();
        w.BitBtn2->click();
    });
    EXPECT_EQ(kx::viewsState().otevrenyseznamukolu, 0);
    EXPECT_EQ(printed.title, QString::fromUtf8("Kalvorint - Výpis všech úkolů"));
    EXPECT_EQ(printed.lines, QStringList({kUntimed, kTimed}));
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].startsWith(QStringLiteral("Program ")));
    const QString file = QString::fromUtf8(home.readProgramFile(QStringLiteral("kalvorint3.txt")));
    // The export holds the title, the count line and a blank line, then one line per task and a
    // closing blank line, all ended by CRLF.
    EXPECT_EQ(file, QString::fromUtf8("Kalvorint - Výpis všech úkolů\r\nByly nalezeny celkem 2 úkoly:\r\n\r\n") +
                        kUntimed + QStringLiteral("\r\n") + kTimed + QStringLiteral("\r\n\r\n"));
}

TEST_F(TaskListWindowTest, DeleteRemovesTheLinesTaskAndRefreshesTheMainWindow) {
    // The responder checks the confirmation text and answers Yes, so each delete goes through.
    MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
        EXPECT_EQ(s.text, QString::fromUtf8("Opravdu chcete zvolený úkol vymazat?"));
        return MessageBoxes::Answer::Yes;
    });
    withTaskList([&](kx::TaskList &w) {
        w.selectRow(1); // the timed task, j1
        w.Button4->click();
        EXPECT_EQ(w.lines(), QStringList({kUntimed}));
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Byl nalezen celkem 1 úkol:"));
        // Label14 on the main window now counts 1, which shows the main window was refreshed.
        EXPECT_EQ(kx::test::child<QLabel>(&*window, "Label14")->text(), "1");
        // The timer's refresh after an alarm rebuilds the open list.
        EXPECT_TRUE(kx::pending::obnovseznamukolu());
        // The rebuilt list still has a selection, so this second delete removes the last task.
        // Only BitBtn1 stays enabled afterwards.
        w.Button4->click();
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Nebyl nalezen žádný úkol."));
        EXPECT_FALSE(w.Button3->isEnabled());
        EXPECT_FALSE(w.Button4->isEnabled());
        EXPECT_TRUE(w.BitBtn1->isEnabled());
    });
    // With the list closed, the timer's refresh has nothing to rebuild.
    EXPECT_FALSE(kx::pending::obnovseznamukolu());
    kx::IniDocument d;
    d.load(kx::dataFilePath());
    // Reading the data file back confirms that both deletions were saved.
    EXPECT_EQ(kx::taskCount(d), 0);
}

TEST_F(TaskListWindowTest, TaskLabelsOfThePanelOpenTheList) {
    bool shown = false;
    auto *timer = new QTimer(guard.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        if (auto *w = qobject_cast<kx::TaskList *>(QApplication::activeModalWidget())) {
            timer->stop();
            shown = true;
            w->reject();
        }
    });
    timer->start();
    // A press and release at the same point make a click on Label14, and the polling timer rejects
    // the list as soon as it appears.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(kx::test::child<QLabel>(&*window, "Label14"), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(kx::test::child<QLabel>(&*window, "Label14"), &release);
    EXPECT_TRUE(shown);
}

} // namespace
