#pragma once
// The program's light palette (platform/ui/program_look.h): the fixed colours of
// its windows (navy, maroon, the user's colours of the event kinds) were chosen
// for a light background, so every window keeps it whatever the desktop's theme.
#include <QColor>
#include <QPalette>

namespace kx {

QPalette lightPalette();

// Whether a palette is a dark one (its window background darker than mid grey).
bool isDarkPalette(const QPalette &palette);

// The desktop's palette as it was before the program set its own: its icon
// theme goes with it (a dark one draws light symbols).
void noteDesktopPalette(const QPalette &palette);
// Whether that palette was dark; until it is noted, whether the application's is.
bool desktopIsDark();

// The contrast ratio of two colours as the accessibility guidelines define it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace kx
