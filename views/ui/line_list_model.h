// The lines of the list windows as a model: one text per line, with the row kind
// and the task mark the coloured drawing reads.
#pragma once
#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace kx {

class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    struct Line {
        QString text;
        QString rowKind; // "1" .. "7" (ReminderLineDelegate::RowKindRole); empty for a record list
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

} // namespace kx
