#pragma once
// Filling the UI text table for the chosen language.

namespace kx {

// Fills uitexty for the registry value Lang, sets cislojazyka and the place defaults.
// Leaves registr open on the settings key.
void zjistijazyk();

// The place defaults (Praha, Bratislava, Warszawa) for a language number.
void setPlaceDefaults(int language);
// The place for the sun and moon times as chosen: a row of the place table (or
// prvnimisto - 1 for typed coordinates), degrees signed (south and east below 0).
void setChosenPlace(int row, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees, int longitudeMinutes);

} // namespace kx
