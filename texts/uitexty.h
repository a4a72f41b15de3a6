#pragma once
// The UI text table and the language it was filled for.
#include <QString>

inline constexpr int kUiTextSlots = 840;
// Slots 0 to 832 are filled at every load; 833 to 839 stay empty.
inline constexpr int kFilledUiTexts = 833;

// Fills slots 0 to 832 with the built-in Czech texts (the slots built from other
// slots included) and empties 833 to 839, so nothing of an earlier language remains.
void assignCzechTexts();
// Lays the built-in Slovak texts over the Czech ones; 448 and 832 keep their Czech texts.
void assignSlovakTexts();
// True for a slot that carries a text of its own in the Czech table; the others hold
// their slot number, since no window reads them.
bool hasBuiltInText(int slot);
#include "texts/state.h"
