// The main window's alarm clock, quick-launch strip and timed launches: the alarm
// countdown and its ring, the strip along the bottom, the launches of the timer.
#include "app/ui/main_window.h"

#include "app/ui/main_icons.h"
#include "app/ui/quick_launch_strip.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/alarms.h"
#include "tools/quick_launch.h"
#include "tools/state.h"
#include "tools/timed_launches.h"
#include "tools/ui/alarm_clock.h"
#include "tools/ui/alarm_ringing.h"
#include "tools/ui/quick_launch_editor.h"
#include "tools/ui/timed_launch_editor.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace kx {

namespace {

// The analog clock sits lower while the alarm line is shown beside it.
constexpr int kClockTop = 6;
constexpr int kClockTopWithAlarm = 10;

QIcon alarmTrayIcon() {
    return commandIcon(QStringLiteral("alarm-symbolic"), QStringLiteral("\u25f7"), QColor(0xb0, 0x30, 0x30));
}

} // namespace

void MainWindow::bindAlarmCommands() {
    setCommand(Budk1, [this] { Budk1Click(); });
    setCommand(Rychlspoutnprogram1, [this] { Rychlspoutnprogram1Click(); });
    setCommand(ToolBar2->up1(), [this] { Rychlspoutnprogram1Click(); });
    setCommand(casovanespoust1, [this] { casovanespoust1Click(); });
}

// ---------------------------------------------------------------------------
// Alarm clock.

void MainWindow::nejblbudik(int mode) { kx::nejblbudik(mode); }

void MainWindow::prectibudik() { kx::prectibudik(); }

void MainWindow::prehraj(const QString &file) {
    if (kx::toolsState().alarms.budik)
        kx::toolsState().alarms.budik->prehraj(file);
}

void MainWindow::Budk1Click() {
    AlarmClock f(this);
    f.exec();
}

void MainWindow::odpocetbudiku() {
    const QTime now = kx::Clock::time();
    const QString product = kx::editionProductName(kx::textsState().cislojazyka);
    auto quiet = [&] {
        if (animacetray && animacetray->isActive()) {
            animacetray->stop();
            RxTrayIcon1->setIcon(programIcon());
        }
        if (RxTrayIcon1->toolTip() != product)
            RxTrayIcon1->setToolTip(product);
        Label21->hide();
        if (RxClock1->y() != kClockTop)
            RxClock1->move(RxClock1->x(), kClockTop);
    };
    if (!kx::toolsState().alarms.budiknastaven || kx::soundPlayerState().otevrenozvoneni) {
        quiet();
        return;
    }
    const int m = kx::minutesUntil(kx::toolsState().alarms.budikhodina, kx::toolsState().alarms.budikminuta, now);
    if (m > kx::kCountdownShownMinutes) {
        quiet();
    } else {
        const QString line =
            kx::countdownLine(kx::toolsState().alarms.nazevbudiku, kx::toolsState().alarms.budikhodina,
                              kx::toolsState().alarms.budikminuta, now, kx::textsState().cislojazyka == 2);
        if (Label21->text() != line) {
            Label21->setText(line);
            Label21->adjustSize();
        }
        const QString hint =
            kx::countdownTrayHint(product, kx::toolsState().alarms.nazevbudiku, kx::toolsState().alarms.budikhodina,
                                  kx::toolsState().alarms.budikminuta, now);
        if (RxTrayIcon1->toolTip() != hint)
            RxTrayIcon1->setToolTip(hint);
        if (!animacetray) {
            animacetray = new QTimer(this);
            animacetray->setObjectName(QStringLiteral("animacetray"));
            animacetray->setInterval(500);
            connect(animacetray, &QTimer::timeout, this, [this] {
                const bool alarm = animacetray->property("alarm").toBool();
                animacetray->setProperty("alarm", !alarm);
                RxTrayIcon1->setIcon(alarm ? programIcon() : alarmTrayIcon());
            });
        }
        if (!animacetray->isActive())
            animacetray->start();
        Label21->show();
        if (RxClock1->y() != kClockTopWithAlarm)
            RxClock1->move(RxClock1->x(), kClockTopWithAlarm);
    }
    if (m != 0 || kx::soundPlayerState().otevrenozvoneni || ukoncuje)
        return;

    // The alarm's minute: the ringing window, with a hidden alarm clock for the sound
    // when the alarm clock window is not open.
    QApplication::setActiveWindow(this);
    std::unique_ptr<AlarmClock> hidden;
    if (!kx::toolsState().alarms.otevrenybudik || !kx::toolsState().alarms.budik)
        hidden = std::make_unique<AlarmClock>(this);
    {
        AlarmRinging ringing(this);
        ringing.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        ringing.raise();
        ringing.exec();
        ringing.setWindowTitle(kx::toolsState().alarms.nazevbudiku);
    }
    // Freed and forgotten: the next ring makes a window of its own.
    hidden.reset();
}

// ---------------------------------------------------------------------------
// Timed launches.

void MainWindow::spustprogramy() { kx::spustprogramy(kx::Clock::now()); }

void MainWindow::casovanespoust1Click() {
    TimedLaunchEditor f(this);
    f.exec();
}

// ---------------------------------------------------------------------------
// Quick launch.

void MainWindow::buildToolBar2() {
    ToolBar2 = new QuickLaunchStrip(this);
    addToolBar(Qt::BottomToolBarArea, ToolBar2);
}

void MainWindow::Rychlspoutnprogram1Click() {
    QuickLaunchEditor f(this);
    f.exec();
}

} // namespace kx
