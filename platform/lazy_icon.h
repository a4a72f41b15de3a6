#pragma once
// An icon made when it is first drawn or asked about. Theme lookups and painted
// symbols cost time at start-up; most icons of a window are not seen until a
// menu opens or the window shows, and many never are.
#include <QIcon>

#include <functional>

namespace kx {

// make runs once, on the first use of the icon or of any copy of it. An icon
// known never to be empty says so, so that asking isNull() (as setting a window's
// icon does) does not make it.
QIcon lazyIcon(std::function<QIcon()> make, bool neverNull = false);
// The icon theme's icon of that name, looked up when first used.
QIcon themeIcon(const QString &name);
// Outside a desktop session Qt knows no icon theme; Adwaita is what Debian
// installs. Called before every theme lookup of the program.
void useDesktopIconTheme();

} // namespace kx
