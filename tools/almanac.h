#pragma once
// The almanac, weather sayings and on-this-day collections as line lists for a day
// or a whole month, and the web links of almanac entries.
#include "platform/ini.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kx {

// The entries of a day (1..31) unchanged; for day 0 the whole month: before the
// first entry of each day that has entries a header "14. 3.", each entry after
// three blanks.
QStringList almanacLines(const IniDocument &doc, int day, int month);
// Weather sayings: mode 0 the day part only; 1 the month's sayings, one empty line
// when there was at least one, then the day part; 2 the month's sayings only.
QStringList sayingsLines(const IniDocument &doc, int day, int month, int mode);

// The same from the files of the UI language (cislojazyka), found beside the
// program; a missing file reads as empty.
QStringList nactikalendarium(int day, int month);
QStringList nactistalose(int day, int month);
QStringList nactipranostiky(int day, int month, int mode);

// Percent encoding of the Windows-1250 bytes: letters, digits, "-", "." and "_"
// stay, a space is "+" (or "%20" without the flag), every other byte "%XX".
QByteArray URLEncode(const QString &text, bool spacesAsPlus);

// The web page of an almanac entry: web + "/kalendarium.php?o=" + the encoded line
// (+ "&lng=" + language when language > 0), as the exact bytes to open. Empty when
// the line encodes to nothing or the web address is not set.
QByteArray almanacLink(const QString &web, const QString &line, int language);

} // namespace kx
