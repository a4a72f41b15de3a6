// The nearest-events panel and the statistics of the main window: the refresh
// every writer of the data file calls, and the rows shown in turn.
#include "app/ui/main_window.h"

#include "app/ui/nearest_events_view.h"
#include "platform/heap.h"
#include "records/datafile.h"
#include "records/state.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
#include "reminders/state.h"
#include "texts/colours.h"
#include "texts/state.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kx {

void MainWindow::aktualizuj() {
    // A fresh document on data.ini: every writer has saved its change before this.
    otevridata(this);

    // Every flagged event, whatever its advance notice, silently. The run counts
    // the switched-on reminders of the statistics as it reads the records.
    Oslava(true, true, false);

    const kx::PanelCounts counts =
        kx::panelCountsAfterRun(*kx::recordsState().dataini, kx::remindersState().switchedOn);
    Label7->setText(QString::number(counts.records));
    Label6->setText(QString::number(counts.reminders));
    Label26->setText(counts.greetings);
    Label14->setText(counts.tasks);
    for (QLabel *l : {Label7, Label6, Label26, Label14})
        l->adjustSize();

    // The table starts with the past occurrences of recurring tasks, thousands in
    // a file of weekly tasks; the panel passes over them, so it starts after them.
    const kx::EventTable &table = kx::remindersState().tabulkaoslav;
    const size_t first = kx::firstUpcomingRow(table);
    size_t read = 0;
    kx::NearestRows rows = kx::nearestRowsOfTable(table, read, kx::panelTextsFromUi());
    keepTableHead(first, first + read);
    nearestEvents_->setRows(std::move(rows));

    enableRecordCommands(counts.records > 0);
    // An open date-sorted list shows the refreshed data (its lines keep their own rows).
    refreshOpenLists();
    setFocus();
}

void MainWindow::keepTableHead(size_t from, size_t to) {
    if (kx::keepTableHead(kx::remindersState().tabulkaoslav, from, to)) {
        kx::remindersState().pocetoslav = int(kx::remindersState().tabulkaoslav.size());
        dueTasks_->forgetTodaysTasks();
    }
    // The rows and the engine's working texts are gone: their pages go back once
    // the window has drawn.
    if (!trimScheduled_) {
        trimScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            trimScheduled_ = false;
            kx::returnFreedMemory();
        });
    }
}

void MainWindow::resetujrotaci() {
    nearestEvents_->resetujrotaci();
    header_->resetujrotaci();
}

} // namespace kx
