#include "views/record_list.h"

#include "platform/ini.h"
#include "records/czechcollate.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "texts/settings.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/uitexty.h"


#include <QHash>

#include <algorithm>

namespace kx {

namespace {

// The keys of a record the lists read, taken in one pass over its section.
enum Field { JM, PR, NI, KA, DS, MS, DN, MN, RN, DJ, MJ, RJ, UD, DP, MP, RP, DX, MX, RX,
             TL, T2, PZ, AU, AM, AP, EM, E2, FieldCount };

constexpr int pair(char a, char b) { return (a << 8) | b; }

int fieldOf(QStringView key) {
    if (key.size() != 2 || key[0].unicode() > 127 || key[1].unicode() > 127)
        return -1;
    const int c = pair(char(QChar::toLower(key[0].unicode())), char(QChar::toLower(key[1].unicode())));
    switch (c) {
    case pair('j', 'm'): return JM;
    case pair('p', 'r'): return PR;
    case pair('n', 'i'): return NI;
    case pair('k', 'a'): return KA;
    case pair('d', 's'): return DS;
    case pair('m', 's'): return MS;
    case pair('d', 'n'): return DN;
    case pair('m', 'n'): return MN;
    case pair('r', 'n'): return RN;
    case pair('d', 'j'): return DJ;
    case pair('m', 'j'): return MJ;
    case pair('r', 'j'): return RJ;
    case pair('u', 'd'): return UD;
    case pair('d', 'p'): return DP;
    case pair('m', 'p'): return MP;
    case pair('r', 'p'): return RP;
    case pair('d', 'x'): return DX;
    case pair('m', 'x'): return MX;
    case pair('r', 'x'): return RX;
    case pair('t', 'l'): return TL;
    case pair('t', '2'): return T2;
    case pair('p', 'z'): return PZ;
    case pair('a', 'u'): return AU;
    case pair('a', 'm'): return AM;
    case pair('a', 'p'): return AP;
    case pair('e', 'm'): return EM;
    case pair('e', '2'): return E2;
    default: return -1;
    }
}

struct Fields {
    std::array<QString, FieldCount> v;
    const QString &operator[](Field f) const { return v[size_t(f)]; }
};

// The keys of a line (name, category, dates) come first in Field; the others only
// matter to a search.
constexpr int kLineFields = TL;

Fields readFields(const IniDocument &doc, const QString &section, bool all = true) {
    Fields f;
    std::array<bool, FieldCount> seen{};
    const int last = all ? FieldCount : kLineFields;
    doc.forEachValue(section, [&](QStringView key, QStringView value) {
        const int i = fieldOf(key);
        // The first of duplicate keys is the one a read finds.
        if (i >= 0 && i < last && !seen[size_t(i)]) {
            seen[size_t(i)] = true;
            f.v[size_t(i)] = value.toString();
        }
    });
    return f;
}

int integer(const QString &text, int def) {
    int v = def;
    return parseIniInteger(text, v) ? v : def;
}

// The genitive month name ("května"), the same text the window texts copy into mesice2pad.
QString monthGenitive(int month) { return uiText(172 + month); }

// "24. května" (+ " 1986"), or nothing for a day and month that are no date.
bool datePiece(const Fields &f, Field dayKey, Field monthKey, int yearKey, QString &out) {
    const int day = integer(f[dayKey], 0);
    const int month = integer(f[monthKey], 0);
    // 2000 is a leap year: 29 February is a date.
    if (!isValidDate(2000, month, day))
        return false;
    out = QString::number(day) + QStringLiteral(". ") + monthGenitive(month);
    if (yearKey >= 0) {
        // A year worth showing: a whole number 1..9999 other than the no-year mark.
        const int year = integer(f[Field(yearKey)], kNoYear);
        if (year >= 1 && year <= 9999 && year != kNoYear)
            out += QLatin1Char(' ') + QString::number(year);
    }
    return true;
}

QString datesText(const Fields &f) {
    QString out, d;
    auto add = [&](const QString &label) {
        if (!out.isEmpty())
            out += QStringLiteral(", ");
        out += label + QStringLiteral(": ") + d;
    };
    if (datePiece(f, DS, MS, -1, d))
        add(uiText(444));
    if (datePiece(f, DN, MN, RN, d))
        add(uiText(kBirthLabel));
    if (datePiece(f, DJ, MJ, RJ, d))
        add(f[UD]);
    if (datePiece(f, DP, MP, RP, d))
        add(uiText(kWeddingLabel)); // 429 names the weddings themselves
    if (datePiece(f, DX, MX, RX, d))
        add(uiText(430));
    return out;
}

// The display name of the sort: surname first, first name first, or the nickname
// first with a leading blank (the forms of napisjmeno kinds 2, 1 and 3).
QString nameText(const Fields &f, RecordSort sort) {
    const QString &jm = f[JM], &pr = f[PR], &ni = f[NI];
    const QString nick = ni.isEmpty() ? QString() : QStringLiteral(" - ") + ni;
    switch (sort) {
    case RecordSort::Surname:
        return pr + QLatin1Char(' ') + jm + nick;
    case RecordSort::Nickname:
        if (ni.isEmpty())
            return jm + QLatin1Char(' ') + pr;
        return QLatin1Char(' ') + ni + QStringLiteral(" - ") + jm + QLatin1Char(' ') + pr;
    case RecordSort::FirstName:
        break;
    }
    return jm + QLatin1Char(' ') + pr + nick;
}

QString lineText(const Fields &f, RecordSort sort, bool withDates) {
    QString line = nameText(f, sort);
    if (withDates) {
        const QString dates = datesText(f);
        if (!dates.isEmpty())
            line += QStringLiteral(" (") + dates + QLatin1Char(')');
    }
    return line;
}

// Which fields the options search; the first other anniversary's name always.
std::array<bool, FieldCount> searchedFields(const SearchOptions &options) {
    using F = SearchOptions::Field;
    auto on = [&](F o) { return options.on[size_t(o)]; };
    std::array<bool, FieldCount> s{};
    s[JM] = on(F::FirstName);
    s[PR] = on(F::Surname);
    s[NI] = on(F::Nickname);
    s[TL] = s[T2] = on(F::Telephone);
    s[UD] = true;
    s[PZ] = on(F::Notes);
    s[AU] = on(F::Street);
    s[AM] = on(F::Town);
    s[AP] = on(F::PostCode);
    s[EM] = s[E2] = on(F::Email);
    return s;
}

// t is already folded; every letter of the field is folded as it is compared. Reads
// the section in place: nothing is copied for a record that does not match.
bool sectionMatches(const IniDocument &doc, const QString &section, const QString &t,
                    const std::array<bool, FieldCount> &searched) {
    std::array<bool, FieldCount> seen{};
    bool found = false;
    doc.forEachValue(section, [&](QStringView key, QStringView value) {
        if (found)
            return;
        const int i = fieldOf(key);
        if (i < 0 || seen[size_t(i)])
            return;
        seen[size_t(i)] = true; // the first of duplicate keys is the one a read finds
        found = searched[size_t(i)] && value.contains(t, Qt::CaseInsensitive);
    });
    return found;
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

bool recordMatches(const IniDocument &doc, int n, const QString &text, const SearchOptions &options) {
    if (text.isEmpty())
        return false;
    return sectionMatches(doc, recordSection(n), foldName(text), searchedFields(options));
}

QString recordDatesText(const IniDocument &doc, int n) { return datesText(readFields(doc, recordSection(n), false)); }

QString recordListLine(const IniDocument &doc, int n, RecordSort sort, bool withDates) {
    return lineText(readFields(doc, recordSection(n), false), sort, withDates);
}

RecordList buildRecordList(const RecordListRequest &rq) {
    RecordList out;
    if (!rq.doc)
        return out;
    const IniDocument &doc = *rq.doc;
    const int count = int(std::min<qsizetype>(recordCount(doc), doc.sections().size()));
    const bool search = !rq.search.isEmpty();
    const QString folded = foldName(rq.search);
    const std::array<bool, FieldCount> searched = searchedFields(rq.options);
    const QString noCategory = noCategoryItem();
    QHash<QString, QString> categoryOfKey; // [kat] looked up once per key
    if (rq.allLines)
        out.all.reserve(size_t(std::max(count, 0)));
    out.lines.reserve(size_t(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        const QString section = recordSection(n);
        if (!doc.sectionExists(section))
            continue;
        if (search && !rq.allLines && !sectionMatches(doc, section, folded, searched))
            continue;
        const Fields f = readFields(doc, section, false);
        const QString ka = f[KA].isEmpty() ? QStringLiteral("0") : f[KA].trimmed();
        auto cat = categoryOfKey.constFind(ka);
        if (cat == categoryOfKey.constEnd()) {
            const QString name = doc.readString(kCategorySection, ka);
            cat = categoryOfKey.insert(ka, name.isEmpty() ? noCategory : name);
        }
        const bool passes = search ? (rq.allLines ? sectionMatches(doc, section, folded, searched) : true)
                                   : categoryPasses(rq.categories, *cat);
        if (!passes && !rq.allLines)
            continue;
        RecordListLine line{lineText(f, rq.sort, rq.withDates), n, *cat};
        if (passes)
            out.lines.push_back(line);
        if (rq.allLines)
            out.all.push_back(std::move(line));
    }

    // Alphabetical by the whole line; lines that begin with a blank (a nickname
    // first) before all others; identical lines in record order.
    struct Keyed {
        QCollatorSortKey key;
        size_t index;
        bool blank;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(out.lines.size());
    for (size_t i = 0; i < out.lines.size(); ++i)
        keyed.push_back({czechSortKey(out.lines[i].text), i, out.lines[i].text.startsWith(QLatin1Char(' '))});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
        if (a.blank != b.blank)
            return a.blank;
        if (const int c = a.key.compare(b.key); c != 0)
            return c < 0;
        return QString::compare(out.lines[a.index].text, out.lines[b.index].text) < 0;
    });
    std::vector<RecordListLine> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed &k : keyed)
        sorted.push_back(std::move(out.lines[k.index]));
    out.lines = std::move(sorted);
    if (rq.descending)
        std::reverse(out.lines.begin(), out.lines.end());
    return out;
}

QString recordListCaption(int count, bool search) {
    QString caption = search ? zvets(uiText(129)) + QStringLiteral(": ") : uiText(128) + QLatin1Char(' ');
    if (count <= 0)
        caption += uiText(130);
    else
        caption += QString::number(count) + QLatin1Char(' ') + pluralSlot(count, 131, 132, 133);
    return caption;
}

} // namespace kx
