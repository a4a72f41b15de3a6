#pragma once
// Filling the UI text table for the chosen language.

// Fills uitexty for the registry value Lang, sets cislojazyka and the place defaults.
void zjistijazyk();
