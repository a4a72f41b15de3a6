// The reminder engine's window side: runs the engine on the data file, keeps its
// writes, shows the current reminders, the countdown or a message, and saves.
#include "app/ui/main_window.h"
#include "app/ui/when_shown.h"

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "records/ui/task_editor.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
#include "reminders/state.h"
#include "reminders/ui/countdown_window.h"
#include "reminders/ui/current_reminders.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace kx {

bool MainWindow::autostartPhase() const { return run_.startArgument1 == QLatin1String("s") && !run_.programotevren; }

namespace {

// Plays a sound that is due and marks it played.
void playDueSound(QString &sound) {
    if (sound.isEmpty())
        return;
    prehrajsoubor(sound);
    sound.clear();
}

void playWhenShown(QWidget *w, const std::shared_ptr<QString> &sound) {
    kx::whenShown(w, qApp, [sound] { playDueSound(*sound); });
}

} // namespace

void MainWindow::Oslava(bool zobrazitvse, bool ticho, bool seznam) {
    if (!kx::recordsState().dataini)
        otevridata(this);

    kx::EngineInput in;
    in.doc = kx::recordsState().dataini.get();
    in.today = kx::Clock::today();
    in.mode = seznam ? kx::EngineMode::List : zobrazitvse ? kx::EngineMode::Silent : kx::EngineMode::CurrentReminders;
    in.autostartPhase = autostartPhase();
    in.settings.notices = kx::standardNotices();
    in.settings.upz = int(kx::reminderMode());
    // Set at start-up and by the general settings from ZobrazKategorie.
    in.settings.showCategories = kx::textsState().zobrazovatkategorie;
    in.filter = seznamfiltr;
    // The silent run is the panel's (aktualizuj): of its table the window keeps
    // only the head the panel reads, so only that head is made.
    if (zobrazitvse && ticho && !seznam)
        in.choose = kx::panelHead;

    kx::EngineResult result = kx::runEngine(in);
    kx::applyWrites(*kx::recordsState().dataini, result.writes);
    kx::remindersState().tabulkaoslav = std::move(result.rows);
    kx::remindersState().pocetoslav = int(kx::remindersState().tabulkaoslav.size());
    kx::remindersState().switchedOn = result.switchedOn;
    // The new table's task rows are found anew (its address may be that of a table freed before).
    dueTasks_->forgetTodaysTasks();
    const bool builtRows = kx::remindersState().pocetoslav > 0;
    const bool showsList = !seznam && !ticho && builtRows;

    if (seznam) {
        // The date-sorted list fills itself from tabulkaoslav after this run.
    } else if (showsList) {
        // A refresh from the open window's own commands or from the timer refills it in place.
        std::unique_ptr<CurrentReminders> own;
        if (!Form4) {
            own = std::make_unique<CurrentReminders>();
            Form4 = own.get();
        }
        CurrentReminders *w = Form4;
        w->fill(kx::remindersState().tabulkaoslav, in.settings.showCategories);
        w->setAutostartPhase(!run_.startArgument1.isEmpty() && !run_.programotevren);
        if (!w->isVisible()) {
            const bool mainHidden = !isVisible();
            const bool trayActive = RxTrayIcon1 && RxTrayIcon1->isVisible();
            if (mainHidden || trayActive) {
                w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
                w->raise();
            }
            // The sound starts once the window is up: loading the audio stack must not
            // hold the window back. A window closed at once still had its sound.
            auto soundDue = std::make_shared<QString>();
            if ((mainHidden || run_.zobrazenipostartu) && kx::reminderSoundOn()) {
                *soundDue = kx::reminderSoundFile();
                QTimer::singleShot(0, w, [w, soundDue] { playWhenShown(w, soundDue); });
            }
            if (run_.zamceno)
                kx::showLockDialog();
            // Dismissals written for this display reach the file even if the program
            // ends from it: saved as soon as the window is up (a file of thousands of
            // people takes a while to write), and again below when it closes.
            QTimer::singleShot(
                0, w, [this, w] { kx::whenShown(w, this, [this] { ulozdata(this, kx::SaveKind::Background); }); });
            w->exec();
            playDueSound(*soundDue);
            if (Form4 == w)
                w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        } else {
            w->ListBox1Click();
        }
        if (own && Form4 == own.get())
            Form4 = nullptr;
    }

    if (!builtRows && !ticho && !seznam) {
        if (Form4 && Form4->isVisible())
            Form4->closeFromEngine();
        const bool opened =
            run_.startArgument1.isEmpty() || (run_.programotevren && run_.startArgument1 != QLatin1String("u"));
        if (opened) {
            const int text = kx::recordsState().dataini && kx::recordCount(*kx::recordsState().dataini) > 0 ? 330 : 331;
            kx::MessageBoxes::information(this, kx::uiText(text));
        } else if (autostartPhase()) {
            CountdownWindow countdown;
            Form8 = &countdown;
            countdown.start(QString::number(kx::countdownSeconds()));
            hide();
            setWindowFlag(Qt::WindowStaysOnTopHint, true);
            countdown.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            ulozdata(this, kx::SaveKind::Background);
            countdown.exec();
            setWindowFlag(Qt::WindowStaysOnTopHint, false);
            Form8 = nullptr;
        }
    }

    if (ticho && !seznam && !run_.oknozobrazeno)
        startSaveWaits = true; // written once the window is up (saveOnceShown)
    else
        ulozdata(this, kx::SaveKind::Background);
    // The autostart windows asked to end the program: only now, with everything saved.
    if (run_.konecprogramu)
        ukoncitprogram();
}

void MainWindow::saveOnceShown() {
    auto save = [this] {
        if (!startSaveWaits)
            return;
        startSaveWaits = false;
        ulozdata(this, kx::SaveKind::Background); // nothing to write: nothing written
    };
    kx::whenShown(this, this, save);
    // A window that starts minimised or hidden is never exposed: its save comes all the same.
    QTimer::singleShot(1000, this, save);
}

bool MainWindow::upozorneniPriStartu() {
    auto window = std::make_unique<CurrentReminders>();
    Form4 = window.get();
    Oslava(false, false, false);
    Form4 = nullptr;
    return !run_.konecprogramu;
}

void MainWindow::Spustit1Click() {
    const bool wasOpen = Form4 != nullptr && kx::remindersState().otevreneupozorneni;
    std::unique_ptr<CurrentReminders> own;
    if (!Form4) {
        own = std::make_unique<CurrentReminders>();
        Form4 = own.get();
    }
    Oslava(false, false, false);
    if (!wasOpen && own && Form4 == own.get())
        Form4 = nullptr;
}

} // namespace kx
