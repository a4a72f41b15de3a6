// Giving a new control its object name, the name tests and the windows' texts find it by.
#pragma once
#include <QString>
#include <QWidget>

#include <utility>

namespace kx {

//   Label1 = kx::named(new QLabel(text, this), "Label1");
template <class W> W *named(W *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}

//   ComboBox1 = kx::named<QComboBox>(this, "ComboBox1");   (the parent comes last)
template <class W, class... Args> W *named(QWidget *parent, const char *name, Args &&...args) {
    return named(new W(std::forward<Args>(args)..., parent), QString::fromLatin1(name));
}

} // namespace kx
