#pragma once
// Where the program keeps the user's files and finds the files installed with it.
#include <QString>

namespace kx {

// The per-user program folder ($XDG_DATA_HOME/kalvorix), created when missing.
// Everything the program writes beside itself (data.ini, backup/, photos/,
// exports) lives here.
QString programFolder();
// The same path, the folder left as it is (not created).
QString programFolderPath();
// programFolder() + "/" + name.
QString programFile(const QString &name);
// The folder of files installed with the executable: share/kalvorix beside its
// bin/ (an install), or data/ beside it when that holds the build's marker (the
// build tree).
QString installedDataFolder();
// The file the build writes into its copy of data/ (never installed).
inline constexpr const char *kBuildTreeDataMarker = ".kalvorix-build-tree";
// An installed file (lists, language files, sounds): the program folder first,
// then the installed data folder. Empty when neither has it.
QString findDataFile(const QString &name);
// $XDG_CONFIG_HOME (default ~/.config).
QString configHome();
// Overrides the executable's data folder (tests).
void setInstalledDataFolder(const QString &folder);
// The running program's own file (the path the autostart entry starts).
QString programPath();
// Tests: stands in for the program's path (empty: the real one again).
void setProgramPath(const QString &path);
// A private folder of this run for working files; removed at the end of the run.
QString temporaryFolder();
// The export file while the export window builds it, before it is copied to the
// folder the user chose. Lives in temporaryFolder(), so the close of the main
// window never deletes an export the user keeps in the program folder.
QString exportWorkFile();

} // namespace kx
