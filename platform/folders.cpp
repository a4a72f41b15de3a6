#include "platform/folders.h"

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace kx {
namespace {
QString g_dataFolderOverride;

QString envFolder(const char *var, const char *fallback) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty() && QDir::isAbsolutePath(v))
        return QDir::cleanPath(v);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback));
}
} // namespace

QString programFolderPath() { return envFolder("XDG_DATA_HOME", ".local/share") + QLatin1String("/kalvorix"); }

QString programFolder() {
    const QString dir = programFolderPath();
    makeFolders(dir);
    return dir;
}

QString programFile(const QString &name) { return programFolder() + QLatin1Char('/') + name; }

QString configHome() { return envFolder("XDG_CONFIG_HOME", ".config"); }

QString installedDataFolder() {
    if (!g_dataFolderOverride.isEmpty())
        return g_dataFolderOverride;
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // The build tree keeps data/ beside the program (its tests one level deeper),
    // marked by the build: any other folder of that name beside an installed
    // program is not the program's, and would hide the install's own files.
    for (const QString &candidate : {base + QLatin1String("/data"), base + QLatin1String("/../data")})
        if (QFileInfo(candidate + QLatin1Char('/') + QLatin1String(kBuildTreeDataMarker)).isFile())
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(base + QLatin1String("/../share/kalvorix"));
}

void setInstalledDataFolder(const QString &folder) { g_dataFolderOverride = folder; }

static QString g_programPathOverride;

QString programPath() {
    if (!g_programPathOverride.isEmpty())
        return g_programPathOverride;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

void setProgramPath(const QString &path) { g_programPathOverride = path; }

QString temporaryFolder() {
    // One private folder per run, removed when the process ends normally.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir || !dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/kalvorix-XXXXXX"));
    return dir->isValid() ? dir->path() : QDir::tempPath();
}

QString exportWorkFile() { return temporaryFolder() + QLatin1String("/export.ini"); }

QString findDataFile(const QString &name) {
    const QString own = programFile(name);
    if (QFileInfo(own).isFile())
        return own;
    const QString installed = installedDataFolder() + QLatin1Char('/') + name;
    if (QFileInfo(installed).isFile())
        return installed;
    return QString();
}

} // namespace kx
