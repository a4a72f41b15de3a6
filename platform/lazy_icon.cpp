#include "platform/lazy_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace kx {
namespace {

struct Pending {
    std::function<QIcon()> make;
    bool neverNull = false;
    std::optional<QIcon> icon;
    const QIcon &get() {
        if (!icon) {
            icon = make ? make() : QIcon();
            make = nullptr;
        }
        return *icon;
    }
};

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<Pending> p) : p_(std::move(p)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        p_->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return p_->get().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return p_->get().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return p_->get().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return p_->get().availableSizes(mode, state);
    }
    QString iconName() override { return p_->get().name(); }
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
    return lazyIcon([name] {
        useDesktopIconTheme();
        return QIcon::fromTheme(name);
    });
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

} // namespace kx
