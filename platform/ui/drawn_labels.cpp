#include "platform/ui/drawn_labels.h"

#include "platform/ui/kept_text_label.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kx {

DrawnLabels::DrawnLabels(QWidget *parent, const std::vector<std::vector<QLabel *>> &lines, const QRect &area)
    : QWidget(parent), area_(area) {
    // The view fills every pixel it repaints, so the panel beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves over the labels set the cursor of the label beneath.
    setMouseTracking(true);
    for (const std::vector<QLabel *> &labels : lines) {
        Line line;
        for (QLabel *l : labels) {
            Drawn d;
            d.label = l;
            line.members.push_back(drawn_.size());
            lineOf_.push_back(lines_.size());
            drawn_.push_back(d);
            // Hidden as a widget, a label's new text or place marks nothing for
            // repainting and makes no paint of its own.
            l->hide();
            l->installEventFilter(this);
            // The line's picture holds the label's pixels: the label need not keep them too.
            if (auto *kept = qobject_cast<KeptTextLabel *>(l))
                kept->setKeepsPixels(false);
        }
        lines_.push_back(std::move(line));
    }
    setGeometry(area_);
    sync();
}

void DrawnLabels::setShown(QLabel *label, bool shown) {
    for (Drawn &d : drawn_)
        if (d.label == label)
            d.shown = shown;
}

bool DrawnLabels::isShown(const QLabel *label) const {
    for (const Drawn &d : drawn_)
        if (d.label == label)
            return d.shown;
    return false;
}

namespace {

// Rectangles gathered into a region: those on one line that touch are joined
// first (a row's labels lie side by side, each with its old and new place), so
// the region is made of a few rectangles, not of two per label.
class Runs {
public:
    void add(const QRect &r) {
        if (r.isEmpty())
            return;
        if (!run_.isEmpty() && r.top() == run_.top() && r.bottom() == run_.bottom() && r.left() <= run_.right() + 1 &&
            r.right() >= run_.left() - 1) {
            run_ |= r;
            return;
        }
        flush();
        run_ = r;
    }
    QRegion &region() {
        flush();
        return region_;
    }

private:
    void flush() {
        if (!run_.isEmpty())
            region_ += run_;
        run_ = QRect();
    }
    QRect run_;
    QRegion region_;
};

} // namespace

void DrawnLabels::sync() {
    Runs dirty; // in the parent's coordinates
    QRect want = area_;
    for (Drawn &d : drawn_) {
        const QLabel *l = d.label;
        const QRect place = d.shown ? l->geometry() : QRect();
        want |= place;
        const QPalette &pal = l->palette();
        const QColor ink = pal.color(l->foregroundRole());
        const QColor ground = pal.color(l->backgroundRole());
        if (place == d.place && l->text() == d.text && ink == d.ink && ground == d.ground &&
            l->isEnabled() == d.enabled && l->font() == d.font)
            continue;
        dirty.add(d.place);
        dirty.add(place);
        // The line's kept pictures hold the old face and colours.
        if (ink != d.ink || ground != d.ground || l->isEnabled() != d.enabled || l->font() != d.font)
            forget(lines_[lineOf_[size_t(&d - drawn_.data())]]);
        d.place = place;
        d.text = l->text();
        d.font = l->font();
        d.ink = ink;
        d.ground = ground;
        d.enabled = l->isEnabled();
    }
    fitTo(want, dirty.region());
}

void DrawnLabels::fitTo(const QRect &want, const QRegion &dirty) {
    // A label past the view's place (a larger face) widens the view to take it in.
    const QRect to = parentWidget() ? want & parentWidget()->contentsRect() : want;
    if (to != geometry()) {
        setGeometry(to);
        update();
        return;
    }
    if (!dirty.isEmpty())
        update(dirty.translated(-pos()));
}

QLabel *DrawnLabels::labelAt(const QPoint &at) const {
    const QPoint inParent = at + pos();
    // The later label lies over the earlier, as the widgets did.
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
        if (it->shown && it->place.contains(inParent))
            return it->label;
    return nullptr;
}

QRect DrawnLabels::lineRect(const Line &line) const {
    QRect r;
    for (size_t i : line.members)
        r |= drawn_[i].place;
    return r;
}

DrawnLabels::LineLook DrawnLabels::lookOf(const Line &line, const QRect &at) const {
    LineLook look;
    look.parts.reserve(line.members.size());
    for (size_t i : line.members) {
        const Drawn &d = drawn_[i];
        if (d.place.isEmpty())
            continue;
        const QRect r = d.place.translated(-at.topLeft());
        look.hash = qHashMulti(look.hash, r.x(), r.y(), r.width(), r.height(), d.text);
        look.parts.emplace_back(r, d.text);
    }
    return look;
}

void DrawnLabels::forget(Line &line) {
    line.kept.clear();
    line.bytes = 0;
    line.fits = true;
}

const QImage *DrawnLabels::pictureOf(Line &line, const QRect &at, QImage::Format format, int scale) {
    if (!line.fits)
        return nullptr;
    LineLook look = lookOf(line, at);
    for (size_t i = line.kept.size(); i-- > 0;) {
        const LineLook &k = line.kept[i];
        if (k.hash == look.hash && k.parts == look.parts && k.picture.format() == format &&
            k.picture.devicePixelRatio() == scale)
            return &k.picture;
    }
    const qsizetype bytes = qsizetype(at.width()) * at.height() * 4 * scale * scale;
    if (line.bytes + bytes > kKeptLineBytes)
        return nullptr;
    // The line drawn as the labels draw themselves, on the view's ground.
    QImage picture(at.size() * scale, format);
    picture.setDevicePixelRatio(scale);
    picture.fill(palette().color(backgroundRole()));
    {
        QPainter p(&picture);
        for (size_t i : line.members) {
            const Drawn &d = drawn_[i];
            if (d.place.isEmpty())
                continue;
            auto *kept = qobject_cast<KeptTextLabel *>(d.label);
            const QRect r = d.place.translated(-at.topLeft());
            p.translate(r.topLeft());
            const bool drawn = kept && kept->drawPlainLine(p, QRegion(QRect(QPoint(0, 0), r.size())));
            p.translate(-r.topLeft());
            if (!drawn) {
                // Not a plain line: this line is drawn label by label from now on.
                line.fits = false;
                return nullptr;
            }
        }
    }
    ++drawnLines_;
    look.picture = std::move(picture);
    line.kept.push_back(std::move(look));
    line.bytes += bytes;
    return &line.kept.back().picture;
}

void DrawnLabels::drawLabel(QPainter &p, const Drawn &d, const QRegion &region) {
    const QRect r = d.place.translated(-pos());
    const QRegion inLabel = (region & r).translated(-r.topLeft());
    if (inLabel.isEmpty())
        return;
    auto *kept = qobject_cast<KeptTextLabel *>(d.label);
    p.translate(r.topLeft());
    const bool drawn = kept && kept->drawPlainLine(p, inLabel);
    p.translate(-r.topLeft());
    if (!drawn) {
        // Rich text, a disabled look and the like: the label paints itself here.
        d.label->render(&p, r.topLeft(), inLabel,
                        d.label->autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
}

void DrawnLabels::paintEvent(QPaintEvent *event) {
    const QRegion &region = event->region();
    const QRect bounds = region.boundingRect();
    const QPoint origin = pos();
    QPainter p(this);
    // A line's kept picture serves on the window's own pixels only: a plain
    // image at a whole number of device pixels per pixel, moved by whole pixels.
    const QPaintDevice *target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const auto *window =
        target && target->devType() == QInternal::Image ? static_cast<const QImage *>(target) : nullptr;
    const qreal ratio = window ? window->devicePixelRatio() : 0;
    const int scale = int(ratio);
    const QTransform toWindow = p.deviceTransform();
    const bool pictures = window && window->depth() == 32 && scale >= 1 && ratio == scale &&
                          toWindow.type() <= QTransform::TxScale && toWindow.m11() == scale &&
                          toWindow.m22() == scale && toWindow.dx() == std::floor(toWindow.dx()) &&
                          toWindow.dy() == std::floor(toWindow.dy());
    // The lines drawn from their pictures, and the labels that fill their own ground.
    Runs covered;
    std::vector<std::pair<QRect, const QImage *>> copies;
    std::vector<const Drawn *> single;
    for (Line &line : lines_) {
        const QRect at = lineRect(line);
        if (at.isEmpty() || !bounds.intersects(at.translated(-origin)))
            continue;
        if (const QImage *picture = pictures ? pictureOf(line, at, window->format(), scale) : nullptr) {
            copies.emplace_back(at.translated(-origin), picture);
            covered.add(at.translated(-origin) & bounds);
            continue;
        }
        for (size_t i : line.members) {
            const Drawn &d = drawn_[i];
            if (d.place.isEmpty() || !bounds.intersects(d.place.translated(-origin)))
                continue;
            single.push_back(&d);
            const QBrush &fill = d.label->palette().brush(d.label->backgroundRole());
            if (d.label->autoFillBackground() && fill.style() == Qt::SolidPattern && fill.isOpaque())
                covered.add(d.place.translated(-origin) & bounds);
        }
    }
    // The ground first where nothing is drawn over it; then the lines and labels.
    const QBrush &fill = palette().brush(backgroundRole());
    for (const QRect &r : region.subtracted(covered.region()))
        p.fillRect(r, fill);
    if (!copies.empty()) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const auto &[at, picture] : copies)
            p.drawImage(at.topLeft(), *picture);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (const Drawn *d : single)
        drawLabel(p, *d, region);
}

bool DrawnLabels::passMouse(QEvent *event) {
    auto *me = static_cast<QMouseEvent *>(event);
    QLabel *to = labelAt(me->position().toPoint());
    if (event->type() == QEvent::MouseMove) {
        QLabel *shape = to && to->testAttribute(Qt::WA_SetCursor) ? to : nullptr;
        if (shape != cursorFrom_) {
            cursorFrom_ = shape;
            if (shape)
                setCursor(shape->cursor());
            else
                unsetCursor();
        }
    }
    // While a button is held, the label pressed has the pointer, as a widget would.
    if (pressed_ && (me->buttons() != Qt::NoButton || event->type() == QEvent::MouseButtonRelease))
        to = pressed_;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressed_ = to;
    else if (event->type() == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton)
        pressed_ = nullptr;
    if (!to) {
        // Not over a label: the panel beneath has it, as if the view were not there.
        event->ignore();
        return false;
    }
    const QPointF at = me->position() - QPointF(to->pos() - pos());
    QMouseEvent passed(me->type(), at, me->scenePosition(), me->globalPosition(), me->button(), me->buttons(),
                       me->modifiers(), me->pointingDevice());
    passed.setTimestamp(me->timestamp());
    // The label, and the panel beneath it when the label leaves it, take it as before.
    QCoreApplication::sendEvent(to, &passed);
    event->accept();
    return true;
}

bool DrawnLabels::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return passMouse(event);
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        QLabel *l = labelAt(help->pos());
        if (l && !l->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), l->toolTip(), this, l->geometry().translated(-pos()));
            return true;
        }
        event->ignore();
        return false;
    }
    default: break;
    }
    return QWidget::event(event);
}

bool DrawnLabels::eventFilter(QObject *watched, QEvent *event) {
    // A new face, colour or state set straight on a label shows without waiting for its owner.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange: sync(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kx
