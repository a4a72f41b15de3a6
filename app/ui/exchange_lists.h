// The check lists of the data export (Form30) and import (Form31) windows: each line keeps its kind and number.
#pragma once
#include "app/exchange_lists.h"

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace kx {

// The lines of a list with their ticks. An address book's contacts run to a hundred
// thousand lines: they are set in one step and held as their texts alone.
class ExchangeListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The lines in their order, unticked; checkable: each line has a tick box.
    void setLines(std::vector<ExchangeLine> lines, bool checkable);
    std::vector<kx::ExchangeItem> ticked() const;
    void tickAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<ExchangeLine> lines_;
    std::vector<char> ticks_; // one per line
    bool checkable_ = true;
};

// A list of such lines, all of one height.
class ExchangeList : public QListView {
public:
    explicit ExchangeList(QWidget *parent = nullptr);
    ExchangeListModel &lines() { return *model_; }
    const ExchangeListModel &lines() const { return *model_; }
    int count() const { return model_->rowCount(); }

private:
    ExchangeListModel *model_;
};

// Alphabetical order; equal lines keep their order.
void sortExchangeLines(std::vector<ExchangeLine> &lines);
// Fills a list in alphabetical order (unticked).
void fillExchangeList(ExchangeList *list, std::vector<ExchangeLine> lines, bool checkable = true);
// The ticked lines' items from top to bottom.
std::vector<kx::ExchangeItem> tickedItems(const ExchangeList *list);
void tickAll(ExchangeList *list);

// Where the windows ask for a folder or a file; tests answer in place of the dialogs.
struct ExchangeFileDialogs {
    // The folder to export into (the save dialog's file name is ignored but for its folder); empty: cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &start)> saveExport;
    // The export.ini to import; empty: cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &start)> openImport;
    // The vCard files of the contact import; empty: cancelled.
    std::function<QStringList(QWidget *parent, const QString &title, const QString &start)> openContacts;
};
ExchangeFileDialogs &exchangeFileDialogs();

} // namespace kx
