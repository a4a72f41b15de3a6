/*
 * Builds the month calendar's marked-day table from a data file's record and task dates and the
 * holidays, walks that table to the next or previous marked day, and moves the calendar selection
 * by command. build(doc) collects day-and-month pairs into an EventDays array and passes it to
 * build(events), which fills the per-day flags and the per-month ascending rows that row, boldDays
 * and pocettucnychdnu read. next and previous step month by month through boldDays(year, month),
 * and nextMarkedDay and previousMarkedDay apply the selection bounds to their result. A table that
 * was never built marks no day.
 */
#include "views/month_selection.h"

#include "views/section_reading.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "records/tasks.h"

#include <algorithm>

namespace kx {

void MarkedDayTable::build(const IniDocument &doc) {
    EventDays events{};
    // Days of the year (29 February among them) not marked yet by a holiday or an
    // event: once none is left, the rest of the file cannot change what the
    // calendar shows, as a day that does not exist is never drawn nor stepped to.
    int unmarked = 0;
    // The count runs over the leap year 2000, so 29 February is one of the 366 days; a day that
    // already has a holiday is marked from the start and is not counted.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= daysInMonth(2000, m); ++d)
            unmarked += svatekdne(d, m).isEmpty() ? 1 : 0;
    // Marks each day and month pair only once. A pair such as 31 April is kept in events but never
    // lowers unmarked, as it is not among the counted days.
    auto markDay = [&events, &unmarked](int d, int m) {
        if (m >= 1 && m <= 12 && d >= 1 && d <= 31 && !events[size_t(m)][size_t(d)]) {
            events[size_t(m)][size_t(d)] = 1;
            if (d <= daysInMonth(2000, m) && svatekdne(d, m).isEmpty())
                --unmarked;
        }
    };
    auto mark = [&markDay](const QString &day, const QString &month) {
        if (day.isEmpty() || month.isEmpty())
            return;
        bool okd = false, okm = false;
        // Empty texts or texts that are not whole numbers mark nothing. Blanks around a number are
        // allowed, so " 7" and "12" mark 7 December.
        const int d = day.trimmed().toInt(&okd), m = month.trimmed().toInt(&okm);
        if (okd && okm)
            markDay(d, m);
    };
    // One pass over each section: the dated keys of a record, a task's dates in order.
    // The records and tasks present, however far the stored counts reach.
    for (const NumberedPlace &at : presentRecords(doc)) {
        if (unmarked <= 0)
            break;
        const RecordDateTexts rd = readRecordDates(doc, at.number);
        for (int e = 0; e < 6; ++e)
            mark(rd.day[e], rd.month[e]);
    }
    for (const NumberedPlace &at : presentTasks(doc)) {
        if (unmarked <= 0)
            break;
        const Task task = readTask(doc, at.number);
        for (const TaskDate &date : task.dates) {
            // A task's dates end at the first one not given, and the dates after it are not read.
            if (!date.given())
                break;
            if (date.day.isNumber && date.month.isNumber)
                markDay(date.day.value, date.month.value);
        }
    }
    build(events);
}

void MarkedDayTable::build(const EventDays &events) {
    tabulkapripravena = true;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            dnyudalosti_[size_t(m)][size_t(d)] = events[size_t(m)][size_t(d)] || !svatekdne(d, m).isEmpty() ? 1 : 0;
    // Each row lists the month's marked days in ascending order from index 1, followed by
    // kEndMark; the zeros after it stop row's walk. Example: marks on the 3rd and 17th give 3, 17,
    // 999, so pocettucnychdnu returns 3.
    for (int m = 1; m <= 12; ++m) {
        auto &row = tucnedny_[size_t(m)];
        row.fill(0);
        int k = 1;
        for (int d = 1; d <= 31; ++d)
            if (dnyudalosti_[size_t(m)][size_t(d)])
                row[size_t(k++)] = d;
        row[size_t(k)] = kEndMark;
    }
}

bool MarkedDayTable::marked(int month, int day) const {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && dnyudalosti_[size_t(month)][size_t(day)];
}

std::vector<int> MarkedDayTable::row(int month) const {
    std::vector<int> out;
    if (month < 1 || month > 12)
        return out;
    // The walk stops at the first zero, so it keeps the end mark: a built month with no marked day
    // yields just 999.
    for (int k = 1; k <= kRowSize && tucnedny_[size_t(month)][size_t(k)] != 0; ++k)
        out.push_back(tucnedny_[size_t(month)][size_t(k)]);
    return out;
}

std::vector<int> MarkedDayTable::boldDays(int month) const {
    std::vector<int> out = row(month);
    // Drops the end mark, which is the only entry outside 1..31.
    out.erase(std::remove_if(out.begin(), out.end(), [](int d) { return d < 1 || d > 31; }), out.end());
    return out;
}

std::vector<int> MarkedDayTable::boldDays(int year, int month) const {
    std::vector<int> out;
    // Days the year lacks, such as 31 April or 29 February in a common year, are dropped. A marked
    // 1 March would already be at the front of the ascending list, and the check keeps it from
    // appearing twice.
    for (int d : boldDays(month))
        if (isValidDate(year, month, d))
            out.push_back(d);
    if (month == 3 && !isLeapYear(year) && marked(2, 29) && (out.empty() || out.front() != 1))
        out.insert(out.begin(), 1);
    return out;
}

int MarkedDayTable::pocettucnychdnu(int month) const {
    // An invalid month reports kRowSize, and so does a row with no end mark, as in a table that
    // was never built.
    if (month < 1 || month > 12)
        return kRowSize;
    for (int k = 1; k <= kRowSize; ++k)
        if (tucnedny_[size_t(month)][size_t(k)] == kEndMark)
            return k;
    return kRowSize;
}

QDate MarkedDayTable::next(const QDate &from) const {
    // In from's own month only later days count; each following month starts from 0. Example: from
    // 28.12.2024 with the only mark on 5 January gives 5.1.2025. With no mark at all, the walk
    // ends on leaving December 2025.
    int y = from.year(), m = from.month(), after = from.day();
    for (int months = 0; months < 25; ++months) {
        for (int d : boldDays(y, m))
            if (d > after)
                return QDate(y, m, d);
        after = 0;
        if (++m > 12) {
            if (y > from.year())
                return QDate(); // the second year end: no marked day at all
            m = 1;
            ++y;
        }
    }
    return QDate();
}

QDate MarkedDayTable::previous(const QDate &from) const {
    int y = from.year(), m = from.month(), before = from.day();
    for (int months = 0; months < 25; ++months) {
        const std::vector<int> days = boldDays(y, m);
        for (auto it = days.rbegin(); it != days.rend(); ++it)
            if (*it < before)
                return QDate(y, m, *it);
        // In earlier months every day up to 31 lies below 32.
        before = 32;
        if (--m < 1) {
            if (y < from.year())
                return QDate();
            m = 12;
            --y;
        }
    }
    return QDate();
}

QDate earliestCalendarDay() { return QDate(2001, 1, 1); }

QDate latestCalendarDay(const QDate &today, const QDate &selectionEnd) {
    const QDate shorter = today.addDays(365);
    // A selection ending beyond today + 365 widens the limit, so that selection stays reachable.
    return selectionEnd.isValid() && selectionEnd > shorter ? today.addDays(10000) : shorter;
}

namespace {
// Only the upper bound clamps: any date on or past latest becomes latest.
QDate capped(const QDate &d, const SelectionBounds &b) { return d >= b.latest ? b.latest : d; }

Selection wholeMonth(const QDate &first, const SelectionBounds &b) {
    const QDate start = capped(first, b);
    return {start, capped(QDate(first.year(), first.month(), first.daysInMonth()), b)};
}
} // namespace

Selection moveSelection(SelectionCommand c, const Selection &s, const SelectionBounds &b, int n) {
    // Sunday = 1 .. Saturday = 7, as the calendar counts.
    const int weekday = s.end.dayOfWeek() % 7 + 1;
    switch (c) {
    case SelectionCommand::Today: return {b.today, b.today};
    case SelectionCommand::NextDays:
        // Starts the day after the end. Example: an end on 10 May with n 14 gives 11 to 24 May,
        // and both ends are capped.
        n = std::max(1, n);
        return {capped(s.end.addDays(1), b), capped(s.end.addDays(n), b)};
    case SelectionCommand::WholeWeek: {
        // Finds the Monday of the week that holds s.end: a Wednesday (4) goes back 2 days, a
        // Sunday (1) goes back 6. Only the end date is capped.
        const QDate start = weekday == 1 ? s.end.addDays(-6) : s.end.addDays(-weekday + 2);
        return {start, capped(start.addDays(6), b)};
    }
    case SelectionCommand::NextWeek: {
        // Finds the following Monday: a Wednesday moves 5 days ahead, a Sunday moves 1.
        const QDate start = capped(weekday == 1 ? s.end.addDays(1) : s.end.addDays(-weekday + 9), b);
        return {start, capped(start.addDays(6), b)};
    }
    // Both month commands take their month from s.start, not from s.end.
    case SelectionCommand::WholeMonth: return wholeMonth(QDate(s.start.year(), s.start.month(), 1), b);
    case SelectionCommand::NextMonth: return wholeMonth(QDate(s.start.year(), s.start.month(), 1).addMonths(1), b);
    }
    return s;
}

Selection nextMarkedDay(const MarkedDayTable &t, const Selection &s, const SelectionBounds &b) {
    const QDate d = t.next(s.end);
    // If no day is found, or the day falls on or past latest, s stays as it was.
    if (!d.isValid() || d >= b.latest)
        return s;
    return {d, d};
}

Selection previousMarkedDay(const MarkedDayTable &t, const Selection &s, const SelectionBounds &b) {
    const QDate d = t.previous(s.end);
    // A day on earliest or before it also leaves s unchanged.
    if (!d.isValid() || d <= b.earliest)
        return s;
    return {d, d};
}

int nextDaysFromSetting(const QString &value) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    // Example: "abc" or "0" give 14, "-5" gives 1 and "100" gives 60.
    if (!ok || n == 0)
        return 14;
    return std::clamp(n, 1, 60);
}

} // namespace kx
