#include "platform/ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace kx {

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
    updateTip();
}

void ElidedLabel::paintEvent(QPaintEvent *event) {
    if (!isElided()) {
        KeptTextLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace kx
