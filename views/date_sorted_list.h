#pragma once
// The date-sorted list apart from its window: its filter and where it is kept,
// the lines it shows for the reminder engine's rows, and the check that a line
// still belongs to the record or task it was made for.
#include "records/category_filter.h"
#include "reminders/engine.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kx {
class IniDocument;

// What the window's boxes hold.
struct DateListSettings {
    ListFilter filter;    // kinds, recurring once, category ticks
    bool colours = false; // coloured lines (usecolor "1"); plain otherwise
};

// From the registry (13check1 .. 13check4 and the recurring box: every value but
// "0" ticks; the window's show takes cyklak1 over 13check5) and [check] of doc,
// for the category items of doc.
DateListSettings loadDateListSettings(const IniDocument &doc);
// Registry usecolor ("1" or empty), cyklak1, 13check1 .. 13check5; [check] of doc
// (not saved: the caller saves the data file). True when [check] then reads
// otherwise; ticks as they were stored leave the document's unsaved mark as it was.
bool saveDateListSettings(IniDocument &doc, const DateListSettings &settings);

// The engine's list-mode run over doc for the list's filter, with the settings
// every run reads (Default, Upz, the categories shown). The list keeps the rows;
// the caller writes the result's dismissal keys and saves, as every run does.
EngineInput dateListInput(const IniDocument &doc, const ListFilter &filter, const QDate &today, bool autostartPhase);

// A row's line: coloured lists keep the kind mark "§ " (their drawing leaves it
// out); plain lines lose it.
QString dateListLine(const EventRow &row, bool plain, bool showCategories);
QStringList dateListLines(const EventTable &rows, bool plain, bool showCategories);

// The name the engine gives record n or task n in the first column of its rows.
// Empty when there is no such record or task.
QString eventRowName(const IniDocument &doc, const EventRow &row);
// True while record (task) N of doc still carries the row's name (text): a line
// made before a renumbering must not act on whatever took its number.
bool rowStillMatches(const IniDocument &doc, const EventRow &row);

} // namespace kx
