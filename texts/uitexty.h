#pragma once
// The UI text table and the language it was filled for.
#include <QString>

inline constexpr int kUiTextSlots = 840;
// Slots 0 to 832 are filled at every load; 833 to 839 stay empty.
inline constexpr int kFilledUiTexts = 833;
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

// Fills slots 0 to 832 with the built-in Czech texts (the slots built from other
// slots included) and empties 833 to 839, so nothing of an earlier language remains.
void assignCzechTexts();
// Lays the built-in Slovak texts over the Czech ones; 448 and 832 keep their Czech texts.
void assignSlovakTexts();
// True for a slot that carries a text of its own in the Czech table; the others hold
// their slot number, since no window reads them.
bool hasBuiltInText(int slot);
