/*
 * Builds the detailed table of the data file's records and keeps its settings in the document.
 * Each present record becomes a row whose cells are written one after another as Windows-1250
 * bytes into one block, with an offset table marking where each cell ends. Large files are read in
 * parts that run side by side; each part has its own writer and category cache, and the parts'
 * rows are joined in record order, filtered by the category ticks, then sorted by surname. Sorting
 * a column first decides whether all its filled cells are numbers, dates or text. Hidden columns
 * and category ticks are stored under the header texts and items, and the CSV export copies the
 * stored bytes directly.
 */
#include "views/detailed_table.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "platform/parts.h"
#include "records/collation.h"
#include "records/dates.h"
#include "records/records.h"
#include "reminders/engine.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/section_reading.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

namespace kx {

namespace {

QString withoutColon(const QString &s) { return s.endsWith(QLatin1Char(':')) ? s.chopped(1) : s; }

// Returns a value only when the whole text reads as an integer; empty text gives none.
std::optional<long long> numberOf(const QString &s) {
    bool ok = false;
    const long long v = s.toLongLong(&ok);
    return ok ? std::optional<long long>(v) : std::nullopt;
}

// d.m.yyyy or d.m. (year 0) as one ordered number.
std::optional<long long> dateOf(const QString &s) {
    // Year, month and day are packed so that numeric order is date order: "5.3.2001" gives
    // 20010305, and "5.3." splits into three parts with an empty year, giving 305.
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

// The entries line up with the cells rowOf writes: entry 0 is the blank title of the record-number
// cell and the last entry titles cell 20, which rowOf always leaves empty.
QStringList detailHeaders() {
    return {QString(),
            uiText(138),
            uiText(139),
            uiText(140),
            zvets(uiText(434)),
            zvets(uiText(433)),
            uiText(kDetailWeddingColumn),
            uiText(kDetailDeathColumn),
            zvets(uiText(437)),
            uiText(kDetailOther2Column),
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

// The keys of a record the table shows.
using K = RecordKey;
// Short names for the record keys rowOf reads.
constexpr K JM = K::FirstName, PR = K::Surname, NI = K::Nickname, KA = K::Category, UD = K::OwnName, UD2 = K::OwnName2,
            TL = K::Phone, T2 = K::Phone2, MO = K::Mobile, FA = K::Fax, EM = K::Email, E2 = K::Email2, AU = K::Street,
            AM = K::Town, AP = K::Postcode, PZ = K::Notes;
// Event slot 1 is read with day and month only; slots 2 to 6 also have a year key.
constexpr K DS = eventKey(K::Day, 1), MS = eventKey(K::Month, 1);
constexpr K DN = eventKey(K::Day, 2), MN = eventKey(K::Month, 2), RN = eventKey(K::Year, 2);
constexpr K DP = eventKey(K::Day, 3), MP = eventKey(K::Month, 3), RP = eventKey(K::Year, 3);
constexpr K DJ = eventKey(K::Day, 4), MJ = eventKey(K::Month, 4), RJ = eventKey(K::Year, 4);
constexpr K DX = eventKey(K::Day, 5), MX = eventKey(K::Month, 5), RX = eventKey(K::Year, 5);
constexpr K DJ2 = eventKey(K::Day, 6), MJ2 = eventKey(K::Month, 6), RJ2 = eventKey(K::Year, 6);

using Raw = IniDocument::RawValue;
// The stored values, decoded only into the cells.
using RecordKeys = RecordFields;

// The value as QString::toInt reads its text (0 when it is no number).
int toInt(const Raw &v) {
    // Fast path: a stored (not written) value of one to nine ASCII digits is parsed in place. Nine
    // digits always fit an int. Any other value goes through QString::toInt, which gives 0 when
    // the text is not a number.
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

// A row's cells are built one after another in a scratch block (its room kept
// from row to row) and copied out once, in a block of the row's own length.
class RowWriter {
public:
    // stored_ decides whether raw bytes can be copied unchanged. The twelve zodiac and Chinese
    // sign names are encoded once per writer, at uiText 649+sign and 624+sign, so rows only copy
    // bytes.
    explicit RowWriter(const IniDocument &doc) : stored_(doc.encoding() == IniDocument::Encoding::Cp1250) {
        scratch_.resize(512);
        for (int sign = 1; sign <= 12; ++sign) {
            zodiac_[size_t(sign - 1)] = cp1250::encode(uiText(649 + sign));
            chinese_[size_t(sign - 1)] = cp1250::encode(uiText(624 + sign));
        }
    }

    // Written values encode their text. Stored bytes are copied as they are when the document is
    // already Windows-1250; otherwise they are decoded and encoded again.
    void append(const Raw &v) {
        if (v.isWritten()) {
            encoded_.clear();
            cp1250::appendEncoded(encoded_, v.text());
            append(QByteArrayView(encoded_));
        } else if (stored_) {
            append(v.bytes());
        } else {
            encoded_.clear();
            cp1250::appendEncoded(encoded_, v.toString());
            append(QByteArrayView(encoded_));
        }
    }
    void append(QByteArrayView bytes) {
        // Growing to twice the needed size keeps reallocations rare. For example, with 500 bytes
        // used and 20 appended to a 512-byte block, the block grows to 1040.
        if (size_ + size_t(bytes.size()) > scratch_.size())
            scratch_.resize(2 * (size_ + size_t(bytes.size())));
        if (!bytes.isEmpty())
            std::memcpy(scratch_.data() + size_, bytes.data(), size_t(bytes.size()));
        size_ += size_t(bytes.size());
    }
    void append(char c) { append(QByteArrayView(&c, 1)); }
    // "d.m.yyyy" when day and month are filled and the year is a real one, "d.m." without it.
    void date(const Raw &d, const Raw &m, const Raw *y, const Raw *label = nullptr) {
        // With day or month empty the cell stays empty, even when a label is given. A year of
        // "999" counts as no year, so "d.m." is written.
        if (d.isEmpty() || m.isEmpty())
            return;
        if (label) {
            append(*label);
            append(QByteArrayView(": "));
        }
        append(d);
        append('.');
        append(m);
        append('.');
        if (y && !y->isEmpty() && !(*y == QLatin1StringView("999")))
            append(*y);
    }
    // at[c+1] is where cell c ends and at[0] is 0, so cell c spans at[c] to at[c+1]. Cells must be
    // ended in order; an offset that is not rewritten would keep the previous row's value.
    void endCell(int c) { row_.at[size_t(c) + 1] = uint32_t(size_); }

    void begin(int n) {
        size_ = 0;
        row_.record = n;
        row_.at[0] = 0;
    }
    DetailRow finish() {
        // Copies exactly the bytes of this row; the scratch block keeps its room for the next row.
        row_.bytes = QByteArray(scratch_.data(), qsizetype(size_));
        return row_;
    }
    const QByteArray &zodiac(int sign) const { return zodiac_[size_t(sign - 1)]; }
    const QByteArray &chinese(int sign) const { return chinese_[size_t(sign - 1)]; }
    // Line breaks of the notes are stored as "\n": the cell shows a blank for each.
    void breaksToBlanks(size_t from) {
        // Compacts in place from the cell's start, so each two-byte "\n" becomes one blank and
        // size_ shrinks. For example, "a\nb" (4 bytes) becomes "a b" (3 bytes). It must run before
        // that cell is ended.
        size_t out = from;
        for (size_t i = from; i < size_; ++i) {
            if (scratch_[i] == '\\' && i + 1 < size_ && scratch_[i + 1] == 'n') {
                scratch_[out++] = ' ';
                ++i;
            } else {
                scratch_[out++] = scratch_[i];
            }
        }
        size_ = out;
    }
    size_t size() const { return size_; }

private:
    bool stored_; // the document's bytes are Windows-1250 already
    std::vector<char> scratch_;
    size_t size_ = 0;
    QByteArray encoded_;
    DetailRow row_;
    std::array<QByteArray, 12> zodiac_, chinese_;
};

// Writes cells 0 to 20 in order; the row number n is cell 0.
DetailRow rowOf(const RecordKeys &k, int n, RowWriter &w) {
    w.begin(n);
    char digits[12];
    // snprintf returns the length written, which fits the 12-byte buffer for any int.
    w.append(QByteArrayView(digits, std::snprintf(digits, sizeof digits, "%d", n)));
    w.endCell(0);
    const K plain[] = {JM, PR, NI};
    for (int c = 1; c <= 3; ++c) {
        w.append(k[plain[c - 1]]);
        w.endCell(c);
    }
    w.date(k[DS], k[MS], nullptr);
    w.endCell(4);
    const Raw &dn = k[DN], &mn = k[MN], &rn = k[RN];
    w.date(dn, mn, &rn);
    w.endCell(5);
    w.date(k[DP], k[MP], &k[RP]);
    w.endCell(6);
    w.date(k[DX], k[MX], &k[RX]);
    w.endCell(7);
    w.date(k[DJ], k[MJ], &k[RJ], &k[UD]);
    w.endCell(8);
    w.date(k[DJ2], k[MJ2], &k[RJ2], &k[UD2]);
    w.endCell(9);
    const K contacts[] = {TL, T2, MO, FA, EM, E2};
    for (int c = 10; c <= 15; ++c) {
        w.append(k[contacts[c - 10]]);
        w.endCell(c);
    }
    // ", " goes only between filled parts: an empty street with town X and postcode Y gives "X,
    // Y".
    bool any = false;
    for (K key : {AU, AM, AP})
        if (!k[key].isEmpty()) {
            if (any)
                w.append(QByteArrayView(", "));
            any = true;
            w.append(k[key]);
        }
    w.endCell(16);
    // Both signs come from event slot 2. The Chinese sign also needs a real year, and a sign
    // outside 1 to 12 leaves its cell empty.
    int chinese = 0;
    if (!dn.isEmpty() && !mn.isEmpty()) {
        const int day = toInt(dn), month = toInt(mn);
        const int sign = zjistiznameni(day, month);
        if (sign >= 1 && sign <= 12)
            w.append(w.zodiac(sign));
        if (!rn.isEmpty() && !(rn == QLatin1StringView("999")))
            chinese = zjisticinu(day, month, toInt(rn));
    }
    w.endCell(17);
    if (chinese >= 1 && chinese <= 12)
        w.append(w.chinese(chinese));
    w.endCell(18);
    const size_t notes = w.size();
    w.append(k[PZ]);
    w.breaksToBlanks(notes);
    w.endCell(19);
    w.endCell(20);
    return w.finish();
}

} // namespace

// An empty cell decodes to an empty string.
QString DetailRow::cell(int c) const {
    const QByteArrayView b = stored(c);
    QString out;
    if (!b.isEmpty())
        cp1250::appendDecoded(out, b);
    return out;
}

// Replaces cell 0's bytes with the new number and shifts every later offset by the change in
// length. For example, going from "9" to "10" gives grow = 1, so at[1] and every later offset rise
// by 1, while at[0] stays 0.
void DetailRow::renumber(int n) {
    const QByteArray number = QByteArray::number(n);
    const qsizetype grow = number.size() - qsizetype(at[1]);
    bytes.replace(0, qsizetype(at[1]), number);
    for (size_t c = 1; c < at.size(); ++c)
        at[c] = uint32_t(qsizetype(at[c]) + grow);
    record = n;
}

// One row built with a fresh writer, for a single record.
DetailRow detailRow(const IniDocument &doc, int n) {
    RowWriter w(doc);
    return rowOf(readRecordFields(doc, n), n, w);
}

DetailTable buildDetailTable(const IniDocument &doc, const CategoryTicks &ticks) {
    DetailTable t;
    t.headers = detailHeaders();
    // The records present, however far the stored count reaches. A large file is
    // read in runs of records side by side, as the engine reads it; the runs join
    // in record order. While they run the document is only read: the category
    // names' section is taken apart before they start.
    const std::vector<NumberedPlace> present = presentRecords(doc);
    const int count = int(present.size());
    // Sections found by name are not read side by side (a lookup may index the document).
    const int parts = present.empty() || present.front().place >= 0 ? recordThreads(count) : 1;
    if (parts > 1)
        (void)doc.valueExists(kCategorySection, QStringLiteral("0"));
    const QString noCategory = noCategoryItem();
    // Each part owns its writer, cache and rows, so the parts share nothing they change; the
    // document is only read.
    struct Part {
        explicit Part(const IniDocument &doc) : writer(doc) {}
        RowWriter writer;
        QHash<QString, bool> passesOfKey; // a category key looked up once
        std::vector<DetailRow> rows;
    };
    std::vector<Part> found;
    found.reserve(size_t(parts));
    for (int t = 0; t < parts; ++t)
        found.emplace_back(doc);
    // The qint64 product avoids overflow. For count 10 and 3 parts, the bounds are 0, 3, 6 and 10.
    auto firstOf = [&](int t) { return int(qint64(count) * t / parts); };
    runInParts(parts, [&](int p) {
        Part &part = found[size_t(p)];
        const int first = firstOf(p), end = firstOf(p + 1);
        part.rows.reserve(size_t(std::max(0, end - first)));
        for (int i = first; i < end; ++i) {
            const NumberedPlace &at = present[size_t(i)];
            const int n = at.number;
            const RecordKeys k = readRecordFields(doc, at);
            // A record without "ka" is in category 0, as categoryItemOf reads it.
            const QString ka = k.has(KA) ? k[KA].toString().trimmed() : QStringLiteral("0");
            // Each category key is judged once per part; an empty category name is judged as the
            // no-category item.
            auto passes = part.passesOfKey.constFind(ka);
            if (passes == part.passesOfKey.constEnd()) {
                const QString name = doc.readString(kCategorySection, ka);
                passes = part.passesOfKey.insert(ka, categoryPasses(ticks, name.isEmpty() ? noCategory : name));
            }
            if (*passes)
                part.rows.push_back(rowOf(k, n, part.writer));
        }
    });
    // Joining the parts in index order restores record order before the sort.
    size_t total = 0;
    for (const Part &part : found)
        total += part.rows.size();
    t.rows.reserve(total);
    for (Part &part : found)
        std::move(part.rows.begin(), part.rows.end(), std::back_inserter(t.rows));
    // The sort is stable, so equal surnames stay in record order.
    sortDetailRows(t.rows, kDetailSurnameColumn, true);
    return t;
}

void sortDetailRows(std::vector<DetailRow> &rows, int column, bool ascending) {
    // An out-of-range column or fewer than two rows leaves the rows unchanged.
    if (column < 0 || column >= kDetailColumns || rows.size() < 2)
        return;
    // Cells repeat (names, towns, dates): each distinct one is decoded and judged once.
    QHash<QByteArrayView, uint32_t> distinctOf;
    std::vector<QString> texts;
    std::vector<uint32_t> distinct(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The views point into the rows' byte blocks, which stay in place until the rows are moved
        // at the end.
        const QByteArrayView v = rows[i].stored(column);
        auto it = distinctOf.constFind(v);
        if (it == distinctOf.constEnd()) {
            it = distinctOf.insert(v, uint32_t(texts.size()));
            texts.push_back(rows[i].cell(column));
        }
        distinct[i] = *it;
    }
    // Empty cells are skipped when choosing the kind. If every cell is empty, both flags stay true
    // and every value is 0.
    bool numbers = true, dates = true;
    for (const QString &v : texts) {
        if (v.isEmpty())
            continue;
        numbers = numbers && numberOf(v).has_value();
        dates = dates && dateOf(v).has_value();
    }
    const bool byText = !numbers && !dates;
    // Per distinct cell: its number or date, or by text the rank of its sort key.
    std::vector<long long> value(texts.size(), 0);
    if (byText) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(texts.size());
        for (const QString &v : texts)
            keys.push_back(alphabeticSortKey(v.toLower()));
        std::vector<uint32_t> byKey(texts.size());
        for (size_t d = 0; d < byKey.size(); ++d)
            byKey[d] = uint32_t(d);
        std::sort(byKey.begin(), byKey.end(), [&](uint32_t a, uint32_t b) { return keys[a].compare(keys[b]) < 0; });
        // Texts of equal keys share a rank, so they keep their order among themselves.
        long long rank = 0;
        for (size_t r = 0; r < byKey.size(); ++r) {
            if (r > 0 && keys[byKey[r - 1]].compare(keys[byKey[r]]) != 0)
                ++rank;
            value[byKey[r]] = rank;
        }
    } else {
        for (size_t d = 0; d < texts.size(); ++d)
            if (!texts[d].isEmpty())
                value[d] = numbers ? *numberOf(texts[d]) : *dateOf(texts[d]);
    }
    // empty sorts before filled in ascending order. Swapping the arguments for descending order
    // puts empty cells last.
    struct Key {
        bool empty;
        long long value;
    };
    std::vector<Key> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keys[i] = {texts[distinct[i]].isEmpty(), value[distinct[i]]};
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto less = [&](size_t a, size_t b) {
        const Key &x = keys[a], &y = keys[b];
        if (x.empty != y.empty)
            return x.empty;
        return x.value < y.value;
    };
    // Rows that compare equal keep their current order, in either direction.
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
    // Defaults are written only when the section is absent; the return value tells whether
    // anything was written.
    if (doc.sectionExists(kHiddenColumnsSection))
        return false;
    // Columns are stored under their header text with the value "1".
    for (int c : {3, 11, 15, 19, 16, 6, 7, 8, 9, 13})
        doc.writeString(kHiddenColumnsSection, headers.value(c), QStringLiteral("1"));
    return true;
}

std::vector<bool> hiddenColumns(const IniDocument &doc, const QStringList &headers) {
    // Column 0 is never marked hidden. Because the keys are header texts, a change of header text
    // reads as a different column.
    std::vector<bool> hidden(size_t(headers.size()), false);
    for (int c = 1; c < headers.size(); ++c)
        hidden[size_t(c)] = doc.readString(kHiddenColumnsSection, headers[c]) == QLatin1String("1");
    return hidden;
}

void writeHiddenColumns(IniDocument &doc, const QStringList &headers, const std::vector<bool> &shownOf1to19) {
    // Entry i belongs to column i+1. Entries beyond the headers are ignored.
    for (size_t i = 0; i < shownOf1to19.size() && int(i) + 1 < headers.size(); ++i) {
        const QString &key = headers[int(i) + 1];
        // A shown column loses its key; a hidden one gets "1".
        if (shownOf1to19[i])
            doc.deleteKey(kHiddenColumnsSection, key);
        else
            doc.writeString(kHiddenColumnsSection, key, QStringLiteral("1"));
    }
}

bool writeDetailCategoryTicks(IniDocument &doc, const CategoryTicks &ticks) {
    // Every item ticked is what a file without [check] reads as in every list.
    if (!doc.sectionExists(kCheckSection) &&
        std::all_of(ticks.begin(), ticks.end(), [](const auto &tick) { return tick.second; }))
        return false;
    // The section is rewritten from the ticks whenever it exists or any item is unticked.
    return rewriteSection(doc, kCheckSection, [&] { writeCategoryTicks(doc, ticks); });
}

QString csvCell(const QString &cell) {
    // A cell with a quote is quoted with each quote doubled, so a"b becomes "a""b". A cell with
    // ';' or ',' is quoted as it is.
    if (cell.contains(QLatin1Char('"'))) {
        QString quoted = cell;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    if (cell.contains(QLatin1Char(';')) || cell.contains(QLatin1Char(',')))
        return QLatin1Char('"') + cell + QLatin1Char('"');
    return cell;
}

// An empty order means all columns in their own order. The output is a header line, then one line
// per row, with cells separated by ';' and each line ending in CRLF. All bytes are Windows-1250,
// because both the stored cells and the encoded headers are.
QByteArray detailCsv(const QStringList &headers, const std::vector<DetailRow> &rows, const std::vector<int> &order) {
    std::vector<int> columns = order;
    if (columns.empty())
        for (int c = 0; c < kDetailColumns; ++c)
            columns.push_back(c);
    QByteArray out;
    // The stored cells go out as they are: quoting a cell needs only its ASCII marks.
    auto cell = [&out](QByteArrayView v) {
        if (v.contains('"')) {
            out += '"';
            for (const char ch : v) {
                if (ch == '"')
                    out += '"';
                out += ch;
            }
            out += '"';
        } else if (v.contains(';') || v.contains(',')) {
            out += '"';
            out += v;
            out += '"';
        } else {
            out += v;
        }
    };
    auto line = [&](auto cellOf) {
        bool first = true;
        for (int c : columns) {
            if (!first)
                out += ';';
            first = false;
            cell(cellOf(c));
        }
        out += "\r\n";
    };
    QList<QByteArray> header;
    // Headers are encoded once; an out-of-range column gives an empty cell in every line.
    for (int c = 0; c < kDetailColumns; ++c)
        header << cp1250::encode(headers.value(c));
    line([&](int c) { return c >= 0 && c < kDetailColumns ? QByteArrayView(header[c]) : QByteArrayView(); });
    for (const DetailRow &r : rows)
        line([&](int c) { return c >= 0 && c < kDetailColumns ? r.stored(c) : QByteArrayView(); });
    return out;
}

} // namespace kx
