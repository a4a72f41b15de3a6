/*
 * Holds the built-in Czech and Slovak interface texts, writes them into the shared uitexty slots,
 * and provides date formatters that read their patterns from those slots. The UTF-8 tables are
 * converted to UTF-16 at compile time into one buffer per language, and each slot's QString points
 * into that buffer. assignCzechTexts resets every slot and fills in the Czech set, while
 * assignSlovakTexts lays the Slovak texts over what is already there. Both then compose the slots
 * whose text embeds other slots, so the compositions must follow the table loop.
 */
#include "texts/ui_texts.h"

#include "platform/folders.h"
#include "texts/state.h"

#include <array>
#include <cstdint>

namespace kx {

namespace {

// One table line: a slot number and its UTF-8 text, or nullptr for a slot without a built-in text.
struct BuiltInText {
    int slot;
    const char8_t *text;
};

constexpr BuiltInText kCzechTexts[] = {
#include "texts/ui_texts_cs.inc"
};

constexpr BuiltInText kSlovakTexts[] = {
#include "texts/ui_texts_sk.inc"
};

// The tables above in UTF-16, made by the compiler: every start fills the slots
// with strings that point into them, so nothing is converted or allocated for the
// 1,700 texts (a text changed later, by a language file, gets its own copy).
// Each text is one code point sequence of valid UTF-8, as the compiler wrote it.
constexpr uint32_t kNoText = UINT32_MAX;

// Counts UTF-16 units by counting every byte that is not a continuation byte (10xxxxxx), with a
// four-byte lead (11110xxx) counting two. For example, a two-byte é gives 1 and a four-byte emoji
// gives 2.
constexpr size_t utf16Length(const char8_t *s) {
    size_t n = 0;
    for (; *s; ++s)
        if ((*s & 0xC0) != 0x80)
            n += (*s & 0xF8) == 0xF0 ? 2 : 1; // past the basic plane: a surrogate pair
    return n;
}

template <size_t Count> constexpr size_t utf16Units(const BuiltInText (&table)[Count]) {
    size_t n = 0;
    for (const BuiltInText &t : table)
        if (t.text)
            n += utf16Length(t.text);
    return n;
}

// All texts of a table share one units buffer; entry i starts at[i] units in and is size[i] units
// long.
template <size_t Count, size_t Units> struct Utf16Texts {
    std::array<char16_t, Units> units{};
    std::array<int, Count> slot{};
    std::array<uint32_t, Count> at{}; // kNoText where the table has nullptr
    std::array<uint32_t, Count> size{};
    QString text(size_t i) const {
        if (at[i] == kNoText)
            return QString();
        // fromRawData shares the buffer without copying it. The buffer stays valid because it is a
        // namespace-scope constant with static storage.
        return QString::fromRawData(reinterpret_cast<const QChar *>(units.data() + at[i]), qsizetype(size[i]));
    }
};

template <size_t Units, size_t Count> constexpr Utf16Texts<Count, Units> toUtf16(const BuiltInText (&table)[Count]) {
    Utf16Texts<Count, Units> out;
    size_t n = 0;
    for (size_t i = 0; i < Count; ++i) {
        out.slot[i] = table[i].slot;
        if (!table[i].text) {
            out.at[i] = kNoText;
            continue;
        }
        out.at[i] = uint32_t(n);
        for (const char8_t *s = table[i].text; *s;) {
            const unsigned c = *s;
            // The lead byte gives both the number of continuation bytes and its own payload bits:
            // 0xxxxxxx has none, 110xxxxx one, 1110xxxx two, and any other lead three.
            const int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
            char32_t cp = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
            ++s;
            // Each continuation byte adds six bits. A NUL ends the loop early, so a cut-off
            // sequence cannot read past the end of its text.
            for (int k = 0; k < more && *s; ++k, ++s)
                cp = (cp << 6) | (*s & 0x3F);
            // Above the basic plane, the code point minus 0x10000 is split into two 10-bit halves.
            // For U+1F600 this gives 0xF600, which becomes 0xD83D followed by 0xDE00.
            if (cp >= 0x10000) {
                out.units[n++] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
                out.units[n++] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                out.units[n++] = char16_t(cp);
            }
        }
        out.size[i] = uint32_t(n - out.at[i]);
    }
    return out;
}

// utf16Units runs first to size the buffer, so toUtf16 fills it with exactly that many units.
constexpr auto kCzechUtf16 = toUtf16<utf16Units(kCzechTexts)>(kCzechTexts);
constexpr auto kSlovakUtf16 = toUtf16<utf16Units(kSlovakTexts)>(kSlovakTexts);

// Slots 0 to 832 in order, one a line; the later slots follow them.
constexpr bool firstSlotsInOrder() {
    // The first kFilledUiTexts lines must hold slot i at index i, so that hasBuiltInText can read
    // such a slot directly by index. Each later line must lie past that range, below kUiTextSlots,
    // and have a text.
    for (int i = 0; i < kFilledUiTexts; ++i)
        if (kCzechTexts[i].slot != i)
            return false;
    for (size_t i = kFilledUiTexts; i < std::size(kCzechTexts); ++i)
        if (kCzechTexts[i].slot < kFilledUiTexts || kCzechTexts[i].slot >= kUiTextSlots || !kCzechTexts[i].text)
            return false;
    return true;
}
static_assert(std::size(kCzechTexts) >= kFilledUiTexts && firstSlotsInOrder(), "one Czech line per filled slot");

// Slots whose text is built at run time from other slots rather than taken from the table.
constexpr int kComposedSlots[] = {75, 488, 509, 775, 776};

QString q(const char8_t *s) { return QString::fromUtf8(s); }
QString quoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
// The folder the user copies to move the program, shown with its trailing separator.
QString folderWithSeparator() { return kx::programFolder() + QLatin1Char('/'); }

} // namespace

bool hasBuiltInText(int slot) {
    if (slot < 0 || slot >= kUiTextSlots)
        return false;
    // A slot past the ordered range needs a linear search of the later lines; a slot below it is
    // read by index.
    if (slot >= kFilledUiTexts) {
        for (size_t i = kFilledUiTexts; i < kCzechUtf16.slot.size(); ++i)
            if (kCzechUtf16.slot[i] == slot)
                return true;
        return false;
    }
    // A composed slot counts as built in even where its table line is nullptr.
    for (int s : kComposedSlots)
        if (s == slot)
            return true;
    return kCzechUtf16.at[size_t(slot)] != kNoText;
}

void assignCzechTexts() {
    for (QString &t : kx::textsState().uitexty)
        t.clear();
    // A nullptr line leaves the digits of its slot number as the text until a composition below
    // replaces it.
    for (size_t i = 0; i < kCzechUtf16.slot.size(); ++i)
        kx::textsState().uitexty[kCzechUtf16.slot[i]] =
            kCzechUtf16.at[i] != kNoText ? kCzechUtf16.text(i) : QString::number(kCzechUtf16.slot[i]);

    // The compositions must run after the loop because they read slots 15, 20, 662 and 373 through
    // uiText.
    kx::textsState().uitexty[75] = q(u8"Spouštět ") + quoted(kx::uiText(15)) + q(u8" při startu počítače");
    kx::textsState().uitexty[488] =
        q(u8"Je-li zapnuto automatické spouštění funkce ") + kx::uiText(15) +
        q(u8", program Kalvorint zobrazí při startu PC \"Aktuální upozornění\". V případě, že není "
          u8"nalezeno žádné výročí, na které jste chtěl upozorňovat, program se po Vámi nastavené době "
          u8"sám vypne.");
    kx::textsState().uitexty[509] = q(u8"Zobrazit ") + quoted(kx::uiText(15)) + q(u8" ihned po startu programu");
    kx::textsState().uitexty[775] =
        q(u8"Přejete-li si uložit vložené záznamy ve formátu aplikace Microsoft Excel, můžete použít "
          u8"nabídku ") +
        kx::uiText(20) + QStringLiteral(" -> ") + kx::uiText(662) + QStringLiteral(" -> ") + kx::uiText(373) +
        QStringLiteral(". ");
    kx::textsState().uitexty[776] =
        q(u8"Pro potřeby zálohování nebo přenesení programu na jiný počítač je možné zkopírovat celou "
          u8"složku, ve které je program nainstalovaný (") +
        folderWithSeparator() + QLatin1Char(')');
}

// Every %1 in slot 776 becomes the program folder with its trailing separator; a text without %1
// is left as it is.
void insertProgramFolder() { kx::textsState().uitexty[776].replace(QStringLiteral("%1"), folderWithSeparator()); }

void assignSlovakTexts() {
    // Nothing is cleared first, so a slot missing from the Slovak table, and slot 448, which is
    // skipped, keep their earlier text. A nullptr line here gives an empty QString rather than the
    // slot number.
    for (size_t i = 0; i < kSlovakUtf16.slot.size(); ++i)
        if (kSlovakUtf16.slot[i] != 448)
            kx::textsState().uitexty[kSlovakUtf16.slot[i]] = kSlovakUtf16.text(i);

    kx::textsState().uitexty[75] = q(u8"Spúšťať ") + quoted(kx::uiText(15)) + q(u8" pri štarte počítača");
    kx::textsState().uitexty[488] =
        q(u8"Ak je zapnuté automatické spúšťanie, program Kalvorant zobrazí pri štarte PC \"Aktuálne "
          u8"upozornenie\". V prípade, že nie je nájdené žiadne výročie, na ktoré ste chceli byť upozornený, "
          u8"program sa po Vami nastavenej dobe sám vypne.");
    kx::textsState().uitexty[509] = q(u8"Zobraziť ") + quoted(kx::uiText(15)) + q(u8" ihneď po štarte programu");
    kx::textsState().uitexty[775] =
        q(u8"Ak si prajete uložiť vložené záznamy vo formáte aplikácie Excel, môžete použiť ponuku ") + kx::uiText(20) +
        QStringLiteral(" -> ") + kx::uiText(662) + QStringLiteral(" -> ") + kx::uiText(373) + QStringLiteral(". ");
    kx::textsState().uitexty[776] =
        q(u8"Pre potreby zálohovania alebo prenesenia programu na iný počítač je možné skopírovať celú "
          u8"zložku, v ktorej je program nainštalovaný (") +
        folderWithSeparator() + QLatin1Char(')');
}

namespace {
// A pattern of the table, or the Czech one before any table is loaded.
QString pattern(int slot, const char *czech) {
    const QString &t = kx::uiText(slot);
    // An empty slot falls back to the built-in pattern.
    return t.isEmpty() ? QString::fromLatin1(czech) : t;
}
} // namespace

QString dayAndMonth(int day, const QString &monthGenitive) {
    // The multi-argument arg fills %1 and %2 in one pass, so a % inside the month text is not
    // substituted again. With the fallback pattern, day 5 gives "5. " followed by the month text.
    return pattern(kDayAndMonth, "%1. %2").arg(QString::number(day), monthGenitive);
}

QString weekdayAndDate(const QString &weekday, const QString &date) {
    return pattern(kWeekdayAndDate, "%1 %2").arg(weekday, date);
}

QString dayMonthNumeric(int day, int month) {
    return pattern(kDayMonthNumeric, "%1. %2.").arg(QString::number(day), QString::number(month));
}

QString dayMonthYearNumeric(int day, int month, int year) {
    return pattern(kDayMonthYearNumeric, "%1. %2. %3")
        .arg(QString::number(day), QString::number(month), QString::number(year));
}

QString labelledDate(const QString &label, const QString &date) {
    return pattern(kLabelledDate, "%1: %2").arg(label, date);
}

QString monthListItem(int month) {
    // Month m takes its name from slot 184+m, so month 1 reads slot 185 and month 12 reads slot
    // 196. With the fallback pattern, month 3 gives "3 - " followed by slot 187's text.
    return pattern(kMonthListItem, "%1 - %2").arg(QString::number(month), kx::uiText(184 + month));
}

} // namespace kx
