/*
 * Builds the text of the day listing window for one day, or for a range of days ordered by kind or
 * by date. DayListingData reads every present record's and task's dates once, indexes who falls on
 * each day of the year and marks the calendar days that carry an event. MonthCalendar2Click takes
 * that data and a DayListingRequest and hands them to listSingleDay, listByKind or listByDate.
 * singleBlanks then tidies the lines. Names are read lazily and cached on the data, and the data
 * holds a reference to the document, so the document must outlive the data.
 */
#include "views/day_listing.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/section_reading.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace kx {

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kComma = QStringLiteral(", ");
const QString kDash = QStringLiteral(" - ");

// A stored day or month matches only in its plain decimal form ("05" never does).
int plainNumber(const QString &text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v > 0 && QString::number(v) == text ? v : -1;
}

// The same from the stored bytes: digits without a leading zero, read in place.
int plainNumber(const IniDocument::RawValue &value) {
    // Values up to nine bytes that are not flagged isWritten are parsed in place without building
    // a QString; nine digits stay below the int maximum. Other values go through the text form.
    const QByteArrayView b = value.bytes();
    if (value.isWritten() || b.size() > 9)
        return plainNumber(value.toString());
    // Rejecting a leading zero also rejects "0" itself, matching the text form's v > 0 rule.
    if (b.isEmpty() || b.front() == '0')
        return -1;
    int v = 0;
    for (const char c : b) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}
// A task's day or month counts only when stored plainly and positive; -1 never equals a calendar
// day or month.
int plainTaskNumber(const StoredNumber &n) { return n.plain && n.value > 0 ? n.value : -1; }

// Whether a stored day and month fall on the day: 29 February of a common year
// falls on 1 March, the day the reminders announce it.
bool fallsOn(int storedDay, int storedMonth, const QDate &day) {
    // E.g. a stored 29/2 is true on 1 March 2023, but on 1 March 2024 only a stored 1/3 matches,
    // since 29 February exists that year.
    if (storedDay == day.day() && storedMonth == day.month())
        return true;
    return storedDay == 29 && storedMonth == 2 && day.day() == 1 && day.month() == 3 && !isLeapYear(day.year());
}
// Picks the days whose people and task lists are the merged ones built in the constructor.
bool takesLeapDay(const QDate &day) { return day.day() == 1 && day.month() == 3 && !isLeapYear(day.year()); }

// A present value as a text, never null.
QString textOf(const IniDocument::RawValue &value) {
    QString t = value.toString();
    return t.isNull() ? QString(QLatin1String("")) : t;
}

// Event indexes in the record's pre-read table (the order the by-date listing uses).
enum Ev { NameDay, Birth, Other, Other2, Wedding, Death, EvCount };
// One record's six events, read ahead of time. Day and month are plainNumber results (-1 when not
// plain), and year stays kNoYear unless it parses. name0 and name1 are the two name forms, filled
// on first use through the const name accessor, which is why they are mutable.
struct PersonDates {
    int number = 0; // the record's
    int day[EvCount], month[EvCount], year[EvCount];
    QString ud, ud2;
    mutable QString name0, name1;
    mutable bool named0 = false, named1 = false;
    bool on(int e, const QDate &d) const { return fallsOn(day[e], month[e], d); }
    bool knownYear(int e) const { return year[e] != kNoYear; }
};

// occ holds a task's given dates in stored order. In the single-day sort, a key of -1 puts untimed
// tasks before timed ones.
struct TaskDates {
    struct Occ {
        int day, month, year;
    };
    std::vector<Occ> occ;
    QString time; // "(9:05) " or empty
    int key;      // minutes, -1 without a time
    QString text;
};

} // namespace

// Everything a listing needs from the data file, read once per opening of the window.
class DayListingData {
public:
    explicit DayListingData(const IniDocument &doc) : doc_(doc) {
        // eventDays_ is indexed directly by month 1..12 and day 1..31, so index 0 of either is
        // never set.
        auto markDay = [this](int d, int m) {
            if (m >= 1 && m <= 12 && d >= 1 && d <= 31)
                eventDays_[size_t(m)][size_t(d)] = 1;
        };
        // The records and tasks present, however far the stored counts reach.
        const std::vector<NumberedPlace> records = presentRecords(doc);
        people_.resize(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            PersonDates &p = people_[i];
            p.number = records[i].number;
            // A record found at a known place (place >= 0) is read from there; otherwise it is
            // looked up by its number.
            const RecordDateValues rd = records[i].place >= 0 ? readRecordDateValuesAt(doc, records[i].place)
                                                              : readRecordDateValues(doc, p.number);
            for (int e = 0; e < EvCount; ++e) {
                p.day[e] = plainNumber(rd.day[e]);
                p.month[e] = plainNumber(rd.month[e]);
                // The calendar's marks take any whole number, leading zeros and blanks too.
                int d = 0, m = 0;
                // Because the marks use parseInt, a day stored as "05" marks the calendar yet
                // never matches in a listing, where plainNumber gives -1.
                if (rd.day[e].parseInt(d) && rd.month[e].parseInt(m))
                    markDay(d, m);
                // The name day's year stays kNoYear, so knownYear is false for it and no age is
                // ever shown.
                p.year[e] = kNoYear;
                if (e != NameDay)
                    rd.year[e].parseInt(p.year[e]);
            }
            p.ud = rd.udPresent ? textOf(rd.ud) : QString(QLatin1String(""));
            p.ud2 = rd.ud2Present ? textOf(rd.ud2) : QString(QLatin1String(""));
        }
        const std::vector<NumberedPlace> tasks = presentTasks(doc);
        tasks_.resize(tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            TaskDates &t = tasks_[i];
            const Task task = tasks[i].place >= 0 ? readTaskAt(doc, tasks[i].place) : readTask(doc, tasks[i].number);
            for (const TaskDate &date : task.dates) {
                // A task's dates are taken only up to the first one not given; any after that gap
                // are not listed.
                if (!date.given())
                    break;
                // Matching uses plainTaskNumber, while the calendar mark takes any number value,
                // as it does for records.
                t.occ.push_back({plainTaskNumber(date.day), plainTaskNumber(date.month), date.year.valueOr(kNoYear)});
                if (date.day.isNumber && date.month.isNumber)
                    markDay(date.day.value, date.month.value);
            }
            if (task.hasTime()) {
                t.time = QStringLiteral("(") + napiscas(task.hour, task.minute) + QStringLiteral(") ");
                int h = 0, m = 0;
                // h and m start at 0, and the key is minutes since midnight, e.g. 9 and 5 give
                // 545.
                parseIniInteger(task.hour, h);
                parseIniInteger(task.minute, m);
                t.key = h * 60 + m;
            } else {
                t.key = -1;
            }
            t.text = odlomitkuj(task.text);
        }
        // Who falls on each day of the year, in record and task order: a day's
        // listing looks at those alone.
        for (size_t i = 0; i < people_.size(); ++i)
            for (int e = 0; e < EvCount; ++e)
                if (const int slot = slotOf(people_[i].day[e], people_[i].month[e]);
                    slot >= 0 && (peopleBySlot_[slot].empty() || peopleBySlot_[slot].back() != i))
                    peopleBySlot_[slot].push_back(i);
        // As in the records' loop above, checking back() is enough because each record or task is
        // finished before the next. Each slot therefore holds an entry at most once, in ascending
        // order, and occurrences counts repeats later. The pointers aim into tasks_, which is no
        // longer resized.
        for (const TaskDates &t : tasks_)
            for (const TaskDates::Occ &o : t.occ)
                if (const int slot = slotOf(o.day, o.month);
                    slot >= 0 && (tasksBySlot_[slot].empty() || tasksBySlot_[slot].back() != &t))
                    tasksBySlot_[slot].push_back(&t);
        // 1 March of a common year also lists who falls on 29 February, still in
        // record and task order.
        const int leapDay = slotOf(29, 2), marchFirst = slotOf(1, 3);
        // set_union needs both lists sorted, which the filling order gives, and it keeps a shared
        // entry once. E.g. records 2,5 on 1 March and 3,5 on 29 February give 2,3,5.
        std::set_union(peopleBySlot_[marchFirst].begin(), peopleBySlot_[marchFirst].end(),
                       peopleBySlot_[leapDay].begin(), peopleBySlot_[leapDay].end(),
                       std::back_inserter(peopleOnCommonMarchFirst_));
        // Task pointers compare by their position in tasks_, the order in which the slots were
        // filled.
        const auto taskOrder = [this](const TaskDates *a, const TaskDates *b) {
            return a - tasks_.data() < b - tasks_.data();
        };
        std::set_union(tasksBySlot_[marchFirst].begin(), tasksBySlot_[marchFirst].end(), tasksBySlot_[leapDay].begin(),
                       tasksBySlot_[leapDay].end(), std::back_inserter(tasksOnCommonMarchFirst_), taskOrder);
    }

    // A 12×31 grid, e.g. 1 March gives (3-1)*31+0 = 62 and 29 February gives 59. A valid QDate
    // always gets a slot; -1 is only for stored values out of range.
    static int slotOf(int d, int m) { return d >= 1 && d <= 31 && m >= 1 && m <= 12 ? (m - 1) * 31 + d - 1 : -1; }
    // A common-year 1 March answers with the merged list; every other day answers with its own
    // slot.
    const std::vector<size_t> &peopleOn(const QDate &day) const {
        return takesLeapDay(day) ? peopleOnCommonMarchFirst_ : peopleBySlot_[slotOf(day.day(), day.month())];
    }
    const std::vector<const TaskDates *> &tasksOn(const QDate &day) const {
        return takesLeapDay(day) ? tasksOnCommonMarchFirst_ : tasksBySlot_[slotOf(day.day(), day.month())];
    }

    const std::vector<PersonDates> &people() const { return people_; }
    const EventDays &eventDays() const { return eventDays_; }
    const std::vector<TaskDates> &tasks() const { return tasks_; }

    // Any form other than 0 means form 1. The first call for a form reads napisjmeno and later
    // calls return the cached text, so only the records a listing shows are named. The reference
    // stays valid while the data lives.
    const QString &name(size_t i, int form) const {
        const PersonDates &p = people_[i];
        if (form == 0) {
            if (!p.named0) {
                p.name0 = napisjmeno(doc_, p.number, 0);
                p.named0 = true;
            }
            return p.name0;
        }
        if (!p.named1) {
            p.name1 = napisjmeno(doc_, p.number, 1);
            p.named1 = true;
        }
        return p.name1;
    }

    // How often task t falls on the day (each matching stored occurrence counts).
    static int occurrences(const TaskDates &t, const QDate &day) {
        int n = 0;
        for (const TaskDates::Occ &o : t.occ)
            if (fallsOn(o.day, o.month, day) && (o.year == kNoYear || o.year == day.year()))
                ++n;
        return n;
    }

private:
    const IniDocument &doc_;
    std::vector<PersonDates> people_;
    std::vector<TaskDates> tasks_;
    EventDays eventDays_{};
    // Indexed by slotOf; the lists hold indexes into people_ or pointers into tasks_, ascending.
    std::vector<size_t> peopleBySlot_[12 * 31];
    std::vector<const TaskDates *> tasksBySlot_[12 * 31];
    std::vector<size_t> peopleOnCommonMarchFirst_;
    std::vector<const TaskDates *> tasksOnCommonMarchFirst_;
};

namespace {

using ListingData = DayListingData;

QString ageText(int age) { return QString::number(age) + kBlank + slovoroky(age); }

QString distance(const QDate &day, const QDate &today) {
    return zobrazpocetdnu(pocetdnu(day.day(), day.month(), day.year(), today));
}

// A range's line opens with the day and month, then the distance from today, then " - ".
QString datePrefix(const QDate &day, const QDate &today) {
    return dayAndMonth(day.day(), textsState().mesice2pad[day.month()]) + kBlank + distance(day, today) + kDash;
}

// Sunday = 1 .. Saturday = 7, the index of the weekday tables.
int weekdayIndex(const QDate &d) { return d.dayOfWeek() % 7 + 1; }

QString holidayOf(const QDate &day) { return svatekdne(day.day(), day.month()); }

// The pieces are joined as Czech joins them: a blank of their own at either end of
// a distance, a heading that begins with one. The other languages read each line
// with one blank between its words and none at its ends.
void singleBlanks(QStringList &lines) {
    // For any value but 1, runs of blanks collapse and each line is trimmed, e.g. " a  (b) "
    // becomes "a (b)".
    if (textsState().cislojazyka == 1)
        return;
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (QString &line : lines)
        line = line.replace(blanks, kBlank).trimmed();
}

// ---- one day ----

void listSingleDay(const ListingData &data, const DayListingRequest &r, DayListing &out) {
    // Sections follow a fixed order: holiday, name days, births, anniversaries, tasks. Each
    // appears only when it has something. The births heading begins with a blank of its own, while
    // the anniversaries and tasks headings each follow an empty line.
    const QDate day = r.start;
    const int d = day.day(), m = day.month(), y = day.year();
    out.header = uiText(296) + kBlank +
                 weekdayAndDate(textsState().dnytydne[weekdayIndex(day)],
                                dayAndMonth(d, textsState().mesice2pad[m]) + kBlank + QString::number(y)) +
                 distance(day, r.today);
    QStringList &lines = out.lines;
    const auto &people = data.people();

    // Records with their name day here are gathered in record order and bracketed after the
    // calendar's names; the line appears when either part has text.
    QStringList celebrating;
    for (size_t i : data.peopleOn(day))
        if (people[i].on(NameDay, day))
            celebrating << data.name(i, 0);
    const QString collected =
        celebrating.isEmpty() ? QString() : QStringLiteral(" (") + celebrating.join(kComma) + QLatin1Char(')');
    if (const QString h = holidayOf(day); !h.isEmpty())
        lines << zvets(uiText(317)) + QStringLiteral(": ") + h;
    const QString names = jmenadne(d, m);
    if (!names.isEmpty() || !collected.isEmpty())
        lines << uiText(316) + kBlank + names + kBlank + collected;

    bool births = false;
    for (size_t i : data.peopleOn(day)) {
        const PersonDates &p = people[i];
        if (!p.on(Birth, day))
            continue;
        if (!births)
            lines << kBlank + uiText(322) + QLatin1Char(':');
        births = true;
        // The age is the listed year minus the stored year, e.g. born 1986 and listed in 2025
        // gives 39.
        lines << (p.knownYear(Birth) ? data.name(i, 0) + kDash + ageText(y - p.year[Birth]) : data.name(i, 0));
    }

    bool anniversaries = false;
    // The first anniversary brings the empty line and heading; later ones only add their line.
    auto anniversary = [&](const QString &line) {
        if (!anniversaries)
            lines << QString() << uiText(427);
        anniversaries = true;
        lines << line;
    };
    // Other anniversaries of all records come first, then second ones, then weddings and deaths
    // per record, so one record can appear in each pass.
    for (size_t i : data.peopleOn(day))
        if (people[i].on(Other, day))
            anniversary(data.name(i, 0) + QStringLiteral(" (") + people[i].ud + QLatin1Char(')'));
    for (size_t i : data.peopleOn(day))
        if (people[i].on(Other2, day))
            anniversary(data.name(i, 0) + QStringLiteral(" (") + people[i].ud2 + QLatin1Char(')'));
    for (size_t i : data.peopleOn(day)) {
        const PersonDates &p = people[i];
        for (const auto &[e, kind] : {std::pair{Wedding, 7}, std::pair{Death, 426}}) {
            if (!p.on(e, day))
                continue;
            QString line = data.name(i, 0) + QStringLiteral(" (") + uiText(kind) + QLatin1Char(')');
            if (p.knownYear(e))
                line += kDash + ageText(y - p.year[e]);
            anniversary(line);
        }
    }

    // Each occurrence of a task becomes its own entry; stable_sort keeps task order among equal
    // keys.
    struct Entry {
        QString line;
        int key;
    };
    std::vector<Entry> entries;
    for (const TaskDates *tp : data.tasksOn(day))
        for (int k = ListingData::occurrences(*tp, day); k > 0; --k)
            entries.push_back({tp->time + tp->text, tp->key});
    const bool tasks = !entries.empty();
    if (tasks) {
        lines << QString() << uiText(323) + QLatin1Char(':');
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });
        for (const Entry &e : entries)
            lines << e.line;
    }

    // A closing empty line follows unless births, anniversaries and tasks were all present. When
    // none was, the empty-day text follows as well; holidays and name days do not count here.
    if (!(births && anniversaries && tasks))
        lines << QString();
    if (!births && !anniversaries && !tasks)
        lines << uiText(406) + kBlank + uiText(405);
}

// ---- a range ----

bool passes(const DayListingRequest &r, const QDate &day) { return !r.pastFilter || day >= r.today; }

// Walks the range once, collecting at most one line per day in each of five lists, then writes the
// lists that have lines as sections with singular or plural headings. The past filter hides
// earlier days' name days, births and anniversaries, but never holidays or tasks.
void listByKind(const ListingData &data, const DayListingRequest &r, DayListing &out) {
    QStringList holidays, nameDays, births, anniversaries, tasks;
    int taskCount = 0; // one line holds all tasks of a day, and the heading counts the tasks

    const auto &people = data.people();
    for (QDate day = r.start; day <= r.end; day = day.addDays(1)) {
        const int y = day.year();
        const QString prefix = datePrefix(day, r.today);
        if (const QString h = holidayOf(day); !h.isEmpty())
            holidays << prefix + h;
        const bool person = passes(r, day);

        QString line;
        // add opens a day's line with the date prefix and joins later items with a comma; clearing
        // line after each section lets one lambda serve every kind.
        auto add = [&](const QString &item) { line += line.isEmpty() ? prefix + item : kComma + item; };
        if (person) {
            for (size_t i : data.peopleOn(day))
                if (people[i].on(NameDay, day))
                    add(data.name(i, 0));
            if (!line.isEmpty())
                nameDays << line;
            line.clear();
            for (size_t i : data.peopleOn(day)) {
                const PersonDates &p = people[i];
                if (p.on(Birth, day))
                    add(p.knownYear(Birth)
                            ? data.name(i, 0) + QStringLiteral(" (") + ageText(y - p.year[Birth]) + QLatin1Char(')')
                            : data.name(i, 0));
            }
            if (!line.isEmpty())
                births << line;
            line.clear();
            for (size_t i : data.peopleOn(day)) {
                const PersonDates &p = people[i];
                // opening and further pick the name form: other anniversaries use form 0 when they
                // open the day's line and 1 after, weddings and deaths the other way round.
                struct Kind {
                    Ev e;
                    QString text;
                    int opening, further;
                };
                for (const Kind &k : {Kind{Other, p.ud, 0, 1}, Kind{Other2, p.ud2, 0, 1},
                                      Kind{Wedding, uiText(7), 1, 0}, Kind{Death, uiText(426), 1, 0}}) {
                    if (!p.on(k.e, day))
                        continue;
                    const QString &name = data.name(i, line.isEmpty() ? k.opening : k.further);
                    add(name + QStringLiteral(" (") + k.text +
                        (p.knownYear(k.e) ? kComma + ageText(y - p.year[k.e]) : QString()) + QLatin1Char(')'));
                }
            }
            if (!line.isEmpty())
                anniversaries << line;
            line.clear();
        }
        // A day's tasks share one line, so taskCount counts occurrences for the heading to tell
        // one task from several.
        for (const TaskDates *tp : data.tasksOn(day))
            for (int k = ListingData::occurrences(*tp, day); k > 0; --k) {
                // A time already ends in a blank, so a timed task gets two blanks here, which
                // singleBlanks reduces outside cislojazyka 1.
                add(tp->time + kBlank + tp->text);
                ++taskCount;
            }
        if (!line.isEmpty())
            tasks << line;
    }

    QStringList &lines = out.lines;
    const QString colon = QStringLiteral(":");
    // holidays holds one entry per day, so the singular heading means one day with a holiday.
    if (!holidays.isEmpty())
        lines << (holidays.size() == 1 ? uiText(318) + (textsState().cislojazyka == 1 ? QStringLiteral(" :") : colon)
                                       : uiText(319) + colon)
              << holidays;
    if (!nameDays.isEmpty()) {
        // Each separating empty line depends only on the lists in its own condition: births look
        // at name days alone, tasks at name days, births and anniversaries.
        if (!holidays.isEmpty())
            lines << QString();
        lines << (nameDays.size() == 1 ? uiText(320) : uiText(321)) + colon << nameDays;
    }
    if (!births.isEmpty()) {
        if (!nameDays.isEmpty())
            lines << QString();
        lines << uiText(322) + colon << births;
    }
    if (!anniversaries.isEmpty()) {
        if (!nameDays.isEmpty() || !births.isEmpty())
            lines << QString();
        lines << (anniversaries.size() == 1 ? uiText(402) : uiText(403)) << anniversaries;
    }
    if (!tasks.isEmpty()) {
        if (!nameDays.isEmpty() || !births.isEmpty() || !anniversaries.isEmpty())
            lines << QString();
        lines << (taskCount == 1 ? uiText(324) : uiText(323)) + colon << tasks;
    }
    // The closing empty line comes whenever any of these four lists is empty; the no-events text
    // comes only when all five, holidays included, are.
    if (nameDays.isEmpty() || births.isEmpty() || anniversaries.isEmpty() || tasks.isEmpty())
        lines << QString();
    if (holidays.isEmpty() && nameDays.isEmpty() && births.isEmpty() && anniversaries.isEmpty() && tasks.isEmpty())
        lines << uiText(404) + kBlank + uiText(405);
}

// Writes one line per day that has anything, in date order: the holiday, each record's events in
// Ev order, then the tasks. The heading is written just before the first item, so an empty range
// gets only the empty line and the no-events text.
void listByDate(const ListingData &data, const DayListingRequest &r, DayListing &out) {
    QStringList &lines = out.lines;
    bool any = false;
    const auto &people = data.people();
    for (QDate day = r.start; day <= r.end; day = day.addDays(1)) {
        const int y = day.year();
        QString line;
        auto add = [&](const QString &item) {
            if (!any)
                lines << uiText(325) + QLatin1Char(':');
            any = true;
            line += line.isEmpty() ? datePrefix(day, r.today) + item : kComma + item;
        };
        if (const QString h = holidayOf(day); !h.isEmpty())
            add(h + kDash + uiText(317));
        if (passes(r, day)) {
            for (size_t i : data.peopleOn(day)) {
                const PersonDates &p = people[i];
                // kinds follows the Ev order, so index e gives event e's label.
                const QString kinds[EvCount] = {uiText(6), uiText(5), p.ud, p.ud2, uiText(7), uiText(426)};
                for (int e = 0; e < EvCount; ++e) {
                    if (!p.on(e, day))
                        continue;
                    QString item = data.name(i, 0) + kDash + kinds[e];
                    if (e != NameDay && p.knownYear(e))
                        item += QStringLiteral(" (") + ageText(y - p.year[e]) + QLatin1Char(')');
                    add(item);
                }
            }
        }
        // Tasks are listed whatever the past filter says, as in listByKind.
        for (const TaskDates *tp : data.tasksOn(day))
            for (int k = ListingData::occurrences(*tp, day); k > 0; --k)
                add(kBlank + uiText(326) + QStringLiteral(": ") + tp->time + tp->text);
        if (!line.isEmpty())
            lines << line;
    }
    lines << QString();
    if (!any)
        lines << uiText(404) + kBlank + uiText(405);
}

// weekdays is a table indexed 1..7 through weekdayIndex; the caller picks which table.
QString longDate(const QDate &d, const QString *weekdays, bool withYear) {
    QString s = weekdays[weekdayIndex(d)] + kBlank + dayAndMonth(d.day(), textsState().mesice2pad[d.month()]);
    if (withYear)
        s += kBlank + QString::number(d.year());
    return s;
}

} // namespace

QString slovoroky(int n) { return yearWord(n); }

// E.g. start 1 May 2025, end 7 May 2025, latest 31 May 2025: the month condition holds, so
// nextMonth is false, while nextWeek is true since end differs from latest.
DayListingStates dayListingStates(const DayListingRequest &r) {
    DayListingStates s;
    s.nextMonth =
        !(r.end.month() == r.latest.month() && r.end.year() == r.latest.year() && r.latest.year() == r.start.year());
    s.nextWeek = r.end != r.latest;
    const bool single = r.start == r.end;
    s.order = !single;
    s.pastFilter = !single && r.start < r.today;
    return s;
}

// The shared data holds a reference to doc, so doc must outlive every copy of the pointer.
std::shared_ptr<const DayListingData> readDayListingData(const IniDocument &doc) {
    return std::make_shared<const DayListingData>(doc);
}

const EventDays &eventDaysOf(const DayListingData &data) { return data.eventDays(); }

DayListing MonthCalendar2Click(const IniDocument &doc, const DayListingRequest &r) {
    // This overload reads the whole file again on each call; the other reuses data read once.
    return MonthCalendar2Click(DayListingData(doc), r);
}

DayListing MonthCalendar2Click(const DayListingData &data, const DayListingRequest &r) {
    DayListing out;
    // Only the start year is checked, so a range reaching into the next year keeps the state of
    // the start year.
    if (recordsState().rokvelikonoc != r.start.year())
        zjistivelikonoce(r.start.year());
    out.states = dayListingStates(r);
    out.singleDay = r.start == r.end;
    if (out.singleDay) {
        listSingleDay(data, r, out);
        singleBlanks(out.lines);
        return out;
    }
    // The start date shows its year only when the range crosses into another year; the end date
    // always shows it.
    const bool sameYear = r.start.year() == r.end.year();
    out.header = uiText(298) + kBlank + uiText(299) + kBlank + longDate(r.start, textsState().dnytydne2pad, !sameYear) +
                 kBlank + uiText(300) + kBlank + longDate(r.end, textsState().dnytydne2pad, true);
    if (r.byKind)
        listByKind(data, r, out);
    else
        listByDate(data, r, out);
    singleBlanks(out.lines);
    return out;
}

// Ten lines: nine empty ones, with uiText(800) inserted as the second.
QStringList workingNotice() {
    QStringList lines(9);
    lines.insert(1, uiText(800));
    return lines;
}

// A single day uses the dnytydne table in brackets; a range uses dnytydne2pad with both years.
QString listingPrintTitle(const QDate &start, const QDate &end) {
    if (start == end)
        return uiText(297) + QStringLiteral(" (") + longDate(start, textsState().dnytydne, true) + QLatin1Char(')');
    return uiText(298) + QStringLiteral("( ") + uiText(299) + kBlank +
           longDate(start, textsState().dnytydne2pad, true) + kBlank + uiText(300) + kBlank +
           longDate(end, textsState().dnytydne2pad, true) + QLatin1Char(')');
}

} // namespace kx
