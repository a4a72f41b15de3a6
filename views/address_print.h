#pragma once
// What the address book prints: its print settings in section [nast49], the data
// packet adresar.xml of the ticked addresses, and the text of a label or an
// envelope. The printed report is drawn from the ticked entries in memory; the
// file is written for whoever reads it beside the program.
#include "platform/box_report.h"
#include "views/address_book.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <vector>

namespace kx {
class IniDocument;

inline const QString kAddressPrintSection = QStringLiteral("nast49");
// Keys of that section the windows write one by one: the address book was opened
// once, the kind last saved and "do not ask again" of the save question.
inline const QString kAddressShownKey = QStringLiteral("zobr");
inline const QString kAddressSaveKindKey = QStringLiteral("uloztyp");
inline const QString kAddressSaveNoAskKey = QStringLiteral("ulnesp");
inline const QString kAddressPacketFile = QStringLiteral("adresar.xml");

enum class AddressStyle { List = 0, Labels = 1, Envelopes = 2 };

struct AddressPrintSettings {
    bool pscnanovy = false;                               // postcode on a line of its own
    bool volneradky = false;                              // an empty line after each address line
    bool zobosl = false, zoboti = false, zoboti2 = false; // salutation, title before, title after
    bool splitList = true;                                // the list in four columns (sloupcrad "1" = not split)
    AddressStyle style = AddressStyle::List;              // mainch
    int colnum = 1;                                       // label columns, 1 .. 10
    bool pevsir = false;                                  // fixed label height
    int pevsirnum = 45;                                   // in mm, 10 .. 99
    int obtyp = 0;                                        // envelope type 0, 1, 2 (custom)
    int usrspin1 = 50, usrspin2 = 50;                     // custom envelope offsets, mm
    bool zobr = false;                                    // the help message was shown
};

// Flags are on only for "1"; integers missing or unreadable take their defaults.
AddressPrintSettings readAddressPrintSettings(const IniDocument &doc);
// The keys the address book writes on close (flags "1" or deleted). Does not save.
// True when the section now reads otherwise than before: a close that changed
// nothing has nothing to save.
bool writeAddressPrintSettings(IniDocument &doc, const AddressPrintSettings &s);

// The data packet: Windows-1250 XML without an encoding attribute, one element a
// line, CR LF; a ROW per ticked entry (the one-off entry once edited), values escaped.
QByteArray addressDataPacket(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s);

// Title before, first name, surname and ", " title after, as printed.
QString addressNameLine(const cAdresa &a, const AddressPrintSettings &s);
// The lines of a label: salutation (when printed), name, street, then postcode ", "
// city on one line or city and postcode on two, country.
QStringList labelLines(const cAdresa &a, const AddressPrintSettings &s);

// The reports of the three styles, from the ticked entries (the one-off entry
// only once edited). Font: the user's choice (Arial 12 pt at first).
// List: one line per address, or four columns under `headings` (name, street,
// city, postcode) when split.
BoxReport addressListReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font,
                            const QStringList &headings);
// Labels: A4 portrait, 10 mm margins, colnum columns 15 mm apart.
BoxReport addressLabelsReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font);
// Envelopes: A4 landscape, one address a page at the envelope type's offsets.
BoxReport addressEnvelopesReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font);
// The offsets (left, top) in mm of an envelope type; type 2 takes the custom ones.
QPoint envelopeOffsets(const AddressPrintSettings &s);
BoxReport addressReport(const std::vector<cAdresa> &ticked, const AddressPrintSettings &s, const QFont &font,
                        const QStringList &headings);

} // namespace kx
