#pragma once
// The current user's settings store: keys as paths below HKEY_CURRENT_USER
// ("Software\\Vrok", "Software\\Vrok\\budik1"), each holding string values. Kept in
// $XDG_CONFIG_HOME/kalvorix/registry.ini, one section per key. Several copies of the
// program may use the file at once (the login copy and one opened by hand), so a read
// sees the file as it is now and a write changes only its own value: under a lock
// beside the file it re-reads, changes that one value or key and saves atomically.
// A run of writes (the start's settings) can be held together and saved once.
#include <QString>
#include <QStringList>

#include <vector>

namespace kx {

inline const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString kAutostartValue = QStringLiteral("Kalvorix");
// The program's own settings; its language ("Lang") names the edition in the autostart entry.
inline const QString kSettingsKey = QStringLiteral("Software\\Vrok");
inline const QString kLanguageValue = QStringLiteral("Lang");

class RegistryStore {
public:
    static RegistryStore &instance();
    // Re-reads the file as a fresh start of the program would (tests change
    // XDG_CONFIG_HOME between cases, or stand for another copy): forgets a damaged
    // copy put aside before, and an open batch with what it held.
    void reload();
    QString filePath() const;

    bool keyExists(const QString &key) const;
    void createKey(const QString &key);
    void deleteKey(const QString &key); // with its subkeys
    bool valueExists(const QString &key, const QString &name) const;
    QString readString(const QString &key, const QString &name) const; // missing: empty
    void writeString(const QString &key, const QString &name, const QString &value);
    void deleteValue(const QString &key, const QString &name);
    QStringList valueNames(const QString &key) const;
    QStringList subKeys(const QString &key) const; // direct children, names only
    // False when the last save failed.
    bool lastSaveOk() const { return lastSaveOk_; }
    // Where a settings file that could not be read was put aside since the last
    // reload (empty when none was).
    const QString &damagedCopy() const { return damagedCopy_; }

    // While a batch is open, writes change the settings in memory only (reads see
    // them) and are saved together when the last batch ends: one lock, one read,
    // one save, and none when nothing differs from the file. Use SettingsBatch.
    void beginBatch();
    void endBatch();
    // Saves what the open batch holds now (before the program waits on the user)
    // and keeps the batch open.
    void saveBatch();

private:
    RegistryStore();
    // One change, as it is made again on the file's newest content at a save.
    struct Change {
        enum Kind { Write, DeleteValue, CreateKey, DeleteKey } kind;
        QString key, name, value;
    };
    // Reads the file again when it changed on disk (size, time or inode).
    void refresh() const;
    // Reads the file and makes the held changes again on it.
    void readFile() const;
    bool apply(const Change &c) const; // true when the document changed
    // Makes c on the file's current content under the lock and saves, or holds
    // it while a batch is open. True when it changed anything.
    bool change(const Change &c);
    void mirrorAutostart();
    struct Impl;
    Impl *d;
    bool lastSaveOk_ = true;
    mutable QString damagedCopy_;
};

// Holds the settings written while it lives and saves them once at its end.
class SettingsBatch {
public:
    SettingsBatch() { RegistryStore::instance().beginBatch(); }
    ~SettingsBatch() { RegistryStore::instance().endBatch(); }
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;
    void save() { RegistryStore::instance().saveBatch(); }
};

// A registry object with a current key, as the windows use it: open a key, read
// or write values, close it again.
class Registry {
public:
    // Opens key (relative to HKEY_CURRENT_USER). With canCreate a missing key is made.
    bool openKey(const QString &key, bool canCreate);
    void closeKey() { current_.clear(); }
    const QString &currentKey() const { return current_; }
    QString readString(const QString &name) const;
    void writeString(const QString &name, const QString &value);
    bool valueExists(const QString &name) const;
    bool deleteValue(const QString &name);
    bool keyExists(const QString &key) const;
    bool deleteKey(const QString &key);
    QStringList valueNames() const;

private:
    QString current_;
};

// The autostart entry's desktop file ($XDG_CONFIG_HOME/autostart/kalvorix.desktop).
QString autostartDesktopFile();
// Splits an autostart command ("/path/kalvorix s s") into the program and its switches.
void splitAutostartCommand(const QString &command, QString &program, QString &switches);
// Quotes one argument of an Exec= line by the desktop entry rules.
QString quoteDesktopExecArgument(const QString &arg);
// A string value of a desktop file (TryExec=, a path): escapes, no quoting.
QString escapeDesktopString(const QString &value);

} // namespace kx
