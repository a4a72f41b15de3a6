// The detailed table's cells, order, hidden columns and semicolon-separated file.
#include "views/detailed_table.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

namespace {

// Returns a fresh document, parsed from UTF-8 test text encoded to CP1250.
kx::IniDocument doc(const char *utf8) {
    kx::IniDocument d;
    d.parse(kx::cp1250::encode(QString::fromUtf8(utf8)));
    return d;
}

// A spreadsheet's reading of one line: quoted cells may hold ";" and doubled quotes.
QStringList readCsvLine(const QString &line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    // Walks the line once, switching between quoted and unquoted reading.
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            // Inside quotes, a doubled quotation mark stands for one literal quote, and i skips
            // past its second half.
            if (ch == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                cell += ch;
                ++i;
            } else if (ch == QLatin1Char('"')) {
                // A lone quote closes the quoted part, and the quote itself is never kept in the
                // cell.
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(';')) {
            cells << cell;
            cell.clear();
        } else {
            cell += ch;
        }
    }
    // Pushed after the loop, so the last cell is kept. An empty line gives one empty cell, and a
    // trailing semicolon gives an empty last cell.
    cells << cell;
    return cells;
}

class DetailTableTest : public kx::test::Fixture {
protected:
    void SetUp() override { kx::assignCzechTexts(); }
    static kx::DetailTable all(const kx::IniDocument &d) {
        // Under TickRule::OnlyOne, a category with no [check] entry is left out, as
        // ACategoryWithoutItsTickIsLeftOutHereOnly shows.
        return kx::buildDetailTable(d, kx::readCategoryTicks(d, kx::categoryItems(d), kx::TickRule::OnlyOne));
    }
};

TEST_F(DetailTableTest, CsvHoldsEveryColumnWithTheHeaderRow) {
    const auto d = doc("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\nds=24\nms=5\ndn=6\nmn=3\nrn=1986\ntl=123\n"
                       "au=Dlouhá 5\nam=Praha\nap=110 00\npz=a\\nb\\n\n"
                       "[check]\n*nezařazeno=1\n");
    const kx::DetailTable t = all(d);
    ASSERT_EQ(t.rows.size(), 1u);
    // One header row and one record row, each ended by CRLF and encoded to CP1250. The address is
    // joined with commas and quoted, the signs follow from the 6.3.1986 birth date, and the note's
    // line breaks become blanks.
    const QByteArray expected = kx::cp1250::encode(QString::fromUtf8(
        ";Jméno;Příjmení;Přezdívka;Svátek;Narozeniny;Svatba;Úmrtí;Jiné výročí;Jiné výročí.;Telefon;2. telefon;Mobil;"
        "Fax;E-mail;2. e-mail;Adresa;Znamení zvěrokruhu;Čínský horoskop;Poznámky; \r\n"
        "1;Jana;Nováková;;24.5.;6.3.1986;;;;;123;;;;;;\"Dlouhá 5, Praha, 110 00\";Ryby;Tygr;a b ;\r\n"));
    EXPECT_EQ(kx::detailCsv(t.headers, t.rows), expected);
}

TEST_F(DetailTableTest, QuotedCellsDoubleTheirQuotationMarks) {
    const QString note = QString::fromUtf8("řekl \"ano; ne\"");
    // The cell is wrapped in quotes and each quote inside is doubled.
    EXPECT_EQ(kx::csvCell(note), QString::fromUtf8("\"řekl \"\"ano; ne\"\"\""));
    // A comma alone is enough to cause quoting, while plain text stays bare.
    EXPECT_EQ(kx::csvCell(QStringLiteral("a,b")), QStringLiteral("\"a,b\""));
    EXPECT_EQ(kx::csvCell(QStringLiteral("plain")), QStringLiteral("plain"));
    // The quoted cell reads back whole even though it contains a semicolon.
    EXPECT_EQ(readCsvLine(QStringLiteral("1;") + kx::csvCell(note) + QStringLiteral(";x")),
              QStringList({QStringLiteral("1"), note, QStringLiteral("x")}));
}

TEST_F(DetailTableTest, CellsOfDatesAddressAndSigns) {
    const auto d = doc("[pocet]\npocet=2\n"
                       "[1]\njm=A\npr=B\ndn=6\nmn=3\nrn=999\ndp=1\nmp=2\nrp=2000\nud=Promoce\ndj=3\nmj=4\n"
                       "au=Dlouhá 5\nam=Praha\n"
                       "[2]\njm=C\npr=D\nap=110 00\n");
    const kx::DetailRow a = kx::detailRow(d, 1), b = kx::detailRow(d, 2);
    // The birth year 999 prints as day and month only.
    EXPECT_EQ(a.cell(5), "6.3.");
    EXPECT_EQ(a.cell(6), "1.2.2000");
    // The other anniversary puts its ud label before its date.
    EXPECT_EQ(a.cell(8), "Promoce: 3.4.");
    // Missing address parts are left out of the join, so there is no stray comma; a postcode alone
    // stands by itself.
    EXPECT_EQ(a.cell(16), QString::fromUtf8("Dlouhá 5, Praha"));
    EXPECT_EQ(a.cell(17), "Ryby");
    EXPECT_EQ(a.cell(18), ""); // no year, no Chinese sign
    EXPECT_EQ(b.cell(16), "110 00");
}

TEST_F(DetailTableTest, AnEditedRecordShowsWhatWasWrittenSinceTheLoad) {
    auto d = doc("[pocet]\npocet=2\n[1]\njm=Jana\npr=Nová\npz=a\\nb\n[2]\njm=Petr\npr=Malý\n");
    // Values written after parsing are what detailRow reads, with no reload.
    d.writeString(QStringLiteral("1"), QStringLiteral("pr"), QString::fromUtf8("Šťastná"));
    d.writeString(QStringLiteral("1"), QStringLiteral("pz"), QString::fromUtf8("řekl \"ano\"\\npak ne"));
    d.writeString(QStringLiteral("1"), QStringLiteral("dn"), QStringLiteral("6"));
    d.writeString(QStringLiteral("1"), QStringLiteral("mn"), QStringLiteral("3"));
    kx::DetailRow r = kx::detailRow(d, 1);
    EXPECT_EQ(r.cell(2), QString::fromUtf8("Šťastná"));
    EXPECT_EQ(r.cell(5), "6.3.");
    // An escaped line break in a written note also reads as a blank.
    EXPECT_EQ(r.cell(19), QString::fromUtf8("řekl \"ano\" pak ne"));
    // The record moved into another number keeps every other cell.
    r.renumber(12);
    EXPECT_EQ(r.record, 12);
    EXPECT_EQ(r.cell(0), "12");
    EXPECT_EQ(r.cell(1), "Jana");
    EXPECT_EQ(r.cell(17), "Ryby");
    // Only columns 0, 2 and 19 are written, and column 0's header cell is empty. The note is
    // quoted because of its quote marks.
    EXPECT_EQ(
        kx::detailCsv(kx::detailHeaders(), {r}, {0, 2, 19}),
        kx::cp1250::encode(QString::fromUtf8(";Příjmení;Poznámky\r\n12;Šťastná;\"řekl \"\"ano\"\" pak ne\"\r\n")));
}

TEST_F(DetailTableTest, FirstOpeningHidesTheRarelyUsedColumnsOnce) {
    kx::IniDocument d = doc("[pocet]\npocet=0\n");
    const QStringList headers = kx::detailHeaders();
    // On first use it writes ten default hidden headers, each set to 1, and returns true.
    ASSERT_TRUE(kx::writeDefaultHiddenColumns(d, headers));
    EXPECT_EQ(d.readSection(QStringLiteral("zmiz")),
              QStringList({QString::fromUtf8("Přezdívka"), "2. telefon", "2. e-mail", QString::fromUtf8("Poznámky"),
                           "Adresa", "Svatba", QString::fromUtf8("Úmrtí"), QString::fromUtf8("Jiné výročí"),
                           QString::fromUtf8("Jiné výročí."), "Fax"}));
    for (const QString &k : d.readSection(QStringLiteral("zmiz")))
        EXPECT_EQ(d.readString(QStringLiteral("zmiz"), k), "1");
    // Shown again by its tick; a second opening writes nothing.
    std::vector<bool> shown(19, true);
    shown[10] = false; // column 11
    // The shown ticks begin at column 1, so shown[10] is header 11, "2. telefon". After this
    // write, [zmiz] holds only that header.
    kx::writeHiddenColumns(d, headers, shown);
    // With the section already written, the default call returns false and changes nothing.
    EXPECT_FALSE(kx::writeDefaultHiddenColumns(d, headers));
    const std::vector<bool> hidden = kx::hiddenColumns(d, headers);
    EXPECT_TRUE(hidden[11]);
    EXPECT_FALSE(hidden[3]);
    EXPECT_EQ(d.readSection(QStringLiteral("zmiz")), QStringList({"2. telefon"}));
}

TEST_F(DetailTableTest, SortsNumbersDatesAndTextEachByItsKind) {
    const auto d = doc("[pocet]\npocet=4\n"
                       "[1]\njm=čeněk\npr=Šebek\ntl=100\ndn=2\nmn=1\nrn=1990\n"
                       "[2]\njm=Adam\npr=chalupa\ntl=9\ndn=1\nmn=12\nrn=1980\n"
                       "[3]\njm=Bára\npr=Hora\ntl=25\ndn=5\nmn=5\nrn=1990\n"
                       "[4]\njm=cyril\npr=Zelený\n[check]\n*nezařazeno=1\n");
    kx::DetailTable t = all(d);
    auto records = [&] {
        std::vector<int> r;
        for (const auto &row : t.rows)
            r.push_back(row.record);
        return r;
    };
    // The default order is by surname in Czech collation, where "ch" sorts after "h" and Š after
    // S.
    EXPECT_EQ(records(), (std::vector<int>{3, 2, 1, 4})); // Hora, chalupa (ch after h), Šebek, Zelený
    kx::sortDetailRows(t.rows, 10, true);
    // Column 10 sorts as numbers with the empty cell first: 9, then 25, then 100, not text order.
    EXPECT_EQ(records(), (std::vector<int>{4, 2, 3, 1})); // empty, 9, 25, 100
    kx::sortDetailRows(t.rows, 5, true);
    // Column 5 sorts by full date, and record 4, which has no date, comes first.
    EXPECT_EQ(records(), (std::vector<int>{4, 2, 1, 3})); // 1.12.1980, 2.1.1990, 5.5.1990
    kx::sortDetailRows(t.rows, 1, false);
    // Sorted descending by first name, ignoring letter case, with č after c.
    EXPECT_EQ(records(), (std::vector<int>{1, 4, 3, 2})); // čeněk, cyril, Bára, Adam
}

TEST_F(DetailTableTest, ACategoryWithoutItsTickIsLeftOutHereOnly) {
    const auto d = doc("[pocet]\npocet=2\n[kat]\n1=Škola\n[1]\njm=A\npr=A\nka=1\n[2]\njm=B\npr=B\n"
                       "[check]\n*nezařazeno=1\n");
    const kx::DetailTable t = all(d);
    ASSERT_EQ(t.rows.size(), 1u);
    // Record 1 is in Škola, which has no tick under this rule, so only record 2 remains.
    EXPECT_EQ(t.rows[0].record, 2);
    // The date-sorted list and the all-records list read a missing tick as ticked.
    const auto others = kx::readCategoryTicks(d, kx::categoryItems(d));
    EXPECT_TRUE(kx::categoryPasses(others, QString::fromUtf8("Škola")));
}

} // namespace
