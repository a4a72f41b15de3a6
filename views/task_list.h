#pragma once
// The list of every task of the data file: one line per task at its stored date,
// in date order (tasks without a time before the timed ones of the same day), with
// the count caption above the list. Each line keeps the number of its task, so
// two identical lines still act on their own tasks.
//
//   std::vector<kx::TaskListLine> lines = kx::buildTaskList(*dataini, kx::Clock::today());
//   label->setText(kx::taskListCaption(int(lines.size())));
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace kx {
class IniDocument;

struct TaskListLine {
    QString text;
    int task = 0;          // the task's number (section "j" + task)
    long long sortKey = 0; // year * 10000 + month * 100 + day, year 999 made this or next year
    int timeKey = -1;      // hour * 60 + minute, -1 without a time
};

// The date a task without a year (999) stands for: this year when its day is today
// or later in the year, else next year. Other years are kept. An impossible day
// (31 February) keeps its place in the year's order by its month and day.
int taskListYear(int day, int month, int year, const QDate &today);

// The line of task n: "Cyklický: " for a repeating one, the date with the genitive
// month word (none for a month outside 1..12) and the year unless it is 999, the
// due text with the time, ": " and the text on one line. A repeating task with an
// end shows its stored date, as its calendar command opens.
TaskListLine taskListLine(const IniDocument &doc, int n, const QDate &today);

// Every task of the count (bounded by the sections present), sorted stably by date
// and time key.
std::vector<TaskListLine> buildTaskList(const IniDocument &doc, const QDate &today);

// "Nebyl nalezen žádný úkol.", "Byl nalezen celkem 1 úkol:", "Byly nalezeny celkem
// 3 úkoly:", "Bylo nalezeno celkem 5 úkolů:" in the UI language.
QString taskListCaption(int count);

QStringList taskListTexts(const std::vector<TaskListLine> &lines);

} // namespace kx
