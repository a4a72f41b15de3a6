#include "app/ui/analog_clock.h"

#include "platform/clock.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace kx {

// No timer of its own: one timer wakes the program once a second for everything.
AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) {}

namespace {

struct Hand {
    double angle, length, width;
};

// The hands of a time, in the face's units (200 across, the centre at 0,0).
std::array<Hand, 3> handsOf(const QTime &t) {
    return {{{30.0 * (t.hour() % 12 + t.minute() / 60.0), 48, 10},
             {6.0 * (t.minute() + t.second() / 60.0), 72, 7},
             {6.0 * t.second(), 78, 3}}};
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
        for (const Hand &h : {before[i], after[i]}) {
            const QTransform turned = QTransform().rotate(h.angle) * m;
            const QLineF line = turned.map(QLineF(QPointF(0, 10), QPointF(0, -h.length)));
            const QRectF along = QRectF(line.p1(), line.p2()).normalized();
            // The pen's round ends and antialiasing reach half a width and a pixel past the line.
            const qreal pad = h.width * m.m11() / 2 + 2;
            r |= along.adjusted(-pad, -pad, pad, pad);
        }
    }
    // The hub is drawn over the hands' inner ends.
    if (!r.isEmpty())
        r |= m.mapRect(QRectF(-8, -8, 16, 16));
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

void AnalogClock::paintEvent(QPaintEvent *) {
    const QTime t = shown_.isValid() ? shown_ : kx::Clock::time();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    auto toFace = [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(faceTransform());
    };
    auto hand = [](QPainter &on, const Hand &h, const QColor &c) {
        on.save();
        on.rotate(h.angle);
        on.setPen(QPen(c, h.width, Qt::SolidLine, Qt::RoundCap));
        on.drawLine(QPointF(0, 10), QPointF(0, -h.length));
        on.restore();
    };
    const std::array<Hand, 3> hands = handsOf(t);
    const QColor dark(0x20, 0x20, 0x40), red(0xb0, 0x10, 0x10);
    // The hour hand moves once a minute: it is drawn with the dial, the others over it.
    if (face_.size() != pixels || face_.devicePixelRatio() != ratio || faceHour_ != hands[0].angle) {
        face_ = QPixmap(pixels);
        face_.setDevicePixelRatio(ratio);
        face_.fill(Qt::transparent);
        QPainter f(&face_);
        toFace(f);
        f.setPen(QPen(QColor(0x30, 0x30, 0x60), 6));
        f.setBrush(QColor(0xfb, 0xfb, 0xf4));
        f.drawEllipse(QPointF(0, 0), 94, 94);
        f.setPen(QPen(QColor(0x30, 0x30, 0x60), 5));
        for (int i = 0; i < 12; ++i) {
            f.drawLine(QPointF(0, -80), QPointF(0, i % 3 == 0 ? -64 : -72));
            f.rotate(30.0);
        }
        f.resetTransform();
        toFace(f);
        hand(f, hands[0], dark);
        faceHour_ = hands[0].angle;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, face_);
    toFace(p);
    hand(p, hands[1], dark);
    hand(p, hands[2], red);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x10, 0x10));
    p.drawEllipse(QPointF(0, 0), 6, 6);
}

} // namespace kx
