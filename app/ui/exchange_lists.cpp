/*
 * Backs the export and import check lists with a flat model that holds each line and one tick per
 * line. fillExchangeList sorts the lines alphabetically, then replaces the model's lines in one
 * reset, which clears every tick. tickedItems and tickAll read and write those ticks through the
 * list's model. The file dialogs the windows use are kept in one shared table whose members can be
 * replaced.
 */
#include "app/ui/exchange_lists.h"

#include "records/collation.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace kx {

// One model reset covers the whole swap, so views fetch again once, however many lines arrive.
void ExchangeListModel::setLines(std::vector<ExchangeLine> lines, bool checkable) {
    beginResetModel();
    lines_ = std::move(lines);
    // The ticks are rebuilt to the new size, all zero, so no tick carries over from the previous
    // lines.
    ticks_.assign(lines_.size(), 0);
    checkable_ = checkable;
    endResetModel();
}

// Lines and ticks are walked side by side, so the items come out in list order.
std::vector<kx::ExchangeItem> ExchangeListModel::ticked() const {
    std::vector<kx::ExchangeItem> items;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (ticks_[i])
            items.push_back(lines_[i].item);
    return items;
}

void ExchangeListModel::tickAll() {
    // An empty list returns here, before index(rowCount() - 1) would ask for row -1; a list
    // without tick boxes has nothing to tick.
    if (!checkable_ || lines_.empty())
        return;
    ticks_.assign(lines_.size(), 1);
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

int ExchangeListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant ExchangeListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const size_t row = size_t(index.row());
    if (role == Qt::DisplayRole)
        return lines_[row].text;
    // Without tick boxes no check state is reported, so views draw none.
    if (role == Qt::CheckStateRole && checkable_)
        return ticks_[row] ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

bool ExchangeListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole || !checkable_)
        return false;
    // Only Qt::Checked ticks a line; any other value counts as unticked.
    ticks_[size_t(index.row())] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ExchangeListModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (index.isValid() && checkable_)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

ExchangeList::ExchangeList(QWidget *parent) : QListView(parent), model_(new ExchangeListModel(this)) {
    setUniformItemSizes(true); // one line each: the layout need not measure them all
    setModel(model_);
}

void sortExchangeLines(std::vector<ExchangeLine> &lines) {
    // An import lists hundreds of thousands of lines: their keys, not the collator
    // at every comparison, with alphabeticCompare's tie-break of equal texts.
    kx::AlphabeticSortKeys keys;
    keys.reserve(lines.size());
    for (const ExchangeLine &line : lines)
        keys.add(line.text);
    // Indices are sorted instead of the lines, so keys.compare can address each key by its
    // original position. Texts b, a, b give the order 1, 0, 2: the two identical b lines stay in
    // input order because stable_sort keeps ties that no comparison separates.
    std::vector<uint32_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (const int c = keys.compare(a, b); c != 0)
            return c < 0;
        return QString::compare(lines[a].text, lines[b].text) < 0;
    });
    std::vector<ExchangeLine> sorted;
    sorted.reserve(lines.size());
    for (uint32_t i : order)
        sorted.push_back(std::move(lines[i]));
    lines = std::move(sorted);
}

void fillExchangeList(ExchangeList *list, std::vector<ExchangeLine> lines, bool checkable) {
    sortExchangeLines(lines);
    list->lines().setLines(std::move(lines), checkable);
}

std::vector<kx::ExchangeItem> tickedItems(const ExchangeList *list) { return list->lines().ticked(); }

void tickAll(ExchangeList *list) { list->lines().tickAll(); }

ExchangeFileDialogs &exchangeFileDialogs() {
    // Built on the first call and shared afterwards; any member can be replaced to answer in place
    // of a real dialog.
    static ExchangeFileDialogs dialogs{
        [](QWidget *parent, const QString &title, const QString &start) {
            QFileDialog d(parent, title, start, QStringLiteral("export.ini (export.ini)"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            // The export asks itself, about export.ini: a typed name is not the file written.
            d.setOption(QFileDialog::DontConfirmOverwrite);
            d.selectFile(QStringLiteral("export.ini"));
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
                return QString();
            // Only the folder of the chosen name is returned, as an absolute path; a cancelled
            // dialog or an empty selection gives an empty string.
            return QFileInfo(d.selectedFiles().first()).absolutePath();
        },
        [](QWidget *parent, const QString &title, const QString &start) {
            return QFileDialog::getOpenFileName(parent, title, start, QStringLiteral("export.ini (export.ini)"));
        },
        [](QWidget *parent, const QString &title, const QString &start) {
            // Cancelling gives an empty list.
            return QFileDialog::getOpenFileNames(parent, title, start,
                                                 QStringLiteral("vCard (*.vcf *.vcard *.VCF *.VCARD)"));
        },
    };
    return dialogs;
}

} // namespace kx
