// Writes the theme icons the program keeps in its resources, as the icon theme
// in use draws them: OUT/NAME-SIZE.argb (platform/lazy_icon.h) for every NAME and SIZE asked for.
//   kx_paint_theme_icons OUT SIZE NAME... [-- SIZE NAME...]
// scripts/paint_theme_icons.sh runs it for the icons the windows show first.
#include "platform/lazy_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char **argv) {
    // Painting needs a platform, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER SIZE NAME... [-- SIZE NAME...]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // Debian's themes alone: the offscreen platform looks in no folder of them,
    // and a theme of the user's own is not what the program keeps.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    kx::useDesktopIconTheme();
    int size = 0;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (size == 0 || arg == QLatin1String("--")) {
            size = arg == QLatin1String("--") ? 0 : arg.toInt();
            if (arg != QLatin1String("--") && size <= 0) {
                std::fprintf(stderr, "not a size: %s\n", argv[i]);
                return 2;
            }
            continue;
        }
        // The theme's own icon, never a kept one.
        const QIcon icon = QIcon::fromTheme(arg);
        const QPixmap pm = icon.pixmap(QSize(size, size));
        if (icon.isNull() || pm.isNull()) {
            std::fprintf(stderr, "the theme %s has no icon %s\n", qPrintable(QIcon::themeName()), argv[i]);
            return 1;
        }
        const QString name = QStringLiteral("%1/%2-%3.argb").arg(out, arg).arg(size);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(kx::keptIconBytes(pm.toImage())) < 0 || !file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
