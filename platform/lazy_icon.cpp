#include "platform/lazy_icon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSaveFile>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace kx {
namespace {

// Where the kept pixmaps are: one file per icon and size, NAME-SIZE.argb.
const QString kKeptFolder = QStringLiteral(":/kalvorix/icons/theme");

// The sizes kept of each icon, listed once from the resources.
const std::map<QString, std::vector<int>> &keptSizes() {
    static const std::map<QString, std::vector<int>> sizes = [] {
        std::map<QString, std::vector<int>> out;
        for (const QString &file : QDir(kKeptFolder).entryList(QDir::Files)) {
            const int dash = int(file.lastIndexOf(QLatin1Char('-')));
            bool ok = false;
            const int size = file.mid(dash + 1).chopped(5).toInt(&ok);
            if (dash > 0 && ok && size > 0 && file.endsWith(QLatin1String(".argb")))
                out[file.left(dash)].push_back(size);
        }
        return out;
    }();
    return sizes;
}

struct Pending : std::enable_shared_from_this<Pending> {
    std::function<QIcon()> make;
    bool neverNull = false;
    std::optional<QIcon> icon;
    // The kept pixmaps of a theme icon: their sizes, and each made into an icon
    // (a pixmap icon, which makes the other modes as the theme's icon does).
    QString keptName;
    std::vector<int> keptSizes;
    std::map<int, QIcon> kept;

    // An icon drawn from the pixmap kept at its last making: the file, its size,
    // the pixmap (null when none is kept) and what to call when it changed.
    QString rememberFile;
    int rememberSize = 0;
    std::optional<QPixmap> remembered;
    QIcon rememberedIcon;
    bool checkAsked = false;
    std::function<void()> changed;

    const QIcon &get() {
        if (!icon) {
            icon = make ? make() : QIcon();
            make = nullptr;
            if (!rememberFile.isEmpty())
                later(&Pending::keep);
        }
        return *icon;
    }
    // Runs a step once the present event (the frame being drawn) is done.
    void later(void (Pending::*step)()) {
        QTimer::singleShot(0, [weak = weak_from_this(), step] {
            if (auto p = weak.lock())
                (p.get()->*step)();
        });
    }
    void makeNow() { get(); }
    // Keeps the made icon's pixmap for the next start; a changed one is drawn anew.
    void keep() {
        const auto argb = [](const QPixmap &pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); };
        const QImage now = argb(icon->pixmap(QSize(rememberSize, rememberSize)));
        const bool shown = remembered && !remembered->isNull();
        if (shown && now == argb(*remembered))
            return;
        if (!now.isNull() && QDir().mkpath(QFileInfo(rememberFile).absolutePath())) {
            QSaveFile file(rememberFile);
            if (file.open(QIODevice::WriteOnly) && now.save(&file, "PNG"))
                file.commit();
        }
        if (shown && changed)
            changed();
    }
    // The kept pixmap as an icon, for a request of its size while the icon is not made.
    const QIcon *rememberedFor(const QSize &size, qreal scale = 1.0) {
        if (rememberFile.isEmpty() || icon || scale != 1.0 || size != QSize(rememberSize, rememberSize))
            return nullptr;
        if (!remembered) {
            remembered = QPixmap();
            if (QFileInfo::exists(rememberFile))
                remembered->load(rememberFile, "PNG");
            if (!remembered->isNull() && remembered->size() == size)
                rememberedIcon.addPixmap(*remembered);
            else
                remembered = QPixmap();
        }
        if (remembered->isNull())
            return nullptr;
        if (!checkAsked) {
            checkAsked = true;
            later(&Pending::makeNow);
        }
        return &rememberedIcon;
    }
    // A pixmap kept in the program or from the last making, for a request of that size.
    const QIcon *servedFor(const QSize &size, qreal scale = 1.0) {
        if (const QIcon *k = keptFor(size, scale))
            return k;
        return rememberedFor(size, scale);
    }
    // The kept icon for a request of that size in device pixels, if one is kept.
    const QIcon *keptFor(const QSize &size, qreal scale = 1.0) {
        if (keptSizes.empty() || scale != 1.0 || size.width() != size.height())
            return nullptr;
        const int s = size.width();
        if (std::find(keptSizes.begin(), keptSizes.end(), s) == keptSizes.end())
            return nullptr;
        auto it = kept.find(s);
        if (it == kept.end()) {
            QIcon icon;
            const QResource file(QStringLiteral("%1/%2-%3.argb").arg(kKeptFolder, keptName).arg(s));
            icon.addPixmap(QPixmap::fromImage(keptIconImage(file.uncompressedData())));
            it = kept.emplace(s, icon).first;
        }
        return &it->second;
    }
};

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<Pending> p) : p_(std::move(p)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (const QIcon *kept = p_->servedFor(rect.size(), scale))
            kept->paint(painter, rect, Qt::AlignCenter, mode, state);
        else
            p_->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (const QIcon *kept = p_->servedFor(size))
            return kept->actualSize(size, mode, state);
        return p_->get().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (const QIcon *kept = p_->servedFor(size))
            return kept->pixmap(size, mode, state);
        return p_->get().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (const QIcon *kept = p_->servedFor(size, scale))
            return kept->pixmap(size, mode, state);
        return p_->get().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return p_->get().availableSizes(mode, state);
    }
    QString iconName() override { return p_->keptName.isEmpty() ? p_->get().name() : p_->keptName; }
    bool isNull() override { return !p_->neverNull && p_->get().isNull(); }
    QString key() const override { return QStringLiteral("kalvorix-lazy"); }
    QIconEngine *clone() const override { return new LazyIconEngine(p_); }

private:
    std::shared_ptr<Pending> p_;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make, bool neverNull) {
    auto p = std::make_shared<Pending>();
    p->make = std::move(make);
    p->neverNull = neverNull;
    return QIcon(new LazyIconEngine(std::move(p)));
}

QIcon themeIcon(const QString &name) {
    auto make = [name] {
        useDesktopIconTheme();
        return QIcon::fromTheme(name);
    };
    const QIcon kept = keptThemeIcon(name, make);
    return kept.isNull() ? lazyIcon(make) : kept;
}

void useDesktopIconTheme() {
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString theme = QIcon::themeName();
    if ((theme.isEmpty() || theme == QLatin1String("hicolor")) &&
        QDir(QStringLiteral("/usr/share/icons/Adwaita")).exists())
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

bool keptThemeIconsApply() {
    useDesktopIconTheme();
    if (QIcon::themeName() != QLatin1String("Adwaita"))
        return false;
    // Where the theme is not found (the offscreen platform searches no theme
    // folder), the lookups find no icon and the kept pixmaps stand for nothing.
    // Asked for every icon of the first frame: the folders are looked at once for
    // the search paths in use (icons are made on the GUI thread only).
    static QStringList checkedPaths;
    static bool checked = false, found = false;
    const QStringList paths = QIcon::themeSearchPaths();
    if (!checked || paths != checkedPaths) {
        checked = true;
        checkedPaths = paths;
        found = std::any_of(paths.begin(), paths.end(), [](const QString &folder) {
            return QFileInfo::exists(folder + QLatin1String("/Adwaita/index.theme"));
        });
    }
    return found;
}

QIcon keptThemeIcon(const QString &name, std::function<QIcon()> make) {
    const auto &all = keptSizes();
    const auto it = all.find(name);
    if (it == all.end() || !keptThemeIconsApply())
        return QIcon();
    auto p = std::make_shared<Pending>();
    p->make = std::move(make);
    // Adwaita has every icon kept: the icon is not empty.
    p->neverNull = true;
    p->keptName = name;
    p->keptSizes = it->second;
    return QIcon(new LazyIconEngine(std::move(p)));
}

namespace {
constexpr char kKeptMagic[4] = {'K', 'X', 'I', 'C'};
}

QByteArray keptIconBytes(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out(kKeptMagic, 4);
    const auto word = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 4);
    };
    word(quint32(argb.width()));
    word(quint32(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            word(line[x]);
    }
    return out;
}

QImage keptIconImage(const QByteArray &bytes) {
    if (bytes.size() < 12 || !bytes.startsWith(QByteArray(kKeptMagic, 4)))
        return QImage();
    const auto *words = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 w = qFromLittleEndian<quint32>(words + 4), h = qFromLittleEndian<quint32>(words + 8);
    if (w == 0 || h == 0 || w > 1024 || h > 1024 || quint64(bytes.size()) != 12 + quint64(w) * h * 4)
        return QImage();
    QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < int(h); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < int(w); ++x)
            line[x] = qFromLittleEndian<quint32>(words + 12 + (quint64(y) * w + x) * 4);
    }
    return image;
}

QString iconCacheFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/kalvorix/icons");
}

QIcon rememberedIcon(const QString &key, int size, std::function<QIcon()> make, std::function<void()> changed) {
    auto p = std::make_shared<Pending>();
    p->make = std::move(make);
    p->neverNull = true;
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
    p->rememberFile = QStringLiteral("%1/%2-%3.png").arg(iconCacheFolder(), QString::fromLatin1(hash)).arg(size);
    p->rememberSize = size;
    p->changed = std::move(changed);
    return QIcon(new LazyIconEngine(std::move(p)));
}

} // namespace kx
