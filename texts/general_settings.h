#pragma once
// The general settings as the dialog shows and stores them: the values of
// Software\Vrok read into one struct and written back from it.
#include "texts/settings.h"

#include <QString>

namespace kx {

struct GeneralSettings {
    StandardNotices standard = standardNoticesFrom(kDefaultLeads); // Default
    int timeout = 7;                                               // Timeout, seconds 1 .. 60
    bool remindOnce = false;                                       // Upz "2" (else daily, "1")
    bool hints = false, trayMinimise = false, noExitQuestion = false, showAfterStart = false;
    bool escMinimises = true;
    bool reminderSound = true, taskSound = true;
    QString reminderSoundFile, taskSoundFile;
    bool showCategory = false;
    int startYear = 1900;        // Startyear, 1800 .. 2000
    bool yearsAscending = false; // Startyearset "2"
};

// The dialog's show: a Default of five characters gets "3"; any other length than
// six is stored as "676633". A Startyear that is no year of the list reads 1900.
GeneralSettings readGeneralSettings();
// Everything but the data file, in the dialog's order of saving; the in-memory
// switches (Esc, categories, hints) follow at once.
void storeGeneralSettings(const GeneralSettings &s);

// "sekunda" / "sekundy" / "sekund" after a count of seconds.
QString secondsWord(int seconds);
// A file name typed or dropped with quotes: one leading and one trailing quote go
// when the text is longer than two characters.
QString stripFileQuotes(const QString &text);
// The year a stored Startyear stands for: 1800 .. 2000, else 1900.
int storedStartYear(const QString &stored);

} // namespace kx
