// AlarmLine: the alarm line of the main window's header, its tray hint and the ring at the alarm's minute.
#pragma once
// The nearest alarm is read into the tools' state; each tick the line (Label21)
// counts down to it in its last minutes, the analog clock moves down beside it,
// the tray icon blinks (animacetray) and its hint names the alarm; at the minute
// the ringing window opens. The line, the clock and the tray icon are the window's;
// the blinking and what the line shows are this part's.
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QTime;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace kx {

class AlarmLine : public QObject {
    Q_OBJECT
public:
    // window: the parent of the ringing and alarm clock windows; ending: true while
    // the program ends (no ring then).
    AlarmLine(QWidget *window, QLabel *line, QWidget *clock, QSystemTrayIcon *tray, std::function<bool()> ending);

    // The nearest alarm (mode 1 also refills the open alarm clock's chooser), then
    // its time and name; the alarm clock window's ring loop for a file.
    void nejblbudik(int mode);
    void prectibudik();
    void prehraj(const QString &file);
    // Each tick: the countdown line, the tray hint, and the ring at the alarm's minute.
    void odpocetbudiku();
    // The same at a time the caller already read from the clock (the main timer's tick).
    void odpocetbudiku(const QTime &now);

private:
    QWidget *window_;
    QLabel *Label21;
    QWidget *RxClock1;
    QSystemTrayIcon *RxTrayIcon1;
    std::function<bool()> ending_;
    // Swaps the tray icon while an alarm is counted down; made at the first countdown.
    QTimer *animacetray = nullptr;
};

} // namespace kx
