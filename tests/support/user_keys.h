#pragma once
// Keys as the window system gives them: each to the control that has the focus,
// one key event per character (keyClicks aborts on accented text in Qt 6.4).
#include <QApplication>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kx::test {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};
using Keys = std::vector<Key>;

inline void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (QWidget *w = QApplication::focusWidget())
        QTest::keyClick(w, key, mods);
    else
        ADD_FAILURE() << "a key pressed with no control in the focus";
}
inline void press(const Keys &keys) {
    for (const Key &k : keys)
        press(k.key, k.mods);
}
inline void typeKeys(const QString &text) {
    for (const QChar c : text) {
        QWidget *w = QApplication::focusWidget();
        if (!w) {
            ADD_FAILURE() << "typed with no control in the focus";
            return;
        }
        QTest::keyClick(w, c.toLatin1());
    }
}

// The ways of editing a refused 31.4.yyyy that stands selected after its message,
// with what a text field makes of them: the keys, what is typed after them, and
// the text then, and whether that text is a whole date.
struct KeptTextEdit {
    const char *how;
    Keys keys;
    QString typed, text;
    bool whole;
};
inline std::vector<KeptTextEdit> keptTextEdits(const QString &year) {
    const Key end{Qt::Key_End}, home{Qt::Key_Home}, left{Qt::Key_Left}, right{Qt::Key_Right}, del{Qt::Key_Delete},
        back{Qt::Key_Backspace}, shiftLeft{Qt::Key_Left, Qt::ShiftModifier}, all{Qt::Key_A, Qt::ControlModifier};
    const QString next = QString::number(year.toInt() + 1);
    return {
        {"typed over the selected text", {}, "30.4." + year, "30.4." + year, true},
        {"End, Backspace", {end, back}, "7", "31.4." + year.left(3) + "7", false},
        {"Home, Delete", {home, del}, "2", "21.4." + year, true},
        {"Left into the month", {end, left, left, left, left, left, back}, "5", "31.5." + year, true},
        {"Right, Backspace", {right, back, back, back, back}, next, "31.4." + next, false},
        {"Delete of the selection", {del}, "1.5." + year, "1.5." + year, true},
        {"Shift+Left over the year and month",
         {end, shiftLeft, shiftLeft, shiftLeft, shiftLeft, shiftLeft, shiftLeft},
         "3." + year,
         "31.3." + year,
         true},
        {"Ctrl+A after End", {end, all}, "30.4." + year, "30.4." + year, true},
        // Nothing to step: no date nobody typed takes the text's place.
        {"Up, Down and Page Up", {{Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_PageUp}}, "", "31.4." + year, false},
        {"a letter, which no date holds", {end}, "x", "31.4." + year, false},
    };
}

} // namespace kx::test
