// The date-sorted list's filter storage, its lines and the check of stale lines.
#include "views/date_sorted_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/records.h"
#include "records/tasks.h"
#include "reminders/engine.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

namespace {

// Test data is encoded from UTF-8 to CP1250 before it is parsed.
kx::IniDocument doc(const char *utf8) {
    kx::IniDocument d;
    d.parse(kx::cp1250::encode(QString::fromUtf8(utf8)));
    return d;
}

// All events fall just after the engine's today of 15 December 2026: the task on 16.12., Jana on
// 19.12. with a year, Karel on 20.12. without one, and Eva on 24.12. Jana is in category 1, Karel
// in category 2, and Eva has no category.
const char *kData = R"([pocet]
pocet=3
[1]
jm=Jana
pr=Nováková
dn=19
mn=12
rn=1986
ka=1
[2]
jm=Karel
pr=Hrubý
ni=Kája
dn=20
mn=12
ka=2
[3]
jm=Eva
pr=Černá
ds=24
ms=12
[kat]
1=Rodina
2=Práce
[jine]
jine=1
[j1]
dd=16
mm=12
yy=2026
tx=Koupit\ndárky\n
pe=0
)";

class DateListTest : public kx::test::Fixture {
protected:
    void SetUp() override { kx::assignCzechTexts(); }
    // Runs the engine in list mode with a fixed today, so the day counts in the lines stay the
    // same from run to run.
    kx::EventTable run(const kx::IniDocument &d, const kx::ListFilter &f) {
        kx::EngineInput in;
        in.doc = &d;
        in.today = QDate(2026, 12, 15);
        in.mode = kx::EngineMode::List;
        in.filter = f;
        return kx::runEngine(in).rows;
    }
};

TEST_F(DateListTest, FreshSettingsTickEverythingAndThePlainListIsChosen) {
    const kx::IniDocument d = doc(kData);
    const kx::DateListSettings s = kx::loadDateListSettings(d);
    // A document with no stored ticks turns on every kind and every category, and leaves colours
    // off.
    EXPECT_TRUE(s.filter.nameDays && s.filter.birthdays && s.filter.anniversaries && s.filter.tasks);
    EXPECT_TRUE(s.filter.recurringOnce);
    EXPECT_FALSE(s.colours);
    const kx::CategoryTicks all{
        {QStringLiteral("*nezařazeno"), true}, {QStringLiteral("Práce"), true}, {QStringLiteral("Rodina"), true}};
    EXPECT_EQ(s.filter.categories, all);
}

TEST_F(DateListTest, SettingsGoBackToTheRegistryAndTheCheckSection) {
    kx::IniDocument d = doc(kData);
    kx::DateListSettings s = kx::loadDateListSettings(d);
    // Index 1 is Práce because the ticks are sorted with *nezařazeno first.
    s.filter.categories[1].second = false; // Práce
    s.filter.birthdays = false;
    s.filter.recurringOnce = false;
    kx::saveDateListSettings(d, s);
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("*nezařazeno")), QStringLiteral("1"));
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("Práce")), QStringLiteral("0"));
    EXPECT_EQ(d.readString(QStringLiteral("check"), QStringLiteral("Rodina")), QStringLiteral("1"));
    // The unticked boxes are stored as 0 under 13check2, 13check5 and cyklak1 in the settings
    // store.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("13check2")), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("13check5")), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("cyklak1")), QStringLiteral("0"));
    // Colours off is still written: usecolor exists with an empty value.
    EXPECT_TRUE(kx::textsState().registr.openKey(kx::kSettingsKey, false));
    EXPECT_TRUE(kx::textsState().registr.valueExists(QStringLiteral("usecolor")));
    EXPECT_EQ(kx::textsState().registr.readString(QStringLiteral("usecolor")), QString());
    kx::textsState().registr.closeKey();

    const kx::DateListSettings back = kx::loadDateListSettings(d);
    EXPECT_FALSE(back.filter.birthdays);
    EXPECT_FALSE(back.filter.recurringOnce);
    EXPECT_EQ(back.filter.categories, s.filter.categories);
    // The engine then leaves out the unticked category's records.
    for (const kx::EventRow &r : run(d, back.filter))
        EXPECT_NE(r.number * 10 + int(r.isTask()), 20) << r.name.toStdString();
}

TEST_F(DateListTest, RecurringBoxFollowsTheValueReadAtShow) {
    const kx::IniDocument d = doc(kData);
    // The recurring box follows cyklak1, not 13check5: with 0 in the second and 1 in the first, it
    // reads as ticked.
    kx::zapisnastaveni(QStringLiteral("13check5"), QStringLiteral("0"));
    kx::zapisnastaveni(QStringLiteral("cyklak1"), QStringLiteral("1"));
    EXPECT_TRUE(kx::loadDateListSettings(d).filter.recurringOnce);
    kx::zapisnastaveni(QStringLiteral("usecolor"), QStringLiteral("1"));
    EXPECT_TRUE(kx::loadDateListSettings(d).colours);
}

TEST_F(DateListTest, PlainLinesLoseTheKindMarkColouredOnesKeepIt) {
    const kx::IniDocument d = doc(kData);
    const kx::EventTable rows = run(d, kx::ListFilter{});
    ASSERT_EQ(rows.size(), 4u);
    // The task's two text lines are joined with spaces and keep a trailing one. 19.12.1986 to
    // 19.12.2026 gives the 40th. The Czech plural gives 4 dny but 5 and 9 dnů.
    EXPECT_EQ(kx::dateListLines(rows, true, false),
              (QStringList{QStringLiteral("Úkol na středu 16. 12. (ZÍTRA) : Koupit dárky "),
                           QStringLiteral("Jana Nováková bude mít v sobotu 19. 12. (za 4 dny) 40. narozeniny"),
                           QStringLiteral("Karel Hrubý (Kája) bude mít v neděli 20. 12. (za 5 dnů) narozeniny"),
                           QStringLiteral("Eva Černá bude mít ve čtvrtek 24. 12. (za 9 dnů) svátek")}));
    // With both flags off the kind is marked with §. With both on the mark is gone, and ° with the
    // category in brackets follows the name.
    EXPECT_EQ(kx::dateListLine(rows[1], false, false),
              QStringLiteral("Jana Nováková bude mít v sobotu 19. 12. (za 4 dny) § 40. narozeniny"));
    EXPECT_EQ(kx::dateListLine(rows[1], true, true),
              QStringLiteral("Jana Nováková °[Rodina] bude mít v sobotu 19. 12. (za 4 dny) 40. narozeniny"));
}

TEST_F(DateListTest, LineNoLongerMatchesOnceItsRecordOrTaskWasRenumbered) {
    kx::IniDocument d = doc(kData);
    const kx::EventTable rows = run(d, kx::ListFilter{});
    for (const kx::EventRow &r : rows)
        EXPECT_TRUE(kx::rowStillMatches(d, r)) << r.name.toStdString();
    // Record 1 deleted: Eva moves into 1, Karel stays 2, number 3 is gone.
    kx::deleteRecord(d, 1);
    auto find = [&](const char *name) {
        for (const kx::EventRow &r : rows)
            if (r.name == QString::fromUtf8(name))
                return r;
        return kx::EventRow{};
    };
    // Jana's row still names record 1, which now holds Eva.
    EXPECT_FALSE(kx::rowStillMatches(d, find("Jana Nováková")));
    EXPECT_TRUE(kx::rowStillMatches(d, find("Karel Hrubý (Kája)")));
    EXPECT_FALSE(kx::rowStillMatches(d, find("Eva Černá"))); // was 3
    kx::EventRow eva = find("Eva Černá");
    eva.number = 1;
    // Giving the row Eva's new number 1 makes it match again, so the match depends on the number
    // as well as on the person.
    EXPECT_TRUE(kx::rowStillMatches(d, eva));
    // A task whose text changed is another task.
    d.writeString(QStringLiteral("j1"), QStringLiteral("tx"), QStringLiteral("Zubař"));
    EXPECT_FALSE(kx::rowStillMatches(d, rows[0]));
}

} // namespace
