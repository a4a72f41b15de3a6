// The main window's alarm clock, quick-launch strip and timed launches commands:
// the alarm clock window, the strip along the bottom, the launches of the timer
// (the alarm line itself is alarm_line.cpp).
#include "app/ui/main_window.h"

#include "app/ui/quick_launch_strip.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/alarms.h"
#include "tools/quick_launch.h"
#include "tools/state.h"
#include "tools/timed_launches.h"
#include "tools/ui/alarm_clock.h"
#include "tools/ui/quick_launch_editor.h"
#include "tools/ui/timed_launch_editor.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace kx {

void MainWindow::bindAlarmCommands() {
    setCommand(Budk1, [this] { Budk1Click(); });
    setCommand(Rychlspoutnprogram1, [this] { Rychlspoutnprogram1Click(); });
    setCommand(ToolBar2->up1(), [this] { Rychlspoutnprogram1Click(); });
    setCommand(casovanespoust1, [this] { casovanespoust1Click(); });
}

// ---------------------------------------------------------------------------
// Alarm clock.

void MainWindow::Budk1Click() {
    AlarmClock f(this);
    f.exec();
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
