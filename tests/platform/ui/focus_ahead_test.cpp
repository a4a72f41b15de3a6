// An item view that draws its focused and active look ahead of its window's
// activation: the window's first frame is its last until the user acts, and
// where the style or the palette do show focus or activation the view still
// ends as Qt draws it.
#include "platform/ui/focus_ahead.h"

#include "platform/light_palette.h"
#include "support/paint_counter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

namespace {

// What the display gives a shown window: exposure, then activation and focus;
// then what those posted, a few rounds over.
void untilIdleAndActive(QWidget *window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A dialog with an item view first in its focus chain and a button beside it.
struct Window {
    enum Kind { List, Table };
    QStandardItemModel model{6, 3}; // outlives the view
    QDialog dialog;
    QAbstractItemView *view = nullptr;
    QPushButton *button = nullptr;
    explicit Window(Kind kind, bool focusOnView = true) {
        dialog.resize(360, 200);
        auto *row = new QHBoxLayout(&dialog);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("Jana Nová %1/%2").arg(r).arg(c)));
        if (kind == List) {
            auto *list = new QListWidget(&dialog);
            for (int r = 0; r < 6; ++r)
                list->addItem(QStringLiteral("Jana Nová %1").arg(r));
            list->setCurrentRow(1);
            view = list;
        } else {
            auto *table = new QTableView(&dialog);
            table->setModel(&model);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->setCurrentIndex(model.index(1, 1));
            view = table;
        }
        button = new QPushButton(QStringLiteral("Zavřít"), &dialog);
        row->addWidget(view);
        row->addWidget(button);
        (focusOnView ? static_cast<QWidget *>(view) : button)->setFocus();
    }
};

QImage opaque(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

struct Seen {
    int viewPaints, viewportPaints;
    QImage beforeActive, afterActive, drawnAfresh;
};

Seen openAndWatch(Window &w) {
    w.dialog.show();
    Seen seen{};
    seen.beforeActive = opaque(w.dialog.grab().toImage());
    kx::test::PaintCounter counter;
    w.view->installEventFilter(&counter);
    w.view->viewport()->installEventFilter(&counter);
    untilIdleAndActive(&w.dialog);
    seen.viewPaints = counter.paints.value(w.view);
    seen.viewportPaints = counter.paints.value(w.view->viewport());
    // What the window's backing store holds: what was painted, not drawn afresh.
    seen.afterActive = opaque(w.dialog.screen()->grabWindow(w.dialog.winId()).toImage());
    seen.drawnAfresh = opaque(w.dialog.grab().toImage());
    return seen;
}

// The same window drawn by Qt alone, once active and focused.
QImage asQtDrawsIt(Window::Kind kind, bool focusOnView, QStyle *style = nullptr) {
    Window w(kind, focusOnView);
    if (style)
        w.view->setStyle(style);
    w.dialog.show();
    untilIdleAndActive(&w.dialog);
    w.view->viewport()->update();
    w.view->update();
    QCoreApplication::processEvents();
    return opaque(w.dialog.grab().toImage());
}

class FocusAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(kx::lightPalette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }
    QPalette saved_;
};

// A list and a table, holding the focus or not: each paints once from its
// show to the window active and focused, and that one frame is what Qt draws
// for the active, focused window.
TEST_F(FocusAheadTest, AViewPaintsOnceAndItsFirstFrameIsItsActiveFocusedLook) {
    const struct {
        const char *name;
        Window::Kind kind;
        bool focusOnView;
    } cases[] = {{"a focused list", Window::List, true},
                 {"a focused table", Window::Table, true},
                 {"a list beside the focus", Window::List, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Window w(c.kind, c.focusOnView);
        kx::drawFocusAhead(w.view);
        const Seen seen = openAndWatch(w);
        EXPECT_EQ(seen.viewPaints, 1);
        EXPECT_EQ(seen.viewportPaints, 1);
        EXPECT_TRUE(w.view->hasFocus() == c.focusOnView);
        EXPECT_TRUE(seen.beforeActive == seen.afterActive);
        EXPECT_TRUE(seen.afterActive == asQtDrawsIt(c.kind, c.focusOnView));
    }
}

// A style that draws a view's frame red while it has the focus.
struct FocusFrameStyle : QProxyStyle {
    FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *p,
                     const QWidget *widget) const override {
        if (element == CE_ShapedFrame && (option->state & State_HasFocus)) {
            p->fillRect(option->rect, Qt::red);
            return;
        }
        QProxyStyle::drawControl(element, option, p, widget);
    }
};

// Where the style shows the focus on the frame, or the palette shows the
// activation, the view ends as Qt draws it once the focus and the activation
// have come.
TEST_F(FocusAheadTest, WhatTheFocusOrTheActivationChangesIsRepainted) {
    {
        SCOPED_TRACE("a style that draws the focus on the frame");
        FocusFrameStyle style;
        Window w(Window::Table);
        w.view->setStyle(&style);
        kx::drawFocusAhead(w.view);
        const Seen seen = openAndWatch(w);
        EXPECT_EQ(QColor(seen.afterActive.pixel(w.view->geometry().topLeft())), QColor(Qt::red));
        EXPECT_TRUE(seen.afterActive == asQtDrawsIt(Window::Table, true, &style));
    }
    {
        SCOPED_TRACE("a palette whose inactive selection is grey");
        QPalette p = kx::lightPalette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x90, 0x90, 0x90));
        p.setColor(QPalette::Inactive, QPalette::Base, QColor(0xf8, 0xf0, 0xf0));
        QApplication::setPalette(p);
        Window w(Window::List);
        kx::drawFocusAhead(w.view);
        const Seen seen = openAndWatch(w);
        EXPECT_FALSE(seen.beforeActive == seen.afterActive);
        EXPECT_TRUE(seen.afterActive == asQtDrawsIt(Window::List, true));
    }
}

} // namespace
