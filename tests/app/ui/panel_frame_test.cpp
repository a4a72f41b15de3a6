// The main window's panels leave their edge alone when only their inside is
// repainted, and that changes no pixel of what the window shows.
#include "app/ui/panel_frame.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

TEST(PanelFrame, ARepaintInsideThePanelShowsWhatAWholeRepaintShows) {
    auto make = [](QFrame &f) {
        f.resize(300, 66);
        f.setFrameStyle(QFrame::Panel | QFrame::Raised);
        f.setLineWidth(2);
        auto *l = new QLabel(QStringLiteral("17:53"), &f);
        l->move(220, 20);
    };
    kx::PanelFrame panel;
    QFrame plain;
    make(panel);
    make(plain);
    // The plain frame draws its edge only: nothing of it reaches the inside.
    QImage edge(plain.size(), QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::transparent);
    plain.render(&edge, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect inside = plain.contentsRect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ASSERT_EQ(edge.pixel(x, y), 0u) << x << "," << y;
    EXPECT_NE(edge.pixel(0, 0), 0u);

    const QImage whole = plain.grab().toImage();
    EXPECT_EQ(panel.grab().toImage(), whole);
    // The clock's place repainted over the window as it was: the same picture.
    for (const QRect part : {QRect(215, 14, 60, 34), inside, QRect(0, 0, 40, 20), QRect(2, 2, 10, 10)}) {
        QImage shown = whole;
        QPainter p(&shown);
        p.setClipRect(part);
        p.drawImage(part.topLeft(), panel.grab(part).toImage());
        p.end();
        EXPECT_EQ(shown, whole) << part.x() << "," << part.y();
    }
}
