#pragma once
// Qt's own texts (the standard dialog buttons) and the locale of its widgets (the
// date fields' calendar) in the program's language.

namespace kx {

// 1 Czech, 2 Slovak, 3 Polish; any other number is taken as Czech. Replaces the
// translation and the locale set before, so a language change follows. Buttons
// Qt's catalogue lacks take the captions of the program's message boxes.
void useQtTranslations(int language);

} // namespace kx
