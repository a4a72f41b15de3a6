#pragma once
// The texts subsystem's shared state: the UI text table, the language, the settings
// kept in memory and the display colours. One object, so that a test can start
// afresh with kx::resetTextsState(); code names the object (textsState().cislojazyka).
#include "platform/registry.h"
#include "texts/ui_texts.h"

#include <QString>

#include <cstdint>

namespace kx {

struct TextsState {
    // Every text the user sees, by slot number (0 to 832 and the later slots filled).
    QString uitexty[kUiTextSlots];
    // 1 Czech (also the user translations), 2 Slovak, 3 Polish.
    int cislojazyka = 1;
    // Weekday names Sunday first (index 1..7), their second form, month names in the genitive (1..12).
    QString dnytydne[8];
    QString dnytydne2pad[8];
    QString mesice2pad[13];
    // Place for sun and moon times: the row of the place table, or prvnimisto - 1 for typed coordinates.
    int vybranemisto = 47, prvnimisto = 1, poslednimisto = 72;
    int sirkastupne = 50, sirkaminuty = 5, delkastupne = -14, delkaminuty = 25;
    // The registry object the windows share (opened and closed around each use).
    Registry registr;
    bool zobrazovatnapovedu = true;   // Napoveda "1": tool tips are shown
    bool minimalizovatpoesc = true;   // Minipoesc not "0": Esc minimises the program
    bool zobrazovatkategorie = false; // ZobrazKategorie "1": current reminders show the category
    // The display colours ($00BBGGRR): name days, birthdays, weddings, tasks, other
    // anniversaries, recurring tasks, death anniversaries (barva1 .. barva7).
    std::uint32_t barvasvatek = 0x00800000, barvanarozeniny = 0x00000080, barvasvatba = 0x00FF00FF,
                  barvaukol = 0x00FF0000, barvavyroci = 0x00808000, barvacyklicky = 0x00FF0000, barvaumrti = 0x00FF0000;
};

TextsState &textsState();
void resetTextsState();

// The text of slot n of uitexty, for reading; the language loaders write textsState().uitexty.
inline const QString &uiText(int slot) { return textsState().uitexty[slot]; }

} // namespace kx
