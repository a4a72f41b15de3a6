// The display colours: their stored form, loading and the colour dialog.
#include "support/testenv.h"
#include "texts/colours.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui/colour_dialog.h"

#include <QLabel>
#include <QPushButton>

#include <array>

using kx::ColorValue;

namespace {

// Listed colours convert to their identifier; any other colour becomes "$" followed by eight hex
// digits, with red in the lowest byte. 0x000080FF is red 255, green 128, blue 0, as the fromQColor
// and toQColor checks below show. Each string must also parse back to the same value.
TEST(ColourText, IdentifiersOrDollarAndEightHexDigitsWithRedLowest) {
    const struct {
        ColorValue value;
        const char *text;
    } cases[] = {
        {kx::clNavy, "clNavy"},    {kx::clMaroon, "clMaroon"},   {kx::clFuchsia, "clFuchsia"},
        {kx::clBlue, "clBlue"},    {kx::clTeal, "clTeal"},       {kx::clBlack, "clBlack"},
        {kx::clWhite, "clWhite"},  {kx::clSilver, "clSilver"},   {0x000080FF, "$000080FF"},
        {0x00123456, "$00123456"}, {kx::clBtnFace, "clBtnFace"}, {0x00C0DCC0, "clMoneyGreen"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(kx::colorToString(c.value), QString::fromLatin1(c.text));
        // v starts at 1, so a parse that reports success without writing a value would show up in
        // the comparison that follows.
        ColorValue v = 1;
        ASSERT_TRUE(kx::stringToColor(QString::fromLatin1(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(kx::fromQColor(QColor(255, 128, 0)), 0x000080FFu);
    EXPECT_EQ(kx::toQColor(0x000080FF), QColor(255, 128, 0));
    // Identifiers are matched without regard to case. A plain decimal number is accepted as a raw
    // value: 255 has only the red byte set and reads as clRed.
    ColorValue v = 7;
    EXPECT_TRUE(kx::stringToColor("clnavy", v));
    EXPECT_EQ(v, kx::clNavy);
    EXPECT_TRUE(kx::stringToColor("255", v));
    EXPECT_EQ(v, kx::clRed);
    // Failed parses return false and leave the target untouched, so the 7 survives all three
    // rejected strings.
    v = 7;
    EXPECT_FALSE(kx::stringToColor("modrá", v));
    EXPECT_FALSE(kx::stringToColor("", v));
    EXPECT_FALSE(kx::stringToColor("$xyz", v));
    EXPECT_EQ(v, 7u);
}

// SetUp loads the language from the stored settings. writeDefaults stores each of the seven kinds'
// default colours as text under that kind's value name.
class Colours : public kx::test::Fixture {
protected:
    void SetUp() override { kx::zjistijazyk(); }
    void writeDefaults() {
        for (int n = 1; n <= 7; ++n)
            kx::zapisnastaveni(kx::colorValueName(n), kx::colorToString(kx::defaultColor(n)));
    }
};

// An empty barva4 loads as black, while the unparseable barva5 falls back to its kind's default.
// The stored names map barva4 to the task colour and barva5 to the anniversary colour. Row kinds
// "4" and "5" map the other way round, to the anniversary and task colours, and an empty row kind
// gives black.
TEST_F(Colours, LoadingTakesEachValueAndAnEmptyOneIsBlack) {
    writeDefaults();
    kx::zapisnastaveni("barva4", "");
    kx::zapisnastaveni("barva2", "$000080FF");
    kx::zapisnastaveni("barva5", "nesmysl");
    kx::prectibarvy();
    EXPECT_EQ(kx::textsState().barvasvatek, kx::clNavy);
    EXPECT_EQ(kx::textsState().barvanarozeniny, 0x000080FFu);
    EXPECT_EQ(kx::textsState().barvasvatba, kx::clFuchsia);
    EXPECT_EQ(kx::textsState().barvaukol, kx::clBlack);
    EXPECT_EQ(kx::textsState().barvavyroci, kx::clTeal); // no colour at all: its kind's default
    EXPECT_EQ(kx::textsState().barvacyklicky, kx::clBlue);
    EXPECT_EQ(kx::textsState().barvaumrti, kx::clBlue);
    // Row kinds of the event table take their kind's colour.
    EXPECT_EQ(kx::barvaradku("1"), kx::textsState().barvasvatek);
    EXPECT_EQ(kx::barvaradku("2"), kx::textsState().barvanarozeniny);
    EXPECT_EQ(kx::barvaradku("3"), kx::textsState().barvasvatba);
    EXPECT_EQ(kx::barvaradku("4"), kx::textsState().barvavyroci);
    EXPECT_EQ(kx::barvaradku("5"), kx::textsState().barvaukol);
    EXPECT_EQ(kx::barvaradku("6"), kx::textsState().barvacyklicky);
    EXPECT_EQ(kx::barvaradku("7"), kx::textsState().barvaumrti);
    EXPECT_EQ(kx::barvaradku(""), kx::clBlack);
}

// The dialog fills its combos from the colours in memory, not from the registry, so the clRed
// written after loading is not shown. Label15 takes combo 1's colour as its text colour. Saving
// with Button1 writes all seven colours back in their text form.
TEST_F(Colours, TheDialogShowsTheColoursInMemoryAndSavingWritesAllSevenAsText) {
    writeDefaults();
    kx::prectibarvy();
    kx::zapisnastaveni("barva1", "clRed"); // the registry alone does not change what is shown
    kx::ColourDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Nastavení barev");
    EXPECT_EQ(dialog.Label14->text(), "Upozornění na narozeniny:");
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(dialog.combo(n)->colorValue(), kx::defaultColor(n)) << n;
    EXPECT_EQ(dialog.ColorComboBox1->currentText(), "námořnická modrá");
    EXPECT_EQ(dialog.Label15->palette().color(QPalette::WindowText), kx::toQColor(kx::clNavy));
    dialog.Button1->click();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(kx::nastaveni(kx::colorValueName(n)), kx::colorToString(kx::defaultColor(n))) << n;
}

// The static picker hook is replaced so no real colour dialog opens; the lambda checks that it was
// offered the birthday colour currently held in memory. The hook is cleared right after use so
// later dialogs do not call it.
TEST_F(Colours, ACustomColourIsStoredAsHexAndShownOnItsOwnBackground) {
    writeDefaults();
    kx::prectibarvy();
    kx::ColourDialog::setColorPicker([](const QColor &initial) {
        EXPECT_EQ(initial, kx::toQColor(kx::clMaroon));
        return QColor(255, 128, 0);
    });
    kx::ColourDialog dialog;
    dialog.show();
    dialog.Button3->click(); // the birthday's "..."
    kx::ColourDialog::setColorPicker(nullptr);
    // A picked colour that is not in the list leaves the combo with no current item (index -1).
    // The combo shows the colour as its own button background and on the birthday label's text.
    EXPECT_EQ(dialog.ColorComboBox2->colorValue(), 0x000080FFu);
    EXPECT_EQ(dialog.ColorComboBox2->currentIndex(), -1);
    EXPECT_FALSE(dialog.ColorComboBox2->isListedColor());
    EXPECT_EQ(dialog.ColorComboBox2->palette().color(QPalette::Button), QColor(255, 128, 0));
    EXPECT_EQ(dialog.Label14->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    dialog.Button1->click();
    EXPECT_EQ(kx::nastaveni("barva2"), "$000080FF");
    EXPECT_EQ(kx::textsState().barvanarozeniny, 0x000080FFu);
}

// For each language, every one of the seven combos must list the same sixteen names in the same
// order, black first and white last. A dialog is built after each language change so it picks up
// that language's names.
TEST_F(Colours, TheListsNameTheColoursInTheChosenLanguage) {
    const struct {
        const char *lang;
        std::array<const char8_t *, 16> names;
    } cases[] = {
        {"1",
         {u8"černá", u8"kaštanová", u8"zelená", u8"olivová", u8"námořnická modrá", u8"fialová", u8"šedozelená",
          u8"šedivá", u8"stříbrná", u8"červená", u8"žlutozelená", u8"žlutá", u8"modrá", u8"fuchsiová", u8"akvamarínová",
          u8"bílá"}},
        {"2",
         {u8"čierna", u8"gaštanová", u8"zelená", u8"olivová", u8"námornícka modrá", u8"fialová", u8"modrozelená",
          u8"sivá", u8"strieborná", u8"červená", u8"žltozelená", u8"žltá", u8"modrá", u8"fuksiová", u8"akvamarínová",
          u8"biela"}},
        {"5",
         {u8"czarny", u8"kasztanowy", u8"zielony", u8"oliwkowy", u8"granatowy", u8"fioletowy", u8"morski", u8"szary",
          u8"srebrny", u8"czerwony", u8"limonkowy", u8"żółty", u8"niebieski", u8"fuksja", u8"akwamaryna", u8"biały"}},
    };
    for (const auto &c : cases) {
        kx::zapisnastaveni("Lang", c.lang);
        kx::zjistijazyk();
        kx::ColourDialog dialog;
        for (int n = 1; n <= 7; ++n) {
            // ASSERT ends this test before itemText is read past the end of a shorter list.
            ASSERT_EQ(dialog.combo(n)->count(), 16) << c.lang;
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(dialog.combo(n)->itemText(i), QString::fromUtf8(c.names[size_t(i)])) << c.lang << " " << i;
        }
    }
    // Leaves the shared text state reset so later tests do not start in the last language loaded
    // here.
    kx::resetTextsState();
}

// A colour is picked through Button4 with a stubbed picker, then the dialog is closed with
// Button2. Neither the registry value nor the colour in memory changes.
TEST_F(Colours, CancelStoresNothing) {
    writeDefaults();
    kx::prectibarvy();
    kx::ColourDialog::setColorPicker([](const QColor &) { return QColor(1, 2, 3); });
    kx::ColourDialog dialog;
    dialog.show();
    dialog.Button4->click();
    kx::ColourDialog::setColorPicker(nullptr);
    dialog.Button2->click();
    EXPECT_EQ(kx::nastaveni("barva1"), "clNavy");
    EXPECT_EQ(kx::textsState().barvasvatek, kx::clNavy);
}

} // namespace
