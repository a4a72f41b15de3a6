// Filling the UI text table for the chosen language: the built-in Czech base, the
// Slovak block, the language files and the place that goes with each language.
#include "support/testenv.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Table = std::vector<QString>;

// Copies all kUiTextSlots texts from the shared state, so tables taken before and after a language
// change can be compared slot by slot.
Table snapshot() { return Table(kx::textsState().uitexty, kx::textsState().uitexty + kx::kUiTextSlots); }

// Each test starts with language number 1 and with an empty temporary folder standing for the
// installed data, so only the language files the test itself writes are read.
class Languages : public kx::test::Fixture {
protected:
    void SetUp() override {
        // The shipped language files must not answer for the test's own.
        kx::setInstalledDataFolder(installed.path());
        // With no key open at the start, the later check that currentKey is kSettingsKey shows
        // that zjistijazyk opened that key itself.
        kx::textsState().registr.closeKey();
        kx::textsState().cislojazyka = 1;
    }
    // The installed folder setting must not outlive this test's temporary folder.
    void TearDown() override { kx::setInstalledDataFolder(QString()); }

    // A null string deletes the Lang value, while an empty string stores an empty one; the table
    // of LangValueChoosesTablesLanguageNumberAndPlace has a row for each.
    void setLang(const QString &value) {
        if (value.isNull())
            kx::RegistryStore::instance().deleteValue(kx::kSettingsKey, QStringLiteral("Lang"));
        else
            kx::RegistryStore::instance().writeString(kx::kSettingsKey, QStringLiteral("Lang"), value);
    }
    QString lang() const { return kx::RegistryStore::instance().readString(kx::kSettingsKey, QStringLiteral("Lang")); }
    void writeInstalled(const QString &name, const QString &text) {
        QFile f(installed.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kx::cp1250::encode(text));
    }
    // Reads the table with Lang 1 and then puts the earlier Lang value back. The state keeps the
    // Czech texts until the next zjistijazyk call.
    Table czech() {
        const QString saved = lang();
        setLang(QStringLiteral("1"));
        kx::zjistijazyk();
        Table t = snapshot();
        setLang(saved);
        return t;
    }

    QTemporaryDir installed;
};

// Every slot below kFilledUiTexts must be filled and encodable in Windows-1250. From there up to
// kUiTextSlots, a slot is empty exactly when hasBuiltInText is false.
TEST_F(Languages, CzechTableFillsSlots0To832AndTheLaterSlotsAndLeavesTheRestEmpty) {
    setLang(QStringLiteral("1"));
    kx::zjistijazyk();
    for (int i = 0; i < kx::kFilledUiTexts; ++i) {
        EXPECT_FALSE(kx::uiText(i).isEmpty()) << "slot " << i;
        EXPECT_TRUE(kx::cp1250::canEncode(kx::uiText(i))) << "slot " << i << " cannot be stored";
    }
    for (int i = kx::kFilledUiTexts; i < kx::kUiTextSlots; ++i)
        EXPECT_EQ(kx::uiText(i).isEmpty(), !kx::hasBuiltInText(i)) << "slot " << i;
    for (int i : {kx::kFollowingDaysFew, kx::kNameDayVerbMany, kx::kWeddingLabel, kx::kBirthLabel, kx::kTaskTimeWord})
        EXPECT_TRUE(kx::hasBuiltInText(i)) << "slot " << i;
    // A slot no window reads holds a placeholder, a listed one its text.
    EXPECT_FALSE(kx::hasBuiltInText(24));
    // The placeholder of a slot with no built-in text is its own number.
    EXPECT_EQ(kx::uiText(24), QStringLiteral("24"));
    EXPECT_TRUE(kx::hasBuiltInText(27));
    EXPECT_TRUE(kx::hasBuiltInText(75));
}

TEST_F(Languages, CzechTextsKeepTheirExactForm) {
    setLang(QStringLiteral("1"));
    kx::zjistijazyk();
    // Compared exactly, so trailing spaces, such as those of 510 and 520, and the split quotes of
    // 376 and 377 must stay as they are.
    const struct {
        int slot;
        const char8_t *text;
    } cases[] = {
        {0, u8"Stav záznamů:"},
        {27, u8"Nový záznam"},
        {159, u8"neděle"},
        {172, u8"soboty"},
        {184, u8"prosince"},
        {196, u8"prosinec"},
        {204, u8"Blíženci (21.5. - 20. 6.)"},
        {328, u8"§"},
        {376, u8"Opravdu si přejete text \""},
        {377, u8"\" navždy vymazat?"},
        {448, u8"Čas"},
        {465, u8"Na Vaše dotazy, připomínky a nápady na vylepšení "},
        {468, u8"Kalvorint"},
        {510, u8"Přesunout dolu     "},
        {520, u8"spouštět každý "},
        {529, u8"v "},
        {690, u8"celkem: "},
        {93, u8"Minimalizovat program do pravé části hlavního panelu (\"tray lišta\")"},
        {832, u8"Zobrazovat Kategorii záznamu ve výpisu Aktuálních upozornění"},
        // The prepositions of "v pondělí" ... "v neděli", Monday first.
        {803, u8"v"},
        {805, u8"ve"},
        {806, u8"ve"},
        {809, u8"v"},
        // Built from other slots.
        {75, u8"Spouštět \"Aktuální upozornění\" při startu počítače"},
        {509, u8"Zobrazit \"Aktuální upozornění\" ihned po startu programu"},
        {488, u8"Je-li zapnuto automatické spouštění funkce Aktuální upozornění, program Kalvorint zobrazí při "
              u8"startu PC \"Aktuální upozornění\". V případě, že není nalezeno žádné výročí, na které jste chtěl "
              u8"upozorňovat, program se po Vámi nastavené době sám vypne."},
        {775, u8"Přejete-li si uložit vložené záznamy ve formátu aplikace Microsoft Excel, můžete použít nabídku "
              u8"Zobrazit -> Detailní výpis -> Uložit jako.... "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::uiText(c.slot), QString::fromUtf8(c.text)) << "slot " << c.slot;
}

// Checked for both 1 and 2. Each of the two slots must hold more than ten characters and no at
// sign, no www and no digit.
TEST_F(Languages, ContactSlotsNameNoTelephoneNumberOrAddress) {
    for (const char *value : {"1", "2"}) {
        setLang(QString::fromLatin1(value));
        kx::zjistijazyk();
        for (int slot : {466, 745}) {
            const QString t = kx::uiText(slot);
            EXPECT_GT(t.size(), 10) << "Lang " << value << " slot " << slot;
            EXPECT_FALSE(t.contains(QLatin1Char('@'))) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("www"))) << t.toStdString();
            EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) << t.toStdString();
        }
    }
}

TEST_F(Languages, BackupSlotNamesTheProgramFolderWithTrailingSeparator) {
    for (const char *value : {"1", "2"}) {
        setLang(QString::fromLatin1(value));
        kx::zjistijazyk();
        // The folder comes with a trailing slash and is closed in parentheses at the very end of
        // the text.
        const QString folder = kx::programFolder() + QLatin1Char('/');
        EXPECT_TRUE(kx::uiText(776).endsWith(QLatin1Char('(') + folder + QLatin1Char(')')))
            << kx::uiText(776).toStdString();
    }
}

TEST_F(Languages, LangValueChoosesTablesLanguageNumberAndPlace) {
    const QString file1 = QStringLiteral("[1]\r\n29=Edit record\r\n");
    const QString file2 = QStringLiteral("[1]\r\n29=Eintrag bearbeiten\r\n");
    const QString file3 = QStringLiteral("[1]\r\n29=Edytuj wpis\r\n");
    // File keys count from 1, so key 29 sets slot 28. Lang 3, 4 and 5 read lng1.ini, lng2.ini and
    // lng3.ini. The row Lang 5 with lng3.ini gives language number 3, the Polish slot 28 and place
    // 319. A missing file gives Czech but keeps the Lang value. A null, empty, unknown (6) or
    // padded (" 2") value is rewritten to 1.
    const struct {
        const char *lang; // nullptr: no value
        bool lng1, lng2, lng3;
        int language;
        const char *langAfter;
        const char8_t *slot28;
        int place;
    } cases[] = {
        {nullptr, true, true, true, 1, "1", u8"Upravit záznam", 47},
        {"", false, false, false, 1, "1", u8"Upravit záznam", 47},
        {"1", true, true, true, 1, "1", u8"Upravit záznam", 47},
        {"2", true, true, true, 2, "2", u8"Upraviť záznam", 76},
        {"3", true, false, false, 1, "3", u8"Edit record", 47},
        {"3", false, true, true, 1, "3", u8"Upravit záznam", 47}, // not found: Czech now, the choice kept
        {"4", false, true, false, 1, "4", u8"Eintrag bearbeiten", 47},
        {"4", true, false, true, 1, "4", u8"Upravit záznam", 47},
        {"5", false, false, true, 3, "5", u8"Edytuj wpis", 319},
        {"5", true, true, false, 1, "5", u8"Upravit záznam", 47},
        {"6", true, true, true, 1, "1", u8"Upravit záznam", 47}, // no language: Czech for good
        {" 2", true, true, true, 1, "1", u8"Upravit záznam", 47},
    };
    for (const auto &c : cases) {
        const std::string what = std::string("Lang ") + (c.lang ? c.lang : "(none)") + " files " +
                                 std::to_string(c.lng1) + std::to_string(c.lng2) + std::to_string(c.lng3);
        // Each row starts with only its own files in the program folder.
        for (const QString name : {QStringLiteral("lng1.ini"), QStringLiteral("lng2.ini"), QStringLiteral("lng3.ini")})
            QFile::remove(kx::programFile(name));
        if (c.lng1)
            home.writeProgramFile(QStringLiteral("lng1.ini"), file1);
        if (c.lng2)
            home.writeProgramFile(QStringLiteral("lng2.ini"), file2);
        if (c.lng3)
            home.writeProgramFile(QStringLiteral("lng3.ini"), file3);
        setLang(c.lang ? QString::fromLatin1(c.lang) : QString());
        // Start from another language, as after a switch at run time.
        kx::textsState().cislojazyka = 2;
        kx::zjistijazyk();
        EXPECT_EQ(kx::textsState().cislojazyka, c.language) << what;
        EXPECT_EQ(lang(), QString::fromLatin1(c.langAfter)) << what;
        EXPECT_EQ(kx::uiText(28), QString::fromUtf8(c.slot28)) << what;
        EXPECT_EQ(kx::textsState().vybranemisto, c.place) << what;
        EXPECT_EQ(kx::textsState().registr.currentKey(), kx::kSettingsKey) << what;
    }
}

// Each row lists seven place values in the order of the fields read below. Language 0, which is
// not a language, gets the same values as 1.
TEST_F(Languages, PlaceDefaultsFollowTheLanguage) {
    const struct {
        int language;
        std::array<int, 7> place;
    } cases[] = {
        {1, {47, 1, 72, 50, 5, -14, 25}},
        {2, {76, 73, 118, 48, 8, -17, 6}},
        {3, {319, 119, 342, 52, 13, -21, 0}},
        {0, {47, 1, 72, 50, 5, -14, 25}},
    };
    for (const auto &c : cases) {
        kx::setPlaceDefaults(c.language);
        const std::array<int, 7> got{kx::textsState().vybranemisto,  kx::textsState().prvnimisto,
                                     kx::textsState().poslednimisto, kx::textsState().sirkastupne,
                                     kx::textsState().sirkaminuty,   kx::textsState().delkastupne,
                                     kx::textsState().delkaminuty};
        EXPECT_EQ(got, c.place) << "language " << c.language;
    }
}

// Key 5 sets slot 4 and no other slot changes. Key 0, key 834, the zero-padded 05 and keys of
// sections other than [1] change nothing, even when [1] is not the first section.
TEST_F(Languages, LanguageFileChangesOnlyTheSlotsOfItsKeys1To833InSection1) {
    const Table base = czech();
    home.writeProgramFile(QStringLiteral("lng1.ini"),
                          QString::fromUtf8(u8"[2]\r\n7=other section\r\n"
                                            u8"[1]\r\n0=key zero\r\n5=Zadań:\r\n834=past the end\r\n"
                                            u8"05=leading zero\r\n"
                                            u8"[3]\r\n8=later section\r\n"));
    // Lang 3 reads lng1.ini from the program folder.
    setLang(QStringLiteral("3"));
    kx::zjistijazyk();
    for (int i = 0; i < kx::kUiTextSlots; ++i)
        if (i != 4)
            EXPECT_EQ(kx::uiText(i), base[i]) << "slot " << i;
    EXPECT_EQ(kx::uiText(4), QString::fromUtf8(u8"Zadań:"));
    EXPECT_TRUE(kx::uiText(833).isEmpty());
}

// The language dialog opens a translation in the desktop's editor, which may save
// it in UTF-8: read back, it gives the same texts as the Windows-1250 file.
TEST_F(Languages, ATranslationSavedByTheDesktopsEditorInUtf8ReadsAsWritten) {
    // The same file in three encodings must give slot 4 and slot 27 the same texts, including the
    // en dash, which Windows-1250 can store.
    const QString text = QString::fromUtf8(u8"[1]\r\n5=Zadań:\r\n28=Přidat záznam – nový\r\n");
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"Windows-1250", kx::cp1250::encode(text)},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
    };
    for (const auto &c : cases) {
        QFile f(kx::programFile(QStringLiteral("lng1.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        setLang(QStringLiteral("3"));
        kx::zjistijazyk();
        EXPECT_EQ(kx::uiText(4), QString::fromUtf8(u8"Zadań:")) << c.what;
        EXPECT_EQ(kx::uiText(27), QString::fromUtf8(u8"Přidat záznam – nový")) << c.what;
    }
}

// Only key 840 reaches a slot with a built-in text, kTaskTimeWord. Keys 834 and 835 name slots
// that stay empty, and kBirthLabel, given no key, keeps its Czech text.
TEST_F(Languages, LaterSlotsTakeTheirKeysAndTheEmptySlotsBeforeThemStayEmpty) {
    home.writeProgramFile(QStringLiteral("lng2.ini"), QStringLiteral("[1]\r\n834=gap\r\n835=gap too\r\n840=at\r\n"));
    setLang(QStringLiteral("4"));
    kx::zjistijazyk();
    EXPECT_EQ(kx::uiText(kx::kTaskTimeWord), QStringLiteral("at"));
    EXPECT_EQ(kx::uiText(kx::kBirthLabel), QStringLiteral("nar.")); // no key: the Czech text
    for (int i = kx::kFilledUiTexts; i < kx::kUiTextSlots; ++i)
        if (!kx::hasBuiltInText(i))
            EXPECT_TRUE(kx::uiText(i).isEmpty()) << "slot " << i;
}

// Spaces around a value go. One pair of outer quotes is removed and the spaces inside it stay. An
// empty value, quoted or not, leaves the Czech text. Key 833 sets the last filled slot, 832.
TEST_F(Languages, LanguageFileValuesAreTrimmedLikeProfileStrings) {
    const Table base = czech();
    home.writeProgramFile(QStringLiteral("lng3.ini"), QString::fromUtf8(u8"[1]\r\n"
                                                                        u8"1=  Stan wpisów:  \r\n"
                                                                        u8"2=\"  w cudzysłowie \"\r\n"
                                                                        u8"3=\r\n"
                                                                        u8"4=\"\"\r\n"
                                                                        u8"833=ostatni\r\n"));
    setLang(QStringLiteral("5"));
    kx::zjistijazyk();
    EXPECT_EQ(kx::textsState().cislojazyka, 3);
    EXPECT_EQ(kx::uiText(0), QString::fromUtf8(u8"Stan wpisów:"));
    EXPECT_EQ(kx::uiText(1), QStringLiteral("  w cudzysłowie "));
    EXPECT_EQ(kx::uiText(2), base[2]); // empty value keeps the Czech text
    EXPECT_EQ(kx::uiText(3), base[3]); // so does an empty quoted one
    EXPECT_EQ(kx::uiText(832), QStringLiteral("ostatni"));
}

// Slot 75 is composed from slot 15 before the file is read, so the file's key 16 changes 15 but
// not 75. Key 510 sets the composed slot 509 directly.
TEST_F(Languages, ComposedSlotsFollowAFileOnlyWhereItGivesThem) {
    home.writeProgramFile(QStringLiteral("lng1.ini"), QStringLiteral("[1]\r\n16=Current reminders\r\n"
                                                                     "510=Show it at once\r\n"));
    setLang(QStringLiteral("3"));
    kx::zjistijazyk();
    EXPECT_EQ(kx::uiText(15), QStringLiteral("Current reminders"));
    // Built from the Czech slot 15 before the file is read.
    EXPECT_EQ(kx::uiText(75), QString::fromUtf8(u8"Spouštět \"Aktuální upozornění\" při startu počítače"));
    EXPECT_EQ(kx::uiText(509), QStringLiteral("Show it at once"));
}

// With no file in the program folder, Lang 5 falls back to lng3.ini of the installed folder and
// still counts as language 3.
TEST_F(Languages, ProgramFolderFileComesBeforeTheInstalledOne) {
    writeInstalled(QStringLiteral("lng3.ini"), QStringLiteral("[1]\r\n29=installed\r\n30=installed too\r\n"));
    setLang(QStringLiteral("5"));
    kx::zjistijazyk();
    EXPECT_EQ(kx::textsState().cislojazyka, 3);
    EXPECT_EQ(kx::uiText(28), QStringLiteral("installed"));

    home.writeProgramFile(QStringLiteral("lng3.ini"), QStringLiteral("[1]\r\n29=own\r\n"));
    kx::zjistijazyk();
    EXPECT_EQ(kx::uiText(28), QStringLiteral("own"));
    // Once the program folder has its own file, only that file is read, so slot 29 shows Czech,
    // not the installed text.
    EXPECT_EQ(kx::uiText(29), QString::fromUtf8(u8"Vymazat záznam")); // the installed file is not read as well
}

// Slovak and a Polish file both change the table. Going back to Lang 1 must give every slot its
// Czech text again, so nothing of the other language survives the switch.
TEST_F(Languages, SwitchingBackToCzechRestoresEverySlot) {
    const Table base = czech();
    home.writeProgramFile(QStringLiteral("lng3.ini"), QStringLiteral("[1]\r\n16=Aktualne przypomnienia\r\n"
                                                                     "76=Uruchamiaj\r\n776=Folder\r\n"));
    for (const char *other : {"2", "5"}) {
        setLang(QString::fromLatin1(other));
        kx::zjistijazyk();
        EXPECT_NE(snapshot(), base) << "Lang " << other;
        setLang(QStringLiteral("1"));
        kx::zjistijazyk();
        EXPECT_EQ(kx::textsState().cislojazyka, 1);
        const Table back = snapshot();
        for (int i = 0; i < kx::kUiTextSlots; ++i)
            EXPECT_EQ(back[i], base[i]) << "Lang " << other << " slot " << i;
    }
}

} // namespace

// Runs without the fixture. Lang 5 with an lng3.ini present chooses language 3, so Qt's own texts
// must be Polish, and with Lang 1 they must be Czech.
TEST(QtTranslations, QtsOwnTextsFollowTheLanguageWhereQtHasThem) {
    kx::test::TempHome home;
    struct Case {
        const char *lang;
        const char *no; // Qt's standard "No"
    } cases[] = {{"1", "Ne"}, {"5", "Nie"}};
    // Any lng3.ini will do, since Lang 5 needs only that the file exists to choose language 3.
    kx::writeFileAtomically(kx::programFile(QStringLiteral("lng3.ini")), QByteArray("[1]\r\n1=x\r\n"));
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        kx::zjistijazyk();
        // Qt's standard No text, with its mnemonic ampersand removed, is compared with the
        // language's word.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No").remove(QLatin1Char('&')),
                  QString::fromUtf8(c.no))
            << c.lang;
    }
}
