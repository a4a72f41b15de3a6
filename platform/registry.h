#pragma once
// The current user's settings store: keys as paths below HKEY_CURRENT_USER
// ("Software\\Vrok", "Software\\Vrok\\budik1"), each holding string values. Kept in
// $XDG_CONFIG_HOME/kalvorix/registry.ini, one section per key. Several copies of the
// program may use the file at once (the login copy and one opened by hand), so a read
// sees the file as it is now and a write changes only its own value: under a lock
// beside the file it re-reads, changes that one value or key and saves atomically.
#include <QString>
#include <QStringList>

namespace kx {

inline const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString kAutostartValue = QStringLiteral("Kalvorix");

class RegistryStore {
public:
    static RegistryStore &instance();
    // Re-reads the file (tests change XDG_CONFIG_HOME between cases) and forgets
    // a damaged copy put aside before.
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

private:
    RegistryStore();
    // Reads the file again when it changed on disk (size, time or inode).
    void refresh() const;
    void readFile() const;
    // Runs change on the file's current content under the lock; saves when it
    // returns true.
    template <class F> bool change(F &&f);
    void mirrorAutostart();
    struct Impl;
    Impl *d;
    bool lastSaveOk_ = true;
    mutable QString damagedCopy_;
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

} // namespace kx
