#pragma once
// The month grid of the month calendar and the week planner: one or two month
// pages, a start and an end day selected by click and drag within a maximum span,
// earliest and latest days, bold days asked for each month shown, and ISO week
// numbers on request. Weeks run Monday to Sunday.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace kx {

class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(QWidget *parent = nullptr);

    // The selection; false (and nothing changes) when it lies outside the bounds
    // or is longer than the span allowed.
    bool setSelection(const QDate &start, const QDate &end);
    QDate selectionStart() const { return start_; }
    QDate selectionEnd() const { return end_; }
    void setMaxSelectionDays(int days) { maxDays_ = days; }
    int maxSelectionDays() const { return maxDays_; }
    void setMinimumDate(const QDate &d);
    void setMaximumDate(const QDate &d);
    QDate minimumDate() const { return min_; }
    QDate maximumDate() const { return max_; }

    void setMonthsShown(int months);
    int monthsShown() const { return months_; }
    void setWeekNumbers(bool on);
    // The first month page shown (its 1st day); the arrows move by the pages shown.
    QDate firstShownMonth() const { return first_; }
    void showMonth(const QDate &anyDay);
    // The day under a point of the widget (invalid outside the day cells).
    QDate dateAt(const QPoint &p) const;
    // The centre of a day's cell, when shown.
    QPoint pointOf(const QDate &d) const;

    // Asked for the bold days of each month page shown (year, month -> day numbers).
    std::function<QSet<int>(int year, int month)> boldDays;
    // Forget the answers and ask again.
    void refreshBoldDays();
    bool isBold(const QDate &d) const;

    // The heads of the weekday columns, Monday first, in the UI language.
    static QStringList weekdayHeads();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectionChanged();
    // The mouse released after a click or a drag, or a key moved the selection.
    void clicked();
    void doubleClicked(const QDate &day);
    void shownMonthsChanged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool event(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    struct Page {
        QRect rect;   // the whole page
        QRect title;  // month name and year
        QDate month;  // 1st of the month
        QPoint cells; // top left of the first cell
    };
    QList<Page> pages() const;
    int cellWidth() const;
    int cellHeight() const;
    int weekColumn() const { return weeks_ ? cellWidth() : 0; }
    QDate firstCellOf(const QDate &month) const;
    QRect prevArrow() const;
    QRect nextArrow() const;
    void scrollPages(int direction);
    void dragTo(const QDate &d);
    const QSet<int> &boldOf(int year, int month) const;
    // The dotted focus frame is drawn where the window's keyboard focus is while
    // the window is active, and already before its first activation: on a display
    // the activation comes after the first frame, and the grid would paint twice.
    bool showsFocus() const;
    void updateFocusFrame();

    QDate start_, end_, anchor_;
    QDate min_{2001, 1, 1}, max_{9999, 12, 31};
    QDate first_;
    int maxDays_ = 62;
    int months_ = 1;
    bool weeks_ = false;
    bool dragging_ = false;
    bool activated_ = false;    // the window was active since the grid was shown
    bool paintedFocus_ = false; // the focus frame as last painted
    mutable QHash<int, QSet<int>> bold_;
};

} // namespace kx
