// focusAhead: a list or table that will hold its window's focus shows its focused look in the window's first frame.
#pragma once
// A window is painted when the display first exposes it, and only then made
// active and given its keyboard focus. An item view repaints whole when its
// window becomes active and when the focus arrives, and shows the current
// item's focus frame from then on: one more frame, a moment after the first. A view given drawFocusAhead() draws its
// current item as focused already in that first frame, and the focus that
// follows repaints it only where the look would change (the view's own frame
// in a style that draws it differently with focus, or a current item the
// focus moved).
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace kx {

// Draws a view's items with the focused look ahead of the focus; a view's own
// delegate derives from it when its painting goes through initStyleOption.
class FocusAheadDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// From its window's show to the window's first activation the view draws its
// items as in an active window, and its current item as focused when the view
// is the window's focus widget; the activation and the focus then repaint it
// only where that changes the look. Its delegate must be Qt's default
// (replaced by a FocusAheadDelegate here), derive from FocusAheadDelegate, or
// draw no focus and no activation at all. Call it once the view's window has
// installed its own event filters on the view.
void drawFocusAhead(QAbstractItemView *view);

// The view draws its focused look ahead of the focus now.
bool showsFocusAhead(const QAbstractItemView *view);

} // namespace kx
