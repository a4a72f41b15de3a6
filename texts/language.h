#pragma once
// Filling the UI text table for the chosen language.
#include <QString>

namespace kx {

// Fills uitexty for the registry value Lang, sets cislojazyka and the place defaults.
// Leaves registr open on the settings key.
void zjistijazyk();

// The Lang (and Langsv) that a desktop locale name such as "pl_PL.UTF-8" stands
// for: 2 Slovak, 5 Polish, 1 any other.
int languageOfLocale(const QString &locale);
// The locale the desktop asks messages in: the first of LC_ALL, LC_MESSAGES and
// LANG that is set.
QString desktopMessagesLocale();
// A user who has no Lang yet (the first start) takes the desktop's language, and
// its name-day list when none is chosen; a stored value stays.
void takeDesktopLanguage();

// The place defaults (Praha, Bratislava, Warszawa) for a language number.
void setPlaceDefaults(int language);
// The place for the sun and moon times as chosen: a row of the place table (or
// prvnimisto - 1 for typed coordinates), degrees signed (south and east below 0).
void setChosenPlace(int row, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees, int longitudeMinutes);

} // namespace kx
