#include "app/startup.h"

#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/records.h"
#include "texts/autostart.h"
#include "texts/settings.h"
#include "views/address_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx {

namespace startup {

namespace {
QString today() { return shortDate(Clock::today()); }
bool isDate(const QString &text) {
    QDate d;
    return parseShortDate(text, d);
}
} // namespace

void prevezmiaktualizaci() {
    auto &store = RegistryStore::instance();
    if (!store.valueExists(kSettingsKey, QStringLiteral("2update")))
        return;
    const QString command = store.readString(kSettingsKey, QStringLiteral("2update"));
    store.deleteValue(kSettingsKey, QStringLiteral("2update"));
    // A stored text never becomes a login command unless it is our own.
    if (jeprikazprogramu(command)) {
        store.createKey(kRunKey);
        store.writeString(kRunKey, kAutostartValue, command);
    }
}

QStringList ownProgramFolderFiles() {
    return {QStringLiteral("data.ini"),
            QStringLiteral("outlook.ini"),
            QStringLiteral("kalendar.klv"),
            QStringLiteral("kalendar.xml"),
            kAddressPacketFile,
            QStringLiteral("notes.txt"),
            QStringLiteral("kalvorint.txt"),
            QStringLiteral("kalvorint2.txt"),
            QStringLiteral("kalvorint3.txt")};
}

void smazpozustatkyaktualizace() {
    for (const char *name : {"update.bat", "kalvorint.bak", "aktual.ini"})
        QFile::remove(programFile(QString::fromLatin1(name)));
    // What saves cut off by a crash or a kill left. The program folder and the
    // settings' folder may hold other programs' files (a shared family folder): there
    // only the temporaries of the files the program writes go. The backups and the
    // photos are folders the program alone fills.
    for (const QString &name : ownProgramFolderFiles())
        removeInterruptedSavesOf(programFile(name));
    for (const char *name : {"backupnew1.ini", "backupnew2.ini"})
        removeInterruptedSavesOf(slozkazaloh() + QLatin1Char('/') + QLatin1String(name));
    removeInterruptedSaves(slozkafotek());
    removeInterruptedSavesOf(RegistryStore::instance().filePath());
    removeInterruptedSavesOf(autostartDesktopFile());
}

bool uzdnesspusteno(const QString &argument2) {
    return nastaveni(QStringLiteral("Run")) == today() && startMode() == StartMode::RemindersOnceADay &&
           argument2 == QLatin1String("s");
}

void prvnispusteni() {
    if (startMode() != StartMode::Unset)
        return;
    zapisautostart(kAutostartReminders);
    zapisnastaveni(QStringLiteral("Run"), today());
    setStartMode(StartMode::Reminders);
}

void zapisdatumspusteni() {
    if (nastaveni(QStringLiteral("Run")) != today())
        zapisnastaveni(QStringLiteral("Run"), today());
    if (!isDate(nastaveni(QStringLiteral("lastrun"))))
        zapisnastaveni(QStringLiteral("lastrun"), today());
}

bool takeImportedContacts(QString *keptAs) {
    const QString data = programFile(QStringLiteral("data.ini"));
    const QString imported = programFile(QStringLiteral("outlook.ini"));
    if (keptAs)
        keptAs->clear();
    if (!QFileInfo::exists(imported))
        return false;
    QString backup;
    if (QFileInfo::exists(data)) {
        // A rename never replaces an existing file (QFile::rename refuses one), so
        // a backup made between the look and the move is not lost either.
        constexpr int kNames = 10000;
        for (int k = 1; k <= kNames && backup.isEmpty(); ++k) {
            const QString name =
                programFile(k == 1 ? QStringLiteral("databackup.ini") : QStringLiteral("databackup%1.ini").arg(k));
            if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
                continue;
            if (QFile::rename(data, name))
                backup = name;
            else if (!QFileInfo::exists(name))
                return false; // the data file cannot be moved: nothing changes
        }
        if (backup.isEmpty())
            return false;
    }
    if (!QFile::rename(imported, data)) {
        if (!backup.isEmpty())
            QFile::rename(backup, data);
        return false;
    }
    if (keptAs)
        *keptAs = backup;
    return true;
}

QString slozkazaloh() { return programFile(QStringLiteral("backup")); }
QString slozkafotek() { return programFile(QStringLiteral("photos")); }

int zalohujdata() {
    makeFolders(slozkazaloh());
    const QString data = programFile(QStringLiteral("data.ini"));
    // A data file that is cut or cannot be read never replaces a whole copy: the
    // rotation waits, counter included, until the file is whole again.
    if (checkDataFile(data) != DataFileState::Whole)
        return 0;
    const QString counter = nastaveni(QStringLiteral("backup"));
    bool ok = false;
    if (counter.isEmpty()) {
        zapisnastaveni(QStringLiteral("backup"), QStringLiteral("40"));
    } else {
        const int value = counter.trimmed().toInt(&ok);
        // A counter that is no number cannot be raised; it is reset below.
        zapisnastaveni(QStringLiteral("backup"), ok ? QString::number(value + 1) : counter);
    }
    const int n = nastaveni(QStringLiteral("backup")).trimmed().toInt(&ok);
    if (!ok) {
        zapisnastaveni(QStringLiteral("backup"), QStringLiteral("0"));
        return 0;
    }
    if ((n != 40 && n < 80) || !QFileInfo(data).isFile())
        return 0;
    const int copy = n < 80 ? 1 : 2;
    if (copy == 2)
        zapisnastaveni(QStringLiteral("backup"), QStringLiteral("0"));
    QFile in(data);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = in.readAll();
    IniDocument source;
    source.parse(bytes);
    const int records = storedRecordCount(source);
    // Through a temporary name, read back before it replaces the old copy: the old
    // copy stays until the new one is whole on disk.
    const bool written = writeFileAtomicallyVerified(slozkazaloh() + QStringLiteral("/backupnew%1.ini").arg(copy),
                                                     bytes, [records](const QByteArray &back) {
                                                         IniDocument copy;
                                                         copy.parse(back);
                                                         return storedRecordCount(copy) == records;
                                                     });
    return written ? copy : 0;
}

bool jecasnaprevodukolu() {
    QString last = nastaveni(QStringLiteral("Lastukup"));
    QDate lastDate;
    if (!parseShortDate(last, lastDate)) {
        lastDate = Clock::today().addDays(-30);
        last = shortDate(lastDate);
        zapisnastaveni(QStringLiteral("Lastukup"), last);
    }
    if (!last.isEmpty() && !(Clock::now().addDays(-20) > QDateTime(lastDate, QTime(0, 0))))
        return false;
    zapisnastaveni(QStringLiteral("Lastukup"), today());
    return true;
}

} // namespace startup

} // namespace kx
