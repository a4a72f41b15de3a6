#include "texts/language.h"

#include "platform/edited_text.h"
#include "platform/editions.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/message_boxes.h"
#include "platform/qt_translations.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

namespace {

// Replaces the slots the file names; a missing or empty key keeps the text beneath.
void overlayLanguageFile(const QString &path) {
    kx::IniDocument doc;
    kx::loadEditedIni(doc, path);
    // Only slots with a built-in text take a key, so keys past the table, and those of
    // the empty slots between the first 833 and the later ones, change nothing.
    for (int k = 1; k <= kUiTextSlots; ++k) {
        if (kx::uiText(k - 1).isEmpty())
            continue;
        const QString value = kx::readProfileString(doc, QStringLiteral("1"), QString::number(k));
        if (!value.isEmpty())
            kx::textsState().uitexty[k - 1] = value;
    }
    insertProgramFolder();
}

} // namespace

void setPlaceDefaults(int language) {
    struct Place {
        int vybrane, prvni, posledni, sirkaS, sirkaM, delkaS, delkaM;
    };
    static constexpr Place kBratislava{76, 73, 118, 48, 8, -17, 6};
    static constexpr Place kWarszawa{319, 119, 342, 52, 13, -21, 0};
    static constexpr Place kPraha{47, 1, 72, 50, 5, -14, 25};
    const Place &p = language == 2 ? kBratislava : language == 3 ? kWarszawa : kPraha;
    kx::textsState().vybranemisto = p.vybrane;
    kx::textsState().prvnimisto = p.prvni;
    kx::textsState().poslednimisto = p.posledni;
    kx::textsState().sirkastupne = p.sirkaS;
    kx::textsState().sirkaminuty = p.sirkaM;
    kx::textsState().delkastupne = p.delkaS;
    kx::textsState().delkaminuty = p.delkaM;
}

void setChosenPlace(int row, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees, int longitudeMinutes) {
    kx::textsState().vybranemisto = row;
    kx::textsState().sirkastupne = latitudeDegrees;
    kx::textsState().sirkaminuty = latitudeMinutes;
    kx::textsState().delkastupne = longitudeDegrees;
    kx::textsState().delkaminuty = longitudeMinutes;
}

int languageOfLocale(const QString &locale) {
    // "sk", "sk_SK", "sk_SK.UTF-8", "sk_SK@euro"
    const QString language = locale.section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .toLower();
    if (language == QLatin1String("sk"))
        return 2;
    if (language == QLatin1String("pl"))
        return 5;
    return 1;
}

QString desktopMessagesLocale() {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            return value;
    return QString();
}

void takeDesktopLanguage() {
    // On this system one program serves the three editions: the desktop's locale
    // stands in for the edition a user installed.
    if (!nastaveni(QStringLiteral("Lang")).isEmpty())
        return;
    const int language = languageOfLocale(desktopMessagesLocale());
    setLanguageSetting(language);
    if (nastaveni(QStringLiteral("Langsv")).isEmpty())
        setNameDayListSetting(language);
}

void zjistijazyk() {
    // Czech first at every load, so a switch leaves nothing of the previous language.
    assignCzechTexts();

    kx::textsState().registr.closeKey();
    kx::textsState().registr.openKey(kSettingsKey, true);
    const QString lang = kx::textsState().registr.readString(QStringLiteral("Lang"));

    if (lang == QLatin1String("2")) {
        kx::textsState().cislojazyka = 2;
        assignSlovakTexts();
    } else {
        QString file;
        int language = 1;
        const bool fromFile = lang == QLatin1String("3") || lang == QLatin1String("4") || lang == QLatin1String("5");
        if (lang == QLatin1String("3")) {
            file = kx::findDataFile(QStringLiteral("lng1.ini"));
        } else if (lang == QLatin1String("4")) {
            file = kx::findDataFile(QStringLiteral("lng2.ini"));
        } else if (lang == QLatin1String("5")) {
            file = kx::findDataFile(QStringLiteral("lng3.ini"));
            language = 3;
        }
        if (file.isEmpty()) {
            // A value naming no language becomes Czech for good; a language whose
            // file is not found (a moved install, a folder not mounted yet) is
            // shown in Czech this time and kept for the next start.
            if (!fromFile)
                kx::textsState().registr.writeString(QStringLiteral("Lang"), QStringLiteral("1"));
            kx::textsState().cislojazyka = 1;
        } else {
            kx::textsState().cislojazyka = language;
            overlayLanguageFile(file);
        }
    }
    setPlaceDefaults(kx::textsState().cislojazyka);
    kx::useQtTranslations(kx::textsState().cislojazyka);
    // Every box names the program by the user's edition, also before the main window
    // sets its edition texts (the data file's messages at start, a start refused).
    // The name alone, from the platform's table: the edition's web and mail commands
    // would bring the desktop's libraries into every process that reads a language.
    kx::MessageBoxes::setDefaultTitle(editionNames(kx::textsState().cislojazyka).product);
    kx::MessageBoxes::setQuestionTitle(kx::uiText(485));
    // The standard buttons of the program's own boxes, also where Qt has no translation.
    switch (kx::textsState().cislojazyka) {
    case 2:
        kx::MessageBoxes::setButtonTexts(QStringLiteral("Áno"), QStringLiteral("Nie"), QStringLiteral("OK"),
                                         QStringLiteral("Zrušiť"));
        break;
    case 3:
        kx::MessageBoxes::setButtonTexts(QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("OK"),
                                         QStringLiteral("Anuluj"));
        break;
    default:
        kx::MessageBoxes::setButtonTexts(QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("OK"),
                                         QStringLiteral("Zrušit"));
    }
}

} // namespace kx
