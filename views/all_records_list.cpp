#include "views/all_records_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "platform/parts.h"
#include "records/collation.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/records.h"
#include "reminders/engine.h"
#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kx {

namespace {

// The keys of a record the lists read, taken in one pass over its section.
enum Field {
    JM,
    PR,
    NI,
    KA,
    DS,
    MS,
    DN,
    MN,
    RN,
    DJ,
    MJ,
    RJ,
    UD,
    DP,
    MP,
    RP,
    DX,
    MX,
    RX,
    TL,
    T2,
    PZ,
    AU,
    AM,
    AP,
    EM,
    E2,
    FieldCount
};

// The record key of each field.
using K = RecordKey;
constexpr K kKeyOf[FieldCount] = {
    K::FirstName,
    K::Surname,
    K::Nickname,
    K::Category,
    eventKey(K::Day, 1),
    eventKey(K::Month, 1),
    eventKey(K::Day, 2),
    eventKey(K::Month, 2),
    eventKey(K::Year, 2),
    eventKey(K::Day, 4),
    eventKey(K::Month, 4),
    eventKey(K::Year, 4),
    K::OwnName,
    eventKey(K::Day, 3),
    eventKey(K::Month, 3),
    eventKey(K::Year, 3),
    eventKey(K::Day, 5),
    eventKey(K::Month, 5),
    eventKey(K::Year, 5),
    K::Phone,
    K::Phone2,
    K::Notes,
    K::Street,
    K::Town,
    K::Postcode,
    K::Email,
    K::Email2,
};

// The keys of a line (name, category, dates) come first in Field; the others only
// matter to a search.
constexpr int kLineFields = TL;
static_assert(kLineFields == 19, "readLineFields names the line's keys in Field's order");

// The stored values of a record's keys, read in one pass without decoding: a line
// decodes its names straight into its text, and its dates are numbers.
struct LineFields {
    RecordFields r;
    const IniDocument::RawValue &operator[](Field f) const { return r[kKeyOf[f]]; }
};

LineFields readLineFields(const IniDocument &doc, const QString &section) { return {readRecordFields(doc, section)}; }

// A line being built: its UTF-16 units written straight into a buffer kept from
// line to line (a QString checks its room and its sharing at every piece), the
// stored names decoded into their place through the code page's table.
class LineBuffer {
public:
    explicit LineBuffer(IniDocument::Encoding encoding) : cp1250_(encoding == IniDocument::Encoding::Cp1250) {}
    void clear() { n_ = 0; }
    qsizetype size() const { return n_; }
    void truncate(qsizetype n) { n_ = n; }
    LineBuffer &operator+=(QStringView t) {
        char16_t *o = room(t.size());
        std::memcpy(o, t.utf16(), size_t(t.size()) * sizeof(char16_t));
        n_ += t.size();
        return *this;
    }
    LineBuffer &operator+=(QLatin1Char c) {
        *room(1) = c.unicode();
        ++n_;
        return *this;
    }
    void append(const IniDocument::RawValue &v) {
        if (v.isWritten()) {
            *this += v.text();
        } else if (cp1250_) {
            const QByteArrayView b = v.bytes();
            char16_t *o = room(b.size());
            const std::array<char16_t, 256> &table = cp1250Table();
            for (const char c : b)
                *o++ = table[uchar(c)];
            n_ += b.size();
        } else {
            *this += v.toString();
        }
    }
    void appendNumber(int v) {
        char16_t digits[12];
        int at = 12;
        unsigned u = v < 0 ? 0u - unsigned(v) : unsigned(v);
        do {
            digits[--at] = char16_t('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            digits[--at] = u'-';
        *this += QStringView(digits + at, 12 - at);
    }
    QString text() const { return QString(reinterpret_cast<const QChar *>(buf_.data()), n_); }

private:
    char16_t *room(qsizetype more) {
        if (size_t(n_ + more) > buf_.size())
            buf_.resize(std::max(buf_.size() * 2, size_t(n_ + more)));
        return buf_.data() + n_;
    }
    // Each byte's character, as the codec decodes it.
    static const std::array<char16_t, 256> &cp1250Table() {
        static const std::array<char16_t, 256> table = [] {
            QByteArray all(256, Qt::Uninitialized);
            for (int i = 0; i < 256; ++i)
                all[i] = char(i);
            const QString text = cp1250::decode(all);
            std::array<char16_t, 256> t{};
            for (int i = 0; i < 256 && i < text.size(); ++i)
                t[size_t(i)] = text[i].unicode();
            return t;
        }();
        return table;
    }
    std::vector<char16_t> buf_ = std::vector<char16_t>(256);
    qsizetype n_ = 0;
    bool cp1250_;
};

// The genitive month name ("května"), the same text the window texts copy into mesice2pad.
const QString &monthGenitive(int month) { return uiText(172 + month); }

// ", " label ": 24. května" (+ " 1986") appended, the separator only after a first
// piece; nothing for a day and month that are no date.
void appendDatePiece(LineBuffer &out, qsizetype start, const LineFields &f, Field dayKey, Field monthKey, int yearKey,
                     const QString *label) {
    const int day = f[dayKey].toInt(0);
    const int month = f[monthKey].toInt(0);
    // 2000 is a leap year: 29 February is a date.
    if (!isValidDate(2000, month, day))
        return;
    if (out.size() > start)
        out += QStringView(u", ");
    // The language's "label: date" with the stored name written in its place.
    const QString pattern = labelledDate(QStringLiteral("%1"), QStringLiteral("%2"));
    const qsizetype at1 = pattern.indexOf(QLatin1String("%1")), at2 = pattern.indexOf(QLatin1String("%2"));
    const bool labelFirst = at1 >= 0 && at2 > at1;
    out += QStringView(pattern).left(labelFirst ? at1 : 0);
    if (label)
        out += *label;
    else
        out.append(f[UD]);
    out += labelFirst ? QStringView(pattern).mid(at1 + 2, at2 - at1 - 2) : QStringView(u": ");
    out += dayAndMonth(day, monthGenitive(month));
    if (yearKey >= 0) {
        // A year worth showing: a whole number 1..9999 other than the no-year mark.
        const int year = f[Field(yearKey)].toInt(kNoYear);
        if (year >= 1 && year <= 9999 && year != kNoYear) {
            out += QLatin1Char(' ');
            out.appendNumber(year);
        }
    }
    if (labelFirst)
        out += QStringView(pattern).mid(at2 + 2);
}

void appendDates(LineBuffer &out, const LineFields &f) {
    const qsizetype start = out.size();
    appendDatePiece(out, start, f, DS, MS, -1, &uiText(444));
    appendDatePiece(out, start, f, DN, MN, RN, &uiText(kBirthLabel));
    appendDatePiece(out, start, f, DJ, MJ, RJ, nullptr);                // labelled by its own name
    appendDatePiece(out, start, f, DP, MP, RP, &uiText(kWeddingLabel)); // 429 names the weddings themselves
    appendDatePiece(out, start, f, DX, MX, RX, &uiText(430));
}

// The display name of the sort: surname first, first name first, or the nickname
// first with a leading blank (the forms of napisjmeno kinds 2, 1 and 3).
void appendName(LineBuffer &out, const LineFields &f, RecordSort sort) {
    const IniDocument::RawValue &jm = f[JM], &pr = f[PR], &ni = f[NI];
    const auto nick = [&] {
        if (!ni.isEmpty()) {
            out += QStringView(u" - ");
            out.append(ni);
        }
    };
    switch (sort) {
    case RecordSort::Surname:
        out.append(pr);
        out += QLatin1Char(' ');
        out.append(jm);
        nick();
        return;
    case RecordSort::Nickname:
        if (!ni.isEmpty()) {
            out += QLatin1Char(' ');
            out.append(ni);
            out += QStringView(u" - ");
        }
        out.append(jm);
        out += QLatin1Char(' ');
        out.append(pr);
        return;
    case RecordSort::FirstName: break;
    }
    out.append(jm);
    out += QLatin1Char(' ');
    out.append(pr);
    nick();
}

// The line built in scratch (its room kept from line to line), returned in a
// string of its own length.
QString lineText(LineBuffer &scratch, const LineFields &f, RecordSort sort, bool withDates) {
    scratch.clear();
    appendName(scratch, f, sort);
    if (withDates) {
        const qsizetype name = scratch.size();
        scratch += QStringView(u" (");
        const qsizetype dates = scratch.size();
        appendDates(scratch, f);
        if (scratch.size() == dates)
            scratch.truncate(name);
        else
            scratch += QLatin1Char(')');
    }
    return scratch.text();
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

// t is already folded; every letter of the field is folded as it is compared.
bool fieldsMatch(const LineFields &f, const QString &t, const std::array<bool, FieldCount> &searched) {
    QString text; // a searched value's text, one buffer for the record
    for (int i = 0; i < FieldCount; ++i) {
        if (!searched[size_t(i)])
            continue;
        text.clear();
        f[Field(i)].appendTo(text);
        if (text.contains(t, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The same of a section read in place: nothing is copied for a record that does not match.
bool sectionMatches(const IniDocument &doc, const QString &section, const QString &t,
                    const std::array<bool, FieldCount> &searched) {
    return fieldsMatch(readLineFields(doc, section), t, searched);
}

const QString kSethKey = QStringLiteral("seth");

} // namespace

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

QString recordDatesText(const IniDocument &doc, int n) {
    LineBuffer out(doc.encoding());
    appendDates(out, readLineFields(doc, recordSection(n)));
    return out.text();
}

QString recordListLine(const IniDocument &doc, int n, RecordSort sort, bool withDates) {
    LineBuffer scratch(doc.encoding());
    return lineText(scratch, readLineFields(doc, recordSection(n)), sort, withDates);
}

RecordList buildRecordList(const RecordListRequest &rq) {
    RecordList out;
    if (!rq.doc)
        return out;
    const IniDocument &doc = *rq.doc;
    // The records present, however far the stored count reaches.
    const std::vector<NumberedPlace> present = presentRecords(doc);
    const int count = int(present.size());
    const bool search = !rq.search.isEmpty();
    const QString folded = foldName(rq.search);
    const std::array<bool, FieldCount> searched = searchedFields(rq.options);
    const QString noCategory = noCategoryItem();
    // A large file is read in runs of records side by side, as the engine reads
    // it; the runs join in record order. While they run the document is only
    // read: the category names' section, and every record section whose name
    // stands twice, are taken apart before they start. A search reads the
    // records' texts as a whole and stays on one thread.
    // Sections without a place are found by name, which may index the document: one run.
    const bool placed = present.empty() || present.front().place >= 0;
    const int parts = search || !placed ? 1 : recordThreads(count);
    if (parts > 1)
        (void)doc.valueExists(kCategorySection, QStringLiteral("0"));
    struct Part {
        explicit Part(IniDocument::Encoding e) : scratch(e) {}
        // [kat] looked up once per key; a record's key (trimmed) is built in key.
        QHash<QString, QString> categoryOfKey;
        QString key;
        LineBuffer scratch;
        std::vector<RecordListLine> lines, all;
    };
    std::vector<Part> found;
    found.reserve(size_t(parts));
    for (int t = 0; t < parts; ++t)
        found.emplace_back(doc.encoding());
    auto firstOf = [&](int t) { return int(qint64(count) * t / parts); };
    runInParts(parts, [&](int t) {
        Part &part = found[size_t(t)];
        QString &key = part.key;
        const int first = firstOf(t), end = firstOf(t + 1);
        if (rq.allLines)
            part.all.reserve(size_t(std::max(0, end - first)));
        part.lines.reserve(size_t(std::max(0, end - first)));
        for (int i = first; i < end; ++i) {
            const int n = present[size_t(i)].number;
            const LineFields f{readRecordFields(doc, present[size_t(i)])};
            if (search && !rq.allLines && !fieldsMatch(f, folded, searched))
                continue;
            key.clear();
            if (f[KA].isEmpty()) {
                key += QLatin1Char('0');
            } else {
                f[KA].appendTo(key);
                qsizetype b = 0, e = key.size();
                while (b < e && key[b].isSpace())
                    ++b;
                while (e > b && key[e - 1].isSpace())
                    --e;
                key.truncate(e);
                key.remove(0, b);
            }
            auto cat = part.categoryOfKey.constFind(key);
            if (cat == part.categoryOfKey.constEnd()) {
                const QString name = doc.readString(kCategorySection, key);
                cat =
                    part.categoryOfKey.insert(QString(key.constData(), key.size()), name.isEmpty() ? noCategory : name);
            }
            const bool passes =
                search ? (rq.allLines ? fieldsMatch(f, folded, searched) : true) : categoryPasses(rq.categories, *cat);
            if (!passes && !rq.allLines)
                continue;
            RecordListLine line{lineText(part.scratch, f, rq.sort, rq.withDates), n, *cat};
            if (passes)
                part.lines.push_back(line);
            if (rq.allLines)
                part.all.push_back(std::move(line));
        }
    });
    if (rq.allLines)
        out.all.reserve(size_t(std::max(count, 0)));
    out.lines.reserve(size_t(std::max(count, 0)));
    for (Part &part : found) {
        std::move(part.lines.begin(), part.lines.end(), std::back_inserter(out.lines));
        std::move(part.all.begin(), part.all.end(), std::back_inserter(out.all));
    }

    // Alphabetical by the whole line; lines that begin with a blank (a nickname
    // first) before all others; identical lines in record order, as they were
    // built. Each distinct text is sorted once (a long file repeats lines), its
    // lines following it in their order. The texts are sorted by their letters'
    // primary ranks (AlphabeticSortKeys): a comparison is mostly a compare of small
    // numbers, not a walk through the rules.
    const size_t shown = out.lines.size();
    QHash<QString, uint32_t> distinctOf;
    distinctOf.reserve(qsizetype(shown));
    std::vector<uint32_t> distinct(shown); // line -> its distinct text
    std::vector<uint32_t> firstLine;       // distinct text -> its first line
    AlphabeticSortKeys keys;
    keys.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        const QString &text = out.lines[i].text;
        auto it = distinctOf.constFind(text);
        if (it == distinctOf.constEnd()) {
            it = distinctOf.insert(text, uint32_t(firstLine.size()));
            firstLine.push_back(uint32_t(i));
            keys.add(text);
        }
        distinct[i] = *it;
    }
    std::vector<uint32_t> order(firstLine.size());
    std::vector<bool> blank(firstLine.size());
    for (size_t d = 0; d < order.size(); ++d) {
        order[d] = uint32_t(d);
        blank[d] = out.lines[firstLine[d]].text.startsWith(QLatin1Char(' '));
    }
    const auto before = [&](uint32_t a, uint32_t b) {
        if (blank[a] != blank[b])
            return bool(blank[a]);
        if (const int c = keys.compare(a, b); c != 0)
            return c < 0;
        // Texts the rules rank equal still get one fixed order, as alphabeticCompare gives.
        return QString::compare(out.lines[firstLine[a]].text, out.lines[firstLine[b]].text) < 0;
    };
    // The texts are distinct and the order total: runs sorted side by side and
    // merged give the one order a single sort gives.
    const int sorters = recordThreads(int(order.size()));
    const auto cut = [&](int t) { return order.begin() + qsizetype(qint64(order.size()) * t / sorters); };
    runInParts(sorters, [&](int t) { std::sort(cut(t), cut(t + 1), before); });
    for (int width = 1; width < sorters; width *= 2)
        for (int t = 0; t + width < sorters; t += 2 * width)
            std::inplace_merge(cut(t), cut(t + width), cut(std::min(t + 2 * width, sorters)), before);
    // Where each distinct text's lines begin in the sorted list.
    std::vector<uint32_t> lineCount(order.size(), 0);
    for (const uint32_t d : distinct)
        ++lineCount[d];
    std::vector<uint32_t> at(order.size());
    for (size_t r = 0, sum = 0; r < order.size(); ++r) {
        at[order[r]] = uint32_t(sum);
        sum += lineCount[order[r]];
    }
    std::vector<RecordListLine> sorted(shown);
    for (size_t i = 0; i < shown; ++i)
        sorted[at[distinct[i]]++] = std::move(out.lines[i]);
    out.lines = std::move(sorted);
    if (rq.descending)
        std::reverse(out.lines.begin(), out.lines.end());
    return out;
}

bool categoryTicksStored(const IniDocument &doc, const CategoryTicks &ticks) {
    for (const auto &[item, on] : ticks)
        if (doc.readString(kCheckSection, item) != (on ? QLatin1String("1") : QLatin1String("0")))
            return false;
    return true;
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
