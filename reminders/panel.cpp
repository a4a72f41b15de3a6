#include "reminders/panel.h"

#include "platform/parts.h"
#include "records/records.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <deque>

namespace kx {

PanelCounts panelCounts(const IniDocument &doc, int threads) {
    PanelCounts c;
    c.records = recordCount(doc);
    // The death anniversary and the second other anniversary are not counted.
    // The records there: a count far beyond them walks no more than they are.
    const std::vector<NumberedPlace> present = presentRecords(doc);
    auto count = [&doc, &present](int first, int last) {
        int on = 0;
        for (int i = first; i <= last; ++i) {
            const RecordFields f = readRecordFields(doc, present[size_t(i)]);
            for (int kind : {1, 2, 3, 4})
                on += f.flag[kind - 1] == 1;
        }
        return on;
    };
    const int walked = int(present.size());
    // Without places the sections are found by name, which may take one apart: one thread.
    threads = !present.empty() && present.front().place < 0 ? 1 : recordThreads(walked, threads);
    if (threads <= 1) {
        c.reminders = count(0, walked - 1);
    } else {
        // presentRecords took every record section apart that a reading could:
        // reading them then changes nothing in the document.
        std::vector<int> parts(size_t(threads), 0);
        auto firstOf = [&](int t) { return int(qint64(walked) * t / threads); };
        runInParts(threads, [&](int t) { parts[size_t(t)] = count(firstOf(t), firstOf(t + 1) - 1); });
        for (int part : parts)
            c.reminders += part;
    }
    const PanelCounts rest = panelCountsAfterRun(doc, c.reminders);
    c.greetings = rest.greetings;
    c.tasks = rest.tasks;
    return c;
}

PanelCounts panelCountsAfterRun(const IniDocument &doc, int switchedOn) {
    PanelCounts c;
    c.records = recordCount(doc);
    c.reminders = switchedOn;
    c.greetings = doc.readString(kGreetingSection, kCountSection, QStringLiteral("0"));
    c.tasks = doc.readString(kTaskCountSection, kTaskCountSection, QStringLiteral("0"));
    return c;
}

PanelTexts panelTextsFromUi() {
    PanelTexts t;
    t.rowText = {uiText(828), uiText(829), uiText(830), uiText(831), uiText(419)};
    t.yearOne = uiText(312);
    t.yearsFew = uiText(313);
    t.yearsMany = uiText(314);
    t.language = textsState().cislojazyka;
    return t;
}

namespace {

bool rowTakes(int row, RowKind kind) {
    switch (row) {
    case BirthdayRow: return kind == RowKind::Birthday;
    case NameDayRow: return kind == RowKind::NameDay;
    case WeddingRow: return kind == RowKind::Wedding;
    case AnniversaryRow: return kind == RowKind::Other;
    default: // one-off and recurring tasks share the task row
        return kind == RowKind::Task || kind == RowKind::RecurringTask;
    }
}

// Events of the row's kind that fall on the same day as table[from], itself included.
// The table is sorted by days left, so that day's events lie together; events of
// other kinds among them do not end the group.
int groupSize(size_t count, const std::function<const PanelEvent &(size_t)> &at, size_t from, int row) {
    int n = 1;
    for (size_t j = from; j + 1 < count && at(j + 1).daysLeft == at(j).daysLeft; ++j)
        if (rowTakes(row, at(j + 1).kind))
            ++n;
    return n;
}

// An other anniversary's kind text without its mark ("§ Jubileum firmy - 22 rokov"
// gives "Jubileum firmy – 22 rokov"): the dash before the age is the engine's,
// the name's own hyphens stay.
QString anniversaryName(const PanelEvent &e) {
    QString text = e.kindText.mid(1).trimmed();
    if (!e.age.isEmpty()) {
        const qsizetype at = text.lastIndexOf(QStringLiteral(" - ") + e.age + QLatin1Char(' '));
        if (at >= 0)
            text.replace(at, 3, QStringLiteral(" \u2013 "));
    }
    return text;
}

} // namespace

NearestRows nearestRows(const std::vector<PanelEvent> &table, const PanelTexts &texts) {
    return nearestRows(
        table.size(), [&table](size_t i) -> const PanelEvent & { return table[i]; }, texts);
}

NearestRows nearestRows(size_t count, const std::function<const PanelEvent &(size_t)> &at, const PanelTexts &texts) {
    NearestRows rows;
    std::array<bool, PanelRowCount> open;
    std::array<int, PanelRowCount> filled{}, size{};
    for (int r = 0; r < PanelRowCount; ++r) {
        rows[r].append(RotationEntry{texts.rowText[r] + QStringLiteral(": --"), {}, {}, {}});
        open[r] = true;
    }
    const bool czech = texts.language == 1;
    QString ageWord;
    for (size_t t = 0; t < count; ++t) {
        const PanelEvent &e = at(t);
        if (e.name.isEmpty() && e.date.isEmpty())
            break;
        if (!e.age.isEmpty()) {
            switch (pluralForm(texts.language, e.age.toInt())) {
            case Plural::One: ageWord = texts.yearOne; break;
            case Plural::Few: ageWord = texts.yearsFew; break;
            default: ageWord = texts.yearsMany; break;
            }
        }
        bool anyOpen = false;
        for (int r = 0; r < PanelRowCount; ++r) {
            if (!open[r] || !rowTakes(r, e.kind))
                continue;
            if (r == TaskRow && e.daysLeft.toInt() < 0)
                continue;
            const int i = ++filled[r];
            if (i == 1)
                size[r] = groupSize(count, at, t, r);
            const int n = size[r];
            RotationEntry entry;
            // Czech puts the colon after the row text and a blank before the one after
            // the count; the other languages read "Najbližšia úloha (2/3): ".
            entry.label = n > 1 ? (czech ? QStringLiteral("%1: (%2/%3) : ") : QStringLiteral("%1 (%2/%3): "))
                                      .arg(texts.rowText[r])
                                      .arg(i)
                                      .arg(n)
                                : texts.rowText[r] + QStringLiteral(": ");
            entry.name = e.name;
            // The due text begins with its own blank: Czech adds another, the other
            // languages do not (nor after a name that ends in one, as the task
            // editor saves a task's text), and they set a dash, not a hyphen, before the age.
            const QString dueAfter = czech ? QLatin1Char(' ') + e.due
                                     : e.name.endsWith(QLatin1Char(' ')) && e.due.startsWith(QLatin1Char(' '))
                                         ? e.due.mid(1)
                                         : e.due;
            switch (r) {
            case BirthdayRow:
            case WeddingRow:
                if (!e.age.isEmpty())
                    entry.details = (czech ? QStringLiteral(" - ") : QStringLiteral(" \u2013 ")) + e.age +
                                    QLatin1Char(' ') + ageWord;
                entry.details += dueAfter;
                break;
            case NameDayRow: entry.details = e.due; break;
            case AnniversaryRow:
                entry.details = QStringLiteral(", ") + (czech ? e.kindText.mid(1) : anniversaryName(e)) + dueAfter;
                break;
            default: entry.details = dueAfter; break;
            }
            entry.number = e.number;
            if (i == 1)
                rows[r][0] = entry;
            else
                rows[r].append(entry);
            if (i >= n)
                open[r] = false;
        }
        for (int r = 0; r < PanelRowCount; ++r)
            anyOpen = anyOpen || open[r];
        if (!anyOpen)
            break;
    }
    return rows;
}

int nextRotationPosition(const RotationList &list, int pos) {
    const int next = pos + 1;
    if (next < 1 || next > list.size() || list[next - 1].label.isEmpty())
        return 1;
    return next;
}

RotationEntry rotationEntry(const RotationList &list, int pos) {
    if (pos < 1 || pos > list.size())
        return {};
    return list[pos - 1];
}

PanelEvent panelEvent(const EventRow &row) {
    return {row.name,
            row.dayText,
            row.kindText,
            row.dueText,
            QString::number(row.number),
            row.kind,
            QString::number(row.days),
            row.age >= 0 ? QString::number(row.age) : QString()};
}

NearestRows nearestRowsOfTable(const EventTable &table, size_t &read, const PanelTexts &texts) {
    // The rows fill from the first days of the table: only the rows read are made
    // (a deque keeps those handed out in place as more are made).
    const size_t first = firstUpcomingRow(table);
    std::deque<PanelEvent> events;
    NearestRows rows = nearestRows(
        table.size() - first,
        [&events, &table, first](size_t i) -> const PanelEvent & {
            while (events.size() <= i)
                events.push_back(panelEvent(table[first + events.size()]));
            return events[i];
        },
        texts);
    read = events.size();
    return rows;
}

size_t firstUpcomingRow(const EventTable &table) {
    size_t first = 0;
    while (first < table.size() && table[first].isTask() && table[first].days < 0 &&
           !(table[first].name.isEmpty() && table[first].dayText.isEmpty()))
        ++first;
    return first;
}

std::pair<size_t, size_t> panelHead(const std::vector<RowOutline> &rows) {
    auto isTask = [](RowKind k) { return k == RowKind::Task || k == RowKind::RecurringTask; };
    size_t first = 0;
    while (first < rows.size() && isTask(rows[first].kind) && rows[first].days < 0)
        ++first;
    // The first day of each panel row's kind; a kind the table lacks asks for no day.
    int lastDay = 0;
    std::array<bool, PanelRowCount> found{};
    for (size_t i = first; i < rows.size(); ++i) {
        int r = -1;
        switch (rows[i].kind) {
        case RowKind::Birthday: r = BirthdayRow; break;
        case RowKind::NameDay: r = NameDayRow; break;
        case RowKind::Wedding: r = WeddingRow; break;
        case RowKind::Other: r = AnniversaryRow; break;
        case RowKind::Task:
        case RowKind::RecurringTask: r = rows[i].days >= 0 ? TaskRow : -1; break;
        default: break;
        }
        if (r < 0 || found[size_t(r)])
            continue;
        found[size_t(r)] = true;
        lastDay = std::max(lastDay, rows[i].days);
    }
    size_t end = first;
    while (end < rows.size() && rows[end].days <= lastDay)
        ++end;
    return {first, std::min(end + 1, rows.size())};
}

bool keepTableHead(EventTable &table, size_t from, size_t to) {
    size_t keep = std::min(to, table.size());
    while (keep < table.size() && table[keep].days <= 0)
        ++keep;
    from = std::min(from, keep);
    if (from == 0 && keep == table.size())
        return false;
    table.erase(table.begin() + std::ptrdiff_t(keep), table.end());
    table.erase(table.begin(), table.begin() + std::ptrdiff_t(from));
    table.shrink_to_fit();
    return true;
}

} // namespace kx
