/*
 * Builds the UI-language answers of the name-day searches from uiText pieces, the genitive month
 * names and the calendar table read through jmenadne.
 */
#include "records/nameday_search.h"

#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

namespace {
// The month's name in the genitive, for a month 1..12.
QString mesic2pad(int month) { return month >= 1 && month <= 12 ? kx::textsState().mesice2pad[month] : QString(); }
} // namespace

QString radekvysledku(const kx::NamedayHit &hit) {
    return hit.name + QLatin1Char(' ') + kx::uiText(152) + QLatin1Char(' ') +
           dayAndMonth(hit.day, mesic2pad(hit.month)) + QLatin1Char('.');
}

QString radekpoctu(int n) {
    if (n <= 0)
        return QString();
    // The plural form of the current language picks one of three text pairs; a zero or negative
    // count gives no line at all.
    switch (kx::pluralForm(kx::textsState().cislojazyka, n)) {
    case kx::Plural::One: return kx::uiText(350);
    case kx::Plural::Few:
        return kx::uiText(351) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + kx::uiText(400) +
               QLatin1Char(':');
    default:
        return kx::uiText(352) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + kx::uiText(401) +
               QLatin1Char(':');
    }
}

QString textsvatkudne(int day, int month) {
    const QString names = jmenadne(day, month);
    // A day with no name, including a non-existent or out-of-range day, gives an empty answer
    // rather than a sentence without names.
    if (names.isEmpty())
        return QString();
    return dayAndMonth(day, mesic2pad(month)) + QLatin1Char(' ') + kx::uiText(kNameDayOnDateVerb) + QLatin1Char(' ') +
           names;
}

} // namespace kx
