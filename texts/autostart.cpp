/*
 * Keeps the program's autostart value under the Run key in step with the stored start-up mode.
 * autostartSuffix maps the mode to a command-line suffix, autostartCommand appends that suffix to
 * the program path, and zapisautostart creates the key before writing the value. prepisautostart
 * chains these steps and leaves the value as it is for modes without a suffix.
 */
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

bool autostartSuffix(StartMode mode, QString &suffix) {
    switch (mode) {
    case StartMode::Reminders:
    case StartMode::RemindersOnceADay: suffix = kAutostartReminders; return true;
    case StartMode::Program: suffix.clear(); return true;
    case StartMode::ProgramMinimised: suffix = kAutostartMinimised; return true;
    default: return false;
    }
}

bool prepisautostart() {
    QString suffix;
    if (!autostartSuffix(startMode(), suffix))
        return false;
    zapisautostart(suffix);
    return true;
}

bool jeprikazprogramu(const QString &command) {
    // Without this check an empty command would equal the empty path plus the empty suffix and be
    // taken for this program's command.
    if (kx::programPath().isEmpty())
        return false;
    for (const QString &suffix : {QString(), kAutostartReminders, kAutostartMinimised})
        if (command == autostartCommand(suffix))
            return true;
    return false;
}

} // namespace kx
