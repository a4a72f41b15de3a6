#pragma once
// The text slots whose Czech text is also the Slovak or the Polish text: words
// spelt alike, names and signs. Every other slot of a language says it its own way.
#include "texts/ui_texts.h"

#include <set>

namespace kx::test {

inline const std::set<int> &slovakSharedSlots() {
    static const std::set<int> shared = {
        // Kept Czech in the Slovak block.
        448,
        // Program names spelt alike: "Poznámkový blok", "Kalkulačka"; the abbreviation "nar.".
        813, 814, kBirthLabel,
        // Words and phrases spelt alike in both languages.
        2, 18, 22, 45, 47, 51, 69, 95, 96, 131, 132, 135, 146, 158, 165, 172, 245, 248, 249, 250, 257, 285, 290, 299,
        300, 306, 310, 312, 313, 338, 345, 378, 381, 389, 410, 443, 458, 511, 530, 531, 548, 550, 564, 567, 569, 571,
        572, 575, 577, 579, 581, 582, 583, 584, 585, 586, 587, 594, 599, 612, 613, 617, 621, 717, 721, 722, 751, 752,
        755, 768, 769, 795, 796, 797, 798, 802, 803, 804, 807, 808, 809, kTextReasonDiskFull, kNoteHourPrompt,
        // Colour names: green, olive, violet, red, blue, aquamarine.
        kColourNames + 2, kColourNames + 3, kColourNames + 5, kColourNames + 9, kColourNames + 12, kColourNames + 14,
        // Zodiac signs and Chinese animals of the same name.
        203, 204, 205, 206, 207, 208, 213, 629, 630, 632, 635, 651, 652, 653, 654, 655, 656, 661,
        // Names, abbreviations, signs and loan words.
        62, 142, 143, 274, 279, 328, 329, 442, 540, 556, 557, 589, 692, 693, 697, 705, 714, 730, 731, 732, 762, 763,
        764, 765,
        // "Webová stránka", "Zvuky", "* nová"; dates and the note dialog's date written as in Czech.
        kFilterWebPage, kFilterSounds, kNewAddress, kDayAndMonth, kWeekdayAndDate, kDayMonthNumeric, kLabelledDate,
        kLongDateFormat,
    };
    return shared;
}

inline const std::set<int> &polishSharedSlots() {
    static const std::set<int> shared = {
        // Words spelt alike: seconds, minutes, Saturday, November, year and the prepositions.
        95, 96, 97, 165, 172, 195, 235, 236, 245, 279, 299, 300, 312, 802, kNoteMinutePrompt,
        // Contact fields and loan words: "E-mail", "2. e-mail", "Telefon", "2. telefon", "Test", "STOP", "Program".
        142, 143, 144, 145, 274, 540, 599, 795,
        // Zodiac signs and Chinese animals of the same name: Cancer, Virgo, Pisces, Goat.
        205, 207, 213, 632, 653, 655, 661,
        // Signs and names: "OK", "§", "CSV - Microsoft Excel"; "So: ", Saturday in the calendar's header.
        62, 328, 329, 732, 692,
        // The help window, which the Polish interface does not offer.
        kHelpMemo,
    };
    return shared;
}

} // namespace kx::test
