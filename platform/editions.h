#pragma once
// The program's name in each edition and what its launchers say of it: the
// launcher, the autostart entry and the title of every message box name the
// program by the user's edition, and a desktop in another of the three languages
// lists it by that language's edition.
#include <QString>

namespace kx {

struct EditionNames {
    QString product;           // "Kalvorint", "Kalvorant", "Tesmorildan"
    QString comment;           // a launcher's comment in the edition's language
    QString remindersLauncher; // the current reminders' launcher in the program's folder
    const char *desktopLocale; // the Name[xx] and Comment[xx] of the edition's language
};

// 2 Slovak, 3 Polish, any other the Czech edition.
const EditionNames &editionNames(int language);
// The edition that the stored language setting ("Lang": "2" Slovak, "5" Polish) names.
int editionOfLanguageSetting(const QString &lang);

} // namespace kx
