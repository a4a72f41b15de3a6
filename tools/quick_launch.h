#pragma once
// Quick-launch buttons: the list of favourite programs kept in the registry key
// Software\Vrok\rs38 (rsname1/rspath1, rsname2/rspath2 ... without gaps), the
// strip's buttons and the first fill from the desktop's applications.
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx {

inline const QString kQuickLaunchKey = QStringLiteral("Software\\Vrok\\rs38");
inline constexpr int kQuickLaunchButtons = 30;

struct QuickLaunchEntry {
    QString name, path;
    bool operator==(const QuickLaunchEntry &) const = default;
};

// The dialog's list: entries while the name or the path is not empty.
QList<QuickLaunchEntry> readQuickLaunchList();
// The strip: entries up to the first empty name, at most thirty.
QList<QuickLaunchEntry> quickLaunchButtons();
// Rewrites the whole key with the list (an empty list leaves an empty key).
void writeQuickLaunchList(const QList<QuickLaunchEntry> &entries);

// napisjmenosouboru: the part after the last "/" or "\" (the whole text without one).
QString napisjmenosouboru(const QString &path);
// The dialog's line: name, " (", the file name, ")".
QString quickLaunchLine(const QuickLaunchEntry &entry);

// The icon a button shows for a file: a desktop entry's own icon, else the icon of
// the file's type. A null icon for a file that is not there.
QIcon quickLaunchIcon(const QString &path);

// The folders searched for desktop entries: $XDG_DATA_HOME/applications, then each
// of $XDG_DATA_DIRS (default /usr/local/share:/usr/share) + /applications.
QStringList applicationFolders();
// The first fill's offer: one shown application of each kind, in the order
// browser, mail, word processor, spreadsheet, presentation, system information,
// file manager, media player, text editor, calculator, painting, character map,
// system monitor, task manager, games. language ("cs", "sk", "pl") picks the
// entries' names where the program has no name of its own.
QList<QuickLaunchEntry> desktopApplicationsForFirstFill(const QString &language);
// prvninaplnenirychlehospousteni: while the key is missing, makes it and fills it.
void prvninaplnenirychlehospousteni(const QString &language);

} // namespace kx
