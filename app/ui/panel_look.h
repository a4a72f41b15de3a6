// The faces and inks of the main window's panels, shared by its parts.
#pragma once
#include "platform/ui/kept_text_label.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>

namespace kx::panel {

// The face of the title and name-day labels, with the faces that stand in for it.
inline QFont titleFont(int pointSize, bool bold = true) {
    QFont f;
    f.setFamilies({QStringLiteral("BernhardMod BT"), QStringLiteral("URW Bookman"), QStringLiteral("Bookman"),
                   QStringLiteral("DejaVu Serif")});
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

inline QFont plainFont(int pointSize, bool bold = false) {
    QFont f = QApplication::font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

// A label is set and placed only when that changes something: each change marks
// it for repainting, every second or three all day.
inline void setTextIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

inline void placeIfElsewhere(QLabel *label, const QRect &to) {
    if (label->geometry() != to)
        label->setGeometry(to);
}

inline void setInk(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// A label of a panel, named and placed, sized to its first text. One that is not
// in the first frame (shown = false) is placed but not sized: sizing loads its face.
// The labels keep their laid-out texts: the clock and the rows repaint them all day.
inline QLabel *label(QWidget *parent, const char *name, int x, int y, const QFont &font, bool shown = true) {
    QLabel *l = new kx::KeptTextLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(QString::fromLatin1(name));
    l->setFont(font);
    l->move(x, y);
    if (shown)
        l->adjustSize();
    else
        l->hide();
    return l;
}

const QColor kNavy(0x00, 0x00, 0x80), kMaroon(0x80, 0x00, 0x00), kRed(0xc0, 0x00, 0x00);

} // namespace kx::panel
