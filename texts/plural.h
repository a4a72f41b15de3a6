#pragma once
// The form a word takes after a number, chosen by the rule of the UI language.
// Every place that joins a number and a word goes through here, so a language
// with another rule reads right everywhere at once.
#include <QString>

namespace kx {

enum class Plural { One, Few, Many };

// Czech and Slovak (and the user translations, which run as Czech): 1; 2 to 4;
// everything else, 0 included ("0 let", "5 let", "22 let"). Polish: 1; a last digit
// of 2 to 4 except 12 to 14 ("22 lata", "104 lata", "12 lat"); everything else.
// Negative counts take the form of their absolute value.
Plural pluralForm(int language, long long n);

// One of the three texts for n in the current UI language.
const QString &plural(long long n, const QString &one, const QString &few, const QString &many);
// The same, the three forms taken from the UI text table.
const QString &pluralSlot(long long n, int oneSlot, int fewSlot, int manySlot);

// "rok", "roky", "let" (UI texts 312 to 314) for a number of years.
const QString &yearWord(long long years);
// "minutu", "minuty", "minut" (UI texts 234 to 236) after "za": the alarm's countdown.
const QString &minuteWord(long long minutes);
// "sekunda", "sekundy", "sekund" (UI texts 95 to 97): the countdown's time in the settings.
const QString &secondWord(long long seconds);

// The two captions on either side of a day count in a window.
struct CountCaptions {
    QString before, after;
};
// The month calendar's "Zobrazit následující" 1 "den" / 3 "dny" / 5 "dnů" (UI texts
// 294, 295; 835, 251; 293, 252): Slovak says "nasledujúci 1 deň", "nasledujúce 3 dni".
CountCaptions followingDaysCaptions(long long days);
// The task editor's repetition: "každý" 1 "den" / "každé" 3 "dny" / "každých" 5 "dnů"
// (UI texts 796, 295; 250, 251; 249, 252).
CountCaptions everyDaysCaptions(long long days);

} // namespace kx
