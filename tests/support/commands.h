#pragma once
// Runs a window's command as the user does: its menu item by object name, or a
// left click on one of its controls.
#include "support/children.h"

#include <QAction>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kx::test {

// Triggers the menu item (a disabled item does nothing, as for the user: that fails the test).
inline void trigger(const QObject *window, const char *item) {
    QAction *a = child<QAction>(window, item);
    if (!a)
        return;
    if (!a->isEnabled())
        ADD_FAILURE() << "the item " << item << " is disabled";
    a->trigger();
}

// A left click in the middle of the control.
inline void click(const QObject *window, const char *control) {
    if (QWidget *w = child<QWidget>(window, control))
        QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace kx::test
