// The list builder of the all-records list: lines, order, filter, search, caption.
#include "views/all_records_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

namespace {

// Test data is written as UTF-8 and encoded to CP1250 before parsing, because the document parses
// CP1250 bytes.
kx::IniDocument doc(const char *utf8) {
    kx::IniDocument d;
    d.parse(kx::cp1250::encode(QString::fromUtf8(utf8)));
    return d;
}

// Keeps only the line texts and drops the record numbers, for comparing whole lists.
QStringList texts(const std::vector<kx::RecordListLine> &lines) {
    QStringList out;
    for (const auto &l : lines)
        out << l.text;
    return out;
}

class RecordListTest : public kx::test::Fixture {
protected:
    void SetUp() override { kx::assignCzechTexts(); }
    // Fills a request from the stored search options and from the category ticks found in the
    // document, and asks for all lines.
    kx::RecordList build(const kx::IniDocument &d, kx::RecordSort sort = kx::RecordSort::Surname,
                         const QString &search = QString()) {
        kx::RecordListRequest rq;
        rq.doc = &d;
        rq.sort = sort;
        rq.search = search;
        rq.options = kx::readSearchOptions();
        rq.categories = kx::readCategoryTicks(d, kx::categoryItems(d));
        rq.allLines = true;
        return kx::buildRecordList(rq);
    }
};

const char *kFive = R"([pocet]
pocet=5
[1]
jm=Karel
pr=Hrubý
[2]
jm=Petr
pr=Chalupa
[3]
jm=Jana
pr=Nováková
[4]
jm=Eva
pr=Černá
dj=20
mj=12
rj=2016
ud=Promoce
[5]
jm=Jan
pr=Cibulka
)";

TEST_F(RecordListTest, SurnameSortFollowsCzechOrderAndDescendingIsTheExactReverse) {
    const kx::IniDocument d = doc(kFive);
    const kx::RecordList list = build(d);
    // Czech order puts Č after C and Ch after H, so Černá follows Cibulka and Chalupa follows
    // Hrubý.
    const QStringList expected{QStringLiteral("Cibulka Jan"), QStringLiteral("Černá Eva (Promoce: 20. prosince 2016)"),
                               QStringLiteral("Hrubý Karel"), QStringLiteral("Chalupa Petr"),
                               QStringLiteral("Nováková Jana")};
    EXPECT_EQ(texts(list.lines), expected);
    EXPECT_EQ(kx::recordListCaption(int(list.lines.size()), false),
              QStringLiteral("Abecední výpis záznamů: 5 záznamů"));
    // Each line knows its record; the hidden list is in record order.
    EXPECT_EQ(list.lines[0].record, 5);
    EXPECT_EQ(list.lines[3].record, 2);
    // all keeps every record in file order, so entry 0 is record 1, Hrubý.
    ASSERT_EQ(list.all.size(), 5u);
    EXPECT_EQ(list.all[0].text, QStringLiteral("Hrubý Karel"));

    // A bare request without options or categories still lists the same five records. With
    // descending set it must give the same lines in exactly reversed order.
    kx::RecordListRequest rq;
    rq.doc = &d;
    rq.descending = true;
    QStringList reversed = expected;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(texts(kx::buildRecordList(rq).lines), reversed);
}

TEST_F(RecordListTest, LineCarriesTheDatesThatExist) {
    // Each case adds keys to a single record. A date appears only if its day and month are valid,
    // and a year only if it is plausible. So year 999 is dropped, and month 13, 31 April, day 0
    // and "x" are left out. In the last case the dj2 group shows nothing, and the order is birth,
    // Promoce, wedding, death.
    struct Case {
        const char *keys;
        const char *line;
    } cases[] = {
        {"ds=24\nms=5\ndn=6\nmn=3\nrn=1986", "Nováková Jana (sv.: 24. května, nar.: 6. března 1986)"},
        {"ds=24\nms=5\ndn=6\nmn=3\nrn=999", "Nováková Jana (sv.: 24. května, nar.: 6. března)"},
        {"ds=24\nms=13\ndn=6\nmn=3", "Nováková Jana (nar.: 6. března)"},
        {"ds=31\nms=4\ndn=0\nmn=3", "Nováková Jana"},
        {"ds=x\nms=5\ndn=-4\nmn=3", "Nováková Jana"},
        {"dn=29\nmn=2\nrn=1984\ndp=1\nmp=6\nrp=2010\ndx=2\nmx=1\nrx=2020\ndj=3\nmj=3\nud=Promoce\n"
         "dj2=4\nmj2=4\nud2=Jiné",
         "Nováková Jana (nar.: 29. února 1984, Promoce: 3. března, svatba: 1. června 2010, úmrtí: 2. ledna 2020)"},
    };
    for (const Case &c : cases) {
        // Each case becomes a one-record document, with its keys following the name.
        const QByteArray text = QByteArray("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\n") + c.keys + "\n";
        const kx::IniDocument d = doc(text.constData());
        EXPECT_EQ(kx::recordListLine(d, 1, kx::RecordSort::Surname), QString::fromUtf8(c.line)) << c.keys;
    }
}

TEST_F(RecordListTest, NicknameSortPutsNicknamesFirstByNickname) {
    const kx::IniDocument d = doc(R"([pocet]
pocet=3
[1]
jm=Adam
pr=Zeman
[2]
jm=Petr
pr=Svoboda
ni=Péťa
[3]
jm=Jan
pr=Novák
ni=Honza
)");
    // Nickname sort starts nickname lines with a space, which puts them before the lines without a
    // nickname, and it orders them by nickname.
    EXPECT_EQ(texts(build(d, kx::RecordSort::Nickname).lines),
              (QStringList{QStringLiteral(" Honza - Jan Novák"), QStringLiteral(" Péťa - Petr Svoboda"),
                           QStringLiteral("Adam Zeman")}));
    // First-name sort puts the nickname after the full name instead.
    EXPECT_EQ(texts(build(d, kx::RecordSort::FirstName).lines),
              (QStringList{QStringLiteral("Adam Zeman"), QStringLiteral("Jan Novák - Honza"),
                           QStringLiteral("Petr Svoboda - Péťa")}));
}

TEST_F(RecordListTest, IdenticalLinesEachKeepTheirOwnRecord) {
    const kx::IniDocument d = doc("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\ndn=1\nmn=2\n[2]\njm=Adam\npr=Bílý\n"
                                  "[3]\njm=Jan\npr=Novák\ndn=1\nmn=2\n");
    // Two records produce the same text, and sorting must keep each line tied to its own record, 1
    // and then 3.
    const kx::RecordList list = build(d);
    ASSERT_EQ(list.lines.size(), 3u);
    EXPECT_EQ(list.lines[1].text, list.lines[2].text);
    EXPECT_EQ(list.lines[1].record, 1);
    EXPECT_EQ(list.lines[2].record, 3);
}

TEST_F(RecordListTest, UntickedCategoryHidesItsRecordsButNotInASearch) {
    const kx::IniDocument d = doc(R"([pocet]
pocet=3
[1]
jm=Jana
pr=Nováková
ka=1
[2]
jm=Karel
pr=Novotný
ka=2
[3]
jm=Eva
pr=Nováčková
ka=7
[kat]
1=Rodina
2=Práce
[check]
Práce=0
)");
    // The unnamed category comes first, and the names from [kat] follow sorted by name rather than
    // by key.
    EXPECT_EQ(kx::categoryItems(d),
              (QStringList{QStringLiteral("*nezařazeno"), QStringLiteral("Práce"), QStringLiteral("Rodina")}));
    // Práce=0 in [check] hides Karel. Eva's key 7 has no name, so she stays visible under
    // *nezařazeno.
    const kx::RecordList list = build(d);
    EXPECT_EQ(texts(list.lines), (QStringList{QStringLiteral("Nováčková Eva"), QStringLiteral("Nováková Jana")}));
    // A category key without a name counts as no category.
    EXPECT_EQ(list.all[2].category, QStringLiteral("*nezařazeno"));
    // A search ignores the ticks: all three surnames contain "nov" once letters are folded.
    EXPECT_EQ(build(d, kx::RecordSort::Surname, QStringLiteral("nov")).lines.size(), 3u);
}

TEST_F(RecordListTest, SearchFoldsEveryLetterAndHonoursTheOptions) {
    const kx::IniDocument d = doc(R"([pocet]
pocet=3
[1]
jm=Jana
pr=Nováková
em=jana@example.cz
[2]
jm=Eva
pr=Černá
dj=20
mj=12
ud=Promoce
pz=Má ráda\nkočky\n
[3]
jm=Karel
pr=Hrubý
am=Brno
)");
    struct Case {
        const char *text;
        bool allOff;
        const char *found; // the record numbers, as text
    } cases[] = {
        {"promo", true, "2"},  {"Karel", true, ""},  {"černá", false, "2"},   {"ČERNÁ", false, "2"},
        {"čer", false, "2"},   {"nov", false, "1"},  {"EXAMPLE", false, "1"}, {"brno", false, "3"},
        {"kočky", false, "2"}, {"nikde", false, ""},
    };
    for (const Case &c : cases) {
        // When allOff is set, seth1 to seth9 store 0. Otherwise they store an empty value, which
        // reads as on.
        for (int i = 1; i <= 9; ++i)
            kx::zapisnastaveni(QStringLiteral("seth%1").arg(i), c.allOff ? QStringLiteral("0") : QString());
        QString found;
        // With every option off, "promo" still finds record 2 but "Karel" finds nothing. With the
        // options on, case and accents are folded, and the values under em, am and the multi-line
        // pz are searched too.
        for (const auto &l : build(d, kx::RecordSort::Surname, QString::fromUtf8(c.text)).lines)
            found += QString::number(l.record);
        EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
    }
    // Turning off seth1 alone is enough to stop "Karel" from matching.
    kx::zapisnastaveni(QStringLiteral("seth1"), QStringLiteral("0"));
    EXPECT_EQ(build(d, kx::RecordSort::Surname, QStringLiteral("Karel")).lines.size(), 0u);
    EXPECT_EQ(kx::recordListCaption(1, true), QStringLiteral("Výsledek hledání: 1 záznam"));
}

TEST_F(RecordListTest, SearchOptionsAreOnUntilStoredAsZero) {
    // When nothing is stored, every option reads as on.
    EXPECT_EQ(kx::readSearchOptions().on, kx::SearchOptions{}.on);
    kx::SearchOptions o;
    o.on[kx::SearchOptions::Email] = false;
    // Writing stores 0 for an option that is off and 1 for one that is on, and Email is stored as
    // seth4.
    kx::writeSearchOptions(o);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("seth4")), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("seth1")), QStringLiteral("1"));
    EXPECT_EQ(kx::readSearchOptions().on, o.on);
}

TEST_F(RecordListTest, CaptionCountsTakeTheCzechPlurals) {
    const std::pair<int, const char *> cases[] = {
        {0, "Abecední výpis záznamů: žádný záznam"},
        {1, "Abecední výpis záznamů: 1 záznam"},
        {3, "Abecední výpis záznamů: 3 záznamy"},
        {12, "Abecední výpis záznamů: 12 záznamů"},
    };
    // Czech counts use žádný záznam for 0, záznam for 1, záznamy for 3 and záznamů for 12.
    for (const auto &[n, text] : cases)
        EXPECT_EQ(kx::recordListCaption(n, false), QString::fromUtf8(text));
    EXPECT_EQ(kx::recordListCaption(0, true), QStringLiteral("Výsledek hledání: žádný záznam"));
}

TEST_F(RecordListTest, ForeignFileCountIsBoundedByItsSections) {
    // pocet claims two billion records, but only two sections exist, and the list holds just those
    // two.
    const kx::IniDocument d = doc("[pocet]\npocet=2000000000\n[1]\njm=A\npr=B\n[2]\njm=C\npr=D\n");
    const kx::RecordList list = build(d);
    EXPECT_EQ(list.all.size(), 2u);
    kx::RecordListRequest rq;
    rq.doc = &d;
    rq.withDates = false;
    // Without dates, and with the surname sort of a bare request, the line reads surname then
    // first name, "B A".
    EXPECT_EQ(kx::buildRecordList(rq).lines[0].text, QStringLiteral("B A"));
}

TEST_F(RecordListTest, StoredSortAndOrderReadAsTheListExpects) {
    // An empty value gives Surname, 3 gives Nickname, and an unrecognised value such as x gives
    // FirstName. For the order, 2 means descending and 1 does not.
    EXPECT_EQ(kx::recordSortFromSetting(QString()), kx::RecordSort::Surname);
    EXPECT_EQ(kx::recordSortFromSetting(QStringLiteral("3")), kx::RecordSort::Nickname);
    EXPECT_EQ(kx::recordSortFromSetting(QStringLiteral("x")), kx::RecordSort::FirstName);
    EXPECT_FALSE(kx::descendingFromSetting(QStringLiteral("1")));
    EXPECT_TRUE(kx::descendingFromSetting(QStringLiteral("2")));
}

} // namespace
