// The main window's data exchange: the export and import windows and the contacts
// of vCard files.
#include "app/ui/main_window.h"

#include "platform/folders.h"
#include "records/exchange.h"
#include "records/tasks.h"
#include "app/ui/data_export.h"
#include "app/ui/data_import.h"

void MainWindow::Exportdat1Click() {
    DataExportDialog f(this);
    f.exec();
}

void MainWindow::Importdat1Click() {
    DataImportDialog f(this);
    f.outlookimport = [this](const QStringList &files) { return outlookimport(files); };
    f.poImportu = [this] {
        aktualizujukoly(0);
        aktualizuj();
    };
    f.exec();
}

bool MainWindow::outlookimport(const QStringList &files) {
    const std::unique_ptr<kx::ContactSource> source = kx::makeContactSource(files);
    return kx::importContacts(*source, kx::programFile(QStringLiteral("outlook.ini")));
}
