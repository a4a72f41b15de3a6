// The weekday and month names copied from the UI text table.
#include "support/testenv.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QTemporaryDir>

// Lets gtest print QString values in failure messages, in quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test sets an empty temporary installed data folder and clears it afterwards, so the folder
// does not outlive the test.
class WindowTexts : public kx::test::Fixture {
protected:
    void SetUp() override { kx::setInstalledDataFolder(installed.path()); }
    void TearDown() override { kx::setInstalledDataFolder(QString()); }
    // Stores Lang under the settings key and reloads the language through kx::zjistijazyk before
    // the names are copied.
    void loadLanguage(const char *lang) {
        kx::RegistryStore::instance().writeString(kx::kSettingsKey, QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
    }
    QTemporaryDir installed;
};

// Each case switches language and copies again, checking one slot indexed from 1: weekday 1 is
// Sunday and 7 Saturday. The Slovak rows after the Czech ones show that a later copy overwrites
// the earlier names.
TEST_F(WindowTexts, WeekdayAndMonthNamesComeFromTheirSlots) {
    const struct {
        const char *lang;
        const QString *array;
        int index;
        const char8_t *text;
    } cases[] = {
        {"1", kx::textsState().dnytydne, 1, u8"neděle"},       {"1", kx::textsState().dnytydne, 2, u8"pondělí"},
        {"1", kx::textsState().dnytydne, 7, u8"sobota"},       {"1", kx::textsState().dnytydne2pad, 1, u8"neděle"},
        {"1", kx::textsState().dnytydne2pad, 4, u8"středy"},   {"1", kx::textsState().dnytydne2pad, 7, u8"soboty"},
        {"1", kx::textsState().mesice2pad, 1, u8"ledna"},      {"1", kx::textsState().mesice2pad, 12, u8"prosince"},
        {"2", kx::textsState().dnytydne, 1, u8"nedeľa"},       {"2", kx::textsState().dnytydne, 2, u8"pondelok"},
        {"2", kx::textsState().dnytydne2pad, 2, u8"pondelka"}, {"2", kx::textsState().dnytydne2pad, 6, u8"piatku"},
        {"2", kx::textsState().mesice2pad, 5, u8"mája"},       {"2", kx::textsState().mesice2pad, 12, u8"decembra"},
    };
    for (const auto &c : cases) {
        loadLanguage(c.lang);
        kx::copyWeekdayAndMonthNames();
        // The message names language and index, so a failing row can be told apart from the other
        // thirteen.
        EXPECT_EQ(c.array[c.index], QString::fromUtf8(c.text)) << "Lang " << c.lang << " index " << c.index;
    }
    // Index 0 stays unused.
    EXPECT_TRUE(kx::textsState().dnytydne[0].isEmpty());
    EXPECT_TRUE(kx::textsState().mesice2pad[0].isEmpty());
}

} // namespace
