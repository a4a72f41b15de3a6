// The alarm line of the main window's header: the countdown, the tray hint and the ring.
#include "app/ui/alarm_line.h"

#include "app/ui/main_icons.h"
#include "app/ui/panel_look.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/alarms.h"
#include "tools/state.h"
#include "tools/ui/alarm_clock.h"
#include "tools/ui/alarm_ringing.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <memory>

namespace kx {

namespace {

// The second picture of the tray blink, shown in turn with the program's icon; commandIcon gets a
// theme name, a fallback glyph and a red ink.
QIcon alarmTrayIcon() {
    return commandIcon(QStringLiteral("alarm-symbolic"), QStringLiteral("\u25f7"), QColor(0xb0, 0x30, 0x30));
}

} // namespace

// Hidden at first; odpocetbudiku shows it only in the alarm's last minutes.
AlarmLine::AlarmLine(QWidget *panel, std::function<bool()> ending) : QLabel(panel), ending_(std::move(ending)) {
    setObjectName(QStringLiteral("Label21"));
    setFont(kx::panel::plainFont(9, true));
    kx::panel::setInk(this, kx::panel::kRed);
    move(330, 44);
    hide();
}

void AlarmLine::nejblbudik(int mode) { kx::nejblbudik(mode); }

void AlarmLine::prectibudik() { kx::prectibudik(); }

// Plays only through the alarm clock window's object when one exists; with none, the call does
// nothing.
void AlarmLine::prehraj(const QString &file) {
    if (kx::toolsState().alarms.budik)
        kx::toolsState().alarms.budik->prehraj(file);
}

void AlarmLine::odpocetbudiku() { odpocetbudiku(kx::Clock::time()); }

void AlarmLine::odpocetbudiku(const QTime &now) {
    const QString product = kx::editionProductName(kx::textsState().cislojazyka);
    // Stops the blink and restores the program's icon only when it was blinking, so a quiet tick
    // does not reset the tray icon each second. The hint goes back to the bare product name.
    auto quiet = [&] {
        if (animacetray && animacetray->isActive()) {
            animacetray->stop();
            emit trayIcon(programIcon());
        }
        emit trayHint(product);
        hide();
        emit countingDown(false);
    };
    // No alarm set, or the ringing window open: the line stays quiet and this tick cannot ring.
    if (!kx::toolsState().alarms.budiknastaven || kx::soundPlayerState().otevrenozvoneni) {
        quiet();
        return;
    }
    const int m = kx::minutesUntil(kx::toolsState().alarms.budikhodina, kx::toolsState().alarms.budikminuta, now);
    // Outside the countdown window only the line goes quiet; the ring check below still runs.
    if (m > kx::kCountdownShownMinutes) {
        quiet();
    } else {
        const QString line =
            kx::countdownLine(kx::toolsState().alarms.nazevbudiku, kx::toolsState().alarms.budikhodina,
                              kx::toolsState().alarms.budikminuta, now, kx::textsState().cislojazyka == 2);
        // The text is set and resized only when it changed, so an unchanged line causes no
        // relayout.
        if (text() != line) {
            setText(line);
            adjustSize();
        }
        const QString hint =
            kx::countdownTrayHint(product, kx::toolsState().alarms.nazevbudiku, kx::toolsState().alarms.budikhodina,
                                  kx::toolsState().alarms.budikminuta, now);
        emit trayHint(hint);
        // Made once and reused. Its alarm property flips every 500 ms, so the tray icon alternates
        // between the program's icon and the alarm's.
        if (!animacetray) {
            animacetray = new QTimer(this);
            animacetray->setObjectName(QStringLiteral("animacetray"));
            animacetray->setInterval(500);
            connect(animacetray, &QTimer::timeout, this, [this] {
                const bool alarm = animacetray->property("alarm").toBool();
                animacetray->setProperty("alarm", !alarm);
                emit trayIcon(alarm ? programIcon() : alarmTrayIcon());
            });
        }
        if (!animacetray->isActive())
            animacetray->start();
        show();
        emit countingDown(true);
    }
    // Rings only at minute zero, and not while otevrenozvoneni is set or the program is ending.
    if (m != 0 || kx::soundPlayerState().otevrenozvoneni || ending_())
        return;

    // The alarm's minute: the ringing window, with a hidden alarm clock for the sound
    // when the alarm clock window is not open.
    QApplication::setActiveWindow(window());
    // A hidden alarm clock is made only when no alarm clock window is open or budik is null. It is
    // owned here and freed after the ringing window closes.
    std::unique_ptr<AlarmClock> hidden;
    if (!kx::toolsState().alarms.otevrenybudik || !kx::toolsState().alarms.budik)
        hidden = std::make_unique<AlarmClock>(window());
    {
        AlarmRinging ringing(window());
        ringing.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        ringing.raise();
        // exec runs a nested event loop; the main timer's ticks keep arriving while the ringing
        // window is open.
        ringing.exec();
        ringing.setWindowTitle(kx::toolsState().alarms.nazevbudiku);
    }
    // Freed and forgotten: the next ring makes a window of its own.
    hidden.reset();
}

} // namespace kx
