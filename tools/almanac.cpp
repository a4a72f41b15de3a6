/*
 * Turns the almanac, on-this-day and weather-sayings collections into display lines, and builds
 * percent-encoded web links for almanac entries. Each nacti* function finds the file for the
 * current UI language and loads it into an IniDocument. It then passes that document to
 * almanacLines or sayingsLines, and both of those rest on dayPart. URLEncode feeds almanacLink,
 * which joins the encoded entry onto the user's site address.
 */
#include "tools/almanac.h"

#include "platform/cp1250.h"
#include "platform/folders.h"
#include "reminders/header.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QUrl>

namespace kx {

namespace {

// Day 0 walks days 1 to 31 of the month. A day whose lookup returns nothing adds no header, so the
// loop needs no month length.
QStringList dayPart(const IniDocument &doc, int day, int month) {
    if (day != 0)
        return almanacDayEntries(doc, month, day);
    QStringList out;

    for (int d = 1; d <= 31; ++d) {
        const QStringList entries = almanacDayEntries(doc, month, d);
        if (entries.isEmpty())
            continue;
        out.append(dayMonthNumeric(d, month));
        for (const QString &e : entries)
            out.append(QStringLiteral("   ") + e);
    }
    return out;
}

IniDocument loadCollection(const QString &fileName) {
    // When findDataFile finds no path, this default empty document is returned, so the lookups on
    // it yield no lines.
    IniDocument doc;
    const QString path = findDataFile(fileName);
    if (!path.isEmpty())
        doc.load(path);
    return doc;
}

} // namespace

QStringList almanacLines(const IniDocument &doc, int day, int month) { return dayPart(doc, day, month); }

QStringList sayingsLines(const IniDocument &doc, int day, int month, int mode) {
    if (mode == 0)
        return dayPart(doc, day, month);
    // Any mode other than 0 and 2 takes this path and behaves as mode 1.
    QStringList out = almanacMonthEntries(doc, month);
    if (mode == 2)
        return out;
    if (!out.isEmpty())
        out.append(QString());
    return out + dayPart(doc, day, month);
}

QStringList nactikalendarium(int day, int month) {
    return almanacLines(loadCollection(almanacFileName(textsState().cislojazyka)), day, month);
}

QStringList nactistalose(int day, int month) {
    return almanacLines(loadCollection(onThisDayFileName(textsState().cislojazyka)), day, month);
}

QStringList nactipranostiky(int day, int month, int mode) {
    return sayingsLines(loadCollection(sayingsFileName(textsState().cislojazyka)), day, month, mode);
}

QByteArray URLEncode(const QString &text, bool spacesAsPlus) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Works on the bytes from cp1250::encode, so each output group stands for one encoded byte,
    // not for one QString character.
    for (const char ch : cp1250::encode(text)) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_') {
            out.append(char(b));
        } else if (b == ' ') {
            out.append(spacesAsPlus ? "+" : "%20");
        } else {
            out.append('%');
            // High nibble, then low nibble: the byte 0x2F ("/") becomes "%2F".
            out.append(hex[b >> 4]);
            out.append(hex[b & 15]);
        }
    }
    return out;
}

QByteArray almanacLink(const QString &web, const QString &line, int language) {
    const QByteArray value = URLEncode(line, true);
    if (value.isEmpty())
        return {};
    // The site address is the user's setting: Qt encodes it; the value goes as the bytes made here.
    const QUrl base = QUrl::fromUserInput(web.trimmed());
    if (web.trimmed().isEmpty() || !base.isValid())
        return {};
    QByteArray url = base.toEncoded();
    // Trailing slashes are dropped so the joined path never holds "//", whether or not the user's
    // address ended with a slash.
    while (url.endsWith('/'))
        url.chop(1);
    url += "/kalendarium.php?o=" + value;
    // A language of 0 or less leaves the parameter out.
    if (language > 0)
        url += "&lng=" + QByteArray::number(language);
    return url;
}

} // namespace kx
