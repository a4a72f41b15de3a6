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

// The program keeps, in its resources (data/icons/theme/NAME-SIZE.argb), the
// pixmaps that Debian's Adwaita theme draws for the icons its windows show first,
// at the sizes they show them: looking them up in the theme reads the theme's
// index files, and some are drawings that load the SVG library. While the theme
// in use is Adwaita, such an icon is served from
// those pixmaps at their sizes (every mode is made from them as the theme's own
// pixmap is); any other size is looked up through make, when first asked for.
// A null icon when no pixmap of that name is kept, or another theme is in use.
QIcon keptThemeIcon(const QString &name, std::function<QIcon()> make);
// Whether the kept pixmaps stand for the theme in use: the theme is Adwaita (as
// useDesktopIconTheme() sets it outside a desktop) and is found in one of the
// icon folders searched.
bool keptThemeIconsApply();
// The kept pixmaps' file format, read without a decoder: "KXIC", the width and
// the height, then every pixel row by row, each a premultiplied ARGB word; all
// words little-endian. A null image for bytes of another form.
QByteArray keptIconBytes(const QImage &image);
QImage keptIconImage(const QByteArray &bytes);

// An icon drawn at one size from the pixmap it had when last made, which the
// user's cache folder keeps under key: icons the user chose (the programs of the
// quick-launch strip) are looked up in the whole theme chain, index files and
// SVG drawings included, which costs more than the rest of a first frame. The
// icon is made right after the first frame that drew the kept pixmap; when its
// pixmap at that size differs, it is kept anew and changed() is called (the
// button redraws). Without a kept pixmap it is made when first drawn, as a lazy
// icon is, and its pixmap is kept for the next start.
QIcon rememberedIcon(const QString &key, int size, std::function<QIcon()> make, std::function<void()> changed);
// Where those pixmaps are kept: $XDG_CACHE_HOME/kalvorix/icons (default
// ~/.cache/kalvorix/icons).
QString iconCacheFolder();

} // namespace kx
