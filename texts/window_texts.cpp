/*
 * Builds main-window captions from the UI text table and copies the weekday and month names into
 * the shared text state, so copyWeekdayAndMonthNames has to run after the table is filled.
 */
#include "texts/window_texts.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

void copyWeekdayAndMonthNames() {
    // Index 0 of each array stays unused; d = 1 reads slot 159 and 166, and m = 1 reads slot 173.
    for (int d = 1; d <= 7; ++d) {
        kx::textsState().dnytydne[d] = kx::uiText(158 + d);
        kx::textsState().dnytydne2pad[d] = kx::uiText(165 + d);
    }
    for (int m = 1; m <= 12; ++m)
        kx::textsState().mesice2pad[m] = kx::uiText(172 + m);
}

QString almanacBoxCaption() { return uiText(751) + QLatin1Char(' ') + uiText(753) + QLatin1Char(':'); }

QString temperatureBoxCaption() {
    // Language 3 leaves out slot 753 and the blank before it.
    if (textsState().cislojazyka == 3)
        return uiText(756) + QLatin1Char(':');
    return uiText(756) + QLatin1Char(' ') + uiText(753) + QLatin1Char(':');
}

QString captionAsName(const QString &caption) {
    const QString name = caption.trimmed();
    return name.endsWith(QLatin1Char(':')) ? name.chopped(1).trimmed() : name;
}

} // namespace kx
