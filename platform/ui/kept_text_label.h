// KeptTextLabel: a label that keeps its laid-out text between paints.
#pragma once
// The main window redraws a few labels every second or three (the blinking
// colon, the rotating rows), always with one of the same few texts. A plain
// label shapes its text again at every paint; this one keeps the laid-out form
// of its last texts, so a repaint only draws glyphs, and sizes itself from the
// same laid-out form (a plain label shapes the text three more times to find
// its size, at every new text of a rotating row). Anything a plain line of
// text does not cover (rich text, word wrap, a frame, a picture, a disabled
// look) is painted by the plain label as before.
#include <QFont>
#include <QLabel>
#include <QStaticText>
#include <QString>

#include <vector>

namespace kx {

class KeptTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // How many texts a label keeps laid out: a rotating row comes round through
    // the entries of one day, rarely more than a few dozen.
    static constexpr size_t kKeptTexts = 64;
    // Texts laid out since the label was made (tests: a text seen before is not laid out again).
    int layouts() const { return layouts_; }
    // A plain line is as large as its laid-out text, as a plain label measures it.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool paintsPlainLine() const;
    const QStaticText &laidOut(const QString &text) const;

    struct Kept {
        QString text;
        QStaticText laid;
    };
    // Laid out when first painted or measured.
    mutable std::vector<Kept> kept_; // the most recently used last
    mutable int layouts_ = 0;
};

} // namespace kx
