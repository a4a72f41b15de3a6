/*
 * Builds the main window's today header as plain data, from INI files and from callbacks the
 * caller supplies. readHeaderLists loads the day's and month's sayings, the almanac lines and, for
 * language 3, the on-this-day lines, by looking each file up with findDataFile. todayHeader then
 * combines those lists with the HeaderSources callbacks, any of which may be empty and is then
 * treated as returning nothing. The result is the date line, today's and tomorrow's names or
 * holiday, the coming-days line, and sorted or shuffled rotation lists. The temperature helpers
 * work on their own, reading one MMDD section of a document the caller has already loaded.
 */
#include "reminders/header.h"

#include "platform/folders.h"
#include "records/collation.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>

namespace kx {

namespace {

// Weekday number with Sunday first (1 = Sunday .. 7 = Saturday).
int weekdaySundayFirst(const QDate &d) { return d.dayOfWeek() % 7 + 1; }

// Zero-pads to two digits, so month 3 and day 7 make the section name "0307".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Only the first character is uppercased; the rest is left as it is.
QString upperFirst(const QString &s) {
    if (s.isEmpty())
        return s;
    return s.left(1).toUpper() + s.mid(1);
}

// Reading stops at the first empty value, so a gap ends the list: keys 1, 2 and 4 give two lines.
QStringList readNumberedKeys(const IniDocument &doc, const QString &section) {
    QStringList lines;
    for (int k = 1; k <= 999; ++k) {
        const QString v = readProfileString(doc, section, QString::number(k));
        if (v.isEmpty())
            break;
        lines.append(v);
    }
    return lines;
}

// A missing file and a file that fails to load both give an empty list, just like a day with no
// entries. When wholeMonth is set, day is ignored and section MM is read.
QStringList readFileDay(const QString &fileName, int month, int day, bool wholeMonth) {
    const QString path = findDataFile(fileName);
    if (path.isEmpty())
        return {};
    IniDocument doc;
    if (doc.load(path) != IniDocument::LoadResult::Ok)
        return {};
    return wholeMonth ? almanacMonthEntries(doc, month) : almanacDayEntries(doc, month, day);
}

} // namespace

// Both arrays are indexed from 1, with slot 0 unused. A Tuesday has dayOfWeek 2, so 2 % 7 + 1 = 3
// picks weekdays[3]; a Sunday gives 7 % 7 + 1 = 1.
QString dateLine(const QDate &d, const QString weekdays[8], const QString monthsGenitive[13]) {
    return weekdayAndDate(weekdays[weekdaySundayFirst(d)], dayAndMonth(d.day(), monthsGenitive[d.month()]) +
                                                               QLatin1Char(' ') + QString::number(d.year()));
}

TemperatureRecord temperatureRecord(const IniDocument &tpltex, const QDate &d) {
    // For example, 15 December reads section "1215".
    const QString section = twoDigits(d.month()) + twoDigits(d.day());
    auto get = [&](const char *key) { return readProfileString(tpltex, section, QString::fromLatin1(key)); };
    // Keys i, j, k, l and p fill low, lowNote, high, highNote and average, in that order.
    return {get("i"), get("j"), get("k"), get("l"), get("p")};
}

TemperatureTexts temperatureTexts(const TemperatureRecord &r) {
    return {r.low, QStringLiteral("°C (") + r.lowNote + QLatin1Char(')'), r.high,
            QStringLiteral("°C (") + r.highNote + QLatin1Char(')'), r.average + QStringLiteral(" °C")};
}

// Any language value other than 2 or 3 falls back to the default file.
QString sayingsFileName(int language) {
    return language == 2   ? QStringLiteral("prnstk2.ini")
           : language == 3 ? QStringLiteral("prnstk_pl.ini")
                           : QStringLiteral("prnstk.ini");
}
QString almanacFileName(int language) {
    return language == 3 ? QStringLiteral("klndrmpl.ini") : QStringLiteral("klndrm.ini");
}
QString onThisDayFileName(int language) {
    return language == 3 ? QStringLiteral("stalose_pl.ini") : QStringLiteral("stalose.ini");
}

QStringList almanacDayEntries(const IniDocument &doc, int month, int day) {
    return readNumberedKeys(doc, twoDigits(month) + twoDigits(day));
}

QStringList almanacMonthEntries(const IniDocument &doc, int month) { return readNumberedKeys(doc, twoDigits(month)); }

// The sort is stable, so lines the collator finds equal, such as ones differing only in case, keep
// their file order.
void sortAlphabetically(QStringList &lines) {
    QCollator collator{alphabetLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

// No lines give an empty list, because the loop never runs. Three lines with many "X" outside
// Czech give "X (1/3): " followed by the first line, and so on.
QStringList rotationTexts(const QStringList &lines, const QString &single, const QString &many) {
    QStringList out;
    if (lines.size() == 1) {
        out.append(single + QStringLiteral(": ") + lines.first());
        return out;
    }
    // One colon, after the count ("Tego dnia (1/2): "); Czech keeps its own form.
    const QString form =
        textsState().cislojazyka == 1 ? QStringLiteral("%1: (%2/%3): ") : QStringLiteral("%1 (%2/%3): ");
    for (int k = 0; k < lines.size(); ++k)
        out.append(form.arg(many).arg(k + 1).arg(lines.size()) + lines[k]);
    return out;
}

// The dictionary is asked only when there are names. A holiday hides the names but leaves names,
// hint and clickable set. A holiday name longer than 35 characters gets the small font size.
DayNamesView dayNames(const HeaderSources &src, const QDate &d, const QString &holidayPrefix, int large, int small) {
    DayNamesView v;
    v.names = src.names ? src.names(d) : QString();
    if (!v.names.isEmpty()) {
        v.namesVisible = true;
        QString name, meaning;
        if (src.dictionary && src.dictionary(v.names, name, meaning)) {
            v.clickable = true;
            v.hint = name;
            if (!meaning.isEmpty())
                v.hint += QStringLiteral(" (") + meaning + QLatin1Char(')');
        }
    }
    const QString holiday = src.holiday ? src.holiday(d) : QString();
    if (!holiday.isEmpty()) {
        // The holiday line takes the place of the names.
        v.namesVisible = false;
        v.holidayVisible = true;
        v.holidayLine = holidayPrefix + QStringLiteral(" (") + holiday + QLatin1Char(')');
        v.holidayPointSize = holiday.size() > 35 ? small : large;
    }
    return v;
}

QString comingDaysLine(const HeaderSources &src) {
    QString line;
    // The loop starts at today + 2, because today and tomorrow have their own rows: with five days
    // it covers today + 2 through today + 6.
    const int days = src.language == 3 ? 2 : 5;
    for (int i = 1; i <= days; ++i) {
        const QDate d = src.today.addDays(1 + i);
        const QString names = src.names ? src.names(d) : QString();
        if (names.isEmpty())
            continue;
        const int isoDay = d.dayOfWeek(); // Monday 1 .. Sunday 7
        QString phrase = uiText(802 + isoDay) + QLatin1Char(' ') + uiText(300 + isoDay);
        // Only the first phrase gets the verb; each later day is joined after ", ".
        if (line.isEmpty())
            phrase += QLatin1Char(' ') + uiText(kNameDayVerbMany); // the names that follow may be several
        else
            phrase = line + QStringLiteral(", ") + phrase;
        line = phrase + QLatin1Char(' ') + names;
    }
    return upperFirst(line);
}

// Tomorrow and today use different prefix texts and font sizes: 14/11 for tomorrow, 16/12 for
// today.
HeaderView todayHeader(const HeaderSources &src, const HeaderLists &lists) {
    HeaderView v;
    v.dateLine = dateLine(src.today, textsState().dnytydne, textsState().mesice2pad);
    v.tomorrow = dayNames(src, src.today.addDays(1), uiText(11), 14, 11);
    v.today = dayNames(src, src.today, uiText(10), 16, 12);
    v.comingDays = comingDaysLine(src);

    QStringList today = lists.todaySayings;
    sortAlphabetically(today);
    v.pranostikydne = rotationTexts(today, uiText(755) + QLatin1Char(' ') + uiText(753),
                                    uiText(752) + QLatin1Char(' ') + uiText(753));
    // For every other language, staloseradky stays empty.
    if (src.language == 3)
        v.staloseradky = rotationTexts(lists.onThisDay, uiText(779), uiText(779));

    // The month's sayings come in a new order each time: each gets one of fifty
    // random keys and they are ordered by key.
    QList<std::pair<int, QString>> keyed;
    // The randomKey callback is used when it is set, which keeps the order repeatable. Keys run
    // from 0 to 49, and the stable sort keeps the file order among sayings with equal keys.
    for (const QString &s : lists.monthSayings)
        keyed.append({src.randomKey ? src.randomKey() : int(QRandomGenerator::global()->bounded(50)), s});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList month;
    for (const auto &k : keyed)
        month.append(k.second);
    v.pranostikymesice = rotationTexts(month, uiText(755) + QLatin1Char(' ') + uiText(754),
                                       uiText(752) + QLatin1Char(' ') + uiText(754));

    v.almanac = lists.almanac;
    sortAlphabetically(v.almanac);
    return v;
}

// The sayings file is loaded twice, once for the day's section and once for the month's.
HeaderLists readHeaderLists(const QDate &today, int language) {
    HeaderLists l;
    l.todaySayings = readFileDay(sayingsFileName(language), today.month(), today.day(), false);
    l.monthSayings = readFileDay(sayingsFileName(language), today.month(), today.day(), true);
    if (language == 3)
        l.onThisDay = readFileDay(onThisDayFileName(language), today.month(), today.day(), false);
    l.almanac = readFileDay(almanacFileName(language), today.month(), today.day(), false);
    // These flags only check that each file exists. A file that exists but fails to load still
    // gives empty lines with its flag set to true.
    l.haveSayings = !findDataFile(sayingsFileName(language)).isEmpty();
    l.haveOnThisDay = !findDataFile(onThisDayFileName(language)).isEmpty();
    l.haveAlmanac = !findDataFile(almanacFileName(language)).isEmpty();
    return l;
}

// These texts are used in place of a rotation list that has no lines, with "--" standing for the
// missing entries.
QString emptyTodaySayings() { return uiText(752) + QLatin1Char(' ') + uiText(753) + QStringLiteral(": --"); }
QString emptyMonthSayings() { return uiText(752) + QLatin1Char(' ') + uiText(754) + QStringLiteral(": --"); }
QString emptyOnThisDay() { return uiText(779) + QStringLiteral(": --"); }

} // namespace kx
