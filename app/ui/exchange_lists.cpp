#include "app/ui/exchange_lists.h"

#include "records/collation.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

namespace kx {

namespace {
constexpr int KindRole = Qt::UserRole + 1;
constexpr int NumberRole = Qt::UserRole + 2;
} // namespace

void fillExchangeList(QListWidget *list, std::vector<ExchangeLine> lines, bool checkable) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ExchangeLine &a, const ExchangeLine &b) { return kx::alphabeticLess(a.text, b.text); });
    list->clear();
    for (const ExchangeLine &l : lines) {
        auto *it = new QListWidgetItem(l.text, list);
        it->setData(KindRole, int(l.item.kind));
        it->setData(NumberRole, l.item.number);
        if (checkable) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    }
}

std::vector<kx::ExchangeItem> tickedItems(const QListWidget *list) {
    std::vector<kx::ExchangeItem> items;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *it = list->item(i);
        if (it->checkState() == Qt::Checked)
            items.push_back({kx::ExchangeKind(it->data(KindRole).toInt()), it->data(NumberRole).toInt()});
    }
    return items;
}

void tickAll(QListWidget *list) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
}

ExchangeFileDialogs &exchangeFileDialogs() {
    static ExchangeFileDialogs dialogs{
        [](QWidget *parent, const QString &title, const QString &start) {
            QFileDialog d(parent, title, start, QStringLiteral("export.ini (export.ini)"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            // The export asks itself, about export.ini: a typed name is not the file written.
            d.setOption(QFileDialog::DontConfirmOverwrite);
            d.selectFile(QStringLiteral("export.ini"));
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
                return QString();
            return QFileInfo(d.selectedFiles().first()).absolutePath();
        },
        [](QWidget *parent, const QString &title, const QString &start) {
            return QFileDialog::getOpenFileName(parent, title, start, QStringLiteral("export.ini (export.ini)"));
        },
        [](QWidget *parent, const QString &title, const QString &start) {
            return QFileDialog::getOpenFileNames(parent, title, start,
                                                 QStringLiteral("vCard (*.vcf *.vcard *.VCF *.VCARD)"));
        },
    };
    return dialogs;
}

} // namespace kx
