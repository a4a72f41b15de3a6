// The check lists of the data export (Form30) and import (Form31) windows: each line keeps its kind and number.
#pragma once
#include "app/exchange_lists.h"

#include <QString>

#include <functional>
#include <vector>

class QListWidget;
class QWidget;

namespace kx {

// Fills a check list in alphabetical order (unticked); equal lines keep their order.
void fillExchangeList(QListWidget *list, std::vector<ExchangeLine> lines, bool checkable = true);
// The ticked lines' items from top to bottom.
std::vector<kx::ExchangeItem> tickedItems(const QListWidget *list);
void tickAll(QListWidget *list);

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
