#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/heap.h"
#include "platform/ini.h"

#include "support/hang.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

using kx::IniDocument;

namespace {

IniDocument parsed(const char *text) {
    IniDocument doc;
    doc.parse(kx::cp1250::encode(QString::fromUtf8(text)));
    return doc;
}

// The first line of each key of a section as forEachRawLine hands them over, as
// its readers keep them: the keys readString finds.
template <class F> void forEachFirst(const IniDocument &doc, const QString &section, F &&f) {
    QStringList seen;
    doc.forEachRawLine(section, [&](QByteArrayView k, const IniDocument::RawValue &v) {
        const QString key = doc.decoded(k);
        if (seen.contains(key, Qt::CaseInsensitive))
            return;
        seen << key;
        f(k, v);
    });
}

// The same as texts "key=value".
QStringList firstValues(const IniDocument &doc, const QString &section) {
    QStringList out;
    forEachFirst(doc, section, [&](QByteArrayView k, const IniDocument::RawValue &v) {
        out << doc.decoded(k) + u'=' + v.toString();
    });
    return out;
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(IniDocument, ReadsFollowThePlatformRules) {
    const IniDocument doc = parsed("junk before any section\r\n"
                                   "lost=1\r\n"
                                   "[Pocet]\r\n"
                                   "  POCET  =   3   \r\n"
                                   "; a comment=9\r\n"
                                   "\r\n"
                                   "[1]\r\n"
                                   "jm=Jana\r\n"
                                   "JM=Second\r\n"
                                   "pz=a=b\\nc\r\n"
                                   "empty=\r\n"
                                   "[pocet]\r\n"
                                   "extra=x\r\n"
                                   "no equals sign\r\n");
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"pocet", "pocet", "3"},       // sections and keys without regard to case, values trimmed
        {"POCET", "Pocet", "3"},       //
        {"1", "jm", "Jana"},           // the first of duplicate keys wins
        {"1", "pz", "a=b\\nc"},        // the value is all after the first "=", no escapes
        {"1", "empty", ""},            // present and empty
        {"pocet", "extra", "x"},       // a repeated section continues the first
        {"pocet", "; a comment", "?"}, // comments are no keys
        {"1", "no equals sign", "?"},  // nor lines without "="
        {"", "lost", "?"},             // lines before the first section belong nowhere
    };
    for (const Case &c : cases)
        EXPECT_EQ(doc.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("?")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    EXPECT_TRUE(doc.valueExists(QStringLiteral("1"), QStringLiteral("EMPTY")));
    EXPECT_EQ(doc.sections(), (QStringList{QStringLiteral("Pocet"), QStringLiteral("1")}));
    EXPECT_EQ(doc.readSection(QStringLiteral("1")),
              (QStringList{QStringLiteral("jm"), QStringLiteral("pz"), QStringLiteral("empty")}));
}

TEST(IniDocument, IntegerReadsGiveTheDefaultForAnythingButANumber) {
    const IniDocument doc = parsed("[n]\r\na=12\r\nb= -7 \r\nc=\r\nd=12abc\r\ne=abc\r\nf=+4\r\ng=99999999999\r\n");
    struct Case {
        const char *key;
        int expected;
    } cases[] = {{"a", 12}, {"b", -7}, {"c", 5}, {"d", 5}, {"e", 5}, {"f", 4}, {"g", 5}, {"missing", 5}};
    for (const Case &c : cases)
        EXPECT_EQ(doc.readInteger(QStringLiteral("n"), QString::fromLatin1(c.key), 5), c.expected) << c.key;
}

TEST(IniDocument, WritesReplaceInPlaceAndAppendNewKeysAndSections) {
    IniDocument doc = parsed("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    doc.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")); // replaced where it stands
    doc.writeString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));  // appended to its section
    doc.writeInteger(QStringLiteral("C"), QStringLiteral("v"), -5);                  // a new section at the end
    doc.writeString(QStringLiteral("B"), QStringLiteral("t"), QStringLiteral("žluť"));
    EXPECT_EQ(doc.serialize(), kx::cp1250::encode(QStringLiteral("[A]\r\nx=10\r\ny=2\r\nw=4\r\n\r\n"
                                                                 "[B]\r\nz=3\r\nt=žluť\r\n\r\n"
                                                                 "[C]\r\nv=-5\r\n\r\n")));
}

TEST(IniDocument, ErasedSectionsAndDeletedKeysAreGoneAndComeBackAtTheEnd) {
    IniDocument doc = parsed("[A]\r\nx=1\r\ny=2\r\nz=3\r\n[B]\r\nq=1\r\n[C]\r\nr=1\r\n");
    doc.eraseSection(QStringLiteral("b"));
    doc.deleteKey(QStringLiteral("A"), QStringLiteral("Y"));
    EXPECT_FALSE(doc.sectionExists(QStringLiteral("B")));
    EXPECT_FALSE(doc.valueExists(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_EQ(doc.readSection(QStringLiteral("A")), (QStringList{QStringLiteral("x"), QStringLiteral("z")}));
    doc.writeString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("new"));
    doc.writeString(QStringLiteral("B"), QStringLiteral("q"), QStringLiteral("2"));
    EXPECT_EQ(doc.serialize(), QByteArray("[A]\r\nx=1\r\nz=3\r\ny=new\r\n\r\n[C]\r\nr=1\r\n\r\n[B]\r\nq=2\r\n\r\n"));
}

TEST(IniDocument, ValuesReadBackTrimmedAfterASaveAndLoad) {
    kx::test::TempHome home;
    const QString path = kx::programFile(QStringLiteral("t.ini"));
    IniDocument doc;
    doc.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("  Jana  "));
    doc.writeString(QStringLiteral("1"), QStringLiteral("pz"), QStringLiteral("line\nbreak"));
    ASSERT_TRUE(doc.save(path));
    IniDocument back;
    ASSERT_EQ(back.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(back.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Jana"));
    // A line break never splits an entry on the next load.
    EXPECT_EQ(back.readString(QStringLiteral("1"), QStringLiteral("pz")), QStringLiteral("line break"));
    EXPECT_EQ(back.sections(), QStringList{QStringLiteral("1")});
}

TEST(IniDocument, ModifiedUntilTheOwnFileIsSaved) {
    kx::test::TempHome home;
    const QString path = kx::programFile(QStringLiteral("m.ini"));
    IniDocument doc;
    doc.load(path);
    EXPECT_FALSE(doc.isModified());
    doc.writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_TRUE(doc.isModified());
    ASSERT_TRUE(doc.save(kx::programFile(QStringLiteral("copy.ini"))));
    EXPECT_TRUE(doc.isModified()); // a copy elsewhere saves nothing of the file itself
    ASSERT_TRUE(doc.save());
    EXPECT_FALSE(doc.isModified());
    doc.deleteKey(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(doc.isModified());
}

TEST(IniDocument, ASectionOfTenThousandKeysStaysFast) {
    // A daily task after years of roll-overs carries one key per occurrence.
    QElapsedTimer t;
    t.start();
    IniDocument doc;
    const QString sec = QStringLiteral("j1");
    for (int i = 0; i < 10000; ++i)
        doc.writeString(sec, QStringLiteral("d%1").arg(i), QString::number(i));
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(doc.readInteger(sec, QStringLiteral("D%1").arg(i), -1), i);
    for (int i = 0; i < 10000; ++i)
        doc.writeString(sec, QStringLiteral("d%1").arg(i), QString::number(i + 1));
    IniDocument back;
    back.parse(doc.serialize());
    ASSERT_EQ(back.readSection(sec).size(), 10000);
    for (int i = 0; i < 10000; i += 2)
        back.deleteKey(sec, QStringLiteral("d%1").arg(i));
    EXPECT_EQ(back.readSection(sec).size(), 5000);
    EXPECT_EQ(back.readInteger(sec, QStringLiteral("d9999"), -1), 10000);
    EXPECT_FALSE(back.valueExists(sec, QStringLiteral("d9998")));
    // Quadratic work would hang here; the time linear work takes is measured in bench/.
    EXPECT_LT(t.elapsed(), kx::test::kHangMilliseconds);
}

TEST(ProfileReads, RemoveBlanksAndOnePairOfQuotes) {
    const IniDocument doc = parsed("[1]\r\n"
                                   "a=  plain  \r\n"
                                   "b=\"quoted text\"\r\n"
                                   "c='single'\r\n"
                                   "d=\"\"twice\"\"\r\n"
                                   "e=\"unbalanced\r\n"
                                   "f=\"mixed'\r\n"
                                   "g=\"\r\n");
    struct Case {
        const char *key, *expected;
    } cases[] = {{"a", "plain"},        {"b", "quoted text"}, {"c", "single"}, {"d", "\"twice\""},
                 {"e", "\"unbalanced"}, {"f", "\"mixed'"},    {"g", "\""},     {"missing", "def"}};
    for (const Case &c : cases)
        EXPECT_EQ(kx::readProfileString(doc, QStringLiteral("1"), QString::fromLatin1(c.key), QStringLiteral("def")),
                  QString::fromUtf8(c.expected))
            << c.key;
}

class DamagedFiles : public kx::test::Fixture {};

TEST_F(DamagedFiles, BinaryGarbageIsNeverOverwritten) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    QByteArray garbage("[1]\r\njm=Jana\r\n");
    garbage.append('\0');
    garbage.append("\x01\xff\xfe binary", 10);
    writeFile(path, garbage);
    IniDocument doc;
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Damaged);
    EXPECT_TRUE(doc.protectsDamagedFile());
    doc.writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("1"));
    QString error;
    EXPECT_FALSE(doc.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), garbage);
}

TEST_F(DamagedFiles, TextWithoutAnySectionCountsAsDamaged) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    writeFile(path, QByteArray("this is not a data file\nat all\n"));
    IniDocument doc;
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Damaged);
    EXPECT_FALSE(doc.save());
}

TEST_F(DamagedFiles, AnEmptyFileIsAnEmptyStore) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    writeFile(path, QByteArray());
    IniDocument doc;
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_TRUE(doc.sections().isEmpty());
    doc.writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("0"));
    EXPECT_TRUE(doc.save());
}

TEST_F(DamagedFiles, AFileCutInTheMiddleOfALineKeepsWhatItHolds) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    writeFile(path, QByteArray("[pocet]\r\npocet=2\r\n\r\n[1]\r\njm=Jana\r\npr=Nov"));
    IniDocument doc;
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 0), 2);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("pr")), QStringLiteral("Nov"));
    EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")), QString());
}

TEST_F(DamagedFiles, AFileThatCannotBeReadIsKept) {
    // A folder where the file should be: it exists, but nothing can be read from it.
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    ASSERT_TRUE(QDir().mkpath(path));
    IniDocument doc;
    EXPECT_NE(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_NE(doc.load(path), IniDocument::LoadResult::Missing);
    EXPECT_FALSE(doc.save());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(IniDocument, LinesEndAtAnyLineBreakAndOnlyBlanksAndControlCharactersAreTrimmed) {
    struct Case {
        QByteArray text;
        const char *section, *key;
        QString expected;
    } cases[] = {
        {"[1]\r\nnb=x\xA0\r\n", "1", "nb", QStringLiteral("x\u00A0")},           // a non-breaking space is text
        {"[1]\r\nnb=\xA0x\r\n", "1", "nb", QStringLiteral("\u00A0x")},           //
        {"[pocet]\rpocet=2\r", "pocet", "pocet", QStringLiteral("2")},           // lone CR line ends
        {"[pocet]\npocet=2\n[1]\njm=Jana\n", "1", "jm", QStringLiteral("Jana")}, // LF line ends
        {"[1]\r\n\tjm\t=\t Jana \x01\r\n", "1", "jm", QStringLiteral("Jana")},   // tabs and control characters go
        {"[1]\r\njm=Jana\r\r\npr=Nová\r\n", "1", "pr", QStringLiteral("Nová")},
    };
    for (const Case &c : cases) {
        IniDocument doc;
        doc.parse(c.text.contains("Nov") ? kx::cp1250::encode(QString::fromUtf8(c.text)) : c.text);
        EXPECT_EQ(doc.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("?")),
                  c.expected)
            << c.text.toPercentEncoding().constData();
    }
    IniDocument doc;
    doc.parse("[pocet]\rpocet=2\r[1]\rjm=Jana\r");
    EXPECT_EQ(doc.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 0), 2);
    EXPECT_EQ(doc.serialize(), QByteArray("[pocet]\r\npocet=2\r\n\r\n[1]\r\njm=Jana\r\n\r\n"));
    // Numbers with a non-breaking space around them still read as numbers.
    doc.parse("[n]\r\na=12\xA0\r\n");
    EXPECT_EQ(doc.readInteger(QStringLiteral("n"), QStringLiteral("a"), 0), 12);
}

TEST(IniDocument, TextsKeepTheirBytesThroughALoadAndSave) {
    // Every byte of the code page, undefined ones included, and keys that differ
    // in the case of letters with diacritics.
    QByteArray all("[1]\r\nv=");
    for (int b = 0x21; b < 0x100; ++b)
        all.append(char(b));
    all.append("\r\n\xC8\xC1P=1\r\n\xE8\xE1p=2\r\n\r\n");
    IniDocument doc;
    doc.parse(all);
    EXPECT_EQ(doc.serialize(), QByteArray(all).replace("\xE8\xE1p=2\r\n", "")); // the first of the two wins
    EXPECT_EQ(doc.readInteger(QStringLiteral("1"), QStringLiteral("čáp"), 0), 1);
    doc.writeString(QStringLiteral("1"), QStringLiteral("ČÁP"), QStringLiteral("žluťoučký"));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("čáP")), QStringLiteral("žluťoučký"));
    EXPECT_EQ(doc.readSection(QStringLiteral("1")), (QStringList{QStringLiteral("v"), QStringLiteral("ČÁP")}));
}

TEST(IniDocument, AWholeSectionIsReadInFileOrder) {
    IniDocument doc = parsed("[1]\r\njm=Jana\r\nraw line\r\npr=Nováková\r\nJM=dup\r\nka=2\r\n");
    doc.deleteKey(QStringLiteral("1"), QStringLiteral("ka"));
    doc.writeString(QStringLiteral("1"), QStringLiteral("pr"), QStringLiteral("Malá"));
    doc.writeString(QStringLiteral("1"), QStringLiteral("ni"), QStringLiteral("Janička"));
    const QStringList seen = firstValues(doc, QStringLiteral("1"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("jm=Jana"), QStringLiteral("pr=Malá"), QStringLiteral("ni=Janička")}));
}

// A section is read from its text until it is first looked into; read through
// either way it holds the same keys, those readString finds.
TEST(IniDocument, ASectionReadsTheSameFromItsTextAndTakenApart) {
    struct Case {
        const char *text, *section;
        QStringList expected;
    } cases[] = {
        {"[1]\r\njm=Jana\r\nJM=dup\r\n  pr = Nová \r\n=empty key\r\nraw line\r\n;ka=2\r\nni=\r\n",
         "1",
         {"jm=Jana", "pr=Nová", "=empty key", "ni="}},
        {"[1]\r\njm=a=b\r\n[2]\r\njm=x\r\n", "1", {"jm=a=b"}}, // the first "=" splits
        {"[1]\njm=Jana\n[2]\npr=x\n[1]\njm=late\nka=3\n",
         "1",
         {"jm=Jana", "ka=3"}}, // a repeated section joins the first
        {"[1]\r\nverylongkeyname=1\r\nVERYLONGKEYNAME=2\r\n", "1", {"verylongkeyname=1"}},
        {"[1]\r\nčáp=1\r\nČÁP=2\r\nx=3\r\n", "1", {"čáp=1", "x=3"}}, // non-ASCII keys fold
        {"jm=before any section\r\n [ 1 ] \r\njm=[not a section]\r\n;[2]\r\npr=x\r\n",
         "1",
         {"jm=[not a section]", "pr=x"}},
        {"[1]\rjm=Jana\r\rpr=x", "1", {"jm=Jana", "pr=x"}}, // lone CR, no last break
        {"[1]\r\n[2]\r\njm=x\r\n", "1", {}},
        {"[1]\r\nx=1\r\n[2", "1", {"x=1"}}, // a cut header is a raw line
    };
    for (const Case &c : cases) {
        const QString section = QString::fromLatin1(c.section);
        auto seen = [&](const IniDocument &doc) { return firstValues(doc, section); };
        IniDocument fromText = parsed(c.text);
        IniDocument takenApart = parsed(c.text);
        takenApart.valueExists(section, QStringLiteral("none"));
        const QStringList &expected = c.expected;
        EXPECT_EQ(seen(fromText), expected) << c.text;
        EXPECT_EQ(seen(takenApart), expected) << c.text;
        for (const QString &e : expected) {
            const QString key = e.section(u'=', 0, 0), value = e.section(u'=', 1);
            EXPECT_EQ(fromText.readString(section, key, QStringLiteral("?")), value) << c.text;
        }
    }
}

// Of the numbered sections, those that may read given values: every section that
// does is among them, and sections whose text holds neither value and that got no
// text since under those keys are not (those are the ones a search passes over).
TEST(IniDocument, SectionsThatMayHoldValuesAreAllThatDoAndNoneWithoutThem) {
    IniDocument doc = parsed("[1]\r\njm=Alena\r\npr=Nova\r\n[2]\r\njm=Alenka\r\npr=Nova\r\n"
                             "[3]\r\njm=Eva\r\nni=Alena\r\npr=Nova\r\n[4]\r\njm=Eva\r\npr=Alena\r\n"
                             "[5]\r\njm=Eva\r\npr=Mala\r\n[6]\r\npr=Nova\r\n[7]\r\njm=Eva\r\npr=Nova\r\n"
                             "[9]\r\njm=Eva\r\npr=Nova\r\n[10]\r\njm=Eva\r\n[11]\r\njm=Alena\r\npr=Nova\r\n"
                             "[10]\r\npr=Nova\r\n[13]\r\npr=Nova\r\njm=Alena");
    doc.writeString(QStringLiteral("6"), QStringLiteral("jm"), QStringLiteral("Alena")); // beside the text
    doc.writeString(QStringLiteral("7"), QStringLiteral("JM"), QStringLiteral("Alena")); // in place of a value
    doc.writeString(QStringLiteral("8"), QStringLiteral("jM"), QStringLiteral("Alena")); // a new section
    doc.writeString(QStringLiteral("8"), QStringLiteral("pr"), QStringLiteral("Nova"));
    doc.writeString(QStringLiteral("9"), QStringLiteral("ni"), QStringLiteral("Alena")); // under another key
    doc.deleteKey(QStringLiteral("11"), QStringLiteral("jm"));
    const std::vector<int> places = doc.numberedSections(13);
    const std::vector<char> may = doc.mayHold(places, {{QLatin1StringView("jm"), QByteArrayView("Alena")},
                                                       {QLatin1StringView("pr"), QByteArrayView("Nova")}});
    ASSERT_EQ(may.size(), places.size());
    //                      1  2  3  4  5  6  7  8  9 10 11 12 13
    const int expected[] = {1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1};
    for (int n = 1; n <= 13; ++n) {
        const QString s = QString::number(n);
        const bool reads = doc.readString(s, QStringLiteral("jm")) == QLatin1String("Alena") &&
                           doc.readString(s, QStringLiteral("pr")) == QLatin1String("Nova");
        EXPECT_TRUE(!reads || may[size_t(n)]) << n;
        EXPECT_EQ(int(may[size_t(n)]), expected[n - 1]) << n;
    }
    // A value left empty rules nothing out.
    const std::vector<char> all = doc.mayHold(places, {{QLatin1StringView("jm"), QByteArrayView()}});
    EXPECT_EQ(std::count(all.begin(), all.end(), 1), qsizetype(all.size()));
}

// The search through the text finds a value among many near-misses, whether its
// rarest byte is rare in the text (a letter beyond ASCII) or on nearly every line.
TEST(IniDocument, SectionsThatMayHoldAValueAreFoundAmongManyNearMisses) {
    QByteArray text;
    for (int i = 1; i <= 400; ++i)
        text += "[" + QByteArray::number(i) + "]\r\npr=aaaaaaaaaaaa nnn aaaaaaaa\r\nni=\xe1\xe1n\xe1\xe1\r\njm=" +
                (i % 50 == 7 ? "x-ana-\xe1na" : "anna") + "\r\n";
    IniDocument doc;
    doc.parse(text);
    const std::vector<int> places = doc.numberedSections(400);
    for (const char *value : {"ana", "\xe1na", "-ana-"}) {
        const std::vector<char> may = doc.mayHold(places, {{QLatin1StringView("jm"), QByteArrayView(value)}});
        for (int i = 1; i <= 400; ++i)
            EXPECT_EQ(int(may[size_t(i)]), int(i % 50 == 7)) << value << " " << i;
    }
}

// The numbered sections are the sections a lookup by name finds, for names read
// from the text and written since, with and without a letter before the digits.
TEST(IniDocument, NumberedSectionsAreTheSectionsTheirNamesFind) {
    IniDocument doc = parsed("[1]\r\nid=one\r\n[01]\r\nid=zero-led\r\n[ 2 ]\r\nid=two\r\n[J1]\r\nid=J1\r\n"
                             "[j2]\r\nid=j2\r\n[jj3]\r\nid=jj3\r\n[j03]\r\nid=j03\r\n[x4]\r\nid=x4\r\n"
                             "[2147483648]\r\nid=big\r\n[12345678901]\r\nid=long\r\n[\xE9"
                             "6]\r\nid=e6\r\n"
                             "[3x]\r\nid=3x\r\n[5]\r\nid=five\r\n[j]\r\nid=j\r\n[]\r\nid=empty\r\n"
                             "[1]\r\nid=again\r\n[j5]\r\nid=j5\r\n");
    doc.writeString(QStringLiteral("7"), QStringLiteral("id"), QStringLiteral("written"));
    doc.writeString(QStringLiteral("J8"), QStringLiteral("id"), QStringLiteral("written j"));
    doc.writeString(QStringLiteral("jj9"), QStringLiteral("id"), QStringLiteral("written jj"));
    doc.eraseSection(QStringLiteral("5"));
    doc.writeString(QStringLiteral("5"), QStringLiteral("id"), QStringLiteral("five anew"));
    doc.eraseSection(QStringLiteral("j5"));
    for (const char *prefix : {"", "j", "J", "jj", "x", "\xE9"}) {
        const QString pre = QString::fromLatin1(prefix);
        const std::vector<int> places = doc.numberedSections(12, QLatin1StringView(prefix));
        ASSERT_EQ(places.size(), 13u);
        EXPECT_EQ(places[0], -1);
        for (int n = 1; n <= 12; ++n) {
            const QString name = pre + QString::number(n);
            QString atPlace, byName;
            doc.forEachRawLine(places[size_t(n)], [&](QByteArrayView, const IniDocument::RawValue &v) {
                if (atPlace.isEmpty())
                    atPlace = v.toString();
            });
            if (doc.sectionExists(name))
                byName = doc.readString(name, QStringLiteral("id"));
            EXPECT_EQ(atPlace, byName) << prefix << " " << n;
            EXPECT_EQ(places[size_t(n)] >= 0, doc.sectionExists(name)) << prefix << " " << n;
        }
    }
}

// A large text's section lines are searched in pieces on several threads: cut
// at any line, the document is the one a single search makes.
TEST(IniDocument, ATextSearchedInPiecesHoldsTheSectionsOfOneSearch) {
    // A UTF-8 byte order mark before the first name: no section.
    const QByteArray tricky = QByteArray("\xEF\xBB\xBF[bom]\r\nx=1\r\n") +
                              kx::cp1250::encode(QString::fromUtf8(
                                  "[1]\r\njm=Jana\r\npr=[not a section]\r\n" // "[" inside a value
                                  "  [ Čáp ] \r\nka=2\r\n[]\r\n[x\r\n"       // blanks, non-ASCII, two raw lines
                                  "[2]\r\n[3]\r\n\r\n[ČÁP]\r\nni=late\r\n" // empty sections; a name again in other case
                                  "[1]\njm=again\nmn=5\n[2]\rjm=cr\r[4]\r\n;[5]\r\n" // LF and lone CR lines, a comment
                                  "x [6]\r\n[7] x\r\n[8]")); // neither is a name; the last has no line end
    auto describe = [](const IniDocument &doc) {
        QStringList out;
        for (const QString &section : doc.sections()) {
            QString line = section + u':';
            for (const QString &kv : firstValues(doc, section))
                line += kv + u';';
            for (const QString &key : doc.readSection(section))
                line += u' ' + key + u'=' + doc.readString(section, key);
            out << line;
        }
        out << QString::fromLatin1(doc.serialize());
        return out;
    };
    auto parsedAbove = [](const QByteArray &bytes, size_t threshold) {
        IniDocument::splitTextsAbove(threshold);
        IniDocument doc;
        doc.parse(bytes);
        IniDocument::splitTextsAbove(size_t(1) << 20);
        return doc;
    };
    // Every length of the text, so that the cuts fall on every line; a first
    // name at the very first byte too.
    for (const QByteArray &text : {tricky, tricky.mid(3)}) {
        for (qsizetype n = 0; n <= text.size(); ++n) {
            const QByteArray bytes = text.left(n);
            const QStringList one = describe(parsedAbove(bytes, size_t(-1)));
            for (size_t threshold : {1, 24})
                ASSERT_EQ(describe(parsedAbove(bytes, threshold)), one) << n << " " << threshold;
        }
    }
    // The sections themselves, as one search finds them.
    const IniDocument doc = parsedAbove(tricky, 1);
    EXPECT_EQ(doc.sections(),
              (QStringList{QStringLiteral("1"), QString::fromUtf8("Čáp"), QString(), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("8")}));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("mn")), QStringLiteral("5"));
    EXPECT_EQ(doc.readString(QString::fromUtf8("čáp"), QStringLiteral("ni")), QStringLiteral("late"));
    EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("cr"));
}

// A save writes a section still held as text as it would write it taken apart,
// and leaves it text: the next save and every reader see the same.
TEST(IniDocument, ASectionWrittenFromItsTextIsWrittenAsTakenApartAndStaysText) {
    const QByteArray longKey(300, 'k');
    const char *texts[] = {
        "[1]\r\njm=Jana\r\nJM=dup\r\n  pr = Nov\xE1 \r\n=empty key\r\nraw line\r\n;ka=2\r\nni=\r\n\r\n\r\n",
        "[1]\njm=a=b\n[2]\njm=x\n[1]\njm=late\nka=3\n",                   // a repeated section joins the first
        "[1]\rjm=Jana\r\rpr=x",                                           // lone CR, no last break
        "[1]\r\nverylongkeyname=1\r\nVERYLONGKEYNAME=2\r\nx=\t1\x01\r\n", // the second of a key goes
        "[1]\r\n\xE8\xE1p=1\r\n\xC8\xC1P=2\r\n[2]\r\na=1\r\n",            // non-ASCII keys fold
        "[1]\r\nx=1\r\n[2",                                               // a cut header is a raw line
    };
    std::vector<QByteArray> cases(std::begin(texts), std::end(texts));
    cases.push_back("[1]\r\n" + longKey + "=1\r\na=2\r\n"); // a key kept as a written text
    QByteArray many("[pocet]\r\npocet=400\r\n");            // more keys than a first index holds
    for (int k = 0; k < 400; ++k)
        many += "k" + QByteArray::number(k % 300) + "=" + QByteArray::number(k) + "\r\n";
    cases.push_back(many);
    for (const QByteArray &text : cases) {
        IniDocument fromText;
        fromText.parse(text);
        IniDocument takenApart;
        takenApart.parse(text);
        for (const QString &section : takenApart.sections())
            takenApart.valueExists(section, QStringLiteral("none"));
        const QByteArray written = takenApart.serialize();
        EXPECT_EQ(fromText.serialize(), written) << text.left(60).toPercentEncoding().constData();
        EXPECT_EQ(fromText.serialize(), written) << text.left(60).toPercentEncoding().constData();
        IniDocument back;
        back.parse(written);
        EXPECT_EQ(back.serialize(), written);
    }
    // A written record beside records left as text: only the written one is taken apart.
    QByteArray file;
    for (int n = 1; n <= 2000; ++n)
        file += "[" + QByteArray::number(n) + "]\r\njm=Jana\r\npr=Nov\xE1\r\nds=12\r\nms=3\r\n\r\n";
    IniDocument doc;
    doc.parse(file);
    const size_t loaded = doc.memoryUsed();
    doc.writeString(QStringLiteral("7"), QStringLiteral("jm"), QStringLiteral("Eva"));
    const QByteArray saved = doc.serialize();
    EXPECT_EQ(saved, QByteArray(file).replace("[7]\r\njm=Jana", "[7]\r\njm=Eva"));
    EXPECT_LT(doc.memoryUsed(), loaded + loaded / 4);
    EXPECT_EQ(doc.readString(QStringLiteral("8"), QStringLiteral("pr")), QStringLiteral("Nová"));
    EXPECT_EQ(doc.serialize(), saved);
    // A record copied whole by the last save, written to afterwards, is saved with the change.
    doc.writeString(QStringLiteral("9"), QStringLiteral("ms"), QStringLiteral("4"));
    doc.eraseSection(QStringLiteral("10"));
    EXPECT_EQ(doc.serialize(), QByteArray(saved)
                                   .replace("[9]\r\njm=Jana\r\npr=Nov\xE1\r\nds=12\r\nms=3",
                                            "[9]\r\njm=Jana\r\npr=Nov\xE1\r\nds=12\r\nms=4")
                                   .replace("[10]\r\njm=Jana\r\npr=Nov\xE1\r\nds=12\r\nms=3\r\n\r\n", ""));
}

class SavedTexts : public kx::test::Fixture {};

// A save copies a section whose text is already as it writes it and writes any
// other line by line: texts a line away from that form are written as the save
// rules say, from the text and taken apart alike, again by a later save, into the
// file by save and writeAtomically, and read back as written.
TEST_F(SavedTexts, EveryTextIsWrittenByTheSaveRulesWhetherCopiedWholeOrLineByLine) {
    const QByteArray longKey(300, 'k'), longValue(70000, 'v');
    QByteArray manyKeys("[many]\r\n"); // a text longer than a save's own buffer
    for (int k = 0; k < 20000; ++k)
        manyKeys += "k" + QByteArray::number(k) + "=" + QByteArray::number(k * 7) + "\r\n";
    manyKeys += "\r\n";
    struct Case {
        QByteArray text, expected; // expected empty: the text itself
    } cases[] = {
        {"[1]\r\njm=Jana\r\npr=Nov\xE1\r\n\r\n[2]\r\nx=1\r\n\r\n", ""}, // the program's own form
        {"[1]\r\npz=a = b\r\nem=x=y\r\n=v\r\nraw\r\nni=\r\n\r\n", ""},  // blanks past the first "=", an empty key
        {"[1]\r\na@=1\r\na`=2\r\n\r\n", ""},                            // keys that fold alike yet differ
        {"[1]\r\nabcdefghijklmnop=1\r\nem=somebody.with.a.long.name@example.org\r\nraw line without an equals "
         "sign\r\n\r\n",
         ""},
        {"[1]\r\n" + longKey + "=1\r\na=2\r\n\r\n", ""},   // a key kept as a written text
        {"[1]\r\nv=" + longValue + "\r\na=2\r\n\r\n", ""}, // and a value
        {manyKeys, ""},
        // One line off the saved form in a section otherwise in it, short and long.
        {"[1]\r\njm =Jana\r\nx=1\r\n\r\n", "[1]\r\njm=Jana\r\nx=1\r\n\r\n"},
        {"[1]\r\nka= 1\r\nx=1\r\n\r\n", "[1]\r\nka=1\r\nx=1\r\n\r\n"},
        {"[1]\r\nni=x \r\nx=1\r\n\r\n", "[1]\r\nni=x\r\nx=1\r\n\r\n"},
        {"[1]\r\n\tpr=y\r\nx=1\r\n\r\n", "[1]\r\npr=y\r\nx=1\r\n\r\n"},
        {"[1]\r\npr=y\x01\r\nx=1\r\n\r\n", "[1]\r\npr=y\r\nx=1\r\n\r\n"},
        {"[1]\r\n;note\r\nx=1\r\n\r\n", "[1]\r\nx=1\r\n\r\n"},
        {"[1]\r\njm=Jana\r\n\r\nx=1\r\n\r\n", "[1]\r\njm=Jana\r\nx=1\r\n\r\n"},
        {"[1]\r\njm=Jana\r\n \r\nx=1\r\n\r\n", "[1]\r\njm=Jana\r\nx=1\r\n\r\n"},
        {"[1]\r\njm=Jana\rx=1\r\n\r\n", "[1]\r\njm=Jana\r\nx=1\r\n\r\n"},
        {"[1]\r\njm=Ja\nna\r\n\r\n", "[1]\r\njm=Ja\r\nna\r\n\r\n"},
        {"[1]\r\npoznamka_dlouha = text\r\nx=1\r\n\r\n", "[1]\r\npoznamka_dlouha=text\r\nx=1\r\n\r\n"},
        {"[1]\r\npz= Zavolat p\xF8"
         "ed sv\xE1tkem\\n\r\nx=1\r\n\r\n",
         "[1]\r\npz=Zavolat p\xF8"
         "ed sv\xE1tkem\\n\r\nx=1\r\n\r\n"},
        {"[1]\r\npz=Zavolat p\xF8"
         "ed sv\xE1tkem\\n \r\nx=1\r\n\r\n",
         "[1]\r\npz=Zavolat p\xF8"
         "ed sv\xE1tkem\\n\r\nx=1\r\n\r\n"},
        {"[1]\r\n;a comment line of many bytes\r\nx=1\r\n\r\n", "[1]\r\nx=1\r\n\r\n"},
        {"[1]\r\nem=somebody@example.org\nx=1\r\n\r\n", "[1]\r\nem=somebody@example.org\r\nx=1\r\n\r\n"},
        {"[1]\r\nem=somebody@example.org\rx=1\r\n\r\n", "[1]\r\nem=somebody@example.org\r\nx=1\r\n\r\n"},
        {"[1]\r\nx=1\r\n\r\n\r\n[2]\r\ny=2\r\n \r\n", "[1]\r\nx=1\r\n\r\n[2]\r\ny=2\r\n\r\n"}, // blank lines at the end
        {"[1]\njm=Jana\n\n[2]\nx=1\n", "[1]\r\njm=Jana\r\n\r\n[2]\r\nx=1\r\n\r\n"},            // LF line ends
        {"[1]\rjm=Jana\r\r\nka=1\r\n\r\n", "[1]\r\njm=Jana\r\nka=1\r\n\r\n"},                  // a lone CR
        {"[1]\r\njm=Jana\r\nJM=Eva\r\nka=1\r\n\r\n", "[1]\r\njm=Jana\r\nka=1\r\n\r\n"},        // a key twice
        {"[1]\r\nverylongkey=1\r\nVERYLONGKEY=2\r\nkey45678=3\r\n\r\n", "[1]\r\nverylongkey=1\r\nkey45678=3\r\n\r\n"},
        {"[1]\r\n\xE8\xE1p=1\r\n\xC8\xC1P=2\r\nx=3\r\n\r\n", "[1]\r\n\xE8\xE1p=1\r\nx=3\r\n\r\n"}, // non-ASCII keys
        {"[a]\r\n\r\n[b]\r\nx=1\r\n[c]\r\ny=2",
         "[a]\r\n\r\n[b]\r\nx=1\r\n\r\n[c]\r\ny=2\r\n\r\n"}, // no closing blank lines
        {"[1]\r\nx=1\r\n\r\n[2]\r\ny=2\r\n\r\n[1]\r\nz=3\r\n\r\n", "[1]\r\nx=1\r\nz=3\r\n\r\n[2]\r\ny=2\r\n\r\n"},
        {"[ 1 ]\r\nx=1\r\n\r\n", "[1]\r\nx=1\r\n\r\n"},
    };
    // Each text also with a section after it: a text at the end of the file is
    // read byte by byte, one further in sixteen bytes at a time.
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    const QByteArray after("[after]\r\nfill=0123456789abcdef\r\n\r\n");
    for (const Case &c : cases) {
        const QByteArray expected = c.expected.isEmpty() ? c.text : c.expected;
        texts.emplace_back(c.text, expected);
        if (c.text.endsWith('\n') || c.text.endsWith('\r'))
            texts.emplace_back(c.text + after, expected + after);
    }
    const QString path = kx::programFile(QStringLiteral("data.ini")),
                  copy = kx::programFile(QStringLiteral("copy.ini"));
    for (const auto &[text, expected] : texts) {
        const std::string name = text.left(40).toPercentEncoding().toStdString();
        IniDocument fromText, takenApart;
        fromText.parse(text);
        takenApart.parse(text);
        for (const QString &section : takenApart.sections())
            takenApart.valueExists(section, QStringLiteral("none"));
        EXPECT_EQ(fromText.serialize(), expected) << name;
        EXPECT_EQ(fromText.serialize(), expected) << name;
        EXPECT_EQ(takenApart.serialize(), expected) << name;
        for (const IniDocument *doc : {&fromText, &takenApart}) {
            ASSERT_TRUE(doc->save(path)) << name;
            EXPECT_EQ(readFile(path), expected) << name;
            kx::FileError kind = kx::FileError::Other;
            ASSERT_TRUE(doc->writeAtomically(copy, nullptr, &kind)) << name;
            EXPECT_EQ(kind, kx::FileError::None);
            EXPECT_EQ(readFile(copy), expected) << name;
        }
        IniDocument back;
        ASSERT_EQ(back.load(path), IniDocument::LoadResult::Ok) << name;
        EXPECT_EQ(back.serialize(), expected) << name;
        EXPECT_EQ(back.sections(), takenApart.sections()) << name;
        for (const QString &section : takenApart.sections())
            for (const QString &key : takenApart.readSection(section))
                EXPECT_EQ(back.readString(section, key), takenApart.readString(section, key)) << name;
    }
}

// A section taken apart writes the lines its text holds as a save writes them
// together, and every line around a change, a deleted key or an odd line end as
// the rules say.
TEST(IniDocument, ASectionTakenApartWritesItsUnchangedLinesAsTheyStand) {
    IniDocument doc = parsed("[1]\r\na=1\r\nb=2\r\nc=3\r\nraw\r\nd = 4\r\ne=5\r\n\r\n[2]\nx=1\ny=2\n[3]\r\nx=1\r\ny=2");
    for (const QString &section : doc.sections())
        doc.valueExists(section, QStringLiteral("none"));
    doc.deleteKey(QStringLiteral("1"), QStringLiteral("b"));
    doc.writeString(QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("6"));
    doc.writeString(QStringLiteral("1"), QStringLiteral("f"), QStringLiteral("7"));
    doc.writeString(QStringLiteral("3"), QStringLiteral("x"), QStringLiteral("8"));
    EXPECT_EQ(doc.serialize(), QByteArray("[1]\r\na=1\r\nc=3\r\nraw\r\nd=4\r\ne=6\r\nf=7\r\n\r\n"
                                          "[2]\r\nx=1\r\ny=2\r\n\r\n[3]\r\nx=8\r\ny=2\r\n\r\n"));
}

TEST(IniDocument, ALongSectionReadFromItsTextKeepsTheFirstOfEachKey) {
    // Hundreds of keys, each twice: the table that finds duplicates grows.
    QByteArray text("[j1]\r\n");
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 700; ++i)
            text +=
                (round ? "DD" : "dd") + QByteArray::number(i) + '=' + QByteArray::number(round * 10000 + i) + "\r\n";
    for (bool takenApart : {false, true}) {
        IniDocument doc;
        doc.parse(text);
        if (takenApart)
            doc.valueExists(QStringLiteral("j1"), QStringLiteral("none"));
        int count = 0;
        bool firsts = true;
        forEachFirst(doc, QStringLiteral("j1"), [&](QByteArrayView k, const IniDocument::RawValue &v) {
            firsts = firsts && k == "dd" + QByteArray::number(count) && v.toInt(-1) == count;
            ++count;
        });
        EXPECT_EQ(count, 700) << takenApart;
        EXPECT_TRUE(firsts) << takenApart;
    }
}

// A value read as a number straight from its bytes or its written text gives what
// readInteger gives: stored, written beside a section's text, and in a new section.
TEST(IniDocument, RawNumbersReadAsReadIntegerReadsThem) {
    const char *values[] = {"-1", "-0", "-", "--1", "-12a", "-999999999", "-2147483648", "12", " 7", "+3", "", "- 1"};
    QByteArray text = "[1]\r\n";
    for (size_t i = 0; i < std::size(values); ++i)
        text += "k" + QByteArray::number(qulonglong(i)) + "=" + values[i] + "\r\n";
    text += "[2]\r\nz=0\r\n";
    IniDocument doc;
    doc.parse(text);
    for (const char *section : {"2", "3"})
        for (size_t i = 0; i < std::size(values); ++i)
            doc.writeString(QString::fromLatin1(section), QStringLiteral("k%1").arg(i), QString::fromLatin1(values[i]));
    for (const char *section : {"1", "2", "3"}) {
        std::vector<int> raw;
        forEachFirst(doc, QString::fromLatin1(section), [&](QByteArrayView k, const IniDocument::RawValue &v) {
            if (k != "z")
                raw.push_back(v.toInt(77));
        });
        ASSERT_EQ(raw.size(), std::size(values)) << section;
        for (size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(raw[i], doc.readInteger(QString::fromLatin1(section), QStringLiteral("k%1").arg(i), 77))
                << section << " " << values[i];
    }
}

TEST(IniDocument, RawReadsGiveStoredBytesAndWrittenTexts) {
    IniDocument doc = parsed("[1]\r\njm=Jana\r\npr=Nováková\r\njm=dup\r\nrn= 1980 \r\nka=\r\nx1=-1\r\n");
    auto raw = [&] {
        std::vector<std::pair<QByteArray, QString>> seen;
        forEachFirst(doc, QStringLiteral("1"), [&](QByteArrayView k, const IniDocument::RawValue &v) {
            seen.emplace_back(k.toByteArray(), v.toString());
        });
        return seen;
    };
    using Seen = std::vector<std::pair<QByteArray, QString>>;
    EXPECT_EQ(raw(), (Seen{{"jm", "Jana"}, {"pr", "Nováková"}, {"rn", "1980"}, {"ka", ""}, {"x1", "-1"}}));
    int numbers[3] = {};
    bool empty = false, isJana = false;
    forEachFirst(doc, QStringLiteral("1"), [&](QByteArrayView k, const IniDocument::RawValue &v) {
        if (k == "rn")
            numbers[0] = v.toInt(0);
        if (k == "x1")
            numbers[1] = v.toInt(0);
        if (k == "pr")
            numbers[2] = v.toInt(7); // not a number: the default
        if (k == "ka")
            empty = v.isEmpty() && !v.isWritten();
        if (k == "jm")
            isJana = v == QLatin1StringView("Jana") && v.bytes() == "Jana";
    });
    EXPECT_EQ(numbers[0], 1980);
    EXPECT_EQ(numbers[1], -1);
    EXPECT_EQ(numbers[2], 7);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(isJana);

    // Written values and keys come in their places; a written key in the stored encoding.
    doc.writeString(QStringLiteral("1"), QStringLiteral("pr"), QStringLiteral("Malá"));
    doc.writeString(QStringLiteral("1"), QStringLiteral("JM"), QStringLiteral("Eva"));
    doc.writeInteger(QStringLiteral("1"), QStringLiteral("y1"), 12);
    doc.writeString(QStringLiteral("1"), QStringLiteral("čáp"), QStringLiteral("1"));
    doc.deleteKey(QStringLiteral("1"), QStringLiteral("ka"));
    EXPECT_EQ(raw(), (Seen{{"jm", "Eva"},
                           {"pr", "Malá"},
                           {"rn", "1980"},
                           {"x1", "-1"},
                           {"y1", "12"},
                           {kx::cp1250::encode(QStringLiteral("čáp")), "1"}}));
    forEachFirst(doc, QStringLiteral("1"), [&](QByteArrayView k, const IniDocument::RawValue &v) {
        if (k == "y1") {
            EXPECT_TRUE(v.isWritten());
            EXPECT_EQ(v.text(), QStringLiteral("12"));
            EXPECT_EQ(v.toInt(0), 12);
            EXPECT_TRUE(v == QLatin1StringView("12"));
        }
    });
    int calls = 0;
    forEachFirst(doc, QStringLiteral("none"), [&](QByteArrayView, const IniDocument::RawValue &) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(IniDocument, AFewKeysOfASectionReadAsEveryReaderSeesThem) {
    // The wanted keys' first lines as a reader of a few keys keeps them from the
    // raw lines, whatever else the section holds: the values readString finds,
    // from the text, taken apart and after a write.
    const char *const texts[] = {
        "[1]\r\njm=Jana\r\nss=1\r\nnn=0\r\npp=1\r\n",
        "[1]\r\nSS=1\r\nss=0\r\n  nN = 1 \r\n;pp=1\r\npp\r\n", // any case, blanks, a comment, no "="
        "[1]\r\nssssssssss=1\r\nčáp=1\r\njj=2\r\nss==1\r\n",   // a long key, a non-ASCII one, "=" in the value
        "[1]\rss=1\rnn=1\r\n[2]\njj=1\n[1]\npp=1\nss=0\n",     // lone CRs; the section again further on
        "[1]\n=1\nss=\npp=+1\n",                               // an empty key and value, a signed number
        "[1]\nss=1\n ss=0\n\tnn=1\nnn",                        // blanks before later keys; the text ends in a key
        "[1]\r\nnn=1\r\n[2]\r\nss=1",                          // the next section's keys are not this one's
    };
    const QLatin1StringView wanted[] = {QLatin1StringView("ss"), QLatin1StringView("nn"), QLatin1StringView("jj"),
                                        QLatin1StringView("pp")};
    using Seen = std::vector<std::pair<int, QString>>;
    auto oracle = [&](const IniDocument &doc) {
        Seen seen;
        for (int i = 0; i < 4; ++i)
            if (doc.valueExists(QStringLiteral("1"), wanted[i]))
                seen.emplace_back(i, doc.readString(QStringLiteral("1"), wanted[i]));
        return seen;
    };
    auto fast = [&](const IniDocument &doc, const QString &section = QStringLiteral("1")) {
        Seen seen;
        unsigned found = 0;
        doc.forEachRawLine(section, [&](QByteArrayView k, const IniDocument::RawValue &v) {
            for (int i = 0; i < 4; ++i)
                if (!(found >> i & 1) &&
                    k.compare(QByteArrayView(wanted[i].data(), wanted[i].size()), Qt::CaseInsensitive) == 0) {
                    found |= 1u << i;
                    seen.emplace_back(i, v.toString());
                }
        });
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    for (const char *text : texts) {
        const IniDocument fromText = parsed(text);
        IniDocument other = parsed(text);
        const Seen expected = oracle(parsed(text));
        other.valueExists(QStringLiteral("1"), QStringLiteral("none")); // taken apart
        EXPECT_FALSE(expected.empty()) << text;
        EXPECT_EQ(fast(fromText), expected) << text;
        EXPECT_EQ(fast(other), expected) << text;
        other.writeString(QStringLiteral("1"), QStringLiteral("NN"), QStringLiteral("7"));
        EXPECT_EQ(fast(other), oracle(other)) << text;
    }
    const Seen first = fast(parsed("[1]\r\nSS=1\r\nss=0\r\n  nN = 1 \r\n;pp=1\r\n"));
    EXPECT_EQ(first, (Seen{{0, "1"}, {1, "1"}}));
    EXPECT_TRUE(fast(parsed("[1]\nss=1\n"), QStringLiteral("2")).empty());
}

TEST(IniDocument, ALoadedDataFileTakesAtMostThreeTimesItsSize) {
    // Records as the record editor writes them: every key, a few of them empty.
    IniDocument made;
    for (int n = 1; n <= 300; ++n) {
        const QString s = QString::number(n);
        for (const char *k :
             {"jm",  "pr",  "ni",  "em",  "e2", "tl", "t2", "mo", "fa", "zv", "au", "am", "ap", "ti", "ka",  "pz",
              "jn",  "dn",  "mn",  "rn",  "ds", "ms", "dp", "mp", "rp", "dx", "mx", "rx", "dj", "mj", "ud",  "rj",
              "dj2", "mj2", "ud2", "rj2", "nn", "un", "ss", "us", "pp", "up", "xx", "ux", "jj", "uj", "jj2", "uj2"})
            made.writeString(s, QString::fromLatin1(k),
                             QByteArray("jm pr em au am").contains(k)      ? QStringLiteral("Jana Nováková %1").arg(n)
                             : QByteArray("ni e2 t2 mo fa ti").contains(k) ? QString()
                                                                           : QString::number(n % 28 + 1));
    }
    const QByteArray bytes = made.serialize();
    IniDocument doc;
    doc.parse(bytes);
    EXPECT_LE(doc.memoryUsed(), size_t(bytes.size()) * 3);
    EXPECT_EQ(doc.serialize(), bytes);
}

// A large file is read into a block of its own rather than the heap: the
// document reads, writes and saves as one parsed from the same bytes, and a copy
// keeps the text when the document it was copied from is gone or loads another.
TEST(IniDocument, ALargeFileReadIntoABlockOfItsOwnIsTheDocumentOfItsBytes) {
    kx::test::TempHome home;
    const QString path = kx::programFile(QStringLiteral("large.ini"));
    QByteArray bytes("[pocet]\r\npocet=20000\r\n");
    for (int n = 1; n <= 20000; ++n)
        bytes += "[" + QByteArray::number(n) + "]\r\njm=Jana\r\npr=Nov\xE1kov\xE1 " + QByteArray::number(n) +
                 "\r\ndn=" + QByteArray::number(n % 28 + 1) + "\r\nmn=5\r\nnn=1\r\npz=pozn\xE1mka\r\n";
    ASSERT_GE(size_t(bytes.size()), kx::kLargeBlockFrom);
    writeFile(path, bytes);
    IniDocument fromBytes;
    fromBytes.parse(bytes);

    auto loaded = std::make_unique<IniDocument>();
    ASSERT_EQ(loaded->load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(loaded->serialize(), fromBytes.serialize());
    EXPECT_GE(loaded->memoryUsed(), size_t(bytes.size()));
    const IniDocument copy(*loaded);
    // The copy outlives its original, and one that loads another file.
    IniDocument reloaded(*loaded);
    writeFile(kx::programFile(QStringLiteral("small.ini")), "[a]\r\nb=c\r\n");
    ASSERT_EQ(reloaded.load(kx::programFile(QStringLiteral("small.ini"))), IniDocument::LoadResult::Ok);
    loaded.reset();
    for (const IniDocument *doc : {&copy})
        for (int n : {1, 12345, 20000}) {
            const QString s = QString::number(n);
            EXPECT_EQ(doc->readString(s, QStringLiteral("pr")), QString::fromUtf8("Nováková %1").arg(n));
            EXPECT_EQ(doc->readInteger(s, QStringLiteral("dn"), 0), n % 28 + 1);
        }
    EXPECT_EQ(reloaded.readString(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("c"));

    // Written and saved as the parsed one, and read back from its own block again.
    IniDocument written(copy);
    for (IniDocument *doc : {&written, &fromBytes}) {
        doc->writeString(QStringLiteral("77"), QStringLiteral("x2"), QStringLiteral("-1"));
        doc->writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("20001"));
        doc->eraseSection(QStringLiteral("20000"));
    }
    EXPECT_EQ(written.serialize(), fromBytes.serialize());
    ASSERT_TRUE(written.save(path));
    IniDocument back;
    ASSERT_EQ(back.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(back.serialize(), fromBytes.serialize());
    EXPECT_EQ(copy.readString(QStringLiteral("77"), QStringLiteral("x2")), QString());
}

TEST(IniDocument, KeysThatShareAWrittenValueKeepTheirOwnWhenOneChanges) {
    IniDocument doc = parsed("[1]\r\nx1=5\r\n[2]\r\na=b\r\n");
    struct Write {
        const char *section, *key, *value;
    };
    // New keys, a key of the file and keys written before, all given "0" first.
    const Write writes[] = {{"1", "x1", "0"}, {"1", "y1", "0"}, {"2", "y1", "0"},  {"2", "x1", "0"},
                            {"3", "y1", "0"}, {"1", "y1", "7"}, {"2", "x1", "-1"}, {"3", "y1", "0"}};
    for (const Write &w : writes)
        doc.writeString(QString::fromLatin1(w.section), QString::fromLatin1(w.key), QString::fromLatin1(w.value));
    const Write expected[] = {{"1", "x1", "0"},  {"1", "y1", "7"}, {"2", "y1", "0"},
                              {"2", "x1", "-1"}, {"3", "y1", "0"}, {"2", "a", "b"}};
    for (const Write &e : expected)
        EXPECT_EQ(doc.readString(QString::fromLatin1(e.section), QString::fromLatin1(e.key)),
                  QString::fromLatin1(e.value))
            << e.section << " " << e.key;
    EXPECT_EQ(doc.serialize(), QByteArray("[1]\r\nx1=0\r\ny1=7\r\n\r\n[2]\r\na=b\r\ny1=0\r\nx1=-1\r\n\r\n"
                                          "[3]\r\ny1=0\r\n\r\n"));
}

namespace {
// Records as a file has them before the program's first run: no reminder keys yet.
QByteArray recordsWithoutReminderKeys(int count) {
    QByteArray text;
    for (int n = 1; n <= count; ++n) {
        text += "[" + QByteArray::number(n) + "]\r\njm=Jana\r\npr=Nováková\r\n";
        for (const char *k : {"dn", "mn", "rn", "ds", "ms", "dp", "mp", "rp", "dx", "mx", "rx", "dj",  "mj",
                              "rj", "nn", "un", "ss", "us", "pp", "up", "xx", "ux", "jj", "uj", "jj2", "uj2"})
            text += QByteArray(k) + "=" + QByteArray::number(n % 28 + 1) + "\r\n";
        text += "\r\n";
    }
    return text;
}
} // namespace

TEST(IniDocument, KeysAddedToEveryRecordKeepTheDocumentSmallAndInOrder) {
    // A first run over records without their reminder keys adds twelve to each,
    // record after record, as the engine's writes come.
    const QByteArray text = recordsWithoutReminderKeys(400);
    IniDocument doc;
    doc.parse(text);
    const QString keys[] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4", "x5", "y5", "x6", "y6"};
    for (int n = 1; n <= 400; ++n) {
        const QString section = QString::number(n);
        int seen = 0;
        forEachFirst(doc, section, [&](QByteArrayView, const IniDocument::RawValue &) { ++seen; });
        ASSERT_EQ(seen, 28);
        for (int i = 0; i < 12; ++i)
            doc.writeInteger(section, keys[i], i % 2 ? 0 : -1);
    }
    // Later writes: into an earlier record, a changed value and a removed key.
    doc.writeInteger(QStringLiteral("7"), QStringLiteral("y3"), 4);
    doc.writeString(QStringLiteral("7"), QStringLiteral("poz"), QStringLiteral("nová"));
    doc.deleteKey(QStringLiteral("400"), QStringLiteral("x6"));
    EXPECT_EQ(doc.readInteger(QStringLiteral("7"), QStringLiteral("y3"), -9), 4);
    EXPECT_EQ(doc.readInteger(QStringLiteral("8"), QStringLiteral("y3"), -9), 0);
    EXPECT_EQ(doc.readInteger(QStringLiteral("7"), QStringLiteral("x3"), -9), -1);
    EXPECT_EQ(doc.readInteger(QStringLiteral("400"), QStringLiteral("UN"), -9), 9);
    EXPECT_FALSE(doc.valueExists(QStringLiteral("400"), QStringLiteral("x6")));
    EXPECT_TRUE(doc.valueExists(QStringLiteral("400"), QStringLiteral("y6")));
    for (int n = 1; n <= 400; n += 57)
        EXPECT_EQ(doc.readSection(QString::number(n)).size(), n == 400 ? 39 : 40) << n;

    IniDocument back;
    back.parse(doc.serialize());
    for (const QString &section : back.sections())
        back.readSection(section);
    // The written keys cost about what the same keys cost read from a file: their
    // texts are held once, and no record keeps a second copy of its lines.
    EXPECT_LE(doc.memoryUsed(), back.memoryUsed() * 5 / 4);
    EXPECT_EQ(back.readSection(QStringLiteral("7")).last(), QStringLiteral("poz"));
    EXPECT_EQ(back.readSection(QStringLiteral("8")).mid(28),
              QStringList({"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4", "x5", "y5", "x6", "y6"}));
    EXPECT_EQ(back.readString(QStringLiteral("7"), QStringLiteral("y3")), QStringLiteral("4"));
    EXPECT_EQ(back.readString(QStringLiteral("399"), QStringLiteral("x6")), QStringLiteral("-1"));
}

class Reopening : public kx::test::Fixture {
protected:
    QString path = kx::programFile(QStringLiteral("data.ini"));
    // Sets the file's modification time an hour back, as a file saved long ago.
    void age(const QString &file, qint64 nsec = 0) {
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = time(nullptr) - 3600;
        times[0].tv_nsec = times[1].tv_nsec = long(nsec);
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    }
    // Rewrites the file in place (same inode).
    void rewrite(const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(bytes);
        f.resize(bytes.size());
    }
};

TEST_F(Reopening, AnUnchangedFileIsNotReadAgainAndAChangedOneIs) {
    writeFile(path, "[1]\r\njm=Jana\r\n");
    age(path);
    IniDocument doc;
    ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    // The same bytes: the document in memory stands for the file.
    const quint64 reading = doc.readingNumber();
    age(path, 5);
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readingNumber(), reading);
    // Same size, time and inode, other bytes: another program's change, read.
    rewrite("[1]\r\njm=Hana\r\n");
    age(path);
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Hana"));
    // Any other time, size or inode is looked into; only other bytes are read.
    struct Change {
        const char *what;
        std::function<void()> make;
        const char *expected;
    } changes[] = {
        {"time", [&] { age(path, 1); }, "Hana"},
        {"size", [&] { rewrite("[1]\r\njm=Jarmila\r\n"), age(path, 1); }, "Jarmila"},
        {"inode",
         [&] {
             writeFile(path + ".new", "[1]\r\njm=Petra\r\n"), age(path + ".new", 1), QFile::remove(path),
                 QFile::rename(path + ".new", path);
         },
         "Petra"},
    };
    for (const Change &c : changes) {
        c.make();
        EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok) << c.what;
        EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST_F(Reopening, UnsavedChangesAreDroppedAndAFileJustWrittenIsReadAgain) {
    writeFile(path, "[1]\r\njm=Jana\r\n");
    age(path);
    IniDocument doc;
    ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    doc.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("Eva"));
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok); // a reload forgets what was not saved
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Jana"));
    // A file written a moment ago may change again within the same tick of the
    // file system's clock: it is read at every load until it is older.
    rewrite("[1]\r\njm=Hana\r\n");
    ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Hana"));
    rewrite("[1]\r\njm=Dana\r\n");
    ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Dana"));
}

TEST_F(Reopening, AfterASaveTheDocumentIsTheFile) {
    IniDocument doc;
    doc.load(path);
    doc.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("Jana"));
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Jana"));
    QFile::remove(path);
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Missing);
    EXPECT_FALSE(doc.sectionExists(QStringLiteral("1")));
}

// A save marks the file by what it left on disk: a file changed in place under
// the same size and time is read as one put in its place (another inode, same
// size and time) is; the file as the save left it is not.
TEST_F(Reopening, AfterASaveOtherBytesAreReadWhateverTheirSizeTimeAndInode) {
    writeFile(path, "[1]\r\njm=Jana\r\n");
    IniDocument doc;
    ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    doc.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("Eva"));
    ASSERT_TRUE(doc.save());
    struct stat saved {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
    auto sameTime = [&](const QString &file) {
        const struct timespec times[2] = {saved.st_mtim, saved.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    };
    const quint64 reading = doc.readingNumber();
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readingNumber(), reading); // nothing read
    ASSERT_EQ(saved.st_size, qsizetype(strlen("[1]\r\njm=Iva\r\n\r\n")));
    rewrite("[1]\r\njm=Iva\r\n\r\n");
    sameTime(path);
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Iva"));
    writeFile(path + ".new", "[1]\r\njm=Ola\r\n\r\n");
    sameTime(path + ".new");
    ASSERT_EQ(std::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("Ola"));
}

// Whether or not a load after a save reads the file, the document reads as a
// fresh reading of the saved file does, also for texts the file gives back
// otherwise than they were written.
TEST_F(Reopening, AfterASaveTheDocumentReadsAsTheFileReadAfresh) {
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"1", "jm", "Eva"},           // plain: the file is not read again
        {"1", "jm", "Žofie Ďásková"}, // letters of the code page
        {"1", "jm", " Eva "},         // blanks the reading trims
        {"1", "jm", "a\r\nb"},        // a line break the save turns into blanks
        {"1", "jm", "Ωmega"},         // a letter the code page lacks
        {"1", "pz", "x=y"},           // "=" in a value reads as it was
        {"1", "k=v", "w"},            // "=" in a key splits it on the reading
        {"1", ";jm", "w"},            // a comment on the reading
        {"a]b", "jm", "w"},           // a section name the reading cuts
        {"2", "jm", ""},              // an empty value in a new section
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        writeFile(path, "[1]\r\njm=Jana\r\nss=1\r\n\r\n[2]\r\n");
        age(path);
        IniDocument doc;
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
        doc.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        ASSERT_TRUE(doc.save());
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
        IniDocument fresh;
        ASSERT_EQ(fresh.load(path), IniDocument::LoadResult::Ok);
        EXPECT_EQ(doc.sections(), fresh.sections());
        for (const QString &section : fresh.sections()) {
            EXPECT_EQ(doc.readSection(section), fresh.readSection(section)) << section.toStdString();
            for (const QString &key : fresh.readSection(section))
                EXPECT_EQ(doc.readString(section, key), fresh.readString(section, key)) << key.toStdString();
        }
        EXPECT_EQ(doc.serialize(), fresh.serialize());
    }
}

// Keys written into sections that were only read wait beside their text: every
// reader and the saved file see them as they see keys of a section taken apart
// before the writes.
TEST(IniDocument, KeysWrittenIntoSectionsReadOnlyAsTextReadAsIfTakenApart) {
    struct Write {
        const char *section, *key, *value;
    };
    struct Case {
        const char *text;
        std::vector<Write> writes;
    } cases[] = {
        // A first run: new keys in every record, one written twice.
        {"[1]\r\njm=Jana\r\nss=1\r\n\r\n[2]\r\njm=Eva\r\n",
         {{"1", "x1", "-1"}, {"1", "y1", "0"}, {"2", "x1", "5"}, {"2", "y1", "0"}, {"1", "x1", "3"}}},
        // The keys stand in the file already, one twice, one in another case.
        {"[1]\r\nx1=-1\r\nX1=9\r\nY1 = 4 \r\njm=Jana\r\n", {{"1", "x1", "0"}, {"1", "y1", "7"}, {"1", "x2", "1"}}},
        // Written in another case than an earlier write; a long value; then read by key.
        {"[1]\r\njm=Jana\r\n", {{"1", "x1", "1"}, {"1", "X1", "2"}, {"1", "poznamka", "dlouhý text poznámky"}}},
        // Comments, a line without "=", blanks, an empty key, lone CRs, no last break.
        {"[1]\r;x1=1\rraw\r =0\r  ss = 1\r[2]\nx1", {{"1", "x1", "4"}, {"2", "x1", "6"}, {"2", "raw", "1"}}},
        // A non-ASCII key in the text and written; a section that stands twice; a new section.
        {"[1]\r\nčáp=1\r\n[2]\r\na=1\r\n[1]\r\nb=2\r\n",
         {{"1", "ČÁP", "2"}, {"1", "x1", "1"}, {"2", "x1", "1"}, {"3", "x1", "8"}, {"2", "a", "3"}}},
        // A key written in a section, then changed, then a key of its text changed.
        {"[1]\r\njm=Jana\r\npr=Nová\r\n", {{"1", "y6", "1"}, {"1", "y6", "12345678901"}, {"1", "PR", "Malá"}}},
        // The program's own file, which a save copies whole: new keys and a changed one.
        {"[1]\r\njm=Jana\r\n\r\n[2]\r\njm=Eva\r\nx1=2\r\n\r\n",
         {{"1", "x1", "-1"}, {"2", "y1", "0"}, {"2", "x1", "-1"}}},
    };
    auto everything = [](const IniDocument &doc) {
        QStringList seen;
        for (const QString &section : doc.sections()) {
            seen << u'[' + section + u']';
            seen << firstValues(doc, section);
            forEachFirst(doc, section, [&](QByteArrayView k, const IniDocument::RawValue &v) {
                seen << QStringLiteral("raw ") + QString::fromLatin1(k) + u'=' + v.toString();
            });
            doc.forEachRawLine(section, [&](QByteArrayView k, const IniDocument::RawValue &v) {
                seen << QStringLiteral("line ") + QString::fromLatin1(k) + u'=' + v.toString();
            });
        }
        return seen;
    };
    for (const Case &c : cases) {
        IniDocument asText = parsed(c.text), takenApart = parsed(c.text), savedFirst = parsed(c.text);
        for (const QString &section : takenApart.sections())
            takenApart.valueExists(section, QStringLiteral("none"));
        // A save before the writes finds the sections that are as it writes them.
        savedFirst.serialize();
        for (const Write &w : c.writes)
            for (IniDocument *doc : {&asText, &takenApart, &savedFirst})
                doc->writeString(QString::fromUtf8(w.section), QString::fromUtf8(w.key), QString::fromUtf8(w.value));
        EXPECT_EQ(everything(asText), everything(takenApart)) << c.text;
        EXPECT_EQ(asText.serialize(), takenApart.serialize()) << c.text;
        EXPECT_EQ(everything(savedFirst), everything(takenApart)) << c.text;
        EXPECT_EQ(savedFirst.serialize(), takenApart.serialize()) << c.text;
        EXPECT_EQ(savedFirst.serialize(), takenApart.serialize()) << c.text;
        // Read by key, the text-only sections are taken apart: the same again.
        for (const Write &w : c.writes)
            EXPECT_EQ(asText.readString(QString::fromUtf8(w.section), QString::fromUtf8(w.key)),
                      takenApart.readString(QString::fromUtf8(w.section), QString::fromUtf8(w.key)))
                << c.text << " " << w.key;
        EXPECT_EQ(everything(asText), everything(takenApart)) << c.text;
        EXPECT_EQ(asText.serialize(), takenApart.serialize()) << c.text;
        for (const QString &section : asText.sections())
            EXPECT_EQ(asText.readSection(section), takenApart.readSection(section)) << c.text;
    }
}

// A section read straight from its text is cut into lines as the same section
// taken apart is, wherever the "=" and the line's end fall: inside the sixteen
// bytes at a line's start, past them, or in a section's last bytes, fewer than
// sixteen, which the next section's "=" and line ends follow.
TEST(IniDocument, OddLinesReadStraightFromTheTextAsTakenApart) {
    const char *lines[] = {
        "a=1",
        "pz=a value that runs on past sixteen bytes",
        "averyveryverylongkey=1", // the "=" past the first sixteen bytes
        "abcdefghijklmno=1",      // the "=" as the sixteenth byte
        "abcdefghijk=123",        // fifteen bytes: the line's end as the sixteenth
        "bcdefghijkl=1234",       // sixteen bytes, the end right past them
        "a line without any equals sign",
        "no sign",
        "  spaced key  =  spaced value  ",
        "\tk\t=\t\t",
        "; a comment=with a sign",
        "   ;indented=comment",
        "=empty key",
        "empty value=",
        "kk==two signs",
        "x1 = -1 ",
        "key=\xe8\xe1p", // bytes past ASCII in a value and in a key
        "\xe8\xe1p=1",
        "",
        "   ",
    };
    const char *ends[] = {"\r\n", "\n", "\r"};
    auto seen = [](const IniDocument &doc, bool straight) {
        QList<QByteArray> out;
        auto add = [&out](QByteArrayView k, const IniDocument::RawValue &v) {
            out << k.toByteArray() + "=" + v.bytes().toByteArray();
        };
        if (straight)
            doc.forEachRawLine(QStringLiteral("s"), add);
        else
            forEachFirst(doc, QStringLiteral("s"), add);
        return out;
    };
    // Line ends of one kind, or all three by turns; each line once the section's
    // last, with and without a break after it, at the file's end or before a section.
    for (int endKind = 0; endKind < 4; ++endKind) {
        for (size_t last = 0; last < std::size(lines); ++last) {
            for (int after = 0; after < 3; ++after) {
                QByteArray text = "[s]\r\n";
                size_t at = 0;
                auto end = [&] { return QByteArray(ends[endKind < 3 ? endKind : int(at++ % 3)]); };
                for (size_t i = 0; i < std::size(lines); ++i)
                    if (i != last)
                        text += lines[i] + end();
                text += lines[last];
                if (after > 0)
                    text += end();
                if (after == 2)
                    text += "[t]\r\nz=2\r\n";
                IniDocument asText, takenApart;
                asText.parse(text);
                takenApart.parse(text);
                takenApart.valueExists(QStringLiteral("s"), QStringLiteral("none"));
                const QList<QByteArray> straight = seen(asText, true);
                EXPECT_EQ(straight, seen(takenApart, false)) << text.toStdString();
                EXPECT_EQ(straight, seen(takenApart, true)) << text.toStdString();
                EXPECT_EQ(straight.size(), 14) << text.toStdString();
            }
        }
    }
}

TEST(IniDocument, AFirstRunOverRecordsReadAsTextCostsAboutTheBytesOfItsKeys) {
    const QByteArray text = recordsWithoutReminderKeys(2000);
    IniDocument doc;
    doc.parse(text);
    const size_t loaded = doc.memoryUsed();
    const QString keys[] = {"x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4", "x5", "y5", "x6", "y6"};
    // As a run goes: the whole file is read first, then the keys of each record written.
    for (int n = 1; n <= 2000; ++n)
        doc.forEachRawLine(QString::number(n), [](QByteArrayView, const IniDocument::RawValue &) {});
    for (int n = 1; n <= 2000; ++n)
        for (int i = 0; i < 12; ++i)
            doc.writeInteger(QString::number(n), keys[i], i % 2 ? 0 : n % 50 - 1);
    // Each written line "x1=-1\r\n" takes 7 bytes in the file; here at most a few times that.
    EXPECT_LE(doc.memoryUsed() - loaded, size_t(2000 * 12 * 7 * 4));
    int written = 0;
    doc.forEachRawLine(QStringLiteral("77"), [&](QByteArrayView k, const IniDocument::RawValue &v) {
        if (k.size() == 2 && (k[0] == 'x' || k[0] == 'y') && k[1] >= '1' && k[1] <= '6')
            written += v.isWritten() && v.toInt(-9) == (k[0] == 'x' ? 26 : 0);
    });
    EXPECT_EQ(written, 12);
}
