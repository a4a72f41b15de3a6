/*
 * Tests the start-up mode dialog and ulozvolbuspousteni, which stores a choice. On show the dialog
 * reads the stored Spoustet value, checks one of three radio buttons and perhaps a check box, and
 * enables only the check box that belongs to the checked radio button. Storing changes Spoustet,
 * the run entry and the autostart desktop file together, and writes Run only for the mode with
 * CheckBox1. Button1 stores, Button2 leaves the settings untouched and Button3 shows an
 * explanation.
 */
#include "app/ui/startup_settings.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"
#include "texts/state.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {
QString entry() { return kx::RegistryStore::instance().readString(kx::kRunKey, kx::kAutostartValue); }
bool hasEntry() { return kx::RegistryStore::instance().valueExists(kx::kRunKey, kx::kAutostartValue); }
} // namespace

class StartupDialog : public kx::test::Fixture {
protected:
    void SetUp() override { kx::Clock::set(QDate(2026, 12, 15)); }
};

// The table gives the mapping: 1 is radio 1, 2 is radio 1 with CheckBox1, 3 is radio 3, 4 is radio
// 3 with CheckBox2, 0 is radio 2 with both boxes off; an empty or unknown value such as 9 shows as
// 1.
TEST_F(StartupDialog, ShowsTheStoredModeWithOnlyItsOwnCheckBoxEnabled) {
    struct Case {
        const char *spoustet;
        bool rb1, cb1, rb3, cb2, rb2, cb1Enabled, cb2Enabled;
    } cases[] = {
        {"1", true, false, false, false, false, true, false},  {"2", true, true, false, false, false, true, false},
        {"3", false, false, true, false, false, false, true},  {"4", false, false, true, true, false, false, true},
        {"0", false, false, false, false, true, false, false}, {"", true, false, false, false, false, true, false},
        {"9", true, false, false, false, false, true, false},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Spoustet"), QString::fromLatin1(c.spoustet));
        kx::StartupSettingsDialog dlg;
        dlg.show();
        EXPECT_EQ(dlg.RadioButton1->isChecked(), c.rb1) << c.spoustet;
        EXPECT_EQ(dlg.CheckBox1->isChecked(), c.cb1) << c.spoustet;
        EXPECT_EQ(dlg.RadioButton3->isChecked(), c.rb3) << c.spoustet;
        EXPECT_EQ(dlg.CheckBox2->isChecked(), c.cb2) << c.spoustet;
        EXPECT_EQ(dlg.RadioButton2->isChecked(), c.rb2) << c.spoustet;
        EXPECT_EQ(dlg.CheckBox1->isEnabled(), c.cb1Enabled) << c.spoustet;
        EXPECT_EQ(dlg.CheckBox2->isEnabled(), c.cb2Enabled) << c.spoustet;
        EXPECT_TRUE(dlg.Button1->isDefault());
    }
}

// Changing radio buttons disables the other check box but keeps its tick; storing reads a tick
// only together with its radio button, so radio 3 with CheckBox1 still ticked stores 3 and writes
// no Run.
TEST_F(StartupDialog, ADisabledCheckBoxKeepsItsTick) {
    kx::zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("2"));
    kx::StartupSettingsDialog dlg;
    dlg.show();
    dlg.RadioButton3->setChecked(true);
    EXPECT_FALSE(dlg.CheckBox1->isEnabled());
    EXPECT_TRUE(dlg.CheckBox1->isChecked());
    EXPECT_TRUE(dlg.CheckBox2->isEnabled());
    dlg.RadioButton2->setChecked(true);
    EXPECT_FALSE(dlg.CheckBox1->isEnabled());
    EXPECT_FALSE(dlg.CheckBox2->isEnabled());
    // Ticked but with its radio button off, "once a day" is not stored.
    dlg.RadioButton3->setChecked(true);
    dlg.Button1->click();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Spoustet")), QStringLiteral("3"));
    EXPECT_FALSE(kx::RegistryStore::instance().valueExists(kx::kSettingsKey, QStringLiteral("Run")));
}

// Each case starts from an old Run and an entry reading old, so every write or removal shows.
// Modes 1 and 2 store the path with s s, 3 the bare path, 4 the path with u, and 0 removes both
// the entry and the desktop file; only mode 2 sets Run to the clock's day.
TEST_F(StartupDialog, SavingWritesTheEntryTheModeAndRun) {
    const QString program = kx::programPath();
    struct Case {
        kx::VolbaSpousteni choice;
        const char *spoustet;
        QString entry; // empty: no entry
        bool run;
    } cases[] = {
        {{true, false, false, false, false}, "1", program + QStringLiteral(" s s"), false},
        {{true, true, false, false, false}, "2", program + QStringLiteral(" s s"), true},
        {{false, false, true, false, false}, "3", program, false},
        {{false, false, true, true, false}, "4", program + QStringLiteral(" u"), false},
        {{false, false, false, false, true}, "0", QString(), false},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Run"), QStringLiteral("1.1.2020"));
        kx::RegistryStore::instance().writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("old"));
        kx::ulozvolbuspousteni(c.choice);
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Spoustet")), QString::fromLatin1(c.spoustet));
        EXPECT_EQ(hasEntry(), !c.entry.isEmpty()) << c.spoustet;
        EXPECT_EQ(QFileInfo::exists(kx::autostartDesktopFile()), !c.entry.isEmpty()) << c.spoustet;
        if (!c.entry.isEmpty())
            EXPECT_EQ(entry(), c.entry) << c.spoustet;
        EXPECT_EQ(kx::RegistryStore::instance().valueExists(kx::kSettingsKey, QStringLiteral("Run")), c.run)
            << c.spoustet;
        if (c.run)
            EXPECT_EQ(kx::nastaveni(QStringLiteral("Run")), QStringLiteral("15.12.2026"));
    }
}

// A path with capitals and a space is stored as given and quoted in the desktop Exec line; the
// path is reset before the checks, so they see only what the call stored.
TEST_F(StartupDialog, TheProgramPathKeepsItsCase) {
    const QString program = QStringLiteral("/Opt/Kalvorix Apps/Kalvorix");
    kx::setProgramPath(program);
    kx::ulozvolbuspousteni({true, false, false, false, false});
    kx::setProgramPath(QString());
    EXPECT_EQ(entry(), program + QStringLiteral(" s s"));
    QFile desktop(kx::autostartDesktopFile());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(desktop.readAll())
                    .contains(QStringLiteral("\nExec=\"") + program + QStringLiteral("\" s s\n")));
}

// Texts 73 and 488 are set so the title and the explanation can be compared; after the explanation
// box, a changed radio button followed by cancel leaves no Spoustet value at all.
TEST_F(StartupDialog, HasItsCaptionsAndNamedControls) {
    kx::textsState().uitexty[73] = QStringLiteral("Nastavení spouštění");
    kx::textsState().uitexty[488] = QStringLiteral("explanation");
    kx::StartupSettingsDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), kx::uiText(73));
    for (const char *name : {"GroupBox1", "RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1", "CheckBox2",
                             "Button1", "Button2", "Button3"})
        EXPECT_NE(dlg.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    dlg.show();
    dlg.Button3->click();
    ASSERT_EQ(kx::MessageBoxes::log().size(), 1);
    EXPECT_EQ(kx::MessageBoxes::log().front().kind, kx::MessageBoxes::Kind::Information);
    EXPECT_EQ(kx::MessageBoxes::log().front().text, QStringLiteral("explanation"));
    // Cancel stores nothing.
    dlg.RadioButton2->setChecked(true);
    dlg.Button2->click();
    EXPECT_FALSE(kx::RegistryStore::instance().valueExists(kx::kSettingsKey, QStringLiteral("Spoustet")));
}
