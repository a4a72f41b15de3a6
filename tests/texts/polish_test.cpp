// The Polish texts the program ships in lng3.ini, laid over the Czech table.
#include "support/shared_words.h"
#include "support/testenv.h"

#include "platform/folders.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <set>
#include <vector>

// Prints a failed QString comparison as quoted text instead of raw bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every test here starts with the Polish table loaded by SetUp and ends with TearDown resetting
// the shared text state.
class Polish : public kx::test::Fixture {
protected:
    // The next test of this program starts from a fresh table, not from this language.
    void TearDown() override { kx::resetTextsState(); }
    void SetUp() override {
        // Setting "5" selects Polish; it is stored before zjistijazyk so the tables loaded next
        // are the Polish ones.
        kx::zapisnastaveni(QStringLiteral("Lang"), QStringLiteral("5"));
        kx::zjistijazyk();
    }
};

TEST_F(Polish, TheBackupTextNamesTheProgramFolder) {
    ASSERT_EQ(kx::textsState().cislojazyka, 3);
    // The program folder with a trailing slash; text 776 is expected to end with it in
    // parentheses, so the loaded text carries this installation's folder. Only its start and end
    // are checked, leaving the wording between free.
    const QString folder = kx::programFolder() + QLatin1Char('/');
    EXPECT_TRUE(kx::uiText(776).startsWith(QStringLiteral("Aby "))) << kx::uiText(776).toStdString();
    EXPECT_TRUE(kx::uiText(776).endsWith(QLatin1Char('(') + folder + QLatin1Char(')')))
        << kx::uiText(776).toStdString();
}

// Texts the program joins with other words, compared exactly, dots and dashes included; a slot is
// given either by number or by a named kx constant.
TEST_F(Polish, PiecesJoinedByTheProgramHaveTheirPolishForms) {
    const struct {
        int slot;
        const char8_t *text;
    } cases[] = {
        {166, u8"niedzieli"}, // after "od" and "do"
        {311, u8"–"},         // the kinds that follow stay in the nominative
        {757, u8"(†) –"},
        {429, u8"gody"},
        {575, u8"gody z kości słoniowej"},
        {430, u8"zm."},
        {444, u8"imieniny"},
        {152, u8"obchodzi imieniny"}, // one name found by the search
        {kx::kNameDayVerbMany, u8"imieniny obchodzą"},
        {kx::kWeddingLabel, u8"ślub"},
        {kx::kBirthLabel, u8"ur."},
        {kx::kTaskTimeWord, u8"o"},
        {kx::kFollowingDaysFew, u8"Pokaż następne"}, // 2 to 4 days
        {294, u8"Pokaż następny"},                   // 1 day
        {293, u8"Pokaż następnych"},                 // 5 days and more
        {kx::kDeathAnniversaryVerb, u8"(†) –"},
    };
    // The slot number is streamed so a failure names the slot.
    for (const auto &c : cases)
        EXPECT_EQ(kx::uiText(c.slot), QString::fromUtf8(c.text)) << "slot " << c.slot;
}

TEST_F(Polish, LaterWindowsUseTheTermsOfPolishPrograms) {
    const struct {
        int slot;
        const char8_t *text;
    } cases[] = {
        {0, u8"Statystyka wpisów:"},
        {80, u8"Limit czasu"},
        {415, u8"Wpisz nową nazwę do zapisania"}, // "lub wybierz..." follows without a comma
        {422, u8"Pola \"Rok\":"},
        {528, u8"po uruchomieniu programu Tesmorildan"},
        {639, u8"przybywający"},
        {kx::kMillisecondsUnit, u8"ms"},
        {kx::kAlarmNotSet, u8"nieustawiony"},
        {kx::kAlarmSetLater, u8"ustawiony na później"},
        {kx::kAlarmSetAt, u8"ustawiony na"},
        {kx::kNoteHourPrompt, u8"Godzina"},
        {kx::kNoteMinutePrompt, u8"Minuta"},
        {kx::kNoteNoTime, u8"nie określono"},
        {kx::kNotesSaveAndClose, u8"Zapisz zmiany i zamknij"},
        {kx::kColourNames, u8"czarny"},
        {kx::kColourNames + 4, u8"granatowy"},
        {kx::kColourNames + 11, u8"żółty"},
        {kx::kColourNames + 15, u8"biały"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::uiText(c.slot), QString::fromUtf8(c.text)) << "slot " << c.slot;
}

// A Polish slot equal to its Czech text counts as untranslated unless polishSharedSlots() lists
// it; a listed slot that now differs is reported too, so the list holds no stale entries.
TEST_F(Polish, NoSlotIsLeftCzechBeyondTheSharedWords) {
    // The Polish texts are copied out first because reloading Czech below overwrites the same
    // uitexty table.
    std::vector<QString> polish(kx::textsState().uitexty, kx::textsState().uitexty + kx::kUiTextSlots);
    kx::zapisnastaveni(QStringLiteral("Lang"), QStringLiteral("1"));
    kx::zjistijazyk();
    const std::set<int> &shared = kx::test::polishSharedSlots();
    std::vector<int> leftCzech, nowPolish;
    for (int i = 0; i < kx::kUiTextSlots; ++i) {
        // Slots without a built-in text are skipped.
        if (!kx::hasBuiltInText(i))
            continue;
        // Compared trimmed, so texts that differ only in surrounding spaces count as equal.
        const bool equal = polish[size_t(i)].trimmed() == kx::uiText(i).trimmed();
        if (equal && !shared.count(i))
            leftCzech.push_back(i);
        if (!equal && shared.count(i))
            nowPolish.push_back(i);
    }
    // Reports the first offending slot and how many there are, or -1 when the list is empty.
    EXPECT_TRUE(leftCzech.empty()) << "first slot left Czech: " << (leftCzech.empty() ? -1 : leftCzech.front())
                                   << " of " << leftCzech.size();
    EXPECT_TRUE(nowPolish.empty()) << "allowed but differs: " << (nowPolish.empty() ? -1 : nowPolish.front());
}

} // namespace
