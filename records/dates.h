#pragma once
// Date, name and sign routines shared by every window: day numbers, days to a
// date and its text, date checks, advance-notice lists, time texts, display names
// and the zodiac and Chinese signs. The one place for calendar arithmetic.
#include <QDate>
#include <QString>

namespace kx {

class IniDocument;

// ---- calendar arithmetic (proleptic Gregorian, years 1 .. 9999) ----

bool isLeapYear(int year);
// Days of the month (0 for a month outside 1..12).
int daysInMonth(int year, int month);
// True when the date exists.
bool isValidDate(int year, int month, int day);
// Day number with day 0 = 30 December 1899 (the platform's date serial).
// Days beyond the month's end run on into the next month, so 29.2. of a
// common year is the number of 1 March and 31.4. that of 1 May.
int dayNumber(int year, int month, int day);
inline int dayNumber(const QDate &d) { return dayNumber(d.year(), d.month(), d.day()); }
QDate dateFromDayNumber(int n);
// Weekday, 1 = Sunday .. 7 = Saturday.
int weekdaySundayFirst(int year, int month, int day);

// The next time (month, day) comes round, counted from today: this year's
// when it is today or later, else next year's. 29 February of a common year is
// taken as 1 March. Returns an invalid date when (month, day) is no date in a
// leap year either (31.4., 30.2.).
QDate nextOccurrence(const QDate &today, int month, int day);
// Days from today to that occurrence, 0 .. 365; -1 when there is none.
int daysToNextOccurrence(const QDate &today, int month, int day);

// Short date text "d.m.YYYY" and its reading (false when the text is no date); a
// one- or two-digit year reads as 2000-2049 (00-49) or 1950-1999 (50-99), so the
// years 1 to 99 are written with four digits.
QString shortDate(const QDate &d);
bool parseShortDate(const QString &text, QDate &out);

// Day of the year: the months before plus the day; February has 29 days in every
// year divisible by 4 (no century rule). The day is not checked; a result beyond
// the range of int is clamped to it.
int denroku(int year, int month, int day);

// Signed days from today (the clock) to the date, as the calendar counts them;
// 29 February of a common year counts as 1 March. A caller that needs today's
// date asks the clock (platform/clock.h).
int pocetdnu(int day, int month, int year);
int pocetdnu(int day, int month, int year, const QDate &today);

// Due text of a day count: " (ZÍTRA) ", " (za 3 dny v 7:05) "; empty beyond ±900.
QString zobrazpocetdnu(int n, const QString &suffix = QString());
// A task's due text and the colon before the task's text: " (DNES) : " in Czech,
// " (DNES): " in the languages that put no blank before a colon.
QString taskDueAndColon(const QString &due);

// True when the date exists.
bool overdatum(int day, int month, int year);
bool platnedatum(int day, int month, int year);

// Advance-notice list index -> day count text ("1" .. "60"; -1 gives "0"; others empty).
QString pocetdnucombo(int index);
// Day count -> list index; -1 when the count has no item.
int indexobdobi(int days);

// "7:05", "14:30": the minute gets a leading zero, the hour none.
QString napiscas(const QString &hour, const QString &minute);
// The time suffix of a due text, " v 7:05" (" o 7:05" in Slovak and Polish).
QString dueTimeSuffix(const QString &hour, const QString &minute);

// A stored multi-line text on one line: each backslash-n mark becomes a blank.
QString odlomitkuj(const QString &text);

// The first letter upper-cased by its Unicode case mapping.
QString zvets(const QString &text);

// Display name of record n of the document (kind 0 .. 3; others as 1). Empty
// when n is above the record count.
QString napisjmeno(const kx::IniDocument &doc, int n, int kind);
// The same for the data file dataini.
QString napisjmeno(int n, int kind);

// Zodiac sign of a day: 1 Beran .. 12 Ryby, 0 for a month outside 1..12.
int zjistiznameni(int day, int month);

// Chinese sign 1 (Krysa) .. 12 (Vepř) of a date between 18.2.1912 and 3.2.2030;
// 0 when the date does not exist, -1 outside the table.
int zjisticinu(int day, int month, int year);

} // namespace kx
