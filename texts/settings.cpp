#include "texts/settings.h"

#include "platform/folders.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <algorithm>


QString nastaveni(const QString &name) { return kx::RegistryStore::instance().readString(kSettingsKey, name); }

void zapisnastaveni(const QString &name, const QString &value) {
    kx::RegistryStore::instance().writeString(kSettingsKey, name, value);
}

void smaznastaveni(const QString &name) { kx::RegistryStore::instance().deleteValue(kSettingsKey, name); }

namespace {

// Swallows tool tips while hints are off; Qt has no application-wide switch.
class HintSwitch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::ToolTip && !kx::textsState().zobrazovatnapovedu;
    }
};

bool allIntegers(const QStringList &values, int out[]) {
    for (int i = 0; i < values.size(); ++i) {
        bool ok = false;
        out[i] = values[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

void nastavnapovedu(bool on) {
    kx::textsState().zobrazovatnapovedu = on;
    static HintSwitch *filter = nullptr;
    if (QCoreApplication *app = QCoreApplication::instance(); !filter && app) {
        filter = new HintSwitch(app);
        app->installEventFilter(filter);
    }
}

QString vychozizvuk() {
    const QString found = kx::findDataFile(QStringLiteral("sound.wav"));
    return found.isEmpty() ? kx::programFile(QStringLiteral("sound.wav")) : found;
}

void zapisvychozinastaveni() {
    if (nastaveni(QStringLiteral("Napoveda")).isEmpty())
        zapisnastaveni(QStringLiteral("Napoveda"), QStringLiteral("1"));
    nastavnapovedu(nastaveni(QStringLiteral("Napoveda")) == QLatin1String("1"));

    if (nastaveni(QStringLiteral("Timeout")).isEmpty())
        zapisnastaveni(QStringLiteral("Timeout"), QStringLiteral("7"));
    if (nastaveni(QStringLiteral("Default")).size() != 6)
        zapisnastaveni(QStringLiteral("Default"), kDefaultLeads);

    for (const DefaultColour &c : kDefaultColours)
        if (nastaveni(QString::fromLatin1(c.name)).isEmpty())
            zapisnastaveni(QString::fromLatin1(c.name), QString::fromLatin1(c.colour));

    if (nastaveni(QStringLiteral("Soundukluse")).isEmpty()) {
        zapisnastaveni(QStringLiteral("Soundukluse"), QStringLiteral("1"));
        zapisnastaveni(QStringLiteral("Soundaktuse"), QStringLiteral("1"));
        zapisnastaveni(QStringLiteral("Soundukl"), vychozizvuk());
        zapisnastaveni(QStringLiteral("Soundakt"), vychozizvuk());
    }
    // A chosen sound that was deleted falls back to the program's own, even when
    // the sound is switched off.
    for (const QString name : {QStringLiteral("Soundukl"), QStringLiteral("Soundakt")}) {
        const QString file = nastaveni(name);
        if (!file.isEmpty() && !QFileInfo(file).isFile())
            zapisnastaveni(name, vychozizvuk());
    }

    if (nastaveni(QStringLiteral("Upz")).isEmpty())
        zapisnastaveni(QStringLiteral("Upz"), QStringLiteral("1"));

    // The folder keeps its case: on this system another case is another folder.
    const QString folder = kx::programFolder() + QLatin1Char('/');
    if (nastaveni(QStringLiteral("Path")) != folder)
        zapisnastaveni(QStringLiteral("Path"), folder);

    kx::textsState().minimalizovatpoesc = nastaveni(QStringLiteral("Minipoesc")) != QLatin1String("0");

    // The place: the stored one when all five values are there and are numbers,
    // otherwise the language's place (set by the language load) is stored.
    if (!prectimisto()) {
        const int values[5] = {kx::textsState().vybranemisto, kx::textsState().sirkastupne, kx::textsState().sirkaminuty, kx::textsState().delkastupne, kx::textsState().delkaminuty};
        for (int i = 0; i < 5; ++i)
            zapisnastaveni(kPlaceValues[i], QString::number(values[i]));
    }

    kx::textsState().zobrazovatkategorie = nastaveni(QStringLiteral("ZobrazKategorie")) == QLatin1String("1");
}

bool prectimisto() {
    QStringList stored;
    for (const QString &n : kPlaceValues)
        stored << nastaveni(n);
    int place[5] = {};
    const bool complete = std::none_of(stored.cbegin(), stored.cend(), [](const QString &v) { return v.isEmpty(); });
    if (!complete || !allIntegers(stored, place))
        return false;
    kx::textsState().vybranemisto = place[0];
    kx::textsState().sirkastupne = place[1];
    kx::textsState().sirkaminuty = place[2];
    kx::textsState().delkastupne = place[3];
    kx::textsState().delkaminuty = place[4];
    return true;
}
