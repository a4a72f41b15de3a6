#include "views/section_reading.h"

#include "platform/ini.h"
#include "records/records.h"

#include <QStringList>

namespace kx {

namespace {
using Raw = IniDocument::RawValue;

// The stored value as a text: never null, so a present key differs from a missing one.
QString textOf(const Raw &value) {
    QString t = value.toString();
    return t.isNull() ? QString(QLatin1String("")) : t;
}

void first(QString &slot, const Raw &value) {
    if (slot.isNull())
        slot = textOf(value);
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
} // namespace

namespace {
// A key of up to three ASCII letters and digits in lower case as one number; -1 for any other.
int packedKey(QByteArrayView key) {
    if (key.isEmpty() || key.size() > 3)
        return -1;
    int p = 0;
    for (const char c : key) {
        if (uchar(c) > 127)
            return -1;
        p = (p << 8) | lower(c);
    }
    return p;
}
constexpr int packed(const char *k) { return k[1] ? (k[2] ? (k[0] << 16) | (k[1] << 8) | k[2] : (k[0] << 8) | k[1]) : k[0]; }
} // namespace

namespace {
// The index of a record's dated key (ds, dn, dj, dj2, dp, dx, the months alike,
// the years rn, rj, rj2, rp, rx, then ud, ud2); -1 for the many other keys.
int dateKeyIndex(QByteArrayView key) {
    // Most of a record's keys start with another letter: passed over at once.
    switch (key.isEmpty() ? 0 : lower(key.front())) {
    case 'd': case 'm': case 'r': case 'u': break;
    default: return -1;
    }
    switch (packedKey(key)) {
    case packed("ds"): return 0;
    case packed("dn"): return 1;
    case packed("dj"): return 2;
    case packed("dj2"): return 3;
    case packed("dp"): return 4;
    case packed("dx"): return 5;
    case packed("ms"): return 6;
    case packed("mn"): return 7;
    case packed("mj"): return 8;
    case packed("mj2"): return 9;
    case packed("mp"): return 10;
    case packed("mx"): return 11;
    case packed("rn"): return 12;
    case packed("rj"): return 13;
    case packed("rj2"): return 14;
    case packed("rp"): return 15;
    case packed("rx"): return 16;
    case packed("ud"): return 17;
    case packed("ud2"): return 18;
    default: return -1;
    }
}
} // namespace

namespace {
// The dated keys of one section, the lines handed over by walk(f).
template <class Walk> RecordDateValues dateValues(Walk &&walk) {
    RecordDateValues r;
    Raw *targets[] = {&r.day[0],   &r.day[1],   &r.day[2],   &r.day[3],   &r.day[4],  &r.day[5],   &r.month[0],
                      &r.month[1], &r.month[2], &r.month[3], &r.month[4], &r.month[5], &r.year[1], &r.year[2],
                      &r.year[3],  &r.year[4],  &r.year[5],  &r.ud,       &r.ud2};
    bool seen[std::size(targets)] = {};
    walk([&](QByteArrayView key, const Raw &value) {
        const int i = dateKeyIndex(key);
        if (i >= 0 && !seen[i]) { // the first of duplicate keys wins
            seen[i] = true;
            *targets[i] = value;
        }
    });
    r.udPresent = seen[17];
    r.ud2Present = seen[18];
    return r;
}
} // namespace

RecordDateValues readRecordDateValues(const IniDocument &doc, int n) {
    return dateValues([&doc, n](auto &&f) { doc.forEachRawLine(recordSection(n), f); });
}

RecordDateValues readRecordDateValuesAt(const IniDocument &doc, int place) {
    return dateValues([&doc, place](auto &&f) { doc.forEachRawLine(place, f); });
}

RecordDateTexts readRecordDates(const IniDocument &doc, int n) {
    RecordDateTexts r;
    QString *targets[] = {&r.day[0],   &r.day[1],   &r.day[2],   &r.day[3],   &r.day[4],  &r.day[5],   &r.month[0],
                        &r.month[1], &r.month[2], &r.month[3], &r.month[4], &r.month[5], &r.year[1], &r.year[2],
                        &r.year[3],  &r.year[4],  &r.year[5],  &r.ud,       &r.ud2};
    // Keys are matched on their stored bytes; only the values wanted become texts.
    doc.forEachRawLine(recordSection(n), [&](QByteArrayView key, const Raw &value) {
        if (const int i = dateKeyIndex(key); i >= 0)
            first(*targets[i], value);
    });
    return r;
}

bool rewriteSection(IniDocument &doc, const QString &section, const std::function<void()> &write) {
    auto lines = [&doc, &section] {
        QStringList out, seen; // of duplicate keys the first, the one a read finds
        doc.forEachRawLine(section, [&](QByteArrayView k, const Raw &v) {
            const QString key = doc.decoded(k);
            if (seen.contains(key, Qt::CaseInsensitive))
                return;
            seen << key;
            out << key + u'=' + v.toString();
        });
        return out;
    };
    const bool unsaved = doc.isModified();
    const QStringList before = lines();
    write();
    if (lines() != before)
        return true;
    doc.setModified(unsaved);
    return false;
}

} // namespace kx
