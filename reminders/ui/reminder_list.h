// The list of the current-reminders window (ListBox1): the engine's rows as a
// model whose lines are made when first asked for.
#pragma once
#include "reminders/engine.h"

#include <QAbstractListModel>
#include <QListView>

#include <vector>

namespace kx {

// The rows of one engine run, one reminder line each. A line is made the first
// time it is drawn, spoken or searched: the window shows a screenful of
// thousands of due rows, and its first frame waits for none of the others.
class ReminderLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // Replaces every row at once (one reset, however long the list); the lines
    // take the category mark as showCategories says now.
    void setRows(const EventTable &rows, bool showCategories);
    const EventTable &rows() const { return rows_; }
    // The full line of a row, as the window shows it.
    const QString &line(int row) const;
    // How many lines have been made so far.
    int madeCount() const { return made_count_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    EventTable rows_;
    bool showCategories_ = false;
    mutable std::vector<QString> lines_;
    mutable std::vector<bool> made_;
    mutable int made_count_ = 0;
};

// The list view over the lines, with the few row commands the window and its
// users (tests) ask of a list: how many, which one is current, make one current.
class ReminderList : public QListView {
public:
    explicit ReminderList(QWidget *parent = nullptr);
    ReminderLinesModel *lines() const { return lines_; }
    int count() const { return lines_->rowCount(); }
    int currentRow() const;
    void setCurrentRow(int row);

private:
    ReminderLinesModel *lines_;
};

} // namespace kx
