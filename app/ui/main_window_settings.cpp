// The main window's settings commands: the general settings, the language with the
// steps that follow it, and the password lock with what it hides.
#include "app/ui/main_window.h"

#include "app/ui/general_settings.h"
#include "platform/clock.h"
#include "records/namedays.h"
#include "reminders/ui/current_reminders.h"
#include "texts/language.h"
#include "texts/password_lock.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui/language_dialog.h"
#include "texts/ui/lock_dialog.h"
#include "texts/ui_texts.h"

#include <QGroupBox>
#include <QLabel>

namespace kx {

namespace {

LockHooks lockHooks(MainWindow *w) {
    LockHooks h;
    h.isLocked = [w] { return w->isLocked(); };
    h.setLocked = [w](bool locked) { w->nastavzamceni(locked); };
    h.endProgram = [w] { w->ukoncitprogram(); };
    h.mainWindowVisible = [w] { return w->isVisible(); };
    return h;
}

} // namespace

void MainWindow::Obecnnastaven1Click() {
    GeneralSettingsDialog f(this);
    f.poUlozeni = [this] { nastav_slunce_mesic(0, kx::Clock::now()); };
    f.exec();
}

void MainWindow::Nastavenjazyku1Click() {
    LanguageDialog f(this);
    f.poUlozeni = [this] { prejazykuj(); };
    f.exec();
}

void MainWindow::prejazykuj() {
    const auto step = [this](const char *name) {
        if (jazykovyKrok)
            jazykovyKrok(name);
    };
    step("zjistijazyk");
    const int before = kx::textsState().cislojazyka;
    zjistijazyk();
    // Another language brings its own place for the rest of the run (its town
    // box lists that language's towns only); the same language keeps the user's.
    if (kx::textsState().cislojazyka == before)
        prectimisto();
    step("zmenjazyk");
    zmenjazyk();
    zmennapisy();
    step("zjistisvatky");
    zjistisvatky();
    step("nastav_slunce_mesic");
    nastav_slunce_mesic(0, kx::Clock::now());
    kx::textsState().registr.closeKey();
    step("FormShow");
    FormShow();
    step("aktualizuj");
    aktualizuj();
    step("napisuvodnisvatky");
    header_->napisuvodnisvatky();
}

void MainWindow::heslo1Click() {
    LockDialog f(lockHooks(this), this);
    f.exec();
}

void MainWindow::odemkni() {
    LockDialog f(lockHooks(this), this);
    f.exec();
}

void MainWindow::odemknipristartu() {
    if (!kx::startsLocked())
        return;
    nastavzamceni(true);
    odemkni();
    // Ending the program from the dialog leaves closed as it was.
    if (!run_.ukoncuje)
        nastavzamceni(false);
}

void MainWindow::nastavzamceni(bool locked) {
    run_.zamceno = locked;
    if (GroupBox1)
        GroupBox1->setVisible(!locked);
    nearestEvents_->setLocked(locked);
}

} // namespace kx
