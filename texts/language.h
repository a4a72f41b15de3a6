#pragma once
// Filling the UI text table for the chosen language.

namespace kx {

// Fills uitexty for the registry value Lang, sets cislojazyka and the place defaults.
// Leaves registr open on the settings key.
void zjistijazyk();

// The place defaults (Praha, Bratislava, Warszawa) for a language number.
void setPlaceDefaults(int language);

} // namespace kx
