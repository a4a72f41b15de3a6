#pragma once
// The UI text table and the language it was filled for.
#include <QString>

inline constexpr int kUiTextSlots = 840;
// Every text the user sees, by slot number (0 to 832 filled, 833 to 839 empty).
extern QString uitexty[kUiTextSlots];
// 1 Czech (also the user translations), 2 Slovak, 3 Polish.
extern int cislojazyka;
// Weekday names Sunday first (index 1..7), their second form, month names in the genitive (1..12).
extern QString dnytydne[8];
extern QString dnytydne2pad[8];
extern QString mesice2pad[13];
// Place for sun and moon times.
extern int vybranemisto, prvnimisto, poslednimisto, sirkastupne, sirkaminuty, delkastupne, delkaminuty;
