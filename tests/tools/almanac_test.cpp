// The almanac collections as lines and the encoding of their web links.
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "reminders/header.h"
#include "support/testenv.h"
#include "texts/state.h"
#include "tools/almanac.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kx;

namespace {

IniDocument doc(const char *text) {
    IniDocument d;
    d.parse(QString::fromUtf8(text).toUtf8());
    return d;
}

class AlmanacFiles : public test::Fixture {
protected:
    // Only the files a test writes into the program folder are there.
    void SetUp() override {
        resetTextsState();
        setInstalledDataFolder(emptyInstall.path());
    }
    void TearDown() override {
        setInstalledDataFolder(QString());
        resetTextsState();
    }
    QTemporaryDir emptyInstall;
};

} // namespace

TEST(Almanac, DaysAndTheWholeMonth) {
    const IniDocument k = doc("[0314]\n1=A\n2=B\n4=D\n[0301]\n1=X\n[0331]\n1=Y\n2=Z\n[0230]\n1=F\n");
    EXPECT_EQ(almanacLines(k, 14, 3), (QStringList{"A", "B"}));
    EXPECT_EQ(almanacLines(k, 15, 3), QStringList());
    EXPECT_EQ(almanacLines(k, 0, 3),
              (QStringList{"1. 3.", "   X", "14. 3.", "   A", "   B", "31. 3.", "   Y", "   Z"}));
    // Days that do not exist are read like any other.
    EXPECT_EQ(almanacLines(k, 0, 2), (QStringList{"30. 2.", "   F"}));

    QString many = QStringLiteral("[0101]\n");
    for (int i = 1; i <= 1000; ++i)
        many += QStringLiteral("%1=e%1\n").arg(i);
    IniDocument big;
    big.parse(many.toUtf8());
    const QStringList lines = almanacLines(big, 1, 1);
    ASSERT_EQ(lines.size(), 999);
    EXPECT_EQ(lines.last(), QStringLiteral("e999"));
}

TEST(Almanac, SayingsModes) {
    const IniDocument p = doc("[03]\n1=M1\n2=M2\n[0314]\n1=S1\n");
    EXPECT_EQ(sayingsLines(p, 14, 3, 0), QStringList{"S1"});
    EXPECT_EQ(sayingsLines(p, 14, 3, 1), (QStringList{"M1", "M2", "", "S1"}));
    EXPECT_EQ(sayingsLines(p, 14, 3, 2), (QStringList{"M1", "M2"}));
    // No month sayings: no empty line before the days.
    const IniDocument q = doc("[0314]\n1=S1\n");
    EXPECT_EQ(sayingsLines(q, 0, 3, 1), (QStringList{"14. 3.", "   S1"}));
}

TEST(Almanac, UrlEncodingOfTheWindowsBytes) {
    const struct {
        const char *text;
        bool plus;
        const char *encoded;
    } cases[] = {
        {"Dnes je 1. máj", true, "Dnes+je+1.+m%E1j"},
        {"Łódź", true, "%A3%F3d%9F"},
        {"a b", false, "a%20b"},
        {"č-_.~&=?/", true, "%E8-_.%7E%26%3D%3F%2F"},
        {"", true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(URLEncode(QString::fromUtf8(c.text), c.plus), QByteArray(c.encoded)) << c.text;

    EXPECT_EQ(almanacLink(QStringLiteral("https://www.example.cz"), QStringLiteral("Dnes je 1. máj"), 1),
              QByteArray("https://www.example.cz/kalendarium.php?o=Dnes+je+1.+m%E1j&lng=1"));
    EXPECT_EQ(almanacLink(QStringLiteral("https://www.example.cz/"), QStringLiteral("   Dnes je 1. máj"), 0),
              QByteArray("https://www.example.cz/kalendarium.php?o=+++Dnes+je+1.+m%E1j"));
    // A line that cannot change what is opened: "&" and "#" stay inside the value.
    EXPECT_EQ(almanacLink(QStringLiteral("https://www.example.cz"), QStringLiteral("a&lng=9#x"), 3),
              QByteArray("https://www.example.cz/kalendarium.php?o=a%26lng%3D9%23x&lng=3"));
    EXPECT_TRUE(almanacLink(QStringLiteral("https://www.example.cz"), QString(), 1).isEmpty());
}

TEST_F(AlmanacFiles, FilesOfTheLanguageAndMissingFiles) {
    EXPECT_TRUE(nactikalendarium(14, 3).isEmpty());
    home.writeProgramFile(QStringLiteral("klndrm.ini"), QStringLiteral("[0314]\r\n1=Den Č\r\n"));
    home.writeProgramFile(QStringLiteral("klndrmpl.ini"), QStringLiteral("[0314]\r\n1=Dzień\r\n"));
    home.writeProgramFile(QStringLiteral("prnstk2.ini"), QStringLiteral("[03]\r\n1=Marec\r\n"));
    home.writeProgramFile(QStringLiteral("stalose_pl.ini"), QStringLiteral("[0314]\r\n1=Stało się\r\n"));
    textsState().cislojazyka = 1;
    EXPECT_EQ(nactikalendarium(14, 3).size(), 1);
    EXPECT_TRUE(nactipranostiky(14, 3, 2).isEmpty());
    textsState().cislojazyka = 2;
    EXPECT_EQ(nactipranostiky(14, 3, 2), QStringList{"Marec"});
    textsState().cislojazyka = 3;
    EXPECT_EQ(nactikalendarium(14, 3), QStringList{"Dzień"});
    EXPECT_EQ(nactistalose(0, 3), (QStringList{"14. 3.", "   Stało się"}));
}

namespace {

// The sections of a file as they stand in its text, each with its keys in order.
QList<std::pair<QString, QStringList>> sectionsOf(const QString &text) {
    QList<std::pair<QString, QStringList>> out;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            out.append({line.mid(1, line.size() - 2), {}});
        else if (!line.isEmpty() && !out.isEmpty())
            out.last().second.append(line.section(QLatin1Char('='), 0, 0));
    }
    return out;
}

} // namespace

// The collections shipped in data/: Windows-1250 with CR LF lines, a section for a
// real day (or, in the sayings, a month) once only, keys 1..n that the readers take
// in full, and the Polish almanac lines the same days and years as the Czech ones.
TEST(ShippedAlmanacFiles, AreWellFormedAndTheTranslationsMatch) {
    setInstalledDataFolder(QString());
    const char *files[] = {"klndrm.ini", "klndrmpl.ini", "stalose.ini",  "stalose_pl.ini",
                           "prnstk.ini", "prnstk2.ini",  "prnstk_pl.ini"};
    QMap<QString, QMap<QString, QStringList>> years; // file -> section -> leading years of its lines
    for (const char *name : files) {
        SCOPED_TRACE(name);
        const bool sayings = QByteArray(name).startsWith("prnstk");
        const QString path = findDataFile(QString::fromLatin1(name));
        ASSERT_FALSE(path.isEmpty());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        const QString text = cp1250::decode(bytes);
        EXPECT_EQ(cp1250::encode(text), bytes);
        IniDocument doc;
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
        QSet<QString> seen;
        int lineCount = 0;
        for (const auto &[section, keys] : sectionsOf(text)) {
            SCOPED_TRACE(section.toStdString());
            EXPECT_FALSE(seen.contains(section));
            seen.insert(section);
            const int month = section.left(2).toInt();
            QStringList entries;
            if (section.size() == 2 && sayings) {
                EXPECT_TRUE(month >= 1 && month <= 12);
                entries = almanacMonthEntries(doc, month);
            } else {
                ASSERT_EQ(section.size(), 4);
                const int day = section.mid(2).toInt();
                EXPECT_TRUE(QDate::isValid(2000, month, day));
                entries = almanacDayEntries(doc, month, day);
            }
            QStringList numbers;
            for (int k = 1; k <= keys.size(); ++k)
                numbers << QString::number(k);
            EXPECT_EQ(keys, numbers);
            EXPECT_EQ(entries.size(), keys.size());
            lineCount += entries.size();
            for (const QString &e : entries) {
                EXPECT_EQ(e, e.trimmed());
                years[QString::fromLatin1(name)][section] << e.section(QStringLiteral(" – "), 0, 0);
            }
        }
        EXPECT_GT(lineCount, 0);
    }
    EXPECT_EQ(years["klndrmpl.ini"].keys(), years["klndrm.ini"].keys());
    for (const QString &section : years["klndrm.ini"].keys())
        EXPECT_EQ(years["klndrmpl.ini"][section].size(), years["klndrm.ini"][section].size()) << section.toStdString();
    // The Polish on-this-day file leaves out the lines without a year and the customs
    // Poland does not keep; every line it has is one of the Czech file's days.
    for (const QString &section : years["stalose_pl.ini"].keys()) {
        EXPECT_TRUE(years["stalose.ini"].contains(section)) << section.toStdString();
        EXPECT_LE(years["stalose_pl.ini"][section].size(), years["stalose.ini"][section].size())
            << section.toStdString();
    }
    EXPECT_GE(years["stalose_pl.ini"].size(), years["stalose.ini"].size() - 1);
    // The years match where both lines begin with one (BC years are written in each language's way).
    for (const auto &[cs, pl] : {std::pair{"klndrm.ini", "klndrmpl.ini"}, std::pair{"stalose.ini", "stalose_pl.ini"}})
        for (const QString &section : years[cs].keys())
            for (qsizetype i = 0;
                 years[pl][section].size() == years[cs][section].size() && i < years[cs][section].size(); ++i) {
                bool a = false, b = false;
                const int ycs = years[cs][section][i].toInt(&a), ypl = years[pl][section][i].toInt(&b);
                EXPECT_EQ(a, b) << cs << " " << section.toStdString();
                if (a && b)
                    EXPECT_EQ(ycs, ypl) << cs << " " << section.toStdString();
            }
}
