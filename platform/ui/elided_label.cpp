/*
 * Paints the label's text cut with "…" at the right whenever its width exceeds the contents
 * rectangle, and otherwise lets KeptTextLabel paint it. setLine and every resize re-decide the
 * tooltip, so the whole text shows there exactly while it is cut.
 */
#include "platform/ui/elided_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace kx {

// A text 120 pixels wide in a 100-pixel contents rectangle is elided; one exactly 100 wide is not.
bool ElidedLabel::isElided() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

void ElidedLabel::setLine(const QString &text, const QString &tip) {
    tipWhenWhole_ = tip;
    if (text != this->text())
        setText(text);
    updateTip();
}

void ElidedLabel::updateTip() {
    const QString tip = isElided() ? text() : tipWhenWhole_;
    if (toolTip() != tip)
        setToolTip(tip);
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    KeptTextLabel::resizeEvent(event);
    // A new width can make the text fit or stop fitting, so the tooltip is chosen again.
    updateTip();
}

void ElidedLabel::paintEvent(QPaintEvent *event) {
    if (!isElided()) {
        KeptTextLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    // A label that fills its ground has it filled here: the plain paint, which fills
    // it otherwise, does not run.
    if (autoFillBackground())
        p.fillRect(event->rect(), palette().brush(backgroundRole()));
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace kx
