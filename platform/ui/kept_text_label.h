// KeptTextLabel: a label that keeps its laid-out text between paints.
#pragma once
// The main window redraws a few labels every second or three (the blinking
// colon, the rotating rows), always with one of the same few texts. A plain
// label shapes its text again at every paint; this one keeps the laid-out form
// of its last texts, so a repaint only draws glyphs, and sizes itself from the
// same laid-out form (a plain label shapes the text three more times to find
// its size, at every new text of a rotating row). A text painted again is
// also kept as the pixels it drew (within a small budget), so the blinking
// colon and a row coming round copy those pixels instead of drawing glyphs.
// Anything a plain line of
// text does not cover (rich text, word wrap, a frame, a picture, a disabled
// look) is painted by the plain label as before.
// A label that fills its ground with one opaque colour paints that ground
// itself (the copy of a kept line covers it), so a repaint makes one painter.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;

namespace kx {

class KeptTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // How many texts a label keeps laid out: a rotating row comes round through
    // the entries of one day, rarely more than a few dozen.
    static constexpr size_t kKeptTexts = 64;
    // The pixels a label keeps of its drawn texts, at most (a row label's few dozen
    // texts fit; a label with more draws the rest as glyphs).
    static constexpr qsizetype kKeptPixelBytes = 192 * 1024;
    // Texts laid out since the label was made (tests: a text seen before is not laid out again).
    int layouts() const { return layouts_; }
    // Paints that copied a text's kept pixels (tests: a repeated text is copied, not drawn).
    int copiedPaints() const { return copiedPaints_; }
    // A plain line is as large as its laid-out text, as a plain label measures it.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool paintsPlainLine() const;
    bool fillsItsGround();
    void fillGround(QPainter &p, const QRegion &where) const;
    void paintLine(QPainter &p, const QRegion &region, bool ownGround);
    const QStaticText &laidOut(const QString &text) const;
    static size_t groundOf(const QImage &window, const QRect &area);
    static bool plainCharacters(const QString &text, Qt::TextFormat format);

    struct Kept {
        QString text;
        QStaticText laid;
        Qt::TextFormat format = Qt::AutoText; // the label's format when laid out
        qreal height = 0;                     // the line's height as placed
        // The line as the window showed it: the ground it was drawn on (a hash of
        // its pixels), its colour and its place in the label.
        QImage drawn;
        size_t ground = 0;
        QColor colour;
        QRect area;
        QPointF at;
    };
    // Laid out when first painted or measured.
    mutable std::vector<Kept> kept_; // the most recently used last
    mutable int layouts_ = 0;
    // The text whose characters were last looked at, and what they were.
    mutable QString checked_;
    mutable Qt::TextFormat checkedFormat_ = Qt::AutoText;
    mutable bool checkedPlain_ = true; // an empty text is a plain line
    mutable qsizetype drawnBytes_ = 0;
    int copiedPaints_ = 0;
};

} // namespace kx
