/*
 * Starts a path by one of three routes: a desktop entry through `gio launch`, or else its parsed
 * Exec command run directly; an executable alone in its own folder; any other file through
 * openFile. When a test launcher is set, it replaces all of that. readDesktopEntry reads the
 * [Desktop Entry] group into a key map with values unescaped once. desktopExecCommand then splits
 * an Exec value a second time, resolving the backslashes that unescapeValue left in place and
 * dropping field codes.
 */
#include "platform/launcher.h"

#include "platform/desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kx {
namespace {

// Empty until setLauncher is called; while empty, launchFile starts programs for real.
Launcher g_launcher;

QString unescapeValue(QStringView v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        // A backslash as the last character has nothing to escape and is copied as it is.
        if (c != QLatin1Char('\\') || i + 1 == v.size()) {
            out += c;
            continue;
        }
        const QChar n = v[++i];
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // Example: "\$HOME" stays "\$HOME" here; desktopExecCommand then turns it into "$HOME".
        default: // not a string escape: the Exec rules read it later
            out += c;
            out += n;
        }
    }
    return out;
}

// Removes the field codes of one argument; nothing is left of an argument that
// was a field code alone.
std::optional<QString> withoutFieldCodes(const QString &arg) {
    QString out;
    bool hadCode = false;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        // A '%' at the very end has no code after it and is copied literally by the line below.
        if (arg[i] == QLatin1Char('%') && i + 1 < arg.size()) {
            const QChar code = arg[++i];
            if (code == QLatin1Char('%'))
                out += QLatin1Char('%');
            else
                hadCode = true; // %f %F %u %U %d %D %n %N %i %c %k %v %m: no file is handed over
            continue;
        }
        out += arg[i];
    }
    // Example: "--file=%f" gives "--file=" and "100%%" gives "100%", but "%U" gives nothing. An
    // argument that was empty from the start, such as one written as "", still comes back empty.
    if (hadCode && out.isEmpty())
        return std::nullopt;
    return out;
}

bool startDesktopEntry(const QString &path) {
    // gio knows terminal entries, D-Bus activation and the startup notice.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // startDetached only reports whether gio itself started, not whether gio found and ran the
    // entry.
    if (!gio.isEmpty() && QProcess::startDetached(gio, {QStringLiteral("launch"), path}))
        return true;
    const auto entry = readDesktopEntry(path);
    if (!entry)
        return false;
    const auto command = desktopExecCommand(entry->value(QStringLiteral("Exec")));
    if (!command)
        return false;
    // An empty Path makes startDetached use the current working directory.
    const QString dir = entry->value(QStringLiteral("Path"));
    return QProcess::startDetached(command->program, command->arguments, dir);
}

bool startFile(const QString &path, WindowMode) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A desktop file is recognised by its name alone, so a ".desktop" path that cannot be read
    // fails without falling through to openFile.
    if (info.isFile() && isDesktopFile(path))
        return startDesktopEntry(info.absoluteFilePath());
    if (info.isFile() && info.isExecutable()) {
        // The program itself, with no arguments and no shell between.
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    }
    // Directories and all non-executable files end here.
    return openFile(info.absoluteFilePath());
}

} // namespace

bool launchFile(const QString &path, WindowMode mode) {
    if (g_launcher)
        return g_launcher(path, mode);
    return startFile(path, mode);
}

void setLauncher(Launcher launcher) { g_launcher = std::move(launcher); }

std::optional<DesktopCommand> desktopExecCommand(const QString &exec) {
    QStringList args;
    QString cur;
    bool inArg = false, inQuotes = false;
    // Runs of blanks start no argument. A quote sets inArg, so "" still yields one empty argument.
    auto finish = [&]() -> void {
        if (!inArg)
            return;
        if (auto a = withoutFieldCodes(cur))
            args.append(*a);
        cur.clear();
        inArg = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            // Inside quotes a backslash takes the next character literally, and blanks belong to
            // the argument.
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                cur += exec[++i];
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                cur += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            finish();
        } else if (c == QLatin1Char('"')) {
            inQuotes = inArg = true;
        } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            cur += exec[++i];
            inArg = true;
        } else {
            cur += c;
            inArg = true;
        }
    }
    // An unclosed quote rejects the whole line rather than guessing where the argument ends.
    if (inQuotes)
        return std::nullopt;
    finish();
    // An empty program can only come from a leading ""; a leading lone field code is dropped, and
    // the next argument becomes the program.
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    DesktopCommand cmd;
    cmd.program = args.takeFirst();
    cmd.arguments = args;
    return cmd;
}

QString DesktopEntry::name(const QString &language) const {
    if (!language.isEmpty()) {
        const QString localised = keys.value(QStringLiteral("Name[") + language + QLatin1Char(']'));
        if (!localised.isEmpty())
            return localised;
    }
    return keys.value(QStringLiteral("Name"));
}

QStringList DesktopEntry::list(const QString &key) const {
    // Example: "Audio;Video;;" gives ["Audio", "Video"].
    return value(key).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool DesktopEntry::isShownApplication() const {
    // Only the exact word "true" counts, after trimming.
    auto isTrue = [this](const char *key) { return value(QLatin1String(key)).trimmed() == QLatin1String("true"); };
    return value(QStringLiteral("Type")).trimmed() == QLatin1String("Application") && !isTrue("Hidden") &&
           !isTrue("NoDisplay") && !value(QStringLiteral("Exec")).trimmed().isEmpty();
}

bool isDesktopFile(const QString &path) { return path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive); }

std::optional<DesktopEntry> readDesktopEntry(const QString &file) {
    QFile f(file);
    // A desktop file is a few kilobytes; a huge one is no desktop file.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        return std::nullopt;
    const QString text = QString::fromUtf8(f.readAll());
    DesktopEntry entry;
    entry.file = file;
    // Example: "org.example.App.desktop" gives the id "org.example.App".
    entry.id = QFileInfo(file).completeBaseName();
    bool inGroup = false, sawGroup = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header stops key reading until a later [Desktop Entry] header.
            inGroup = line == QLatin1String("[Desktop Entry]");
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // This skips lines without '=' and lines with an empty key.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // When a key repeats, the first value wins.
        if (!entry.keys.contains(key))
            entry.keys.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
    }
    // A readable file without a [Desktop Entry] group is not a desktop entry.
    if (!sawGroup)
        return std::nullopt;
    return entry;
}

} // namespace kx
