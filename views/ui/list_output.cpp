/*
 * Holds what the list windows share. printList and exportList wrap a window's lines with a title
 * and footer, or with a heading, and hand them to the print and export code. categoryTickList,
 * fillCategoryTicks and categoryTicks build the strip of category ticks, load it, and read it back
 * in the same shape. rightClickMenu turns a right press on the rows into a current line and then a
 * popup menu.
 */
#include "views/ui/list_output.h"

#include "platform/clock.h"
#include "platform/flow_report.h"
#include "platform/text_export.h"
#include "platform/ui/print_dialog.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "texts/window_texts.h"

#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace kx {

void printList(QWidget *parent, const ListOutput &output, const QStringList &lines) {
    FlowReport report;
    report.title = output.printTitle;
    report.lines = lines;
    // The printed word comes before the current date and time, so ListOutput keeps its trailing
    // space.
    report.footer = reportFooter(output.printedWord, Clock::now());
    printReport(parent, report, output.jobName);
}

void exportList(QWidget *parent, const ListOutput &output, const QString &caption, const QStringList &lines) {
    const QString heading = editionProductName(textsState().cislojazyka) + QStringLiteral(" - ") + caption;
    exportTextFile(parent, output.exportFile, listExportLines(heading, lines));
}

QListWidget *categoryTickList(QWidget *parent, const QListView *rows, int width, int columns) {
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("CheckListBox1"));
    list->setAccessibleName(kx::captionAsName(kx::uiText(558))); // the ticks say which categories show
    list->setFrameShape(QFrame::NoFrame);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFixedHeight(48);
    list->setPalette(rows->palette()); // the lists share the button face
    // The window width less 24 is split evenly into cells; for example, width 600 and 3 columns
    // give cells (600 - 24) / 3 = 192 wide and 22 high, so the ticks wrap into that many columns.
    list->setGridSize(QSize((width - 24) / columns, 22));
    return list;
}

void fillCategoryTicks(QListWidget *list, const CategoryTicks &ticks) {
    // Cleared first, so a second fill replaces the ticks instead of adding to them.
    list->clear();
    for (const auto &[name, on] : ticks) {
        auto *it = new QListWidgetItem(name, list);
        // Enabled and checkable but not selectable, so a click only toggles the tick.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

CategoryTicks categoryTicks(const QListWidget *list) {
    CategoryTicks ticks;
    // Pairs come back in list order with their item texts, the same shape fillCategoryTicks takes.
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *it = list->item(i);
        ticks.emplace_back(it->text(), it->checkState() == Qt::Checked);
    }
    return ticks;
}

bool rightClickMenu(QListView *rows, QObject *watched, QEvent *event, QMenu *menu, const std::function<void()> &update,
                    const std::function<bool()> &hasLine) {
    // Only a press on the viewport counts, since that is where clicks on the rows arrive.
    if (watched != rows->viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() != Qt::RightButton)
        return false;
    // The press position is relative to the viewport, which is what indexAt expects.
    const QModelIndex index = rows->indexAt(me->position().toPoint());
    if (index.isValid()) {
        rows->setCurrentIndex(index);
        rows->scrollTo(index);
    }
    // update runs even for a press below the last line, so the window can adjust its menu. The
    // press is eaten whether or not the menu opens, so the view never acts on the right press
    // itself.
    update();
    if (hasLine())
        menu->popup(me->globalPosition().toPoint());
    return true;
}

} // namespace kx
