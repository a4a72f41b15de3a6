#pragma once
// The main window and the program's run state. Its methods live in several files
// of app/, one per concern; each concern keeps its declarations in its own block.
#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QString>

class QTimer;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- start-up and shutdown (tform1_start.cpp) ----
    void FormCreate();
    void FormShow();
    // Closing the main window (wired in FormCreate): whether it may close, then
    // the end steps.
    void FormCloseQuery(bool &canClose);
    void FormClose();
    // Ends the program from anywhere: the once-a-day exit, the autostart windows'
    // cancel and countdown, the lock's "end the program". Saves what is pending,
    // runs the end steps and leaves every event loop; no window is shown after it.
    void ukoncitprogram();
    bool ukoncuje = false; // ukoncitprogram ran
    // The mouse over the date line turns the two link labels back to black.
    void Label16MouseMove();
    QString verzeprogramu;
    int pismobnhrdmob = -1; // the display font loaded by the main block
    bool programotevren = false;
    bool oknozobrazeno = false;
    bool zobrazenipostartu = false;
    bool prvnizobrazenivyrizeno = false;
    bool pulnocniobnovahotova = false;
    bool zamceno = false;
    QString startArgument1; // first command-line argument ("s", "u" or empty)
    QString startArgument2;

    // ---- reminder engine (tform1_oslava.cpp) ----

    // ---- main timer (tform1_timer.cpp) ----
    QTimer *Timer1 = nullptr;
    int pocettiku = 0;
    // One tick, every second: the day change, the clock, the rotating rows, the
    // alarm, the first showing of the reminders, timed launches and the tasks due
    // this minute. Reads no file and rebuilds nothing on an ordinary tick.
    void Timer1Timer();
    // The tick run inside FormCreate: only the clock, the rotation reset and the
    // first check of timed launches (nothing else is loaded yet). Connects Timer1.
    void prvnitik();
    // The day the window was last refreshed for; a tick on another day refreshes it
    // (also after a suspend across midnight or a busy minute).
    QDate datumobnovy;
    bool kontrolaspousteniprobehla = false; // the timed launches had their first check
    // A task due at a minute: it pops up once, and waits while the program is
    // locked or the task editor is open.
    struct UkolKUpozorneni {
        int cislo = 0;   // task number
        int minuty = -1; // hour * 60 + minute
        QString text;    // the task's text, to know it again after a renumbering
        QDate den;
        bool operator==(const UkolKUpozorneni &) const = default;
    };
    QList<UkolKUpozorneni> cekajiciukoly, upozorneneukoly;
    // The tasks of the event table due now pop up in the task editor's alarm mode.
    void upozornenanaukol(const QDateTime &now);
    // The day changed: the panel, the today header, sun and moon.
    void pulnocniobnova(const QDateTime &now);
    Q_SIGNAL void pulnocniobnovaprobehla();

    // ---- record commands (tform1_bla.cpp) ----
    // Opens record index + 1 in the record editor, or deletes it after a question
    // when mazani is 1. caller is the asking window: the record chooser is hidden
    // while the editor is open and closed afterwards.
    static void bla(int index, QWidget *caller);
    // The records menu: "Nový záznam" opens the editor for a new record; "Upravit
    // záznam" and "Vymazat záznam" open the record chooser.
    void Pidatjmno1Click();
    void Editovatjmno1Click();
    void Vymazatjmno1Click();

    // ---- main window controls, panel and header (tform1.cpp, tform1_panel.cpp, tform1_header.cpp) ----
    // Refresh after a change: re-reads data.ini, rebuilds the event table silently
    // and refreshes the main window's rows.
    void aktualizuj();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The one main window.
extern TForm1 *Form1;
