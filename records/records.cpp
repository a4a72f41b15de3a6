#include "records/records.h"

#include "records/datafile.h"
#include "records/state.h"
#include "platform/message_boxes.h"
#include "texts/state.h"

#include <QList>
#include <algorithm>
#include <QPair>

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

// A key as one number, lower-cased ASCII: "dn" -> 'd'<<8|'n', "jj2" -> 'j'<<16|'j'<<8|'2'.
// Keys that are not two or three bytes long give 0.
constexpr int code(const char *k) { return k[2] ? (k[0] << 16) | (k[1] << 8) | k[2] : (k[0] << 8) | k[1]; }
inline int keyCode(QByteArrayView key) {
    const qsizetype n = key.size();
    if (n < 2 || n > 3)
        return 0;
    // Bytes past ASCII stay as they are: no code of a known key has one.
    auto lower = [](char ch) {
        const unsigned u = static_cast<unsigned char>(ch);
        return int(u - 'A' < 26u ? u | 0x20 : u);
    };
    const int two = lower(key[0]) << 8 | lower(key[1]);
    return n == 2 ? two : two << 8 | lower(key[2]);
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

// The keys of a record the reader knows, each with its mark among those seen: the
// first of a key that stands twice is the one kept. Per event kind 1..6 (name
// day, birthday, wedding, other, death, second other) in runs of six.
enum RecordKey {
    kFlag = 0, kDay = 6, kMonth = 12, kYear = 18, kLead = 24, kThreshold = 30, kDismissal = 36,
    kOwnName = 42, kOwnName2, kFirstName, kSurname, kNickname, kNicknameOnly, kCategory, kNotKnown = -1
};
int recordKey(int c) {
    switch (c) {
    case code("ss"): return kFlag + 0;
    case code("nn"): return kFlag + 1;
    case code("pp"): return kFlag + 2;
    case code("jj"): return kFlag + 3;
    case code("xx"): return kFlag + 4;
    case code("jj2"): return kFlag + 5;
    case code("ds"): return kDay + 0;
    case code("dn"): return kDay + 1;
    case code("dp"): return kDay + 2;
    case code("dj"): return kDay + 3;
    case code("dx"): return kDay + 4;
    case code("dj2"): return kDay + 5;
    case code("ms"): return kMonth + 0;
    case code("mn"): return kMonth + 1;
    case code("mp"): return kMonth + 2;
    case code("mj"): return kMonth + 3;
    case code("mx"): return kMonth + 4;
    case code("mj2"): return kMonth + 5;
    case code("rn"): return kYear + 1; // a name day has no year
    case code("rp"): return kYear + 2;
    case code("rj"): return kYear + 3;
    case code("rx"): return kYear + 4;
    case code("rj2"): return kYear + 5;
    case code("us"): return kLead + 0;
    case code("un"): return kLead + 1;
    case code("up"): return kLead + 2;
    case code("uj"): return kLead + 3;
    case code("ux"): return kLead + 4;
    case code("uj2"): return kLead + 5;
    case code("x1"): case code("x2"): case code("x3"): case code("x4"): case code("x5"): case code("x6"):
        return kThreshold + (c & 0xff) - '1';
    case code("y1"): case code("y2"): case code("y3"): case code("y4"): case code("y5"): case code("y6"):
        return kDismissal + (c & 0xff) - '1';
    case code("ud"): return kOwnName;
    case code("ud2"): return kOwnName2;
    case code("jm"): return kFirstName;
    case code("pr"): return kSurname;
    case code("ni"): return kNickname;
    case code("jn"): return kNicknameOnly;
    case code("ka"): return kCategory;
    default: return kNotKnown;
    }
}

// Every key line as it stands (a record has some sixty, most of them known
// here): a key seen before is passed over by its mark.
struct FieldReader {
    RecordFields &r;
    uint64_t seen = 0;
    Q_ALWAYS_INLINE void operator()(QByteArrayView key, const IniDocument::RawValue &value) {
        const int f = recordKey(keyCode(key));
        if (f < 0 || (seen >> f & 1))
            return;
        seen |= uint64_t(1) << f;
        const int i = f % 6;
        if (f < kDay) {
            r.flag[i] = value.toInt(0);
        } else if (f < kMonth) {
            r.day[i] = value.toInt(0);
            r.plainDay[i] = plainForm(value);
        } else if (f < kYear) {
            r.month[i] = value.toInt(0);
            r.plainMonth[i] = plainForm(value);
        } else if (f < kLead) {
            r.year[i] = value.toInt(kNoYear);
        } else if (f < kThreshold) {
            r.lead[i] = value.toInt(0);
        } else if (f < kDismissal) {
            r.threshold[i] = value.toInt(-1);
            r.hasThreshold[i] = true;
        } else if (f < kOwnName) {
            r.dismissal[i] = value.toInt(-1);
            r.hasDismissal[i] = true;
        } else {
            switch (f) {
            case kOwnName: r.ownName[0] = value, r.hasOwnName[0] = true; break;
            case kOwnName2: r.ownName[1] = value, r.hasOwnName[1] = true; break;
            case kFirstName: r.firstName = value; break;
            case kSurname: r.surname = value; break;
            case kNickname: r.nickname = value; break;
            case kNicknameOnly: r.nicknameOnly = value; break;
            default: r.category = value, r.hasCategory = true; break;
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
    FieldReader read{r};
    doc.forEachRawLineAt(place, read);
    return r;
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
    doc.forEachValue(kGreetingSection, [&](QStringView key, QStringView) {
        const QString name = key.toString();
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
    return doc.readString(recordSection(n), kSurnameKey) + QLatin1Char(' ') + doc.readString(recordSection(n), kFirstNameKey);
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

} // namespace kx

void posun(int n) {
    if (!kx::recordsState().dataini)
        return;
    kx::deleteRecord(*kx::recordsState().dataini, n);
    ulozdata();
}

namespace kx {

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
