/*
 * These tests cover zapisvychozinastaveni, which brings the stored settings up to date. It fills
 * in missing values, replaces malformed ones, keeps valid ones and sets the matching flags in
 * textsState(). The place of observation is taken from the five stored values only when all five
 * are numbers; otherwise the place held in memory is written back. Each test seeds values with
 * zapisnastaveni, calls zapisvychozinastaveni, then reads the result through nastaveni and
 * textsState(). The fixture first puts the language's place into memory, as a language load would.
 */
#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"
#include "texts/state.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QWidget>

#include <gtest/gtest.h>

class SettingsDefaults : public kx::test::Fixture {
protected:
    // A single statement joined by commas that sets all five place values in memory: index 47,
    // latitude 50°5′, longitude -14°25′.
    void SetUp() override {
        // The language load leaves the place of its language (Praha for Czech).
        kx::textsState().vybranemisto = 47, kx::textsState().sirkastupne = 50, kx::textsState().sirkaminuty = 5,
        kx::textsState().delkastupne = -14, kx::textsState().delkaminuty = 25;
    }
};

// With nothing stored, every default is written. The pol_* values come from the place the fixture
// put into memory, and both sound paths get the default sound.
TEST_F(SettingsDefaults, AFreshUserGetsEveryDefault) {
    kx::zapisvychozinastaveni();
    const struct {
        const char *name, *value;
    } expected[] = {
        {"Napoveda", "1"},      {"Timeout", "7"},        {"Default", "676633"}, {"barva1", "clNavy"},
        {"barva2", "clMaroon"}, {"barva3", "clFuchsia"}, {"barva4", "clBlue"},  {"barva5", "clTeal"},
        {"barva6", "clBlue"},   {"barva7", "clBlue"},    {"Soundukluse", "1"},  {"Soundaktuse", "1"},
        {"Upz", "1"},           {"pol_m", "47"},         {"pol_s_s", "50"},     {"pol_s_m", "5"},
        {"pol_d_s", "-14"},     {"pol_d_m", "25"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(kx::nastaveni(QString::fromLatin1(e.name)), QString::fromLatin1(e.value)) << e.name;
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundakt")), kx::vychozizvuk());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundukl")), kx::vychozizvuk());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Path")), kx::programFolder() + QLatin1Char('/'));
    EXPECT_TRUE(kx::textsState().zobrazovatnapovedu);
    EXPECT_TRUE(kx::textsState().minimalizovatpoesc);
    EXPECT_FALSE(kx::textsState().zobrazovatkategorie);
    // Values the start-up does not look after stay unwritten.
    for (const char *name : {"Runakt", "Mini", "Confirm", "Minipoesc", "ZobrazKategorie", "Lang"})
        EXPECT_FALSE(kx::RegistryStore::instance().valueExists(kx::kSettingsKey, QString::fromLatin1(name))) << name;
}

// The cases run in order, and each one overwrites the value left by the previous case. A
// five-digit or seven-digit Default is replaced by 676633, while a six-digit one is kept. The
// other valid values are left as stored.
TEST_F(SettingsDefaults, StoredValuesStayAndMalformedOnesAreRepaired) {
    struct Case {
        const char *name, *stored, *after;
    } cases[] = {
        {"Default", "12345", "676633"},
        {"Default", "1234567", "676633"},
        {"Default", "999999", "999999"},
        {"Timeout", "30", "30"},
        {"Upz", "2", "2"},
        {"barva3", "$000080FF", "$000080FF"},
        {"Napoveda", "0", "0"},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QString::fromLatin1(c.name), QString::fromLatin1(c.stored));
        kx::zapisvychozinastaveni();
        EXPECT_EQ(kx::nastaveni(QString::fromLatin1(c.name)), QString::fromLatin1(c.after))
            << c.name << "=" << c.stored;
    }
}

// A sound path whose file no longer exists is replaced by the default sound even when its switch
// reads "0". The path to the existing mine.wav is kept.
TEST_F(SettingsDefaults, ASoundFileThatIsGoneFallsBackEvenWhenSwitchedOff) {
    const QString own = kx::programFile(QStringLiteral("mine.wav"));
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();
    kx::zapisnastaveni(QStringLiteral("Soundukluse"), QStringLiteral("0"));
    kx::zapisnastaveni(QStringLiteral("Soundakt"), kx::programFile(QStringLiteral("deleted.wav")));
    kx::zapisnastaveni(QStringLiteral("Soundukl"), own);
    kx::zapisvychozinastaveni();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundakt")), kx::vychozizvuk());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundukl")), own);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundukluse")), QStringLiteral("0"));
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("Soundaktuse")).isEmpty()); // only written with Soundukluse
}

// All five Bratislava values are numbers, so they are read into memory; vybranemisto becomes 76
// and the longitude becomes -17°6′.
TEST_F(SettingsDefaults, TheStoredPlaceWinsOnlyWhenAllFiveValuesAreNumbers) {
    const char *bratislava[] = {"76", "48", "8", "-17", "6"};
    const char *names[] = {"pol_m", "pol_s_s", "pol_s_m", "pol_d_s", "pol_d_m"};
    for (int i = 0; i < 5; ++i)
        kx::zapisnastaveni(QString::fromLatin1(names[i]), QString::fromLatin1(bratislava[i]));
    kx::zapisvychozinastaveni();
    EXPECT_EQ(kx::textsState().vybranemisto, 76);
    EXPECT_EQ(kx::textsState().delkastupne, -17);
    EXPECT_EQ(kx::textsState().delkaminuty, 6);

    // One value missing or not a number: the language's place is stored again.
    for (const char *broken : {"", "abc"}) {
        // Memory is put back to the language's place first, because the previous call loaded the
        // Bratislava values into it.
        kx::textsState().vybranemisto = 47, kx::textsState().sirkastupne = 50, kx::textsState().sirkaminuty = 5,
        kx::textsState().delkastupne = -14, kx::textsState().delkaminuty = 25;
        for (int i = 0; i < 5; ++i)
            kx::zapisnastaveni(QString::fromLatin1(names[i]), QString::fromLatin1(bratislava[i]));
        // An empty or non-numeric minute value makes the whole stored place invalid. All five
        // values are then rewritten from memory, so pol_m reads 47 and pol_s_m reads 5.
        kx::zapisnastaveni(QStringLiteral("pol_s_m"), QString::fromLatin1(broken));
        kx::zapisvychozinastaveni();
        EXPECT_EQ(kx::textsState().vybranemisto, 47) << broken;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_m")), QStringLiteral("47")) << broken;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_s_m")), QStringLiteral("5")) << broken;
    }
}

// Only "0" in Minipoesc turns minimising on Esc off; an empty value, "1" and "x" all leave it on.
// Only "1" in ZobrazKategorie turns the category display on; "", "0" and "yes" leave it off.
TEST_F(SettingsDefaults, TheFlagsInMemoryFollowTheirValues) {
    struct Case {
        const char *minipoesc, *kategorie;
        bool esc, category;
    } cases[] = {{"0", "1", false, true}, {"", "", true, false}, {"1", "0", true, false}, {"x", "yes", true, false}};
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Minipoesc"), QString::fromLatin1(c.minipoesc));
        kx::zapisnastaveni(QStringLiteral("ZobrazKategorie"), QString::fromLatin1(c.kategorie));
        kx::zapisvychozinastaveni();
        EXPECT_EQ(kx::textsState().minimalizovatpoesc, c.esc) << c.minipoesc;
        EXPECT_EQ(kx::textsState().zobrazovatkategorie, c.category) << c.kategorie;
    }
}

// Storing Napoveda as "0" and running the defaults turns the hint flag off in memory, after which
// a tooltip event sent to any widget is consumed. nastavnapovedu(true) sets the flag back on.
TEST_F(SettingsDefaults, HintsOffSilenceEveryToolTip) {
    QWidget w;
    w.setToolTip(QStringLiteral("tip"));
    kx::zapisnastaveni(QStringLiteral("Napoveda"), QStringLiteral("0"));
    kx::zapisvychozinastaveni();
    EXPECT_FALSE(kx::textsState().zobrazovatnapovedu);
    QHelpEvent off(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    EXPECT_TRUE(QApplication::instance()->notify(&w, &off)); // filtered: no tip
    kx::nastavnapovedu(true);
    EXPECT_TRUE(kx::textsState().zobrazovatnapovedu);
}
