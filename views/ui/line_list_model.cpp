/*
 * Keeps the list windows' lines in a vector and serves them to a list view by row. Each row gives
 * its text for display, its row kind and task mark under the delegate's own roles, and a spoken
 * form for accessibility. lineListView builds the read-only view that shows such a model.
 */
#include "views/ui/line_list_model.h"

#include "reminders/reminder_lines.h"
#include "reminders/ui/reminder_line_delegate.h"
#include "texts/colours.h"

#include <QListView>

namespace kx {

// One model reset instead of row inserts or removals, so attached views drop every index at once
// and a list that changes by any number of lines needs no row arithmetic.
void LineListModel::setLines(std::vector<Line> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

QStringList LineListModel::texts() const {
    QStringList out;
    out.reserve(qsizetype(lines_.size()));
    for (const Line &l : lines_)
        out << l.text;
    return out;
}

// Rows exist only under the invisible root; any valid parent gets zero, so no view treats a line
// as having children.
int LineListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant LineListModel::data(const QModelIndex &index, int role) const {
    // A stale or foreign index past the end yields an empty variant rather than reading outside
    // lines_.
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const Line &l = lines_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return l.text;
    case ReminderLineDelegate::RowKindRole: return int(l.rowKind);
    case ReminderLineDelegate::IsTaskRole: return l.isTask;
    case Qt::AccessibleTextRole:
        // A line without a row kind is plain text, spoken as it stands.
        return l.rowKind == RowKind{} ? l.text : spokenReminderLine(l.text, l.isTask, l.rowKind);
    default: return {};
    }
}

QListView *lineListView(QWidget *owner, LineListModel *model) {
    auto *list = new QListView(owner);
    list->setObjectName(QStringLiteral("ListBox1"));
    list->setModel(model);
    list->setFrameShape(QFrame::NoFrame);
    // Every line is one text line, so the view can measure one row and reuse that height for all
    // of them.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, toQColor(clBtnFace));
    list->setPalette(pal);
    // Mouse presses on a list land on its viewport, not on the list itself, so the owner's
    // eventFilter must watch the viewport to see clicks on the lines.
    list->viewport()->installEventFilter(owner);
    return list;
}

} // namespace kx
