/*
 * Moves the general settings between the stored values and one GeneralSettings:
 * readGeneralSettings fills each field through its settings accessor, and storeGeneralSettings
 * writes each field back. It also sets the Esc and category switches in textsState and passes
 * hints to nastavnapovedu. A stored start year is checked into its range on the way in, and
 * stripFileQuotes removes the quotes around a typed file name.
 */
#include "texts/general_settings.h"

#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

// Trims before parsing, so " 1850 " reads 1850, while "2010", "1799" or text that is no number all
// read 1900.
int storedStartYear(const QString &stored) {
    bool ok = false;
    const int year = stored.trimmed().toInt(&ok);
    return ok && year >= 1800 && year <= 2000 ? year : 1900;
}

GeneralSettings readGeneralSettings() {
    GeneralSettings s;
    s.standard = repairStandardNotices();
    s.timeout = countdownSeconds();
    s.showAfterStart = showRemindersAfterStart();
    s.remindOnce = reminderMode() != ReminderMode::Daily;
    s.hints = hintsSetting();
    s.trayMinimise = trayMinimiseSetting();
    s.noExitQuestion = noExitQuestion();
    s.showCategory = showCategorySetting();
    s.startYear = storedStartYear(startYearText());
    s.yearsAscending = yearsAscendingSetting();
    s.escMinimises = escMinimisesSetting();
    s.reminderSoundFile = reminderSoundFile();
    s.taskSoundFile = taskSoundFile();
    // The boxes show a sound as on unless it is "0", where the players want a
    // "1": a value never written shows as the default the start will write.
    s.taskSound = taskSoundShownOn();
    s.reminderSound = reminderSoundShownOn();
    return s;
}

void storeGeneralSettings(const GeneralSettings &s) {
    setStandardNotices(s.standard);
    setCountdownSeconds(s.timeout);
    // An unticked sound keeps its file for the next time it is switched on.
    if (s.reminderSound)
        setReminderSoundFile(s.reminderSoundFile);
    setReminderSoundOn(s.reminderSound);
    if (s.taskSound)
        setTaskSoundFile(s.taskSoundFile);
    setTaskSoundOn(s.taskSound);
    setReminderMode(s.remindOnce ? ReminderMode::Once : ReminderMode::Daily);
    setShowRemindersAfterStart(s.showAfterStart);
    setEscMinimisesSetting(s.escMinimises);
    // textsState holds its own copy of this switch, and of showCategory below, so each is set
    // there beside its stored value.
    textsState().minimalizovatpoesc = s.escMinimises;
    setHintsSetting(s.hints);
    setTrayMinimiseSetting(s.trayMinimise);
    setNoExitQuestion(s.noExitQuestion);
    setShowCategorySetting(s.showCategory);
    textsState().zobrazovatkategorie = s.showCategory;
    nastavnapovedu(s.hints);
    setStartYear(s.startYear);
    setYearsAscendingSetting(s.yearsAscending);
}

QString secondsWord(int seconds) { return secondWord(seconds); }

QString stripFileQuotes(const QString &text) {
    // Two characters or fewer stay as they are, so a lone quote or a pair of quotes is not
    // emptied; "a.wav" in quotes becomes a.wav, and a quote followed by ab becomes ab.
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
