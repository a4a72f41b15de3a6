#pragma once
// The reminder engine: from the records and tasks of the data file, the settings
// and today's date to the rows of the event table and the dismissal keys to write.
// No window here; MainWindow::Oslava shows what this computes.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace kx {
class IniDocument;

// One row of the event table. col holds the twelve texts the windows show:
//  0 name or task text, 1 day in words, 2 kind text (record) or minutes after
//  midnight ("-1" without a time, task), 3 due text, 4 record or task number,
//  5 row kind ("1" name day, "2" birthday, "3" wedding, "4" other anniversaries,
//  "5" task, "6" recurring task, "7" death anniversary), 6 days left, 7 date
//  "d.m.YYYY", 8 age, 9 source ("1" record, "2" task), 10 deceased, 11 category.
struct EventRow {
    std::array<QString, 12> col;
    int eventKind = 0; // a record row's own event kind 1..6 (its dismissal keys); 0 for a task
    int number = 0;    // record or task number
    int days = 0;      // days left (negative: a past task occurrence)
    int minutes = -1;  // task time of day, -1 without one
    bool isTask() const { return eventKind == 0; }
};

// One integer key the run writes into a record section.
struct KeyWrite {
    QString section;
    QString key;
    int value;
    bool operator==(const KeyWrite &o) const {
        return section == o.section && key == o.key && value == o.value;
    }
};

// The settings the engine reads.
struct EngineSettings {
    QString defaultLeads = QStringLiteral("676633"); // registry Default
    int upz = 1;                                     // rezimupozorneni: 1, 2, else 0
    bool showCategories = false;                     // zobrazovatkategorie
};

// The date-sorted list's filters (list mode). The defaults let everything through.
struct ListFilter {
    bool nameDays = true;      // CheckBox1
    bool birthdays = true;     // CheckBox2
    bool anniversaries = true; // CheckBox3: wedding, other, death, second other
    bool tasks = true;         // CheckBox4
    bool recurringOnce = false; // CheckBox5: a recurring task as one entry
    // CheckListBox1: item texts with their check marks; empty lets every category through.
    std::vector<std::pair<QString, bool>> categories;
};

enum class EngineMode {
    CurrentReminders, // due events only (shows Form4)
    Silent,           // every flagged record event and every task occurrence, nothing shown
    List,             // every event that passes the list filter
};

struct EngineInput {
    const IniDocument *doc = nullptr;
    QDate today;
    EngineMode mode = EngineMode::CurrentReminders;
    // First argument "s" and the program not yet opened: the y keys hold the
    // thresholds, and with Upz "2" every shown record row dismisses itself.
    bool autostartPhase = false;
    EngineSettings settings;
    ListFilter filter;
};

struct EngineResult {
    std::vector<EventRow> rows; // sorted
    std::vector<KeyWrite> writes;
};

EngineResult runEngine(const EngineInput &in);
// Writes the keys into the document (does not save).
void applyWrites(IniDocument &doc, const std::vector<KeyWrite> &writes);

// Line of a row as the reminder windows and the date-sorted list show it.
QString reminderLine(const EventRow &row, bool showCategories);
// The words between a record row's name and its date: the living "will have", the
// deceased "would have", and for the death anniversary words of its own.
const QString &reminderVerb(const EventRow &row);

// Dismissal and reminder-flag keys of a record event kind 1..6.
QString dismissalKey(int eventKind);   // "y1" .. "y6"
QString thresholdKey(int eventKind);   // "x1" .. "x6"
QString reminderFlagKey(int eventKind); // "ss", "nn", "pp", "jj", "xx", "jj2"

// Lead (advance notice) in days of event kind 1..6 from the registry's Default.
int defaultLead(const QString &defaultLeads, int eventKind);

} // namespace kx


namespace kx {
// The reminder state a command of the current reminders writes into record
// `record`: mode 1 sets the event's dismissal key y<kind> := value, mode 2 turns
// its reminder flag off ("0"). Does not save.
void writeReminderState(IniDocument &doc, int eventKind, int record, int value, int mode);
} // namespace kx
