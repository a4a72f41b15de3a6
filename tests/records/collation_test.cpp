// The alphabetical order every name list is sorted in: Czech, Slovak and Polish.
#include "records/collation.h"
#include "texts/state.h"

#include <gtest/gtest.h>

#include <random>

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
        kx::alphabeticSort(shuffled);
        EXPECT_EQ(shuffled, expected);
    }
}

TEST(CzechOrder, DiffersFromCodePointOrderAndIsAStrictOrder) {
    EXPECT_TRUE(kx::alphabeticLess(QStringLiteral("Adéla"), QStringLiteral("Adriana")));
    EXPECT_FALSE(kx::alphabeticLess(QStringLiteral("Adriana"), QStringLiteral("Adéla")));
    EXPECT_TRUE(kx::alphabeticLess(QStringLiteral("Ábel"), QStringLiteral("Žaneta")));
    EXPECT_LT(kx::alphabeticCompare(QStringLiteral("adam"), QStringLiteral("Adam")), 0);
    EXPECT_EQ(kx::alphabeticCompare(QStringLiteral("Adam"), QStringLiteral("Adam")), 0);
    EXPECT_TRUE(kx::alphabeticLess(QString(), QStringLiteral("A")));
}

// Each language's own alphabet, as its dictionaries and telephone books sort names;
// the same names in the other languages' order show what each rule changes.
TEST(AlphabeticalOrder, EachLanguageSortsNamesAsItsDictionariesDo) {
    const struct {
        int language;
        std::vector<const char *> sorted;
    } cases[] = {
        // Polish: "ch" is two letters, Ć after C, Ó after O, Ł after L, Ś after every S, Ź and then Ż after Z.
        {3,
         {"Chmiel", "Cybulski", "Czarnecki", "Ćwik", "Gorczyca", "Góra", "Hoffmann", "Lis", "Lubicz", "Łapa",
          "Sikorski", "Stępień", "Szczęsny", "Ślęzak", "Zalewski", "Zieliński", "Źródło", "Żak"}},
        // Slovak: Č after C, "ch" after "h", Ô after O, Ä after A, Š after S, Ž after Z.
        {2,
         {"Cibula", "Čierny", "Hudák", "Chovanec", "Ihnát", "Kozák", "Kôstka", "Mazur", "Mäsiar", "Sýkora", "Šimko",
          "Zeman", "Žiak"}},
        // Czech: the háček letters after their bases, "ch" after "h", Ó, Ô and Ä only breaking ties.
        {1,
         {"Cyril", "Čeněk", "Góra", "Gorczyca", "Hana", "Chrudoš", "Ivan", "Kôstka", "Kozák", "Mäsiar", "Mazur",
          "Radek", "Řehoř", "Šárka", "Zikmund", "Žofie"}},
    };
    for (const auto &c : cases) {
        kx::textsState().cislojazyka = c.language;
        QStringList expected;
        for (const char *name : c.sorted)
            expected << QString::fromUtf8(name);
        // Sorted from reversed, by the collator and by the keys of a long list alike.
        QStringList byCollator(expected.rbegin(), expected.rend());
        kx::alphabeticSort(byCollator);
        EXPECT_EQ(byCollator, expected) << "language " << c.language;
        kx::AlphabeticSortKeys keys;
        for (qsizetype i = expected.size() - 1; i >= 0; --i)
            keys.add(expected[i]);
        std::vector<size_t> order(size_t(expected.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys.compare(a, b) < 0; });
        QStringList byKeys;
        for (size_t i : order)
            byKeys << expected[expected.size() - 1 - qsizetype(i)];
        EXPECT_EQ(byKeys, expected) << "language " << c.language;
    }
    kx::resetTextsState();
}

} // namespace

// The keys of a long list order every pair as the collator does, also where two
// texts tie on the first bytes of their keys (long equal starts, letter case,
// accents, "ch", blanks and punctuation, decomposed accents, empty texts).
static void expectKeysOfManyTextsOrderEveryPairAsTheCollator() {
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
    std::mt19937 rnd(11);
    std::vector<QString> texts;
    for (int i = 0; i < 400; ++i) {
        QString t;
        for (int k = int(rnd() % 4); k >= 0; --k)
            t += pieces[rnd() % std::size(pieces)];
        texts.push_back(t);
    }
    kx::AlphabeticSortKeys keys;
    std::vector<QCollatorSortKey> expected;
    for (const QString &t : texts) {
        keys.add(t);
        expected.push_back(kx::alphabeticSortKey(t));
    }
    ASSERT_EQ(keys.size(), texts.size());
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    int mismatches = 0;
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = 0; b < texts.size(); ++b) {
            if (sign(keys.compare(a, b)) != sign(expected[a].compare(expected[b])) && ++mismatches < 5)
                ADD_FAILURE() << qPrintable(texts[a]) << " | " << qPrintable(texts[b]);
        }
    EXPECT_EQ(mismatches, 0);
    // Far longer than a key's first bytes, equal up to the last letter.
    const QString base = QString(300, QLatin1Char('a'));
    kx::AlphabeticSortKeys tied;
    tied.add(base + QStringLiteral("b"));
    tied.add(base + QStringLiteral("B"));
    tied.add(base + QStringLiteral("b"));
    EXPECT_LT(tied.compare(0, 1), 0);
    EXPECT_GT(tied.compare(1, 2), 0);
    EXPECT_EQ(tied.compare(0, 2), 0);
}

TEST(CzechOrder, SortKeysOfManyTextsOrderEveryPairAsTheCollator) { expectKeysOfManyTextsOrderEveryPairAsTheCollator(); }

// The same in Slovak ("ch" one letter, Ä and Ô letters of their own) and in Polish
// ("ch" two letters, Ł, Ś, Ź, Ż letters of their own).
TEST(AlphabeticalOrder, SortKeysOfManyTextsOrderEveryPairAsTheSlovakAndPolishCollators) {
    for (int language : {2, 3}) {
        SCOPED_TRACE(language);
        kx::textsState().cislojazyka = language;
        expectKeysOfManyTextsOrderEveryPairAsTheCollator();
    }
    kx::resetTextsState();
}
