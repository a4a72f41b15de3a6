#pragma once
// The other editions' launchers renamed to this edition's names when the language
// changes: the desktop's launcher and the program's folder of launchers in the
// applications menu, each a .desktop file named for its edition.
#include <QString>

#include <vector>

namespace kx {

struct ShortcutRename {
    QString from, to; // full paths; the same path renames the launcher in place
    bool folder = false;
    QString name = QString(); // the launcher's new Name=; empty: the target's file name
    // The current reminders' launcher: its Name[cs]=, Name[sk]= and Name[pl]= name
    // the reminders of each edition, not the product.
    bool reminders = false;
};

// The renames for a language number (2 Slovak, 3 Polish, any other Czech), in the
// order they must run: the desktop launchers, the folder, the launchers in it,
// then the program's own launcher (local.kalvorix.kalvorix.desktop, and
// kalvorix.desktop as earlier installs and desktop copies name it) on the desktop
// and in the applications folder, which keeps its file name.
std::vector<ShortcutRename> shortcutRenames(int language, const QString &desktop, const QString &programs);
// Runs them in order; each only when its source exists and its target does not
// (a rename would replace an existing file). A renamed launcher's Name= becomes
// its new name (the target's file name without ".desktop", or the name given);
// its Name[cs]=, Name[sk]= and Name[pl]= lines, where present, name the Czech,
// Slovak and Polish editions; every other byte stays. Returns how many were renamed.
int applyShortcutRenames(const std::vector<ShortcutRename> &renames);

// The desktop folder and the applications folder ($XDG_DATA_HOME/applications);
// tests set their own.
QString shortcutDesktopFolder();
QString shortcutProgramsFolder();
void setShortcutFolders(const QString &desktop, const QString &programs);

} // namespace kx
