#include "app/ui/analog_clock.h"

#include "platform/clock.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kx {

// No timer of its own: one timer wakes the program once a second for everything.
// The face is drawn on its own ground: a tick then paints the clock alone, not the
// window's ground and the panel beneath it first.
AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

namespace {

struct Hand {
    double angle, length, width;
};

// The hands of a time, in the face's units (200 across, the centre at 0,0). The
// minute hand stands on the whole minute, as the hour hand on the minute: only
// the second hand moves within a minute.
std::array<Hand, 3> handsOf(const QTime &t) {
    return {
        {{30.0 * (t.hour() % 12 + t.minute() / 60.0), 48, 10}, {6.0 * t.minute(), 72, 7}, {6.0 * t.second(), 78, 3}}};
}

const QColor kDark(0x20, 0x20, 0x40), kRed(0xb0, 0x10, 0x10);

// Where a hand is drawn on the widget.
QRectF handRect(const QTransform &m, const Hand &h) {
    const QTransform turned = QTransform().rotate(h.angle) * m;
    const QLineF line = turned.map(QLineF(QPointF(0, 10), QPointF(0, -h.length)));
    const QRectF along = QRectF(line.p1(), line.p2()).normalized();
    // The pen's round ends and antialiasing reach half a width and a pixel past the line.
    const qreal pad = h.width * m.m11() / 2 + 2;
    return along.adjusted(-pad, -pad, pad, pad);
}

// The hub, drawn over the hands' inner ends.
QRectF hubRect(const QTransform &m) { return m.mapRect(QRectF(-8, -8, 16, 16)); }

void drawHand(QPainter &on, const Hand &h, const QColor &c) {
    on.save();
    on.rotate(h.angle);
    on.setPen(QPen(c, h.width, Qt::SolidLine, Qt::RoundCap));
    on.drawLine(QPointF(0, 10), QPointF(0, -h.length));
    on.restore();
}

void drawSecondHandAndHub(QPainter &on, const Hand &h) {
    drawHand(on, h, kRed);
    on.setPen(Qt::NoPen);
    on.setBrush(kRed);
    on.drawEllipse(QPointF(0, 0), 6, 6);
}

} // namespace

QTransform AnalogClock::faceTransform() const {
    const int side = qMin(width(), height());
    QTransform m;
    m.translate(width() / 2.0, height() / 2.0);
    m.scale(side / 200.0, side / 200.0);
    return m;
}

QRect AnalogClock::movedHandsRect(const QTime &from, const QTime &to) const {
    const QTransform m = faceTransform();
    const std::array<Hand, 3> before = handsOf(from), after = handsOf(to);
    QRectF r;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].angle == after[i].angle)
            continue;
        r |= handRect(m, before[i]);
        r |= handRect(m, after[i]);
    }
    if (!r.isEmpty())
        r |= hubRect(m);
    return r.toAlignedRect() & rect();
}

void AnalogClock::showTime(const QTime &t) {
    const QTime second(t.hour(), t.minute(), t.second());
    if (second == shown_)
        return;
    // Only where the hands were and where they go: the rest of the face stays.
    if (shown_.isValid() && isVisible())
        update(movedHandsRect(shown_, second));
    else
        update();
    shown_ = second;
}

void AnalogClock::drawFace(const QTime &t, const QSize &pixels, qreal ratio) {
    // The dial and its marks stay all day: drawn once per size and ground, the
    // hands of each minute are drawn over a copy of them.
    if (dial_.size() != pixels || dial_.devicePixelRatio() != ratio || dialGround_ != faceGround_) {
        dial_ = QPixmap(pixels);
        dial_.setDevicePixelRatio(ratio);
        dial_.fill(faceGround_);
        dialGround_ = faceGround_;
        QPainter f(&dial_);
        f.setRenderHint(QPainter::Antialiasing);
        f.setTransform(faceTransform());
        f.setPen(QPen(QColor(0x30, 0x30, 0x60), 6));
        f.setBrush(QColor(0xfb, 0xfb, 0xf4));
        f.drawEllipse(QPointF(0, 0), 94, 94);
        f.setPen(QPen(QColor(0x30, 0x30, 0x60), 5));
        for (int i = 0; i < 12; ++i) {
            f.drawLine(QPointF(0, -80), QPointF(0, i % 3 == 0 ? -64 : -72));
            f.rotate(30.0);
        }
    }
    const std::array<Hand, 3> hands = handsOf(t);
    face_ = dial_.copy();
    QPainter f(&face_);
    f.setRenderHint(QPainter::Antialiasing);
    f.setTransform(faceTransform());
    drawHand(f, hands[0], kDark);
    drawHand(f, hands[1], kDark);
    faceMinute_ = t.hour() * 60 + t.minute();
}

const QImage &AnalogClock::secondHand(int second, const QRect &where) {
    const qreal ratio = devicePixelRatioF();
    QImage &kept = secondHands_[size_t(second)];
    if (kept.isNull()) {
        // Drawn with the face's own transform moved by whole pixels, so the hand
        // falls on the pixel grid just as it does drawn on the face itself.
        kept = QImage((QSizeF(where.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        kept.setDevicePixelRatio(ratio);
        kept.fill(Qt::transparent);
        QPainter h(&kept);
        h.setRenderHint(QPainter::Antialiasing);
        h.setTransform(faceTransform() * QTransform::fromTranslate(-where.x(), -where.y()));
        drawSecondHandAndHub(h, handsOf(QTime(0, 0, second))[2]);
        ++secondHandsDrawn_;
    }
    return kept;
}

void AnalogClock::paintEvent(QPaintEvent *) {
    const QTime t = shown_.isValid() ? shown_ : kx::Clock::time();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The ground around the dial is what lies beneath: one colour, the window's, or
    // none (then the widget is drawn over what the toolkit paints beneath it).
    const QBrush &ground = palette().brush(backgroundRole());
    const bool flat = ground.style() == Qt::SolidPattern && ground.isOpaque();
    const QColor groundColour = flat ? ground.color() : QColor(Qt::transparent);
    if (testAttribute(Qt::WA_OpaquePaintEvent) != flat)
        setAttribute(Qt::WA_OpaquePaintEvent, flat);
    if (face_.size() != pixels || face_.devicePixelRatio() != ratio || faceMinute_ != t.hour() * 60 + t.minute() ||
        faceGround_ != groundColour) {
        faceGround_ = groundColour;
        drawFace(t, pixels, ratio);
    }
    if (handsFor_ != size() || handsRatio_ != ratio) {
        for (QImage &h : secondHands_)
            h = QImage();
        handsFor_ = size();
        handsRatio_ = ratio;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, face_);
    // A kept hand lands on whole pixels only at a whole device pixel ratio.
    if (ratio == std::floor(ratio)) {
        const QTransform m = faceTransform();
        const QRect where = (handRect(m, handsOf(t)[2]) | hubRect(m)).toAlignedRect();
        p.drawImage(where.topLeft(), secondHand(t.second(), where));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(faceTransform());
    drawSecondHandAndHub(p, handsOf(t)[2]);
}

} // namespace kx
