#pragma once
// Whether a control shows in its window: visible as a widget, or a label drawn by
// a kx::DrawnLabels view beside it (such a label is hidden as a widget and the
// view paints its text where it stands).
#include "platform/ui/drawn_labels.h"

#include <QLabel>
#include <QWidget>

namespace kx::test {

inline bool showsIn(const QWidget *w, const QWidget *window) {
    if (w->isVisibleTo(window))
        return true;
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || !w->parentWidget())
        return false;
    for (const kx::DrawnLabels *view :
         w->parentWidget()->findChildren<const kx::DrawnLabels *>(Qt::FindDirectChildrenOnly))
        if (view->isVisibleTo(window) && view->isShown(label))
            return true;
    return false;
}

} // namespace kx::test
