// PanelFrame: the main window's raised panels (Panel1, Panel3), which skip drawing their edge when only their inside is
// repainted.
#pragma once
// The clock and the rotating rows repaint small places inside these panels every
// second; a plain frame then strokes its whole edge again, clipped away to
// nothing. The edge lies outside the contents rectangle, so a repaint that stays
// inside it leaves the edge's pixels as they were.
#include <QFrame>
#include <QPaintEvent>

namespace kx {

class PanelFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (contentsRect().contains(event->rect()))
            return;
        QFrame::paintEvent(event);
    }
};

} // namespace kx
