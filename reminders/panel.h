#pragma once
// The nearest-events panel of the main window as plain data: the four counts of
// the data file and, for each kind of event, the nearest coming ones in turn.
// The window only writes these texts into its labels.
#include "platform/ini.h"
#include "reminders/engine.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace kx {

// The counts of the statistics box.
struct PanelCounts {
    int records = 0;   // person records (pocet)
    int reminders = 0; // switched-on name-day, birthday, other-anniversary and wedding reminders
    QString greetings; // greeting texts, as stored
    QString tasks;     // tasks, as stored
};
// threads: 0 as many as pay for the file's size, else this many (the counts are the same).
PanelCounts panelCounts(const IniDocument &doc, int threads = 0);
// The same with the switched-on reminders as an engine run over the document
// counted them (EngineResult::switchedOn): the records are not walked again.
PanelCounts panelCountsAfterRun(const IniDocument &doc, int switchedOn);

// The fields of one event-table row that the panel reads.
struct PanelEvent {
    QString name;     // name or task text
    QString date;     // weekday and date text (a row with neither ends the table)
    QString kindText; // "§ ..." kind text of a record row
    QString due;      // " (ZÍTRA) " and the like
    QString number;   // record or task number
    RowKind kind{};   // of the event row
    QString daysLeft; // days left, as text
    QString age;      // years, empty without a year
};

// The five rows, top to bottom as the user reads them.
enum PanelRow { BirthdayRow, NameDayRow, WeddingRow, AnniversaryRow, TaskRow, PanelRowCount };

// One entry of a row's rotation list: its three label texts and the record or task number.
struct RotationEntry {
    QString label;
    QString name;
    QString details;
    QString number;
    bool operator==(const RotationEntry &) const = default;
};
// Entries 1..n at indexes 0..n-1. A row always has entry 1 (its label text).
using RotationList = QList<RotationEntry>;
using NearestRows = std::array<RotationList, PanelRowCount>;

struct PanelTexts {
    std::array<QString, PanelRowCount> rowText; // "Nejbližší narozeniny" ...
    QString yearOne;                            // "rok"
    QString yearsFew;                           // "roky"
    QString yearsMany;                          // "let"
    int language = 1;                           // cislojazyka: chooses among the three year words
};
// The texts of the current UI language.
PanelTexts panelTextsFromUi();

// Builds the five rotation lists from the engine's sorted event table. Each row
// shows the nearest coming event of its kind; several of one kind on that same
// day are numbered "(i/n)" and shown in turn. Overdue tasks are passed over.
NearestRows nearestRows(const std::vector<PanelEvent> &table, const PanelTexts &texts);
// The same over a table of count rows handed out one by one as they are read: the
// rows fill long before the end of a large table, and the rest is never made.
NearestRows nearestRows(size_t count, const std::function<const PanelEvent &(size_t)> &at, const PanelTexts &texts);

// The first row of a silent run's table that the panel reads: the table starts
// with the past occurrences of recurring tasks, which no panel row shows.
size_t firstUpcomingRow(const EventTable &table);

// The rows of a silent run's sorted table that the window keeps, chosen before
// their texts are made (EngineInput::choose): from the first upcoming row through
// the day on which the last of the panel's kinds first falls, today's rows always,
// and the one row after them that the panel looks at. The panel shows from these
// what it shows from the whole table.
std::pair<size_t, size_t> panelHead(const std::vector<RowOutline> &rows);

// Cuts the table down to rows [from, to) and today's rows after them (sorted by
// the days left, today's follow the past ones); true when anything was cut.
bool keepTableHead(EventTable &table, size_t from, size_t to);

// The fields of a table row as the panel reads them.
PanelEvent panelEvent(const EventRow &row);
// The five rows from a silent run's table, from its first upcoming row on; read is
// set to the count of rows looked at from there (the head the window keeps).
NearestRows nearestRowsOfTable(const EventTable &table, size_t &read, const PanelTexts &texts);

// The position a row shows after pos (1-based): the next one, back to 1 after the last.
int nextRotationPosition(const RotationList &list, int pos);
// The entry at pos (1-based); an empty entry outside the list.
RotationEntry rotationEntry(const RotationList &list, int pos);

} // namespace kx
