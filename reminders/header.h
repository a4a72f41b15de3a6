#pragma once
// The today header of the main window as plain data: the date line, who has the
// name day today and tomorrow or which holiday it is, the coming days' names, the
// temperature records of the day and the rotating sayings and almanac lines.
#include "platform/ini.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace kx {

// "úterý 15. prosince 2026": weekday, day, month in the genitive, year.
QString dateLine(const QDate &d, const QString weekdays[8], const QString monthsGenitive[13]);

// The temperature records of a day of the year (tpltex.ini, section MMDD).
struct TemperatureRecord {
    QString low, lowNote, high, highNote, average;
};
TemperatureRecord temperatureRecord(const IniDocument &tpltex, const QDate &d);
// The label texts: record low, "°C (note)", record high, "°C (note)", "avg °C".
struct TemperatureTexts {
    QString low, lowNote, high, highNote, average;
};
TemperatureTexts temperatureTexts(const TemperatureRecord &r);

// The almanac, saying and on-this-day files of a UI language.
QString sayingsFileName(int language);
QString almanacFileName(int language);
QString onThisDayFileName(int language);
// The entries of one day (section MMDD) or of a whole month (section MM, sayings
// only): keys "1", "2" ... up to the first missing or empty one, at most 999.
QStringList almanacDayEntries(const IniDocument &doc, int month, int day);
QStringList almanacMonthEntries(const IniDocument &doc, int month);
// Alphabetical order as a sorted list shows it (letter case ignored, the UI language's order).
void sortAlphabetically(QStringList &lines);

// A rotation list of lines under one title: one line gives single + ": " + line;
// n lines give many + ": (k/n): " + line k. No lines give an empty list.
QStringList rotationTexts(const QStringList &lines, const QString &single, const QString &many);

// The day names of one day of the header (today or tomorrow).
struct DayNamesView {
    bool namesVisible = false; // caption and names shown
    QString names;
    QString hint;           // the dictionary's name and meaning, empty without a match
    bool clickable = false; // the names matched one dictionary name
    bool holidayVisible = false;
    QString holidayLine; // "Dnes je státní svátek (Štědrý den)"
    int holidayPointSize = 0;
};

// What the header reads from the rest of the program.
struct HeaderSources {
    QDate today;
    int language = 1; // cislojazyka
    // Names celebrated on a date (kalendarjmen) and the public holiday of a date
    // (statnisvatky, with Easter of that date's year); empty when none.
    std::function<QString(const QDate &)> names;
    std::function<QString(const QDate &)> holiday;
    // A dictionary name matching the whole names text exactly: false when none;
    // else its name and meaning.
    std::function<bool(const QString &names, QString &name, QString &meaning)> dictionary;
    // Random key 0..49 for shuffling the month's sayings (tests give a fixed one).
    std::function<int()> randomKey;
};

struct HeaderLists {
    QStringList todaySayings; // lines of the day from the sayings file
    QStringList monthSayings; // the month's lines
    QStringList onThisDay;    // on-this-day lines (Polish interface)
    QStringList almanac;      // almanac lines of the day
    // Which of the files are installed at all (the lines of a missing file are not shown).
    bool haveSayings = false, haveOnThisDay = false, haveAlmanac = false;
};

struct HeaderView {
    QString dateLine;
    DayNamesView today, tomorrow;
    QString comingDays; // empty: the line is hidden
    QStringList pranostikydne, pranostikymesice, staloseradky;
    QStringList almanac; // sorted
};

// The day names view of one day; holidayPrefix is "Dnes je státní svátek" or
// "Zítra je státní svátek", large/small the font sizes for short and long holiday names.
DayNamesView dayNames(const HeaderSources &src, const QDate &d, const QString &holidayPrefix, int large, int small);
// "V pátek má svátek Ester, v sobotu Dagmar, ..." for the days after tomorrow
// (five days, two in the Polish interface); empty when none of them has names.
QString comingDaysLine(const HeaderSources &src);
// The whole header from the sources and the lines read from the files.
HeaderView todayHeader(const HeaderSources &src, const HeaderLists &lists);
// Reads the lines of today from the files of the UI language, found with findDataFile.
HeaderLists readHeaderLists(const QDate &today, int language);
// The empty forms of the sayings lines: "Pranostiky pro dnešní den: --" ...
QString emptyTodaySayings();
QString emptyMonthSayings();
QString emptyOnThisDay();

} // namespace kx
