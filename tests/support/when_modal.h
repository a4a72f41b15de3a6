#pragma once
// Runs a test's steps inside a modal window once it is up: the window's exec()
// runs a nested loop, and a timer of that loop finds the window.
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kx::test {

// Whether the window is closed (rejected) after the steps, when they left it up.
enum class ThenClose { No, Yes };

// Runs `inside` as soon as a modal window of type W is up (within a nested loop).
// An owner given deletes the waiting timer with it, so that one left over does not
// reach into a later test.
template <class W>
void whenModal(std::function<void(W &)> inside, ThenClose close = ThenClose::No, QObject *owner = nullptr) {
    auto *timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, inside, close] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            inside(*w);
            if (close == ThenClose::Yes && w->isVisible())
                w->reject();
        }
    });
    timer->start();
}

} // namespace kx::test
