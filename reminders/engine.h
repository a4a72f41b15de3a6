#pragma once
// The reminder engine: from the records and tasks of the data file, the settings
// and today's date to the rows of the event table and the dismissal keys to write.
// No window here; MainWindow::Oslava shows what this computes.
#include "texts/settings.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace kx {
class IniDocument;

// The kind of a row: the colours, the lists and the reminder lines key on it.
// The numbers are the row kinds the windows have always shown.
enum class RowKind : unsigned char {
    NameDay = 1,
    Birthday = 2,
    Wedding = 3,
    Other = 4, // both other anniversaries
    Task = 5,
    RecurringTask = 6,
    Death = 7,
};

// One row of the event table, in the twelve columns the windows have always read:
//  0 name      the person's name or the task's text (shared with the record's text)
//  1 dayText   the day in words ("v úterý 16. 12.")
//  2 kindText  a record's kind of event with the age ("narozeniny (90)"); a task's
//              column 2, its minutes after midnight, is `minutes`
//  3 dueText   " (ZÍTRA) ", " (za 5 dnů) " ...
//  4 number    record or task number
//  5 kind      row kind (RowKind)
//  6 days      days left (negative: a past task occurrence)
//  7 date      the day it falls on
//  8 age       years the anniversary counts, -1 without one
//  9 isTask()  source: a record, or a task
// 10 deceased  the person has died
// 11 category  the record's category, empty for a task
struct EventRow {
    QString name;
    QString dayText;
    QString kindText;
    QString dueText;
    QString category;
    QDate date;
    int number = 0;
    int days = 0;
    int age = -1;
    int minutes = -1;  // task time of day, -1 without one
    int eventKind = 0; // a record row's own event kind 1..6 (its dismissal keys); 0 for a task
    RowKind kind = RowKind::NameDay;
    bool deceased = false;
    bool isTask() const { return eventKind == 0; }
};

// The rows of one engine run, in the order the windows show them.
using EventTable = std::vector<EventRow>;

// One integer key the run writes into a record section: an event kind's
// threshold x1..x6 or its dismissal y1..y6. Kept as numbers: a first run over a
// file without these keys writes two for every past event.
struct KeyWrite {
    int record = 0;        // the record's number, its section's name
    int letter : 8 = 'x';  // 'x' threshold, 'y' dismissal
    int eventKind : 4 = 1; // 1..6
    // -1, 0 or the days an event is off (at most a year): in eight bytes in all, as
    // such a first run writes tens of thousands.
    int value : 20 = 0;
    QString section() const;
    QString key() const;
    bool operator==(const KeyWrite &) const = default;
};

// The settings the engine reads.
struct EngineSettings {
    StandardNotices notices = standardNoticesFrom(kDefaultLeads); // registry Default
    int upz = 1;                                                  // rezimupozorneni: 1, 2, else 0
    bool showCategories = false;                                  // zobrazovatkategorie
};

// The date-sorted list's filters (list mode). The defaults let everything through.
struct ListFilter {
    bool nameDays = true;       // CheckBox1
    bool birthdays = true;      // CheckBox2
    bool anniversaries = true;  // CheckBox3: wedding, other, death, second other
    bool tasks = true;          // CheckBox4
    bool recurringOnce = false; // CheckBox5: a recurring task as one entry
    // CheckListBox1: item texts with their check marks; empty lets every category through.
    std::vector<std::pair<QString, bool>> categories;
};

enum class EngineMode {
    CurrentReminders, // due events only (shows Form4)
    Silent,           // every flagged record event and every task occurrence, nothing shown
    List,             // every event that passes the list filter
};

// A row of the sorted table before its texts are made: enough to choose the rows to make.
struct RowOutline {
    int days = 0;
    RowKind kind = RowKind::NameDay;
};
// The rows [first, second) of the sorted table a caller reads; the others are not made.
using RowChoice = std::function<std::pair<size_t, size_t>(const std::vector<RowOutline> &)>;

struct EngineInput {
    const IniDocument *doc = nullptr;
    QDate today;
    EngineMode mode = EngineMode::CurrentReminders;
    // First argument "s" and the program not yet opened: the y keys hold the
    // thresholds, and with Upz "2" every shown record row dismisses itself.
    bool autostartPhase = false;
    EngineSettings settings;
    ListFilter filter;
    // Empty: every row. The key writes are those of every event all the same.
    RowChoice choose;
    // Threads that share the records: 0 as many as pay for the file's size (one
    // for a few thousand records), else this many. The result is the same.
    int threads = 0;
};

struct EngineResult {
    EventTable rows; // sorted
    std::vector<KeyWrite> writes;
    // The records' switched-on name-day, birthday, wedding and other-anniversary
    // reminders (ss, nn, pp, jj holding 1), counted as the records are read: the
    // statistics box needs no walk of its own.
    int switchedOn = 0;
};

// From some thousands of records the walk over them is shared by up to four plain
// threads, each taking runs of 500 records as it is free, while the calling thread
// reads the tasks; the parts join in record order, so the result is that of one
// thread, and no thread outlives the run.
EngineResult runEngine(const EngineInput &in);
// The threads that pay for a walk over `records` records: one below some
// thousands (a thread costs more than it saves there), a few above; `asked`
// above 0 (tests) sets the count, at most one a record.
int recordThreads(int records, int asked = 0);
// Writes the keys into the document (does not save).
void applyWrites(IniDocument &doc, const std::vector<KeyWrite> &writes);

// Line of a row as the reminder windows and the date-sorted list show it.
QString reminderLine(const EventRow &row, bool showCategories);
// The words between a record row's name and its date: the living "will have", the
// deceased "would have", and for the death anniversary words of its own.
const QString &reminderVerb(const EventRow &row);

// Dismissal and reminder-flag keys of a record event kind 1..6.
QString dismissalKey(int eventKind);    // "y1" .. "y6"
QString thresholdKey(int eventKind);    // "x1" .. "x6"
QString reminderFlagKey(int eventKind); // "ss", "nn", "pp", "jj", "xx", "jj2"

} // namespace kx

namespace kx {
// The reminder state a command of the current reminders writes into record
// `record`: mode 1 sets the event's dismissal key y<kind> := value, mode 2 turns
// its reminder flag off ("0"). Does not save.
void writeReminderState(IniDocument &doc, int eventKind, int record, int value, int mode);
} // namespace kx
