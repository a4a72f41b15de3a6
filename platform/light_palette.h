#pragma once
// The light palette of the windows that draw fixed colours (navy, maroon, the
// user's colours of the event kinds): those colours were chosen for a light
// background, so these windows keep this palette whatever the desktop's theme.
// Windows without fixed colours follow the desktop.
#include <QColor>
#include <QPalette>

namespace kx {

QPalette lightPalette();

// Whether a palette is a dark one (its window background darker than mid grey).
bool isDarkPalette(const QPalette &palette);

// The contrast ratio of two colours as the accessibility guidelines define it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace kx
