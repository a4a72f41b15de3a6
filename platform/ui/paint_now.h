// paintNow: a window's pending repaints drawn and sent to the display at once, apart from later ones.
#pragma once
// The toolkit draws every place marked for repainting in one pass and sends the
// display one rectangle around all of them: the clock in the header and a row of
// the panel far below make one box of most of the window, every few seconds.
// Places that change together and lie together are painted at once this way,
// each group its own small rectangle.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kx {

inline void paintNow(QWidget *inWindow) {
    QWidget *window = inWindow ? inWindow->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

} // namespace kx
