/*
 * Paints one or two month pages of day cells and turns mouse, key and wheel input into a
 * start..end selection kept in start_ and end_. Every geometry query, including dateAt, pointOf
 * and the painting, works from pages(), which splits the height evenly among months_ pages and
 * shifts the cells right by the week-number column. Bold days come from the boldDays callback and
 * are cached per month in bold_ until refreshBoldDays clears them. A press sets anchor_, moves
 * widen the span through dragTo within min_..max_ and maxDays_, and the release emits clicked.
 */
#include "views/ui/month_grid.h"

#include "records/dates.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace kx {

namespace {
constexpr int kTitleHeight = 20;
constexpr int kWeekdayHeight = 16;
// Six rows cover any month once weeks start on Monday: a 31-day month whose 1st is a Sunday takes
// one cell in the first row, four full rows, then two days in a sixth.
constexpr int kRows = 6;

// Consecutive months get consecutive keys because month runs 1..12, so keys never collide: 2026-12
// gives 24324 and 2027-01 gives 24325.
int monthKey(int year, int month) { return year * 12 + month; }

} // namespace

QStringList MonthGrid::weekdayHeads() {
    // As the language abbreviates its weekdays ("po", "út" ..., Polish "pn", "wt" ...);
    // a table without the seven heads takes the first two letters of each name
    // (Sunday first in the table).
    QStringList heads = kx::uiText(kWeekdayHeads).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // paintEvent reads heads[0] to heads[6], so only a complete table of seven is used.
    if (heads.size() == 7)
        return heads;
    heads.clear();
    // day % 7 turns 1..6 into 1..6 and 7 into 0, so table entry 0, the Sunday name, lands last and
    // the heads run Monday first.
    for (int day = 1; day <= 7; ++day)
        heads << kx::uiText(159 + day % 7).left(2);
    return heads;
}

// A strong focus policy lets the arrow and page keys reach keyPressEvent; the grid starts with
// today selected and today's month as the first page.
MonthGrid::MonthGrid(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const QDate today = QDate::currentDate();
    start_ = end_ = today;
    first_ = QDate(today.year(), today.month(), 1);
}

bool MonthGrid::setSelection(const QDate &start, const QDate &end) {
    // Example with maxDays_ at 62 in 2026: 1 Jan to 3 Mar is 61 + 1 = 62 days and passes, while 1
    // Jan to 4 Mar is 63 and is refused.
    if (!start.isValid() || !end.isValid() || end < start || start < min_ || end > max_ ||
        start.daysTo(end) + 1 > maxDays_)
        return false;
    // Taken before the assignment so selectionChanged fires only on a real change; the page still
    // scrolls even when the span is unchanged.
    const bool changed = start != start_ || end != end_;
    start_ = start;
    end_ = end;
    // The page of the start is shown, as a program's selection expects.
    const QDate last = first_.addMonths(months_ - 1);
    // The last day of the last page shown; a start outside the pages makes its month the first
    // page.
    if (start < first_ || start > QDate(last.year(), last.month(), last.daysInMonth()))
        showMonth(start);
    update();
    if (changed)
        emit selectionChanged();
    return true;
}

void MonthGrid::setMinimumDate(const QDate &d) {
    min_ = d;
    update();
}

void MonthGrid::setMaximumDate(const QDate &d) {
    max_ = d;
    update();
}

void MonthGrid::setMonthsShown(int months) {
    // Only one or two pages are laid out, so 0 becomes 1 and 3 becomes 2; sizeHint depends on
    // months_, hence updateGeometry.
    months_ = std::clamp(months, 1, 2);
    updateGeometry();
    update();
}

void MonthGrid::setWeekNumbers(bool on) {
    weeks_ = on;
    updateGeometry();
    update();
}

void MonthGrid::showMonth(const QDate &anyDay) {
    // Normalised to the 1st, so any day of the already-first month changes nothing and emits no
    // signal.
    const QDate m(anyDay.year(), anyDay.month(), 1);
    if (m == first_)
        return;
    first_ = m;
    update();
    emit shownMonthsChanged();
}

void MonthGrid::refreshBoldDays() {
    // Emptying the cache makes the next paint ask boldDays again through boldOf.
    bold_.clear();
    update();
}

const QSet<int> &MonthGrid::boldOf(int year, int month) const {
    const int key = monthKey(year, month);
    auto it = bold_.find(key);
    // bold_ is mutable so the const painting can fill it; without a callback an empty set is
    // cached, and no day is bold.
    if (it == bold_.end())
        it = bold_.insert(key, boldDays ? boldDays(year, month) : QSet<int>());
    return *it;
}

bool MonthGrid::isBold(const QDate &d) const { return boldOf(d.year(), d.month()).contains(d.day()); }

// Seven columns, or eight when the week-number column is shown; a width of 224 without week
// numbers gives cells 32 wide.
int MonthGrid::cellWidth() const { return std::max(16, width() / (weeks_ ? 8 : 7)); }

int MonthGrid::cellHeight() const {
    const int page = height() / months_;
    // Example: height 300 with two pages gives pages of 150, and (150 - 20 - 16) / 6 = 19.
    return std::max(12, (page - kTitleHeight - kWeekdayHeight) / kRows);
}

QSize MonthGrid::sizeHint() const {
    const int cw = 28, ch = 17;
    // One page with no week numbers asks for 196 by 138 (20 + 16 + 6 × 17).
    return {cw * (weeks_ ? 8 : 7), months_ * (kTitleHeight + kWeekdayHeight + kRows * ch)};
}

// Pages are stacked vertically, each with its title strip, weekday heads and then the cell grid.
QList<MonthGrid::Page> MonthGrid::pages() const {
    QList<Page> out;
    const int pageH = height() / months_;
    for (int i = 0; i < months_; ++i) {
        Page p;
        p.month = first_.addMonths(i);
        p.rect = QRect(0, i * pageH, width(), pageH);
        p.title = QRect(0, i * pageH, width(), kTitleHeight);
        p.cells = QPoint(weekColumn(), i * pageH + kTitleHeight + kWeekdayHeight);
        out << p;
    }
    return out;
}

// dayOfWeek runs Monday 1 to Sunday 7, so a month starting on a Wednesday (3) starts its grid two
// days earlier, on the Monday; a month starting on a Monday starts on its own 1st.
QDate MonthGrid::firstCellOf(const QDate &month) const { return month.addDays(1 - month.dayOfWeek()); }

// Both arrows sit in the top title strip, so only the first page can be scrolled by clicking.
QRect MonthGrid::prevArrow() const { return QRect(0, 0, kTitleHeight + 4, kTitleHeight); }
QRect MonthGrid::nextArrow() const { return QRect(width() - kTitleHeight - 4, 0, kTitleHeight + 4, kTitleHeight); }

QDate MonthGrid::dateAt(const QPoint &pt) const {
    const int cw = cellWidth(), ch = cellHeight();
    for (const Page &p : pages()) {
        const QRect cells(p.cells, QSize(7 * cw, kRows * ch));
        if (!cells.contains(pt))
            continue;
        // The result can be a faint day of a neighbouring month, so callers check it against min_
        // and max_; the week-number column lies left of the cells and yields an invalid date.
        const int col = (pt.x() - p.cells.x()) / cw, row = (pt.y() - p.cells.y()) / ch;
        return firstCellOf(p.month).addDays(row * 7 + col);
    }
    return QDate();
}

QPoint MonthGrid::pointOf(const QDate &d) const {
    const int cw = cellWidth(), ch = cellHeight();
    for (const Page &p : pages()) {
        const qint64 i = firstCellOf(p.month).daysTo(d);
        // The month check places a day on its own page only, never on the faint cells of a
        // neighbour page; a day not on any shown page gives (-1, -1).
        if (d.month() == p.month.month() && d.year() == p.month.year() && i >= 0 && i < 7 * kRows)
            return p.cells + QPoint(int(i % 7) * cw + cw / 2, int(i / 7) * ch + ch / 2);
    }
    return QPoint(-1, -1);
}

void MonthGrid::paintEvent(QPaintEvent *) {
    QPainter g(this);
    const QPalette &pal = palette();
    g.fillRect(rect(), pal.base());
    const int cw = cellWidth(), ch = cellHeight();
    QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    const QList<Page> ps = pages();
    const QStringList heads = weekdayHeads();
    for (int i = 0; i < ps.size(); ++i) {
        const Page &p = ps[i];
        g.fillRect(p.title, pal.button());
        g.setPen(pal.buttonText().color());
        g.setFont(bold);
        // Slovak writes the month in lower case in a calendar's caption ("december 2026").
        const QString &month = kx::uiText(184 + p.month.month());
        // Other languages get the month name capitalised by zvets.
        const QString title = (kx::textsState().cislojazyka == 2 ? month : zvets(month)) + QLatin1Char(' ') +
                              QString::number(p.month.year());
        g.drawText(p.title, Qt::AlignCenter, title);
        // The arrows are drawn only on the top page, matching prevArrow and nextArrow.
        if (i == 0) {
            g.drawText(prevArrow(), Qt::AlignCenter, QStringLiteral("◀"));
            g.drawText(nextArrow(), Qt::AlignCenter, QStringLiteral("▶"));
        }
        g.setFont(normal);
        const int wy = p.title.bottom() + 1;
        for (int c = 0; c < 7; ++c)
            g.drawText(QRect(p.cells.x() + c * cw, wy, cw, kWeekdayHeight), Qt::AlignCenter, heads[c]);
        g.setPen(pal.mid().color());
        g.drawLine(p.cells.x(), p.cells.y() - 1, p.cells.x() + 7 * cw, p.cells.y() - 1);
        const QDate first = firstCellOf(p.month);
        for (int r = 0; r < kRows; ++r) {
            if (weeks_) {
                g.setPen(pal.mid().color());
                g.setFont(normal);
                // Each row's number is the ISO week of its Monday, right-aligned in the week
                // column.
                g.drawText(QRect(0, p.cells.y() + r * ch, weekColumn() - 2, ch), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(first.addDays(r * 7).weekNumber()));
            }
            for (int c = 0; c < 7; ++c) {
                const QDate d = first.addDays(r * 7 + c);
                const QRect cell(p.cells.x() + c * cw, p.cells.y() + r * ch, cw, ch);
                const bool inMonth = d.month() == p.month.month();
                // A day appears twice when it also fills a neighbour page's faint cells; only its
                // own page highlights it.
                const bool selected = inMonth && d >= start_ && d <= end_;
                if (selected)
                    g.fillRect(cell.adjusted(1, 0, -1, 0), pal.highlight());
                QColor pen = selected ? pal.highlightedText().color() : pal.text().color();
                // Days of the neighbouring months and days out of bounds are drawn faint.
                if (!inMonth)
                    pen = pal.button().color().darker(115);
                else if (d < min_ || d > max_)
                    pen = pal.mid().color();
                g.setPen(pen);
                // isBold fills the cache for the month on first use.
                g.setFont(inMonth && isBold(d) ? bold : normal);
                g.drawText(cell, Qt::AlignCenter, QString::number(d.day()));
            }
        }
    }
    // Remembered so that updateFocusFrame repaints only when the frame must change.
    paintedFocus_ = showsFocus();
    if (paintedFocus_) {
        g.setPen(QPen(pal.highlight().color(), 1, Qt::DotLine));
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Until the window is first activated since showing, the frame follows the focus alone.
bool MonthGrid::showsFocus() const { return window()->focusWidget() == this && (isActiveWindow() || !activated_); }

void MonthGrid::updateFocusFrame() {
    if (showsFocus() != paintedFocus_)
        update();
}

bool MonthGrid::event(QEvent *e) {
    // Both activation changes can show or hide the frame, and only activation sets activated_.
    if (e->type() == QEvent::WindowActivate)
        activated_ = true;
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        updateFocusFrame();
    return QWidget::event(e);
}

void MonthGrid::focusInEvent(QFocusEvent *) { updateFocusFrame(); }

void MonthGrid::focusOutEvent(QFocusEvent *) { updateFocusFrame(); }

void MonthGrid::hideEvent(QHideEvent *e) {
    // The next showing again draws the frame before the window is activated.
    activated_ = false;
    QWidget::hideEvent(e);
}

void MonthGrid::scrollPages(int direction) {
    // The view moves by whole page groups: with January and February shown, the next step shows
    // March and April; the selection is untouched.
    first_ = first_.addMonths(direction * months_);
    update();
    emit shownMonthsChanged();
}

void MonthGrid::dragTo(const QDate &d0) {
    // Example: anchor 10 March, maxDays_ 62, drag to 1 June: 84 days is too long, so the end stops
    // at 10 March + 61 = 10 May.
    QDate d = std::clamp(d0, min_, max_);
    QDate s = std::min(anchor_, d), e = std::max(anchor_, d);
    // The span stops at the maximum, counted from where the drag began.
    if (s.daysTo(e) + 1 > maxDays_) {
        if (d < anchor_)
            s = anchor_.addDays(1 - maxDays_);
        else
            e = anchor_.addDays(maxDays_ - 1);
    }
    if (s != start_ || e != end_) {
        start_ = s;
        end_ = e;
        update();
        emit selectionChanged();
    }
}

void MonthGrid::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Arrows are tested before the cells, and a press outside min_..max_ starts no drag.
    setFocus();
    const QPoint pt = e->position().toPoint();
    if (prevArrow().contains(pt)) {
        scrollPages(-1);
        return;
    }
    if (nextArrow().contains(pt)) {
        scrollPages(1);
        return;
    }
    const QDate d = dateAt(pt);
    if (!d.isValid() || d < min_ || d > max_)
        return;
    anchor_ = d;
    dragging_ = true;
    // The press alone makes the one-day selection d..d.
    dragTo(d);
}

void MonthGrid::mouseMoveEvent(QMouseEvent *e) {
    // With a maximum of one day, moves never widen the selection.
    if (!dragging_ || maxDays_ <= 1)
        return;
    const QDate d = dateAt(e->position().toPoint());
    if (d.isValid())
        dragTo(d);
}

void MonthGrid::mouseReleaseEvent(QMouseEvent *e) {
    if (!dragging_ || e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    // A day of a neighbouring month brings its page into view.
    const QDate last = first_.addMonths(months_ - 1);
    // Clicking a faint day of an unshown month brings that month's page into view.
    if (end_ < first_ || start_ > QDate(last.year(), last.month(), last.daysInMonth()))
        showMonth(start_);
    emit clicked();
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent *e) {
    const QDate d = dateAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && d.isValid() && d >= min_ && d <= max_)
        emit doubleClicked(d);
}

void MonthGrid::keyPressEvent(QKeyEvent *e) {
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -7; break;
    case Qt::Key_Down: step = 7; break;
    case Qt::Key_PageUp: scrollPages(-1); return;
    case Qt::Key_PageDown: scrollPages(1); return;
    default: QWidget::keyPressEvent(e); return;
    }
    // Keys step from end_ and collapse the selection to one day: from 3–7 May, Right selects 8 May
    // alone.
    const QDate d = end_.addDays(step);
    if (d < min_ || d > max_)
        return;
    if (setSelection(d, d))
        emit clicked();
}

void MonthGrid::wheelEvent(QWheelEvent *e) {
    if (e->angleDelta().y() != 0)
        scrollPages(e->angleDelta().y() > 0 ? -1 : 1);
}

} // namespace kx
