// The drawing of a reminder line, shared by the current reminders and the lists that show the same lines.
#pragma once
#include <QStyledItemDelegate>

namespace kx {

// Draws a reminder line in its three pieces on the button-face background.
class ReminderLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Item data roles the delegate reads besides the line itself.
    static constexpr int RowKindRole = Qt::UserRole + 1; // column 5
    static constexpr int IsTaskRole = Qt::UserRole + 2;
    // Pieces 1 and 3 in bold (the current reminders) or all in normal weight (the date-sorted list).
    bool boldPieces = true;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace kx
