#pragma once
// The week planner's rules as plain functions: the week's seven day lists, the
// captions, the week label and statistics, the entries of the data file's
// anniversaries and tasks, the [kalendar] settings, the note dialog's time and
// the month printout's data packet kalendar.xml.
#include "views/planner_notes.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <set>
#include <vector>

namespace kx {
class IniDocument;

// ---- the week ----

// The Monday of the week that holds the day.
QDate mondayOf(const QDate &d);
// The weekday in the calendar's count (1 = Sunday .. 7 = Saturday) from the
// planner's (1 = Monday .. 7 = Sunday), and back.
int sundayFirstWeekday(int mondayFirst);
int mondayFirstWeekday(int sundayFirst);

struct DayItem {
    QString text;                             // as the list shows it (CR LF kept)
    const cZaznamvkalendari *entry = nullptr; // none for the closing blank item
    bool external = false;
};
using WeekLists = std::array<QList<DayItem>, 7>; // Monday .. Sunday

struct WeekOptions {
    bool jedenradek = false; // each entry on one line
    bool mezery = true;      // an empty line after each entry
};

// The text of one entry in a day list.
QString itemText(const cZaznamvkalendari &e, const WeekOptions &o);
// naplntyden: the own notes, then the external entries of the week that starts on
// monday (only those of one weekday, 1..7, when filter is not 0), each list ended
// by one blank item (pridejprazdnepolozky).
WeekLists naplntyden(const cSeznamZaznamu &notes, const cSeznamExternich &externals, const QDate &monday, int filter,
                     const WeekOptions &o);

// "čtvrtek 31. prosince " (napisnazevlabelu).
QString napisnazevlabelu(const QDate &d);
// A day's caption bar: " Čtvrtek 31. prosince " and the year when it is not the current one.
QString dayCaption(const QDate &d, const QDate &today);
// The names celebrated that day (napissvatek).
QString napissvatek(const QDate &d);
// The week label JvLabel1: the day, then the ISO week of its ISO week-year.
QString weekLabel(const QDate &d);
// ISO weeks of an ISO week-year (52 or 53).
int isoWeeksInYear(int isoYear);

struct MonthDays {
    int total = 0, workdays = 0, saturdays = 0, sundays = 0;
};
MonthDays spocitejdnymesice(int year, int month);
MonthDays yearDays(int year);
// The four counts one per line, and the four line captions.
QString statisticsNumbers(const MonthDays &m);
QString statisticsCaptions();

// The days of [from, to] that carry an own note or an external entry.
std::set<QDate> daysWithEntries(const cSeznamZaznamu &notes, const cSeznamExternich &externals, const QDate &from,
                                const QDate &to);
class ExternalEntries;
std::set<QDate> daysWithEntries(const cSeznamZaznamu &notes, const ExternalEntries &externals, const QDate &from,
                                const QDate &to);

// ---- anniversaries and tasks of the data file ----

// The data file's anniversaries and tasks as the planner shows them: their dates
// are read once, an entry with its text is made only for the days asked for. The
// document must outlive it; after a change of the file it is read anew.
class ExternalEntries {
public:
    ExternalEntries() = default;
    // Record anniversaries in each of the years, task dates (own date, then up to
    // 1000 stored occurrences) whatever their year.
    ExternalEntries(const IniDocument &doc, const QList<int> &years, bool anniversaries, bool tasks);
    // The entries of the days from..to, in date order; on one day the records'
    // anniversaries in record order (birth, name day, wedding, death, other, second
    // other), then the tasks in task order. The names come through napisjmeno(N, 1),
    // the texts through odlomitkuj.
    cSeznamExternich between(const QDate &from, const QDate &to) const;
    // The days of from..to that carry an entry.
    void addDays(const QDate &from, const QDate &to, std::set<QDate> &days) const;
    // The first and last day that can carry an entry (invalid when none can).
    QDate first() const { return first_; }
    QDate last() const { return last_; }

private:
    struct Anniversary {
        int record, source; // record number, index of the kind
    };
    struct TaskDate {
        int day; // Julian day
        int task;
    };
    bool hasAnniversary(const QDate &d) const;
    const IniDocument *doc_ = nullptr;
    QList<int> years_;
    std::vector<Anniversary> bySlot_[12 * 31]; // per day of the year, in record order
    std::vector<TaskDate> taskDates_;          // by date, then task order
    QHash<int, QString> taskTexts_;            // per task number, of the tasks present
    QDate first_, last_;
};

// nacti_ext_seznam: every entry of the ExternalEntries, sorted by date.
cSeznamExternich nacti_ext_seznam(const IniDocument &doc, const QList<int> &years, bool anniversaries, bool tasks);
// The years the planner builds anniversaries for around the selected day: enough
// for a week across the year end and for the months the calendar shows.
QList<int> anniversaryYears(const QDate &selected);

// ---- [kalendar] of the data file ----

struct PlannerSettings {
    bool jedenradek = false;   // vn1
    bool mezery = true;        // mz
    bool statistics = true;    // s
    bool anniversaries = true; // zv
    bool tasks = true;         // zu
    bool maximized = false;    // m
    bool hasGeometry = false;  // l, t, w, h were read
    int left = 100, top = 50, width = 50, height = 50;
    bool infoShown = false; // shown
};
PlannerSettings readPlannerSettings(const IniDocument &doc);
// True when the section now reads otherwise than before: a close that changed
// nothing has nothing to save.
bool writePlannerSettings(IniDocument &doc, const PlannerSettings &s, bool writeGeometry);

// ---- the note dialog ----

struct NoteTime {
    bool casurcen = false;
    double fraction = kNoTimeFraction;
};
// The time of the hour and minute combos: 0:00 is 0:01; anything that is not a
// valid clock time is no time.
NoteTime noteTime(const QString &hourText, const QString &minuteText);
// The length the dialog counts (a line break counts 2, as CR LF).
int noteTextLength(const QString &plainText);
inline constexpr int kNoteTextMax = 240;
// The dialog's text (LF lines) as a note stores it (CR LF), and back.
QString noteFromEditor(const QString &plainText);
QString noteToEditor(const QString &stored);

// ---- the month printout ----

struct PrintRow {
    QString datum, hodina, txt;
};
// The rows of the notes of the month, in list order.
QList<PrintRow> printRows(const cSeznamZaznamu &notes, int year, int month);
// kalendar.xml: the ten header lines, one ROW line per row, the closing line,
// CR LF, Windows-1250.
QByteArray kalendarXml(const QList<PrintRow> &rows);
// The printed lines of the rows: the date on a line of its own, then the time and the text.
QStringList printLines(const QList<PrintRow> &rows);

} // namespace kx

namespace kx {

// What the planner last showed, for the selection change.
struct PlannerView {
    QDate pondelityden; // the Monday of the week shown
    QDate vybranydatum;
    int month = 0, year = 0, weekday = 0;
};
struct PlannerChanges {
    bool week = false;  // another week: captions and lists anew
    bool year = false;  // year statistics, anniversaries of the new year
    bool month = false; // month statistics
    bool day = false;   // the selected day's bar, label and list
};
// KalendarSelChange's bookkeeping: a week change is told by its Monday.
PlannerChanges KalendarSelChange(PlannerView &v, const QDate &x, bool refresh);

} // namespace kx
