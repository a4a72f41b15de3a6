// Advance notices that follow a new standard, and the dismissals cleared when the
// daily reminder mode is switched on.
#include "records/leads.h"

#include "platform/ini.h"

#include <gtest/gtest.h>

namespace {

kx::IniDocument doc(const char *text) {
    kx::IniDocument d;
    d.parse(QByteArray(text));
    return d;
}

TEST(StandardLeads, StoredTextsReadAsTheirListIndices) {
    const struct {
        const char *stored;
        const char *read;
    } cases[] = {
        {"676633", "676633"}, {"696633", "696633"}, {"67663", "676633"}, // five characters: the tasks take "3 dny"
        {"6766", "676633"},                                              // any other length: the built-in standard
        {"6x66a3", "676633"}, // a character that is no digit: that position's built-in digit
        {"999999", "999999"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::standardNoticesFrom(QString::fromLatin1(c.stored)).text(), QString::fromLatin1(c.read))
            << c.stored;
    // Task index 3 is "3 dny" (the task list starts with "0 dnů"), record index 6 "1 týden".
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("676633")).tasks.days, 3);
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("676637")).tasks.days, 7);
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("676630")).tasks.days, 0);
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("676633")).nameDay.days, 7);
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("696633")).birthday.days, 30);
}

TEST(LeadRewrite, NoticesStillOnTheOldStandardFollowTheNewOneAndHandSetOnesStay) {
    const kx::IniDocument d = doc("[pocet]\r\npocet=2\r\n"
                                  "[1]\r\nun=14\r\nuj=7\r\nuj2=7\r\nus=7\r\n"
                                  "[2]\r\nun=7\r\nuj=14\r\n"
                                  "[jine]\r\njine=2\r\n[j1]\r\npr=3\r\n[j2]\r\npr=5\r\n");
    const auto old = kx::standardNoticesFrom(QStringLiteral("676633"));
    const struct {
        const char *standard;
        std::vector<kx::LeadWrite> writes;
    } cases[] = {
        // Birthday "2 týdny" -> "1 měsíc": only the record still on 14 days.
        {"696633", {{"1", "un", "30"}}},
        // Other anniversary "1 týden" -> "3 týdny": uj and the second other anniversary follow.
        {"676833", {{"1", "uj", "21"}, {"1", "uj2", "21"}}},
        // Tasks "3 dny" -> "1 týden" (index 3 to 7): the task on 3 days, not the one on 5.
        {"676637", {{"j1", "pr", "7"}}},
        {"676633", {}},
    };
    for (const auto &c : cases) {
        const auto writes = kx::leadRewrite(d, old, kx::standardNoticesFrom(QString::fromLatin1(c.standard)));
        EXPECT_EQ(writes, c.writes) << c.standard;
    }
}

TEST(LeadRewrite, AMistypedHugeCountLooksOnlyAtTheSectionsThere) {
    const kx::IniDocument d = doc("[pocet]\r\npocet=2147483647\r\n[1]\r\nun=14\r\n[jine]\r\njine=2147483647\r\n");
    const auto writes = kx::leadRewrite(d, kx::standardNoticesFrom(QStringLiteral("676633")),
                                        kx::standardNoticesFrom(QStringLiteral("696633")));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(kx::dismissalReset(d).size(), size_t(6)); // the one record there is
}

TEST(DismissalReset, EverySixDismissalsOfEveryRecordBecomeZero) {
    kx::IniDocument d = doc("[pocet]\r\npocet=2\r\n[1]\r\ny1=1\r\ny5=1\r\n[2]\r\ny6=1\r\n");
    kx::applyLeadWrites(d, kx::dismissalReset(d));
    for (const char *s : {"1", "2"})
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(d.readString(QString::fromLatin1(s), QStringLiteral("y%1").arg(k)), QStringLiteral("0"));
}

} // namespace
