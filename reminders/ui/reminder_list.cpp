/*
 * Keeps the rows of one engine run in a list model and makes each reminder line only when it is
 * first asked for. setRows swaps in a new table and clears the cache in a single reset. line
 * builds and stores each string. data serves the line, its kind, its task flag and a spoken form
 * to the delegate and to accessibility. ReminderList owns the model and can make one row current.
 */
#include "reminders/ui/reminder_list.h"

#include "reminders/reminder_lines.h"
#include "reminders/ui/reminder_line_delegate.h"

namespace kx {

void ReminderLinesModel::setRows(const EventTable &rows, bool showCategories) {
    beginResetModel();
    rows_ = rows;
    showCategories_ = showCategories;
    // Clearing every cached line inside the reset keeps no line from the earlier table.
    lines_.assign(rows_.size(), QString());
    made_.assign(rows_.size(), false);
    made_count_ = 0;
    endResetModel();
}

// The row is not checked here and must lie within the rows; data checks it first.
const QString &ReminderLinesModel::line(int row) const {
    const size_t i = size_t(row);
    if (!made_[i]) {
        lines_[i] = reminderLine(rows_[i], showCategories_);
        made_[i] = true;
        ++made_count_;
    }
    return lines_[i];
}

int ReminderLinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ReminderLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const EventRow &row = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return line(index.row());
    case ReminderLineDelegate::RowKindRole: return int(row.kind);
    case ReminderLineDelegate::IsTaskRole: return row.isTask();
    // Speaking a row builds and caches its line just as drawing does, so madeCount counts it too.
    case Qt::AccessibleTextRole: return spokenReminderLine(line(index.row()), row.isTask(), row.kind);
    default: return {};
    }
}

ReminderList::ReminderList(QWidget *parent) : QListView(parent), lines_(new ReminderLinesModel(this)) {
    setModel(lines_);
}

int ReminderList::currentRow() const { return currentIndex().row(); }

void ReminderList::setCurrentRow(int row) {
    // As a list of items does it: the one row becomes current and selected.
    selectionModel()->setCurrentIndex(lines_->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

} // namespace kx
