#pragma once
// Steps that wait for a window's first frame: the audio stack, the data file's
// write and the window icon's sizes would otherwise hold back its map and paint.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace kx {

// Runs a step once the window's first expose has been handled, so the first frame
// goes out first. The step goes with context: it is not run once context is gone.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWindow *window, QObject *context, std::function<void()> step)
        : QObject(window), context_(context), step_(std::move(step)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, context_, step_);
            deleteLater();
        }
        return false;
    }

private:
    QObject *context_;
    std::function<void()> step_;
};

// The step after w's first frame, or at once when w is already on the screen.
inline void whenShown(QWidget *w, QObject *context, std::function<void()> step) {
    QWindow *window = w->windowHandle();
    if (window && !window->isExposed())
        new AfterFirstFrame(window, context, std::move(step));
    else
        step();
}

} // namespace kx
