#pragma once
// The built-in dictionary of first names (sex, pet forms, origin and meaning) and
// the window "Původ jmen" that lists it.
#include <QString>
#include <QStringList>

namespace kx {

struct ZaznamSlovniku {
    QString jmeno;   // as written, with diacritics
    QString pohlavi; // "1" male, "2" female
    QString domacky; // pet forms joined by ", "
    QString puvod;   // a code "1".."12", a word, or empty
    QString vyznam;
};

// Room for 400 records, numbered from 1; the first empty name ends the dictionary.
inline constexpr int kMistVeSlovniku = 400;

// Fills slovnikjmen with the built-in records (start-up; again is harmless).
void nactijmena();
// Records from 1 up to the first empty name.
int pocetjmenveslovniku();
// The record whose name equals the text exactly (case and diacritics count), or null.
const ZaznamSlovniku *najdiveslovniku(const QString &jmeno);
// The word shown for an origin: the code's word for "1".."12", otherwise the text itself.
QString puvodjmena(const QString &puvod);
// The word shown for a sex code: "mužské" / "ženské", any other code unchanged.
QString druhjmena(const QString &pohlavi);

// Sex filter of the window in the registry value puvod: "1" male names, "2"
// female names, "3" both (also for any other value).
int nactifiltrjmen();
// The names the filter shows, in alphabetical order.
QStringList jmenaprofiltr(int filtr);

// The registry value of the stored filter.
inline const QString kPuvodValue = QStringLiteral("puvod");

} // namespace kx
