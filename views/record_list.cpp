#include "views/record_list.h"

#include "platform/ini.h"
#include "records/czechcollate.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "texts/settings.h"
#include "texts/plural.h"
#include "texts/uitexty.h"


#include <algorithm>

namespace kx {

namespace {

// The genitive month name ("května"), the same text the window texts copy into mesice2pad.
QString monthGenitive(int month) { return uitexty[172 + month]; }

// A year worth showing: a whole number 1..9999 other than the no-year mark.
bool shownYear(const IniDocument &doc, const QString &section, const char *key, int &year) {
    year = doc.readInteger(section, QLatin1String(key), kNoYear);
    return year >= 1 && year <= 9999 && year != kNoYear;
}

// "24. května" (+ " 1986"), or nothing for a day and month that are no date.
bool datePiece(const IniDocument &doc, const QString &section, const char *dayKey, const char *monthKey,
               const char *yearKey, QString &out) {
    const int day = doc.readInteger(section, QLatin1String(dayKey), 0);
    const int month = doc.readInteger(section, QLatin1String(monthKey), 0);
    // 2000 is a leap year: 29 February is a date.
    if (!isValidDate(2000, month, day))
        return false;
    out = QString::number(day) + QStringLiteral(". ") + monthGenitive(month);
    int year = 0;
    if (yearKey && shownYear(doc, section, yearKey, year))
        out += QLatin1Char(' ') + QString::number(year);
    return true;
}

const QString kSethKey = QStringLiteral("seth");

} // namespace

RecordSort recordSortFromSetting(const QString &value) {
    if (value.isEmpty() || value == QLatin1String("1"))
        return RecordSort::Surname;
    if (value == QLatin1String("3"))
        return RecordSort::Nickname;
    return RecordSort::FirstName;
}

QString recordSortSetting(RecordSort sort) { return QString::number(int(sort)); }

bool descendingFromSetting(const QString &value) { return !(value.isEmpty() || value == QLatin1String("1")); }

SearchOptions readSearchOptions() {
    SearchOptions o;
    for (int i = 0; i < 9; ++i)
        o.on[size_t(i)] = nastaveni(kSethKey + QString::number(i + 1)) != QLatin1String("0");
    return o;
}

void writeSearchOptions(const SearchOptions &options) {
    for (int i = 0; i < 9; ++i)
        zapisnastaveni(kSethKey + QString::number(i + 1),
                       options.on[size_t(i)] ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {
bool matchesFolded(const IniDocument &doc, const QString &section, const char *key, const QString &folded) {
    const QString v = doc.readString(section, QLatin1String(key));
    return !v.isEmpty() && foldName(v).contains(folded);
}
} // namespace

bool recordMatches(const IniDocument &doc, int n, const QString &text, const SearchOptions &options) {
    if (text.isEmpty())
        return false;
    const QString t = foldName(text);
    const QString s = recordSection(n);
    using F = SearchOptions::Field;
    auto on = [&](F f) { return options.on[size_t(f)]; };
    // The order of the fields only decides which one is read first.
    struct Probe {
        const char *key;
        bool searched;
    };
    const Probe probes[] = {
        {"jm", on(F::FirstName)}, {"pr", on(F::Surname)}, {"ni", on(F::Nickname)}, {"tl", on(F::Telephone)},
        {"t2", on(F::Telephone)}, {"ud", true},           {"pz", on(F::Notes)},    {"au", on(F::Street)},
        {"am", on(F::Town)},      {"ap", on(F::PostCode)}, {"em", on(F::Email)},   {"e2", on(F::Email)},
    };
    for (const Probe &p : probes)
        if (p.searched && matchesFolded(doc, s, p.key, t))
            return true;
    return false;
}

QString recordDatesText(const IniDocument &doc, int n) {
    const QString s = recordSection(n);
    QStringList pieces;
    QString d;
    if (datePiece(doc, s, "ds", "ms", nullptr, d))
        pieces << uitexty[444] + QStringLiteral(": ") + d;
    if (datePiece(doc, s, "dn", "mn", "rn", d))
        pieces << uitexty[kBirthLabel] + QStringLiteral(": ") + d;
    if (datePiece(doc, s, "dj", "mj", "rj", d))
        pieces << doc.readString(s, QStringLiteral("ud")) + QStringLiteral(": ") + d;
    if (datePiece(doc, s, "dp", "mp", "rp", d))
        pieces << uitexty[kWeddingLabel] + QStringLiteral(": ") + d; // 429 names the weddings themselves
    if (datePiece(doc, s, "dx", "mx", "rx", d))
        pieces << uitexty[430] + QStringLiteral(": ") + d;
    return pieces.join(QStringLiteral(", "));
}

QString recordListLine(const IniDocument &doc, int n, RecordSort sort, bool withDates) {
    const int kind = sort == RecordSort::Surname ? 2 : sort == RecordSort::Nickname ? 3 : 1;
    QString line = napisjmeno(doc, n, kind);
    if (withDates) {
        const QString dates = recordDatesText(doc, n);
        if (!dates.isEmpty())
            line += QStringLiteral(" (") + dates + QLatin1Char(')');
    }
    return line;
}

RecordList buildRecordList(const RecordListRequest &rq) {
    RecordList out;
    if (!rq.doc)
        return out;
    const IniDocument &doc = *rq.doc;
    const QStringList present = doc.sections();
    const int count = std::min<qsizetype>(recordCount(doc), present.size());
    const bool search = !rq.search.isEmpty();
    out.all.reserve(size_t(std::max(count, 0)));
    std::vector<size_t> shown;
    shown.reserve(out.all.capacity());
    for (int n = 1; n <= count; ++n) {
        if (!doc.sectionExists(recordSection(n)))
            continue;
        RecordListLine line{recordListLine(doc, n, rq.sort, rq.withDates), n, categoryItemOf(doc, n)};
        const bool passes = search ? recordMatches(doc, n, rq.search, rq.options)
                                   : categoryPasses(rq.categories, line.category);
        if (passes)
            shown.push_back(out.all.size());
        out.all.push_back(std::move(line));
    }

    // Alphabetical by the whole line; lines that begin with a blank (a nickname
    // first) before all others; identical lines in record order.
    std::stable_sort(shown.begin(), shown.end(), [&](size_t a, size_t b) {
        const QString &x = out.all[a].text, &y = out.all[b].text;
        const bool bx = x.startsWith(QLatin1Char(' ')), by = y.startsWith(QLatin1Char(' '));
        if (bx != by)
            return bx;
        return czechCompare(x, y) < 0;
    });
    out.lines.reserve(shown.size());
    for (size_t i : shown)
        out.lines.push_back(out.all[i]);
    if (rq.descending)
        std::reverse(out.lines.begin(), out.lines.end());
    return out;
}

QString recordListCaption(int count, bool search) {
    QString caption = search ? zvets(uitexty[129]) + QStringLiteral(": ") : uitexty[128] + QLatin1Char(' ');
    if (count <= 0)
        caption += uitexty[130];
    else
        caption += QString::number(count) + QLatin1Char(' ') + pluralSlot(count, 131, 132, 133);
    return caption;
}

} // namespace kx
