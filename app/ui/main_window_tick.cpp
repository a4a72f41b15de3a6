// The main window's share of each second, and the run as the start gives it.
#include "app/ui/main_window.h"

#include "app/ui/timer_pending.h"
#include "reminders/state.h"
#include "reminders/ui/current_reminders.h"
#include "texts/settings.h"

#include <QApplication>

#include <memory>

namespace kx {

void MainWindow::setStartArguments(const QString &first, const QString &second) {
    run_.startArgument1 = first;
    run_.startArgument2 = second;
}

void MainWindow::setDisplayFont(int id) { run_.pismobnhrdmob = id; }

void MainWindow::pulnocniobnova(const QDateTime &now) {
    dueTasks_->newDay();
    aktualizuj();
    header_->napisuvodnisvatky();
    nastav_slunce_mesic(0, now);
    // The alarms of the new day: one switched off yesterday rings again, a weekday
    // alarm rests on a day that is not ticked.
    alarmLine_->nejblbudik(0);
    alarmLine_->prectibudik();
}

void MainWindow::poSekunde(const QDateTime &now) {
    if (run_.ukoncuje)
        return;
    // The first showing of the current reminders after start.
    if (!run_.prvnizobrazenivyrizeno && (isVisible() || run_.oknozobrazeno) && !run_.programotevren) {
        run_.zobrazenipostartu = run_.prvnizobrazenivyrizeno = run_.programotevren = true;
        if (kx::showRemindersAfterStart()) {
            auto window = std::make_unique<CurrentReminders>();
            Form4 = window.get();
            QApplication::setActiveWindow(this);
            window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            window->raise();
            Spustit1Click();
            if (Form4 == window.get())
                Form4 = nullptr;
        }
        run_.zobrazenipostartu = false;
        if (run_.ukoncuje)
            return;
    }
    if (!run_.prvnizobrazenivyrizeno && isVisible())
        run_.prvnizobrazenivyrizeno = true;

    // The timed launches in the first seconds of a minute (and at their first check).
    if (now.time().second() < 4 || !kontrolaspousteniprobehla) {
        kontrolaspousteniprobehla = true;
        spustprogramy();
    }

    // The tasks due this minute.
    dueTasks_->upozornenanaukol(now);
}

void MainWindow::poZmeneUkolu() {
    if (run_.ukoncuje)
        return;
    aktualizuj();
    if (!pending::obnovseznamukolu() && kx::remindersState().otevreneupozorneni)
        Oslava(false, false, false);
}

} // namespace kx
