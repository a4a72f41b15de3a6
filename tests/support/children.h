#pragma once
// Finds a window's control by its object name, as the user's tools see it; the
// windows keep their controls private.
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace kx::test {

template <class T> T *child(const QObject *parent, const char *name) {
    T *found = parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        ADD_FAILURE() << "no control named " << name;
    return found;
}

} // namespace kx::test
