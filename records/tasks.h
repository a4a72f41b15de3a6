#pragma once
// Tasks of the data file: their keys, reading and writing one task, deleting one,
// and the roll-over that writes the coming dates of a repeating task into its section.
#include "platform/ini.h"
#include "records/datafile.h"
#include "records/records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kx {

// The keys of a task section "j" + N, in the order the editor writes them.
namespace taskkey {
inline const QString day = QStringLiteral("dd");
inline const QString month = QStringLiteral("mm");
inline const QString year = QStringLiteral("yy");
inline const QString lead = QStringLiteral("pr"); // advance notice in days, as text
inline const QString hour = QStringLiteral("ch");
inline const QString minute = QStringLiteral("cm");
inline const QString text = QStringLiteral("tx");    // multi-line text with backslash-n marks
inline const QString repeats = QStringLiteral("pe"); // "1" = the task repeats
inline const QString end = QStringLiteral("ed");     // last day "d.m.YYYY", empty = no end
inline const QString kind = QStringLiteral("tp");    // 1 weekly, 2 monthly, 3 every pd days, 4 yearly
inline const QString period = QStringLiteral("pd");  // days between occurrences of kind 3
// Occurrence k (1, 2, ...) of a repeating task.
inline QString occurrenceYear(int k) { return year + QString::number(k); }
inline QString occurrenceDay(int k) { return day + QString::number(k); }
inline QString occurrenceMonth(int k) { return month + QString::number(k); }
} // namespace taskkey

enum TaskKind { NoRepetition = 0, Weekly = 1, Monthly = 2, EveryNDays = 3, Yearly = 4 };

// The days between occurrences when pd is missing or unusable.
inline constexpr int kDefaultTaskPeriod = 5;

// A date of a task: its own (dd, mm, yy, with its notice pr) or occurrence k as the
// roll-over wrote it (dd<k>, mm<k>, yy<k>). An occurrence has the task's notice pr,
// unless its section holds a pr<k>, which counts for that date alone.
struct TaskDate {
    StoredNumber day, month, year, lead;
    bool given() const { return day.given && month.given && year.given; }
};

// One task, section "j" + N: what readTask finds and writeTask writes. The engine,
// the lists, the calendars and the task editor all read a task through readTask.
struct Task {
    std::vector<TaskDate> dates = std::vector<TaskDate>(1); // [0] its own date, [k] occurrence k
    QString text;                                           // tx, multi-line with backslash-n marks
    QString hour, minute;                                   // ch, cm as stored: a task without a time has neither
    bool repeats = false;                                   // pe holds 1
    int kind = NoRepetition;                                // tp: Weekly .. Yearly, written only for a repeating task
    int period = kDefaultTaskPeriod;                        // pd: the days between occurrences of kind 3
    QString end;                                            // ed: last day "d.m.YYYY", empty = no end

    const TaskDate &own() const { return dates.front(); }
    TaskDate &own() { return dates.front(); }
    bool hasTime() const { return !hour.isEmpty() && !minute.isEmpty(); }
};

// Task n in one pass over its section. Keys match without regard to case; an
// occurrence suffix is a plain number ("dd1", "dd12", never "dd01").
Task readTask(const IniDocument &doc, int n);
// The same for a section at a place IniDocument::numberedSections(count, "j") gave
// (-1: no section): reading it then changes nothing in the document, so it may go
// on while other threads read the document.
Task readTaskAt(const IniDocument &doc, int place);

// Erases section "j" + n and writes the task's own keys in the editor's order (its
// occurrences are the roll-over's); a task without a time has no ch and cm. Does
// not touch the count and does not save.
void writeTask(IniDocument &doc, int n, const Task &task);

// The dates of task n's occurrences as the roll-over left them (occurrence 1, 2, ...
// up to the first missing one).
QList<QDate> taskOccurrences(const IniDocument &doc, int n);

// Writes the occurrences of task n (0: of every task) for the moment now; only
// tasks whose pe is "1" are touched. A task whose own date is no date is passed
// over, a pd below 1 counts as 5, an ed that is no date means no end. Does not save.
void rollOverTasks(IniDocument &doc, int n, const QDateTime &now);

// Deletes task n (1..count): the last task, occurrences included, moves into n and
// the count drops by one. Does not save.
void deleteTask(IniDocument &doc, int n);

// Multi-line texts on one line: each line followed by the two characters
// backslash and n, empty lines kept, everything from the first run of three
// empty lines on dropped.
QString storeLines(const QStringList &lines);
// The lines of an editor's text: a final line break ends the last line and makes
// no empty line after it, so a text read and stored again stays the same.
QStringList editorLines(const QString &plainText);
// A stored text for an editor: each mark becomes a line break.
QString storedTextToEditor(const QString &stored);

// ---- the task editor's entry, checked and turned into a task ----

// The editor's controls as plain values.
struct TaskForm {
    QString text;           // as shown, lines separated by line breaks
    int day = 0, month = 0; // 0 = no choice
    int year = 0;           // 0 = no choice
    bool hasTime = false;
    int hour = 0, minute = 0;
    int leadIndex = -1; // 0..9 of the notice list ("0 dnů" .. "3 týdny"), -1 = no choice
    QString keptLead;   // a stored notice the list does not hold, written back as it was
    bool repeats = false;
    int kind = Weekly;
    int period = kDefaultTaskPeriod;
    bool hasEnd = false;
    QDate end;
};

enum class TaskProblem {
    None,
    Incomplete,  // no text, day, month or year
    NoSuchDate,  // the date does not exist
    BadEnd,      // the repetition ends before the task's own date or before today
    LeadTooLong, // the notice is longer than the time between occurrences
};

// The UI text slot of the message that refuses a problem; -1 for None.
int taskProblemText(TaskProblem problem);

// The notice list index of a stored notice in days (0..7, 14, 21); -1 for any other.
int taskLeadIndex(int days);
// The notice in days; a kept notice outside the list stays as it was.
int taskLeadDays(const TaskForm &form);
// The first two checks of a save: text, day and month present, the date existing.
TaskProblem checkTaskDate(const TaskForm &form);
// True when the task's date lies before today (the save asks first).
bool taskDateIsPast(const TaskForm &form, const QDate &today);
// The checks of a repeating task: its end and its notice against its period.
TaskProblem checkTaskRepetition(const TaskForm &form, const QDate &today);
// The task as the editor writes it.
Task taskFromForm(const TaskForm &form);

// The roll-over on dataini at the clock's present moment, then the file is saved
// once; false when the save failed.
bool aktualizujukoly(int n, kx::SaveKind kind = kx::SaveKind::User);
// Deletes task n of dataini and saves the file.
void vymazukol(int n);

} // namespace kx
