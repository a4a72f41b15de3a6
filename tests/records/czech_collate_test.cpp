// The Czech alphabetical order every name list is sorted in.
#include "records/czech_collate.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The names in each row are already in the expected order. Each row is sorted on its own, so a
// failure points to one letter rule. The rows cover the caron letters Č, Ř, Š and Ž, acute and
// ring vowels, "ch" after "h", and Ě next to E.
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
    // Each row has room for six pointers, so it holds at most five names followed by the nullptr
    // that ends the inner loop.
    for (const auto &row : rows) {
        QStringList expected;
        for (int i = 0; row[i]; ++i)
            expected << QString::fromUtf8(row[i]);
        QStringList shuffled = expected;
        // Reversing and then rotating left by one scrambles a row before it is sorted. For
        // example, {A,B,C,D} becomes {D,C,B,A} and then {C,B,A,D}, and {A,B,C} becomes {B,A,C}.
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
        // czechSort sorts the list in place, so the same list is then compared with the expected
        // order.
        kx::czechSort(shuffled);
        EXPECT_EQ(shuffled, expected);
    }
}

TEST(CzechOrder, DiffersFromCodePointOrderAndIsAStrictOrder) {
    // The acute only breaks ties, so "Adéla" compares as "Adela" and wins at the third letter,
    // since e comes before r. By code point, é (U+00E9) comes after r, so the plain order would be
    // reversed.
    EXPECT_TRUE(kx::czechLess(QStringLiteral("Adéla"), QStringLiteral("Adriana")));
    EXPECT_FALSE(kx::czechLess(QStringLiteral("Adriana"), QStringLiteral("Adéla")));
    // Á sorts among the A's, ahead of any name that starts with Ž.
    EXPECT_TRUE(kx::czechLess(QStringLiteral("Ábel"), QStringLiteral("Žaneta")));
    // On a tie in everything but letter case, the lowercase text comes first and czechCompare
    // returns a negative value.
    EXPECT_LT(kx::czechCompare(QStringLiteral("adam"), QStringLiteral("Adam")), 0);
    EXPECT_EQ(kx::czechCompare(QStringLiteral("Adam"), QStringLiteral("Adam")), 0);
    // A null QString sorts before any letter.
    EXPECT_TRUE(kx::czechLess(QString(), QStringLiteral("A")));
}

} // namespace

// The keys of a long list order every pair as the collator does, also where two
// texts tie on the first bytes of their keys (long equal starts, letter case,
// accents, "ch", blanks and punctuation, decomposed accents, empty texts).
TEST(CzechOrder, SortKeysOfManyTextsOrderEveryPairAsTheCollator) {
    // The pieces are joined at random into texts whose keys share long starts or differ only late.
    // Those are the ties that a key's first bytes cannot settle.
    const QString pieces[] = {QStringLiteral("Nováková Jana (sv.: 24. května, nar.: 6. března 1986)"),
                              QStringLiteral("Novakova Jana"),
                              QStringLiteral("nováková jana"),
                              QStringLiteral("Chalupa"),
                              QStringLiteral("Hrubý"),
                              QStringLiteral("Cibulka"),
                              QStringLiteral("Černá"),
                              QStringLiteral("Cerna"),
                              QStringLiteral(" - Honza"),
                              QStringLiteral(" "),
                              QStringLiteral("-"),
                              QStringLiteral("1986"),
                              QStringLiteral("19"),
                              QStringLiteral("Ře"),
                              QStringLiteral("Re\u030C"),
                              QStringLiteral("Šťastný"),
                              QStringLiteral("ŠŤASTNÝ"),
                              QStringLiteral("cH"),
                              QStringLiteral("CH"),
                              QStringLiteral("c"),
                              QStringLiteral("h"),
                              QStringLiteral("Łucja"),
                              QStringLiteral("Lucja"),
                              QStringLiteral("Ľudmila"),
                              QStringLiteral("Źdźbło"),
                              QStringLiteral("Ä Ô ą ę"),
                              QStringLiteral("(:,.)"),
                              QStringLiteral("Zoë"),
                              QStringLiteral("ď ť ň ů ŕ ĺ"),
                              QString()};
    // The fixed seed 11 makes the 400 texts the same on every run, so a failure can be repeated.
    std::mt19937 rnd(11);
    std::vector<QString> texts;
    for (int i = 0; i < 400; ++i) {
        QString t;
        // rnd() % 4 gives a value k from 0 to 3, and the loop adds k+1 pieces. For example, a
        // value of 2 joins three pieces. A text may still be empty when only the null piece is
        // drawn.
        for (int k = int(rnd() % 4); k >= 0; --k)
            t += pieces[rnd() % std::size(pieces)];
        texts.push_back(t);
    }
    // Keys are added in the same order as the texts, so index i in keys, expected and texts all
    // name the same text.
    kx::CzechSortKeys keys;
    std::vector<QCollatorSortKey> expected;
    for (const QString &t : texts) {
        keys.add(t);
        expected.push_back(kx::czechSortKey(t));
    }
    // The pair loop below indexes keys by the positions in texts, so the two counts must match
    // first.
    ASSERT_EQ(keys.size(), texts.size());
    // Only the sign of a comparison is compared, because the two compare functions may return
    // different magnitudes.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    int mismatches = 0;
    // Every ordered pair is checked, 400 × 400 of them, including each text against itself, which
    // must give zero.
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = 0; b < texts.size(); ++b) {
            // Every mismatch is counted, but only the first four are reported, so a broken key
            // does not flood the output.
            if (sign(keys.compare(a, b)) != sign(expected[a].compare(expected[b])) && ++mismatches < 5)
                ADD_FAILURE() << qPrintable(texts[a]) << " | " << qPrintable(texts[b]);
        }
    EXPECT_EQ(mismatches, 0);
    // Far longer than a key's first bytes, equal up to the last letter.
    const QString base = QString(300, QLatin1Char('a'));
    kx::CzechSortKeys tied;
    tied.add(base + QStringLiteral("b"));
    tied.add(base + QStringLiteral("B"));
    tied.add(base + QStringLiteral("b"));
    // Lowercase b sorts before B, and the two identical texts at 0 and 2 compare equal.
    EXPECT_LT(tied.compare(0, 1), 0);
    EXPECT_GT(tied.compare(1, 2), 0);
    EXPECT_EQ(tied.compare(0, 2), 0);
}
