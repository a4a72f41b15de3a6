/*
 * Draws each reminder line as its name, middle and kind pieces from splitReminderLine, side by
 * side from a running x position. The background is the button-face colour, with a translucent
 * highlight on a selected line. The name and kind pieces use the kind's colour and the middle is
 * black; the row kind and task flag come from item data roles.
 */
#include "reminders/ui/reminder_line_delegate.h"

#include "reminders/reminder_lines.h"
#include "texts/colours.h"
#include "texts/settings.h"

#include <QPainter>

namespace kx {

void ReminderLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const QString line = index.data(Qt::DisplayRole).toString();
    const RowKind kind = RowKind(index.data(RowKindRole).toInt()); // 0 where the line has none
    const bool isTask = index.data(IsTaskRole).toBool();
    const LinePieces pieces = splitReminderLine(line, isTask, kind);
    const QColor kindColour = toQColor(rowKindColour(kind));

    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, toQColor(clBtnFace));
    if (option.state & QStyle::State_Selected) {
        QColor h = option.palette.color(QPalette::Highlight);
        h.setAlpha(70);
        painter->fillRect(r, h);
    }
    QFont plain = option.font;
    plain.setBold(false);
    QFont bold = plain;
    // The boldPieces setting decides whether the name and kind pieces are bold.
    bold.setBold(boldPieces);
    int x = r.left() + 5;
    const int top = r.top() + 2;
    auto draw = [&](const QString &text, const QFont &font, const QColor &colour) {
        painter->setFont(font);
        painter->setPen(colour);
        const QFontMetrics fm(font);
        painter->drawText(QPoint(x, top + fm.ascent()), text);
        x += fm.horizontalAdvance(text);
    };
    draw(pieces.first, bold, kindColour);
    // A 5-pixel gap separates the name from the middle piece.
    x += 5;
    draw(pieces.middle, plain, Qt::black);
    if (pieces.hasThird)
        draw(pieces.third, bold, kindColour);
    painter->restore();
}

// The width is measured on the whole line in bold, marks included, plus 20 pixels. The height is
// the font height plus 4, and at least 18.
QSize ReminderLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics fm(bold);
    return QSize(fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 20, qMax(18, fm.height() + 4));
}

} // namespace kx
