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
// Keys that are not two or three ASCII characters give 0.
constexpr int code(const char *k) { return k[2] ? (k[0] << 16) | (k[1] << 8) | k[2] : (k[0] << 8) | k[1]; }
int keyCode(QByteArrayView key) {
    const qsizetype n = key.size();
    if (n < 2 || n > 3)
        return 0;
    int c = 0;
    for (qsizetype i = 0; i < n; ++i) {
        unsigned char ch = static_cast<unsigned char>(key[i]);
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<unsigned char>(ch - 'A' + 'a');
        if (ch > 0x7f)
            return 0;
        c = (c << 8) | int(ch);
    }
    return c;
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

RecordFields readRecordFields(const IniDocument &doc, const QString &section) {
    RecordFields r;
    doc.forEachRaw(section, [&r](QByteArrayView key, const IniDocument::RawValue &value) {
        auto day = [&](int i) {
            r.day[i] = value.toInt(0);
            r.plainDay[i] = plainForm(value);
        };
        auto month = [&](int i) {
            r.month[i] = value.toInt(0);
            r.plainMonth[i] = plainForm(value);
        };
        const int c = keyCode(key);
        switch (c) {
        // kind:            1 name day        2 birthday         3 wedding          4 other            5 death            6 second other
        case code("ss"): r.flag[0] = value.toInt(0); break;
        case code("nn"): r.flag[1] = value.toInt(0); break;
        case code("pp"): r.flag[2] = value.toInt(0); break;
        case code("jj"): r.flag[3] = value.toInt(0); break;
        case code("xx"): r.flag[4] = value.toInt(0); break;
        case code("jj2"): r.flag[5] = value.toInt(0); break;
        case code("ds"): day(0); break;
        case code("dn"): day(1); break;
        case code("dp"): day(2); break;
        case code("dj"): day(3); break;
        case code("dx"): day(4); break;
        case code("dj2"): day(5); break;
        case code("ms"): month(0); break;
        case code("mn"): month(1); break;
        case code("mp"): month(2); break;
        case code("mj"): month(3); break;
        case code("mx"): month(4); break;
        case code("mj2"): month(5); break;
        case code("rn"): r.year[1] = value.toInt(kNoYear); break;
        case code("rp"): r.year[2] = value.toInt(kNoYear); break;
        case code("rj"): r.year[3] = value.toInt(kNoYear); break;
        case code("rx"): r.year[4] = value.toInt(kNoYear); break;
        case code("rj2"): r.year[5] = value.toInt(kNoYear); break;
        case code("us"): r.lead[0] = value.toInt(0); break;
        case code("un"): r.lead[1] = value.toInt(0); break;
        case code("up"): r.lead[2] = value.toInt(0); break;
        case code("uj"): r.lead[3] = value.toInt(0); break;
        case code("ux"): r.lead[4] = value.toInt(0); break;
        case code("uj2"): r.lead[5] = value.toInt(0); break;
        case code("x1"): case code("x2"): case code("x3"): case code("x4"): case code("x5"): case code("x6"):
            r.threshold[(c & 0xff) - '1'] = value.toInt(-1);
            r.hasThreshold[(c & 0xff) - '1'] = true;
            break;
        case code("y1"): case code("y2"): case code("y3"): case code("y4"): case code("y5"): case code("y6"):
            r.dismissal[(c & 0xff) - '1'] = value.toInt(-1);
            r.hasDismissal[(c & 0xff) - '1'] = true;
            break;
        case code("ud"): r.ownName[0] = value, r.hasOwnName[0] = true; break;
        case code("ud2"): r.ownName[1] = value, r.hasOwnName[1] = true; break;
        case code("jm"): r.firstName = value; break;
        case code("pr"): r.surname = value; break;
        case code("ni"): r.nickname = value; break;
        case code("jn"): r.nicknameOnly = value; break;
        case code("ka"): r.category = value, r.hasCategory = true; break;
        default: break;
        }
    });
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
