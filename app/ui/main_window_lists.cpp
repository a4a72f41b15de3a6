// The main window's list commands: the date-sorted list, the all-records list and
// its builder, the record search and its options; an open list follows every refresh.
#include "app/ui/main_window.h"

#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/all_records_list.h"
#include "views/state.h"
#include "views/ui/all_records_list.h"
#include "views/ui/date_sorted_list.h"
#include "views/ui/record_search.h"
#include "views/ui/search_options.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <memory>

namespace kx {

namespace {
// The hourglass for the build; put back before a modal list or a message shows.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // Undoes the override cursor at most once, so the destructor after an explicit release
    // restores nothing more.
    void release() {
        if (on_)
            QApplication::restoreOverrideCursor();
        on_ = false;
    }
    bool on_ = true;
};
} // namespace

void MainWindow::bindListCommands() {
    setCommand(Seazenpodledataoslavy1, [this] { Seazenpodledataoslavy1Click(); });
    setCommand(Zobrazitvechnajmna1, [this] { Zobrazitvechnajmna1Click(); });
    setCommand(Vyhledvn1, [this] { kx::Vyhledvn1Click(this); });
    setCommand(N41, [this] { vytvorForm34(this)->exec(); });
}

// The data file is opened first if not loaded yet. An open date-sorted list is reused and
// refilled; otherwise one is made for this call only.
void MainWindow::Seazenpodledataoslavy1Click() {
    WaitCursor cursor;
    if (!kx::recordsState().dataini)
        otevridata(this);
    // own keeps a list made here alive until the call ends; it stays empty when an open Form13 is
    // reused.
    std::unique_ptr<DateSortedList> own;
    if (!kx::viewsState().otevrenyprehled || !Form13) {
        own = std::make_unique<DateSortedList>(this);
        Form13 = own.get();
    }
    DateSortedList *list = Form13;
    list->nactifiltr();
    if (kx::recordCount(*kx::recordsState().dataini) > 0) {
        list->naplnit();
        // The hourglass goes before the modal list or the message, or it would stay over them.
        cursor.release();
        if (!list->isVisible())
            list->exec();
    } else {
        cursor.release();
        kx::MessageBoxes::information(this, kx::uiText(331));
    }
    if (Button1)
        Button1->setFocus();
    // Form13 must not keep pointing at the list own is about to destroy; a Form13 set elsewhere
    // meanwhile is left alone.
    if (own && Form13 == own.get())
        Form13 = nullptr;
}

void MainWindow::refreshOpenLists() {
    // Only a list that is open and known gets refilled; with none open nothing happens.
    if (kx::viewsState().otevrenyprehled && Form13)
        Form13->naplnit();
}

void MainWindow::Zobrazitvechnajmna1Click(bool keepFilter) {
    WaitCursor cursor;
    if (!kx::recordsState().dataini)
        otevridata(this);
    AllRecordsList *list = vytvorForm14(this);
    // With no records an open date-sorted list is closed too, and the filter and order are never
    // read.
    if (kx::recordCount(*kx::recordsState().dataini) == 0) {
        if (kx::viewsState().otevrenyprehled && Form13)
            Form13->reject();
        cursor.release();
        kx::MessageBoxes::information(this, kx::uiText(331));
        return;
    }
    // keepFilter keeps the categories already ticked in the list instead of reloading them.
    if (!keepFilter)
        list->nactikategorie();
    list->nactiporadi();

    kx::RecordListRequest rq;
    rq.doc = kx::recordsState().dataini.get();
    rq.sort = list->trideni();
    rq.descending = list->sestupne();
    rq.categories = list->kategorie();
    rq.search = kx::viewsState().hledanytext;
    rq.options = kx::viewsState().volbyhledani;
    // The second argument is true only when a search text is set.
    list->zobraz(kx::buildRecordList(rq), !kx::viewsState().hledanytext.isEmpty());
    cursor.release();
    if (!list->isVisible())
        list->exec();
}

} // namespace kx
