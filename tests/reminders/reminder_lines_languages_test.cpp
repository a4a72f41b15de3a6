// The reminder lines of the five-record fixture as Polish and Slovak readers see
// them: the words joined around the numbers, the verbs and the time of a task.
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "reminders/fixture_data.h"
#include "reminders/header.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

// Builds reminder lines in Polish, Slovak and Czech from the fixture, sometimes with a sixth
// record spliced in, and compares them with exact strings. Each test goes through the lines
// helper, which stores the language, rereads it, parses the data and runs the engine for
// mwtest::kToday, so the language is always set before the engine runs. The last test checks the
// coming-days line instead, feeding it names from a lambda. PrintTo lets gtest print a failing
// QString as quoted text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Besides the fixture: a 32nd birthday, a 14th wedding anniversary and a school
// leaving 22 years ago, all on 18.12.
QString withSixthRecord() {
    // Works on decoded text; the lines helper encodes it back to cp1250 before parsing.
    QString text = QString::fromUtf8(mwtest::kFixture);
    // Raises the count to match the added section [6]; replace changes every occurrence of the
    // text pocet=5.
    text.replace(QStringLiteral("pocet=5"), QStringLiteral("pocet=6"));
    // The new section goes in front of the [jine] header, among the numbered records; its years
    // give the counts of the leading comment, e.g. 2026-1994 = 32, 2026-2012 = 14 and 2026-2004 =
    // 22.
    text.replace(QStringLiteral("[jine]"), QString::fromUtf8(u8"[6]\njm=Anna\npr=Nowak\ndn=18\nmn=12\nrn=1994\nnn=1\n"
                                                             u8"dp=18\nmp=12\nrp=2012\npp=1\nud=Matura\ndj=18\n"
                                                             u8"mj=12\nrj=2004\njj=1\n[jine]"));
    return text;
}

// All tests but the last share the lines helper.
class ReminderLinesInLanguages : public kx::test::Fixture {
protected:
    // The next test of this program starts from a fresh table, not from this language.
    void TearDown() override { kx::resetTextsState(); }
    // Stores the language code, rereads it through zjistijazyk, and returns the text of every row
    // the engine yields for mwtest::kToday in the given mode, in engine order.
    QStringList lines(const char *lang, const QString &data, kx::EngineMode mode) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
        kx::IniDocument doc;
        // parse takes bytes, so the UTF-8 text is encoded to cp1250 first.
        doc.parse(kx::cp1250::encode(data));
        kx::EngineInput in;
        // EngineInput holds only a pointer; doc stays alive because runEngine finishes inside this
        // call.
        in.doc = &doc;
        in.today = mwtest::kToday;
        in.mode = mode;
        QStringList out;
        for (const kx::EventRow &row : kx::runEngine(in).rows)
            out << kx::reminderLine(row, false);
        return out;
    }
};

TEST_F(ReminderLinesInLanguages, PolishLinesJoinTheKindsInTheNominativeAndTheDeadCelebrateNothing) {
    const QStringList got = lines("5", QString::fromUtf8(mwtest::kFixture), kx::EngineMode::CurrentReminders);
    // The code "5" must leave cislojazyka at 3; ASSERT stops before lines in a wrong language are
    // compared.
    ASSERT_EQ(kx::textsState().cislojazyka, 3);
    const QStringList expected = {
        u8"Radana Malá – we wtorek 15.12. ( !!! DZIŚ !!! ) § imieniny",
        u8"Zadanie na wtorek 15.12. (DZIŚ): Koupit dárky ",
        u8"Zadanie na wtorek 15.12. (DZIŚ o 10:30): Zubař",
        u8"Josef Dvořák (†) – w środę 16.12. (JUTRO) § 90. rocznica urodzin",
        u8"Petr Svoboda (Péťa) – w czwartek 17.12. (POJUTRZE) § 25. rocznica ślubu (srebrne gody)",
        u8"Jana Nováková – w sobotę 19.12. (za 4 dni) § 40. urodziny",
        u8"Eva Černá – w niedzielę 20.12. (za 5 dni) § Promoce - 10 lat",
    };
    EXPECT_EQ(got, expected);
    // Neither Polish verb form may appear: the lines join name and kind with a dash, even for the
    // dead Josef Dvořák.
    for (const QString &line : got) {
        EXPECT_FALSE(line.contains(QString::fromUtf8(u8"obchodzić"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromUtf8(u8"obchodził(a)by"))) << line.toStdString();
    }
}

TEST_F(ReminderLinesInLanguages, PolishYearsAndWeddingNamesFollowTheNumber) {
    // Silent mode reaches further ahead than the current reminders: the death anniversary on 3.1.
    // is 19 days after 15.12.
    const QStringList got = lines("5", withSixthRecord(), kx::EngineMode::Silent);
    EXPECT_TRUE(got.contains(QString::fromUtf8(u8"Anna Nowak – w piątek 18.12. (za 3 dni) § Matura - 22 lata")))
        << got.join('\n').toStdString();
    EXPECT_TRUE(got.contains(
        QString::fromUtf8(u8"Anna Nowak – w piątek 18.12. (za 3 dni) § 14. rocznica ślubu (gody z kości słoniowej)")))
        << got.join('\n').toStdString();
    // The death anniversary reads as a date of the deceased, not as his celebration.
    EXPECT_TRUE(
        got.contains(QString::fromUtf8(u8"Josef Dvořák (†) – w niedzielę 3.1. (za 19 dni) § 7. rocznica śmierci")))
        << got.join('\n').toStdString();
}

TEST_F(ReminderLinesInLanguages, SlovakLinesHoldNoCzechWord) {
    // Slovak writes the date with a blank after each dot, "15. 12.", where Polish writes "15.12.";
    // task texts stay as stored.
    const QStringList got = lines("2", QString::fromUtf8(mwtest::kFixture), kx::EngineMode::CurrentReminders);
    const QStringList expected = {
        u8"Radana Malá bude mať v utorok 15. 12. ( !!! DNES !!! ) § meniny",
        u8"Úloha na utorok 15. 12. (DNES): Koupit dárky ",
        u8"Úloha na utorok 15. 12. (DNES o 10:30): Zubař",
        u8"Josef Dvořák by mal(a) v stredu 16. 12. (ZAJTRA) § 90. narodeniny",
        u8"Petr Svoboda (Péťa) bude mať vo štvrtok 17. 12. (POZAJTRA) § 25. výročie svadby (strieborná svadba)",
        u8"Jana Nováková bude mať v sobotu 19. 12. (za 4 dni) § 40. narodeniny",
        u8"Eva Černá bude mať v nedeľu 20. 12. (za 5 dní) § Promoce - 10 rokov",
    };
    EXPECT_EQ(got, expected);
    // A second call is independent, since lines sets the language again each time.
    const QStringList more = lines("2", withSixthRecord(), kx::EngineMode::Silent);
    EXPECT_TRUE(
        more.contains(QString::fromUtf8(u8"Anna Nowak bude mať v piatok 18. 12. (za 3 dni) § Matura - 22 rokov")))
        << more.join('\n').toStdString();
    // The dead would have a birthday, but their death anniversary is a date, not theirs to celebrate.
    EXPECT_TRUE(more.contains(QString::fromUtf8(u8"Josef Dvořák – v nedeľu 3. 1. (za 19 dní) § 7. výročie úmrtia")))
        << more.join('\n').toStdString();
    // Both rows of the same dead person appear: the birthday keeps "by mal(a)" while the death
    // anniversary uses the dash.
    EXPECT_TRUE(more.contains(QString::fromUtf8(u8"Josef Dvořák by mal(a) v stredu 16. 12. (ZAJTRA) § 90. narodeniny")))
        << more.join('\n').toStdString();
}

TEST_F(ReminderLinesInLanguages, CzechKeepsItsBlankBeforeTheTaskColonAndTheVerbOfTheDead) {
    // Czech keeps a blank before the task colon, "(DNES v 10:30) : Zubař", where Slovak and Polish
    // attach it.
    const QStringList got = lines("1", withSixthRecord(), kx::EngineMode::Silent);
    EXPECT_TRUE(got.contains(QString::fromUtf8(u8"Úkol na úterý 15. 12. (DNES v 10:30) : Zubař")))
        << got.join('\n').toStdString();
    EXPECT_TRUE(
        got.contains(QString::fromUtf8(u8"Josef Dvořák by měl(a) v neděli 3. 1. (za 19 dnů) § 7. výročí úmrtí")))
        << got.join('\n').toStdString();
}

TEST_F(ReminderLinesInLanguages, PolishComingDaysSayThatSeveralCelebrate) {
    kx::zapisnastaveni(QStringLiteral("Lang"), QStringLiteral("5"));
    kx::zjistijazyk();
    kx::HeaderSources s;
    s.today = mwtest::kToday;
    s.language = kx::textsState().cislojazyka;
    // Two names on the 17th, one on any other day; the plural obchodzą appears once, before the
    // first day listed.
    s.names = [](const QDate &d) { return d.day() == 17 ? QStringLiteral("Anna, Ewa") : QStringLiteral("Jan"); };
    // From Tuesday 15.12. only Thursday and Friday are named; had Wednesday been covered, "w środę
    // Jan" would appear too.
    EXPECT_EQ(kx::comingDaysLine(s), QString::fromUtf8(u8"W czwartek imieniny obchodzą Anna, Ewa, w piątek Jan"));
}

} // namespace
