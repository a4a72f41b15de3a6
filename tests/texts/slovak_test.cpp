// The built-in Slovak block laid over the Czech texts.
#include "support/shared_words.h"
#include "support/testenv.h"

#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QTemporaryDir>

#include <set>
#include <vector>

// Gives googletest a readable form for QString in failure messages: the text between double
// quotes, converted with toStdString.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Table = std::vector<QString>;

// Each test starts with two full copies of the UI text table, one taken after choosing Czech ("1")
// and one after choosing Slovak ("2"), so any slot can be compared across the two languages.
class Slovak : public kx::test::Fixture {
protected:
    // The installed data folder is pointed at the fixture's fresh temporary directory before
    // either language is loaded. The Czech copy is taken first, so the shared state is left in
    // Slovak when a test body begins.
    void SetUp() override {
        kx::setInstalledDataFolder(installed.path());
        cs = load("1");
        sk = load("2");
    }
    // Resets the folder to an empty string so later tests do not keep pointing at this fixture's
    // temporary directory, which is deleted along with the fixture.
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    // Stores the language number as "Lang" under the settings key, lets zjistijazyk read it back
    // and refill textsState().uitexty, then copies all kUiTextSlots entries. The copy is needed
    // because the next load refills that same array.
    Table load(const char *lang) {
        kx::RegistryStore::instance().writeString(kx::kSettingsKey, QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
        return Table(kx::textsState().uitexty, kx::textsState().uitexty + kx::kUiTextSlots);
    }
    QTemporaryDir installed;
    Table cs, sk;
};

// Loads Slovak once more to check the table length and that the language number reads 2. It then
// compares chosen slots, some of them addressed through named constants, with their exact Slovak
// text.
TEST_F(Slovak, KnownSlovakTextsAndTheCzechOne) {
    EXPECT_EQ(load("2").size(), size_t(kx::kUiTextSlots));
    EXPECT_EQ(kx::textsState().cislojazyka, 2);
    const struct {
        int slot;
        const char8_t *text;
    } cases[] = {
        {0, u8"Stav záznamov:"},
        {9, u8"úloha"},
        {15, u8"Aktuálne upozornenie"},
        {50, u8"Stiahnuť novú verziu programu"},
        {155, u8"Nebolo nájdené žiadne výročie ani žiadna úloha,"},
        {166, u8"nedele"},
        {185, u8"január"},
        {309, u8"POZAJTRA"},
        {423, u8"Záznam bol úspešne uložený. Prajete si vložiť ďalší záznam?"},
        {448, u8"Čas"},
        {468, u8"Kalvorant"},
        {510, u8"Presunúť nadol     "},
        {520, u8"spúšťať každý "},
        {573, u8"hodvábna"},
        {690, u8"celkom: "},
        {757, u8"by mal(a)"},
        {783, u8"Dátum menín nebol zadaný správne. Ak ho nechcete vypĺňať, nechajte polia \"Deň\" a \"Mesiac\" "
              u8"nevyplnené."},
        {788, u8"tieto meniny"},
        {294, u8"Zobraziť nasledujúci"},
        {kx::kFollowingDaysFew, u8"Zobraziť nasledujúce"},
        {kx::kTaskTimeWord, u8"o"},
        {831, u8"Najbližšie iné výročie"},
        {832, u8"Zobrazovať kategóriu záznamu vo výpise Aktuálnych upozornení"},
        // Terms of the later windows.
        {266, u8"Prestávka medzi zvoneniami:"},
        {280, u8"Nastaviť budík"},
        {382, u8"Späť"},
        {383, u8"Ďalej"},
        {421, u8"Zoradenie:"},
        {525, u8"maximalizované"},
        {526, u8"minimalizované"},
        {528, u8"po štarte programu Kalvorant"},
        {771, u8"kulminácia"},
        {kx::kMillisecondsUnit, u8"ms"},
        {kx::kAlarmSetLater, u8"nastavený na neskôr"},
        {kx::kNoteNoTime, u8"neurčené"},
        {kx::kNotesSaveAndClose, u8"Uložiť zmeny a zavrieť"},
        {kx::kColourNames + 10, u8"žltozelená"},
        {kx::kColourNames + 15, u8"biela"},
        // Built from Slovak pieces.
        {75, u8"Spúšťať \"Aktuálne upozornenie\" pri štarte počítača"},
        {509, u8"Zobraziť \"Aktuálne upozornenie\" ihneď po štarte programu"},
        {775, u8"Ak si prajete uložiť vložené záznamy vo formáte aplikácie Excel, môžete použiť ponuku Zobraziť -> "
              u8"Detailný výpis -> Uložiť ako.... "},
        {488, u8"Ak je zapnuté automatické spúšťanie, program Kalvorant zobrazí pri štarte PC \"Aktuálne "
              u8"upozornenie\". V prípade, že nie je nájdené žiadne výročie, na ktoré ste chceli byť upozornený, "
              u8"program sa po Vami nastavenej dobe sám vypne."},
        // The detailed table's help: a double click "on" the row takes the accusative.
        {663, u8"Údaje v tabuľke je možné zoradiť kliknutím na záhlavie príslušného stĺpca. Údaje je možné upraviť "
              u8"dvojitým kliknutím na príslušný riadok. Veľkosť okna je možné meniť podľa potreby."},
    };
    // The slot number is streamed with each failure so a mismatch can be found among the many
    // cases.
    for (const auto &c : cases)
        EXPECT_EQ(sk[c.slot], QString::fromUtf8(c.text)) << "slot " << c.slot;
    // Only the opening words of slot 776 are fixed; the rest of that text may change without
    // failing here.
    EXPECT_TRUE(sk[776].startsWith(QString::fromUtf8(u8"Pre potreby zálohovania alebo prenesenia programu")))
        << sk[776].toStdString();
}

// Among slots that have built-in text, the set whose Slovak text equals the Czech one must be
// exactly the allowed shared set, no more and no less.
TEST_F(Slovak, NoListedSlotIsLeftCzechBeyondTheSharedWords) {
    const std::set<int> &shared = kx::test::slovakSharedSlots();
    std::set<int> equal;
    // std::set keeps its members in ascending order, which is the sorted input that
    // std::set_difference requires below.
    for (int i = 0; i < kx::kUiTextSlots; ++i)
        if (kx::hasBuiltInText(i) && sk[i] == cs[i])
            equal.insert(i);
    std::vector<int> leftCzech, nowSlovak;
    // leftCzech holds slots that are equal but not allowed; nowSlovak holds allowed slots that now
    // differ. For example, if slot 9 matched its Czech text, leftCzech would be {9}. The loop
    // after these checks pins slots that must stay out of the shared set.
    std::set_difference(equal.begin(), equal.end(), shared.begin(), shared.end(), std::back_inserter(leftCzech));
    std::set_difference(shared.begin(), shared.end(), equal.begin(), equal.end(), std::back_inserter(nowSlovak));
    // Reports the first offending slot, or -1 when there is none, together with how many slots are
    // affected.
    EXPECT_TRUE(leftCzech.empty()) << "first slot left Czech: " << (leftCzech.empty() ? -1 : leftCzech.front())
                                   << " of " << leftCzech.size();
    EXPECT_TRUE(nowSlovak.empty()) << "allowed but differs: " << (nowSlovak.empty() ? -1 : nowSlovak.front());
    // Texts that once kept Czech words are Slovak now and may not return to the list.
    for (int slot : {9,   166, 423, 450, 488, 771, 783, 787, 788, 789, 812, 815, 816,
                     817, 818, 819, 820, 821, 822, 823, 824, 825, 826, 827, 832})
        EXPECT_EQ(shared.count(slot), 0u) << "slot " << slot;
}

// Each Slovak built-in text must be nonempty and storable in cp1250. It must also keep the Czech
// text's leading space, its count of trailing spaces, its closing punctuation, its quote count and
// the form of the program name.
TEST_F(Slovak, EverySlovakTextKeepsTheFormOfItsCzechText) {
    // True only when the string starts with a space character. " a" gives true, while "a " and
    // "\ta" give false because their first character is not a space.
    auto leading = [](const QString &s) { return s.size() - QStringView(s).trimmed().size() > 0 && s.front() == ' '; };
    // Counts only the plain spaces at the end of the string, stopping at the first other
    // character. For "spúšťať každý " this gives 1.
    auto trailingBlanks = [](const QString &s) {
        int n = 0;
        while (n < s.size() && s[s.size() - 1 - n] == QLatin1Char(' '))
            ++n;
        return n;
    };
    for (int i = 0; i < kx::kUiTextSlots; ++i) {
        if (!kx::hasBuiltInText(i))
            continue;
        const QString &c = cs[i], &s = sk[i];
        EXPECT_FALSE(s.isEmpty()) << "slot " << i;
        EXPECT_TRUE(kx::cp1250::canEncode(s)) << "slot " << i << " cannot be stored";
        EXPECT_EQ(leading(c), leading(s)) << "slot " << i;
        EXPECT_EQ(trailingBlanks(c), trailingBlanks(s)) << "slot " << i;
        // Endings are compared after trimming. A text ending in "...." also ends in "...", so both
        // texts must agree on each of the four endings separately.
        for (const char *end : {":", "...", ",", "?"})
            EXPECT_EQ(c.trimmed().endsWith(QLatin1String(end)), s.trimmed().endsWith(QLatin1String(end)))
                << "slot " << i << " ending " << end;
        // Every quote keeps its place; a message may quote the Slovak way („1“).
        const auto quotes = [](const QString &t) {
            // Czech quotes are counted as ASCII '"' only. Slovak text may use U+201E and U+201C
            // instead, so two ASCII quotes in the Czech text may match „…“ in the Slovak text.
            return t.count(QLatin1Char('"')) + t.count(QChar(0x201E)) + t.count(QChar(0x201C));
        };
        EXPECT_EQ(c.count(QLatin1Char('"')), quotes(s)) << "slot " << i;
        // Slovak text never contains "Kalvorint". It contains "Kalvorant" exactly when the Czech
        // text for that slot contains "Kalvorint".
        EXPECT_FALSE(s.contains(QStringLiteral("Kalvorint"))) << "slot " << i;
        EXPECT_EQ(c.contains(QStringLiteral("Kalvorint")), s.contains(QStringLiteral("Kalvorant"))) << "slot " << i;
    }
}

// Code reads these blocks by offset from their first slot, so the values are checked at block
// ends. Weekdays run from 159 to 165 (seven entries) and month forms from 173 to 184 (twelve
// entries).
TEST_F(Slovak, WeekdayAndMonthBlocksStayInTheirOrder) {
    // Read by index: Sunday first, January first.
    EXPECT_EQ(sk[159], QString::fromUtf8(u8"nedeľa"));
    EXPECT_EQ(sk[160], QString::fromUtf8(u8"pondelok"));
    EXPECT_EQ(sk[165], QString::fromUtf8(u8"sobota"));
    EXPECT_EQ(sk[173], QString::fromUtf8(u8"januára"));
    EXPECT_EQ(sk[184], QString::fromUtf8(u8"decembra"));
    EXPECT_EQ(sk[202], QString::fromUtf8(u8"Baran (21.3. - 20.4.)"));
    EXPECT_EQ(sk[636], QString::fromUtf8(u8"Prasa"));
    EXPECT_EQ(sk[562], QString::fromUtf8(u8"bavlnená"));
    EXPECT_EQ(sk[587], QString::fromUtf8(u8"platinová"));
}

} // namespace
