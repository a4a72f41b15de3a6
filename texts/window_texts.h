// Window texts: the weekday and month names copied from the UI text table, and
// the main window's captions that the language words in a way of its own.
#pragma once
// Each window sets its own controls (the main window in main_window_texts.cpp,
// the name-day search and the search options in their own zmenjazyk); this layer
// gives the texts, never a window's control.
#include <QString>

namespace kx {

// dnytydne, dnytydne2pad and mesice2pad from their slots of uitexty.
void copyWeekdayAndMonthNames();

// The almanac box of the main window: "Kalendárium pro dnešní den:".
QString almanacBoxCaption();
// The temperature records box: "Teplotní rekordy pro dnešní den:"; the Polish
// records have no "for today" part.
QString temperatureBoxCaption();

// A caption read out as the name of the control beside it: without its closing
// colon ("Zobrazit kategorie:" names the list "Zobrazit kategorie").
QString captionAsName(const QString &caption);

} // namespace kx
