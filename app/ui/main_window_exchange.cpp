// The main window's data exchange: the export and import windows and the contacts
// of vCard files.
#include "app/ui/main_window.h"

#include "app/ui/data_export.h"
#include "app/ui/data_import.h"
#include "records/exchange.h"
#include "records/tasks.h"

namespace kx {

void MainWindow::Exportdat1Click() {
    DataExportDialog f(this);
    f.exec();
}

void MainWindow::Importdat1Click() {
    DataImportDialog f(this);
    f.outlookimport = [this, &f](const QStringList &files, const ContactsListing &listing) {
        return outlookimport(files, &f, &listing);
    };
    f.poImportu = [this] {
        aktualizujukoly(0);
        aktualizuj();
    };
    f.exec();
}

kx::ContactImport MainWindow::outlookimport(const QStringList &files, QWidget *over, const ContactsListing *listing) {
    return importContactFiles(files, over, listing);
}

} // namespace kx
