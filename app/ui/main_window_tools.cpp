// The main window's tools: greetings, the notes pad, photos, the SMS phone book and dialling.
#include "app/ui/main_window.h"

#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/dates.h"
#include "records/dialling.h"
#include "records/ui/record_chooser.h"
#include "reminders/ui/current_reminders.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/ui/alarm_ringing.h"
#include "tools/ui/greeting_archive.h"
#include "tools/ui/greeting_editor.h"
#include "tools/ui/greeting_wizard.h"
#include "tools/ui/notes_pad.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/photo_window.h"
#include "views/ui/address_book.h"
#include "views/ui/date_sorted_list.h"

#include <QAction>
#include <QLabel>

namespace kx {

// Wires the tool menu items through setCommand; the greeting editor, the greeting archive and the
// phone book each run as a modal dialog on the stack and are destroyed when exec returns. The
// shared program commands are bound last.
void MainWindow::bindToolCommands() {
    setCommand(Nov1, [this] {
        GreetingEditor editor(this);
        // FormShow runs before exec, so its setup is done before the modal loop starts.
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
    // With a window shortcut context the action fires while this window is active, even though the
    // menu that holds it is never shown.
    Poslatblahopn1->setShortcutContext(Qt::WindowShortcut);
    setCommand(poznmky1, [this] { poznmky1Click(); });
    setCommand(SMS1, [this] {
        PhoneBookWindow book(this);
        book.exec();
    });
    bindProgramCommands();
}

// Each lambda reads Form1 when it is called and captures no window, so the table stays usable
// after a main window goes away. Without a main window, showSunAndMoon gives false, startArgument
// an empty string, hasMissedEventsCalendar false and programOpened true.
void MainWindow::bindProgramCommands() {
    // The commands follow whichever main window is current, and do nothing without one.
    kx::ProgramCommands &c = kx::programCommands();
    c.refresh = [] {
        if (Form1)
            Form1->aktualizuj();
    };
    c.openPhoto = [](int record, const QString &name) {
        if (Form1)
            Form1->openfoto(record, name);
    };
    c.dial = [](const QString &number, const QString &name) {
        if (Form1)
            Form1->zavolej(number, name);
    };
    c.sendSms = [](const QString &number) {
        if (Form1)
            Form1->poslisms(number);
    };
    // These two need no main window and run even when Form1 is null.
    c.openAddressBook = [](int record, QWidget *parent) { kx::openAddressBook(record, parent); };
    c.chooseRecordToEdit = [] {
        if (Form1)
            Form1->Editovatjmno1Click();
    };
    c.showAllRecords = [](bool keepFilter) {
        if (Form1)
            Form1->Zobrazitvechnajmna1Click(keepFilter);
    };
    // The bool tells the caller whether the sun and moon lines could be set at all.
    c.showSunAndMoon = [](int mode, const QDateTime &date) {
        if (!Form1)
            return false;
        Form1->nastav_slunce_mesic(mode, date);
        return true;
    };
    c.reloadQuickLaunch = [] {
        if (Form1)
            Form1->quickLaunch().nactitoolbar();
    };
    c.missedEventsCalendar = [](const QDate &from, const QDate &to) {
        // missedEventsCalendar is a callable that may be unset, so both it and the window are
        // checked.
        if (Form1 && Form1->missedEventsCalendar)
            Form1->missedEventsCalendar(from, to);
    };
    c.hasMissedEventsCalendar = [] { return Form1 && Form1->missedEventsCalendar != nullptr; };
    // True only when kx::bla reports Saved; any other outcome gives false.
    c.editRecord = [](int index, QWidget *caller) { return kx::bla(index, caller) == kx::RecordOutcome::Saved; };
    c.sendGreeting = [](QWidget *parent, int record, int occasion) {
        kx::sendGreetingFromReminder(parent, record, occasion);
    };
    c.rerunEngine = [] {
        if (Form1)
            Form1->Oslava(false, false, false);
    };
    // Only the first start argument is passed on; the second stays inside the window.
    c.startArgument = [] { return Form1 ? Form1->run_.startArgument1 : QString(); };
    // Without a main window nothing was started by the session, so nothing is pending.
    c.programOpened = [] { return !Form1 || Form1->run_.programotevren; };
    c.openProgram = [] {
        if (Form1)
            Form1->run_.programotevren = true;
    };
    c.endProgram = [] {
        if (Form1)
            Form1->run_.konecprogramu = true;
    };
    c.releaseOnTop = [] {
        if (Form1)
            Form1->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    };
    // Hides the main window's alarm line.
    c.alarmRingingShown = [] {
        if (Form1)
            Form1->alarmLine_->hide();
    };
}

void MainWindow::openfoto(int record, const QString &name) {
    PhotoWindow window(this);
    // An empty name falls back to napisjmeno(record, 0).
    window.openRecord(record, name.isEmpty() ? napisjmeno(record, 0) : name);
    window.exec();
}

// The name is ignored: only the number is passed to dialRecord, with this window as parent.
void MainWindow::zavolej(const QString &number, const QString &) { kx::dialRecord(this, number); }

void MainWindow::poslisms(const QString &) {}

void MainWindow::poznmky1Click() { NotesPad::open(this); }

} // namespace kx
