// The windows of the main menu as they open: each list or table paints once, and
// what the window shows before it becomes active is what it shows once active
// and focused. (Offscreen a window is made active before its first paint, so
// the paints counted here cannot show a repaint at the activation; the picture
// drawn before the activation shows what that repaint would change.)
#include "app/ui/main_window_fixture.h"
#include "support/commands.h"
#include "support/paint_counter.h"

#include "platform/message_boxes.h"
#include "reminders/ui/current_reminders.h"
#include "views/state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Catches the window's show: its picture then, before any activation, and the
// paints of its item views from then on.
struct OpeningWatch : QObject {
    explicit OpeningWatch(const char *form) : form(QString::fromLatin1(form)) {}
    QString form;
    QPointer<QWidget> window;
    QImage beforeActive, afterActive;
    kx::test::PaintCounter counter;
    QList<QWidget *> views;
    std::map<QString, int> paints;
    bool checked = false, shownInactive = false;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && !window && o->objectName() == form && o->isWidgetType() &&
            static_cast<QWidget *>(o)->isWindow()) {
            window = static_cast<QWidget *>(o);
            // Shown, not yet painted or active: as the display's first frame finds it.
            QTimer::singleShot(0, this, [this] {
                shownInactive = !window->isActiveWindow();
                beforeActive = window->grab().toImage();
                for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>())
                    if (v->isVisible())
                        for (QWidget *w : {static_cast<QWidget *>(v), v->viewport()}) {
                            views.append(w);
                            w->installEventFilter(&counter);
                        }
            });
        }
        return false;
    }
    // Once the window is active and idle: the paints and the picture.
    void check() {
        if (checked || !window)
            return;
        checked = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        for (QWidget *w : views) {
            const QString name =
                (w->objectName().startsWith(QLatin1String("qt_")) ? w->parentWidget() : w)->objectName() +
                (w->objectName().startsWith(QLatin1String("qt_")) ? QStringLiteral(" items") : QString());
            paints[name] = counter.paints.value(w);
        }
        afterActive = window->grab().toImage();
    }
};

class FirstFrameTest : public mwtest::MainWindowTest {
protected:
    void TearDown() override {
        kx::MessageBoxes::setResponder(nullptr);
        mwtest::MainWindowTest::TearDown();
    }
};

// The detailed table, the address book, the list of all records and the current
// reminders, each opened from its menu command on a small file.
TEST_F(FirstFrameTest, EachListAndTablePaintsOnceAndTheFirstPictureIsTheActiveOne) {
    writeData("[pocet]\npocet=4\n"
              "[1]\njm=Adam\npr=Adámek\ndn=15\nmn=12\nrn=1980\nnn=1\nun=7\n"
              "[2]\njm=Bára\npr=Bílá\ndn=16\nmn=12\nrn=1990\nnn=1\nun=7\n"
              "[3]\njm=Cyril\npr=Cibulka\ndn=3\nmn=1\nrn=1970\n"
              "[4]\njm=Dana\npr=Dlouhá\ndn=20\nmn=5\nrn=1985\n"
              "[check]\n*nezařazeno=1\n");
    kx::MainWindow &w = open();
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    const struct {
        const char *action, *form;
        std::vector<const char *> views; // each paints once
    } windows[] = {{"detvypis1", "Form45", {"SortGrid1", "SortGrid1 items", "CheckListBox1 items"}},
                   {"adresa1", "Form49", {"ListBox1", "ListBox1 items"}},
                   {"Zobrazitvechnajmna1", "Form14", {"ListBox1 items", "CheckListBox1 items"}},
                   {"Spustit1", "Form4", {"ListBox1 items"}}};
    for (const auto &c : windows) {
        SCOPED_TRACE(c.form);
        OpeningWatch watch(c.form);
        qApp->installEventFilter(&watch);
        // A modal window is checked inside its own loop, a modeless one after the command.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (watch.window && watch.window->isActiveWindow() && !watch.views.isEmpty() && !watch.checked) {
                watch.check();
                if (auto *d = qobject_cast<QDialog *>(watch.window); d && d->isModal())
                    d->reject();
            }
        });
        poll.start();
        kx::test::trigger(&w, c.action);
        ASSERT_TRUE(watch.window || watch.checked);
        while (watch.window && watch.views.isEmpty())
            QCoreApplication::processEvents();
        watch.check();
        poll.stop();
        qApp->removeEventFilter(&watch);
        for (const char *view : c.views) {
            ASSERT_TRUE(watch.paints.count(QString::fromLatin1(view))) << view;
            EXPECT_EQ(watch.paints[QString::fromLatin1(view)], 1) << view;
        }
        EXPECT_TRUE(watch.shownInactive);
        EXPECT_TRUE(watch.beforeActive == watch.afterActive);
        if (watch.window && watch.window->isVisible())
            watch.window->close();
    }
}

} // namespace
