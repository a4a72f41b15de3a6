/*
 * Builds what the week planner shows and stores. Day lists for a week merge the own notes with
 * entries from the data file. ExternalEntries reads each record's anniversary days and each task's
 * dates once, and later `between` or `addDays` turns a span of days into entries or marked days.
 * The file also produces the captions, the week label and the day counts for the statistics, reads
 * and writes the planner's settings section, converts note times and line breaks, and produces
 * print rows and their XML packet. `KalendarSelChange` updates a PlannerView and reports which
 * parts changed.
 */
#include "views/week_planner.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "platform/parts.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "records/tasks.h"
#include "reminders/engine.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/section_reading.h"

#include <QHash>

#include <algorithm>

namespace kx {

namespace {
// One space: every day list ends with an item of exactly this text, and the captions are padded
// with it.
const QString kBlank = QStringLiteral(" ");
const QString kSection = QStringLiteral("kalendar");
} // namespace

// dayOfWeek runs from Monday 1 to Sunday 7. A Wednesday (3) moves back 2 days, and a Sunday (7)
// moves back 6, so a Sunday belongs to the week that began the Monday before it.
QDate mondayOf(const QDate &d) { return d.addDays(1 - d.dayOfWeek()); }

// Monday 1 becomes 2, Saturday 6 becomes 7, and Sunday 7 becomes 7 % 7 + 1 = 1.
int sundayFirstWeekday(int mondayFirst) { return mondayFirst % 7 + 1; }
// Inverse of the line above: Sunday 1 becomes (6 % 7) + 1 = 7, Monday 2 becomes 1, and Saturday 7
// becomes 12 % 7 + 1 = 6.
int mondayFirstWeekday(int sundayFirst) { return (sundayFirst + 5) % 7 + 1; }

// A timed entry starts with "HH:MM > ". With the spaces option in multi-line mode, a trailing
// "\n\r" adds an empty line after the entry. The text is cut to 255 characters after these parts
// are added.
QString itemText(const cZaznamvkalendari &e, const WeekOptions &o) {
    QString s;
    if (e.jecasurcen())
        s = e.hodinatext() + QLatin1Char(':') + e.minutatext() + QStringLiteral(" > ");
    s += e.dejobsah(!o.jedenradek);
    if (!o.jedenradek && o.mezery)
        s += QStringLiteral("\n\r");
    return s.left(255);
}

namespace {
// The binary search needs the list sorted by datum in ascending order. Items keep a pointer to the
// entry, so the source list must outlive the WeekLists. Filter 0 takes every day, while 1..7 keeps
// one weekday.
template <class List>
void addWeek(WeekLists &lists, const List &list, const QDate &monday, int filter, const WeekOptions &o, bool external) {
    const double from = dateTimeValue(monday);
    const double to = dateTimeValue(monday.addDays(7));
    // The lists are in date order: start at the Monday, stop at the next one.
    auto it = std::lower_bound(list.begin(), list.end(), from, [](const auto &e, double v) { return e->datum() < v; });
    for (; it != list.end() && (*it)->datum() < to; ++it) {
        const cZaznamvkalendari &e = **it;
        const int wd = e.denvtydnu();
        if (filter != 0 && wd != filter)
            continue;
        // Monday's entries go to lists[0] and Sunday's to lists[6].
        lists[size_t(wd - 1)].append({itemText(e, o), &e, external});
    }
}
} // namespace

// Own notes are added before the data file's entries, so within a day they come first. Every day
// list, including an empty or filtered-out day, ends with a blank item that has no entry pointer.
// An entry whose own text is a single space counts as that blank item.
WeekLists naplntyden(const cSeznamZaznamu &notes, const cSeznamExternich &externals, const QDate &monday, int filter,
                     const WeekOptions &o) {
    WeekLists lists;
    addWeek(lists, notes, monday, filter, o, false);
    addWeek(lists, externals, monday, filter, o, true);
    for (auto &l : lists)
        if (l.isEmpty() || l.last().text != kBlank)
            l.append({kBlank, nullptr, false});
    return lists;
}

QString napisnazevlabelu(const QDate &d) {
    // The weekday text index is 158 + dayOfWeek % 7 + 1, so Sunday gives 159 and Monday gives 160.
    // The month text is 172 + month, so January gives 173.
    return weekdayAndDate(uiText(158 + d.dayOfWeek() % 7 + 1), dayAndMonth(d.day(), uiText(172 + d.month()))) + kBlank;
}

QString dayCaption(const QDate &d, const QDate &today) {
    // The year is appended only when it differs from today's year.
    QString s = kBlank + zvets(napisnazevlabelu(d));
    if (d.year() != today.year())
        s += QString::number(d.year());
    return s;
}

QString napissvatek(const QDate &d) { return jmenadne(d.day(), d.month()).left(255); }

// Returns 52 or 53.
int isoWeeksInYear(int isoYear) {
    // 28 December always lies in the last week of its ISO year.
    return QDate(isoYear, 12, 28).weekNumber();
}

// The first line shows the calendar year. The week count and the year at the end come from the ISO
// year, which can differ near a new year: 1 January can fall in week 52 or 53 of the previous ISO
// year. The second line is indented by seven spaces.
QString weekLabel(const QDate &d) {
    int isoYear = 0;
    const int week = d.weekNumber(&isoYear);
    return zvets(napisnazevlabelu(d)) + QString::number(d.year()) + QLatin1Char('\n') + QString(7, QLatin1Char(' ')) +
           QString::number(week) + QStringLiteral(". ") + uiText(685) + kBlank +
           QString::number(isoWeeksInYear(isoYear)) + kBlank + uiText(686) + kBlank + uiText(687) + kBlank +
           QString::number(isoYear);
}

// Saturdays and Sundays are counted apart, and every other day counts as a workday. Example: a
// 30-day month that starts on a Monday has 4 Saturdays, 4 Sundays and 22 workdays.
MonthDays spocitejdnymesice(int year, int month) {
    MonthDays m;
    const QDate first(year, month, 1);
    m.total = first.daysInMonth();
    for (int i = 0; i < m.total; ++i) {
        const int wd = first.addDays(i).dayOfWeek();
        if (wd == 6)
            ++m.saturdays;
        else if (wd == 7)
            ++m.sundays;
        else
            ++m.workdays;
    }
    return m;
}

// The twelve months summed, so the total is 365 or 366.
MonthDays yearDays(int year) {
    MonthDays y;
    for (int m = 1; m <= 12; ++m) {
        const MonthDays c = spocitejdnymesice(year, m);
        y.total += c.total;
        y.workdays += c.workdays;
        y.saturdays += c.saturdays;
        y.sundays += c.sundays;
    }
    return y;
}

QString statisticsNumbers(const MonthDays &m) {
    // One figure per line, in the same order as the four captions of statisticsCaptions. The two
    // functions must keep that order together.
    return QStringLiteral("%1\n%2\n%3\n%4").arg(m.total).arg(m.workdays).arg(m.saturdays).arg(m.sundays);
}

QString statisticsCaptions() {
    return uiText(690) + QLatin1Char('\n') + uiText(691) + QLatin1Char('\n') + uiText(692) + QLatin1Char('\n') +
           uiText(693);
}

// Both ends are inclusive, because b is the start of the day after `to`. Both lists must be sorted
// by datum, as in addWeek.
std::set<QDate> daysWithEntries(const cSeznamZaznamu &notes, const cSeznamExternich &externals, const QDate &from,
                                const QDate &to) {
    std::set<QDate> out;
    const double a = dateTimeValue(from), b = dateTimeValue(to.addDays(1));
    auto scan = [&](const auto &list) {
        auto it = std::lower_bound(list.begin(), list.end(), a, [](const auto &e, double v) { return e->datum() < v; });
        for (; it != list.end() && (*it)->datum() < b; ++it)
            out.insert((*it)->day());
    };
    scan(notes);
    scan(externals);
    return out;
}

std::set<QDate> daysWithEntries(const cSeznamZaznamu &notes, const ExternalEntries &externals, const QDate &from,
                                const QDate &to) {
    // The notes are scanned against an empty external list, then the anniversary and task days are
    // added from the ExternalEntries.
    std::set<QDate> out = daysWithEntries(notes, cSeznamExternich(), from, to);
    externals.addDays(from, to, out);
    return out;
}

namespace {
// Each month gets a fixed 31 slots, whether or not it has that many days. 29 February gives 31 +
// 28 = 59, and 1 March gives 62.
int slotOf(int d, int m) { return (m - 1) * 31 + d - 1; }
} // namespace

namespace {
// Birth, name day, wedding, death, other, second other: their index in the
// record's dates and their kind text.
struct AnniversarySource {
    int index, text;
};
// Listed in the order of the comment above. Both "other" sources share kind text 8. Only indexes 2
// and 3 can carry a name of their own (see kindOf).
constexpr AnniversarySource kSources[6] = {{1, 5}, {0, 6}, {4, 7}, {5, 426}, {2, 8}, {3, 8}};
} // namespace

ExternalEntries::ExternalEntries(const IniDocument &doc, const QList<int> &years, bool anniversaries, bool tasks)
    : doc_(&doc), years_(years) {
    // Anniversaries are only read when at least one year is given. They then set the span from 1
    // January of the smallest year to 31 December of the largest.
    if (anniversaries && !years.isEmpty()) {
        // One pass over each record's stored bytes for its days and months; the
        // kind texts and names are read only for the entries a week shows. A large
        // file is read in runs of records side by side, as the engine reads it; the
        // runs join in record order.
        // The records there: a count far beyond them walks no more than they are.
        const std::vector<NumberedPlace> present = presentRecords(doc);
        const int count = int(present.size());
        // When the first present record has a negative place, every record is read by its number
        // on one thread.
        const bool byName = count > 0 && present.front().place < 0; // found by name: one thread
        const int parts = byName ? 1 : recordThreads(count);
        struct Found {
            int slot;
            Anniversary a;
        };
        std::vector<std::vector<Found>> found(size_t(std::max(parts, 1)));
        // Splits the records into contiguous runs of near-equal size. The qint64 keeps count * t
        // from overflowing. With 10 records in 3 parts the bounds are 0, 3, 6 and 10, giving runs
        // 0..2, 3..5 and 6..9.
        auto firstOf = [&](int t) { return int(qint64(count) * t / parts); };
        runInParts(parts, [&](int t) {
            std::vector<Found> &out = found[size_t(t)];
            const int first = firstOf(t), last = firstOf(t + 1) - 1;
            out.reserve(size_t(std::max(0, last - first + 1)) * 4);
            for (int i = first; i <= last; ++i) {
                const int n = present[size_t(i)].number;
                const RecordDateValues rd =
                    byName ? readRecordDateValues(doc, n) : readRecordDateValuesAt(doc, present[size_t(i)].place);
                for (int s = 0; s < 6; ++s) {
                    const AnniversarySource &src = kSources[s];
                    int d = 0, m = 0;
                    rd.day[src.index].parseInt(d);
                    rd.month[src.index].parseInt(m);
                    // 29 February counts: some of the years may be leap years.
                    if (m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(2000, m))
                        out.push_back({slotOf(d, m), {n, s}});
                }
            }
        });
        // Parts are joined in part order, so each slot lists its records in record order whatever
        // the thread count.
        for (const std::vector<Found> &part : found)
            for (const Found &f : part)
                bySlot_[f.slot].push_back(f.a);
        // years is known to be non-empty here, so both iterators can be dereferenced.
        const auto [lo, hi] = std::minmax_element(years.begin(), years.end());
        first_ = QDate(*lo, 1, 1);
        last_ = QDate(*hi, 12, 31);
    }
    if (tasks) {
        // The tasks present, however far the stored count reaches.
        for (const NumberedPlace &at : presentTasks(doc)) {
            const int n = at.number;
            const Task task = at.place >= 0 ? readTaskAt(doc, at.place) : readTask(doc, n);
            // At most 1001 dates are read per task.
            const size_t stored = std::min(task.dates.size(), size_t(1001));
            taskTexts_.insert(n, uiText(9) + QStringLiteral(": ") + odlomitkuj(task.text));
            for (size_t k = 0; k < stored; ++k) {
                const kx::TaskDate &date = task.dates[k];
                const int d = date.day.value, m = date.month.value, y = date.year.value;
                // The first invalid date ends the task's dates, and any dates after it are
                // ignored.
                if (!isValidDate(y, m, d))
                    break;
                taskDates_.push_back({int(QDate(y, m, d).toJulianDay()), n});
            }
        }
        // The stable sort keeps tasks that share a day in the order they were read.
        std::stable_sort(taskDates_.begin(), taskDates_.end(),
                         [](const TaskDate &a, const TaskDate &b) { return a.day < b.day; });
        if (!taskDates_.empty()) {
            const QDate a = QDate::fromJulianDay(taskDates_.front().day),
                        b = QDate::fromJulianDay(taskDates_.back().day);
            // The task span is merged with any anniversary span, so first_ and last_ cover both
            // sources.
            first_ = first_.isValid() ? std::min(first_, a) : a;
            last_ = last_.isValid() ? std::max(last_, b) : b;
        }
    }
}

bool ExternalEntries::hasAnniversary(const QDate &d) const {
    return years_.contains(d.year()) && !bySlot_[slotOf(d.day(), d.month())].empty();
}

// The requested days are clipped to first_..last_. The task iterator only moves forward, day by
// day, which relies on taskDates_ being sorted.
cSeznamExternich ExternalEntries::between(const QDate &from, const QDate &to) const {
    cSeznamExternich out;
    if (!doc_ || !from.isValid() || !to.isValid())
        return out;
    const QDate start = std::max(from, first_), end = std::min(to, last_);
    auto task = std::lower_bound(taskDates_.begin(), taskDates_.end(), int(start.toJulianDay()),
                                 [](const TaskDate &t, int day) { return t.day < day; });
    // Caches each record's name, so a record with several anniversaries in the span is named once.
    QHash<int, QString> names;
    // A record's own anniversary names: the stored text when the key is there
    // (even empty), the general kind otherwise.
    auto kindOf = [this](int record, int source) {
        const int index = kSources[source].index;
        // Only the two "other" sources can carry a name of their own, and the record's dates are
        // read again for each such entry.
        if (index == 2 || index == 3) {
            const RecordDateValues rd = readRecordDateValues(*doc_, record);
            if (index == 2 ? rd.udPresent : rd.ud2Present) {
                const QString own = (index == 2 ? rd.ud : rd.ud2).toString();
                // When the key is stored but empty, the kind is an empty string and not the
                // general kind text.
                return own.isNull() ? QString(QLatin1String("")) : own;
            }
        }
        return uiText(kSources[source].text);
    };
    for (QDate d = start; d.isValid() && d <= end; d = d.addDays(1)) {
        const DateTimeValue when = dateTimeValue(d);
        if (years_.contains(d.year()))
            for (const Anniversary &a : bySlot_[slotOf(d.day(), d.month())]) {
                auto name = names.find(a.record);
                if (name == names.end())
                    name = names.insert(a.record, napisjmeno(*doc_, a.record, 1));
                // Anniversary entries are built with 1 before the record number. Task entries are
                // built with 2 before the task number. The text is "kind: name".
                out.push_back(std::make_unique<cExterniZaznamvkalendari>(
                    kindOf(a.record, a.source) + QStringLiteral(": ") + *name, when, false, 1, a.record));
            }
        for (; task != taskDates_.end() && task->day == int(d.toJulianDay()); ++task)
            out.push_back(
                std::make_unique<cExterniZaznamvkalendari>(taskTexts_.value(task->task), when, false, 2, task->task));
    }
    return out;
}

// Anniversary days are clipped to the span. Task days are found by binary search from `from` and
// include `to`.
void ExternalEntries::addDays(const QDate &from, const QDate &to, std::set<QDate> &days) const {
    if (!doc_ || !from.isValid() || !to.isValid())
        return;
    for (QDate d = std::max(from, first_); d.isValid() && d <= std::min(to, last_); d = d.addDays(1))
        if (hasAnniversary(d))
            days.insert(d);
    for (auto t = std::lower_bound(taskDates_.begin(), taskDates_.end(), int(from.toJulianDay()),
                                   [](const TaskDate &t, int day) { return t.day < day; });
         t != taskDates_.end() && t->day <= to.toJulianDay(); ++t)
        days.insert(QDate::fromJulianDay(t->day));
}

// Builds every entry of the whole span in one list, with one entry for each anniversary on each
// day of the chosen years.
cSeznamExternich nacti_ext_seznam(const IniDocument &doc, const QList<int> &years, bool anniversaries, bool tasks) {
    const ExternalEntries e(doc, years, anniversaries, tasks);
    return e.between(e.first(), e.last());
}

QList<int> anniversaryYears(const QDate &selected) {
    const int y = selected.year();
    // The previous, the selected and the next year, so the weeks around a new year also show
    // anniversaries.
    return {y - 1, y, y + 1};
}

PlannerSettings readPlannerSettings(const IniDocument &doc) {
    PlannerSettings s;
    // "shown" is read before the section check. Without the section, every other field keeps its
    // default and hasGeometry stays false.
    s.infoShown = doc.readString(kSection, QStringLiteral("shown"), QStringLiteral("0")) == QLatin1String("1");
    if (!doc.sectionExists(kSection))
        return s;
    s.jedenradek = doc.readInteger(kSection, QStringLiteral("vn1"), 0) == 1;
    s.mezery = doc.readInteger(kSection, QStringLiteral("mz"), 1) != 0;
    s.statistics = doc.readInteger(kSection, QStringLiteral("s"), 1) != 0;
    s.anniversaries = doc.readInteger(kSection, QStringLiteral("zv"), 1) != 0;
    s.tasks = doc.readInteger(kSection, QStringLiteral("zu"), 1) != 0;
    s.maximized = doc.readInteger(kSection, QStringLiteral("m"), 0) == 1;
    s.hasGeometry = true;
    s.left = doc.readInteger(kSection, QStringLiteral("l"), 100);
    s.top = doc.readInteger(kSection, QStringLiteral("t"), 50);
    s.width = doc.readInteger(kSection, QStringLiteral("w"), 50);
    s.height = doc.readInteger(kSection, QStringLiteral("h"), 50);
    return s;
}

// Geometry is written only when asked for and when the window is not maximized. "shown" is always
// set to 1 here. The result is the one rewriteSection returns.
bool writePlannerSettings(IniDocument &doc, const PlannerSettings &s, bool writeGeometry) {
    return rewriteSection(doc, kSection, [&] {
        doc.writeInteger(kSection, QStringLiteral("vn1"), s.jedenradek ? 1 : 0);
        doc.writeInteger(kSection, QStringLiteral("s"), s.statistics ? 1 : 0);
        doc.writeInteger(kSection, QStringLiteral("zv"), s.anniversaries ? 1 : 0);
        doc.writeInteger(kSection, QStringLiteral("zu"), s.tasks ? 1 : 0);
        doc.writeInteger(kSection, QStringLiteral("mz"), s.mezery ? 1 : 0);
        doc.writeInteger(kSection, QStringLiteral("m"), s.maximized ? 1 : 0);
        if (writeGeometry && !s.maximized) {
            doc.writeInteger(kSection, QStringLiteral("l"), s.left);
            doc.writeInteger(kSection, QStringLiteral("t"), s.top);
            doc.writeInteger(kSection, QStringLiteral("w"), s.width);
            doc.writeInteger(kSection, QStringLiteral("h"), s.height);
        }
        doc.writeString(kSection, QStringLiteral("shown"), QStringLiteral("1"));
    });
}

// The time is a fraction of a day: 8:30 gives 510 / 1440. Midnight is stored as one minute (1 /
// 1440). Text that is not a number, or is out of range, gives a default NoteTime.
NoteTime noteTime(const QString &hourText, const QString &minuteText) {
    bool okh = false, okm = false;
    const int h = hourText.trimmed().toInt(&okh);
    const int m = minuteText.trimmed().toInt(&okm);
    if (!okh || !okm || h < 0 || h > 23 || m < 0 || m > 59)
        return {};
    return {true, (h == 0 && m == 0 ? 1 : h * 60 + m) / 1440.0};
}

// Each newline counts twice, matching the CRLF form of noteFromEditor: "a\nb" gives 3 + 1 = 4.
int noteTextLength(const QString &plainText) { return int(plainText.size() + plainText.count(QLatin1Char('\n'))); }

// Existing CRLF pairs are collapsed first so they are not doubled. Then every LF becomes CRLF, and
// a lone CR stays as it is.
QString noteFromEditor(const QString &plainText) {
    QString s = plainText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

// Both CRLF and a lone CR become LF.
QString noteToEditor(const QString &stored) {
    QString s = stored;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {
// Escapes &, < and > and turns control characters other than tab, LF and CR into spaces. Double
// quotes pass through unchanged, and printRows replaces them in the text.
QString xmlValue(const QString &v) {
    QString s;
    s.reserve(v.size() + 8);
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        if (u == '&')
            s += QStringLiteral("&amp;");
        else if (u == '<')
            s += QStringLiteral("&lt;");
        else if (u == '>')
            s += QStringLiteral("&gt;");
        else if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            s += QLatin1Char(' '); // no XML parser reads these
        else
            s += c;
    }
    return s;
}
} // namespace

// Keeps only the notes of the given month, in list order. The date is written only on the first
// row of each run of equal dates. An untimed row gets ten spaces in place of the time.
QList<PrintRow> printRows(const cSeznamZaznamu &notes, int year, int month) {
    QList<PrintRow> rows;
    QString previous;
    for (const auto &n : notes) {
        if (n->rok() != year || n->mesic() != month)
            continue;
        const QString date = QStringLiteral("%1. %2. %3").arg(n->den()).arg(n->mesic()).arg(n->rok());
        PrintRow r;
        if (date != previous) {
            r.datum = date;
            previous = date;
        }
        r.hodina = n->jecasurcen()
                       ? QStringLiteral("(") + n->hodinatext() + QLatin1Char(':') + n->minutatext() + QLatin1Char(')')
                       : QString(10, QLatin1Char(' '));
        QString t = n->dejobsah(true);
        t.remove(QStringLiteral("\r\n"));
        t.replace(QLatin1Char('"'), QLatin1Char('\''));
        r.txt = t.left(255);
        rows << r;
    }
    return rows;
}

QByteArray kalendarXml(const QList<PrintRow> &rows) {
    // A fixed header of ten lines that declares the three string columns and their widths.
    static const char *const header[10] = {
        R"(<?xml version="1.0" standalone="yes"?>)",
        R"(<DATAPACKET Version="2.0">)",
        R"(<METADATA>)",
        R"(<FIELDS>)",
        R"(<FIELD attrname="Datum" fieldtype="string" WIDTH="20"/>)",
        R"(<FIELD attrname="Hodina" fieldtype="string" WIDTH="20"/>)",
        R"(<FIELD attrname="Txt" fieldtype="string" WIDTH="255"/>)",
        R"(</FIELDS>)",
        R"(</METADATA>)",
        R"(<ROWDATA>)",
    };
    QString s;
    for (const char *h : header)
        s += QLatin1String(h) + QStringLiteral("\r\n");
    for (const PrintRow &r : rows)
        s += QStringLiteral("<ROW Datum=\"") + xmlValue(r.datum) + QStringLiteral("\" Hodina=\"") + xmlValue(r.hodina) +
             QStringLiteral("\" Txt=\"") + xmlValue(r.txt) + QStringLiteral("\"/>\r\n");
    s += QStringLiteral("</ROWDATA></DATAPACKET>\r\n");
    // The whole packet is encoded as Windows-1250.
    return cp1250::encode(s);
}

// Each date opens its group on a line of its own, followed by the indented time and text.
QStringList printLines(const QList<PrintRow> &rows) {
    QStringList out;
    for (const PrintRow &r : rows) {
        if (!r.datum.isEmpty())
            out << r.datum;
        out << QStringLiteral("     ") + r.hodina + QStringLiteral("      ") + r.txt;
    }
    return out;
}

} // namespace kx

namespace kx {

// The selected date is always stored. A new week also sets the day flag, even when the weekday
// stays the same, and so does refresh. Example: from Sunday to the next Monday, both the week and
// the day change. From 31 December to 1 January in the same week, the year and month change but
// the week does not.
PlannerChanges KalendarSelChange(PlannerView &v, const QDate &x, bool refresh) {
    PlannerChanges c;
    v.vybranydatum = x;
    const QDate monday = mondayOf(x);
    if (monday != v.pondelityden || x.year() != v.year) {
        c.year = x.year() != v.year;
        c.week = monday != v.pondelityden;
        v.year = x.year();
        v.pondelityden = monday;
    }
    // The same month of another year has other figures (February of a leap year).
    if (x.month() != v.month || c.year) {
        c.month = true;
        v.month = x.month();
    }
    if (x.dayOfWeek() != v.weekday || c.week || refresh) {
        c.day = true;
        v.weekday = x.dayOfWeek();
    }
    return c;
}

} // namespace kx
