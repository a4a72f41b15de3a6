#pragma once
// Counts the paint events of the widgets it is installed on as an event filter.
#include <QEvent>
#include <QHash>
#include <QObject>

namespace kx::test {

struct PaintCounter : QObject {
    QHash<QObject *, int> paints;
    bool eventFilter(QObject *o, QEvent *e) override {
        paints[o] += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace kx::test
