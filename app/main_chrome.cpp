/*
 * Decisions for the main window's chrome, made from the stored last-run text, today's date and a
 * few flags. These functions take plain values and touch no widgets.
 */
#include "app/main_chrome.h"

#include "records/dates.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

int daysSinceLastRun(const QString &lastrun, const QDate &today) {
    QDate last;
    if (!parseShortDate(lastrun.trimmed(), last))
        return -1;
    // Negative when the stored date lies after today, which offersMissedEvents then rejects.
    return int(last.daysTo(today));
}

bool offersMissedEvents(const QString &lastrun, const QDate &today) {
    const int days = daysSinceLastRun(lastrun, today);
    // Yesterday's run missed nothing; beyond two months the list would be of little use.
    return days >= 2 && days <= 62;
}

QString missedEventsQuestion(const QString &lastrun) {
    return uiText(399) + QLatin1Char(' ') + lastrun + QStringLiteral(". ") + uiText(394);
}

bool minimisesToTray(bool mini, bool trayAvailable) { return mini && trayAvailable; }

QString downloadPath(int language) {
    return QStringLiteral("/download.php?verze=395&lng=") + QString::number(language);
}

} // namespace kx
