// DrawnLabels: one widget that paints a group of labels which do not paint themselves.
#pragma once
// A few labels that change together every few seconds (the main window's rotating
// rows) cost the toolkit a paint of each one, with its own bookkeeping, painter
// and share of the flush. Here the labels stay what the program and its users
// work with (text, place, font, colours, cursor, tooltip, the pointer's events)
// but are hidden as widgets; this view, lying where they lie, draws them all in
// one paint, repaints only the rectangles of those whose look changed, and hands
// the pointer's events over the labels to the label beneath.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

namespace kx {

class DrawnLabels : public QWidget {
    Q_OBJECT
public:
    // The labels are children of parent, in lines of labels side by side (a line
    // is kept as the picture of its whole look, so a line coming round again is
    // one copy); area is the least place the view takes in the parent (it grows
    // to hold labels that reach past it, within the parent).
    DrawnLabels(QWidget *parent, const std::vector<std::vector<QLabel *>> &lines, const QRect &area);
    // The pixels the view keeps of a line's looks, at most (a rotating row's few
    // dozen entries fit; a line with more draws the rest label by label).
    static constexpr qsizetype kKeptLineBytes = 640 * 1024;
    // Pictures of lines drawn so far (tests: a look that comes round again is copied, not drawn).
    int drawnLines() const { return drawnLines_; }
    // Whether a label shows: a label not shown draws nothing and takes no clicks.
    void setShown(QLabel *label, bool shown);
    bool isShown(const QLabel *label) const;
    // After the labels' texts, places, fonts or colours changed: marks the old and
    // new rectangles of those that look otherwise now, and nothing else.
    void sync();
    // The shown label at a point of this view, or none.
    QLabel *labelAt(const QPoint &at) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Drawn {
        QLabel *label = nullptr;
        bool shown = true;
        // The look last drawn: the label's rectangle in the parent (empty when not
        // shown), text, face, ink, ground and whether it was enabled.
        QRect place;
        QString text;
        QFont font;
        QColor ink, ground;
        bool enabled = true;
    };
    // A line's look as last kept: the texts and places of its shown labels.
    struct LineLook {
        // Each shown label's place in the line and text, and a hash of them all.
        std::vector<std::pair<QRect, QString>> parts;
        size_t hash = 0;
        QImage picture;
    };
    struct Line {
        std::vector<size_t> members; // indexes into drawn_
        std::vector<LineLook> kept;
        qsizetype bytes = 0;
        bool fits = true; // every look drawn so far was a plain line
    };
    QRect lineRect(const Line &line) const;
    LineLook lookOf(const Line &line, const QRect &at) const;
    const QImage *pictureOf(Line &line, const QRect &at, QImage::Format format, int scale);
    void forget(Line &line);
    void drawLabel(QPainter &p, const Drawn &d, const QRegion &region);
    bool passMouse(QEvent *event);
    void fitTo(const QRect &want, const QRegion &dirty);
    std::vector<Drawn> drawn_;
    std::vector<Line> lines_;
    std::vector<size_t> lineOf_; // each label's line
    int drawnLines_ = 0;
    QRect area_;
    QLabel *pressed_ = nullptr; // the label a press went to: its release goes there too
    QLabel *cursorFrom_ = nullptr;
};

} // namespace kx
