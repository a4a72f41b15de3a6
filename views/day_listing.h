#pragma once
// What the month calendar lists for its selection: one day in detail, or a range
// of days grouped by kind of event or ordered by date; the header above it, the
// states of the window's buttons, the print title and the text export.
#include "views/month_selection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace kx {
class IniDocument;

struct DayListingRequest {
    QDate start, end; // the selection
    QDate latest;     // the latest selectable day
    QDate today;
    bool pastFilter = false; // "Bez starých výročí": person dates before today left out
    bool byKind = true;      // a range grouped by kind, else ordered by date
};

// Enabled states the listing sets on the window.
struct DayListingStates {
    bool nextWeek = true;    // Button7
    bool nextMonth = true;   // Button9
    bool pastFilter = false; // CheckBox1
    bool order = false;      // RadioButton1, RadioButton2
};
DayListingStates dayListingStates(const DayListingRequest &r);

struct DayListing {
    QString header;    // Label10
    QStringList lines; // Memo1
    DayListingStates states;
    bool singleDay = true;
    // The listing is long enough for a scroll bar.
    bool needsScrollBar() const { return lines.size() >= 9; }
};

// The dates of the data file's records and tasks as the listing looks them up. A
// window reads them once and lists every selection from them, until the file changes.
class DayListingData;
std::shared_ptr<const DayListingData> readDayListingData(const IniDocument &doc);
// The days and months the records and tasks fall on, as the calendar marks them,
// from the same reading.
const EventDays &eventDaysOf(const DayListingData &data);

// The listing (reads the data file's records and tasks and the holiday and
// name-day tables; puts the start year's Easter into the holiday table first).
DayListing MonthCalendar2Click(const IniDocument &doc, const DayListingRequest &r);
// The same from dates read before.
DayListing MonthCalendar2Click(const DayListingData &data, const DayListingRequest &r);

// What the listing memo shows while a range grouped by kind is built.
QStringList workingNotice();

// "rok", "roky" or "let" for an age, by the language's plural rule.
QString slovoroky(int n);

// The print title after the product name and " - ".
QString listingPrintTitle(const QDate &start, const QDate &end);

} // namespace kx
