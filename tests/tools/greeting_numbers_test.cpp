// Saved greetings numbered far beyond the ones there: the list, the save and the
// delete go over the greetings the section holds.
#include "platform/ini.h"
#include "records/records.h"
#include "tools/greetings.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

IniDocument docFrom(const char *text) {
    IniDocument doc;
    doc.parse(QByteArray(text));
    return doc;
}

TEST(GreetingNumbers, AGreetingNumberedFiftyMillionIsListedAloneAndKeepsItsNumber) {
    IniDocument doc = docFrom("[blahoprani]\npocet=50000000\nn50000000=Svatba\n50000000=Hodne stesti\n");
    EXPECT_EQ(presentGreetings(doc), std::vector<int>{50000000});
    EXPECT_EQ(greetingNames(doc), QStringList{"Svatba"});
    EXPECT_EQ(greetingText(doc, 50000000), QStringLiteral("Hodne stesti"));

    int asked = 0;
    const GreetingSave same =
        saveGreeting(doc, QStringLiteral("Svatba"), QStringLiteral("Jinak"), [&](const QString &) {
            ++asked;
            return true;
        });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(same.entry, 50000000);
    const GreetingSave added = saveGreeting(doc, QStringLiteral("Narozeniny"), QStringLiteral("Vse nejlepsi"), {});
    EXPECT_EQ(added.entry, 50000001);
    EXPECT_EQ(greetingNames(doc), (QStringList{"Svatba", "Narozeniny"}));
    deleteGreeting(doc, 50000000); // the last one moves into its place
    EXPECT_EQ(greetingNames(doc), QStringList{"Narozeniny"});
    EXPECT_EQ(presentGreetings(doc), std::vector<int>{50000000});
}

TEST(GreetingNumbers, TheNumbersListedAreThoseWithANameOrATextWithinTheCount) {
    const struct {
        const char *text;
        std::vector<int> numbers;
    } cases[] = {
        {"[blahoprani]\npocet=4\nn1=A\n1=a\n3=c\n", {1, 3}},        // a text without its name is listed
        {"[blahoprani]\npocet=9\nn2=B\nn12=L\nx7=?\nn02=Z\n", {2}}, // beyond the count or no number: not
        {"[blahoprani]\npocet=-3\nn1=A\n", {}},
        {"[blahoprani]\nn1=A\n1=a\n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(presentGreetings(docFrom(c.text)), c.numbers) << c.text;
}

} // namespace
