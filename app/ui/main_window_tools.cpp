// The main window's tools: greetings, the notes pad, photos, the SMS phone book and dialling.
#include "app/ui/main_window.h"

#include "reminders/ui/current_reminders.h"
#include "platform/messageboxes.h"
#include "records/dates.h"
#include "texts/uitexty.h"
#include "tools/dialling.h"
#include "tools/ui/greeting_archive.h"
#include "tools/ui/greeting_editor.h"
#include "tools/ui/greeting_wizard.h"
#include "tools/ui/notes_pad.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/photo_window.h"

#include <QAction>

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
