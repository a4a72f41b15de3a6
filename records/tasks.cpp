#include "records/tasks.h"

#include "platform/clock.h"
#include "platform/ini_lines.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/state.h"

#include <QPair>

#include <algorithm>

namespace kx {

namespace {

// The date after cur for a task of the given kind; own is the task's own date,
// k the number of the occurrence being computed.
QDate nextDate(int kind, const QDate &cur, const QDate &own, int k, int period) {
    switch (kind) {
    case Yearly: {
        // From the task's own day and month each year, so a 29 February that falls
        // on 1 March in common years comes back to 29 February in leap years.
        const int year = own.year() + k;
        if (isValidDate(year, own.month(), own.day()))
            return QDate(year, own.month(), own.day());
        return QDate(year, 3, 1);
    }
    case Monthly: {
        // From the previous occurrence: a day lowered to a short month's end stays lowered.
        int year = cur.year(), month = cur.month() + 1;
        if (month > 12) {
            month = 1;
            ++year;
        }
        return QDate(year, month, qMin(cur.day(), daysInMonth(year, month)));
    }
    case Weekly: return cur.addDays(7);
    case EveryNDays: return cur.addDays(period);
    default: return QDate();
    }
}

// Digits alone, without a leading zero: the form QString::number gives.
void dropOccurrencesFrom(IniDocument &doc, const QString &section, int k) {
    for (;; ++k) {
        const QString y = taskkey::occurrenceYear(k), d = taskkey::occurrenceDay(k), m = taskkey::occurrenceMonth(k);
        if (!doc.valueExists(section, y) && !doc.valueExists(section, d) && !doc.valueExists(section, m))
            return;
        doc.deleteKey(section, y);
        doc.deleteKey(section, d);
        doc.deleteKey(section, m);
    }
}

void rollOverTask(IniDocument &doc, int n, const QDateTime &now) {
    const QString s = taskSection(n);
    const Task task = readTask(doc, n);
    if (!task.repeats)
        return;
    const int day = task.own().day.value;
    const int month = task.own().month.value;
    int year = task.own().year.value;
    // 999 marks a task without a year (earlier versions wrote it for yearly
    // tasks): its series starts this year, not in the year 1000, which would write
    // a thousand occurrences at every roll-over.
    if (year == kNoYear)
        year = now.date().year();
    if (!isValidDate(year, month, day))
        return; // nothing to count from; the other tasks go on
    const QDate own(year, month, day);

    QDate endDate;
    const bool hasEnd = parseShortDate(task.end, endDate);
    const QDateTime limit = hasEnd ? QDateTime(endDate, QTime(0, 0)) : now.addDays(370);

    const int kind = task.kind;
    int period = task.period;
    if (period < 1)
        period = kDefaultTaskPeriod; // a zero or negative step would never reach the end

    int k = 0;
    if (kind >= Weekly && kind <= Yearly) {
        QDate cur = own;
        for (;;) {
            const QDate next = nextDate(kind, cur, own, k + 1, period);
            if (!next.isValid() || QDateTime(next, QTime(0, 0)) > limit)
                break;
            ++k;
            doc.writeInteger(s, taskkey::occurrenceYear(k), next.year());
            doc.writeInteger(s, taskkey::occurrenceDay(k), next.day());
            doc.writeInteger(s, taskkey::occurrenceMonth(k), next.month());
            cur = next;
        }
        if (hasEnd)
            doc.writeString(s, taskkey::end, shortDate(endDate));
    }
    // Dates of an earlier run beyond the last one now (a changed clock or end)
    // would otherwise still be read as occurrences.
    dropOccurrencesFrom(doc, s, k + 1);
}

} // namespace

namespace {

constexpr unsigned pair(char a, char b) { return unsigned(a) | unsigned(b) << 8; }

// Every key line of a task as it stands: the first of a key that stands twice is
// the one readString finds, so later ones are passed over by a mark (four for
// each date, kept beside the dates).
struct TaskReader {
    explicit TaskReader(Task &task) : t(task) {}
    Task &t;
    uint32_t plainSeen = 0;
    std::vector<uint8_t> dateSeen = std::vector<uint8_t>(1);

    Q_ALWAYS_INLINE bool firstPlain(int field) {
        const bool seen = plainSeen >> field & 1;
        plainSeen |= 1u << field;
        return !seen;
    }
    Q_ALWAYS_INLINE void number(size_t index, StoredNumber TaskDate::*field, int mark,
                                const IniDocument::RawValue &value) {
        if (t.dates.size() <= index) {
            // A date not seen before; a weekly task brings them one by one.
            if (t.dates.size() == index) {
                t.dates.emplace_back();
                dateSeen.push_back(0);
            } else {
                t.dates.resize(index + 1);
                dateSeen.resize(index + 1);
            }
        }
        uint8_t &seen = dateSeen[index];
        if (seen >> mark & 1)
            return;
        seen |= uint8_t(1u << mark);
        StoredNumber &x = t.dates[index].*field;
        // Digits alone, nearly every stored date, read here; the rest as storedNumber reads it.
        const int digits = ini::storedDigits(value);
        if (digits < 0) {
            x = storedNumber(value);
            return;
        }
        x.value = digits;
        x.isNumber = x.given = true;
        x.plain = value.bytes().size() == 1 || value.bytes()[0] != '0';
    }

    Q_ALWAYS_INLINE void operator()(QByteArrayView key, const IniDocument::RawValue &value) {
        const qsizetype n = key.size();
        if (n < 2)
            return;
        const auto *k = reinterpret_cast<const unsigned char *>(key.data());
        size_t index = 0;
        if (n > 2) {
            if (k[2] == '0')
                return;
            for (qsizetype i = 2; i < n; ++i) {
                const unsigned digit = k[i] - unsigned('0');
                // Beyond any series the roll-over writes: a mistyped key makes no huge table.
                if (digit > 9 || index > 100000)
                    return;
                index = index * 10 + digit;
            }
        }
        // Both letters to small ones at once: setting 0x20 where 0x40 is set turns
        // no other byte into a small letter.
        const unsigned two = unsigned(k[0]) | unsigned(k[1]) << 8;
        switch (two | (two >> 1 & 0x2020u)) {
        case pair('d', 'd'): number(index, &TaskDate::day, 0, value); return;
        case pair('m', 'm'): number(index, &TaskDate::month, 1, value); return;
        case pair('y', 'y'): number(index, &TaskDate::year, 2, value); return;
        case pair('p', 'r'): number(index, &TaskDate::lead, 3, value); return;
        case pair('p', 'e'):
            if (n == 2 && firstPlain(0))
                t.repeats = value.toInt(0) == 1;
            return;
        case pair('t', 'p'):
            if (n == 2 && firstPlain(1))
                t.kind = value.toInt(0);
            return;
        case pair('p', 'd'):
            if (n == 2 && firstPlain(2))
                t.period = value.toInt(kDefaultTaskPeriod);
            return;
        case pair('t', 'x'):
            if (n == 2 && firstPlain(3))
                t.text = value.toString();
            return;
        case pair('c', 'h'):
            if (n == 2 && firstPlain(4))
                t.hour = value.toString();
            return;
        case pair('c', 'm'):
            if (n == 2 && firstPlain(5))
                t.minute = value.toString();
            return;
        case pair('e', 'd'):
            if (n == 2 && firstPlain(6))
                t.end = value.toString();
            return;
        default: return;
        }
    }
};

} // namespace

namespace {

// The roll-over writes only the dates of the later occurrences: each takes the
// task's own notice, unless its section holds a pr<k> of its own (an older file).
void ownNoticeForOccurrences(Task &t) {
    const StoredNumber &own = t.own().lead;
    for (size_t k = 1; k < t.dates.size(); ++k)
        if (!t.dates[k].lead.given)
            t.dates[k].lead = own;
}

} // namespace

Task readTask(const IniDocument &doc, int n) {
    Task t;
    TaskReader read(t);
    doc.forEachRawLine(taskSection(n), read);
    ownNoticeForOccurrences(t);
    return t;
}

Task readTaskAt(const IniDocument &doc, int place) {
    Task t;
    TaskReader read(t);
    ini::eachRawLine(doc, place, read);
    ownNoticeForOccurrences(t);
    return t;
}

void writeTask(IniDocument &doc, int n, const Task &task) {
    const QString s = taskSection(n);
    const TaskDate &own = task.own();
    doc.eraseSection(s);
    doc.writeString(s, taskkey::day, QString::number(own.day.value));
    doc.writeString(s, taskkey::month, QString::number(own.month.value));
    doc.writeString(s, taskkey::year, QString::number(own.year.value));
    doc.writeString(s, taskkey::lead, QString::number(own.lead.value));
    if (task.hasTime()) {
        doc.writeString(s, taskkey::hour, task.hour);
        doc.writeString(s, taskkey::minute, task.minute);
    } else {
        doc.deleteKey(s, taskkey::hour);
        doc.deleteKey(s, taskkey::minute);
    }
    doc.writeString(s, taskkey::text, task.text);
    if (!task.repeats) {
        doc.writeString(s, taskkey::repeats, QStringLiteral("0"));
        return;
    }
    doc.writeString(s, taskkey::repeats, QStringLiteral("1"));
    doc.writeString(s, taskkey::end, task.end);
    switch (task.kind) {
    case Weekly: doc.writeString(s, taskkey::kind, QStringLiteral("1")); break;
    case Yearly: doc.writeString(s, taskkey::kind, QStringLiteral("4")); break;
    case Monthly: doc.writeString(s, taskkey::kind, QStringLiteral("2")); break;
    default:
        doc.writeString(s, taskkey::kind, QStringLiteral("3"));
        doc.writeInteger(s, taskkey::period, task.period);
        break;
    }
}

QList<QDate> taskOccurrences(const IniDocument &doc, int n) {
    const Task task = readTask(doc, n);
    QList<QDate> out;
    for (size_t k = 1; k < task.dates.size() && task.dates[k].year.given; ++k) {
        const TaskDate &d = task.dates[k];
        out.append(QDate(d.year.value, d.month.value, d.day.value));
    }
    return out;
}

void rollOverTasks(IniDocument &doc, int n, const QDateTime &now) {
    if (n == 0) {
        for (const NumberedPlace &task : presentTasks(doc))
            rollOverTask(doc, task.number, now);
    } else if (n >= 1 && n <= taskCount(doc)) {
        rollOverTask(doc, n, now);
    }
}

void deleteTask(IniDocument &doc, int n) {
    // A last task whose section a caller erased first still counts.
    const int count = n >= 1 && n <= storedTaskCount(doc) ? std::max(taskCount(doc), n) : 0;
    if (n < 1 || n > count)
        return;
    const QString last = taskSection(count);
    QList<QPair<QString, QString>> lines;
    for (const QString &key : doc.readSection(last))
        lines.append({key, doc.readString(last, key)});
    doc.eraseSection(taskSection(n));
    for (const auto &kv : lines)
        doc.writeString(taskSection(n), kv.first, kv.second);
    doc.eraseSection(last);
    doc.writeString(kTaskCountSection, kTaskCountSection, QString::number(count - 1));
}

QString storeLines(const QStringList &lines) {
    QString out;
    int emptyRun = 0;
    for (const QString &line : lines) {
        emptyRun = line.isEmpty() ? emptyRun + 1 : 0;
        if (emptyRun == 3) {
            // The two empty lines before this one belong to the dropped run too.
            out.chop(2 * kLineMark.size());
            break;
        }
        out += line;
        out += kLineMark;
    }
    return out;
}

QStringList editorLines(const QString &plainText) {
    if (plainText.isEmpty())
        return {};
    QString t = plainText;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

QString storedTextToEditor(const QString &stored) {
    QString t = stored;
    t.replace(kLineMark, QLatin1String("\n"));
    return t;
}

int taskLeadIndex(int days) {
    if (days >= 0 && days <= 7)
        return days;
    if (days == 14)
        return 8;
    if (days == 21)
        return 9;
    return -1;
}

int taskLeadDays(const TaskForm &form) {
    static constexpr int days[] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 21};
    if (form.leadIndex >= 0 && form.leadIndex < 10)
        return days[form.leadIndex];
    if (form.leadIndex >= 10)
        return 30;
    bool ok = false;
    const int kept = form.keptLead.toInt(&ok);
    return ok ? kept : 0;
}

TaskProblem checkTaskDate(const TaskForm &form) {
    if (form.text.trimmed().isEmpty() || form.day <= 0 || form.month <= 0 || form.year <= 0)
        return TaskProblem::Incomplete;
    if (!overdatum(form.day, form.month, form.year))
        return TaskProblem::NoSuchDate;
    return TaskProblem::None;
}

bool taskDateIsPast(const TaskForm &form, const QDate &today) {
    return isValidDate(form.year, form.month, form.day) && QDate(form.year, form.month, form.day) < today;
}

TaskProblem checkTaskRepetition(const TaskForm &form, const QDate &today) {
    if (!form.repeats)
        return TaskProblem::None;
    if (form.hasEnd) {
        // Against the task's own date and today, so an ongoing series saves again.
        const QDate own(form.year, form.month, form.day);
        if (!form.end.isValid() || form.end < today || form.end < own)
            return TaskProblem::BadEnd;
    }
    const int lead = taskLeadDays(form);
    if ((form.kind == EveryNDays && lead > form.period) || (form.kind == Monthly && lead > 31) ||
        (form.kind == Weekly && lead > 7))
        return TaskProblem::LeadTooLong;
    return TaskProblem::None;
}

Task taskFromForm(const TaskForm &form) {
    Task t;
    TaskDate &own = t.own();
    own.day = StoredNumber::of(form.day);
    own.month = StoredNumber::of(form.month);
    own.year = StoredNumber::of(form.year);
    own.lead = StoredNumber::of(taskLeadDays(form));
    if (form.hasTime) {
        t.hour = QString::number(form.hour);
        t.minute = QString::number(form.minute);
    }
    t.text = storeLines(editorLines(form.text));
    t.repeats = form.repeats;
    if (form.repeats) {
        t.end = form.hasEnd ? shortDate(form.end) : QString();
        t.kind = form.kind;
        t.period = form.period;
    }
    return t;
}

int taskProblemText(TaskProblem problem) {
    switch (problem) {
    case TaskProblem::Incomplete: return 340;
    case TaskProblem::NoSuchDate: return 497;
    case TaskProblem::BadEnd: return 506;
    case TaskProblem::LeadTooLong: return 507;
    case TaskProblem::None: break;
    }
    return -1;
}

bool aktualizujukoly(int n, kx::SaveKind kind) {
    if (!kx::recordsState().dataini)
        otevridata();
    kx::rollOverTasks(*kx::recordsState().dataini, n, kx::Clock::now());
    return ulozdata(nullptr, kind);
}

void vymazukol(int n) {
    if (!kx::recordsState().dataini)
        otevridata();
    kx::deleteTask(*kx::recordsState().dataini, n);
    ulozdata();
}

} // namespace kx
