// The main window's table commands: the task list (from the menu and the panel's
// task labels), the detailed table and the address book.
#include "app/ui/main_window.h"

#include "records/datafile.h"
#include "records/state.h"
#include "views/state.h"
#include "views/ui/address_book.h"
#include "views/ui/detailed_table.h"
#include "views/ui/task_list.h"

#include <QAction>
#include <QPushButton>

namespace kx {

void MainWindow::bindTableCommands() {
    setCommand(Vpisjinchupozornn1, [this] { openTaskList(); });
    setCommand(detvypis1, [this] { openDetailedTable(); });
    setCommand(adresa1, [this] {
        kx::openAddressBook(0, this);
        setFocus();
    });
}

void MainWindow::openTaskList() {
    if (!kx::recordsState().dataini)
        otevridata(this);
    TaskList list(this);
    list.exec();
    setFocus();
}

void MainWindow::openDetailedTable() {
    if (!kx::recordsState().dataini)
        otevridata(this);
    DetailedTable table(this);
    table.exec();
    setFocus();
}

} // namespace kx
