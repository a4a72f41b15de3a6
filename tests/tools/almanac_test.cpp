// The almanac collections as lines and the encoding of their web links.
#include "platform/ini.h"
#include "support/testenv.h"
#include "texts/state.h"
#include "tools/almanac.h"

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
    void SetUp() override { resetTextsState(); }
    void TearDown() override { resetTextsState(); }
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
    for (int i = 1; i <= 1000; ++i) many += QStringLiteral("%1=e%1\n").arg(i);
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
    cislojazyka = 1;
    EXPECT_EQ(nactikalendarium(14, 3).size(), 1);
    EXPECT_TRUE(nactipranostiky(14, 3, 2).isEmpty());
    cislojazyka = 2;
    EXPECT_EQ(nactipranostiky(14, 3, 2), QStringList{"Marec"});
    cislojazyka = 3;
    EXPECT_EQ(nactikalendarium(14, 3), QStringList{"Dzień"});
    EXPECT_EQ(nactistalose(0, 3), (QStringList{"14. 3.", "   Stało się"}));
}
