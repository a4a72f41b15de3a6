/*
 * Reads and writes the address book's print settings in one INI section, renders the ticked
 * entries as an XML data packet, as label or envelope text, and as a list, label or envelope
 * report. The packet and all three reports skip the unnumbered one-off entry until it has been
 * edited. Flags are stored as "1" or by deleting the key, so reading treats anything but "1" as
 * off. addressReport picks the report builder from the stored style.
 */
#include "views/address_print.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "views/section_reading.h"

#include <algorithm>

namespace kx {

namespace {
// Only the exact text "1" is on; a missing key, "0" or any other text reads as off.
bool flag(const IniDocument &doc, const char *key) {
    return doc.readString(kAddressPrintSection, QString::fromLatin1(key)) == QLatin1String("1");
}
int number(const IniDocument &doc, const char *key, int def) {
    return doc.readInteger(kAddressPrintSection, QString::fromLatin1(key), def);
}
// Off removes the key instead of writing "0", so the section holds only the flags that are on.
void putFlag(IniDocument &doc, const char *key, bool on) {
    if (on)
        doc.writeString(kAddressPrintSection, QString::fromLatin1(key), QStringLiteral("1"));
    else
        doc.deleteKey(kAddressPrintSection, QString::fromLatin1(key));
}
} // namespace

AddressPrintSettings readAddressPrintSettings(const IniDocument &doc) {
    AddressPrintSettings s;
    s.pscnanovy = flag(doc, "pscnanovy");
    s.volneradky = flag(doc, "volneradky");
    s.zobosl = flag(doc, "zobosl");
    s.zoboti = flag(doc, "zoboti");
    s.zoboti2 = flag(doc, "zoboti2");
    // Stored inverted: "1" means a single-column list, so a missing key gives the default split
    // list.
    s.splitList = !flag(doc, "sloupcrad");
    const QString style = doc.readString(kAddressPrintSection, QStringLiteral("mainch"));
    // "1" gives labels, "2" envelopes; a missing key or any other text gives the list.
    s.style = style == QLatin1String("1")   ? AddressStyle::Labels
              : style == QLatin1String("2") ? AddressStyle::Envelopes
                                            : AddressStyle::List;
    // Out-of-range values are pulled to the nearest bound: stored 0 gives 1 column, 25 gives 10.
    s.colnum = std::clamp(number(doc, "colnum", 1), 1, 10);
    s.pevsir = flag(doc, "pevsir");
    s.pevsirnum = std::clamp(number(doc, "pevsirnum", 45), 10, 99);
    s.obtyp = number(doc, "obtyp", 0);
    // Out of range falls back to type 0 rather than the nearest bound: stored 5 gives 0, not 2.
    if (s.obtyp < 0 || s.obtyp > 2)
        s.obtyp = 0;
    s.usrspin1 = std::clamp(number(doc, "usrspin1", 50), 1, 999);
    s.usrspin2 = std::clamp(number(doc, "usrspin2", 50), 1, 999);
    s.zobr = flag(doc, "zobr");
    return s;
}

bool writeAddressPrintSettings(IniDocument &doc, const AddressPrintSettings &s) {
    // Every write runs inside rewriteSection, and its result is returned unchanged.
    return rewriteSection(doc, kAddressPrintSection, [&] {
        putFlag(doc, "pscnanovy", s.pscnanovy);
        putFlag(doc, "volneradky", s.volneradky);
        putFlag(doc, "zobosl", s.zobosl);
        putFlag(doc, "zoboti", s.zoboti);
        putFlag(doc, "zoboti2", s.zoboti2);
        // Written inverted to match the read: a split list deletes sloupcrad.
        putFlag(doc, "sloupcrad", !s.splitList);
        // List deletes mainch so that the absent key reads back as List; the other styles store 1
        // or 2, the values the read expects.
        if (s.style == AddressStyle::List)
            doc.deleteKey(kAddressPrintSection, QStringLiteral("mainch"));
        else
            doc.writeInteger(kAddressPrintSection, QStringLiteral("mainch"), int(s.style));
        doc.writeInteger(kAddressPrintSection, QStringLiteral("colnum"), s.colnum);
        putFlag(doc, "pevsir", s.pevsir);
        doc.writeInteger(kAddressPrintSection, QStringLiteral("pevsirnum"), s.pevsirnum);
        doc.writeInteger(kAddressPrintSection, QStringLiteral("obtyp"), s.obtyp);
        doc.writeInteger(kAddressPrintSection, QStringLiteral("usrspin1"), s.usrspin1);
        doc.writeInteger(kAddressPrintSection, QStringLiteral("usrspin2"), s.usrspin2);
        // zobr is written as "1" or "0" instead of going through putFlag; either way the read sees
        // only "1" as on.
        doc.writeString(kAddressPrintSection, QStringLiteral("zobr"),
                        s.zobr ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

QByteArray addressDataPacket(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s) {
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>")
          << QStringLiteral("<DATAPACKET Version=\"2.0\">") << QStringLiteral("<METADATA>")
          << QStringLiteral("<FIELDS>");
    // All nine fields are declared whatever the settings are; the rows below carry only the
    // attributes that are switched on.
    for (const char *f : {"Osloveni", "Jmeno", "Prijmeni", "Ulice", "Mesto", "Psc", "Stat", "Titulpred", "Titulza"})
        lines << QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"string\" WIDTH=\"70\"/>").arg(QLatin1String(f));
    lines << QStringLiteral("</FIELDS>") << QStringLiteral("</METADATA>") << QStringLiteral("<ROWDATA>");
    for (const cAdresa &a : ticked) {
        // Number 0 is the one-off entry; it is left out until setField has marked it changed.
        if (a.cislo() == 0 && !a.zmeneno())
            continue;
        QString row = QStringLiteral("<ROW");
        auto attr = [&](const char *name, const QString &value) {
            // Escaping turns &, <, > and " into entities, so a value cannot close the
            // double-quoted attribute.
            row += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value.toHtmlEscaped() +
                   QLatin1Char('"');
        };
        attr("Jmeno", a.jmeno());
        attr("Prijmeni", a.prijmeni());
        attr("Ulice", a.ulice());
        attr("Mesto", a.mesto());
        attr("Psc", a.psc());
        attr("Stat", a.stat());
        if (s.zobosl)
            attr("Osloveni", a.osloveni());
        if (s.zoboti)
            attr("Titulpred", a.titulpred());
        if (s.zoboti2)
            attr("Titulza", a.titulza());
        lines << row + QStringLiteral("/>");
    }
    lines << QStringLiteral("</ROWDATA></DATAPACKET>");
    QByteArray out;
    for (const QString &l : lines)
        out += cp1250::encode(l) + "\r\n";
    return out;
}

QString addressNameLine(const cAdresa &a, const AddressPrintSettings &s) {
    QString line;
    // A title is added only when it is shown and not empty, so no stray blank or comma appears:
    // "Ing.", "Jan", "Novák" and "CSc." give "Ing. Jan Novák, CSc.".
    if (s.zoboti && !a.titulpred().isEmpty())
        line += a.titulpred() + QLatin1Char(' ');
    line += a.jmeno() + QLatin1Char(' ') + a.prijmeni();
    if (s.zoboti2 && !a.titulza().isEmpty())
        line += QStringLiteral(", ") + a.titulza();
    return line;
}

QStringList labelLines(const cAdresa &a, const AddressPrintSettings &s) {
    QStringList lines;
    if (s.zobosl)
        lines << a.osloveni();
    lines << addressNameLine(a, s) << a.ulice();
    if (s.pscnanovy) {
        lines << a.mesto() << a.psc();
    } else {
        // Postcode, ", " and the city with one blank.
        QString town = a.psc();
        // The ", " goes in only when both parts exist: "11000" and "Praha" give "11000, Praha",
        // and an empty city gives just "11000".
        if (!a.psc().isEmpty() && !a.mesto().isEmpty())
            town += QStringLiteral(", ");
        lines << town + a.mesto();
    }
    lines << a.stat();
    // An empty line follows every line, the country included, so five lines become ten.
    if (s.volneradky) {
        QStringList spaced;
        for (const QString &l : lines)
            spaced << l << QString();
        return spaced;
    }
    return lines;
}

namespace {
// Pointers into ticked, valid only while that vector lives; the same skip rule as the data packet.
std::vector<const cAdresa *> printed(const std::vector<cAdresa> &ticked) {
    std::vector<const cAdresa *> out;
    for (const cAdresa &a : ticked)
        if (a.cislo() != 0 || a.zmeneno())
            out.push_back(&a);
    return out;
}
// A font sized in pixels has no point size, so 12 points is used instead.
double fontPoints(const QFont &font) { return font.pointSizeF() > 0 ? font.pointSizeF() : 12.0; }
QString listName(const cAdresa &a, const AddressPrintSettings &s) {
    QString name;
    if (s.zobosl && !a.osloveni().isEmpty())
        name += a.osloveni() + QLatin1Char(' ');
    return name + addressNameLine(a, s);
}
} // namespace

BoxReport addressListReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font,
                            const QStringList &headings) {
    BoxReport r;
    r.font = font;
    const double fs = fontPoints(font);
    // The band is the font size plus 10 and the text box the font size plus 5, both converted by
    // reportPixelsToMm.
    r.bandHeightMm = reportPixelsToMm(fs + 10);
    const double boxH = reportPixelsToMm(fs + 5);
    // Left edges of the four columns in mm; each box is as wide as the gap to the next edge, and
    // the last one gets width 0.
    static const double columnsMm[] = {0, 52.92, 110.07, 162.98};
    if (s.splitList) {
        r.headerHeightMm = 9.26;
        for (int i = 0; i < 4; ++i)
            r.header.push_back(
                {columnsMm[i], 2.12, i < 3 ? columnsMm[i + 1] - columnsMm[i] : 0, 0, headings.value(i), true});
    }
    for (const cAdresa *a : printed(ticked)) {
        Band band;
        if (s.splitList) {
            QString postcode = a->psc();
            if (!a->stat().isEmpty())
                postcode += QStringLiteral(", ") + a->stat();
            const QString texts[] = {listName(*a, s), a->ulice(), a->mesto(), postcode};
            for (int i = 0; i < 4; ++i)
                band.push_back({columnsMm[i], 0, i < 3 ? columnsMm[i + 1] - columnsMm[i] : 0, boxH, texts[i]});
        } else {
            QString line = listName(*a, s);
            // Empty parts are skipped, so a missing street gives "name, town" rather than "name, ,
            // town".
            for (const QString &part : {a->ulice(), a->mesto(), a->psc(), a->stat()})
                if (!part.isEmpty())
                    line += QStringLiteral(", ") + part;
            band.push_back({0, 0, 0, boxH, line});
        }
        r.bands.push_back(std::move(band));
    }
    return r;
}

BoxReport addressLabelsReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font) {
    BoxReport r;
    r.font = font;
    r.columns = std::clamp(s.colnum, 1, 10);
    r.columnSpaceMm = 15;
    const double fs = fontPoints(font);
    // Six lines at most (salutation, name, street, city, postcode, country); one fewer without a
    // salutation and one fewer when postcode and city share a line.
    const int lines = 6 - (s.zobosl ? 0 : 1) - (s.pscnanovy ? 0 : 1);
    // At 12 points with four lines: 4 × 16 + 15 = 79, and empty lines add 16 × 5 = 80 to reach
    // 159.
    double px = lines * (fs + 4) + 15;
    if (s.volneradky)
        px += (fs + 4) * (lines + 1);
    // A fixed height uses pevsirnum directly in mm and ignores the font.
    r.bandHeightMm = s.pevsir ? double(s.pevsirnum) : reportPixelsToMm(px);
    for (const cAdresa *a : printed(ticked))
        r.bands.push_back({TextBox{0, 0, 0, 0, labelLines(*a, s).join(QLatin1Char('\n'))}});
    return r;
}

QPoint envelopeOffsets(const AddressPrintSettings &s) {
    // Type 1 is at (93, 160), type 2 uses the user's offsets, and type 0 and any other value fall
    // back to (125, 160).
    switch (s.obtyp) {
    case 1: return {93, 160};
    case 2: return {s.usrspin1, s.usrspin2};
    default: return {125, 160};
    }
}

BoxReport addressEnvelopesReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font) {
    BoxReport r;
    r.font = font;
    r.orientation = QPageLayout::Landscape;
    const QPoint at = envelopeOffsets(s);
    // Without empty lines the address moves down by the font size, taken as mm.
    r.marginsMm = QMarginsF(at.x(), at.y() + (s.volneradky ? 0.0 : fontPoints(font)), 0, 10);
    r.bandHeightMm = 57.94;
    r.pageBreakPerBand = true;
    for (const cAdresa *a : printed(ticked))
        r.bands.push_back({TextBox{0, 0, 116.95, 53.18, labelLines(*a, s).join(QLatin1Char('\n'))}});
    return r;
}

BoxReport addressReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font,
                        const QStringList &headings) {
    // Any style other than labels or envelopes gives the list.
    switch (s.style) {
    case AddressStyle::Labels: return addressLabelsReport(ticked, s, font);
    case AddressStyle::Envelopes: return addressEnvelopesReport(ticked, s, font);
    default: return addressListReport(ticked, s, font, headings);
    }
}

} // namespace kx
