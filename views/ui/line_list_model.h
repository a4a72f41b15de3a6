// The lines of the list windows as a model: one text per line, with the row kind
// and the task mark the coloured drawing reads.
#pragma once
#include "reminders/engine.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

class QListView;
class QWidget;

namespace kx {

class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    struct Line {
        QString text;
        RowKind rowKind{}; // ReminderLineDelegate::RowKindRole; none (0) for a record list
        bool isTask = false;
    };
    // Replaces every line at once (one reset, however long the list).
    void setLines(std::vector<Line> lines);
    const std::vector<Line> &lines() const { return lines_; }
    QStringList texts() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<Line> lines_;
};

// The list of a list window (ListBox1) over model: no frame, not editable, the
// button face behind the lines, owner watching its clicks (an event filter on
// the viewport).
QListView *lineListView(QWidget *owner, LineListModel *model);

} // namespace kx
