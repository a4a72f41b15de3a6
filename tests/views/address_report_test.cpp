// The printed address reports: labels across then down, envelopes at their offsets.
#include "views/address_print.h"

#include "support/pdftext.h"
#include "support/testenv.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

kx::cAdresa person(int n, const QString &first) {
    return kx::cAdresa(n,
                       {QString::fromUtf8("Vážený pan"), QString(), first, QString::fromUtf8("Novák"), QString(),
                        QString::fromUtf8("Dlouhá 5"), QStringLiteral("Praha"), QStringLiteral("110 00"), QString()});
}

// Paints the report into one PDF file in a directory that lives for the whole test program, so
// each call overwrites r.pdf. The writer's inner scope closes the file before it is read back as
// words with millimetre positions and a page count.
std::vector<kx::test::PdfWord> printed(const kx::BoxReport &r, int *pages) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    {
        QPdfWriter pdf(path);
        EXPECT_GT(kx::paintBoxReport(r, pdf), 0);
    }
    QString error;
    auto words = kx::test::pdfWords(path, pages, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return words;
}

// This shared font is the one whose size moves envelope addresses down in the tests below.
const QFont arial12{QStringLiteral("Arial"), 12};

TEST(AddressReport, EnvelopeTypeOnePutsTheFirstLineAtItsOffsetOnePagePerAddress) {
    kx::AddressPrintSettings s;
    s.style = kx::AddressStyle::Envelopes;
    s.obtyp = 1;
    s.zobosl = true;
    int pages = 0;
    // addressReport chooses the envelope layout from s.style, and each of the two addresses gets
    // its own page.
    const auto words =
        printed(kx::addressReport({person(1, QStringLiteral("Tom")), person(2, QStringLiteral("Eva"))}, s, arial12, {}),
                &pages);
    EXPECT_EQ(pages, 2);
    int found = 0;
    for (const auto &w : words)
        if (w.text == QString::fromUtf8("Vážený")) {
            ++found;
            // x 93 is the horizontal offset of type 1. y 172 is its vertical offset of 160 plus
            // the 12 of the font size.
            EXPECT_NEAR(w.xMm, 93, 1);
            EXPECT_NEAR(w.yMm, 172, 1);
        }
    EXPECT_EQ(found, 2);
    const kx::BoxReport r = kx::addressEnvelopesReport({person(1, QStringLiteral("Tom"))}, s, arial12);
    EXPECT_EQ(r.orientation, QPageLayout::Landscape);
}

TEST(AddressReport, EnvelopeOffsetsByType) {
    kx::AddressPrintSettings s;
    s.usrspin1 = 70;
    s.usrspin2 = 30;
    // Types 0 and 1 use fixed offsets. Type 2 takes usrspin1 and usrspin2 as its point, here 70
    // and 30.
    const std::pair<int, QPoint> cases[] = {{0, {125, 160}}, {1, {93, 160}}, {2, {70, 30}}};
    for (const auto &[type, at] : cases) {
        s.obtyp = type;
        EXPECT_EQ(kx::envelopeOffsets(s), at) << type;
    }
    // With empty lines the address is not moved down by the font size.
    s.obtyp = 1;
    s.volneradky = true;
    // So the top margin is the bare offset of 160, not the 172 that the printed envelope test
    // above finds with the font size added.
    EXPECT_DOUBLE_EQ(kx::addressEnvelopesReport({}, s, arial12).marginsMm.top(), 160);
}

TEST(AddressReport, LabelsFillAcrossThenDown) {
    kx::AddressPrintSettings s;
    s.style = kx::AddressStyle::Labels;
    s.colnum = 3;
    std::vector<kx::cAdresa> list;
    for (int i = 1; i <= 7; ++i)
        list.push_back(person(i, QStringLiteral("P%1").arg(i)));
    const kx::BoxReport r = kx::addressReport(list, s, arial12, {});
    // Four label lines at 16 report pixels each plus 15 give 4*16+15 = 79.
    EXPECT_NEAR(r.bandHeightMm, 20.9, 0.01); // 79 report pixels
    // Three columns share 190 mm less two 15 mm gaps, so (190 - 30) / 3 = 53.33 mm each.
    EXPECT_NEAR(kx::columnWidthMm(r), (190.0 - 15 * 2) / 3, 1e-9);
    int pages = 0;
    const auto words = printed(r, &pages);
    EXPECT_EQ(pages, 1);
    std::map<int, std::pair<double, double>> at; // label number -> x, y of its name
    for (const auto &w : words)
        if (w.text.startsWith(QLatin1Char('P')) && w.text.size() == 2)
            at[w.text.mid(1).toInt()] = {w.xMm, w.yMm};
    ASSERT_EQ(at.size(), 7u);
    const double colW = (190.0 - 30) / 3;
    for (int i = 1; i <= 7; ++i) {
        const int row = (i - 1) / 3, col = (i - 1) % 3;
        // A label starts 10 mm from the left plus one column width and one gap for each column
        // before it. Label 5 is in row 1, column 1, so x = 10 + 68.33 = 78.33 mm and it sits 20.9
        // mm below label 1.
        EXPECT_NEAR(at[i].first, 10 + col * (colW + 15), 1) << i;
        EXPECT_NEAR(at[i].second - at[1].second, row * 20.9, 0.5) << i;
    }
    // The salutation is off: no label shows it.
    for (const auto &w : words)
        EXPECT_NE(w.text, QString::fromUtf8("Vážený"));
}

TEST(AddressReport, LabelHeightFollowsTheItemsEmptyLinesAndFixedHeight) {
    kx::AddressPrintSettings s;
    s.zobosl = true;
    s.pscnanovy = true;
    // With the salutation and the separate postcode line a label has six lines, and 6*16+15 = 111
    // report pixels.
    EXPECT_NEAR(kx::addressLabelsReport({}, s, arial12).bandHeightMm, kx::reportPixelsToMm(6 * 16 + 15), 1e-9);
    s.volneradky = true;
    // volneradky adds seven more steps of 16, so the height becomes 111 + 112 = 223 report pixels.
    EXPECT_NEAR(kx::addressLabelsReport({}, s, arial12).bandHeightMm, kx::reportPixelsToMm(6 * 16 + 15 + 16 * 7), 1e-9);
    s.pevsir = true;
    s.pevsirnum = 45;
    // With pevsir set, the height is exactly pevsirnum millimetres instead of the computed value.
    EXPECT_DOUBLE_EQ(kx::addressLabelsReport({}, s, arial12).bandHeightMm, 45);
}

TEST(AddressReport, ManyLabelsRunOntoFurtherPagesAndTheUneditedNewEntryIsLeftOut) {
    kx::AddressPrintSettings s;
    s.colnum = 2;
    // The leading default entry is dropped, so 40 bands remain for the 40 people.
    std::vector<kx::cAdresa> list{kx::cAdresa()};
    for (int i = 1; i <= 40; ++i)
        list.push_back(person(i, QStringLiteral("P%1").arg(i)));
    const kx::BoxReport r = kx::addressLabelsReport(list, s, arial12);
    EXPECT_EQ(r.bands.size(), 40u);
    const auto pages = kx::layoutBoxReport(r);
    // 277 mm of a page hold 13 rows of 20.9 mm: 26 labels a page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 26u);
    EXPECT_EQ(pages[1].size(), 14u);
    for (const auto &page : pages)
        for (const auto &t : page)
            EXPECT_LE(t.mm.bottom(), 287.0 + 1e-9);
}

TEST(AddressReport, SplitListHasHeadingsOnEveryPageAndTheLineListJoinsTheParts) {
    kx::AddressPrintSettings s;
    std::vector<kx::cAdresa> list;
    for (int i = 1; i <= 80; ++i)
        list.push_back(person(i, QStringLiteral("P%1").arg(i)));
    const QStringList headings{QString::fromUtf8("Jméno"), QStringLiteral("Ulice"), QString::fromUtf8("Město"),
                               QString::fromUtf8("PSČ")};
    // With the default splitList the list is broken into parts, and every page starts with the
    // first heading.
    const auto pages = kx::layoutBoxReport(kx::addressListReport(list, s, arial12, headings));
    ASSERT_GT(pages.size(), 1u);
    for (const auto &page : pages)
        EXPECT_EQ(page.front().text, QString::fromUtf8("Jméno"));
    s.splitList = false;
    s.zobosl = true;
    // With splitList off there is one line per address. The salutation and the name are joined
    // with spaces, and the other parts with commas.
    const QStringList lines = kx::boxReportLines(
        kx::layoutBoxReport(kx::addressListReport({person(1, QStringLiteral("Tom"))}, s, arial12, headings)));
    EXPECT_EQ(lines, QStringList{QString::fromUtf8("Vážený pan Tom Novák, Dlouhá 5, Praha, 110 00")});
}

} // namespace

namespace {

TEST(AddressReportFiles, TextHtmlAndDelimitedTextOfTheAddresses) {
    kx::AddressPrintSettings s;
    s.zobosl = true;
    // The surname is markup text and the street holds a semicolon, so that HTML escaping and
    // delimited quoting are both exercised.
    const kx::cAdresa a(1, {QString::fromUtf8("Vážený pan"), QString(), QStringLiteral("Tom & \"Jerry\""),
                            QStringLiteral("<b>"), QString(), QString::fromUtf8("Dlouhá 5; dvůr"),
                            QStringLiteral("Praha"), QStringLiteral("110 00"), QString()});
    const kx::BoxReport labels = kx::addressLabelsReport({a}, s, QFont());
    // The five label lines, the last of them empty, each end with CR LF, and one more CR LF
    // follows them.
    const QString text = QString::fromUtf8(kx::exportBoxReport(labels, kx::BoxExport::Text));
    EXPECT_EQ(text,
              QString::fromUtf8("Vážený pan\r\nTom & \"Jerry\" <b>\r\nDlouhá 5; dvůr\r\n110 00, Praha\r\n\r\n\r\n"));
    const QString html = QString::fromUtf8(kx::exportBoxReport(labels, kx::BoxExport::Html));
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "<td>Vážený pan<br>Tom &amp; &quot;Jerry&quot; &lt;b&gt;<br>Dlouhá 5; dvůr<br>110 00, Praha<br></td>")));
    // The raw <b> never reaches the HTML, only its escaped form does.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    s.zobosl = false;
    // With the salutation off, the row has four cells. A quote inside a quoted cell is written
    // doubled.
    const kx::BoxReport list = kx::addressListReport({a}, s, QFont(), {QStringLiteral("Jméno")});
    // The headings are not exported; a cell with ";", "," or '"' is quoted.
    EXPECT_EQ(QString::fromUtf8(kx::exportBoxReport(list, kx::BoxExport::Delimited)),
              QString::fromUtf8("\"Tom & \"\"Jerry\"\" <b>\";\"Dlouhá 5; dvůr\";Praha;110 00\r\n"));
}

} // namespace
