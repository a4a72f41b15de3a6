// The analog clock redraws only where its hands moved, and that is enough.
#include "app/ui/analog_clock.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

QImage face(kx::AnalogClock &c, const QTime &t) {
    c.showTime(t);
    return c.grab().toImage();
}

} // namespace

TEST(AnalogClock, RedrawingWhereTheHandsMovedGivesTheWholeFaceOfTheNewTime) {
    const std::pair<QTime, QTime> steps[] = {
        {QTime(7, 5, 0), QTime(7, 5, 1)},     {QTime(7, 5, 59), QTime(7, 6, 0)},
        {QTime(11, 59, 59), QTime(12, 0, 0)}, {QTime(3, 15, 30), QTime(3, 15, 31)},
        {QTime(9, 44, 14), QTime(9, 44, 15)}, {QTime(18, 29, 45), QTime(18, 29, 46)},
    };
    for (const auto &[from, to] : steps) {
        kx::AnalogClock c;
        c.resize(54, 54);
        QImage before = face(c, from);
        const QRect moved = c.movedHandsRect(from, to);
        const QImage after = face(c, to);
        // What the window keeps between frames, with only the moved part painted anew.
        {
            QPainter p(&before);
            p.setClipRect(moved);
            p.drawImage(0, 0, after);
        }
        EXPECT_EQ(before, after) << from.toString().toStdString() << " to " << to.toString().toStdString();
        // A second's step is a small part of the face.
        EXPECT_LT(moved.width() * moved.height(), 54 * 54 * 3 / 4) << to.toString().toStdString();
    }
}

TEST(AnalogClock, AFaceKeptAcrossTimesAndSizesShowsWhatAFreshClockShows) {
    kx::AnalogClock kept;
    kept.resize(54, 54);
    for (const QSize size : {QSize(54, 54), QSize(80, 64), QSize(36, 36)}) {
        kept.resize(size);
        for (const QTime t : {QTime(12, 0, 0), QTime(3, 15, 0), QTime(9, 45, 30), QTime(18, 29, 46)}) {
            kx::AnalogClock fresh;
            fresh.resize(size);
            EXPECT_EQ(face(kept, t), face(fresh, t)) << size.width() << " " << t.toString().toStdString();
        }
    }
}

TEST(AnalogClock, TwoMinutesOfTicksKeepShowingTheFaceOfEachSecondAndDrawEachSecondHandOnce) {
    kx::AnalogClock c;
    c.resize(54, 54);
    QTime t(7, 58, 55);
    QImage shown = face(c, t); // what the window holds, repainted only where the hands moved
    for (int tick = 0; tick < 130; ++tick) {
        const QTime next = t.addSecs(1);
        const QRect moved = c.movedHandsRect(t, next);
        const QImage whole = face(c, next);
        {
            QPainter p(&shown);
            p.setClipRect(moved);
            p.drawImage(0, 0, whole);
        }
        t = next;
        // Across the minute changes the hour and minute hands move on with the kept face.
        if (t.second() % 15 == 0 || t.second() == 1) {
            kx::AnalogClock fresh;
            fresh.resize(54, 54);
            EXPECT_EQ(shown, face(fresh, t)) << t.toString().toStdString();
        }
    }
    // Each second's hand is drawn once; after that it comes round as a copy.
    EXPECT_EQ(c.secondHandsDrawn(), 60);
    // A new size draws the hands anew for that size.
    c.resize(36, 36);
    kx::AnalogClock fresh;
    fresh.resize(36, 36);
    EXPECT_EQ(face(c, t.addSecs(1)), face(fresh, t.addSecs(1)));
    EXPECT_EQ(c.secondHandsDrawn(), 61);
}
