// The Czech alphabetical order every name list is sorted in.
#include "records/czech_collate.h"

#include <gtest/gtest.h>

namespace {

TEST(CzechOrder, LettersWithCaronFollowTheirBaseLetterAndAcutesOnlyBreakTies) {
    // Each row in the order it must come out, given shuffled.
    const char *const rows[][6] = {
        {"Cyril", "Čeněk", "Čestmír", "Dalibor", nullptr},
        {"Adéla", "Adriana", "Agáta", nullptr},
        {"Rudolf", "Řehoř", "Sáva", nullptr},
        {"Svatoslav", "Šimon", "Štěpán", "Tadeáš", nullptr},
        {"Zikmund", "Zuzana", "Žaneta", "Žofie", nullptr},
        {"Bruno", "Břetislav", "Ctibor", nullptr},
        {"Hynek", "Chrudoš", "Ignác", nullptr},
        {"Rút", "Růžena", "Sabina", nullptr},
        {"Šárka", "Šarlota", nullptr},
        {"Věnceslav", "Vendelín", "Věroslav", "Viktor", nullptr},
    };
    for (const auto &row : rows) {
        QStringList expected;
        for (int i = 0; row[i]; ++i)
            expected << QString::fromUtf8(row[i]);
        QStringList shuffled = expected;
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
        kx::czechSort(shuffled);
        EXPECT_EQ(shuffled, expected);
    }
}

TEST(CzechOrder, DiffersFromCodePointOrderAndIsAStrictOrder) {
    EXPECT_TRUE(kx::czechLess(QStringLiteral("Adéla"), QStringLiteral("Adriana")));
    EXPECT_FALSE(kx::czechLess(QStringLiteral("Adriana"), QStringLiteral("Adéla")));
    EXPECT_TRUE(kx::czechLess(QStringLiteral("Ábel"), QStringLiteral("Žaneta")));
    EXPECT_LT(kx::czechCompare(QStringLiteral("adam"), QStringLiteral("Adam")), 0);
    EXPECT_EQ(kx::czechCompare(QStringLiteral("Adam"), QStringLiteral("Adam")), 0);
    EXPECT_TRUE(kx::czechLess(QString(), QStringLiteral("A")));
}

} // namespace
