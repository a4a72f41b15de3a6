#include "texts/edition_shortcuts.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kx {
namespace {

struct Edition {
    const char *name;      // launcher and folder
    const char *reminders; // the current reminders' launcher in the folder
};
const Edition kCzech{"Kalvorint", "Kalvorint - aktuální upozornění"};
const Edition kSlovak{"Kalvorant", "Kalvorant - aktuálne upozornenie"};
const Edition kPolish{"Tesmorildan", "Tesmorildan - Aktualne ostrzeżenia"};

// The program's own launcher is named after its component id; installs before
// that named it kalvorix.desktop, and users' copies on the desktop may keep it.
const QString kLauncher = QStringLiteral("local.kalvorix.kalvorix.desktop");
const QString kEarlierLauncher = QStringLiteral("kalvorix.desktop");

QString desktopFile(const char *name) { return QString::fromUtf8(name) + QStringLiteral(".desktop"); }

QString g_desktop, g_programs;
bool g_foldersSet = false;

// Name=, Name[cs]=, Name[sk]= and Name[pl]= take the new name; other lines stay byte for byte.
QByteArray renamedEntry(const QByteArray &content, const QString &name) {
    const QByteArray value = name.toUtf8();
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray &line : lines) {
        for (const char *key : {"Name=", "Name[cs]=", "Name[sk]=", "Name[pl]="}) {
            if (line.startsWith(key)) {
                const bool cr = line.endsWith('\r');
                line = QByteArray(key) + value + (cr ? "\r" : "");
                break;
            }
        }
    }
    return lines.join('\n');
}

} // namespace

std::vector<ShortcutRename> shortcutRenames(int language, const QString &desktop, const QString &programs) {
    const Edition &own = language == 2 ? kSlovak : language == 3 ? kPolish : kCzech;
    const Edition *others[2];
    if (language == 2)
        others[0] = &kCzech, others[1] = &kPolish;
    else if (language == 3)
        others[0] = &kCzech, others[1] = &kSlovak;
    else
        others[0] = &kSlovak, others[1] = &kPolish;
    // The folder and its launchers come from the first other edition only, as the
    // older editions laid them out.
    const Edition &folderFrom = *others[0];
    const QString d = desktop + QLatin1Char('/');
    const QString p = programs + QLatin1Char('/');
    const QString ownFolder = p + QString::fromUtf8(own.name) + QLatin1Char('/');
    return {
        {d + desktopFile(others[0]->name), d + desktopFile(own.name), false, QString()},
        {d + desktopFile(others[1]->name), d + desktopFile(own.name), false, QString()},
        {p + QString::fromUtf8(folderFrom.name), p + QString::fromUtf8(own.name), true, QString()},
        {ownFolder + desktopFile(folderFrom.name), ownFolder + desktopFile(own.name), false, QString()},
        {ownFolder + desktopFile(folderFrom.reminders), ownFolder + desktopFile(own.reminders), false, QString()},
        // The program's own launcher keeps its file name (the desktops know the
        // program, its icon and its windows by it) and takes the edition's name.
        {d + kLauncher, d + kLauncher, false, QString::fromUtf8(own.name)},
        {p + kLauncher, p + kLauncher, false, QString::fromUtf8(own.name)},
        {d + kEarlierLauncher, d + kEarlierLauncher, false, QString::fromUtf8(own.name)},
        {p + kEarlierLauncher, p + kEarlierLauncher, false, QString::fromUtf8(own.name)},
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
        const QByteArray renamed = renamedEntry(content, name);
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
