#include "texts/ui_texts.h"

#include "platform/folders.h"
#include "texts/state.h"


namespace {

struct BuiltInText {
    int slot;
    const char8_t *text;
};

constexpr BuiltInText kCzechTexts[] = {
#include "texts/ui_texts_cs.inc"
};

const BuiltInText kSlovakTexts[] = {
#include "texts/ui_texts_sk.inc"
};

// Slots 0 to 832 in order, one a line; the later slots follow them.
constexpr bool firstSlotsInOrder() {
    for (int i = 0; i < kFilledUiTexts; ++i)
        if (kCzechTexts[i].slot != i)
            return false;
    for (size_t i = kFilledUiTexts; i < std::size(kCzechTexts); ++i)
        if (kCzechTexts[i].slot < kFilledUiTexts || kCzechTexts[i].slot >= kUiTextSlots || !kCzechTexts[i].text)
            return false;
    return true;
}
static_assert(std::size(kCzechTexts) >= kFilledUiTexts && firstSlotsInOrder(), "one Czech line per filled slot");

constexpr int kComposedSlots[] = {75, 488, 509, 775, 776};

QString q(const char8_t *s) { return QString::fromUtf8(s); }
QString quoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
// The folder the user copies to move the program, shown with its trailing separator.
QString folderWithSeparator() { return kx::programFolder() + QLatin1Char('/'); }

} // namespace

bool hasBuiltInText(int slot) {
    if (slot < 0 || slot >= kUiTextSlots)
        return false;
    if (slot >= kFilledUiTexts) {
        for (size_t i = kFilledUiTexts; i < std::size(kCzechTexts); ++i)
            if (kCzechTexts[i].slot == slot)
                return true;
        return false;
    }
    for (int s : kComposedSlots)
        if (s == slot)
            return true;
    return kCzechTexts[slot].text != nullptr;
}

void assignCzechTexts() {
    for (QString &t : kx::textsState().uitexty)
        t.clear();
    for (const BuiltInText &t : kCzechTexts)
        kx::textsState().uitexty[t.slot] = t.text ? q(t.text) : QString::number(t.slot);

    kx::textsState().uitexty[75] = q(u8"Spouštět ") + quoted(kx::uiText(15)) + q(u8" při startu počítače");
    kx::textsState().uitexty[488] = q(u8"Je-li zapnuto automatické spouštění funkce ") + kx::uiText(15) +
                   q(u8", program Kalvorint zobrazí při startu PC \"Aktuální upozornění\". V případě, že není "
                     u8"nalezeno žádné výročí, na které jste chtěl upozorňovat, program se po Vámi nastavené době "
                     u8"sám vypne.");
    kx::textsState().uitexty[509] = q(u8"Zobrazit ") + quoted(kx::uiText(15)) + q(u8" ihned po startu programu");
    kx::textsState().uitexty[775] = q(u8"Přejete-li si uložit vložené záznamy ve formátu aplikace Microsoft Excel, můžete použít "
                     u8"nabídku ") +
                   kx::uiText(20) + QStringLiteral(" -> ") + kx::uiText(662) + QStringLiteral(" -> ") + kx::uiText(373) +
                   QStringLiteral(". ");
    kx::textsState().uitexty[776] = q(u8"Pro potřeby zálohování nebo přenesení programu na jiný počítač je možné zkopírovat celou "
                     u8"složku, ve které je program nainstalovaný (") +
                   folderWithSeparator() + QLatin1Char(')');
}

void insertProgramFolder() {
    kx::textsState().uitexty[776].replace(QStringLiteral("%1"), folderWithSeparator());
}

void assignSlovakTexts() {
    for (const BuiltInText &t : kSlovakTexts)
        if (t.slot != 448)
            kx::textsState().uitexty[t.slot] = q(t.text);

    kx::textsState().uitexty[75] = q(u8"Spúšťať ") + quoted(kx::uiText(15)) + q(u8" pri štarte počítača");
    kx::textsState().uitexty[488] = q(u8"Ak je zapnuté automatické spúšťanie, program Kalvorant zobrazí pri štarte PC \"Aktuálne "
                     u8"upozornenie\". V prípade, že nie je nájdené žiadne výročie, na ktoré ste chceli upozorňovať, "
                     u8"program sa po Vami nastavenej dobe sám vypne.");
    kx::textsState().uitexty[509] = q(u8"Zobraziť ") + quoted(kx::uiText(15)) + q(u8" ihneď po štarte programu");
    kx::textsState().uitexty[775] = q(u8"Ak si prajete uložiť vložené záznamy vo formáte aplikácie Excel, môžete použiť ponuku ") +
                   kx::uiText(20) + QStringLiteral(" -> ") + kx::uiText(662) + QStringLiteral(" -> ") + kx::uiText(373) +
                   QStringLiteral(". ");
    kx::textsState().uitexty[776] = q(u8"Pre potreby zálohovania alebo prenesenia programu na iný počítač je možné skopírovať celú "
                     u8"zložku, v ktorej je program nainštalovaný (") +
                   folderWithSeparator() + QLatin1Char(')');
}

namespace {
// A pattern of the table, or the Czech one before any table is loaded.
QString pattern(int slot, const char *czech) {
    const QString &t = kx::uiText(slot);
    return t.isEmpty() ? QString::fromLatin1(czech) : t;
}
} // namespace

QString dayAndMonth(int day, const QString &monthGenitive) {
    return pattern(kDayAndMonth, "%1. %2").arg(QString::number(day), monthGenitive);
}

QString weekdayAndDate(const QString &weekday, const QString &date) {
    return pattern(kWeekdayAndDate, "%1 %2").arg(weekday, date);
}

QString dayMonthNumeric(int day, int month) {
    return pattern(kDayMonthNumeric, "%1. %2.").arg(QString::number(day), QString::number(month));
}

QString labelledDate(const QString &label, const QString &date) {
    return pattern(kLabelledDate, "%1: %2").arg(label, date);
}

QString monthListItem(int month) {
    return pattern(kMonthListItem, "%1 - %2").arg(QString::number(month), kx::uiText(184 + month));
}
