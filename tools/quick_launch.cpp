/*
 * Keeps the quick-launch list as numbered name/path value pairs under one registry key, and can
 * fill that list for the first time from the desktop's installed applications. Writing replaces
 * the whole key, while both readers walk the numbers from 1 upward until a gap. The first fill
 * runs only when the key is absent. It scans the XDG application folders for desktop entries and
 * reads default handlers from the mimeapps.list files. Then it picks at most one entry per kind in
 * kKinds, using each entry at most once. The remaining helpers turn a stored entry into a display
 * line or an icon.
 */
#include "tools/quick_launch.h"

#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>
#include <map>

namespace kx {
namespace {

// These build the value names of the n-th pair, counted from 1; n = 3 gives rsname3 and rspath3.
QString nameValue(int n) { return QStringLiteral("rsname") + QString::number(n); }
QString pathValue(int n) { return QStringLiteral("rspath") + QString::number(n); }

// Splits a colon-separated XDG list, using fallback when the variable is unset or only whitespace.
// Empty parts are dropped and each folder is normalized with cleanPath, so "/usr/share/" becomes
// "/usr/share".
QStringList xdgList(const char *variable, const QString &fallback) {
    const QString value = qEnvironmentVariable(variable);
    QStringList out;
    for (const QString &d : (value.trimmed().isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out.append(QDir::cleanPath(d));
    return out;
}

// Unlike xdgList, this does not trim, so an all-whitespace XDG_DATA_HOME is used as it stands;
// only an empty or unset one falls back to ~/.local/share.
QString dataHome() {
    const QString v = qEnvironmentVariable("XDG_DATA_HOME");
    return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : v;
}

// Every desktop entry by its id; an earlier folder hides a later one of the same id.
std::map<QString, DesktopEntry> desktopEntries() {
    std::map<QString, DesktopEntry> byId;
    for (const QString &folder : applicationFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Entries in subfolders are named with "-" in place of "/".
            QString id = QDir(folder).relativeFilePath(file);
            // Drops the 8-character suffix, so the file kde/foo.desktop gives kde/foo, which the
            // next line turns into kde-foo.
            id.chop(int(qstrlen(".desktop")));
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // The duplicate check comes before parsing, so a shadowed file is never read. A file
            // that fails to parse leaves its id free for a later folder.
            if (byId.count(id))
                continue;
            auto entry = readDesktopEntry(file);
            if (!entry)
                continue;
            entry->id = id;
            byId.emplace(id, *entry);
        }
    }
    return byId;
}

// The desktop's default applications: mime type -> desktop ids, the first list found wins.
QHash<QString, QStringList> defaultApplications() {
    // The search order is user config, then XDG_CONFIG_DIRS (default /etc/xdg), then the
    // application folders. Since the first list found for a mime type wins, user settings take
    // precedence over system ones.
    QStringList files;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    files << configHome + QStringLiteral("/mimeapps.list");
    for (const QString &d : xdgList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        files << d + QStringLiteral("/mimeapps.list");
    for (const QString &d : applicationFolders())
        files << d + QStringLiteral("/mimeapps.list");
    QHash<QString, QStringList> out;
    for (const QString &f : files) {
        QFile file(f);
        // Files that cannot be opened, or that are larger than 1 MiB, are skipped without reading.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
            continue;
        bool inDefaults = false;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                // Any other section header ends the defaults section, so only key lines under
                // [Default Applications] count.
                inDefaults = line == QLatin1String("[Default Applications]");
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // eq <= 0 skips lines without '=' and lines that start with it, since neither names a
            // mime type.
            if (!inDefaults || eq <= 0)
                continue;
            const QString mime = line.left(eq).trimmed();
            // A mime type already taken from an earlier line or file keeps its first list.
            if (out.contains(mime))
                continue;
            QStringList ids;
            // Ids are split on ';' with empty parts dropped, and the .desktop suffix is removed so
            // they match the ids from desktopEntries; "a.desktop;b" gives a and b.
            for (QString id : line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                id = id.trimmed();
                if (id.endsWith(QLatin1String(".desktop")))
                    id.chop(8);
                ids << id;
            }
            out.insert(mime, ids);
        }
    }
    return out;
}

// One slot of the first-fill list. A candidate is looked for among the default handlers for mime,
// then among the named ids in order, then by categories, and finally as any entry that lists mime.
struct Kind {
    int uiText;                                     // the program's own name, 0: the entry's name
    const char *mime;                               // the default handler asked for first
    std::initializer_list<const char *> ids;        // well-known applications of the kind
    std::initializer_list<const char *> categories; // all of them required
    // An entry carrying any of these categories is rejected even when it has all of the required
    // ones.
    std::initializer_list<const char *> notCategories;
};

// The order here is the order of the written list. A kind with nothing usable is left out, so
// later kinds move up.
const Kind kKinds[] = {
    {0, "x-scheme-handler/http", {}, {"WebBrowser"}, {}},
    {0, "x-scheme-handler/mailto", {}, {"Email"}, {}},
    {0, "application/vnd.oasis.opendocument.text", {}, {"WordProcessor"}, {}},
    {0, "application/vnd.oasis.opendocument.spreadsheet", {}, {"Spreadsheet"}, {}},
    {0, "application/vnd.oasis.opendocument.presentation", {}, {"Presentation"}, {}},
    {812, nullptr, {"org.kde.kinfocenter", "kinfocenter", "hardinfo", "hardinfo2"}, {}, {}},
    {811, "inode/directory", {}, {"FileManager"}, {}},
    {0, "video/mp4", {}, {"AudioVideo", "Player"}, {}},
    {813, "text/plain", {}, {"TextEditor"}, {}},
    {814, nullptr, {}, {"Calculator"}, {}},
    {815, nullptr, {}, {"RasterGraphics"}, {"Viewer", "Scanning"}},
    {817, nullptr, {"org.gnome.Characters", "gucharmap", "org.kde.kcharselect", "kcharselect"}, {}, {}},
    {819,
     nullptr,
     {"org.gnome.SystemMonitor", "gnome-system-monitor", "org.kde.plasma-systemmonitor", "org.kde.ksysguard",
      "mate-system-monitor"},
     {"System", "Monitor"},
     {}},
    {821, nullptr, {"xfce4-taskmanager", "lxtask", "lxqt-taskmanager"}, {}, {}},
    {0, nullptr, {}, {"Game"}, {}},
};

// A kind that lists no categories matches nothing here, so it skips the category search entirely.
bool hasCategories(const DesktopEntry &e, const Kind &k) {
    if (k.categories.size() == 0)
        return false;
    const QStringList cats = e.list(QStringLiteral("Categories"));
    for (const char *c : k.categories)
        if (!cats.contains(QLatin1String(c)))
            return false;
    for (const char *c : k.notCategories)
        if (cats.contains(QLatin1String(c)))
            return false;
    return true;
}

} // namespace

QList<QuickLaunchEntry> readQuickLaunchList() {
    const RegistryStore &reg = RegistryStore::instance();
    QList<QuickLaunchEntry> out;
    // There is no upper limit: reading stops at the first n where both name and path are empty, so
    // a pair that has only one of them still counts.
    for (int n = 1;; ++n) {
        QuickLaunchEntry e{reg.readString(kQuickLaunchKey, nameValue(n)),
                           reg.readString(kQuickLaunchKey, pathValue(n))};
        if (e.name.isEmpty() && e.path.isEmpty())
            break;
        out.append(e);
    }
    return out;
}

QList<QuickLaunchEntry> quickLaunchButtons() {
    const RegistryStore &reg = RegistryStore::instance();
    QList<QuickLaunchEntry> out;
    // Reads at most kQuickLaunchButtons pairs and stops at the first empty name, even if higher
    // numbers hold entries.
    for (int n = 1; n <= kQuickLaunchButtons; ++n) {
        const QString name = reg.readString(kQuickLaunchKey, nameValue(n));
        if (name.isEmpty())
            break;
        out.append({name, reg.readString(kQuickLaunchKey, pathValue(n))});
    }
    return out;
}

void writeQuickLaunchList(const QList<QuickLaunchEntry> &entries) {
    RegistryStore &reg = RegistryStore::instance();
    // Deleting the key first removes pairs beyond the new count, which readQuickLaunchList would
    // otherwise read back as extra entries.
    reg.deleteKey(kQuickLaunchKey);
    reg.createKey(kQuickLaunchKey);
    for (int k = 0; k < entries.size(); ++k) {
        reg.writeString(kQuickLaunchKey, nameValue(k + 1), entries[k].name);
        reg.writeString(kQuickLaunchKey, pathValue(k + 1), entries[k].path);
    }
}

QString napisjmenosouboru(const QString &path) {
    // Takes the text after the last '/' or '\'; a path with neither is returned whole, so
    // C:\x\a.exe gives a.exe.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString quickLaunchLine(const QuickLaunchEntry &e) {
    // For example, name Editor with path /usr/share/applications/edit.desktop gives "Editor
    // (edit.desktop)".
    return e.name + QStringLiteral(" (") + napisjmenosouboru(e.path) + QLatin1Char(')');
}

QIcon quickLaunchIcon(const QString &path) {
    const QFileInfo info(path);
    // An empty or missing path gives a null icon rather than a fallback icon.
    if (path.isEmpty() || !info.exists())
        return QIcon();
    // For a desktop entry, an absolute Icon file is used first, then a theme icon of that name,
    // and otherwise a generic executable icon.
    if (info.isFile() && isDesktopFile(path)) {
        if (const auto e = readDesktopEntry(path)) {
            const QString icon = e->value(QStringLiteral("Icon"));
            if (QFileInfo(icon).isAbsolute() && QFileInfo::exists(icon))
                return QIcon(icon);
            if (!icon.isEmpty() && QIcon::hasThemeIcon(icon))
                return QIcon::fromTheme(icon);
        }
        return QIcon::fromTheme(QStringLiteral("application-x-executable"));
    }
    if (info.isDir())
        return QIcon::fromTheme(QStringLiteral("folder"));
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    // Other files get the theme icon of their mime type, falling back to the generic icon of that
    // type.
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
}

QStringList applicationFolders() {
    // The user folder comes first, so its entries hide system ones in desktopEntries;
    // removeDuplicates keeps the first occurrence of each folder.
    QStringList out{QDir::cleanPath(dataHome()) + QStringLiteral("/applications")};
    for (const QString &d : xdgList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        out.append(d + QStringLiteral("/applications"));
    out.removeDuplicates();
    return out;
}

QList<QuickLaunchEntry> desktopApplicationsForFirstFill(const QString &language) {
    const std::map<QString, DesktopEntry> all = desktopEntries();
    const QHash<QString, QStringList> defaults = defaultApplications();
    QSet<QString> used;
    QList<QuickLaunchEntry> out;
    // A candidate must exist, must not already fill an earlier kind, and must be shown as an
    // application. If any of these fails, returning nullptr lets the next search step try.
    auto usable = [&](const QString &id) -> const DesktopEntry * {
        const auto it = all.find(id);
        if (it == all.end() || used.contains(id) || !it->second.isShownApplication())
            return nullptr;
        return &it->second;
    };
    for (const Kind &k : kKinds) {
        const DesktopEntry *found = nullptr;
        // The assignment inside the condition stops the loop at the first usable default handler.
        if (k.mime)
            for (const QString &id : defaults.value(QLatin1String(k.mime)))
                if ((found = usable(id)))
                    break;
        for (const char *id : k.ids)
            if (!found)
                found = usable(QLatin1String(id));
        // std::map iterates in sorted id order, so when several entries match, the alphabetically
        // first usable id wins.
        for (auto it = all.begin(); !found && it != all.end(); ++it)
            if (hasCategories(it->second, k))
                found = usable(it->first);
        // As a last resort, any entry whose MimeType list contains the kind's mime type is taken.
        for (auto it = all.begin(); !found && k.mime && it != all.end(); ++it)
            if (it->second.list(QStringLiteral("MimeType")).contains(QLatin1String(k.mime)))
                found = usable(it->first);
        if (!found)
            continue;
        used.insert(found->id);
        // A uiText of 0 takes the entry's name in the given language; if that name is empty, the
        // desktop id is used instead.
        const QString name = k.uiText ? uiText(k.uiText) : found->name(language);
        out.append({name.isEmpty() ? found->id : name, found->file});
    }
    return out;
}

void prvninaplnenirychlehospousteni(const QString &language) {
    // An existing key means the list was already set up, so the first fill never overwrites it.
    if (RegistryStore::instance().keyExists(kQuickLaunchKey))
        return;
    writeQuickLaunchList(desktopApplicationsForFirstFill(language));
}

} // namespace kx
