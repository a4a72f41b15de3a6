/*
 * Picks the One, Few or Many form for a count. pluralForm applies the rule, and plural chooses
 * among three given texts for the current cislojazyka. The word helpers and the caption pairs look
 * their forms up in the UI text table by slot.
 */
#include "texts/plural.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

Plural pluralForm(int language, long long n) {
    if (n < 0)
        n = -n;
    if (n == 1)
        return Plural::One;
    if (language == 3) {
        // For Polish, 22 gives units 2 and tens 22, so Few; 12 and 112 give tens 12, so Many; 25
        // gives Many.
        const long long units = n % 10, tens = n % 100;
        return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? Plural::Few : Plural::Many;
    }
    return n >= 2 && n <= 4 ? Plural::Few : Plural::Many;
}

const QString &plural(long long n, const QString &one, const QString &few, const QString &many) {
    switch (pluralForm(textsState().cislojazyka, n)) {
    case Plural::One: return one;
    case Plural::Few: return few;
    default: return many;
    }
}

const QString &pluralSlot(long long n, int oneSlot, int fewSlot, int manySlot) {
    return plural(n, uiText(oneSlot), uiText(fewSlot), uiText(manySlot));
}

const QString &yearWord(long long years) { return pluralSlot(years, 312, 313, 314); }
const QString &minuteWord(long long minutes) { return pluralSlot(minutes, 234, 235, 236); }
const QString &secondWord(long long seconds) { return pluralSlot(seconds, 95, 96, 97); }

CountCaptions followingDaysCaptions(long long days) {
    return {pluralSlot(days, 294, kFollowingDaysFew, 293), pluralSlot(days, 295, 251, 252)};
}

CountCaptions everyDaysCaptions(long long days) {
    // The after caption uses the same three slots as followingDaysCaptions; only the before
    // caption differs.
    return {pluralSlot(days, 796, 250, 249), pluralSlot(days, 295, 251, 252)};
}

} // namespace kx
