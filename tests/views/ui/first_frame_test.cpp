// The windows of the main menu as they open: the picture the display gets
// first, before the window is active, already shows each list and table with
// its rows, and no view paints more than twice on the way to the active,
// focused window. (Offscreen a window is made active before its first paint;
// the picture drawn before the activation stands for the first frame.)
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

// A view's name as the cases give it: the view, or "NAME items" for its viewport.
QString viewName(const QWidget *w) {
    const bool viewport = w->objectName().startsWith(QLatin1String("qt_"));
    return (viewport ? w->parentWidget() : w)->objectName() + (viewport ? QStringLiteral(" items") : QString());
}

// Whether the picture shows something drawn over the view's background in its first row: the row's text.
bool showsFirstRow(const QImage &picture, const QWidget *window, const QAbstractItemView *view) {
    const QModelIndex first = view->model() ? view->model()->index(0, 0) : QModelIndex();
    if (!first.isValid())
        return false;
    const QRect row = view->visualRect(first).intersected(view->viewport()->rect());
    const QRect at(view->viewport()->mapTo(window, row.topLeft()), row.size());
    const qreal ratio = picture.devicePixelRatio();
    const QImage cut = picture.copy(QRect(at.topLeft() * ratio, at.size() * ratio));
    const QRgb base = view->viewport()->palette().color(view->viewport()->backgroundRole()).rgb();
    int drawn = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            drawn += qGray(cut.pixel(x, y)) < qGray(base) - 100;
    return drawn >= 10;
}

// Catches the window's show: its picture then, before any activation, and the
// paints of its item views from then on.
struct OpeningWatch : QObject {
    explicit OpeningWatch(const char *form) : form(QString::fromLatin1(form)) {}
    QString form;
    QPointer<QWidget> window;
    QImage beforeActive;
    kx::test::PaintCounter counter;
    QList<QWidget *> views;
    std::map<QString, int> paints;
    std::map<QString, bool> rowsShown; // in the picture before the activation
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
                    if (v->isVisible()) {
                        rowsShown[viewName(v)] = showsFirstRow(beforeActive, window, v);
                        for (QWidget *w : {static_cast<QWidget *>(v), v->viewport()}) {
                            views.append(w);
                            w->installEventFilter(&counter);
                        }
                    }
            });
        }
        return false;
    }
    // Once the window is active and idle: the paints.
    void check() {
        if (checked || !window)
            return;
        checked = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        for (QWidget *w : views)
            paints[viewName(w)] = counter.paints.value(w);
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
TEST_F(FirstFrameTest, EachListAndTableShowsItsRowsInTheFirstPictureAndPaintsAtMostTwice) {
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
        std::vector<const char *> views;  // each paints at most twice
        std::vector<const char *> filled; // each shows its first row in the first picture
    } windows[] = {
        {"detvypis1",
         "Form45",
         {"SortGrid1", "SortGrid1 items", "CheckListBox1 items"},
         {"SortGrid1", "CheckListBox1"}},
        {"adresa1", "Form49", {"ListBox1", "ListBox1 items"}, {"ListBox1"}},
        {"Zobrazitvechnajmna1", "Form14", {"ListBox1 items", "CheckListBox1 items"}, {"ListBox1", "CheckListBox1"}},
        {"Spustit1", "Form4", {"ListBox1 items"}, {"ListBox1"}}};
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
            EXPECT_GE(watch.paints[QString::fromLatin1(view)], 1) << view;
            EXPECT_LE(watch.paints[QString::fromLatin1(view)], 2) << view;
        }
        for (const char *view : c.filled) {
            ASSERT_TRUE(watch.rowsShown.count(QString::fromLatin1(view))) << view;
            EXPECT_TRUE(watch.rowsShown[QString::fromLatin1(view)]) << view;
        }
        EXPECT_TRUE(watch.shownInactive);
        if (watch.window && watch.window->isVisible())
            watch.window->close();
    }
}

} // namespace
