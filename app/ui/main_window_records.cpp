// Record commands of the main window: a new record, editing or deleting one.
#include "app/ui/main_window.h"

#include "platform/messageboxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "records/records.h"
#include "records/ui/record_chooser.h"
#include "records/ui/record_editor.h"
#include "texts/state.h"
#include "texts/uitexty.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

void MainWindow::Pidatjmno1Click() {
    kx::recordsState().editace = 0;
    RecordEditor editor(this);
    editor.exec();
}

void MainWindow::Editovatjmno1Click() {
    RecordChooser chooser(this);
    kx::recordsState().editace = 1;
    kx::recordsState().mazani = 0;
    chooser.naplnseznam();
    chooser.exec();
    kx::recordsState().editace = 0;
}

void MainWindow::Vymazatjmno1Click() {
    RecordChooser chooser(this);
    kx::recordsState().mazani = 1;
    chooser.naplnseznam();
    chooser.nastavmazani();
    chooser.exec();
    kx::recordsState().mazani = 0;
}
