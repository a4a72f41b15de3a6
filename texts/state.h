#pragma once
// The texts subsystem's shared state: the UI text table, the language, the settings
// kept in memory and the display colours. One object, so that a test can start
// afresh with kx::resetTextsState(); the old global names are references into it.
#include "platform/registry.h"
#include "texts/uitexty.h"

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
                  barvaukol = 0x00FF0000, barvavyroci = 0x00808000, barvacyklicky = 0x00FF0000,
                  barvaumrti = 0x00FF0000;
};

TextsState &textsState();
void resetTextsState();

} // namespace kx

inline QString (&uitexty)[kUiTextSlots] = kx::textsState().uitexty;
inline int &cislojazyka = kx::textsState().cislojazyka;
inline QString (&dnytydne)[8] = kx::textsState().dnytydne;
inline QString (&dnytydne2pad)[8] = kx::textsState().dnytydne2pad;
inline QString (&mesice2pad)[13] = kx::textsState().mesice2pad;
inline int &vybranemisto = kx::textsState().vybranemisto;
inline int &prvnimisto = kx::textsState().prvnimisto;
inline int &poslednimisto = kx::textsState().poslednimisto;
inline int &sirkastupne = kx::textsState().sirkastupne;
inline int &sirkaminuty = kx::textsState().sirkaminuty;
inline int &delkastupne = kx::textsState().delkastupne;
inline int &delkaminuty = kx::textsState().delkaminuty;
inline kx::Registry &registr = kx::textsState().registr;
inline bool &zobrazovatnapovedu = kx::textsState().zobrazovatnapovedu;
inline bool &minimalizovatpoesc = kx::textsState().minimalizovatpoesc;
inline bool &zobrazovatkategorie = kx::textsState().zobrazovatkategorie;
inline std::uint32_t &barvasvatek = kx::textsState().barvasvatek;
inline std::uint32_t &barvanarozeniny = kx::textsState().barvanarozeniny;
inline std::uint32_t &barvasvatba = kx::textsState().barvasvatba;
inline std::uint32_t &barvaukol = kx::textsState().barvaukol;
inline std::uint32_t &barvavyroci = kx::textsState().barvavyroci;
inline std::uint32_t &barvacyklicky = kx::textsState().barvacyklicky;
inline std::uint32_t &barvaumrti = kx::textsState().barvaumrti;
