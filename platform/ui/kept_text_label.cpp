#include "platform/ui/kept_text_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

namespace kx {

bool KeptTextLabel::paintsPlainLine() const {
    const QString t = text();
    if (!isEnabled() || wordWrap() || frameWidth() != 0 || indent() > 0 || buddy() || movie() ||
        !pixmap().isNull() || !picture().isNull() || layoutDirection() != Qt::LeftToRight)
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return false;
    // Line breaks, tabs and right-to-left text are laid out by the label's own rules.
    for (const QChar c : t)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar::LineSeparator || c.isNonCharacter() ||
            c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    return true;
}

const QStaticText &KeptTextLabel::laidOut(const QString &t) const {
    for (size_t i = kept_.size(); i-- > 0;) {
        if (kept_[i].text == t) {
            if (i + 1 != kept_.size())
                std::swap(kept_[i], kept_.back());
            return kept_.back().laid;
        }
    }
    if (kept_.size() >= kKeptTexts)
        kept_.erase(kept_.begin());
    Kept k{t, QStaticText(t)};
    k.laid.setTextFormat(Qt::PlainText);
    k.laid.setPerformanceHint(QStaticText::AggressiveCaching);
    k.laid.prepare(QTransform(), font());
    ++layouts_;
    kept_.push_back(std::move(k));
    return kept_.back().laid;
}

QSize KeptTextLabel::sizeHint() const {
    const QString t = text();
    // The plain label measures a line with its ascent, descent and leading, the
    // laid-out text has the same; its width is the line's natural width, rounded up.
    if (t.isEmpty() || !paintsPlainLine() || hasSelectedText())
        return QLabel::sizeHint();
    const QSizeF laid = laidOut(t).size();
    const QMargins m = contentsMargins();
    const int extra = 2 * margin();
    return QSize(qCeil(laid.width()) + extra + m.left() + m.right(),
                 qCeil(laid.height()) + extra + m.top() + m.bottom())
        .expandedTo(minimumSize());
}

void KeptTextLabel::paintEvent(QPaintEvent *event) {
    if (!paintsPlainLine()) {
        QLabel::paintEvent(event);
        return;
    }
    const QString t = text();
    if (t.isEmpty())
        return;
    const QStaticText &laid = laidOut(t);
    // Placed as the label places a line: inside its margin, by its alignment,
    // one line's height (ascent and descent) centred when vertically centred.
    QRectF r = contentsRect();
    r.adjust(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    const QFontMetricsF fm(font());
    const qreal width = laid.size().width();
    // A glyph from a fallback face can make the line taller than the face's own.
    const qreal height = qMax(fm.ascent() + fm.descent(), laid.size().height() - fm.leading());
    qreal x = r.left(), y = r.top();
    if (align & Qt::AlignRight)
        x += r.width() - width;
    else if (align & Qt::AlignHCenter)
        x += (r.width() - width) / 2;
    if (align & Qt::AlignBottom)
        y += r.height() - height;
    else if (align & Qt::AlignVCenter)
        y += (r.height() - height) / 2;

    QPainter p(this);
    p.setFont(font());
    p.setPen(QPen(palette().brush(foregroundRole()), 1));
    p.setClipRect(r);
    p.drawStaticText(QPointF(x, y), laid);
}

void KeptTextLabel::changeEvent(QEvent *event) {
    // Another face lays every text out anew.
    if (event->type() == QEvent::FontChange)
        kept_.clear();
    QLabel::changeEvent(event);
}

} // namespace kx
