#pragma once
// The current user's settings store: keys as paths below HKEY_CURRENT_USER
// ("Software\\Vrok", "Software\\Vrok\\budik1"), each holding string values. Kept in
// $XDG_CONFIG_HOME/kalvorix/registry.ini, one section per key, saved after each change.
#include <QString>
#include <QStringList>

namespace kx {

inline const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString kAutostartValue = QStringLiteral("Kalvorix");

class RegistryStore {
public:
    static RegistryStore &instance();
    // Re-reads the file (tests change XDG_CONFIG_HOME between cases).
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
    // Where a settings file that could not be read was put aside at the last
    // reload (empty when none was).
    const QString &damagedCopy() const { return damagedCopy_; }

private:
    RegistryStore();
    void save();
    void mirrorAutostart();
    struct Impl;
    Impl *d;
    bool lastSaveOk_ = true;
    QString damagedCopy_;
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
