#include "texts/edition_shortcuts.h"

#include "platform/atomic_file.h"
#include "platform/editions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kx {
namespace {

// The program's own launcher is named after its component id; installs before
// that named it kalvorix.desktop, and users' copies on the desktop may keep it.
const QString kLauncher = QStringLiteral("local.kalvorix.kalvorix.desktop");
const QString kEarlierLauncher = QStringLiteral("kalvorix.desktop");

QString desktopFile(const QString &name) { return name + QStringLiteral(".desktop"); }

QString g_desktop, g_programs;
bool g_foldersSet = false;

// What a launcher of the program names in each desktop language: the product, or
// the current reminders.
enum class Names { Product, Reminders };
QString nameIn(int language, Names names) {
    const EditionNames &e = editionNames(language);
    return names == Names::Product ? e.product : e.remindersLauncher;
}

// Name= takes the new name; Name[cs]=, Name[sk]= and Name[pl]= name each language's
// edition, so that a desktop in any of them lists the program by its own name.
// Other lines stay byte for byte; no line is added or taken away.
QByteArray renamedEntry(const QByteArray &content, const ShortcutRename &r, const QString &name) {
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray &line : lines) {
        QByteArray key;
        QString value;
        if (line.startsWith("Name=")) {
            key = "Name=";
            value = name;
        } else {
            for (int language : {1, 2, 3}) {
                const QByteArray localised = QByteArray("Name[") + editionNames(language).desktopLocale + "]=";
                if (line.startsWith(localised)) {
                    key = localised;
                    value = nameIn(language, r.reminders ? Names::Reminders : Names::Product);
                    break;
                }
            }
        }
        if (key.isEmpty())
            continue;
        const bool cr = line.endsWith('\r');
        line = key + value.toUtf8() + (cr ? "\r" : "");
    }
    return lines.join('\n');
}

} // namespace

std::vector<ShortcutRename> shortcutRenames(int language, const QString &desktop, const QString &programs) {
    const int own = language == 2 || language == 3 ? language : 1;
    int others[2];
    if (own == 2)
        others[0] = 1, others[1] = 3;
    else if (own == 3)
        others[0] = 1, others[1] = 2;
    else
        others[0] = 2, others[1] = 3;
    // The folder and its launchers come from the first other edition only, as the
    // older editions laid them out.
    const int folderFrom = others[0];
    const QString ownName = nameIn(own, Names::Product);
    const QString d = desktop + QLatin1Char('/');
    const QString p = programs + QLatin1Char('/');
    const QString ownFolder = p + ownName + QLatin1Char('/');
    return {
        {d + desktopFile(nameIn(others[0], Names::Product)), d + desktopFile(ownName)},
        {d + desktopFile(nameIn(others[1], Names::Product)), d + desktopFile(ownName)},
        {p + nameIn(folderFrom, Names::Product), p + ownName, true},
        {ownFolder + desktopFile(nameIn(folderFrom, Names::Product)), ownFolder + desktopFile(ownName)},
        {ownFolder + desktopFile(nameIn(folderFrom, Names::Reminders)),
         ownFolder + desktopFile(nameIn(own, Names::Reminders)), false, QString(), true},
        // The program's own launcher keeps its file name (the desktops know the
        // program, its icon and its windows by it) and takes the edition's name.
        {d + kLauncher, d + kLauncher, false, ownName},
        {p + kLauncher, p + kLauncher, false, ownName},
        {d + kEarlierLauncher, d + kEarlierLauncher, false, ownName},
        {p + kEarlierLauncher, p + kEarlierLauncher, false, ownName},
    };
}

int applyShortcutRenames(const std::vector<ShortcutRename> &renames) {
    int done = 0;
    for (const ShortcutRename &r : renames) {
        const QFileInfo from(r.from);
        if (r.folder ? !from.isDir() : !from.isFile())
            continue;
        const bool inPlace = r.from == r.to;
        // rename(2) would replace an existing file or an empty folder.
        if (!inPlace && (QFileInfo::exists(r.to) || QFileInfo(r.to).isSymLink()))
            continue;
        if (inPlace && from.isSymLink())
            continue; // a link to the installed launcher is not the user's to rewrite
        if (r.folder) {
            if (QDir().rename(r.from, r.to))
                ++done;
            continue;
        }
        QFile in(r.from);
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = in.readAll();
        in.close();
        QString name = r.name;
        if (name.isEmpty()) {
            name = QFileInfo(r.to).fileName();
            name.chop(int(qstrlen(".desktop")));
        }
        const QByteArray renamed = renamedEntry(content, r, name);
        if (inPlace && renamed == content)
            continue;
        const QFile::Permissions permissions = QFile::permissions(r.from);
        if (!writeFileAtomically(r.to, renamed))
            continue;
        QFile::setPermissions(r.to, permissions);
        if (!inPlace)
            QFile::remove(r.from);
        ++done;
    }
    return done;
}

QString shortcutDesktopFolder() {
    return g_foldersSet ? g_desktop : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString shortcutProgramsFolder() {
    return g_foldersSet ? g_programs : QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

void setShortcutFolders(const QString &desktop, const QString &programs) {
    g_desktop = desktop;
    g_programs = programs;
    g_foldersSet = !desktop.isEmpty() || !programs.isEmpty();
}

} // namespace kx
