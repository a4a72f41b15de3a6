// The main window's tools: greetings, the notes pad, photos, the SMS phone book and dialling.
#include "app/ui/main_window.h"

#include "reminders/ui/current_reminders.h"
#include "platform/messageboxes.h"
#include "records/dates.h"
#include "texts/state.h"
#include "texts/uitexty.h"
#include "tools/dialling.h"
#include "tools/ui/alarm_ringing.h"
#include "tools/ui/greeting_archive.h"
#include "tools/ui/greeting_editor.h"
#include "tools/ui/greeting_wizard.h"
#include "tools/ui/notes_pad.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/photo_window.h"

#include <QAction>
#include <QLabel>

void MainWindow::bindToolCommands() {
    setCommand(Nov1, [this] {
        GreetingEditor editor(this);
        editor.FormShow();
        editor.exec();
    });
    setCommand(Poslatblahopn1, [this] { kx::sendGreeting(this); });
    setCommand(Seznamblahopn1, [this] {
        GreetingArchive archive(this);
        archive.exec();
    });
    // The greetings menu is hidden; its shortcut Ctrl+B works through the window.
    addAction(Poslatblahopn1);
    Poslatblahopn1->setShortcutContext(Qt::WindowShortcut);
    setCommand(poznmky1, [this] { poznmky1Click(); });
    setCommand(SMS1, [this] {
        PhoneBookWindow book(this);
        book.exec();
    });
    kx::ReminderWindowHooks &hooks = kx::reminderWindowHooks();
    hooks.openPhoto = [](int record) {
        if (Form1)
            Form1->openfoto(record);
    };
    hooks.dial = [](const QString &number, const QString &name) {
        if (Form1)
            Form1->zavolej(number, name);
    };
    hooks.editRecord = [](int index, QWidget *caller) { MainWindow::bla(index, caller); };
    hooks.sendGreeting = [](QWidget *parent, int record, int occasion) {
        kx::sendGreetingFromReminder(parent, record, occasion);
    };
    hooks.refresh = [] {
        if (Form1)
            Form1->aktualizuj();
    };
    hooks.rerunEngine = [] {
        if (Form1)
            Form1->Oslava(false, false, false);
    };
    hooks.startArgument = [] { return Form1 ? Form1->startArgument1 : QString(); };
    // Without a main window nothing was started by the session, so nothing is pending.
    hooks.programOpened = [] { return !Form1 || Form1->programotevren; };
    hooks.openProgram = [] {
        if (Form1)
            Form1->programotevren = true;
    };
    hooks.endProgram = [] {
        if (Form1)
            Form1->konecprogramu = true;
    };
    hooks.releaseOnTop = [] {
        if (Form1)
            Form1->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    };
    kx::alarmRingingShownHook() = [] {
        if (Form1 && Form1->Label21)
            Form1->Label21->hide();
    };
}

void MainWindow::openfoto(int record, const QString &name) {
    PhotoWindow window(this);
    window.openRecord(record, name.isEmpty() ? napisjmeno(record, 0) : name);
    window.exec();
}

void MainWindow::zavolej(const QString &number, const QString &) {
    if (!kx::dialNumber(number))
        kx::MessageBoxes::error(this, uitexty[559]);
}

void MainWindow::poslisms(const QString &) {}

void MainWindow::poznmky1Click() { NotesPad::open(this); }
