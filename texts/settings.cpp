#include "texts/settings.h"

kx::Registry registr;

QString nastaveni(const QString &name) { return kx::RegistryStore::instance().readString(kSettingsKey, name); }

void zapisnastaveni(const QString &name, const QString &value) {
    kx::RegistryStore::instance().writeString(kSettingsKey, name, value);
}
