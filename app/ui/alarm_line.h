// AlarmLine: the alarm line of the main window's header (Label21), its tray hint and the ring at the alarm's minute.
#pragma once
// The nearest alarm is read into the tools' state; each tick the line counts down
// to it in its last minutes and the tray icon blinks (animacetray) with a hint
// that names the alarm; at the minute the ringing window opens. The line is this
// part; it says what the tray icon and the clock beside it should show.
#include <QLabel>
#include <QString>

#include <functional>

class QIcon;
class QTime;
class QTimer;

namespace kx {

class AlarmLine : public QLabel {
    Q_OBJECT
public:
    // Lies in the header panel; ending: true while the program ends (no ring then).
    AlarmLine(QWidget *panel, std::function<bool()> ending);

    // The nearest alarm (mode 1 also refills the open alarm clock's chooser), then
    // its time and name; the alarm clock window's ring loop for a file.
    void nejblbudik(int mode);
    void prectibudik();
    void prehraj(const QString &file);
    // Each tick: the countdown line, the tray hint, and the ring at the alarm's minute.
    void odpocetbudiku();
    // The same at a time the caller already read from the clock (the main timer's tick).
    void odpocetbudiku(const QTime &now);

signals:
    // Each countdown: whether the line shows, and the tray icon's hint.
    void countingDown(bool shown);
    void trayHint(const QString &hint);
    // The tray icon blinks between the program's icon and the alarm's while it counts down.
    void trayIcon(const QIcon &icon);

private:
    std::function<bool()> ending_;
    // Swaps the tray icon while an alarm is counted down; made at the first countdown.
    QTimer *animacetray = nullptr;
};

} // namespace kx
