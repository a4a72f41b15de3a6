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
    editace = 0;
    RecordEditor editor(this);
    editor.exec();
}

void MainWindow::Editovatjmno1Click() {
    RecordChooser chooser(this);
    editace = 1;
    mazani = 0;
    chooser.naplnseznam();
    chooser.exec();
    editace = 0;
}

void MainWindow::Vymazatjmno1Click() {
    RecordChooser chooser(this);
    mazani = 1;
    chooser.naplnseznam();
    chooser.nastavmazani();
    chooser.exec();
    mazani = 0;
}
