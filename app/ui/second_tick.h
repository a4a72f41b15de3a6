// SecondTick: the main window's one-second timer (Timer1), which keeps the time and says what each second brings.
#pragma once
// The tick counts itself and keeps the day the window was last refreshed for.
// Each second it says, in this order, that a new day came (however it came:
// midnight, a suspend, a clock change), where the rotating lines stand (back to
// their first entries in the first four ticks, the sayings on every sixth tick,
// the nearest-event rows every third), and that a second passed. The main
// window connects the parts to these.
#include <QDate>
#include <QObject>

class QDateTime;
class QTimer;

namespace kx {

class SecondTick : public QObject {
    Q_OBJECT
public:
    explicit SecondTick(QObject *parent);

    // The timer itself (object name "Timer1"), started by the window's first show.
    QTimer *timer() const { return Timer1; }
    // The tick run inside FormCreate, before anything else is loaded: the start
    // counts from zero again, and the first tick says only started().
    void prvnitik();
    // One tick, every second. Reads no file and rebuilds nothing itself.
    void Timer1Timer();
    // The day changed: refreshedFor() becomes its date, and dayChanged() says so.
    void pulnocniobnova(const QDateTime &now);
    // The program ends: the timer stops and no tick runs after this.
    void stop();

    // Ticks so far, and the day the window was last refreshed for; a tick on another
    // day refreshes it (also after a suspend across midnight or a busy minute).
    int pocet() const { return pocettiku; }
    QDate refreshedFor() const { return datumobnovy; }

signals:
    // The first tick of the start: the clock and the timed launches' first check.
    void started(const QDateTime &now);
    void dayChanged(const QDateTime &now);
    // The rotating lines: all back to their first entries, the sayings on, the rows on.
    void rotationReset();
    void sayingsTurn();
    void rowsTurn();
    // Tick number tick came at now.
    void secondPassed(int tick, const QDateTime &now);

private:
    QTimer *Timer1 = nullptr;
    int pocettiku = 0;
    QDate datumobnovy;
    bool stopped_ = false;
};

} // namespace kx
