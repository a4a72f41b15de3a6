#include "views/detailed_table.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/czech_collate.h"
#include "records/dates.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <optional>

namespace kx {

namespace {

QString withoutColon(const QString &s) { return s.endsWith(QLatin1Char(':')) ? s.chopped(1) : s; }

std::optional<long long> numberOf(const QString &s) {
    bool ok = false;
    const long long v = s.toLongLong(&ok);
    return ok ? std::optional<long long>(v) : std::nullopt;
}

// d.m.yyyy or d.m. (year 0) as one ordered number.
std::optional<long long> dateOf(const QString &s) {
    const QStringList p = s.split(QLatin1Char('.'));
    if (p.size() != 3)
        return std::nullopt;
    bool okD = false, okM = false, okY = true;
    const int d = p[0].toInt(&okD), m = p[1].toInt(&okM);
    const int y = p[2].isEmpty() ? 0 : p[2].toInt(&okY);
    if (!okD || !okM || !okY || d < 1 || d > 31 || m < 1 || m > 12)
        return std::nullopt;
    return (long long)y * 10000 + m * 100 + d;
}

} // namespace

QStringList detailHeaders() {
    return {QString(),
            uiText(138),
            uiText(139),
            uiText(140),
            zvets(uiText(434)),
            zvets(uiText(433)),
            zvets(uiText(429)),
            zvets(uiText(430)),
            zvets(uiText(437)),
            zvets(uiText(437)) + QLatin1Char('.'),
            uiText(144),
            uiText(145),
            withoutColon(uiText(556)),
            withoutColon(uiText(557)),
            uiText(142),
            uiText(143),
            uiText(443),
            uiText(214),
            withoutColon(uiText(624)),
            uiText(146),
            QStringLiteral(" ")};
}

namespace {

// The keys of a record the table shows, taken in one pass over its section.
enum Key { JM, PR, NI, DS, MS, DN, MN, RN, DP, MP, RP, DX, MX, RX, DJ, MJ, RJ, UD, DJ2, MJ2, RJ2, UD2,
           TL, T2, MO, FA, EM, E2, AU, AM, AP, PZ, KA, KeyCount };

constexpr int packed(const char *k) { return (k[0] << 16) | (k[1] ? (k[1] << 8) | k[2] : 0); }

int keyOf(QByteArrayView key) {
    if (key.size() < 2 || key.size() > 3)
        return -1;
    char c[3] = {0, 0, 0};
    for (qsizetype i = 0; i < key.size(); ++i) {
        const uchar u = uchar(key[i]);
        if (u > 127)
            return -1;
        c[i] = char(u >= 'A' && u <= 'Z' ? u + 32 : u);
    }
    static constexpr const char *names[KeyCount] = {
        "jm", "pr", "ni", "ds", "ms", "dn", "mn", "rn", "dp", "mp", "rp", "dx", "mx", "rx", "dj", "mj", "rj",
        "ud", "dj2", "mj2", "rj2", "ud2", "tl", "t2", "mo", "fa", "em", "e2", "au", "am", "ap", "pz", "ka"};
    const int p = packed(c);
    for (int i = 0; i < KeyCount; ++i)
        if (packed(names[i]) == p)
            return i;
    return -1;
}

using Raw = IniDocument::RawValue;

// The stored values of the keys, read in one pass and decoded only into the cells.
struct RecordKeys {
    std::array<Raw, KeyCount> v{};
    std::array<bool, KeyCount> seen{};
    const Raw &operator[](Key k) const { return v[size_t(k)]; }
};

RecordKeys readKeys(const IniDocument &doc, const QString &section) {
    RecordKeys f;
    doc.forEachRaw(section, [&](QByteArrayView key, const Raw &value) {
        const int i = keyOf(key);
        // The first of duplicate keys is the one a read finds.
        if (i >= 0 && !f.seen[size_t(i)]) {
            f.seen[size_t(i)] = true;
            f.v[size_t(i)] = value;
        }
    });
    return f;
}

// The value as QString::toInt reads its text (0 when it is no number).
int toInt(const Raw &v) {
    const QByteArrayView b = v.bytes();
    if (v.isWritten() || b.isEmpty() || b.size() > 9)
        return v.toString().toInt();
    int n = 0;
    for (const char c : b) {
        if (c < '0' || c > '9')
            return v.toString().toInt();
        n = n * 10 + (c - '0');
    }
    return n;
}

// A cell joined in scratch (its room kept from cell to cell), returned in a string of its own length.
QString cellOf(QString &scratch) { return scratch.isEmpty() ? QString() : QString(scratch.constData(), scratch.size()); }

// "d.m.yyyy" when day and month are filled and the year is a real one, "d.m." without it.
void appendDateCell(QString &out, const Raw &d, const Raw &m, const Raw *y) {
    d.appendTo(out);
    out += QLatin1Char('.');
    m.appendTo(out);
    out += QLatin1Char('.');
    if (y && !y->isEmpty() && !(*y == QLatin1StringView("999")))
        y->appendTo(out);
}

QString dateCell(QString &scratch, const Raw &d, const Raw &m, const Raw *y, const Raw *label = nullptr) {
    scratch.clear();
    if (d.isEmpty() || m.isEmpty())
        return QString();
    if (label) {
        label->appendTo(scratch);
        scratch += QStringLiteral(": ");
    }
    appendDateCell(scratch, d, m, y);
    return cellOf(scratch);
}

DetailRow rowOf(const RecordKeys &k, int n, QString &scratch) {
    DetailRow r;
    r.record = n;
    auto &c = r.cells;
    c[0] = QString::number(n);
    c[1] = k[JM].toString();
    c[2] = k[PR].toString();
    c[3] = k[NI].toString();
    c[4] = dateCell(scratch, k[DS], k[MS], nullptr);
    const Raw &dn = k[DN], &mn = k[MN], &rn = k[RN];
    c[5] = dateCell(scratch, dn, mn, &rn);
    c[6] = dateCell(scratch, k[DP], k[MP], &k[RP]);
    c[7] = dateCell(scratch, k[DX], k[MX], &k[RX]);
    c[8] = dateCell(scratch, k[DJ], k[MJ], &k[RJ], &k[UD]);
    c[9] = dateCell(scratch, k[DJ2], k[MJ2], &k[RJ2], &k[UD2]);
    c[10] = k[TL].toString();
    c[11] = k[T2].toString();
    c[12] = k[MO].toString();
    c[13] = k[FA].toString();
    c[14] = k[EM].toString();
    c[15] = k[E2].toString();
    scratch.clear();
    for (Key key : {AU, AM, AP})
        if (!k[key].isEmpty()) {
            if (!scratch.isEmpty())
                scratch += QStringLiteral(", ");
            k[key].appendTo(scratch);
        }
    c[16] = cellOf(scratch);
    if (!dn.isEmpty() && !mn.isEmpty()) {
        const int day = toInt(dn), month = toInt(mn);
        const int sign = zjistiznameni(day, month);
        if (sign >= 1 && sign <= 12)
            c[17] = uiText(649 + sign);
        if (!rn.isEmpty() && !(rn == QLatin1StringView("999"))) {
            const int chinese = zjisticinu(day, month, toInt(rn));
            if (chinese >= 1 && chinese <= 12)
                c[18] = uiText(624 + chinese);
        }
    }
    c[19] = k[PZ].toString();
    if (c[19].contains(QLatin1Char('\\')))
        c[19] = odlomitkuj(c[19]);
    return r;
}

} // namespace

DetailRow detailRow(const IniDocument &doc, int n) {
    QString scratch;
    return rowOf(readKeys(doc, recordSection(n)), n, scratch);
}

DetailTable buildDetailTable(const IniDocument &doc, const CategoryTicks &ticks) {
    DetailTable t;
    t.headers = detailHeaders();
    const int count = recordCount(doc);
    t.rows.reserve(size_t(std::max(count, 0)));
    QHash<QString, bool> passesOfKey; // a category key looked up once
    QString scratch, section;
    scratch.reserve(128);
    for (int n = 1; n <= count; ++n) {
        section.setNum(n);
        const RecordKeys k = readKeys(doc, section);
        // A record without "ka" is in category 0, as categoryItemOf reads it.
        const QString ka = k.seen[KA] ? k[KA].toString().trimmed() : QStringLiteral("0");
        auto passes = passesOfKey.constFind(ka);
        if (passes == passesOfKey.constEnd()) {
            const QString name = doc.readString(kCategorySection, ka);
            passes = passesOfKey.insert(ka, categoryPasses(ticks, name.isEmpty() ? noCategoryItem() : name));
        }
        if (*passes)
            t.rows.push_back(rowOf(k, n, scratch));
    }
    sortDetailRows(t.rows, kDetailSurnameColumn, true);
    return t;
}

void sortDetailRows(std::vector<DetailRow> &rows, int column, bool ascending) {
    if (column < 0 || column >= kDetailColumns || rows.size() < 2)
        return;
    bool numbers = true, dates = true;
    for (const DetailRow &r : rows) {
        const QString &v = r.cells[size_t(column)];
        if (v.isEmpty())
            continue;
        numbers = numbers && numberOf(v).has_value();
        dates = dates && dateOf(v).has_value();
    }
    struct Key {
        bool empty;
        long long number; // a number or date; by text the index of its sort key
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    const bool byText = !numbers && !dates;
    // Texts repeat (names, towns): each distinct text gets its sort key once.
    std::vector<QCollatorSortKey> textKeys;
    QHash<QString, long long> textKeyOf;
    for (const DetailRow &r : rows) {
        const QString &v = r.cells[size_t(column)];
        long long number = 0;
        if (byText) {
            auto it = textKeyOf.constFind(v);
            if (it == textKeyOf.constEnd()) {
                it = textKeyOf.insert(v, (long long)textKeys.size());
                textKeys.push_back(czechSortKey(v.toLower()));
            }
            number = *it;
        } else if (!v.isEmpty()) {
            number = numbers ? *numberOf(v) : *dateOf(v);
        }
        keys.push_back({v.isEmpty(), number});
    }
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto less = [&](size_t a, size_t b) {
        const Key &x = keys[a], &y = keys[b];
        if (x.empty != y.empty)
            return x.empty;
        if (byText)
            return x.number != y.number && textKeys[size_t(x.number)].compare(textKeys[size_t(y.number)]) < 0;
        return x.number < y.number;
    };
    if (ascending)
        std::stable_sort(order.begin(), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(b, a); });
    std::vector<DetailRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

bool writeDefaultHiddenColumns(IniDocument &doc, const QStringList &headers) {
    if (doc.sectionExists(kHiddenColumnsSection))
        return false;
    for (int c : {3, 11, 15, 19, 16, 6, 7, 8, 9, 13})
        doc.writeString(kHiddenColumnsSection, headers.value(c), QStringLiteral("1"));
    return true;
}

std::vector<bool> hiddenColumns(const IniDocument &doc, const QStringList &headers) {
    std::vector<bool> hidden(size_t(headers.size()), false);
    for (int c = 1; c < headers.size(); ++c)
        hidden[size_t(c)] = doc.readString(kHiddenColumnsSection, headers[c]) == QLatin1String("1");
    return hidden;
}

void writeHiddenColumns(IniDocument &doc, const QStringList &headers, const std::vector<bool> &shownOf1to19) {
    for (size_t i = 0; i < shownOf1to19.size() && int(i) + 1 < headers.size(); ++i) {
        const QString &key = headers[int(i) + 1];
        if (shownOf1to19[i])
            doc.deleteKey(kHiddenColumnsSection, key);
        else
            doc.writeString(kHiddenColumnsSection, key, QStringLiteral("1"));
    }
}

QString csvCell(const QString &cell) {
    if (cell.contains(QLatin1Char('"'))) {
        QString quoted = cell;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    if (cell.contains(QLatin1Char(';')) || cell.contains(QLatin1Char(',')))
        return QLatin1Char('"') + cell + QLatin1Char('"');
    return cell;
}

QByteArray detailCsv(const QStringList &headers, const std::vector<DetailRow> &rows, const std::vector<int> &order) {
    std::vector<int> columns = order;
    if (columns.empty())
        for (int c = 0; c < kDetailColumns; ++c)
            columns.push_back(c);
    QString text;
    auto line = [&](auto cellOf) {
        bool first = true;
        for (int c : columns) {
            if (!first)
                text += QLatin1Char(';');
            first = false;
            text += csvCell(cellOf(c));
        }
        text += QStringLiteral("\r\n");
    };
    line([&](int c) { return headers.value(c); });
    for (const DetailRow &r : rows)
        line([&](int c) { return c >= 0 && c < kDetailColumns ? r.cells[size_t(c)] : QString(); });
    return cp1250::encode(text);
}

} // namespace kx
