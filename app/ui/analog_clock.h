// The analog clock (RxClock1) of the main window's header: a small face showing the program's clock.
#pragma once
// A small analog clock face for the main window's header; it shows the program's clock.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTime>
#include <QTransform>
#include <QWidget>

#include <array>

namespace kx {

class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget *parent = nullptr);
    // The main timer's tick sets the time; the face is redrawn when its second changed.
    void showTime(const QTime &t);
    // Where the hands that moved between two times are drawn, then and now: a
    // new second redraws that place only.
    QRect movedHandsRect(const QTime &from, const QTime &to) const;
    // Second hands drawn from their glyphs so far (tests: a second that comes
    // round again is copied, not drawn).
    int secondHandsDrawn() const { return secondHandsDrawn_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTransform faceTransform() const;
    void drawFace(const QTime &t, const QSize &pixels, qreal ratio);
    const QImage &secondHand(int second, const QRect &where);
    QTime shown_; // invalid until the first tick: the face shows the clock's time
    // The dial with the hour and minute hands, drawn once per size and minute: a
    // second's redraw copies it and puts the second hand over it.
    QPixmap face_;
    int faceMinute_ = -1; // the minute of the day the hands on face_ show
    QColor faceGround_;   // the ground face_ is drawn on
    // The dial with its marks and no hands, and the ground it was drawn on.
    QPixmap dial_;
    QColor dialGround_;
    // Each second's hand with the hub over it, on a clear ground, as it was first
    // drawn for this size: the hand goes round every minute all day.
    std::array<QImage, 60> secondHands_;
    QSize handsFor_;
    qreal handsRatio_ = 0;
    int secondHandsDrawn_ = 0;
};

} // namespace kx
