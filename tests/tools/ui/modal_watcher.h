#pragma once
// Answers the modal windows a test opens: each newly visible top-level window of
// type W is handed to the callback, which closes it (or leaves it for later ticks).
#include <QApplication>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

template <typename W> class ModalWatcher : public QObject {
public:
    // answer returns true when it has dealt with the window; until then it is asked
    // again every few milliseconds.
    explicit ModalWatcher(std::function<bool(W *)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                W *window = qobject_cast<W *>(w);
                if (!window || !window->isVisible() || done_.contains(window))
                    continue;
                if (answer_(window)) {
                    done_.insert(window);
                    connect(window, &QObject::destroyed, this, [this](QObject *o) { done_.remove(o); });
                    ++answered;
                }
            }
        });
        timer_.start();
    }
    int answered = 0;

private:
    std::function<bool(W *)> answer_;
    QSet<QObject *> done_;
    QTimer timer_;
};
