// What the address book prints: its settings, the data packet and a label's lines.
#include "views/address_print.h"

#include "platform/cp1250.h"
#include "platform/ini.h"

#include "support/testenv.h"

namespace {

// Builds the fixture entry. The first name holds '&' and quotes for the escaping checks. The slots
// left empty come out as empty values, for example Stat="".
kx::cAdresa tom() {
    return kx::cAdresa(1, {QString::fromUtf8("Vážený pan"), QString(), QStringLiteral("Tom & \"Jerry\""),
                           QString::fromUtf8("Novák"), QString(), QString::fromUtf8("Dlouhá 5"),
                           QStringLiteral("Praha"), QStringLiteral("110 00"), QString()});
}

TEST(AddressPrint, ThePacketEscapesEveryValueAndListsThePrintedItems) {
    kx::AddressPrintSettings s;
    s.zobosl = true;
    kx::cAdresa untouchedNew; // the one-off entry, never edited: no row
    // The packet comes back as CP1250 bytes, so it is decoded before the lines are compared. The
    // default entry yields no ROW, which leaves exactly one row.
    const QString packet = kx::cp1250::decode(kx::addressDataPacket({untouchedNew, tom()}, s));
    const QStringList lines = packet.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.first(), QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>"));
    EXPECT_EQ(lines.filter(QStringLiteral("<ROW ")),
              QStringList{QString::fromUtf8("<ROW Jmeno=\"Tom &amp; &quot;Jerry&quot;\" Prijmeni=\"Novák\" "
                                            "Ulice=\"Dlouhá 5\" Mesto=\"Praha\" Psc=\"110 00\" Stat=\"\" "
                                            "Osloveni=\"Vážený pan\"/>")});
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("</ROWDATA></DATAPACKET>"));
    EXPECT_TRUE(lines.last().isEmpty()); // every line ends with CR LF
    // Counts the FIELD declarations, which number nine, while the ROW above carries seven
    // attributes.
    EXPECT_EQ(lines.filter(QStringLiteral("<FIELD ")).size(), 9);
}

TEST(AddressPrint, LabelsWritePostcodeCommaAndCityWithOneBlank) {
    kx::AddressPrintSettings s;
    // With default settings a label has four lines: the name, the street, the postcode then a
    // comma and the city, and a trailing empty line.
    EXPECT_EQ(kx::labelLines(tom(), s),
              QStringList({QString::fromUtf8("Tom & \"Jerry\" Novák"), QString::fromUtf8("Dlouhá 5"),
                           QStringLiteral("110 00, Praha"), QString()}));
    // pscnanovy moves the postcode onto its own line after the city, and zobosl adds the
    // salutation as the first line. Only the first five lines are compared.
    s.pscnanovy = true;
    s.zobosl = true;
    EXPECT_EQ(kx::labelLines(tom(), s).mid(0, 5),
              QStringList({QString::fromUtf8("Vážený pan"), QString::fromUtf8("Tom & \"Jerry\" Novák"),
                           QString::fromUtf8("Dlouhá 5"), QStringLiteral("Praha"), QStringLiteral("110 00")}));
}

class AddressPrintSettingsTest : public kx::test::Fixture {};

TEST_F(AddressPrintSettingsTest, LabelsThenEnvelopesAreStoredAsTheyWereLeft) {
    kx::IniDocument doc;
    // An empty document yields the defaults, among them splitList on and pevsirnum 45.
    kx::AddressPrintSettings s = kx::readAddressPrintSettings(doc);
    EXPECT_TRUE(s.splitList);
    EXPECT_EQ(s.pevsirnum, 45);
    // The style is set to Labels and then to Envelopes, and colnum still keeps the value chosen
    // while on labels.
    s.style = kx::AddressStyle::Labels;
    s.colnum = 3;
    s.style = kx::AddressStyle::Envelopes;
    s.obtyp = 1;
    s.zobr = true;
    kx::writeAddressPrintSettings(doc, s);
    // Reads one key of the nast49 section back as its stored text.
    auto value = [&](const char *k) { return doc.readString(QStringLiteral("nast49"), QString::fromLatin1(k)); };
    // mainch holds the style left last, so the envelopes are stored as 2. usrspin1 and usrspin2
    // were never set, and they are written with their default of 50.
    EXPECT_EQ(value("mainch"), "2");
    EXPECT_EQ(value("obtyp"), "1");
    EXPECT_EQ(value("colnum"), "3");
    EXPECT_EQ(value("pevsirnum"), "45");
    EXPECT_EQ(value("usrspin1"), "50");
    EXPECT_EQ(value("usrspin2"), "50");
    EXPECT_EQ(value("zobr"), "1");
    // These three keys stay unwritten in nast49, so their values are not kept in this document.
    for (const char *absent : {"sloupcrad", "zobosl", "pscnanovy"})
        EXPECT_FALSE(doc.valueExists(QStringLiteral("nast49"), QString::fromLatin1(absent))) << absent;
    // Reading the written document back restores the style and the numbers set above.
    const kx::AddressPrintSettings back = kx::readAddressPrintSettings(doc);
    EXPECT_EQ(back.style, kx::AddressStyle::Envelopes);
    EXPECT_EQ(back.colnum, 3);
    EXPECT_EQ(back.obtyp, 1);
}

} // namespace
