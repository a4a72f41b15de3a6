// Due texts in each language: the day word after the count and the word before a
// task's time.
#include "support/testenv.h"

#include "records/dates.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class DueTextsInLanguages : public kx::test::Fixture {
protected:
    // The next test of this program starts from a fresh table, not from this language.
    void TearDown() override { kx::resetTextsState(); }
    void use(const char *lang) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
    }
};

TEST_F(DueTextsInLanguages, TheDaysAndTheTimeReadInTheLanguage) {
    use("5");
    EXPECT_EQ(kx::zobrazpocetdnu(22), QStringLiteral(" (za 22 dni) "));
    EXPECT_EQ(kx::zobrazpocetdnu(3, kx::dueTimeSuffix(QStringLiteral("7"), QStringLiteral("5"))),
              QStringLiteral(" (za 3 dni o 7:05) "));
    EXPECT_EQ(kx::zobrazpocetdnu(0, kx::dueTimeSuffix(QStringLiteral("10"), QStringLiteral("30"))),
              QString::fromUtf8(u8" (DZIŚ o 10:30) "));
    use("2");
    EXPECT_EQ(kx::zobrazpocetdnu(0, kx::dueTimeSuffix(QStringLiteral("10"), QStringLiteral("30"))),
              QStringLiteral(" (DNES o 10:30) "));
    EXPECT_EQ(kx::zobrazpocetdnu(22), QString::fromUtf8(u8" (za 22 dní) "));
    use("1");
    EXPECT_EQ(kx::zobrazpocetdnu(3, kx::dueTimeSuffix(QStringLiteral("7"), QStringLiteral("5"))),
              QStringLiteral(" (za 3 dny v 7:05) "));
    EXPECT_EQ(kx::zobrazpocetdnu(22), QString::fromUtf8(u8" (za 22 dnů) "));
}

} // namespace
