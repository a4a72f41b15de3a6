#include "app/ui/analog_clock.h"

#include "platform/clock.h"

#include <QPainter>
#include <QPainterPath>

// No timer of its own: one timer wakes the program once a second for everything.
AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent) {}

void AnalogClock::showTime(const QTime &t) {
    const QTime second(t.hour(), t.minute(), t.second());
    if (second == shown_)
        return;
    shown_ = second;
    update();
}

void AnalogClock::paintEvent(QPaintEvent *) {
    const QTime t = shown_.isValid() ? shown_ : kx::Clock::time();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const int side = qMin(width(), height());
    auto toFace = [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(side / 200.0, side / 200.0);
    };
    if (face_.size() != pixels || face_.devicePixelRatio() != ratio) {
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
    }
    QPainter p(this);
    p.drawPixmap(0, 0, face_);
    toFace(p);
    auto hand = [&](double angle, double length, double widthPx, const QColor &c) {
        p.save();
        p.rotate(angle);
        p.setPen(QPen(c, widthPx, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 10), QPointF(0, -length));
        p.restore();
    };
    hand(30.0 * (t.hour() % 12 + t.minute() / 60.0), 48, 10, QColor(0x20, 0x20, 0x40));
    hand(6.0 * (t.minute() + t.second() / 60.0), 72, 7, QColor(0x20, 0x20, 0x40));
    hand(6.0 * t.second(), 78, 3, QColor(0xb0, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x10, 0x10));
    p.drawEllipse(QPointF(0, 0), 6, 6);
}
