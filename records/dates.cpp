// Texts here are joined in one allocation each.
#define QT_USE_QSTRINGBUILDER
#include "records/dates.h"

#include "platform/clock.h"
#include "platform/ini.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

namespace kx {

// Gregorian rule: a century year is leap only when divisible by 400, so 1900 is common and 2000
// leap.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month outside 1..12 gives 0, so no day of it can pass isValidDate.
int daysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Civil date to a count of days, after the well-known era/year-of-era method
// (exact for the whole proleptic Gregorian calendar).
int dayNumber(int year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, so a leap day falls at
    // the end of the shifted year and needs no test.
    const int y = year - (month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down for negative years, so era is a true floor.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12; // March = 0
    // Days from 1 March to the first of the shifted month: April (mp 1) gives 155 / 5 = 31.
    const int doy = (153 * mp + 2) / 5;
    // Worked for 1.1.1970: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080; 4 * 146097 + 135080
    // - 719468 + 25569 = 25569.
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 days from 0000-03-01 to 1970-01-01; 25569 from 30.12.1899 to 1970-01-01.
    return era * 146097 + doe - 719468 + 25569 + (day - 1);
}

QDate dateFromDayNumber(int n) {
    // Undoes the shift to days since 0000-03-01; era is floored as in dayNumber.
    const int z = n - 25569 + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // The three divisions remove the leap days at the 4-, 100- and 400-year marks, so a 400-year
    // era's last day still maps to year 399, not 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    // mp 10 and 11 are January and February, which belong to the next civil year.
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return QDate(y, m, d);
}

int weekdaySundayFirst(int year, int month, int day) {
    // Day 0 (30.12.1899) was a Saturday.
    const int n = dayNumber(year, month, day);
    // The + 7 keeps a negative remainder of a date before 1900 in range. For 1.1.1970, n 25569:
    // 25569 % 7 = 5, (5 + 13) % 7 = 4, + 1 = 5, Thursday.
    return ((n % 7) + 7 + 6) % 7 + 1;
}

// Only this year and the next are tried. Worked for 15.3.2023 and 29.2.: 2023 gives 1.3.2023,
// before today; 2024 gives 29.2.2024.
QDate nextOccurrence(const QDate &today, int month, int day) {
    // A day that no year has (31.4., 30.2.) has no occurrence; 29.2. has one every year.
    if (!isValidDate(2000, month, day))
        return QDate();
    const int t = dayNumber(today);
    for (int year = today.year(); year <= today.year() + 1; ++year) {
        const int n = dayNumber(year, month, day); // 29.2. of a common year runs on to 1.3.
        if (n >= t)
            return dateFromDayNumber(n);
    }
    return QDate();
}

int daysToNextOccurrence(const QDate &today, int month, int day) {
    const QDate next = nextOccurrence(today, month, day);
    // Both dates are day numbers, so the difference counts each leap day.
    return next.isValid() ? dayNumber(next) - dayNumber(today) : -1;
}

QString shortDate(const QDate &d) {
    // A year of one or two digits would read back as 19xx or 20xx.
    const int y = d.year();
    // Year 7 is written "0007", four characters, which parseShortDate does not shift.
    const QString year = y >= 1 && y < 100 ? QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')) : QString::number(y);
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(year);
}

bool parseShortDate(const QString &text, QDate &out) {
    // Exactly three parts are needed, so a trailing dot ("1.2.2000.") fails.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int d = parts[0].trimmed().toInt(&ok1);
    const int m = parts[1].trimmed().toInt(&ok2);
    const QString yearText = parts[2].trimmed();
    int y = yearText.toInt(&ok3);
    // A year of one or two digits, as old and imported files have it, is read the way
    // the platform's date conversion read it: 00-49 are 20xx, 50-99 are 19xx.
    if (ok3 && yearText.size() <= 2 && y >= 0)
        y += y < 50 ? 2000 : 1900;
    if (!ok1 || !ok2 || !ok3 || !isValidDate(y, m, d))
        return false;
    out = QDate(y, m, d);
    return true;
}

int denroku(int year, int month, int day) {
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Computed wide and clamped, so no day, however large, overflows.
    const qint64 n = (month < 1 || month > 12) ? qint64(day)
                                               : qint64(before[month - 1]) + day + (month > 2 && year % 4 == 0 ? 1 : 0);
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int pocetdnu(int day, int month, int year, const QDate &today) {
    // Negative for a date already past.
    return kx::dayNumber(year, month, day) - kx::dayNumber(today);
}

int pocetdnu(int day, int month, int year) { return pocetdnu(day, month, year, kx::Clock::today()); }

QString zobrazpocetdnu(int n, const QString &suffix) {
    // Counts 0 and ±1, ±2 have texts of their own. Counts 3 to 900 get a word, the number and a
    // form from pluralSlot chosen by n. Counts -3 to -900 get one text with the number. Any other
    // count returns empty text with no brackets.
    QString word;
    if (n == 0)
        word = kx::uiText(310);
    else if (n == 1)
        word = kx::uiText(308);
    else if (n == 2)
        word = kx::uiText(309);
    else if (n >= 3 && n <= 900)
        word = kx::uiText(279) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
               kx::pluralSlot(n, 251, 251, 252);
    else if (n == -1)
        word = kx::uiText(345);
    else if (n == -2)
        word = kx::uiText(346);
    else if (n >= -900 && n <= -3)
        word = kx::uiText(kDaysAgo).arg(-n);
    else
        return QString();
    return QStringLiteral(" (") + word + suffix + QStringLiteral(") ");
}

QString taskDueAndColon(const QString &due) {
    // Language 1 keeps the blank before the colon; the others drop one trailing blank: " (DNES) "
    // gives " (DNES): ".
    if (kx::textsState().cislojazyka == 1 || !due.endsWith(QLatin1Char(' ')))
        return due + QStringLiteral(": ");
    return due.left(due.size() - 1) + QStringLiteral(": ");
}

// Both names run the same check.
bool overdatum(int day, int month, int year) { return kx::isValidDate(year, month, day); }
bool platnedatum(int day, int month, int year) { return kx::isValidDate(year, month, day); }

namespace {
// The advance-notice list's items in list order; index -1 stands for 0 days outside the list.
constexpr std::array<int, 11> kLeadDays{1, 2, 3, 4, 5, 6, 7, 14, 21, 30, 60};
}

QString pocetdnucombo(int index) {
    if (index == -1)
        return QStringLiteral("0");
    // Any other index, negative or past the last item, gives empty text.
    if (index < 0 || index >= int(kLeadDays.size()))
        return QString();
    return QString::number(kLeadDays[size_t(index)]);
}

int indexobdobi(int days) {
    // A count not in the list, such as 10, gives -1.
    const auto it = std::find(kLeadDays.begin(), kLeadDays.end(), days);
    return it == kLeadDays.end() ? -1 : int(it - kLeadDays.begin());
}

QString napiscas(const QString &hour, const QString &minute) {
    // A one-character minute gets a leading zero ("5" gives "7:05"). An empty minute gives just
    // "0".
    return hour + QLatin1Char(':') + (minute.size() < 2 ? QStringLiteral("0") + minute : minute);
}

QString dueTimeSuffix(const QString &hour, const QString &minute) {
    return QLatin1Char(' ') + kx::uiText(kTaskTimeWord) + QLatin1Char(' ') + napiscas(hour, minute);
}

QString odlomitkuj(const QString &text) {
    // The replace runs on a copy; the caller's text is left as it is.
    QString s = text;
    return s.replace(kx::kLineMark, QStringLiteral(" "));
}

QString zvets(const QString &text) {
    if (text.isEmpty())
        return text;
    // Unicode's own mapping, so Polish and Slovak initials (ś, ż, ł, ľ, ô) rise too.
    QString s = text;
    // Only the first character changes; the rest keeps its case.
    s[0] = s.at(0).toUpper();
    return s;
}

QString napisjmeno(const kx::IniDocument &doc, int n, int kind) {
    // Record numbers run from 1 to the record count; anything else gives empty text.
    if (n > kx::recordCount(doc) || n < 1)
        return QString();
    const kx::RecordFields f = kx::readRecordFields(doc, n);
    const QString jm = f.text(kx::RecordKey::FirstName);
    const QString pr = f.text(kx::RecordKey::Surname);
    const QString ni = f.text(kx::RecordKey::Nickname);
    const QString nick = ni.isEmpty() ? QString() : QStringLiteral(" - ") + ni;
    switch (kind) {
    case 0:
        // Kind 0 shows the nickname alone when the record's nickname-only field is "1".
        if (f.nicknameOnly == QLatin1StringView("1"))
            return ni;
        return jm + QLatin1Char(' ') + pr + nick;
    case 2: return pr + QLatin1Char(' ') + jm + nick;
    case 3:
        if (ni.isEmpty())
            return jm + QLatin1Char(' ') + pr;
        // With a nickname, kind 3 begins with a blank and puts the nickname first.
        return QStringLiteral(" ") + ni + QStringLiteral(" - ") + jm + QLatin1Char(' ') + pr;
    default: return jm + QLatin1Char(' ') + pr + nick;
    }
}

QString napisjmeno(int n, int kind) {
    // Empty while no data file has been loaded.
    return kx::recordsState().dataini ? napisjmeno(*kx::recordsState().dataini, n, kind) : QString();
}

int zjistiznameni(int day, int month) {
    // Sign up to the month's border day, and after it.
    static constexpr int upTo[12] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (month < 1 || month > 12)
        return 0;
    // The border is the 22nd in July to September and the 20th in the other months.
    const int border = (month >= 7 && month <= 9) ? 22 : 20;
    const int sign = upTo[month - 1];
    // After the border the next sign is taken, 12 wrapping to 1: 21.3. gives 12 % 12 + 1 = 1, and
    // 23.7. gives 5.
    return day <= border ? sign : sign % 12 + 1;
}

namespace {
// The first day of each Chinese year from 1912 to 2030 (the published dates), as day numbers.
constexpr int kChineseNewYear[119] = {
    4432,  4786,  5140,  5524,  5878,  6233,  6617,  6972,  7356,  7710,  8064,  8448,  8802,  9156,  9541,
    9895,  10250, 10634, 10988, 11371, 11725, 12080, 12464, 12819, 13173, 13557, 13911, 14295, 14649, 15003,
    15387, 15742, 16096, 16481, 16835, 17189, 17573, 17927, 18311, 18665, 19020, 19404, 19758, 20113, 20497,
    20851, 21234, 21589, 21943, 22327, 22682, 23036, 23420, 23775, 24128, 24512, 24867, 25251, 25605, 25960,
    26344, 26698, 27052, 27436, 27790, 28174, 28528, 28883, 29267, 29622, 29976, 30360, 30714, 31098, 31452,
    31806, 32190, 32545, 32900, 33284, 33638, 33992, 34375, 34730, 35114, 35468, 35823, 36207, 36561, 36915,
    37299, 37653, 38008, 38392, 38746, 39131, 39485, 39839, 40223, 40577, 40931, 41315, 41670, 42054, 42408,
    42763, 43147, 43501, 43855, 44239, 44593, 44948, 45332, 45686, 46070, 46424, 46778, 47162, 47517,
};
} // namespace

int zjisticinu(int day, int month, int year) {
    if (!kx::isValidDate(year, month, day))
        return 0;
    const int n = kx::dayNumber(year, month, day);
    const int *first = std::begin(kChineseNewYear), *last = std::end(kChineseNewYear);
    // A date before the table's first day or after its last gives -1.
    if (n < *first || n > *(last - 1))
        return -1;
    // Years begun on or before the date, counted from 1 for 1912.
    const int years = int(std::upper_bound(first, last, n) - first);
    const int sign = years % 12;
    // A multiple of 12 maps to sign 12, so the sign is always 1..12.
    return sign == 0 ? 12 : sign;
}

} // namespace kx
