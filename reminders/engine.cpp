// Texts here are joined in one allocation each.
#define QT_USE_QSTRINGBUILDER
#include "reminders/engine.h"

#include "platform/heap.h"
#include "platform/ini.h"
#include "platform/parts.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QStringBuilder>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <thread>

namespace kx {

namespace {

// The row kind of a record event kind.
RowKind rowKindOf(int eventKind) {
    static const RowKind kinds[6] = {RowKind::NameDay, RowKind::Birthday, RowKind::Wedding,
                                     RowKind::Other,   RowKind::Death,    RowKind::Other};
    return kinds[eventKind - 1];
}

// Weekday word (accusative) and its preposition, by weekday Sunday first 1..7.
const QString &weekdayWord(int sundayFirst) {
    // Monday is UI text 301 .. Sunday 307.
    return uiText(sundayFirst == 1 ? 307 : 299 + sundayFirst);
}
const QString &weekdayPreposition(int sundayFirst) { return uiText(sundayFirst == 1 ? 809 : 801 + sundayFirst); }

// Due text of a record row: " (ZÍTRA) ", " ( !!! DNES !!! ) ", " (za 5 dnů) ".
QString recordDueText(int days) {
    QString part;
    if (days == 0)
        part = QStringLiteral(" !!! ") + uiText(310) + QStringLiteral(" !!! ");
    else if (days == 1)
        part = uiText(308);
    else if (days == 2)
        part = uiText(309);
    else
        part =
            uiText(279) + QLatin1Char(' ') + QString::number(days) + QLatin1Char(' ') + pluralSlot(days, 251, 251, 252);
    return QStringLiteral(" (") + part + QStringLiteral(") ");
}

// " (stříbrná svatba)". A name that holds the wedding word itself stands alone, for the
// languages that put the word first ("gody z kości słoniowej").
QString weddingName(int age) {
    int slot = 0;
    if (age >= 1 && age <= 15)
        slot = 561 + age;
    else if (age >= 20 && age <= 70 && age % 5 == 0)
        slot = 573 + age / 5;
    else
        return QString();
    const QString &name = uiText(slot), &word = uiText(429);
    if (!word.isEmpty() && name.split(QLatin1Char(' ')).contains(word))
        return QStringLiteral(" (") + name + QLatin1Char(')');
    return QStringLiteral(" (") + name + QLatin1Char(' ') + word + QLatin1Char(')');
}

// Kind text of a record row (column 2); age < 0 when there is none. A deceased
// person's birthday is the anniversary of the birth in languages that say so.
QString kindText(int eventKind, const QString &ownName, int age, bool deceased = false) {
    QString base;
    switch (eventKind) {
    case 1: base = uiText(328) + QLatin1Char(' ') + uiText(6); break;
    case 2: base = deceased ? uiText(kBirthdayOfDeceased) : uiText(5); break;
    case 3: base = uiText(7); break;
    case 5: base = uiText(426); break;
    default: base = ownName; break; // the two other anniversaries carry their own names
    }
    const QString &mark = uiText(329);
    if (age >= 0 && eventKind != 1) {
        if (eventKind == 4 || eventKind == 6)
            return mark + QLatin1Char(' ') + base + QStringLiteral(" - ") + QString::number(age) + QLatin1Char(' ') +
                   yearWord(age);
        if (eventKind == 3)
            base += weddingName(age);
        return mark + QLatin1Char(' ') + QString::number(age) + QStringLiteral(". ") + base;
    }
    if (base.startsWith(uiText(328)) && !uiText(328).isEmpty())
        return base;
    return mark + QLatin1Char(' ') + base;
}

bool kindPassesList(const ListFilter &f, int kind) {
    if (kind == 1)
        return f.nameDays;
    if (kind == 2)
        return f.birthdays;
    return f.anniversaries;
}

bool categoryTicked(const ListFilter &f, const QString &categoryItem) {
    if (f.categories.empty())
        return true;
    for (const auto &item : f.categories)
        if (item.first == categoryItem)
            return item.second;
    return f.categories.front().second; // not in the list: as its first item
}

using RawValue = IniDocument::RawValue;

// Category names by the records' "ka" values: most records share a few.
class Categories {
public:
    explicit Categories(const IniDocument &doc) : doc_(doc) {}
    QString of(const RecordFields &r) {
        if (!r.hasCategory)
            return lookup(QByteArrayView("0"), nullptr);
        if (r.category.isWritten() || r.category.bytes().size() > 16)
            return doc_.readString(kCategorySection, r.category.toString());
        return lookup(r.category.bytes(), &r.category);
    }

private:
    QString lookup(QByteArrayView ka, const RawValue *value) {
        for (const auto &item : items_)
            if (item.first == ka)
                return item.second;
        QString name = doc_.readString(kCategorySection, value ? value->toString() : QStringLiteral("0"));
        if (items_.size() < 64)
            items_.emplace_back(ka.toByteArray(), name);
        return name;
    }
    const IniDocument &doc_;
    std::vector<std::pair<QByteArray, QString>> items_;
};

// ---- texts that many rows share, made once per run ----

struct Civil {
    int year, month, day;
};
Civil civil(int dayNumber) {
    const QDate d = dateFromDayNumber(dayNumber);
    return {d.year(), d.month(), d.day()};
}

// Numbers -1000 .. 999 as texts over one static buffer: rows share them without
// reference counting.
QString numberText(int n) {
    struct Table {
        std::vector<char16_t> chars;
        std::vector<std::pair<int, int>> spans; // offset, length
        Table() {
            // Written digit by digit: two thousand QString::number calls cost a fresh process.
            spans.reserve(2000);
            chars.reserve(2000 * 5);
            for (int i = -1000; i < 1000; ++i) {
                char16_t digits[8];
                int n = 0;
                for (int v = i < 0 ? -i : i; n == 0 || v > 0; v /= 10)
                    digits[n++] = char16_t('0' + v % 10);
                spans.emplace_back(int(chars.size()), n + (i < 0));
                if (i < 0)
                    chars.push_back(u'-');
                while (n > 0)
                    chars.push_back(digits[--n]);
            }
        }
    };
    static const Table table;
    if (n < -1000 || n >= 1000)
        return QString::number(n);
    const auto &span = table.spans[size_t(n + 1000)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(table.chars.data()) + span.first, span.second);
}

// Section names of records as texts over buffers kept for the program's life:
// each record's writes carry its name, and these copies count no references.
// Names of records past 99,999 are made as they are needed.
QString recordSectionText(int n) {
    if (n >= 0 && n < 1000)
        return numberText(n);
    if (n < 1000 || n >= 100000)
        return recordSection(n);
    constexpr int kStride = 5;
    static std::vector<std::unique_ptr<char16_t[]>> blocks(100); // numbers b*1000 .. b*1000+999
    std::unique_ptr<char16_t[]> &block = blocks[size_t(n / 1000)];
    if (!block) {
        block = std::make_unique<char16_t[]>(1000 * kStride);
        for (int i = 0; i < 1000; ++i) {
            int v = n / 1000 * 1000 + i, len = v >= 10000 ? 5 : 4;
            for (int d = len - 1; d >= 0; --d, v /= 10)
                block[size_t(i * kStride + d)] = char16_t('0' + v % 10);
        }
    }
    return QString::fromRawData(reinterpret_cast<const QChar *>(block.get()) + (n % 1000) * kStride,
                                n >= 10000 ? 5 : 4);
}

// Day texts of a date: the day in words (with or without preposition) and "d.m.YYYY".
struct DayTexts {
    QString withPreposition, weekdayOnly;
    bool made = false;
};

class DayTextCache {
public:
    // Days by their place in the span: an index of small numbers, the texts made
    // only for the days that rows fall on.
    DayTextCache(int todayNumber, int todayYear) : today_(todayNumber), year_(todayYear), index_(kSpan, 0) {}
    const DayTexts &get(int dayNumber) {
        const int i = dayNumber - today_ + kBefore;
        if (i < 0 || i >= kSpan) {
            spare_ = make(dayNumber);
            return spare_;
        }
        uint16_t &at = index_[size_t(i)];
        if (!at) {
            made_.push_back(make(dayNumber));
            at = uint16_t(made_.size());
        }
        return made_[at - 1];
    }

private:
    static constexpr int kBefore = 1200, kSpan = 3000;
    DayTexts make(int dayNumber) const {
        const Civil c = civil(dayNumber);
        const int wd = ((dayNumber % 7) + 7 + 6) % 7 + 1;
        DayTexts t;
        // Figures as the language writes them: "14. 12." (Polish "14.12.").
        const QString date = dayMonthNumeric(c.day, c.month);
        const QString &word = weekdayWord(wd);
        t.withPreposition = weekdayPreposition(wd) % QLatin1Char(' ') % word % QLatin1Char(' ') % date;
        t.weekdayOnly =
            word % QLatin1Char(' ') % (c.year != year_ ? dayMonthYearNumeric(c.day, c.month, c.year) : date);
        t.made = true;
        return t;
    }
    int today_, year_;
    std::vector<uint16_t> index_;
    std::deque<DayTexts> made_; // stays in place as it grows
    DayTexts spare_;
};

struct SharedTexts {
    QString recordDueCache[366];
    QString recordDue(int days) {
        if (days < 0 || days > 365)
            return recordDueText(days);
        QString &t = recordDueCache[days];
        if (t.isNull())
            t = recordDueText(days);
        return t;
    }
    QString nameDayText;
    // Kind texts with an age for birthdays, weddings and deaths, by age 0..199.
    std::vector<QString> aged[6];
    SharedTexts() {
        for (int k = 0; k < 6; ++k) {
            if (k == 1 || k == 2 || k == 4)
                aged[k].resize(200);
        }
        nameDayText = kindText(1, QString(), -1);
    }
    // Due texts of tasks without a time, by days -1000 .. 999.
    std::vector<QString> taskDueCache = std::vector<QString>(2000);
    QString taskDue(int days) {
        if (days < -1000 || days >= 1000)
            return zobrazpocetdnu(days);
        QString &t = taskDueCache[size_t(days + 1000)];
        if (t.isNull())
            t = zobrazpocetdnu(days);
        return t;
    }
    QString kind(int eventKind, const QString &ownName, int age) {
        if (eventKind == 1)
            return nameDayText;
        std::vector<QString> &cache = aged[size_t(eventKind - 1)];
        if (age >= 0 && size_t(age) < cache.size()) {
            QString &t = cache[size_t(age)];
            if (t.isNull())
                t = kindText(eventKind, ownName, age);
            return t;
        }
        return kindText(eventKind, ownName, age);
    }
};

// A due or listed event before its texts are made: enough to sort it and to
// build its row afterwards, in the table's final order. Sixteen bytes: the main
// window's run holds one for every flagged event of the file.
struct Candidate {
    int days;        // days left; the occurrence falls on today's number + days
    int source;      // index into the records or tasks read
    int age;         // -1: none
    int16_t minutes; // a task's time of day (-1 none .. 1439): tasks go by it within a day
    uint8_t kind;    // 1..6 record event kind, 0 task
};
static_assert(sizeof(Candidate) == 16);
static_assert(sizeof(KeyWrite) == 8);

// Within a day the records first, then the tasks by their time, those without one first.
int secondaryKey(const Candidate &c) { return c.kind ? 0 : 2 + c.minutes; }

// A record read with events kept: where its texts are, made as it is read or
// (when only some rows are made) as its first row is made.
struct RecordRef {
    int n = 0;
    int place = -1; // of its section in the document, -1: found by its name
    int texts = -1; // index into Collected::texts, -1 not yet made
};

RecordFields fieldsOf(const IniDocument &doc, const RecordRef &rec) {
    return rec.place >= 0 ? readRecordFieldsAt(doc, rec.place) : readRecordFields(doc, rec.n);
}

// What a record's rows show.
struct RecordTexts {
    QString name, category;
    QString ownName[2]; // of the two other anniversaries
    bool deceased = false;
};

RecordTexts recordTexts(const RecordFields &r, Categories &categories, const QString *category) {
    RecordTexts t;
    t.name = r.shownName();
    t.deceased = r.deceased();
    for (int i = 0; i < 2; ++i)
        if (r.hasOwnName[i])
            t.ownName[i] = r.ownName[i].toString();
    t.category = category ? *category : categories.of(r);
    return t;
}

struct PreparedTask {
    int n = 0;
    QString text, suffix;
    int minutes = -1;
    bool recurring = false;
};

struct Collected {
    std::vector<RecordRef> records;
    std::vector<RecordTexts> texts;
    std::vector<PreparedTask> tasks;
    std::vector<Candidate> candidates; // in the order of adding
    int switchedOn = 0;                // EngineResult::switchedOn of the records collected
};

// What the walk over the records reads alike for every record. Read only while
// the records are collected, by every thread that collects some of them.
struct RecordWalk {
    const EngineInput &in;
    // The records there, in number order: a count far beyond them costs nothing.
    std::vector<NumberedPlace> present;
    int todayYear = 0, todayNumber = 0;
    bool list = false, showAll = false;
    // Only some rows will be made: a record's texts wait for its first row.
    bool later = false;
    int leads[6] = {};
    QString noCategory;

    explicit RecordWalk(const EngineInput &input)
        : in(input), present(presentRecords(*input.doc)), todayYear(input.today.year()),
          todayNumber(dayNumber(input.today)), list(input.mode == EngineMode::List),
          showAll(input.mode != EngineMode::CurrentReminders), later(bool(input.choose) && !list),
          noCategory(QStringLiteral("*") + uiText(545)) {
        for (int k = 1; k <= 6; ++k)
            leads[k - 1] = in.settings.notices.ofEventKind(k).days;
    }
    // The records' categories are looked up as they are collected.
    bool readsCategories() const { return list || !later; }
    // Sections found by name may be taken apart as they are read: one thread then.
    bool byName() const { return !present.empty() && present.front().place < 0; }
};

// The present records first .. last (indices into RecordWalk::present), appended
// to c and writes in record order.
void collectRecords(const RecordWalk &w, int first, int last, Collected &c, Categories &categories,
                    std::vector<KeyWrite> &writes) {
    const EngineInput &in = w.in;
    const int todayYear = w.todayYear, todayNumber = w.todayNumber;
    const bool list = w.list;

    QString category;
    for (int at = first; at <= last; ++at) {
        RecordRef rec;
        rec.n = w.present[size_t(at)].number;
        rec.place = w.present[size_t(at)].place;
        const int n = rec.n;
        const RecordFields r = fieldsOf(*in.doc, rec);
        // The flags of the four kinds the statistics count; death and the second other anniversary are not.
        for (int i = 0; i < 4; ++i)
            c.switchedOn += r.flag[i] == 1;
        bool categoryPasses = true, prepared = false, kept = false;
        for (int k = 1; k <= 6; ++k) {
            const int i = k - 1;
            const int day = r.day[i], month = r.month[i];
            if (r.flag[i] != 1 && (day == 0 || month == 0))
                continue;
            // A day that no year has (31.4., or a flag without a date) is passed over.
            if (!isValidDate(2000, month, day))
                continue;
            // The next occurrence: this year's when it is today or later, else next year's;
            // 29 February of a common year runs on to 1 March.
            int occurrenceYear = todayYear;
            int next = dayNumber(todayYear, month, day);
            if (next < todayNumber)
                next = dayNumber(++occurrenceYear, month, day);
            const int days = next - todayNumber;

            const int t = in.autostartPhase ? r.dismissal[i] : r.threshold[i];
            const int year = k == 1 ? todayYear : r.year[i];
            const int lead = r.lead[i] > 0 ? r.lead[i] : w.leads[i];

            if (!prepared && list) {
                prepared = true;
                category = categories.of(r);
                categoryPasses = categoryTicked(in.filter, category.isEmpty() ? w.noCategory : category);
            }

            const bool filtered = list ? !(kindPassesList(in.filter, k) && categoryPasses) : r.flag[i] != 1;

            // An event that has passed (it is again further off than its lead) forgets its stop.
            // Keys that already hold these values are not written again.
            if (t < days && days > lead && t != 0) {
                if (!r.hasThreshold[i] || r.threshold[i] != -1)
                    writes.push_back({n, 'x', k, -1});
                if (!r.hasDismissal[i] || r.dismissal[i] != 0)
                    writes.push_back({n, 'y', k, 0});
            }

            const bool due = (days > 0 && days <= lead && t < days) || days == 0;
            if (filtered || !(due || w.showAll))
                continue;
            const bool hasYear = k != 1 && year != 0 && year != kNoYear;
            c.candidates.push_back({days, int(c.records.size()), hasYear ? occurrenceYear - year : -1, 0, uint8_t(k)});
            kept = true;
        }
        if (!kept)
            continue;
        if (!w.later) {
            rec.texts = int(c.texts.size());
            c.texts.push_back(recordTexts(r, categories, list ? &category : nullptr));
        }
        c.records.push_back(rec);
    }
}

// Appends the records of a part collected apart (later records) as if they had
// been collected into `into` right after what it holds; the part's candidates
// stay where they are, for the sort to take them from there.
void appendRecords(Collected &into, Collected &part) {
    const int texts = int(into.texts.size());
    for (RecordRef &rec : part.records)
        if (rec.texts >= 0)
            rec.texts += texts;
    into.switchedOn += part.switchedOn;
    into.records.insert(into.records.end(), part.records.begin(), part.records.end());
    std::move(part.texts.begin(), part.texts.end(), std::back_inserter(into.texts));
    part.records = {};
    part.texts = {};
}

// The tasks there (presentTasks) at their places: the document is only read, so
// that this may run beside the threads that collect the records.
void collectTasks(const EngineInput &in, Collected &c, const std::vector<NumberedPlace> &present) {
    const IniDocument &doc = *in.doc;
    const QDate &today = in.today;
    const int todayYear = today.year();
    const int todayNumber = dayNumber(today);
    const bool list = in.mode == EngineMode::List;
    const bool showAll = in.mode != EngineMode::CurrentReminders;
    if (list && !in.filter.tasks)
        return;
    std::vector<int> shown; // dates of the current task already in the table
    for (const NumberedPlace &at : present) {
        const int n = at.number;
        const Task task = at.place >= 0 ? readTaskAt(doc, at.place) : readTask(doc, n);
        const bool recurring = task.repeats;
        const bool yearly = recurring && task.kind == Yearly;
        QDate end;
        const bool hasEnd = recurring && parseShortDate(task.end, end);
        const int endNumber = hasEnd ? dayNumber(end) : 0;
        const bool ended = list && in.filter.recurringOnce && recurring && today > (hasEnd ? end : QDate(2050, 1, 1));
        const bool timed = task.hasTime();
        const int minutes = timed ? task.hour.toInt() * 60 + task.minute.toInt() : -1;
        const int source = int(c.tasks.size());

        shown.clear();
        int seriesCandidate = -1; // an ended series keeps its last occurrence only
        bool kept = false;
        for (size_t occ = 0; occ < task.dates.size(); ++occ) {
            const TaskDate &o = task.dates[occ];
            const int dd = o.day.value, mm = o.month.value, yy = o.year.valueOr(kNoYear);
            if (occ > 0 && (dd == 0 || mm == 0 || yy == 0))
                break;
            int dn = 0;
            if (yy == kNoYear || yearly) {
                if (!isValidDate(2000, mm, dd))
                    continue;
                dn = dayNumber(todayYear, mm, dd);
                if (dn < todayNumber)
                    dn = dayNumber(todayYear + 1, mm, dd);
            } else if (isValidDate(yy, mm, dd)) {
                dn = dayNumber(yy, mm, dd);
            } else {
                continue; // no such day: this occurrence is passed over
            }
            // A yearly series maps all its stored occurrences to the coming date: show it once,
            // and never past the series' end.
            if (hasEnd && dn > endNumber)
                continue;
            // Kept sorted; stored occurrences come in date order, so this is mostly an append.
            const auto at = std::lower_bound(shown.begin(), shown.end(), dn);
            if (at != shown.end() && *at == dn)
                continue;
            shown.insert(at, dn);
            const int days = dn - todayNumber;

            const bool filtered = list && recurring && days < 0 && in.filter.recurringOnce && task.end.isEmpty();
            const bool included = (days >= 0 && days <= o.lead.value) || (showAll && !filtered);
            if (!included)
                continue;
            kept = true;
            const Candidate cand{days, source, -1, int16_t(std::clamp(minutes, -1, 1439)), 0};
            if (ended && seriesCandidate >= 0) {
                c.candidates[size_t(seriesCandidate)] = cand;
            } else {
                c.candidates.push_back(cand);
                if (ended)
                    seriesCandidate = int(c.candidates.size()) - 1;
            }
            if (list && in.filter.recurringOnce && recurring && !ended)
                break; // the first shown occurrence stands for the series
        }
        if (!kept)
            continue;
        PreparedTask t;
        t.n = n;
        t.text = odlomitkuj(task.text);
        t.minutes = minutes;
        t.suffix = timed ? dueTimeSuffix(task.hour, task.minute) : QString();
        t.recurring = recurring;
        c.tasks.push_back(std::move(t));
    }
}

// The candidates of one engine run: the records' in runs of record numbers, then
// the tasks', each run as it was collected (in the order of adding).
struct CandidateRuns {
    std::vector<std::vector<Candidate>> records; // in record order
    std::vector<int> recordBase;                 // index of each run's first record in Collected::records
    std::vector<Candidate> tasks;
    bool inParts = false; // the records were collected in parts (a large file)
};

// Buffers that a run over a large file fills and the next one fills again (a
// refresh of the main window, the timer's run): kept by the thread that runs the
// engine, emptied, so that a run does not fault in fresh pages for them (the
// heap's free pages go back to the system after a refresh). Only runs whose
// records go in parts keep them: a small file's idle program keeps nothing more.
struct KeptBuffers {
    std::vector<std::vector<Candidate>> candidates; // the parts' runs
    std::vector<RowOutline> outline;
};

KeptBuffers &keptBuffers() {
    thread_local KeptBuffers kept;
    return kept;
}

// Collects the records into c and writes, and the tasks into c after them; their
// candidates into runs. With several threads the records go in runs of numbers,
// each into a part of its own, taken by whichever thread is free (the calling
// thread first reads the tasks); the parts join in record order, so rows, their
// order and the writes are those of one thread. While they run the document is
// only read: every section that a reading could take apart is taken apart before
// they start.
void collectAll(const EngineInput &in, Collected &c, CandidateRuns &runs, Categories &categories,
                std::vector<KeyWrite> &writes) {
    const RecordWalk walk(in);
    const int count = int(walk.present.size());
    const bool readsTasks = in.mode != EngineMode::List || in.filter.tasks;
    const std::vector<NumberedPlace> taskPlaces = readsTasks ? presentTasks(*in.doc) : std::vector<NumberedPlace>();
    const bool byName = walk.byName() || (!taskPlaces.empty() && taskPlaces.front().place < 0);
    const int threads = byName ? 1 : recordThreads(count, in.threads);
    c.records.reserve(std::min<size_t>(size_t(count), 100000));
    Collected taskPart;
    if (threads <= 1) {
        collectRecords(walk, 0, count - 1, c, categories, writes);
        runs.records.push_back(std::move(c.candidates));
        runs.recordBase.push_back(0);
        c.candidates = {};
        if (readsTasks)
            collectTasks(in, taskPart, taskPlaces);
    } else {
        if (walk.readsCategories())
            (void)in.doc->valueExists(kCategorySection, QStringLiteral("0")); // taken apart here, read by all
        struct Part {
            Collected collected;
            std::vector<KeyWrite> writes;
        };
        // Runs small enough that the threads end together on a busy machine, large
        // enough that a part costs little beside its records.
        constexpr int kRun = 500;
        const int parts = (count + kRun - 1) / kRun;
        std::vector<Part> part(static_cast<size_t>(parts));
        std::vector<std::vector<Candidate>> &kept = keptBuffers().candidates;
        for (size_t i = 0; i < part.size() && i < kept.size(); ++i) {
            part[i].collected.candidates = std::move(kept[i]);
            part[i].collected.candidates.clear();
        }
        kept.clear();
        runs.inParts = true;
        std::atomic<int> nextRun{0};
        auto work = [&](Categories &cats) {
            for (int i; (i = nextRun.fetch_add(1, std::memory_order_relaxed)) < parts;) {
                Part &p = part[size_t(i)];
                const int first = i * kRun, last = std::min(count, first + kRun) - 1;
                const size_t records = size_t(last - first + 1);
                p.collected.records.reserve(records);
                p.collected.candidates.reserve(records * 6);
                p.writes.reserve(records * 12);
                collectRecords(walk, first, last, p.collected, cats, p.writes);
            }
        };
        runInParts(threads, [&](int t) {
            if (t == 0) {
                if (readsTasks)
                    collectTasks(in, taskPart, taskPlaces);
                work(categories);
            } else {
                Categories own(*in.doc); // its cache is its own
                work(own);
            }
        });
        runs.records.reserve(part.size());
        for (Part &p : part) {
            runs.recordBase.push_back(int(c.records.size()));
            runs.records.push_back(std::move(p.collected.candidates));
            appendRecords(c, p.collected);
            writes.insert(writes.end(), p.writes.begin(), p.writes.end());
        }
    }
    c.tasks = std::move(taskPart.tasks);
    runs.tasks = std::move(taskPart.candidates);
}

using SortedCandidates = std::vector<Candidate, LargeArrayAllocator<Candidate>>;

// One stable counting pass: the candidates of the runs, in their order, into `to`
// by key(candidate) in 0 .. range-1.
template <class Key>
void countingPass(const std::vector<const std::vector<Candidate> *> &from, Candidate *to, size_t range, Key key) {
    std::vector<size_t> start(range + 1, 0);
    for (const std::vector<Candidate> *run : from)
        for (const Candidate &cand : *run)
            ++start[size_t(key(cand)) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    for (const std::vector<Candidate> *run : from)
        for (const Candidate &cand : *run)
            to[start[size_t(key(cand))]++] = cand;
}

// The runs' candidates in one table, days left first; within a day records stay
// in record order ahead of the tasks, and the tasks go by their time, those
// without one first: the order of one stable sort of the candidates as they were
// added. A record's source becomes its index in Collected::records. Two stable
// counting passes straight from the runs when the days span a usual range (the
// tasks' first by their time), a comparison sort otherwise.
SortedCandidates sortCandidates(CandidateRuns &runs) {
    for (size_t r = 0; r < runs.records.size(); ++r)
        for (Candidate &cand : runs.records[r])
            cand.source += runs.recordBase[r];
    // The tasks by their time first (the records all share the first key).
    if (runs.tasks.size() > 1) {
        std::vector<Candidate> byTime(runs.tasks.size());
        countingPass({&runs.tasks}, byTime.data(), 1442, secondaryKey);
        runs.tasks.swap(byTime);
    }
    std::vector<const std::vector<Candidate> *> all;
    all.reserve(runs.records.size() + 1);
    for (const auto &run : runs.records)
        all.push_back(&run);
    all.push_back(&runs.tasks);
    size_t total = 0;
    int lo = INT_MAX, hi = INT_MIN;
    for (const std::vector<Candidate> *run : all) {
        total += run->size();
        for (const Candidate &cand : *run)
            lo = std::min(lo, cand.days), hi = std::max(hi, cand.days);
    }
    SortedCandidates out(total);
    if (!total)
        return out;
    // Then all by days, stable: from the runs in their order straight into the table.
    if (qint64(hi) - lo <= 400000) {
        countingPass(all, out.data(), size_t(hi - lo) + 1, [lo](const Candidate &cand) { return cand.days - lo; });
        return out;
    }
    Candidate *to = out.data();
    for (const std::vector<Candidate> *run : all)
        to = std::copy(run->begin(), run->end(), to);
    std::stable_sort(out.begin(), out.end(), [](const Candidate &a, const Candidate &b) { return a.days < b.days; });
    return out;
}

void recordRow(EventRow &row, const Candidate &cand, RecordRef &rec, Collected &c, const IniDocument &doc,
               Categories &categories, DayTextCache &dayTexts, SharedTexts &texts, int todayNumber) {
    if (rec.texts < 0) {
        rec.texts = int(c.texts.size());
        c.texts.push_back(recordTexts(fieldsOf(doc, rec), categories, nullptr));
    }
    const RecordTexts &t = c.texts[size_t(rec.texts)];
    const int k = cand.kind;
    const int next = todayNumber + cand.days;
    const DayTexts &dt = dayTexts.get(next);
    row.eventKind = k;
    row.number = rec.n;
    row.days = cand.days;
    row.name = t.name;
    row.dayText = dt.withPreposition;
    row.kindText = k == 4                 ? kindText(k, t.ownName[0], cand.age)
                   : k == 6               ? kindText(k, t.ownName[1], cand.age)
                   : k == 2 && t.deceased ? kindText(k, QString(), cand.age, true)
                                          : texts.kind(k, QString(), cand.age);
    row.dueText = texts.recordDue(cand.days);
    row.kind = rowKindOf(k);
    row.date = dateFromDayNumber(next);
    row.age = cand.age >= 0 ? cand.age : -1;
    row.deceased = t.deceased;
    row.category = t.category;
}

void taskRow(EventRow &row, const Candidate &cand, const PreparedTask &task, DayTextCache &dayTexts, SharedTexts &texts,
             int todayNumber) {
    const int next = todayNumber + cand.days;
    const DayTexts &dt = dayTexts.get(next);
    row.eventKind = 0;
    row.number = task.n;
    row.days = cand.days;
    row.minutes = task.minutes;
    row.name = task.text;
    row.dayText = dt.weekdayOnly;
    row.dueText = task.suffix.isEmpty() ? texts.taskDue(cand.days) : zobrazpocetdnu(cand.days, task.suffix);
    row.kind = task.recurring ? RowKind::RecurringTask : RowKind::Task;
    row.date = dateFromDayNumber(next);
}

} // namespace

QString dismissalKey(int eventKind) { return recordKeyText(eventKey(RecordKey::Dismissal, eventKind)); }
QString thresholdKey(int eventKind) { return recordKeyText(eventKey(RecordKey::Threshold, eventKind)); }
QString reminderFlagKey(int eventKind) { return recordKeyText(eventKey(RecordKey::Flag, eventKind)); }

// An outline this long is kept for the next run (the candidates of some 2,500
// people): below it, its pages come and go with the heap's.
constexpr size_t kKeptOutlineFrom = size_t(1) << 14;

EngineResult runEngine(const EngineInput &in) {
    EngineResult out;
    if (!in.doc)
        return out;
    Collected c;
    CandidateRuns runs;
    // Sized once (pages are only taken as they are filled): a file without the
    // threshold keys gets two writes per event, and growing by copies would touch
    // twice the memory. The sections there bound it, not a count that says more.
    const size_t records = size_t(std::max(0, recordCount(*in.doc)));
    out.writes.reserve(std::min<size_t>(std::min<size_t>(records, size_t(in.doc->sectionCount())) * 12, 1000000));
    Categories categories(*in.doc);
    collectAll(in, c, runs, categories, out.writes);
    out.switchedOn = c.switchedOn;
    const SortedCandidates sorted = sortCandidates(runs);
    KeptBuffers &kept = keptBuffers();
    if (runs.inParts) {
        kept.candidates = std::move(runs.records);
        for (std::vector<Candidate> &run : kept.candidates)
            run.clear();
    }
    runs = CandidateRuns();
    size_t from = 0, to = sorted.size();
    if (in.choose) {
        // Taken out while it is used: a chooser that ran the engine itself would find none.
        const bool keep = sorted.size() >= kKeptOutlineFrom;
        std::vector<RowOutline> outline = keep ? std::move(kept.outline) : std::vector<RowOutline>();
        outline.clear();
        outline.reserve(sorted.size());
        for (const Candidate &cand : sorted)
            outline.push_back({cand.days, cand.kind                                ? rowKindOf(cand.kind)
                                          : c.tasks[size_t(cand.source)].recurring ? RowKind::RecurringTask
                                                                                   : RowKind::Task});
        const auto chosen = in.choose(outline);
        to = std::min(chosen.second, to);
        from = std::min(chosen.first, to);
        if (keep)
            keptBuffers().outline = std::move(outline);
    }
    const int todayNumber = dayNumber(in.today);
    DayTextCache dayTexts(todayNumber, in.today.year());
    SharedTexts texts;
    out.rows.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
        const Candidate &cand = sorted[i];
        if (cand.kind)
            recordRow(out.rows.emplace_back(), cand, c.records[size_t(cand.source)], c, *in.doc, categories, dayTexts,
                      texts, todayNumber);
        else
            taskRow(out.rows.emplace_back(), cand, c.tasks[size_t(cand.source)], dayTexts, texts, todayNumber);
    }
    // With Upz "2" an event shown at an autostart is shown at that one only.
    if (in.mode == EngineMode::CurrentReminders && in.autostartPhase && in.settings.upz == 2)
        for (const Candidate &cand : sorted)
            if (cand.kind)
                out.writes.push_back({c.records[size_t(cand.source)].n, 'y', cand.kind, cand.days});
    return out;
}

int recordThreads(int records, int asked) {
    if (asked > 0)
        return std::min(asked, std::max(records, 1));
    constexpr int kPerThread = 2000, kMaxThreads = 4;
    if (records < 2 * kPerThread)
        return 1;
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(std::min(records / kPerThread, cores), 1, kMaxThreads);
}

QString KeyWrite::section() const { return recordSectionText(record); }
QString KeyWrite::key() const {
    const int kind = std::clamp(int(eventKind), 1, 6);
    return recordKeyText(eventKey(letter == 'y' ? RecordKey::Dismissal : RecordKey::Threshold, kind));
}

void applyWrites(IniDocument &doc, const std::vector<KeyWrite> &writes) {
    // The writes of one record come together: its section's name is made once.
    QString section;
    int sectionOf = 0;
    for (const KeyWrite &w : writes) {
        if (w.record != sectionOf || section.isNull()) {
            section = w.section();
            sectionOf = w.record;
        }
        doc.writeInteger(section, w.key(), w.value);
    }
}

const QString &reminderVerb(const EventRow &row) {
    if (!row.deceased)
        return uiText(311);
    return row.kind == RowKind::Death ? uiText(kDeathAnniversaryVerb) : uiText(757);
}

QString reminderLine(const EventRow &row, bool showCategories) {
    if (row.isTask())
        return (row.kind == RowKind::Task ? uiText(326) : uiText(327)) + QStringLiteral(" na ") + row.dayText +
               taskDueAndColon(row.dueText) + row.name;
    QString mark;
    if (showCategories && !row.category.isEmpty())
        mark = QStringLiteral(" °[") + row.category + QLatin1Char(']');
    const QString &verb = reminderVerb(row);
    return row.name + mark + QLatin1Char(' ') + verb + QLatin1Char(' ') + row.dayText + row.dueText + row.kindText;
}

} // namespace kx

namespace kx {

void writeReminderState(IniDocument &doc, int eventKind, int record, int value, int mode) {
    if (eventKind < 1 || eventKind > 6 || record < 1)
        return;
    if (mode == 1)
        doc.writeString(recordSection(record), dismissalKey(eventKind), QString::number(value));
    else if (mode == 2)
        doc.writeString(recordSection(record), reminderFlagKey(eventKind), QStringLiteral("0"));
}

} // namespace kx
