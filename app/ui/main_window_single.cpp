// The running copy answers a second start: a normal start brings this copy forward,
// an autostart or a minimised start asks nothing.
#include "app/ui/main_window.h"

#include "platform/message_boxes.h"
#include "platform/single_instance.h"
#include "texts/language.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QDir>

namespace kx {

void MainWindow::ukazNaZadost(const QString &request) {
    if (request != kx::SingleInstance::kShowRequest || run_.ukoncuje)
        return;
    // A window the user must answer first (the reminders of the autostart, a dialog)
    // is what comes forward; the main window follows once it is closed.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::rekniObsazenouSlozku(const QString &user) {
    kx::takeDesktopLanguage();
    zjistijazyk();
    kx::MessageBoxes::error(nullptr,
                            kx::uiText(kTextFolderHeldByOtherUser)
                                .arg(QDir::toNativeSeparators(kx::SingleInstance::canonicalProgramFolder()), user));
}

} // namespace kx
