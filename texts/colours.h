#pragma once
// The seven display colours of the event kinds and their stored form.
// A colour is a 32-bit value with red in the lowest byte ($00BBGGRR); values with
// the top bit set name a system colour (the button face, the window background...).
#include <QColor>
#include <QString>

#include <cstdint>

namespace kx {

using ColorValue = std::uint32_t;

inline constexpr ColorValue clBlack = 0x00000000, clMaroon = 0x00000080, clGreen = 0x00008000, clOlive = 0x00008080,
                            clNavy = 0x00800000, clPurple = 0x00800080, clTeal = 0x00808000, clGray = 0x00808080,
                            clSilver = 0x00C0C0C0, clRed = 0x000000FF, clLime = 0x0000FF00, clYellow = 0x0000FFFF,
                            clBlue = 0x00FF0000, clFuchsia = 0x00FF00FF, clAqua = 0x00FFFF00, clWhite = 0x00FFFFFF;
inline constexpr ColorValue clBtnFace = 0x8000000F, clWindow = 0x80000005, clWindowText = 0x80000008;

// Stored text of a colour: its identifier when it has one ("clNavy"), otherwise
// "$" and eight upper-case hexadecimal digits ("$000080FF" for orange).
QString colorToString(ColorValue c);
// Reads an identifier, "$" + hexadecimal digits or a decimal number; false for
// anything else (value is then left alone).
bool stringToColor(const QString &text, ColorValue &value);

QColor toQColor(ColorValue c);
ColorValue fromQColor(const QColor &c);

// The sixteen standard colours in the order of the colour lists.
struct StandardColor {
    ColorValue value;
    const char *identifier;
};
extern const StandardColor kStandardColors[16];
// The name of standard colour 0..15 in the interface's language.
QString standardColorName(int index);
// Index 0..15 of a standard colour, -1 for any other value.
int standardColorIndex(ColorValue c);

// Registry value, in-memory colour and default of each kind, by registry number 1..7.
QString colorValueName(int n);   // "barva1" .. "barva7"
ColorValue defaultColor(int n);  // clNavy, clMaroon, clFuchsia, clBlue, clTeal, clBlue, clBlue
ColorValue &displayColor(int n); // barvasvatek .. barvaumrti

// Loads the seven colours from the settings; an empty value reads as black.
void prectibarvy();

// Colour of an event table row kind "1" .. "7" (column 5); black for any other.
kx::ColorValue barvaradku(const QString &rowKind);
// The same for the kind as a number 1..7 (reminders' RowKind).
kx::ColorValue barvaradku(int rowKind);

} // namespace kx
