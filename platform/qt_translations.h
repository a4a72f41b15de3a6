#pragma once
// Qt's own texts (the standard dialog buttons) in the program's language.

namespace kx {

// 1 Czech, 2 Slovak, 3 Polish; any other number leaves Qt's built-in English.
// Replaces the translation loaded before, so a language change follows.
void useQtTranslations(int language);

} // namespace kx
