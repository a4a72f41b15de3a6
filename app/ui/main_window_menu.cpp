// The main window's commands: which menu item, toolbar button, large button or
// label opens what, the web links, the tray, minimising and the missed-events offer.
#include "app/ui/main_window.h"
#include "records/ui/record_chooser.h"

#include "app/main_chrome.h"
#include "app/ui/about_box.h"
#include "app/ui/help_window.h"
#include "app/ui/startup_settings.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/dates.h"
#include "records/state.h"
#include "records/ui/nameday_search.h"
#include "records/ui/names_origin.h"
#include "records/ui/task_editor.h"
#include "reminders/state.h"
#include "reminders/ui/current_reminders.h"
#include "texts/edition.h"
#include "texts/edition_shortcuts.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui/colour_dialog.h"
#include "texts/ui_texts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

namespace kx {

void MainWindow::setCommand(QAction *item, std::function<void()> command) {
    commands_.insert(item, command);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [this, item] {
        const auto it = commands_.constFind(item);
        if (it != commands_.constEnd() && *it)
            (*it)();
    });
}

bool MainWindow::hasCommand(const QAction *item) const { return commands_.contains(item); }

void MainWindow::bindCommands() {
    // Every item starts without a command: those whose window is not part of the
    // program yet stay disabled rather than open an empty window.
    for (QAction *a : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!a->menu())
            a->setEnabled(false);

    setCommand(Pidatjmno1, [this] { Pidatjmno1Click(); });
    setCommand(Editovatjmno1, [this] { Editovatjmno1Click(); });
    setCommand(Vymazatjmno1, [this] { Vymazatjmno1Click(); });
    setCommand(Pidatjinupozornn1, [this] { openTaskEditor(0); });
    setCommand(Spustit1, [this] { Spustit1Click(); });
    setCommand(mini1, [this] { mini1Click(); });
    setCommand(exit1, [this] { exit1Click(); });
    setCommand(Hledatpodlejmna1, [this] { kx::Hledatpodlejmna1Click(this); });
    setCommand(Hledatpodledatumu1, [this] { kx::Hledatpodledatumu1Click(this); });
    setCommand(Pvodjmen1, [this] { otevriPuvodJmen(this); });
    setCommand(Spoutnprogramu1, [this] {
        StartupSettingsDialog f(this);
        f.exec();
    });
    setCommand(Nastavenbarev1, [this] {
        {
            ColourDialog f(this);
            f.exec();
        }
        // The names of the rows take the colours at once.
        nearestEvents_->showAgain();
    });
    setCommand(Obecnnastaven1, [this] { Obecnnastaven1Click(); });
    setCommand(Nastavenjazyku1, [this] { Nastavenjazyku1Click(); });
    setCommand(heslo1, [this] { heslo1Click(); });
    kx::programCommands().lockDialog = [this] { odemkni(); };
    setCommand(Exportdat1, [this] { Exportdat1Click(); });
    setCommand(Importdat1, [this] { Importdat1Click(); });
    setCommand(Oprogramu1, [this] { Oprogramu1Click(); });
    setCommand(OKalvorixnaPC1, [this] { OKalvorixnaPC1Click(); });
    setCommand(vodnstrnka1, [this] { vodnstrnka1Click(); });
    setCommand(Downloadprogramu1, [this] { Downloadprogramu1Click(); });
    bindListCommands();
    bindTableCommands();
    bindToolCommands();
    bindCalendarCommands();
    bindAlarmCommands();
    bindSunMoonCommands();

    // The large buttons do the commands of their menu items and give the focus back.
    struct Big {
        QPushButton *button;
        QAction *item;
    };
    for (const Big &b : {Big{BitBtn1, Zobrazitkalend1}, Big{BitBtn2, Spustit1}, Big{BitBtn3, Seazenpodledataoslavy1},
                         Big{BitBtn4, Zobrazitvechnajmna1}, Big{BitBtn5, kal1}, Big{BitBtn6, poznmky1}}) {
        QAction *item = b.item;
        b.button->setEnabled(item->isEnabled());
        connect(item, &QAction::enabledChanged, b.button, &QWidget::setEnabled);
        connect(b.button, &QPushButton::clicked, this, [this, item] {
            if (item->isEnabled())
                item->trigger();
            setFocus();
        });
    }
    enableRecordCommands(false);
}

void MainWindow::enableRecordCommands(bool haveRecords) {
    for (QAction *a : {Editovatjmno1, Vymazatjmno1, Zobrazitvechnajmna1, Vyhledvn1})
        a->setEnabled(haveRecords && hasCommand(a));
    // ToolButton3 follows Vymazatjmno1, the item it is bound to.
}

bool MainWindow::minimisesOnEsc() const { return kx::textsState().minimalizovatpoesc; }

// ---------------------------------------------------------------------------
// Help menu and web links.

void MainWindow::Oprogramu1Click() {
    AboutBox f(this);
    f.exec();
}

void MainWindow::OKalvorixnaPC1Click() {
    HelpWindow f(this);
    f.exec();
}

void MainWindow::vodnstrnka1Click() { kx::openEditionWeb(this); }

void MainWindow::Downloadprogramu1Click() {
    if (kx::openEditionWeb(this, kx::downloadPath(kx::textsState().cislojazyka)))
        kx::MessageBoxes::information(this, kx::uiText(380));
}

void MainWindow::Label10Click() { kx::writeEditionEmail(this); }

void MainWindow::poslimail(const QString &address) { kx::openAddress(this, address); }

// ---------------------------------------------------------------------------
// Names of the today header: the origin-of-names window for a dictionary name.

// ---------------------------------------------------------------------------
// Minimise, tray, Esc and close.

void MainWindow::mini1Click() { showMinimized(); }

void MainWindow::exit1Click() { close(); }

void MainWindow::AppEvents1Minimize() {
    // Without a tray the hidden window could never be brought back.
    if (!kx::minimisesToTray(kx::trayMinimiseSetting(), QSystemTrayIcon::isSystemTrayAvailable()))
        return;
    // Hide once the minimise has been handled by the window system.
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized())
            return;
        RxTrayIcon1->setToolTip(kx::editionProductName(kx::textsState().cislojazyka));
        RxTrayIcon1->show();
        hide();
    });
}

void MainWindow::AppEvents1Deactivate() {
    // The reminders of the start stay in front of other programs until the main window is up.
    if (kx::remindersState().otevreneupozorneni && Form4 && !(isVisible() && run_.oknozobrazeno)) {
        Form4->raise();
        Form4->activateWindow();
    }
}

void MainWindow::RxTrayIcon1Click() {
    RxTrayIcon1->hide();
    showNormal();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------
// The first mouse move: links back to black, once per run the offer of the
// events missed since the program last ran, and today as the last run.

void MainWindow::Panel1MouseMove() {
    for (QLabel *l : {Label13, Label10}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
    }
    if (zmeskanenabidnuto)
        return;
    zmeskanenabidnuto = true;

    const QDate today = kx::Clock::today();
    const QString lastrun = kx::lastRunText();
    const bool startedPlain = run_.startArgument1.isEmpty() && run_.startArgument2.isEmpty();
    // The offer opens the month calendar on the missed days; without that window
    // there is nothing to show, so nothing is asked.
    if (startedPlain && kx::offersMissedEvents(lastrun, today) && missedEventsCalendar) {
        if (kx::MessageBoxes::yesNo(this, kx::missedEventsQuestion(lastrun), kx::uiText(485)) ==
            kx::MessageBoxes::Answer::Yes) {
            QDate last;
            kx::parseShortDate(lastrun.trimmed(), last);
            missedEventsCalendar(last.addDays(1), today);
        }
    }
    kx::setLastRun(kx::shortDate(today));
}

// ---------------------------------------------------------------------------
// Opening the record or task a row shows.

void MainWindow::openTaskEditor(int task) {
    // A new task (0) or task number task, opened from the main window.
    bool changed = false;
    {
        TaskEditor editor(this, task > 0 ? TaskEditor::Edit : TaskEditor::New, task);
        editor.exec();
        changed = editor.outcome() != TaskEditor::Unchanged;
    }
    if (changed)
        aktualizuj();
}

// ---------------------------------------------------------------------------
// Edition texts.

void MainWindow::zmennapisy() {
    // The other editions' launchers on the desktop and in the applications menu take this edition's names.
    kx::applyShortcutRenames(
        kx::shortcutRenames(kx::textsState().cislojazyka, kx::shortcutDesktopFolder(), kx::shortcutProgramsFolder()));
    const QString product = kx::editionProductName(kx::textsState().cislojazyka);
    Label3->setText(product);
    Label12->setText(product);
    Label3->adjustSize();
    Label12->adjustSize();
    Label10->setText(kx::editionEmail(kx::textsState().cislojazyka));
    Label13->setText(kx::editionWebAddress(kx::textsState().cislojazyka));
    Label10->adjustSize();
    Label13->adjustSize();
    // The web link sits at the right edge of the lower panel.
    Label13->move(Panel3->width() - Label13->width() - 10, Label13->y());
    Label10->move(Label13->x() - Label10->width() - 16, Label13->y());
    RxTrayIcon1->setToolTip(product);
    const QString caption = kx::uiText(468) + QLatin1Char(' ') + kx::kProgramVersion;
    kx::MessageBoxes::setDefaultTitle(product);
    // The title bar takes the name at the time the title is set: set it anew.
    if (windowTitle() == caption)
        setWindowTitle(QString());
    setWindowTitle(caption);
}

} // namespace kx
