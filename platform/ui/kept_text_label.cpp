#include "platform/ui/kept_text_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

namespace kx {

bool KeptTextLabel::paintsPlainLine() const {
    const QString t = text();
    if (!isEnabled() || wordWrap() || frameWidth() != 0 || indent() > 0 || buddy() ||
        layoutDirection() != Qt::LeftToRight)
        return false;
    // A label holds one of a text, a picture, a pixmap or a movie: setting one clears
    // the others, so a label with a text has none of them to look for.
    if (t.isEmpty() && (movie() || !pixmap().isNull() || !picture().isNull()))
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    // The text's characters are looked at once, not at every paint of the same text.
    if (t == checked_ && textFormat() == checkedFormat_)
        return checkedPlain_;
    // A rotating label changes its text at every paint: a text laid out before
    // was found a plain line then, in the same format.
    for (const Kept &k : kept_) {
        if (k.format == textFormat() && k.text == t) {
            checked_ = t;
            checkedFormat_ = textFormat();
            return checkedPlain_ = true;
        }
    }
    checked_ = t;
    checkedFormat_ = textFormat();
    checkedPlain_ = plainCharacters(t, textFormat());
    return checkedPlain_;
}

bool KeptTextLabel::plainCharacters(const QString &t, Qt::TextFormat format) {
    if (format == Qt::RichText || format == Qt::MarkdownText || (format == Qt::AutoText && Qt::mightBeRichText(t)))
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
    if (kept_.size() >= kKeptTexts) {
        drawnBytes_ -= kept_.front().drawn.sizeInBytes();
        kept_.erase(kept_.begin());
    }
    Kept k;
    k.text = t;
    k.laid = QStaticText(t);
    k.laid.setTextFormat(Qt::PlainText);
    k.laid.setPerformanceHint(QStaticText::AggressiveCaching);
    k.laid.prepare(QTransform(), font());
    k.format = textFormat();
    // One line's height (ascent and descent); a glyph from a fallback face can
    // make the line taller than the face's own.
    const QFontMetricsF fm(font());
    k.height = qMax(fm.ascent() + fm.descent(), k.laid.size().height() - fm.leading());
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

bool KeptTextLabel::fillsItsGround() {
    // A label that fills its whole rectangle with one opaque colour paints its
    // ground itself, in the same painter as its text: the toolkit would otherwise
    // make a painter of its own for the ground at every repaint, and when the
    // label's kept pixels are copied that ground is painted over at once.
    const QBrush &fill = palette().brush(backgroundRole());
    const bool own = autoFillBackground() && fill.style() == Qt::SolidPattern && fill.isOpaque();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != own)
        setAttribute(Qt::WA_OpaquePaintEvent, own);
    return own;
}

void KeptTextLabel::paintEvent(QPaintEvent *event) {
    // What the toolkit left unpainted (this paint's ground, when it is the label's own).
    const bool ownGround = fillsItsGround();
    if (!paintsPlainLine()) {
        if (ownGround) {
            QPainter p(this);
            fillGround(p, event->region());
        }
        QLabel::paintEvent(event);
        return;
    }
    if (text().isEmpty()) {
        if (ownGround) {
            QPainter p(this);
            fillGround(p, event->region());
        }
        return;
    }
    QPainter p(this);
    paintLine(p, event->region(), ownGround);
}

void KeptTextLabel::fillGround(QPainter &p, const QRegion &where) const {
    const QBrush &fill = palette().brush(backgroundRole());
    for (const QRect &r : where)
        p.fillRect(r, fill);
}

void KeptTextLabel::paintLine(QPainter &p, const QRegion &region, bool ownGround) {
    const QString t = text();
    const QStaticText &laid = laidOut(t);
    Kept &k = kept_.back(); // laidOut leaves the text's entry last
    // Placed as the label places a line: inside its margin, by its alignment,
    // one line's height (ascent and descent) centred when vertically centred.
    QRectF r = contentsRect();
    r.adjust(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    const qreal width = laid.size().width();
    const qreal height = k.height;
    qreal x = r.left(), y = r.top();
    if (align & Qt::AlignRight)
        x += r.width() - width;
    else if (align & Qt::AlignHCenter)
        x += (r.width() - width) / 2;
    if (align & Qt::AlignBottom)
        y += r.height() - height;
    else if (align & Qt::AlignVCenter)
        y += (r.height() - height) / 2;

    const QBrush &ink = palette().brush(foregroundRole());
    const QRect area = r.toAlignedRect();
    const QPointF at(x, y);
    auto drawLine = [&] {
        if (ownGround)
            fillGround(p, region);
        p.setFont(font());
        p.setPen(QPen(ink, 1));
        p.setClipRect(r);
        p.drawStaticText(at, laid);
    };
    // A line's pixels are kept as the window shows them, ground and all, so a copy
    // is the very same picture; it serves again only on the same ground, and only
    // where the whole line is repainted (a part of it holds the old picture around).
    const QPaintDevice *target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QTransform toTarget = p.deviceTransform();
    const QRectF mapped = toTarget.mapRect(QRectF(area));
    const QRect onTarget = mapped.toAlignedRect();
    const auto *window =
        target && target->devType() == QInternal::Image ? static_cast<const QImage *>(target) : nullptr;
    if (!window || window->depth() != 32 || toTarget.type() > QTransform::TxScale || QRectF(onTarget) != mapped ||
        onTarget.isEmpty() || !window->rect().contains(onTarget) || ink.style() != Qt::SolidPattern ||
        !QRegion(area).subtracted(region).isEmpty()) {
        drawLine();
        return;
    }
    // A label that fills its own ground with one colour stands on that colour:
    // its pixels need not be read back to know it.
    const QBrush &fill = palette().brush(backgroundRole());
    const size_t ground = autoFillBackground() && fill.style() == Qt::SolidPattern && fill.isOpaque()
                              ? qHash(quint64(fill.color().rgba64()))
                              : groundOf(*window, onTarget);
    if (!k.drawn.isNull() && k.ground == ground && k.colour == ink.color() && k.area == area && k.at == at &&
        k.drawn.size() == onTarget.size() && k.drawn.format() == window->format()) {
        ++copiedPaints_;
        // The copy covers the line's place; a margin around it is ground.
        if (ownGround && !area.contains(region.boundingRect()))
            fillGround(p, region.subtracted(area));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRectF(area), k.drawn);
        return;
    }
    drawnBytes_ -= k.drawn.sizeInBytes();
    k.drawn = QImage();
    drawLine();
    const qsizetype bytes = qsizetype(onTarget.width()) * onTarget.height() * 4;
    if (drawnBytes_ + bytes > kKeptPixelBytes)
        return;
    k.drawn = window->copy(onTarget);
    k.ground = ground;
    k.colour = ink.color();
    k.area = area;
    k.at = at;
    drawnBytes_ += k.drawn.sizeInBytes();
}

size_t KeptTextLabel::groundOf(const QImage &window, const QRect &area) {
    size_t h = 0;
    const qsizetype row = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        h = qHashBits(window.constScanLine(y) + qsizetype(area.left()) * 4, size_t(row), h);
    return h;
}

void KeptTextLabel::changeEvent(QEvent *event) {
    // Another face lays every text out anew.
    if (event->type() == QEvent::FontChange) {
        kept_.clear();
        drawnBytes_ = 0;
    }
    QLabel::changeEvent(event);
}

} // namespace kx
