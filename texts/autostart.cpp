#include "texts/autostart.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "texts/settings.h"

namespace kx {

QString autostartCommand(const QString &suffix) { return kx::programPath() + suffix; }

QString autostartEntry() { return kx::RegistryStore::instance().readString(kx::kRunKey, kx::kAutostartValue); }

void zapisautostart(const QString &suffix) {
    auto &store = kx::RegistryStore::instance();
    store.createKey(kx::kRunKey);
    store.writeString(kx::kRunKey, kx::kAutostartValue, autostartCommand(suffix));
}

void smazautostart() { kx::RegistryStore::instance().deleteValue(kx::kRunKey, kx::kAutostartValue); }

bool autostartSuffix(const QString &spoustet, QString &suffix) {
    if (spoustet == QLatin1String("1") || spoustet == QLatin1String("2"))
        suffix = kAutostartReminders;
    else if (spoustet == QLatin1String("3"))
        suffix.clear();
    else if (spoustet == QLatin1String("4"))
        suffix = kAutostartMinimised;
    else
        return false;
    return true;
}

bool prepisautostart() {
    QString suffix;
    if (!autostartSuffix(nastaveni(QStringLiteral("Spoustet")), suffix))
        return false;
    zapisautostart(suffix);
    return true;
}

bool jeprikazprogramu(const QString &command) {
    if (kx::programPath().isEmpty())
        return false;
    for (const QString &suffix : {QString(), kAutostartReminders, kAutostartMinimised})
        if (command == autostartCommand(suffix))
            return true;
    return false;
}

} // namespace kx
