#include "records/records.h"

#include "platform/ini_lines.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"

#include <QList>
#include <QPair>
#include <algorithm>

namespace kx {

namespace {

char16_t unit(char c) { return char16_t(static_cast<unsigned char>(c)); }
char16_t unit(QChar c) { return c.unicode(); }
// Digits alone, without a leading zero: the form QString::number gives.
template <class Text> bool plainDigits(const Text &t) {
    if (t.isEmpty() || (t.size() > 1 && unit(t[0]) == u'0'))
        return false;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (unit(t[i]) < u'0' || unit(t[i]) > u'9')
            return false;
    return true;
}
bool plainForm(const IniDocument::RawValue &value) {
    return value.isWritten() ? plainDigits(value.text()) : plainDigits(value.bytes());
}

} // namespace

StoredNumber storedNumber(const IniDocument::RawValue &value) {
    StoredNumber x;
    x.given = !value.isEmpty();
    x.isNumber = x.given && value.parseInt(x.value);
    x.plain = x.isNumber && plainForm(value);
    return x;
}

RecordFields readRecordFields(const IniDocument &doc, int n) { return readRecordFields(doc, recordSection(n)); }

namespace {

// The keys of a record, each with its mark among those seen: the first of a key
// that stands twice is the one kept.
using K = RecordKey;
constexpr int kFlag = int(K::Flag), kDay = int(K::Day), kMonth = int(K::Month), kYear = int(K::Year),
              kLead = int(K::Lead), kThreshold = int(K::Threshold), kDismissal = int(K::Dismissal);
constexpr int kKeyCount = int(K::Count);
constexpr bool isKey(int field) { return kRecordKeyNames[field][0] != 0; }

// A key of two to four bytes as one word: its bytes and its length above them
// (so that a NUL in a key matches no shorter key).
constexpr uint64_t keyWord(const char *k) {
    uint64_t w = 0;
    int n = 0;
    for (; k[n]; ++n)
        w |= uint64_t(uint8_t(k[n])) << (8 * n);
    return w | uint64_t(n) << 32;
}
// Sets 0x20 in each byte that has 0x40: 'A'..'Z' become small letters, and no
// byte that is not a capital becomes a small letter or a digit, which is all the
// known keys are made of.
constexpr uint64_t foldedWord(uint64_t w) { return w | (w >> 1 & 0x20202020u); }
constexpr bool smallLettersAndDigits(const char *k) {
    for (; *k; ++k)
        if (!((*k >= 'a' && *k <= 'z') || (*k >= '0' && *k <= '9')))
            return false;
    return true;
}

// The known keys in a table of 512 places, found by a multiplier that gives each
// its own place (looked for while compiling): one look tells a line's field.
constexpr int kKeyBits = 9;
struct KeySlot {
    uint64_t word = 0;                       // 0: an empty place, which no key of two to four bytes gives
    uint8_t field = 0, group = 0, index = 0; // RecordKey, its run of six and its place in that
};
constexpr uint32_t keyPlace(uint64_t word, uint64_t multiplier) {
    return uint32_t((word * multiplier) >> (64 - kKeyBits));
}
constexpr bool placesAll(uint64_t multiplier) {
    bool taken[1 << kKeyBits] = {};
    for (int f = 0; f < kKeyCount; ++f) {
        if (!isKey(f))
            continue;
        const uint32_t at = keyPlace(keyWord(kRecordKeyNames[f]), multiplier);
        if (taken[at])
            return false;
        taken[at] = true;
    }
    return true;
}
constexpr uint64_t findMultiplier() {
    uint64_t m = 0x9E3779B97F4A7C15u;
    while (!placesAll(m))
        m = (m * 6364136223846793005u + 1442695040888963407u) | 1u;
    return m;
}
constexpr uint64_t kKeyMultiplier = findMultiplier();
struct KeyTable {
    KeySlot slot[1 << kKeyBits];
    constexpr KeyTable() {
        for (int f = 0; f < kKeyCount; ++f)
            if (isKey(f))
                slot[keyPlace(keyWord(kRecordKeyNames[f]), kKeyMultiplier)] = {keyWord(kRecordKeyNames[f]), uint8_t(f),
                                                                               uint8_t(f / 6), uint8_t(f % 6)};
    }
};
constexpr KeyTable kKeyTable;
constexpr bool keysFold() {
    for (int f = 0; f < kKeyCount; ++f) {
        const char *k = kRecordKeyNames[f];
        if (isKey(f) && (!smallLettersAndDigits(k) || foldedWord(keyWord(k)) != keyWord(k)))
            return false;
    }
    return true;
}
static_assert(keysFold(), "foldedWord matches only keys of small letters and digits");

// A day or month: the number as toInt(0) reads it and whether it is written as
// this program writes numbers.
Q_ALWAYS_INLINE void readDatePart(const IniDocument::RawValue &value, int &number, bool &plain) {
    const int digits = ini::storedDigits(value);
    if (digits >= 0) {
        number = digits;
        plain = value.bytes().size() == 1 || value.bytes()[0] != '0';
        return;
    }
    number = ini::toInt(value, 0);
    plain = plainForm(value);
}

// Every key line as it stands (a record has some sixty, most of them known
// here): a key seen before is passed over by its mark.
struct FieldReader {
    RecordFields &r;
    Q_ALWAYS_INLINE void operator()(QByteArrayView key, const IniDocument::RawValue &value) {
        const qsizetype n = key.size();
        if (n < 2 || n > 4)
            return; // no known key is shorter or longer
        const auto *k = reinterpret_cast<const unsigned char *>(key.data());
        uint64_t word = uint64_t(k[0]) | uint64_t(k[1]) << 8;
        if (n > 2)
            word |= uint64_t(k[2]) << 16 | (n > 3 ? uint64_t(k[3]) << 24 : 0);
        word = foldedWord(word | uint64_t(n) << 32);
        const KeySlot &s = kKeyTable.slot[keyPlace(word, kKeyMultiplier)];
        if (s.word != word)
            return;
        const int f = s.field;
        if (r.present >> f & 1)
            return;
        r.present |= uint64_t(1) << f;
        r.raw_[f].v = value;
        const int i = s.index;
        switch (s.group) {
        case kFlag / 6: r.flag[i] = ini::toInt(value, 0); break;
        case kDay / 6: readDatePart(value, r.day[i], r.plainDay[i]); break;
        case kMonth / 6: readDatePart(value, r.month[i], r.plainMonth[i]); break;
        case kYear / 6: r.year[i] = ini::toInt(value, kNoYear); break;
        case kLead / 6: r.lead[i] = ini::toInt(value, 0); break;
        case kThreshold / 6:
            r.threshold[i] = ini::toInt(value, -1);
            r.hasThreshold[i] = true;
            break;
        case kDismissal / 6:
            r.dismissal[i] = ini::toInt(value, -1);
            r.hasDismissal[i] = true;
            break;
        default:
            switch (K(f)) {
            case K::OwnName: r.ownName[0] = value, r.hasOwnName[0] = true; break;
            case K::OwnName2: r.ownName[1] = value, r.hasOwnName[1] = true; break;
            case K::FirstName: r.firstName = value; break;
            case K::Surname: r.surname = value; break;
            case K::Nickname: r.nickname = value; break;
            case K::NicknameOnly: r.nicknameOnly = value; break;
            case K::Category: r.category = value, r.hasCategory = true; break;
            default: break; // kept as stored only
            }
        }
    }
};

} // namespace

RecordFields readRecordFields(const IniDocument &doc, const QString &section) {
    RecordFields r;
    FieldReader read{r};
    doc.forEachRawLine(section, read);
    return r;
}

RecordFields readRecordFieldsAt(const IniDocument &doc, int place) {
    RecordFields r;
    if (place < 0)
        return r;
    FieldReader read{r};
    ini::eachRawLine(doc, place, read);
    return r;
}

const IniDocument::RawValue RecordFields::kAbsent;

const QString &recordKeyText(RecordKey key) {
    static const auto texts = [] {
        std::array<QString, kKeyCount> t;
        for (int f = 0; f < kKeyCount; ++f)
            t[size_t(f)] = QString::fromLatin1(kRecordKeyNames[f]);
        return t;
    }();
    return texts[size_t(key)];
}

std::vector<std::pair<QString, QString>> sectionKeys(const IniDocument &doc, const QString &section) {
    std::vector<std::pair<QString, QString>> keys;
    doc.forEachRawLine(section, [&](QByteArrayView key, const IniDocument::RawValue &value) {
        const QString name = doc.decoded(key);
        for (const auto &kept : keys)
            if (kept.first.compare(name, Qt::CaseInsensitive) == 0)
                return;
        keys.emplace_back(name, value.toString());
    });
    return keys;
}

QString RecordFields::shownName() const {
    if (nicknameOnly == QLatin1StringView("1"))
        return nickname.toString();
    QString name = firstName.toString() + QLatin1Char(' ') + surname.toString();
    if (!nickname.isEmpty())
        name += QStringLiteral(" (") + nickname.toString() + QLatin1Char(')');
    return name;
}

int storedRecordCount(const IniDocument &doc) { return doc.readInteger(kCountSection, kCountSection, 0); }
int storedTaskCount(const IniDocument &doc) { return doc.readInteger(kTaskCountSection, kTaskCountSection, 0); }

namespace {

// The number of a section named prefix + n (n written without leading zeros), or 0.
int sectionNumber(const QString &name, const QString &prefix) {
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 10 ||
        !name.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.front() == QLatin1Char('0'))
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// The highest number up to stored whose section is present.
int boundedCount(const IniDocument &doc, int stored, const QString &prefix) {
    if (stored <= 0)
        return 0;
    // The usual file: the last section is there, nothing to search.
    if (doc.sectionExists(prefix + QString::number(stored)))
        return stored;
    int best = 0;
    for (const QString &name : doc.sections()) {
        const int n = sectionNumber(name, prefix);
        if (n > best && n <= stored)
            best = n;
    }
    return best;
}

} // namespace

int greetingCount(const IniDocument &doc) {
    const int stored = doc.readInteger(kGreetingSection, kCountSection, 0);
    if (stored <= 0)
        return 0;
    const QString last = QString::number(stored);
    if (doc.valueExists(kGreetingSection, last) || doc.valueExists(kGreetingSection, QStringLiteral("n") + last))
        return stored;
    int best = 0;
    doc.forEachRawLine(kGreetingSection, [&](QByteArrayView key, const IniDocument::RawValue &) {
        const QString name = doc.decoded(key);
        const int n = std::max(sectionNumber(name, QString()), sectionNumber(name, QStringLiteral("n")));
        if (n > best && n <= stored)
            best = n;
    });
    return best;
}

QString recordField(const IniDocument *doc, int n, const QString &key) {
    return doc ? doc->readString(recordSection(n), key) : QString();
}

QString surnameThenName(const IniDocument &doc, int n) {
    return doc.readString(recordSection(n), kSurnameKey) + QLatin1Char(' ') +
           doc.readString(recordSection(n), kFirstNameKey);
}

namespace {

// The sections prefix + 1 .. prefix + count that are there.
std::vector<NumberedPlace> presentSections(const IniDocument &doc, int count, const QString &prefix) {
    std::vector<NumberedPlace> out;
    if (count <= 0)
        return out;
    const qsizetype sections = doc.sectionCount();
    // A count near the sections there: their places in one walk, a table of the count's size.
    if (qint64(count) <= 2 * qint64(sections) + 64) {
        const std::vector<int> places = doc.numberedSections(count, QLatin1StringView(prefix.toLatin1()));
        for (int n = 1; n <= count; ++n)
            if (places[size_t(n)] >= 0)
                out.push_back({n, places[size_t(n)]});
        return out;
    }
    // Far beyond them: the numbers of the names there, nothing of the count's size.
    for (const QString &name : doc.sections()) {
        const int n = sectionNumber(name, prefix);
        if (n >= 1 && n <= count)
            out.push_back({n, -1});
    }
    std::sort(out.begin(), out.end(),
              [](const NumberedPlace &a, const NumberedPlace &b) { return a.number < b.number; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const NumberedPlace &a, const NumberedPlace &b) { return a.number == b.number; }),
              out.end());
    return out;
}

} // namespace

std::vector<NumberedPlace> presentRecords(const IniDocument &doc) {
    return presentSections(doc, recordCount(doc), QString());
}
std::vector<NumberedPlace> presentTasks(const IniDocument &doc) {
    return presentSections(doc, taskCount(doc), QStringLiteral("j"));
}

std::vector<int> presentGreetings(const IniDocument &doc) {
    const int count = greetingCount(doc);
    std::vector<int> out;
    if (count <= 0)
        return out;
    doc.forEachRawLine(kGreetingSection, [&](QByteArrayView key, const IniDocument::RawValue &) {
        const QString name = doc.decoded(key);
        const int n = std::max(sectionNumber(name, QString()), sectionNumber(name, QStringLiteral("n")));
        if (n >= 1 && n <= count)
            out.push_back(n);
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int recordCount(const IniDocument &doc) { return boundedCount(doc, storedRecordCount(doc), QString()); }
int taskCount(const IniDocument &doc) { return boundedCount(doc, storedTaskCount(doc), QStringLiteral("j")); }

bool countsExceedSections(const IniDocument &doc) {
    return recordCount(doc) < storedRecordCount(doc) || taskCount(doc) < storedTaskCount(doc);
}

void deleteRecord(IniDocument &doc, int n) {
    // Callers erase section n before the call; a last record so erased still counts.
    const int count = n >= 1 && n <= storedRecordCount(doc) ? std::max(recordCount(doc), n) : 0;
    if (n < 1 || n > count)
        return;
    doc.eraseSection(recordSection(n));
    if (n != count) {
        QList<QPair<QString, QString>> lines;
        const QString last = recordSection(count);
        for (const QString &key : doc.readSection(last))
            lines.append({key, doc.readString(last, key)});
        for (const auto &kv : lines)
            doc.writeString(recordSection(n), kv.first, kv.second);
    }
    doc.eraseSection(recordSection(count));
    doc.writeString(kCountSection, kCountSection, QString::number(count - 1));
}

void posun(int n) {
    if (!kx::recordsState().dataini)
        return;
    kx::deleteRecord(*kx::recordsState().dataini, n);
    ulozdata();
}

bool confirmDeleteRecord(QWidget *parent, int n, const QString &shown) {
    const QString question = uiText(486) + QLatin1Char(' ') + shown + QLatin1Char(' ') + uiText(487);
    if (MessageBoxes::yesNo(parent, question, uiText(485)) != MessageBoxes::Answer::Yes)
        return false;
    if (recordsState().dataini)
        recordsState().dataini->eraseSection(recordSection(n));
    posun(n);
    return true;
}

} // namespace kx
