// The main window's data exchange: the export and import windows and the contacts
// of vCard files.
#include "app/ui/main_window.h"

#include "app/ui/data_export.h"
#include "app/ui/data_import.h"
#include "platform/folders.h"
#include "records/exchange.h"
#include "records/tasks.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QProgressDialog>

#include <memory>

namespace kx {

namespace {

// Files this large take long enough to read that the user sees the reading go
// and may stop it; smaller ones are read before a dialog could be seen.
constexpr qint64 kContactsProgressFrom = 1024 * 1024;
constexpr int kProgressSteps = 1000;

} // namespace

void MainWindow::Exportdat1Click() {
    DataExportDialog f(this);
    f.exec();
}

void MainWindow::Importdat1Click() {
    DataImportDialog f(this);
    f.outlookimport = [this, &f](const QStringList &files) { return outlookimport(files, &f); };
    f.poImportu = [this] {
        aktualizujukoly(0);
        aktualizuj();
    };
    f.exec();
}

kx::ContactImport MainWindow::outlookimport(const QStringList &files, QWidget *over) {
    const std::unique_ptr<kx::ContactSource> source = kx::makeContactSource(files);
    std::unique_ptr<QProgressDialog> progress;
    source->setProgress([&](qint64 done, qint64 total) {
        if (!progress && total >= kContactsProgressFrom) {
            progress =
                std::make_unique<QProgressDialog>(contactsProgressText(), kx::uiText(60), 0, kProgressSteps, over);
            progress->setObjectName(QStringLiteral("ContactsProgress"));
            progress->setWindowTitle(contactsCommandTitle());
            // Modal: each step of the bar lets the windows draw and the cancel button be pressed.
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->setValue(0);
            QApplication::setOverrideCursor(Qt::ArrowCursor); // over the callers' hourglass
        }
        if (!progress)
            return true;
        progress->setValue(int(std::min(done, total) * kProgressSteps / std::max<qint64>(total, 1)));
        return !progress->wasCanceled();
    });
    const kx::ContactImport result = kx::importContacts(*source, kx::programFile(QStringLiteral("outlook.ini")));
    if (progress)
        QApplication::restoreOverrideCursor();
    return result;
}

} // namespace kx
