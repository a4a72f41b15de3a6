#pragma once
// The name-day calendar and the public holidays of every day of the year, held in
// two tables the whole program reads, and the lookups of names in them.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kx {

class IniDocument;

// 12 months of 31 slots each, indexed by (month - 1) * 31 + (day - 1). Slots of
// days that do not exist (30.2., 31.4., ...) are there but stay empty.
inline constexpr int kSlotuKalendare = 12 * 31;

// Slot of a day, or -1 for a day outside 1..31 or a month outside 1..12.
int slotdne(int day, int month);
// The names / the holiday of a day; empty outside the table.
QString jmenadne(int day, int month);
QString svatekdne(int day, int month);

// Fills both tables from the list chosen by Langsv (the built-in Czech list
// when the value names no list or its file is missing), then puts in Easter of
// the current year.
void zjistisvatky();
// Rebuilds the March and April rows of statnisvatky for that year's Easter and
// keeps the year in rokvelikonoc.
void zjistivelikonoce(int year);

// The day and month of a name day.
struct DayAndMonth {
    int day = 0, month = 0;
};
// The silent lookup of the record editor and the import: the name day of a first
// name (whole name, letter case ignored). When the name is celebrated on several
// days the last of the year wins. None for an empty name or no hit. Fills the
// tables with the built-in list when nothing has filled them yet.
std::optional<DayAndMonth> findNameDay(const QString &name);

// Which list the tables were filled from; decides the Easter labels.
enum class NamedayList { Czech, Slovak, Polish };

// The list file Langsv selects ("2" meniny.ini, "3" lngn1.ini, "4" lngn2.ini,
// "5" lngn3.ini), found with findDataFile; empty for the built-in list.
QString namedayListFile(const QString &langsv);
// Fills the tables with the built-in Czech list and its holidays.
void fillBuiltinNamedays();
// Fills the tables from a list file's document. Days that do not exist in any
// year are left empty; names are joined by ", " whatever the file separated them with.
void fillNamedays(const IniDocument &doc);
// Which Easter labels go with the filled tables: Czech when 2 January holds
// exactly "Karina", Polish for the Polish list file, Slovak otherwise.
NamedayList namedayListKind();
// Tells the Easter routine that the tables came from the Polish list file.
void setPolishNamedayList(bool polish);

// Easter Sunday of the Gregorian calendar (invalid date for a year outside 1583..9999).
QDate easterSunday(int year);

// The form in which names compare in every search: letter case folded for every
// letter, diacritics kept ("ČESTMÍR" and "čestmír" are one name, "Čestmir" is not).
QString foldName(const QString &name);
// The single names of a day's text, split at ",", blanks trimmed, empties dropped.
QStringList splitNames(const QString &text);

enum class NameMatch { Whole, Prefix, Contains };
// True when the name matches the searched text in that mode, letter case ignored.
// An empty searched text matches nothing.
bool nameMatches(const QString &name, const QString &searched, NameMatch mode);

struct NamedayHit {
    QString name;
    int day;
    int month;
};
// Every name of the table that matches, in calendar order.
std::vector<NamedayHit> findNamedays(const QString &searched, NameMatch mode);

// The silent lookup for many names at once (an import of contacts): the tables,
// filled as najdiSvatek fills them, indexed once; find answers as najdiSvatek does.
class NamedayFinder {
public:
    NamedayFinder();
    bool find(const QString &name, int &day, int &month) const;

private:
    QHash<QString, std::pair<int, int>> days_; // folded name: its last day and month of the year
};

} // namespace kx
