// Moving records, tasks and greetings between installations, and contacts of an
// address book as records.
#include "records/exchange.h"

#include "platform/cp1250.h"

#include <gtest/gtest.h>

// Lets gtest print QString values as quoted text when an expectation fails.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using kx::ExchangeItem;
using kx::ExchangeKind;

// The text is encoded to cp1250 before parsing, because the document reads the file's byte form.
kx::IniDocument doc(const char *utf8) {
    kx::IniDocument d;
    d.parse(kx::cp1250::encode(QString::fromUtf8(utf8)));
    return d;
}

// The serialized file without its blank lines between sections.
QString text(const kx::IniDocument &d) {
    // Doubled CRLFs are collapsed until none remain, so the expected strings list sections back to
    // back.
    QString t = kx::cp1250::decode(d.serialize());
    while (t.contains(QLatin1String("\r\n\r\n")))
        t.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return t;
}

// Three records are counted by [pocet], two tasks by [jine], and one greeting in [blahoprani] has
// its name in n1 and its text in key 1. The tasks differ only in month, and [kat] names the
// categories that each record's ka points to.
const char *kSource = "[pocet]\npocet=3\n"
                      "[1]\njm=Jan\npr=Novák\ndn=12\nmn=5\nrn=1970\nka=1\n"
                      "[2]\njm=Adam\npr=Beneš\nka=0\n"
                      "[3]\njm=Eva\npr=Zelená\nka=2\n"
                      "[jine]\njine=2\n"
                      "[j1]\ndd=1\nmm=3\nyy=2026\ntx=Zaplatit nájem\\n\npe=0\n"
                      "[j2]\ndd=1\nmm=4\nyy=2026\ntx=Zaplatit nájem\\n\npe=0\n"
                      "[blahoprani]\npocet=1\nn1=Narozeniny\n1=Vše nejlepší\\n\n"
                      "[kat]\n1=Rodina\n2=Práce\n";

// Records are renumbered in the order chosen, so Adam, chosen first, becomes [1]. The counts
// follow the chosen items, with [pocet] set to 2. Sections appear as records, tasks, greetings,
// [pocet], [jine], [kat], and the greeting keys end with their count.
TEST(Export, ChosenItemsAreRenumberedInListOrderWithTheirKeysAndTheCategoriesWhole) {
    const kx::IniDocument data = doc(kSource);
    // Two tasks of one text stay two tasks: each line names its own number.
    const kx::IniDocument out = kx::buildExport(data, {{ExchangeKind::Record, 2},
                                                       {ExchangeKind::Record, 1},
                                                       {ExchangeKind::Task, 1},
                                                       {ExchangeKind::Task, 2},
                                                       {ExchangeKind::Greeting, 1}});
    EXPECT_EQ(text(out), QString::fromUtf8("[1]\r\njm=Adam\r\npr=Beneš\r\nka=0\r\n"
                                           "[2]\r\njm=Jan\r\npr=Novák\r\ndn=12\r\nmn=5\r\nrn=1970\r\nka=1\r\n"
                                           "[j1]\r\ndd=1\r\nmm=3\r\nyy=2026\r\ntx=Zaplatit nájem\\n\r\npe=0\r\n"
                                           "[j2]\r\ndd=1\r\nmm=4\r\nyy=2026\r\ntx=Zaplatit nájem\\n\r\npe=0\r\n"
                                           "[blahoprani]\r\nn1=Narozeniny\r\n1=Vše nejlepší\\n\r\npocet=1\r\n"
                                           "[pocet]\r\npocet=2\r\n[jine]\r\njine=2\r\n"
                                           "[kat]\r\n1=Rodina\r\n2=Práce\r\n"));
}

// Even an empty choice writes zero counts for greetings, records and tasks and copies [kat] whole.
TEST(Export, NothingChosenStillWritesTheThreeCountsAndTheCategories) {
    const kx::IniDocument out = kx::buildExport(doc(kSource), {});
    EXPECT_EQ(text(out), QStringLiteral("[blahoprani]\r\npocet=0\r\n[pocet]\r\npocet=0\r\n[jine]\r\njine=0\r\n"
                                        "[kat]\r\n1=Rodina\r\n2=Práce\r\n"));
}

// The file's Jan Novák has the same birth date, 12.5.1970, as the stored one and is merged into
// record 1. His tl and ft keys, which the file lacks, survive. His file category 1 is "Rodina",
// which is number 2 here. Adam is appended as [2] with ka=0 kept. Five chosen items give total() =
// 5.
TEST(Merge, AKeptRecordIsOverwrittenKeyByKeyAndItsCategoryMappedByName) {
    kx::IniDocument data =
        doc("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=12\nmn=5\nrn=1970\ntl=111\nft=jan.jpg\nka=1\n"
            "[kat]\n1=Práce\n2=Rodina\n");
    const kx::IniDocument file = kx::buildExport(doc(kSource), {{ExchangeKind::Record, 2},
                                                                {ExchangeKind::Record, 1},
                                                                {ExchangeKind::Task, 1},
                                                                {ExchangeKind::Task, 2},
                                                                {ExchangeKind::Greeting, 1}});
    const kx::MergeResult r = kx::mergeImport(data, file,
                                              {{ExchangeKind::Record, 1},
                                               {ExchangeKind::Record, 2},
                                               {ExchangeKind::Task, 1},
                                               {ExchangeKind::Task, 2},
                                               {ExchangeKind::Greeting, 1}});
    EXPECT_EQ(r.total(), 5);
    EXPECT_EQ(data.readString("1", "tl"), QStringLiteral("111"));
    EXPECT_EQ(data.readString("1", "ft"), QStringLiteral("jan.jpg"));
    EXPECT_EQ(data.readString("1", "ka"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("2", "pr"), QString::fromUtf8("Beneš"));
    EXPECT_EQ(data.readString("2", "ka"), QStringLiteral("0"));
    EXPECT_EQ(data.readString("pocet", "pocet"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("jine", "jine"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("blahoprani", "pocet"), QStringLiteral("1"));
    EXPECT_EQ(data.readSection("kat"), (QStringList{"1", "2"}));
}

// Only the birth year differs, so Jan is appended as a second record. "Kamarádi" is missing from
// [kat], so it is added as category 2, and the new record points to it.
TEST(Merge, AMissingCategoryIsAppendedAndAnotherBirthYearIsAnotherPerson) {
    kx::IniDocument data = doc("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=12\nmn=5\nrn=1970\nka=0\n[kat]\n1=Práce\n");
    const kx::IniDocument file = doc("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=12\nmn=5\nrn=1971\nka=1\n"
                                     "[kat]\n1=Kamarádi\n");
    kx::mergeImport(data, file, {{ExchangeKind::Record, 1}});
    EXPECT_EQ(data.readString("pocet", "pocet"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("1", "rn"), QStringLiteral("1970"));
    EXPECT_EQ(data.readString("2", "rn"), QStringLiteral("1971"));
    EXPECT_EQ(data.readString("kat", "2"), QString::fromUtf8("Kamarádi"));
    EXPECT_EQ(data.readString("2", "ka"), QStringLiteral("2"));
}

// The file's j1 keeps the stored task's text, day and month but changes the year. It replaces the
// whole section, so ch and cm disappear. The stored [j2] lies past jine=1, so the appended task
// starts from an empty section. The appended record Eva does not keep the file's ft key.
TEST(Merge, AMatchedTaskIsReplacedWholeAndAnAppendedSectionStartsEmpty) {
    kx::IniDocument data = doc("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2026\nch=8\ncm=30\ntx=Zaplatit nájem\\n\n"
                               "[j2]\ntx=stale\nch=9\n[pocet]\npocet=0\n[3]\nzz=stale\n");
    const kx::IniDocument file = doc("[jine]\njine=2\n[j1]\ndd=1\nmm=3\nyy=2027\ntx=Zaplatit nájem\\n\n"
                                     "[j2]\ndd=5\nmm=5\nyy=2027\ntx=Nový\n"
                                     "[pocet]\npocet=1\n[1]\njm=Eva\nft=../data.ini\n");
    kx::mergeImport(data, file, {{ExchangeKind::Task, 1}, {ExchangeKind::Task, 2}, {ExchangeKind::Record, 1}});
    EXPECT_EQ(data.readString("j1", "yy"), QStringLiteral("2027"));
    EXPECT_FALSE(data.valueExists("j1", "ch"));
    EXPECT_FALSE(data.valueExists("j1", "cm"));
    EXPECT_EQ(data.readString("jine", "jine"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("j2", "tx"), QString::fromUtf8("Nový"));
    EXPECT_FALSE(data.valueExists("j2", "ch"));
    EXPECT_EQ(data.readString("1", "jm"), QStringLiteral("Eva"));
    EXPECT_FALSE(data.valueExists("1", "ft"));
}

// Greeting "A" is matched by its name and gets the new text; "B" is appended as the second
// greeting. The file's record count of 2147483647 is not taken as it stands.
TEST(Merge, ANamedGreetingIsReplacedAndCountsOfTheFileAreBoundedByItsSections) {
    kx::IniDocument data = doc("[blahoprani]\npocet=1\nn1=A\n1=old\n");
    const kx::IniDocument file = doc("[blahoprani]\npocet=2\nn1=A\n1=new\nn2=B\n2=b\n[pocet]\npocet=2147483647\n");
    EXPECT_EQ(kx::exchangeRecordCount(file), 2); // two sections: the count cannot run away
    kx::mergeImport(data, file, {{ExchangeKind::Greeting, 1}, {ExchangeKind::Greeting, 2}});
    EXPECT_EQ(data.readString("blahoprani", "1"), QStringLiteral("new"));
    EXPECT_EQ(data.readString("blahoprani", "n2"), QStringLiteral("B"));
    EXPECT_EQ(data.readString("blahoprani", "pocet"), QStringLiteral("2"));
}

// The stored counts sit at the int maximum. The new record and task still land right after the
// last existing sections, [1] and [j1], and the counts become 2.
TEST(Merge, AHugeStoredCountAppendsAfterTheLastSectionThere) {
    kx::IniDocument data = doc("[pocet]\npocet=2147483647\n[1]\njm=A\n[jine]\njine=2147483647\n[j1]\ntx=a\n");
    const kx::IniDocument file = doc("[pocet]\npocet=1\n[1]\njm=B\n[jine]\njine=1\n[j1]\ntx=b\n");
    kx::mergeImport(data, file, {{ExchangeKind::Record, 1}, {ExchangeKind::Task, 1}});
    EXPECT_EQ(data.readString("2", "jm"), QStringLiteral("B"));
    EXPECT_EQ(data.readString("pocet", "pocet"), QStringLiteral("2"));
    EXPECT_EQ(data.readString("j2", "tx"), QStringLiteral("b"));
    EXPECT_EQ(data.readString("jine", "jine"), QStringLiteral("2"));
}

// A task line is "*" plus the text without its trailing \n escape. A greeting line is "¨", the
// given label and the greeting's name in quotes.
TEST(Lines, TaskAndGreetingLinesOfTheLists) {
    const kx::IniDocument data = doc(kSource);
    EXPECT_EQ(kx::exchangeTaskLine(data, 1), QString::fromUtf8("*Zaplatit nájem"));
    EXPECT_EQ(kx::exchangeGreetingLine(data, 1, QString::fromUtf8("Blahopřání")),
              QString::fromUtf8("¨Blahopřání \"Narozeniny\""));
}

// Hands out items in order and returns false once they run out; an empty optional stands for a
// contact that yields nothing. open() reports whether an address book exists.
class FakeContacts : public kx::ContactSource {
public:
    bool available = true;
    std::vector<std::optional<kx::Contact>> items;
    bool open() override { return available; }
    bool next(std::optional<kx::Contact> &contact) override {
        if (at >= items.size())
            return false;
        contact = items[at++];
        return true;
    }
    size_t at = 0;
};

// Stands in for the name-day lookup: only "karina", in any case, has a name day, 2 January.
bool lookup(const QString &name, int &day, int &month) {
    if (name.compare(QLatin1String("karina"), Qt::CaseInsensitive) == 0) {
        day = 2;
        month = 1;
        return true;
    }
    return false;
}

// The stale [7] is gone and the empty contact leaves no gap, so records are [1] and [2]. Name days
// fill ds/ms with ss=1, and birthdays fill dn/mn/rn with nn=1. The year-4501 birthday is dropped
// while the 2099 anniversary is kept as dp/mp/rp with pp=1. Street lines are joined by ", ".
TEST(Contacts, ContactsBecomeRecordsWithTheirNameDaysAndOnlyDatesOfPlausibleYears) {
    FakeContacts src;
    kx::Contact karina;
    karina.firstName = QStringLiteral("Karina");
    karina.lastName = QString::fromUtf8("Nováková");
    karina.birthday = QDate(1980, 3, 5);
    kx::Contact lower;
    lower.firstName = QStringLiteral("karina");
    lower.anniversary = QDate(2099, 6, 1);
    lower.birthday = QDate(4501, 1, 1);
    lower.street = QStringLiteral("Dlouhá 5\r\nvchod B");
    src.items = {karina, std::nullopt, lower};
    kx::IniDocument out = doc("[7]\nstale=1\n");
    ASSERT_TRUE(kx::contactsToRecords(src, &lookup, out));
    EXPECT_EQ(text(out), QString::fromUtf8("[1]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Nováková\r\ndn=5\r\nmn=3\r\n"
                                           "rn=1980\r\nnn=1\r\n"
                                           "[2]\r\njm=karina\r\nds=2\r\nms=1\r\nss=1\r\nau=Dlouhá 5, vchod B\r\n"
                                           "dp=1\r\nmp=6\r\nrp=2099\r\npp=1\r\n"
                                           "[pocet]\r\npocet=2\r\n"));
}

// Without an address book the call fails and the document is left untouched.
TEST(Contacts, WithoutAnAddressBookNothingIsWritten) {
    kx::UnavailableContactSource none;
    kx::IniDocument out = doc("[1]\njm=kept\n");
    EXPECT_FALSE(kx::contactsToRecords(none, &lookup, out));
    EXPECT_EQ(out.readString("1", "jm"), QStringLiteral("kept"));
}

} // namespace
