// The main window's calendars: the month calendar of events and tasks, the week
// planner, and the month calendar on the days missed since the last run.
#include "app/ui/main_window.h"

#include "views/ui/month_calendar.h"
#include "views/ui/week_planner.h"

#include <QAction>
#include <QPushButton>

namespace kx {

void MainWindow::bindCalendarCommands() {
    setCommand(Zobrazitkalend1, [this] { kx::Zobrazitkalend1Click(this); });
    setCommand(kal1, [this] { kx::kal1Click(this); });
    missedEventsCalendar = [this](const QDate &from, const QDate &to) { kx::showMissedEventsCalendar(this, from, to); };
}

} // namespace kx
