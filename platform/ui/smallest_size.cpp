/*
 * Sets how small a list or window may get, from the sizes its widgets report: a list keeps one row
 * plus its frame, and a window keeps the height its layout needs at its narrowest width. Both only
 * raise the minimum already set, never lower it.
 */
#include "platform/ui/smallest_size.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace kx {

void keepOneRow(QAbstractItemView *view) {
    // With no model or no rows there is nothing to measure, so -1 sends it to the fallback below.
    int row = view->model() && view->model()->rowCount(view->rootIndex()) > 0 ? view->sizeHintForRow(0) : -1;
    // Fallback row: the taller of a font line and a tick box, plus 4; for example, a 16-pixel font
    // and a 13-pixel box give 20.
    if (row <= 0)
        row = std::max(view->fontMetrics().height(),
                       view->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view)) +
              4;
    int height = row + 2 * view->frameWidth();
    // Only an always-on horizontal bar is counted; a bar shown only when needed adds nothing.
    if (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height += view->horizontalScrollBar()->sizeHint().height();
    view->setMinimumHeight(std::max(view->minimumHeight(), height));
}

void keepWrappedTextsWhole(QWidget *window) {
    QLayout *layout = window->layout();
    if (!layout || !layout->hasHeightForWidth())
        return;
    // Narrower never takes fewer lines, so the smallest width asks the most height.
    const int width = std::max(window->minimumWidth(), layout->totalMinimumSize().width());
    window->setMinimumSize(width, std::max(window->minimumHeight(), layout->totalMinimumHeightForWidth(width)));
}

} // namespace kx
