/*
 * Opens URLs and local files through QDesktopServices, or through an opener a test installed; an
 * invalid or empty URL gives false.
 */
#include "platform/desktop.h"

#include <QDesktopServices>

namespace kx {
namespace {
std::function<bool(const QUrl &)> g_opener;
}

bool openUrl(const QUrl &url) {
    if (!url.isValid() || url.isEmpty())
        return false;
    if (g_opener)
        return g_opener(url);
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString &path) { return openUrl(QUrl::fromLocalFile(path)); }

void setUrlOpener(std::function<bool(const QUrl &)> opener) { g_opener = std::move(opener); }

} // namespace kx
