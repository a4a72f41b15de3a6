// The main window (Form1): today's header, the nearest events, the menus, the timer and the run state.
#pragma once
// The main window and the program's run state. Its methods live in several files
// of app/ui/, one per concern; each concern keeps its declarations in its own block.
#include "app/ui/alarm_line.h"
#include "app/ui/due_tasks.h"
#include "app/ui/header_clock.h"
#include "app/ui/nearest_events_view.h"
#include "app/ui/quick_launch_strip.h"
#include "app/ui/second_tick.h"
#include "app/ui/today_header.h"
#include "reminders/engine.h"
#include "reminders/panel.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kx {
struct ContactImport;
struct ContactsListing;
} // namespace kx

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolBar;
class QToolButton;

namespace kx {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // ---- start-up and shutdown (main_window_start.cpp) ----
    void FormCreate();
    void FormShow();
    // Closing the main window (wired in FormCreate): whether it may close, then
    // the end steps.
    void FormCloseQuery(bool &canClose);
    // Ends the program from anywhere: the once-a-day exit, the autostart windows'
    // cancel and countdown, the lock's "end the program". Saves what is pending,
    // runs the end steps and leaves every event loop; no window is shown after it.
    void ukoncitprogram();
    // A second start of the program asked this copy to come forward (main_window_single.cpp).
    void ukazNaZadost(const QString &request);
    // A start that ends because another user's copy runs on the data folder says so,
    // in the language of this user's settings, before any window is made.
    static void rekniObsazenouSlozku(const QString &user);
    // The current reminders of an "s" start: creates Form4, runs the engine in
    // start-up mode, frees the window. False when the user ended the program
    // from the reminder windows (the data are saved; do not show the main window).
    bool upozorneniPriStartu();

    // The run as the start gives it: the command line ("s", "u" or empty, then the
    // once-a-day mark) before FormCreate, and the display font the main block loaded.
    void setStartArguments(const QString &first, const QString &second);
    void setDisplayFont(int id);
    // Where the run stands: ending (ukoncitprogram ran); ended from the autostart
    // windows (the engine ends the program once it has saved); locked by the
    // password; the program opened (the autostart phase is over); the current
    // reminders' first showing after start done, and under way; the rows waiting
    // for the window's first show (an autostart's creation leaves them to it).
    bool ending() const { return run_.ukoncuje; }
    bool endsFromReminders() const { return run_.konecprogramu; }
    bool isLocked() const { return run_.zamceno; }
    bool programOpened() const { return run_.programotevren; }
    bool firstShowingDone() const { return run_.prvnizobrazenivyrizeno; }
    bool showingAfterStart() const { return run_.zobrazenipostartu; }
    bool rowsWaitForShow() const { return run_.radkyPriZobrazeni; }

    // Refresh after a change: re-reads data.ini, rebuilds the event table silently
    // and refreshes the main window's rows (main_window.cpp).
    void aktualizuj();
    // The loaded language's texts: the weekday and month names, this window's
    // captions, menus and hints, then the name-day search and the search options
    // set theirs, where they are made (main_window_texts.cpp).
    void zmenjazyk();
    // Edition texts of the main window: the product name in the header, the
    // edition's web and e-mail links, the application title and the caption.
    void zmennapisy();
    // The language dialog's confirmation: the language-dependent start-up steps in
    // their order; steps, when given, hears each step's name (main_window_settings.cpp).
    void prejazykuj();
    void setLanguageSteps(std::function<void(const char *step)> steps) { jazykovyKrok = std::move(steps); }
    // The unlock dialog at start when the program was left locked; locking or
    // unlocking the main window (the record counts and rows are hidden while locked).
    void odemknipristartu();
    void nastavzamceni(bool locked);

    // The window's parts: the today header, the one-second tick, the alarm line,
    // the five nearest-event rows and the quick-launch strip along the bottom.
    kx::TodayHeader &todayHeader() { return *header_; }
    kx::SecondTick &secondTick() { return *tick_; }
    kx::AlarmLine &alarmLine() { return *alarmLine_; }
    NearestEventsView &nearestEvents() { return *nearestEvents_; }
    QuickLaunchStrip &quickLaunch() { return *ToolBar2; }

    // Sun and moon times of the date's day for the place of the settings: mode 0 the
    // main window's lines Label52 and Label53, mode 1 the open sun and moon window.
    void nastav_slunce_mesic(int mode, const QDateTime &date);
    // The contacts of the vCard files into outlook.ini, with a progress dialog that
    // can stop the reading while large files are read: over the window over, or
    // centred on the desktop without one; the import window lists them as listing says.
    kx::ContactImport outlookimport(const QStringList &files, QWidget *over = nullptr,
                                    const ContactsListing *listing = nullptr);
    // True when the command has a window to open (the others stay disabled).
    bool hasCommand(const QAction *item) const;
    // Opens the month calendar on the days from..to (the missed-events offer);
    // unset while the program has no month calendar, and then nothing is offered.
    void setMissedEventsCalendar(std::function<void(const QDate &from, const QDate &to)> open) {
        missedEventsCalendar = std::move(open);
    }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // main window controls: hover, pressed look, minimise, Esc
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The run state the start sets and the windows of the run read.
    struct RunState {
        QString startArgument1; // first command-line argument ("s", "u" or empty)
        QString startArgument2;
        int pismobnhrdmob = -1; // the display font loaded by the main block
        bool programotevren = false;
        bool oknozobrazeno = false;
        bool zobrazenipostartu = false;
        bool prvnizobrazenivyrizeno = false;
        bool radkyPriZobrazeni = false;
        bool zamceno = false;
        bool ukoncuje = false;
        bool konecprogramu = false;
    };
    RunState run_;
    // The window's parts, made with it and joined by its connections.
    kx::SecondTick *tick_ = nullptr;
    kx::TodayHeader *header_ = nullptr;
    kx::HeaderClock *clock_ = nullptr;
    kx::AlarmLine *alarmLine_ = nullptr;
    kx::DueTasks *dueTasks_ = nullptr;
    // The second's steps after the clock and the alarm line: the first showing of
    // the current reminders after start, the timed launches, the tasks due.
    void poSekunde(const QDateTime &now);
    bool kontrolaspousteniprobehla = false; // the timed launches had their first check
    // The day changed: the panel, the today header, sun and moon, the alarms.
    void pulnocniobnova(const QDateTime &now);
    // A task popped up by the timer was changed.
    void poZmeneUkolu();

    // ---- start-up and shutdown (main_window_start.cpp) ----
    // True until the first show has given the window its language's texts.
    bool textyPriZobrazeni() const;
    void FormClose();
    // The mouse over the date line turns the two link labels back to black.
    void Label16MouseMove();
    QString verzeprogramu;
    bool pulnocniobnovahotova = false;

    // ---- reminder engine (main_window_reminders.cpp) ----
    // The reminder engine; every run rebuilds tabulkaoslav and saves data.ini.
    //  (false, false, false) the current reminders: Form4, or Form8 at an autostart
    //                        with nothing due, or a message;
    //  (true, true, false)   the silent rebuild for aktualizuj;
    //  (true, false, true)   list mode for the date-sorted list, filtered by seznamfiltr.
    void Oslava(bool zobrazitvse, bool ticho, bool seznam);
    // The command "Aktuální upozornění" (also run by the timer's first display).
    void Spustit1Click();
    // Started with "s" and not yet opened: the reminders honour the autostart stops.
    bool autostartPhase() const;
    // The date-sorted list's filter, set by that list before its list-mode run.
    kx::ListFilter seznamfiltr;
    // The silent runs before the window's first show leave their writes unsaved:
    // the file (megabytes at tens of thousands of people) is written once the
    // window is up, not ahead of its first frame. saveOnceShown arranges that save.
    bool startSaveWaits = false;
    void saveOnceShown();

    // ---- lists (main_window_lists.cpp) ----
    // Opens the date-sorted list (Form13), or refills it while it is open.
    void Seazenpodledataoslavy1Click();
    // The all-records list (Form14): its lines built, then shown (or refilled while
    // open); keepFilter keeps the categories ticked in it.
    void Zobrazitvechnajmna1Click(bool keepFilter = false);
    // Refills the date-sorted list while it is open; every aktualizuj ends with it.
    void refreshOpenLists();
    // The list commands of the menus (called by bindCommands).
    void bindListCommands();
    // ---- tables (main_window_tables.cpp) ----
    // The task list, the detailed table and the address book commands (called by bindCommands).
    void bindTableCommands();
    void openTaskList();
    void openDetailedTable();

    // ---- settings dialogs and the password lock (main_window_settings.cpp) ----
    // "Obecná nastavení", "Nastavení jazyka", "Zámek".
    void Obecnnastaven1Click();
    void Nastavenjazyku1Click();
    void heslo1Click();
    // Hears the name of each step of prejazykuj (tests set it).
    std::function<void(const char *step)> jazykovyKrok;
    void odemkni();

    // ---- data export and import (main_window_exchange.cpp) ----
    void Exportdat1Click();
    void Importdat1Click();

    // ---- record commands (main_window_records.cpp) ----
    // The records menu: "Nový záznam" opens the editor for a new record; "Upravit
    // záznam" and "Vymazat záznam" open the record chooser.
    void Pidatjmno1Click();
    void Editovatjmno1Click();
    void Vymazatjmno1Click();

    // ---- greetings, notes, photos, phone book and dialling (main_window_tools.cpp) ----
    // The photo window of record n; a new record is count + 1, named as typed so far.
    void openfoto(int record, const QString &name = QString());
    // Dials through the desktop's handler of tel: links; UI text 559 when none takes it.
    void zavolej(const QString &number, const QString &name);
    // Sending an SMS: there is no service for it, so it does nothing.
    void poslisms(const QString &number);
    // The notes pad, or the open one brought to the front.
    void poznmky1Click();
    // The tools' menu commands and the current reminders' photo and dial hooks.
    void bindToolCommands();
    // The commands other windows reach the program by (platform/ui/program_commands.h).
    void bindProgramCommands();

    // ---- sun, moon and almanac (main_window_sun.cpp) ----
    // Percent encoding of the Windows-1250 bytes for web links.
    QByteArray URLEncode(const QString &text, bool spacesAsPlus);
    void sluncemesic1Click();
    void kalendarium1Click();
    void GroupBox2Click();
    void pranostiky1Click();
    void Label44Click();
    void Label45Click();
    void stalose1Click();
    void Label39Click();
    // A line of the almanac list: its web page, with the language.
    void ListBox1Click(const QString &line);
    // The sun, moon and almanac commands, and clicks on their lines and boxes.
    void bindSunMoonCommands();
    // Opens the almanac month window in a mode (1 almanac, 2 sayings, 3 on this day).
    void otevrikalendarium(int mode);

    // ---- panel (main_window_panel.cpp) ----
    // Rotation step of the main timer's first four ticks: the rows and the sayings
    // lines back to their first entries.
    void resetujrotaci();
    // Opens a web or "mailto:" address; an empty address is reported instead.
    void poslimail(const QString &address);
    // The missed-events offer ran in this run.
    bool zmeskanenabidnuto = false;

    // Commands of the window, reached through its menu items, labels and tray icon.
    void Oprogramu1Click();
    void OKalvorixnaPC1Click();
    void vodnstrnka1Click();
    void Downloadprogramu1Click();
    void Label10Click();
    void Panel1MouseMove();
    void AppEvents1Minimize();
    void AppEvents1Deactivate();
    void RxTrayIcon1Click();
    void mini1Click();
    void exit1Click();
    std::function<void(const QDate &from, const QDate &to)> missedEventsCalendar;

    // ---- alarm clock, quick launch, timed launches (main_window_alarms.cpp) ----
    // The timed launches that are due now.
    void spustprogramy();
    void Budk1Click();
    void Rychlspoutnprogram1Click();
    void casovanespoust1Click();
    // ---- controls: tests and other windows find them by object name ----
    // Menus: the groups and their items.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Progr1 = nullptr, *Zmnadat1 = nullptr, *kolnek1 = nullptr, *Zobrazen1 = nullptr, *Blahopn1 = nullptr,
          *Praktick1 = nullptr, *Hledat1 = nullptr, *Nastaven1 = nullptr, *Help1 = nullptr;
    QAction *Exportdat1 = nullptr, *Importdat1 = nullptr, *archiv1 = nullptr, *heslo1 = nullptr, *mini1 = nullptr,
            *exit1 = nullptr;
    QAction *Pidatjmno1 = nullptr, *Editovatjmno1 = nullptr, *Vymazatjmno1 = nullptr, *Vyhledvn1 = nullptr,
            *Zobrazitvechnajmna1 = nullptr;
    QAction *Pidatjinupozornn1 = nullptr, *Vpisjinchupozornn1 = nullptr, *poznmky1 = nullptr;
    QAction *Spustit1 = nullptr, *Seazenpodledataoslavy1 = nullptr, *Zobrazitkalend1 = nullptr, *detvypis1 = nullptr,
            *kal1 = nullptr, *adresa1 = nullptr;
    QAction *Nov1 = nullptr, *Poslatblahopn1 = nullptr, *Seznamblahopn1 = nullptr;
    QAction *Hledatpodlejmna1 = nullptr, *Hledatpodledatumu1 = nullptr, *SMS1 = nullptr, *pranostiky1 = nullptr,
            *kalendarium1 = nullptr, *stalose1 = nullptr, *sluncemesic1 = nullptr, *Pvodjmen1 = nullptr,
            *casovanespoust1 = nullptr, *Budk1 = nullptr, *screensaver1 = nullptr;
    QAction *Obecnnastaven1 = nullptr, *Nastavenjazyku1 = nullptr, *N41 = nullptr, *Nastavenbarev1 = nullptr,
            *Rychlspoutnprogram1 = nullptr, *Spoutnprogramu1 = nullptr;
    QAction *Oprogramu1 = nullptr, *ipy1 = nullptr, *OKalvorixnaPC1 = nullptr, *vodnstrnka1 = nullptr,
            *Downloadprogramu1 = nullptr;
    // The toolbar; each button does the command of its menu item.
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton15 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr, *ToolButton7 = nullptr,
                *ToolButton21 = nullptr, *ToolButton64 = nullptr, *ToolButton1 = nullptr, *ToolButton19 = nullptr,
                *ToolButton20 = nullptr, *ToolButton65 = nullptr, *ToolButton66 = nullptr, *ToolButton6 = nullptr,
                *ToolButton5 = nullptr, *ToolButton67 = nullptr, *ToolButton42 = nullptr, *ToolButton68 = nullptr,
                *ToolButton29 = nullptr, *ToolButton4 = nullptr, *ToolButton12 = nullptr, *ToolButton30 = nullptr,
                *ToolButton8 = nullptr, *ToolButton10 = nullptr, *ToolButton9 = nullptr, *ToolButton26 = nullptr,
                *ToolButton27 = nullptr, *ToolButton59 = nullptr, *ToolButton18 = nullptr, *ToolButton16 = nullptr;
    // The header panel (product name, clock, sun and moon, alarm line) and the lower
    // panel (today header, statistics, nearest events).
    QFrame *Panel1 = nullptr, *Panel3 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label3 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
           *Label25 = nullptr, *Label26 = nullptr, *Label52 = nullptr, *Label53 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr;
    QSystemTrayIcon *RxTrayIcon1 = nullptr;
    // The quick-launch strip.
    QuickLaunchStrip *ToolBar2 = nullptr;

    // ---- main window controls (main_window.cpp, main_window_menu.cpp) ----
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    // The six large buttons below the panels and the focus holder.
    void buildButtons(QWidget *central, int windowWidth);
    // Joins the parts: the tick to the clock, the rotating lines, the alarm line
    // and the second's steps; the header's and the rows' clicks to their commands.
    void connectParts();
    void buildToolBar2();
    void bindAlarmCommands();
    void bindCommands();
    // The month calendar, the week planner and the missed-events offer (main_window_calendars.cpp).
    void bindCalendarCommands();
    // Gives a menu item its command; an item without one stays disabled.
    void setCommand(QAction *item, std::function<void()> command);
    // The record commands follow the record count; those without a window stay off.
    void enableRecordCommands(bool haveRecords);
    // After a refresh the main window keeps only the rows from..to of the event
    // table that its panel read, and today's rows, which the timer looks through
    // for tasks due (some 4 MB fewer at 2,000 people); the past occurrences of
    // recurring tasks before them go. The windows that list events run the
    // engine themselves.
    void keepTableHead(size_t from, size_t to);
    bool trimScheduled_ = false;
    bool ikonaNastavena_ = false; // the window icon is set after the first frame
    NearestEventsView *nearestEvents_ = nullptr;
    // The task editor for a new task (0) or for task number task; a change refreshes the window.
    void openTaskEditor(int task);
    bool minimisesOnEsc() const;
    QHash<const QAction *, std::function<void()>> commands_;
};

// The one main window.
extern MainWindow *Form1;

} // namespace kx
