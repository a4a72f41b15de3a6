/*
 * Converts the event-kind colours between their stored text, the 32-bit $00BBGGRR value and
 * QColor, and keeps the seven in-memory colours. Text is matched against the sixteen standard
 * identifiers first, then the further identifiers, and otherwise falls back to "$" plus
 * hexadecimal digits. Values with the top bit set are taken from a light palette. prectibarvy
 * loads the seven colours by registry number 1..7, and barvaradku maps an event row kind to one of
 * them through a separate table, because kind numbers and registry numbers differ.
 */
#include "texts/colours.h"

#include "platform/light_palette.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QGuiApplication>
#include <QPalette>

#include <limits>

namespace kx {

const StandardColor kStandardColors[16] = {
    {clBlack, "clBlack"},   {clMaroon, "clMaroon"},   {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"},     {clPurple, "clPurple"},   {clTeal, "clTeal"},   {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"},         {clLime, "clLime"},   {clYellow, "clYellow"},
    {clBlue, "clBlue"},     {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},   {clWhite, "clWhite"},
};

// Any index outside 0..15 gives an empty string, not a neighbouring text.
QString standardColorName(int index) { return index >= 0 && index < 16 ? uiText(kColourNames + index) : QString(); }

namespace {

// An extra identifier with its value, for names that stored settings may hold beyond the sixteen.
struct Named {
    ColorValue value;
    const char *identifier;
};

// Identifiers beyond the sixteen that stored settings may hold.
constexpr Named kOtherNames[] = {
    {0x00C0DCC0, "clMoneyGreen"},     {0x00F0CAA6, "clSkyBlue"},         {0x00F0FBFF, "clCream"},
    {0x00A4A0A0, "clMedGray"},        {0x80000000, "clScrollBar"},       {0x80000001, "clBackground"},
    {0x80000002, "clActiveCaption"},  {0x80000003, "clInactiveCaption"}, {0x80000004, "clMenu"},
    {0x80000005, "clWindow"},         {0x80000006, "clWindowFrame"},     {0x80000007, "clMenuText"},
    {0x80000008, "clWindowText"},     {0x80000009, "clCaptionText"},     {0x8000000A, "clActiveBorder"},
    {0x8000000B, "clInactiveBorder"}, {0x8000000C, "clAppWorkSpace"},    {0x8000000D, "clHighlight"},
    {0x8000000E, "clHighlightText"},  {0x8000000F, "clBtnFace"},         {0x80000010, "clBtnShadow"},
    {0x80000011, "clGrayText"},       {0x80000012, "clBtnText"},         {0x80000013, "clInactiveCaptionText"},
    {0x80000014, "clBtnHighlight"},   {0x80000015, "cl3DDkShadow"},      {0x80000016, "cl3DLight"},
    {0x80000017, "clInfoText"},       {0x80000018, "clInfoBk"},          {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"},
};

} // namespace

// The standard table is searched first, so its identifier wins for a value found in both tables.
// An unnamed value is printed as eight padded upper-case hex digits, e.g. 0x000080FF gives
// "$000080FF".
QString colorToString(ColorValue c) {
    for (const StandardColor &s : kStandardColors)
        if (s.value == c)
            return QString::fromLatin1(s.identifier);
    for (const Named &n : kOtherNames)
        if (n.value == c)
            return QString::fromLatin1(n.identifier);
    return QStringLiteral("$") + QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

// Identifiers match regardless of case. The range check accepts the signed 32-bit form as well:
// decimal -2147483633 passes and the cast to 32 bits turns it into 0x8000000F, clBtnFace.
bool stringToColor(const QString &text, ColorValue &value) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const StandardColor &s : kStandardColors)
        if (t.compare(QLatin1String(s.identifier), Qt::CaseInsensitive) == 0)
            return value = s.value, true;
    for (const Named &n : kOtherNames)
        if (t.compare(QLatin1String(n.identifier), Qt::CaseInsensitive) == 0)
            return value = n.value, true;
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > 0xFFFFFFFFLL)
        return false;
    value = ColorValue(std::uint32_t(v));
    return true;
}

QColor toQColor(ColorValue c) {
    // For a system colour, its low byte picks the palette role. Any low byte not listed uses the
    // Button colour.
    if (c & 0x80000000u) {
        // The windows that show these colours keep a light palette, so the system
        // colours are taken from it, not from the desktop's theme.
        const QPalette pal = lightPalette();
        switch (c & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        case 0x07: return pal.color(QPalette::WindowText);
        default: return pal.color(QPalette::Button);
        }
    }
    // Red sits in the lowest byte, so clNavy 0x00800000 becomes QColor(0, 0, 128).
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

ColorValue fromQColor(const QColor &c) {
    // The alpha channel is dropped and the top bit is never set, so a system colour does not
    // survive a round trip through QColor.
    return ColorValue(c.red()) | (ColorValue(c.green()) << 8) | (ColorValue(c.blue()) << 16);
}

int standardColorIndex(ColorValue c) {
    for (int i = 0; i < 16; ++i)
        if (kStandardColors[i].value == c)
            return i;
    return -1;
}

QString colorValueName(int n) { return QStringLiteral("barva") + QString::number(n); }

ColorValue defaultColor(int n) {
    static constexpr ColorValue defaults[7] = {clNavy, clMaroon, clFuchsia, clBlue, clTeal, clBlue, clBlue};
    // Any number outside 1..7 falls back to black.
    return n >= 1 && n <= 7 ? defaults[n - 1] : clBlack;
}

// Returns a reference into the shared texts state, so assigning through it changes the colour in
// use. Any other number gets a static dummy that is reset to black on each call.
ColorValue &displayColor(int n) {
    static ColorValue none = clBlack;
    switch (n) {
    case 1: return textsState().barvasvatek;
    case 2: return textsState().barvanarozeniny;
    case 3: return textsState().barvasvatba;
    case 4: return textsState().barvaukol;
    case 5: return textsState().barvavyroci;
    case 6: return textsState().barvacyklicky;
    case 7: return textsState().barvaumrti;
    default: return none = clBlack;
    }
}

void prectibarvy() {
    for (int n = 1; n <= 7; ++n) {
        const QString text = nastaveni(kx::colorValueName(n));
        // An empty value gives black, while a text that cannot be read gives the kind's default.
        // For example, "xyz" for number 1 gives clNavy.
        kx::ColorValue c = kx::clBlack; // an empty value is black
        // A text that is no colour at all keeps the kind's own default.
        if (!text.trimmed().isEmpty() && !kx::stringToColor(text, c))
            c = kx::defaultColor(n);
        kx::displayColor(n) = c;
    }
}

kx::ColorValue barvaradku(int k) {
    // Row kinds: 1 name day, 2 birthday, 3 wedding, 4 other, 5 task, 6 recurring task, 7 death.
    static constexpr int colourOfKind[8] = {0, 1, 2, 3, 5, 4, 6, 7};
    return k >= 1 && k <= 7 ? kx::displayColor(colourOfKind[k]) : kx::clBlack;
}

kx::ColorValue barvaradku(const QString &rowKind) {
    bool ok = false;
    const int k = rowKind.toInt(&ok);
    // A kind that is not a number falls to 0 and so to black.
    return barvaradku(ok ? k : 0);
}

} // namespace kx
