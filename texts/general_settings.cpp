#include "texts/general_settings.h"

#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {
namespace {

bool isOne(const QString &name) { return nastaveni(name) == QLatin1String("1"); }
bool notZero(const QString &name) { return nastaveni(name) != QLatin1String("0"); }
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

int storedStartYear(const QString &stored) {
    bool ok = false;
    const int year = stored.trimmed().toInt(&ok);
    return ok && year >= 1800 && year <= 2000 ? year : 1900;
}

GeneralSettings readGeneralSettings() {
    GeneralSettings s;
    s.standard = repairStandardNotices();
    bool ok = false;
    const int timeout = nastaveni(QStringLiteral("Timeout")).trimmed().toInt(&ok);
    s.timeout = ok ? qBound(1, timeout, 60) : 7;
    s.showAfterStart = isOne(QStringLiteral("Runakt"));
    s.remindOnce = reminderMode() != ReminderMode::Daily;
    s.hints = isOne(QStringLiteral("Napoveda"));
    s.trayMinimise = isOne(QStringLiteral("Mini"));
    s.noExitQuestion = isOne(QStringLiteral("Confirm"));
    s.showCategory = isOne(QStringLiteral("ZobrazKategorie"));
    s.startYear = storedStartYear(nastaveni(QStringLiteral("Startyear")));
    s.yearsAscending = nastaveni(QStringLiteral("Startyearset")) == QLatin1String("2");
    s.escMinimises = notZero(QStringLiteral("Minipoesc"));
    s.reminderSoundFile = nastaveni(QStringLiteral("Soundakt"));
    s.taskSoundFile = nastaveni(QStringLiteral("Soundukl"));
    s.taskSound = notZero(QStringLiteral("Soundukluse"));
    s.reminderSound = notZero(QStringLiteral("Soundaktuse"));
    return s;
}

void storeGeneralSettings(const GeneralSettings &s) {
    setStandardNotices(s.standard);
    zapisnastaveni(QStringLiteral("Timeout"), QString::number(s.timeout));
    // An unticked sound keeps its file for the next time it is switched on.
    if (s.reminderSound)
        zapisnastaveni(QStringLiteral("Soundakt"), s.reminderSoundFile);
    zapisnastaveni(QStringLiteral("Soundaktuse"), flag(s.reminderSound));
    if (s.taskSound)
        zapisnastaveni(QStringLiteral("Soundukl"), s.taskSoundFile);
    zapisnastaveni(QStringLiteral("Soundukluse"), flag(s.taskSound));
    setReminderMode(s.remindOnce ? ReminderMode::Once : ReminderMode::Daily);
    zapisnastaveni(QStringLiteral("Runakt"), flag(s.showAfterStart));
    zapisnastaveni(QStringLiteral("Minipoesc"), flag(s.escMinimises));
    textsState().minimalizovatpoesc = s.escMinimises;
    zapisnastaveni(QStringLiteral("Napoveda"), flag(s.hints));
    zapisnastaveni(QStringLiteral("Mini"), flag(s.trayMinimise));
    zapisnastaveni(QStringLiteral("Confirm"), flag(s.noExitQuestion));
    zapisnastaveni(QStringLiteral("ZobrazKategorie"), flag(s.showCategory));
    textsState().zobrazovatkategorie = s.showCategory;
    nastavnapovedu(s.hints);
    zapisnastaveni(QStringLiteral("Startyear"), QString::number(s.startYear));
    zapisnastaveni(QStringLiteral("Startyearset"), s.yearsAscending ? QStringLiteral("2") : QStringLiteral("1"));
}

QString secondsWord(int seconds) { return secondWord(seconds); }

QString stripFileQuotes(const QString &text) {
    if (text.size() <= 2)
        return text;
    QString s = text;
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    return s;
}

} // namespace kx
