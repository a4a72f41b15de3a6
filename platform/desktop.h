#pragma once
// Opening web pages, mail and telephone links and files with the desktop's own
// handlers. Always as a URL, never through a shell command line.
#include <QString>
#include <QUrl>

#include <functional>

namespace kx {

bool openUrl(const QUrl &url);
bool openFile(const QString &path);
// Tests: capture what would be opened instead of opening it.
void setUrlOpener(std::function<bool(const QUrl &)> opener);

} // namespace kx
