#pragma once
// The settings store: the one registry object, the key of the program's settings,
// the defaults written at start and the few settings kept in memory.
#include "platform/registry.h"

#include <QString>

inline const QString kSettingsKey = QStringLiteral("Software\\Vrok");


// Reads one value of Software\Vrok (empty when missing) / writes one / deletes one.
QString nastaveni(const QString &name);
void zapisnastaveni(const QString &name, const QString &value);
void smaznastaveni(const QString &name);


// Switches the tool tips of the whole application on or off.
void nastavnapovedu(bool on);

// The standard advance notices and the start-up colours.
inline const QString kDefaultLeads = QStringLiteral("676633");
struct DefaultColour {
    const char *name;   // barva1 .. barva7
    const char *colour; // as stored
};
inline constexpr DefaultColour kDefaultColours[7] = {
    {"barva1", "clNavy"}, {"barva2", "clMaroon"}, {"barva3", "clFuchsia"}, {"barva4", "clBlue"},
    {"barva5", "clTeal"}, {"barva6", "clBlue"},   {"barva7", "clBlue"},
};

// The sound file used when none is chosen or the chosen one is gone: sound.wav of
// the program folder, or the one installed with the program.
QString vychozizvuk();

// Writes the defaults of the values the start-up looks after, in this order:
// Napoveda (and the hint switch), Timeout, Default, barva1..7, the sound values,
// Upz, Path, Minipoesc (flag), the place of the sun and moon times, ZobrazKategorie
// (flag). Runs after the language is loaded, whose place it stores when none is.
void zapisvychozinastaveni();

// The stored place for sun and moon times (pol_m, pol_s_s, pol_s_m, pol_d_s,
// pol_d_m) into the place globals; false, leaving them alone, unless all five are
// there and are numbers.
inline const QString kPlaceValues[5] = {QStringLiteral("pol_m"), QStringLiteral("pol_s_s"), QStringLiteral("pol_s_m"),
                                        QStringLiteral("pol_d_s"), QStringLiteral("pol_d_m")};
bool prectimisto();
