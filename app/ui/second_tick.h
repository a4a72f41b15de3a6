// SecondTick: the main window's one-second timer (Timer1) and what it does each tick.
#pragma once
// The tick counts itself, refreshes the window at a day change, moves the clock,
// the rotating rows and the sayings on, counts the alarm down, shows the current
// reminders once after start, starts the timed launches and pops up the tasks due
// this minute. The window's parts do the work; the tick keeps the count, the day
// of the last refresh and the queue of tasks to pop up.
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <vector>

class QDateTime;
class QLabel;
class QTime;
class QTimer;
class QWidget;

namespace kx {

class MainWindow;

class SecondTick : public QObject {
    Q_OBJECT
public:
    // Made with the window; the timer waits for prvnitik and the start's start().
    explicit SecondTick(MainWindow &window);

    // The timer itself (object name "Timer1").
    QTimer *timer() const { return Timer1; }
    // The tick run inside FormCreate: only the clock, the rotation reset and the
    // first check of timed launches (nothing else is loaded yet). Connects Timer1.
    void prvnitik();
    // One tick, every second: the day change, the clock, the rotating rows, the
    // alarm, the first showing of the reminders, timed launches and the tasks due
    // this minute. Reads no file and rebuilds nothing on an ordinary tick.
    void Timer1Timer();
    // The day changed: the panel, the today header, sun and moon.
    void pulnocniobnova(const QDateTime &now);

    // A new or trimmed event table: today's task rows are found anew (its address
    // may be that of a table freed before).
    void forgetTodaysTasks() { dnesniukoly.count = -1; }
    // The start counts its ticks from zero again.
    void zeroCount() { pocettiku = 0; }
    // Ticks so far, and the day the window was last refreshed for; a tick on another
    // day refreshes it (also after a suspend across midnight or a busy minute).
    int pocet() const { return pocettiku; }
    QDate refreshedFor() const { return datumobnovy; }

    Q_SIGNAL void pulnocniobnovaprobehla();

private:
    // A task due at a minute: it pops up once, and waits while the program is
    // locked or the task editor is open.
    struct UkolKUpozorneni {
        int cislo = 0;   // task number
        int minuty = -1; // hour * 60 + minute
        QString text;    // the task's text, to know it again after a renumbering
        QDate den;
        bool operator==(const UkolKUpozorneni &) const = default;
    };
    // The rows of tasks due on the table's day, found once per table: the table
    // holds every flagged event of the file, the timer looks four times a minute.
    struct TodaysTaskRows {
        const void *table = nullptr;
        size_t size = 0;
        int count = -1;
        std::vector<int> rows;
    };
    const std::vector<int> &radkyDnesnichUkolu();
    // The header's clock: hours, colon and minutes, and the analog face.
    struct ClockLabels {
        QLabel *hours, *colon, *minutes;
        QWidget *analog;
    };
    // The texts of the minute the clock shows, made when the minute comes.
    struct ShownMinute {
        int minuteOfDay = -1;
        QString hours, minutes, caption, hint;
    };
    void showClock(const ClockLabels &clock, int tick, const QTime &t);
    // The tasks of the event table due now pop up in the task editor's alarm mode.
    void upozornenanaukol(const QDateTime &now);

    MainWindow &w;
    QTimer *Timer1 = nullptr;
    int pocettiku = 0;
    QDate datumobnovy;
    bool kontrolaspousteniprobehla = false; // the timed launches had their first check
    QList<UkolKUpozorneni> cekajiciukoly, upozorneneukoly;
    TodaysTaskRows dnesniukoly;
    ShownMinute shownMinute_;
};

} // namespace kx
