// The main window's table commands: the task list, opened from the menu and from
// the task labels of the panel.
#include "app/ui/main_window.h"

#include "records/datafile.h"
#include "records/state.h"
#include "views/state.h"
#include "views/ui/task_list.h"

#include <QAction>
#include <QPushButton>

void MainWindow::bindTableCommands() {
    setCommand(Vpisjinchupozornn1, [this] { openTaskList(); });
    // A task deleted in the editor opened from the task list rebuilds that list.
    auto previous = posmazaniukolu;
    posmazaniukolu = [previous](const QString &mark) {
        if (mark == QLatin1String("27")) {
            if (otevrenyseznamukolu && Form27)
                Form27->FormShow();
        } else if (previous) {
            previous(mark);
        }
    };
}

void MainWindow::openTaskList() {
    if (!dataini)
        otevridata(this);
    TaskList list(this);
    list.exec();
    if (Button1)
        Button1->setFocus();
}
