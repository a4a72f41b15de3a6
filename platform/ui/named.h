// Giving a new control its object name, the name tests and the windows' texts find it by.
#pragma once
#include <QString>

namespace kx {

//   Label1 = kx::named(new QLabel(text, this), "Label1");
template <class W> W *named(W *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace kx
