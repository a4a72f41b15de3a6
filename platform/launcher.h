#pragma once
// Starting another program or opening a file for the quick-launch buttons and the
// timed launches. Never through a shell: an application's desktop entry is started
// by the desktop's launcher (or its command as an argument list), an executable by
// itself without arguments, any other file by the desktop's handler for it.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kx {

// The window the started program is asked to open in. The window system decides
// in the end: X11 and Wayland let no starter force a maximised or minimised window.
enum class WindowMode { Normal = 1, Maximised = 2, Minimised = 3 };

// Starts or opens path; false when nothing could be started.
bool launchFile(const QString &path, WindowMode mode = WindowMode::Normal);

// Tests: record each launch instead of starting anything (empty: start for real).
using Launcher = std::function<bool(const QString &path, WindowMode mode)>;
void setLauncher(Launcher launcher);

// A desktop entry's command: the program and its arguments.
struct DesktopCommand {
    QString program;
    QStringList arguments;
};
// Splits an Exec= value by the desktop entry rules (quoting, escapes) and drops
// its field codes (%f, %U, %i ...); "%%" stays a "%". Nothing for an empty or
// badly quoted line.
std::optional<DesktopCommand> desktopExecCommand(const QString &exec);

// The keys of a desktop file's [Desktop Entry] group, values unescaped
// ("\s", "\n", "\t", "\r", "\\"); localised keys keep their "[xx]".
struct DesktopEntry {
    QString file;
    QString id; // file name without ".desktop"
    QHash<QString, QString> keys;
    QString value(const QString &key) const { return keys.value(key); }
    // Name in the language (cs, sk, pl ...), else the plain Name.
    QString name(const QString &language = QString()) const;
    QStringList list(const QString &key) const; // a ";"-separated value
    // An application entry that a menu would show (not Hidden, not NoDisplay).
    bool isShownApplication() const;
};
std::optional<DesktopEntry> readDesktopEntry(const QString &file);
bool isDesktopFile(const QString &path);

} // namespace kx
