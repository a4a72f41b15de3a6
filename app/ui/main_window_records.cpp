// Record commands of the main window: a new record, editing or deleting one.
#include "app/ui/main_window.h"

#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_chooser.h"
#include "records/ui/record_editor.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace kx {

void MainWindow::Pidatjmno1Click() {
    // The editor is a stack object, so it is destroyed as soon as its modal exec returns.
    RecordEditor editor(this, RecordEditor::New);
    editor.exec();
}

void MainWindow::Editovatjmno1Click() {
    RecordChooser chooser(this, RecordChooser::Edit);
    // The chooser's list is filled before exec starts the modal loop.
    chooser.naplnseznam();
    chooser.exec();
}

void MainWindow::Vymazatjmno1Click() {
    // The same chooser as the edit command; only the Delete mode given to the constructor differs.
    RecordChooser chooser(this, RecordChooser::Delete);
    chooser.naplnseznam();
    chooser.exec();
}

} // namespace kx
