/*
 * Builds the table of coming events from the data file. For each record it reads six kinds of
 * dated events, and for each task its stored occurrences, and turns them into EventRow lines with
 * twelve text columns. runEngine adds the record rows and then the task rows, then sorts them by
 * days left. The engine only reads the document: the key resets and dismissals it decides on are
 * returned as KeyWrite entries, which the caller hands to applyWrites. List mode filters by
 * ListFilter, CurrentReminders keeps only due events, and the other modes also list events that
 * are not yet due.
 */
#include "app/engine.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "texts/uitexty.h"

#include <algorithm>
#include <set>

std::vector<kx::EventRow> tabulkaoslav;
int pocetoslav = 0;

namespace kx {

namespace {

// The keys of one event kind, made once.
struct KindKeys {
    QString flag, day, month, year, lead, name, x, y;
};

// The keys for kinds 1..6 are built once, on the first call. x1..x6 and y1..y6 match thresholdKey
// and dismissalKey. A null year or name in kEventKeys leaves that key empty: an empty year key
// later means today's year is used, and an empty name key means the kind has no name of its own.
const std::array<KindKeys, 6> &kindKeys() {
    static const std::array<KindKeys, 6> keys = [] {
        std::array<KindKeys, 6> k;
        for (int i = 0; i < 6; ++i) {
            const EventKeys &e = kEventKeys[size_t(i)];
            k[size_t(i)] = {QString::fromLatin1(e.flag),
                            QString::fromLatin1(e.day),
                            QString::fromLatin1(e.month),
                            e.year ? QString::fromLatin1(e.year) : QString(),
                            QString::fromLatin1(e.lead),
                            e.name ? QString::fromLatin1(e.name) : QString(),
                            QStringLiteral("x") + QString::number(i + 1),
                            QStringLiteral("y") + QString::number(i + 1)};
        }
        return k;
    }();
    return keys;
}

// Row kind code of column 5 for a record event kind.
const char *rowKindCode(int eventKind) {
    // Indexed by eventKind - 1, so it expects 1..6. Kinds 4 and 6 share code "4", and kind 5 gives
    // "7".
    static const char *codes[6] = {"1", "2", "3", "4", "7", "4"};
    return codes[eventKind - 1];
}

// Weekday word (accusative) and its preposition, by weekday Sunday first 1..7.
const QString &weekdayWord(int sundayFirst) {
    // Monday is UI text 301 .. Sunday 307.
    return uitexty[sundayFirst == 1 ? 307 : 299 + sundayFirst];
}
// Same layout as weekdayWord: Sunday (1) maps to 809, and Monday (2) to Saturday (7) map to
// 803..808. For weekdayWord, Monday (2) gives 301 and Saturday (7) gives 306.
const QString &weekdayPreposition(int sundayFirst) { return uitexty[sundayFirst == 1 ? 809 : 801 + sundayFirst]; }

// No zero padding: 5 March gives "5. 3.".
QString dayMonth(const QDate &d) {
    return QString::number(d.day()) + QStringLiteral(". ") + QString::number(d.month()) + QLatin1Char('.');
}

// Due text of a record row: " (ZÍTRA) ", " ( !!! DNES !!! ) ", " (za 5 dnů) ".
QString recordDueText(int days) {
    // days 3 gives uitexty[279] + " 3 " + uitexty[251]. Counts 3 and 4 share one word, and counts
    // from 5 up use 252.
    QString part;
    if (days == 0)
        part = QStringLiteral(" !!! ") + uitexty[310] + QStringLiteral(" !!! ");
    else if (days == 1)
        part = uitexty[308];
    else if (days == 2)
        part = uitexty[309];
    else if (days <= 4)
        part = uitexty[279] + QLatin1Char(' ') + QString::number(days) + QLatin1Char(' ') + uitexty[251];
    else
        part = uitexty[279] + QLatin1Char(' ') + QString::number(days) + QLatin1Char(' ') + uitexty[252];
    return QStringLiteral(" (") + part + QStringLiteral(") ");
}

// Ages 1..15 take texts 562..576. Multiples of five from 20 to 70 take 577..587, so age 25 gives
// 578. Every other age gets no name.
QString weddingName(int age) {
    if (age >= 1 && age <= 15)
        return QStringLiteral(" (") + uitexty[561 + age] + QLatin1Char(' ') + uitexty[429] + QLatin1Char(')');
    if (age >= 20 && age <= 70 && age % 5 == 0)
        return QStringLiteral(" (") + uitexty[573 + age / 5] + QLatin1Char(' ') + uitexty[429] + QLatin1Char(')');
    return QString();
}

// Age 1 takes 312, ages 0 and 2..4 take 313, and 5 or more take 314.
QString yearWord(int age) {
    if (age == 1)
        return uitexty[312];
    return age < 5 ? uitexty[313] : uitexty[314];
}

// Kind text of a record row (column 2); age < 0 when there is none.
QString kindText(int eventKind, const QString &ownName, int age) {
    // Kind 1 never shows an age. Kinds 4 and 6 put the age after the name, as mark, name, " - 30 "
    // and the year word. Kinds 2, 3 and 5 put it first: kind 2 at age 40 gives mark + " 40. " +
    // uitexty[5], and kind 3 also appends its wedding name. Without an age, the mark is prepended
    // unless base already begins with text 328. The isEmpty test stops an empty text 328 from
    // matching every base.
    QString base;
    switch (eventKind) {
    case 1: base = uitexty[328] + QLatin1Char(' ') + uitexty[6]; break;
    case 2: base = uitexty[5]; break;
    case 3: base = uitexty[7]; break;
    case 5: base = uitexty[426]; break;
    default: base = ownName; break; // the two other anniversaries carry their own names
    }
    const QString &mark = uitexty[329];
    if (age >= 0 && eventKind != 1) {
        if (eventKind == 4 || eventKind == 6)
            return mark + QLatin1Char(' ') + base + QStringLiteral(" - ") + QString::number(age) + QLatin1Char(' ') +
                   yearWord(age);
        if (eventKind == 3)
            base += weddingName(age);
        return mark + QLatin1Char(' ') + QString::number(age) + QStringLiteral(". ") + base;
    }
    if (base.startsWith(uitexty[328]) && !uitexty[328].isEmpty())
        return base;
    return mark + QLatin1Char(' ') + base;
}

// Filled once per record, from the first event whose date is valid. categoryPasses stays true
// outside List mode, so there the category never hides a row.
struct Record {
    QString section;
    QString name;
    QString category;
    bool deceased = false;
    bool categoryPasses = true;
};

// Kinds 3..6 all follow the anniversaries switch.
bool kindPassesList(const ListFilter &f, int kind) {
    if (kind == 1)
        return f.nameDays;
    if (kind == 2)
        return f.birthdays;
    return f.anniversaries;
}

// Items are matched by exact text. An empty list lets every category pass.
bool categoryTicked(const ListFilter &f, const QString &categoryItem) {
    if (f.categories.empty())
        return true;
    for (const auto &item : f.categories)
        if (item.first == categoryItem)
            return item.second;
    return f.categories.front().second; // not in the list: as its first item
}

// The default leads are worked out once per call. Each record is then scanned kind by kind, so
// within a record its rows come in kind order.
void addRecordRows(const EngineInput &in, std::vector<EventRow> &rows, std::vector<KeyWrite> &writes) {
    const IniDocument &doc = *in.doc;
    const QDate &today = in.today;
    const bool list = in.mode == EngineMode::List;
    const bool showAll = in.mode != EngineMode::CurrentReminders;
    const int count = recordCount(doc);
    const auto &keys = kindKeys();
    static const QString kJm = QStringLiteral("jm"), kPr = QStringLiteral("pr"), kNi = QStringLiteral("ni"),
                         kJn = QStringLiteral("jn"), kKa = QStringLiteral("ka"), kDx = QStringLiteral("dx"),
                         kMx = QStringLiteral("mx"), kRx = QStringLiteral("rx");
    int leads[6];
    for (int k = 1; k <= 6; ++k)
        leads[k - 1] = defaultLead(in.settings.defaultLeads, k);

    for (int n = 1; n <= count; ++n) {
        const QString section = recordSection(n);
        bool recordRead = false;
        Record rec;
        for (int k = 1; k <= 6; ++k) {
            const KindKeys &kk = keys[size_t(k - 1)];
            const int flag = doc.readInteger(section, kk.flag, 0);
            const int day = doc.readInteger(section, kk.day, 0);
            const int month = doc.readInteger(section, kk.month, 0);
            // Skips a kind that has no reminder flag and lacks a day or a month.
            if (flag != 1 && (day == 0 || month == 0))
                continue;
            // A day that no year has (31.4., or a flag without a date) is passed over.
            const QDate next = nextOccurrence(today, month, day);
            if (!next.isValid())
                continue;
            const int days = dayNumber(next) - dayNumber(today);

            // Stored stops default to -1. An autostart compares against the dismissal y, any other
            // run against the threshold x.
            const int x = doc.readInteger(section, kk.x, -1);
            const int y = doc.readInteger(section, kk.y, -1);
            const int t = in.autostartPhase ? y : x;
            const int year = kk.year.isEmpty() ? today.year() : doc.readInteger(section, kk.year, kNoYear);
            // A stored lead of zero or below falls back to the kind's default.
            int lead = doc.readInteger(section, kk.lead, 0);
            if (lead <= 0)
                lead = leads[k - 1];

            // jn "1" shows the nickname alone. Otherwise the name is jm, a space and pr, followed
            // by " (ni)" when ni is set. ka (default "0") names a key in the category section, and
            // that key's text is the category.
            if (!recordRead) {
                recordRead = true;
                const QString ni = doc.readString(section, kNi);
                if (doc.readString(section, kJn) == QLatin1String("1"))
                    rec.name = ni;
                else {
                    rec.name = doc.readString(section, kJm) + QLatin1Char(' ') + doc.readString(section, kPr);
                    if (!ni.isEmpty())
                        rec.name += QStringLiteral(" (") + ni + QLatin1Char(')');
                }
                rec.category = doc.readString(kCategorySection, doc.readString(section, kKa, QStringLiteral("0")));
                rec.deceased = doc.readInteger(section, kDx, 0) > 0 || doc.readInteger(section, kMx, 0) > 0 ||
                               doc.readInteger(section, kRx, 0) > 1000;
                if (list) {
                    // In List mode an uncategorised record is matched as "*" plus text 545.
                    const QString item =
                        rec.category.isEmpty() ? QStringLiteral("*") + uitexty[545] : rec.category;
                    rec.categoryPasses = categoryTicked(in.filter, item);
                }
            }

            // Outside List mode, an event whose flag is not 1 is hidden.
            const bool filtered = list ? !(kindPassesList(in.filter, k) && rec.categoryPasses) : flag != 1;

            // An event that has passed (it is again further off than its lead) forgets its stop.
            if (t < days && days > lead && t != 0) {
                writes.push_back({section, kk.x, -1});
                writes.push_back({section, kk.y, 0});
            }

            // A stop t hides the event while days <= t. With lead 7 and y = 5, the event is not
            // due at 5..1 days left. Day 0 is always due.
            const bool due = (days > 0 && days <= lead && t < days) || days == 0;
            if (filtered || !(due || showAll))
                continue;

            EventRow row;
            row.eventKind = k;
            row.number = n;
            row.days = days;
            // Kind 1 has no age. A year of 0 or kNoYear counts as unknown. The age is the one
            // reached on the coming date: year 1990 with the next date in 2026 gives 36.
            const bool hasYear = k != 1 && year != 0 && year != kNoYear;
            const int age = hasYear ? next.year() - year : -1;
            const QString ownName = kk.name.isEmpty() ? QString() : doc.readString(section, kk.name);
            const int wd = weekdaySundayFirst(next.year(), next.month(), next.day());
            row.col[0] = rec.name;
            row.col[1] = weekdayPreposition(wd) + QLatin1Char(' ') + weekdayWord(wd) + QLatin1Char(' ') + dayMonth(next);
            row.col[2] = kindText(k, ownName, age);
            row.col[3] = recordDueText(days);
            // col4 holds the record number, col5 the kind code and col6 the days left. col9 is "1"
            // for record rows (tasks write "2"), col10 the deceased flag that reminderLine reads,
            // and col11 the category.
            row.col[4] = QString::number(n);
            row.col[5] = QString::fromLatin1(rowKindCode(k));
            row.col[6] = QString::number(days);
            row.col[7] = shortDate(next);
            row.col[8] = hasYear ? QString::number(age) : QString();
            row.col[9] = QStringLiteral("1");
            row.col[10] = rec.deceased ? QStringLiteral("1") : QStringLiteral("0");
            row.col[11] = rec.category;
            rows.push_back(std::move(row));
        }
    }
}

// Occurrence 0 uses keys dd/mm/yy/pr, and occurrence n uses dd<n>, mm<n> and so on. The loop ends
// at the first later occurrence that lacks a day, month or year, or when stop is set.
void addTaskRows(const EngineInput &in, std::vector<EventRow> &rows) {
    const IniDocument &doc = *in.doc;
    const QDate &today = in.today;
    const bool list = in.mode == EngineMode::List;
    const bool showAll = in.mode != EngineMode::CurrentReminders;
    if (list && !in.filter.tasks)
        return;
    static const QString kPe = QStringLiteral("pe"), kTp = QStringLiteral("tp"), kDd = QStringLiteral("dd"),
                         kMm = QStringLiteral("mm"), kYy = QStringLiteral("yy"), kPr = QStringLiteral("pr"),
                         kTx = QStringLiteral("tx"), kCh = QStringLiteral("ch"), kCm = QStringLiteral("cm"),
                         kEd = QStringLiteral("ed");
    const int todayNumber = dayNumber(today);
    const int count = taskCount(doc);
    for (int n = 1; n <= count; ++n) {
        const QString section = taskSection(n);
        const bool recurring = doc.readInteger(section, kPe, 0) == 1;
        const bool yearly = recurring && doc.readInteger(section, kTp, 0) == 4;
        const QString edText = doc.readString(section, kEd);
        QDate end;
        const bool hasEnd = recurring && parseShortDate(edText, end);
        // Only in List mode with recurringOnce. A series with no end date counts as ended after 1
        // January 2050.
        const bool ended = list && in.filter.recurringOnce && recurring &&
                           today > (hasEnd ? end : QDate(2050, 1, 1));
        const QString text = odlomitkuj(doc.readString(section, kTx));
        const QString ch = doc.readString(section, kCh), cm = doc.readString(section, kCm);
        const bool timed = !ch.isEmpty() && !cm.isEmpty();
        // ch "9" and cm "30" give 570. An untimed task gets -1, which the sort puts ahead of timed
        // ones.
        const int minutes = timed ? ch.toInt() * 60 + cm.toInt() : -1;
        const QString suffix = timed ? QStringLiteral(" v ") + napiscas(ch, cm) : QString();
        const QString rowKind = recurring ? QStringLiteral("6") : QStringLiteral("5");
        const QString number = QString::number(n);

        std::set<int> shown; // dates of this task already in the table
        int seriesRow = -1;  // the row of an ended series, replaced by its later occurrences
        bool stop = false;
        for (int occ = 0; !stop; ++occ) {
            const QString suffixKey = occ == 0 ? QString() : QString::number(occ);
            const int dd = doc.readInteger(section, kDd + suffixKey, 0);
            const int mm = doc.readInteger(section, kMm + suffixKey, 0);
            const int yy = doc.readInteger(section, kYy + suffixKey, kNoYear);
            if (occ > 0 && (dd == 0 || mm == 0 || yy == 0))
                break;
            const int lead = doc.readInteger(section, kPr + suffixKey, 0);

            QDate date;
            // An occurrence without a year, or any occurrence of a yearly series, takes its next
            // date from today. Otherwise the stored date is used as it is, and an impossible date
            // stays invalid.
            if (yy == kNoYear || yearly)
                date = nextOccurrence(today, mm, dd);
            else if (isValidDate(yy, mm, dd))
                date = QDate(yy, mm, dd);
            if (!date.isValid())
                continue; // no such day: this occurrence is passed over
            // A yearly series maps all its stored occurrences to the coming date: show it once,
            // and never past the series' end.
            if (hasEnd && date > end)
                continue;
            const int dn = dayNumber(date);
            // insert fails for a day number already seen, so each date gives one row per task.
            if (!shown.insert(dn).second)
                continue;
            // Negative for a dated occurrence that has passed.
            const int days = dn - todayNumber;

            bool filtered = false;
            // In List mode with recurringOnce, the past occurrences of a recurring series without
            // an end text are hidden.
            if (list && recurring && days < 0 && in.filter.recurringOnce && edText.isEmpty())
                filtered = true;
            // Within 0..lead days an occurrence always shows. Past occurrences show only in the
            // modes that show all, so never in CurrentReminders.
            const bool included = (days >= 0 && days <= lead) || (showAll && !filtered);
            if (!included)
                continue;
            if (list && in.filter.recurringOnce && recurring && !ended)
                stop = true; // the first shown occurrence stands for the series

            EventRow row;
            row.eventKind = 0;
            row.number = n;
            row.days = days;
            row.minutes = minutes;
            const int wd = weekdaySundayFirst(date.year(), date.month(), date.day());
            row.col[0] = text;
            row.col[1] = weekdayWord(wd) + QLatin1Char(' ') + dayMonth(date);
            // The year is appended only when it differs from today's.
            if (date.year() != today.year())
                row.col[1] += QLatin1Char(' ') + QString::number(date.year());
            row.col[2] = QString::number(minutes);
            row.col[3] = zobrazpocetdnu(days, suffix);
            row.col[4] = number;
            row.col[5] = rowKind;
            row.col[6] = QString::number(days);
            row.col[7] = shortDate(date);
            row.col[9] = QStringLiteral("2");
            // An ended series never sets stop. Its first included occurrence pushes a row, and
            // each later one overwrites that row, so the last occurrence in stored order remains.
            if (ended && seriesRow >= 0) {
                rows[size_t(seriesRow)] = std::move(row); // an ended series keeps its last occurrence only
            } else {
                rows.push_back(std::move(row));
                if (ended)
                    seriesRow = int(rows.size()) - 1;
            }
        }
    }
}

} // namespace

QString dismissalKey(int eventKind) { return QStringLiteral("y") + QString::number(eventKind); }
QString thresholdKey(int eventKind) { return QStringLiteral("x") + QString::number(eventKind); }
QString reminderFlagKey(int eventKind) { return QString::fromLatin1(eventKeys(eventKind).flag); }

// defaultLeads holds one digit per position 0..4. Kind 6 reads kind 4's position 3. A missing or
// non-digit character takes fallback's digit at the same position. The digit is an index into
// pocetdnucombo, and that text, as an integer, is the lead.
int defaultLead(const QString &defaultLeads, int eventKind) {
    static const QString fallback = QStringLiteral("676633");
    const int pos = eventKind == 6 ? 3 : eventKind - 1; // the second other anniversary shares the other's
    int index = -1;
    if (pos < defaultLeads.size() && defaultLeads.at(pos).isDigit())
        index = defaultLeads.at(pos).digitValue();
    else
        index = fallback.at(pos).digitValue();
    return pocetdnucombo(index).toInt();
}

EngineResult runEngine(const EngineInput &in) {
    EngineResult out;
    // A null document gives an empty result with no writes.
    if (!in.doc)
        return out;
    addRecordRows(in, out.rows, out.writes);
    addTaskRows(in, out.rows);
    // Days left first; within a day records stay in record order ahead of the tasks,
    // and the tasks go by their time, those without one first.
    std::stable_sort(out.rows.begin(), out.rows.end(), [](const EventRow &a, const EventRow &b) {
        if (a.days != b.days)
            return a.days < b.days;
        if (a.isTask() != b.isTask())
            return !a.isTask();
        // Two record rows compare equal and keep their order. Two task rows go by minutes, untimed
        // (-1) first.
        return a.isTask() && a.minutes < b.minutes;
    });
    // With Upz "2" an event shown at an autostart is shown at that one only.
    if (in.mode == EngineMode::CurrentReminders && in.autostartPhase && in.settings.upz == 2)
        for (const EventRow &row : out.rows)
            if (!row.isTask())
                out.writes.push_back({recordSection(row.number), dismissalKey(row.eventKind), row.days});
    return out;
}

// Writes are applied in vector order, so a later write to the same key wins.
void applyWrites(IniDocument &doc, const std::vector<KeyWrite> &writes) {
    for (const KeyWrite &w : writes)
        doc.writeInteger(w.section, w.key, w.value);
}

// Task lines take text 326 for a single task (col5 "5") and 327 for a recurring one. Record lines
// take verb 757 for a deceased person and 311 otherwise. col2 carries the kind text at the end.
QString reminderLine(const EventRow &row, bool showCategories) {
    if (row.isTask())
        return (row.col[5] == QLatin1String("5") ? uitexty[326] : uitexty[327]) + QStringLiteral(" na ") + row.col[1] +
               row.col[3] + QStringLiteral(": ") + row.col[0];
    QString mark;
    if (showCategories && !row.col[11].isEmpty())
        mark = QStringLiteral(" °[") + row.col[11] + QLatin1Char(']');
    const QString &verb = row.col[10] == QLatin1String("1") ? uitexty[757] : uitexty[311];
    return row.col[0] + mark + QLatin1Char(' ') + verb + QLatin1Char(' ') + row.col[1] + row.col[3] + row.col[2];
}

} // namespace kx

namespace kx {

// Mode 1 stores value as the kind's dismissal. Mode 2 sets the reminder flag to "0", after which
// runEngine hides the event outside List mode. Any other mode, or a kind or record out of range,
// writes nothing.
void writeReminderState(IniDocument &doc, int eventKind, int record, int value, int mode) {
    if (eventKind < 1 || eventKind > 6 || record < 1)
        return;
    if (mode == 1)
        doc.writeString(recordSection(record), dismissalKey(eventKind), QString::number(value));
    else if (mode == 2)
        doc.writeString(recordSection(record), reminderFlagKey(eventKind), QStringLiteral("0"));
}

} // namespace kx
