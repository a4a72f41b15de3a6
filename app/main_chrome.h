#pragma once
// Decisions of the main window's chrome, apart from the widgets: the offer of
// the events missed since the last run, minimising to the tray, the download page.
#include <QDate>
#include <QString>

namespace kx {

// Days from the stored last-run date to today, counted as dates (the time of
// day plays no part); -1 when the text is no date.
int daysSinceLastRun(const QString &lastrun, const QDate &today);
// True when the missed events are offered: the last run lies 2 to 62 days back.
bool offersMissedEvents(const QString &lastrun, const QDate &today);
// "Program Kalvorint byl naposledy spuštěn 3.12.2026. Přejete si nyní zobrazit ..."
QString missedEventsQuestion(const QString &lastrun);

// Minimising hides the window into the tray only when Mini is "1" and the
// desktop has a tray to bring it back from; otherwise it is an ordinary minimise.
bool minimisesToTray(bool mini, bool trayAvailable);

// The path of the download page of the UI language, appended to the web address.
QString downloadPath(int language);

} // namespace kx
