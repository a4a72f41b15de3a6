/*
 * Reads a record section's day, month and year keys for six event kinds, plus the two own-name
 * keys, in one pass over `readRecordFields`. The keys come out either as stored raw values or as
 * texts in which a present empty key differs from a missing one. `rewriteSection` runs a write
 * callback. It puts back the document's unsaved mark when the section's keys come out the same as
 * before.
 */
#include "views/section_reading.h"

#include "platform/ini.h"
#include "records/records.h"

#include <QStringList>

namespace kx {

namespace {
using Raw = IniDocument::RawValue;

// The event kinds in the order of RecordDateTexts: ds, dn, dj, dj2, dp, dx.
constexpr int kKindAt[6] = {1, 2, 4, 6, 3, 5};

RecordDateValues dateValues(const RecordFields &f) {
    RecordDateValues r;
    for (int i = 0; i < 6; ++i) {
        // `kKindAt[i]` turns the struct's slot order into the event kind the key is built from.
        // For example, slot 2 (dj) reads kind 4.
        r.day[i] = f[eventKey(RecordKey::Day, kKindAt[i])];
        r.month[i] = f[eventKey(RecordKey::Month, kKindAt[i])];
        // Slot 0 has no year key, so `year[0]` is left default-constructed.
        if (i > 0)
            r.year[i] = f[eventKey(RecordKey::Year, kKindAt[i])];
    }
    r.ud = f[RecordKey::OwnName];
    r.ud2 = f[RecordKey::OwnName2];
    // Presence is kept apart from the value, so a reader can tell a missing name from a stored
    // one.
    r.udPresent = f.has(RecordKey::OwnName);
    r.ud2Present = f.has(RecordKey::OwnName2);
    return r;
}

// The stored value as a text: never null, so a present key differs from a missing one.
QString textOf(const RecordFields &f, RecordKey k) {
    if (!f.has(k))
        return QString();
    QString t = f[k].toString();
    // A present key whose value converts to a null string becomes an empty non-null one. Only a
    // missing key returns null.
    return t.isNull() ? QString(QLatin1String("")) : t;
}
} // namespace

// Both readers share `dateValues`. The At form takes a place from `numberedSections`, not a record
// number.
RecordDateValues readRecordDateValues(const IniDocument &doc, int n) { return dateValues(readRecordFields(doc, n)); }

RecordDateValues readRecordDateValuesAt(const IniDocument &doc, int place) {
    return dateValues(readRecordFieldsAt(doc, place));
}

RecordDateTexts readRecordDates(const IniDocument &doc, int n) {
    const RecordFields f = readRecordFields(doc, n);
    RecordDateTexts r;
    for (int i = 0; i < 6; ++i) {
        r.day[i] = textOf(f, eventKey(RecordKey::Day, kKindAt[i]));
        r.month[i] = textOf(f, eventKey(RecordKey::Month, kKindAt[i]));
        if (i > 0)
            r.year[i] = textOf(f, eventKey(RecordKey::Year, kKindAt[i]));
    }
    r.ud = textOf(f, RecordKey::OwnName);
    r.ud2 = textOf(f, RecordKey::OwnName2);
    return r;
}

bool rewriteSection(IniDocument &doc, const QString &section, const std::function<void()> &write) {
    // The mark is taken before writing, because `write` may mark the document modified even when
    // it stores what was already there.
    const bool unsaved = doc.isModified();
    const auto before = sectionKeys(doc, section);
    write();
    // When the section's keys differ from before, the mark is left as `write` set it.
    if (sectionKeys(doc, section) != before)
        return true;
    // An unchanged section restores the earlier mark, so a later close sees nothing to save.
    doc.setModified(unsaved);
    return false;
}

} // namespace kx
