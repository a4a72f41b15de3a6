// The word after a number in each language: the three forms and the counts that
// choose them, with the texts the program ships.
#include "support/testenv.h"

#include "platform/folders.h"
#include "texts/language.h"
#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

// Lets googletest show a failed QString comparison as readable text: the string converted to
// std::string and wrapped in double quotes, not its raw bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test picks a language with use() and then reads count words through kx functions that
// depend on the loaded language, so TearDown's reset keeps one test's language from reaching the
// next.
class Plurals : public kx::test::Fixture {
protected:
    // The next test of this program starts from a fresh table, not from this language.
    void TearDown() override { kx::resetTextsState(); }
    // Lang "1" Czech, "2" Slovak, "5" Polish from the shipped lng3.ini.
    void use(const char *lang) {
        // The setting is stored before zjistijazyk runs, so the table it then loads belongs to the
        // language just chosen; a test can switch language again the same way.
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
    }
    // Takes the three forms from the caller, so only the choice among them depends on the
    // language; under Polish counted(3, "minuta", "minuty", "minut") yields "3 minuty".
    static QString counted(long long n, const char *one, const char *few, const char *many) {
        return QString::number(n) + QLatin1Char(' ') +
               kx::plural(n, QString::fromUtf8(one), QString::fromUtf8(few), QString::fromUtf8(many));
    }
    // Unlike counted, the year word itself comes from the loaded language table.
    static QString years(long long n) { return QString::number(n) + QLatin1Char(' ') + kx::yearWord(n); }
};

// One case: a count and the exact UTF-8 text expected for the number and its word.
struct Count {
    long long n;
    const char8_t *text;
};

TEST_F(Plurals, PolishTakesTheFewFormByTheLastDigitOutsideTwelveToFourteen) {
    use("5");
    // The setting value "5" loads as language number 3; stopping here avoids a run of failures
    // that would only show that the wrong table is loaded.
    ASSERT_EQ(kx::textsState().cislojazyka, 3);
    // Polish takes the few form when the last digit is 2 to 4 and the last two digits are not 12
    // to 14: 22 and 104 give "lata", 112 and 14 give "lat". A last digit of 1 chooses the one form
    // only for the count 1 itself, so 21 gives "lat", as does 0.
    for (const Count &c : {Count{1, u8"1 rok"},
                           {2, u8"2 lata"},
                           {5, u8"5 lat"},
                           {12, u8"12 lat"},
                           {14, u8"14 lat"},
                           {22, u8"22 lata"},
                           {32, u8"32 lata"},
                           {112, u8"112 lat"},
                           {0, u8"0 lat"},
                           {104, u8"104 lata"},
                           {21, u8"21 lat"}})
        EXPECT_EQ(years(c.n), QString::fromUtf8(c.text));
    // The same rule with caller-supplied forms: 13 falls in the 12 to 14 exception and takes
    // "minut", while 23 ends in 3 and takes "minuty".
    for (const Count &c : {Count{1, u8"1 minuta"}, {3, u8"3 minuty"}, {13, u8"13 minut"}, {23, u8"23 minuty"}})
        EXPECT_EQ(counted(c.n, "minuta", "minuty", "minut"), QString::fromUtf8(c.text));
    // The alarm's minutes after "za" and the countdown's seconds, from the language file.
    for (const Count &c : {Count{1, u8"1 minutę"}, {3, u8"3 minuty"}, {13, u8"13 minut"}, {23, u8"23 minuty"}})
        EXPECT_EQ(QString::number(c.n) + QLatin1Char(' ') + kx::minuteWord(c.n), QString::fromUtf8(c.text));
    // 22 ends in 2 and takes the few form, 25 the many form.
    for (const Count &c : {Count{1, u8"1 sekunda"}, {22, u8"22 sekundy"}, {25, u8"25 sekund"}})
        EXPECT_EQ(QString::number(c.n) + QLatin1Char(' ') + kx::secondWord(c.n), QString::fromUtf8(c.text));
    // The record counts of the lists, from the language file.
    for (const Count &c : {Count{1, u8"1 wpis"}, {2, u8"2 wpisy"}, {5, u8"5 wpisów"}, {24, u8"24 wpisy"}})
        EXPECT_EQ(QString::number(c.n) + QLatin1Char(' ') + kx::pluralSlot(c.n, 131, 132, 133),
                  QString::fromUtf8(c.text));
}

TEST_F(Plurals, CzechAndSlovakTakeTheFewFormForTwoToFourOnly) {
    use("1");
    // Here 22 and 0 take the many form "let": in Czech only the counts 2, 3 and 4 choose the few
    // form.
    for (const Count &c :
         {Count{1, u8"1 rok"}, {2, u8"2 roky"}, {4, u8"4 roky"}, {5, u8"5 let"}, {22, u8"22 let"}, {0, u8"0 let"}})
        EXPECT_EQ(years(c.n), QString::fromUtf8(c.text));
    // The minute word follows the same Czech rule, so 22 does not take the few form it would take
    // in Polish.
    EXPECT_EQ(QStringLiteral("22 ") + kx::minuteWord(22), QStringLiteral("22 minut"));
    EXPECT_EQ(QStringLiteral("0 ") + kx::minuteWord(0), QStringLiteral("0 minut"));
    use("2");
    // Slovak is language number 2, while Polish's setting "5" became 3; this second use() replaces
    // the Czech table within the same test.
    ASSERT_EQ(kx::textsState().cislojazyka, 2);
    for (const Count &c : {Count{1, u8"1 rok"}, {2, u8"2 roky"}, {5, u8"5 rokov"}, {32, u8"32 rokov"}})
        EXPECT_EQ(years(c.n), QString::fromUtf8(c.text));
    EXPECT_EQ(QStringLiteral("5 ") + kx::secondWord(5), QString::fromUtf8(u8"5 sekúnd"));
}

TEST_F(Plurals, UserTranslationsFollowTheCzechRule) {
    // A user language file in the program folder whose section [1] gives slots 313 to 315, the
    // year word first in the singular and then twice in the plural, with CR LF line ends.
    home.writeProgramFile(QStringLiteral("lng1.ini"), QStringLiteral("[1]\r\n313=year\r\n314=years\r\n315=years\r\n"));
    use("3");
    // The language of setting "3" runs as language number 1, so its count words are chosen by the
    // Czech rule.
    EXPECT_EQ(kx::textsState().cislojazyka, 1);
    // Under that rule 22 is Many, so the third of the user's forms supplies "years".
    EXPECT_EQ(kx::pluralForm(kx::textsState().cislojazyka, 22), kx::Plural::Many);
    EXPECT_EQ(years(22), QStringLiteral("22 years"));
}

TEST_F(Plurals, CaptionsAroundADayCountAgreeWithTheCount) {
    // One case: the language setting, the count, and the two captions expected around it once
    // joined.
    struct Case {
        const char *lang;
        long long n;
        const char8_t *following, *every;
    } cases[] = {
        {"2", 1, u8"Zobraziť nasledujúci 1 deň", u8"každý 1 deň"},
        {"2", 3, u8"Zobraziť nasledujúce 3 dni", u8"každé 3 dni"},
        {"2", 5, u8"Zobraziť nasledujúcich 5 dní", u8"každých 5 dní"},
        {"1", 1, u8"Zobrazit následující 1 den", u8"každý 1 den"},
        {"1", 4, u8"Zobrazit následující 4 dny", u8"každé 4 dny"},
        {"1", 22, u8"Zobrazit následujících 22 dnů", u8"každých 22 dnů"},
        {"5", 1, u8"Pokaż następny 1 dzień", u8"co 1 dzień"},
        {"5", 22, u8"Pokaż następne 22 dni", u8"co 22 dni"},
        {"5", 12, u8"Pokaż następnych 12 dni", u8"co 12 dni"},
    };
    // Each case calls use() again, so cases of different languages can follow one another in any
    // order.
    for (const Case &c : cases) {
        use(c.lang);
        // Rebuilds the full caption: the text before, the count, the text after, separated by
        // single spaces. Polish 12 takes "następnych", the many form, because 12 is in the 12 to
        // 14 exception.
        const auto join = [&](const kx::CountCaptions &t) {
            return t.before + QLatin1Char(' ') + QString::number(c.n) + QLatin1Char(' ') + t.after;
        };
        EXPECT_EQ(join(kx::followingDaysCaptions(c.n)), QString::fromUtf8(c.following)) << c.lang << " " << c.n;
        EXPECT_EQ(join(kx::everyDaysCaptions(c.n)), QString::fromUtf8(c.every)) << c.lang << " " << c.n;
    }
}

} // namespace
