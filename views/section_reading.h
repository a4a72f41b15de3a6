#pragma once
// One pass over a record's section for the lists and calendars that read every
// record: the dated keys as they are stored, without a lookup per key. A task is
// read by readTask (records/tasks.h).
#include "platform/ini.h"

#include <QString>

#include <functional>
#include <vector>

namespace kx {
class IniDocument;

// A record section's dates in the order ds, dn, dj, dj2, dp, dx (years: none, rn,
// rj, rj2, rp, rx) and the two anniversary names; a missing key is a null text.
struct RecordDateTexts {
    QString day[6], month[6], year[6];
    QString ud, ud2;
};
RecordDateTexts readRecordDates(const IniDocument &doc, int n);

// The same keys as stored, for a reader that takes numbers from them without
// decoding; valid while the document is unchanged. A missing key is not present.
struct RecordDateValues {
    IniDocument::RawValue day[6], month[6], year[6];
    IniDocument::RawValue ud, ud2;
    bool udPresent = false, ud2Present = false;
};
RecordDateValues readRecordDateValues(const IniDocument &doc, int n);
// The same of the section at a place IniDocument::numberedSections gave: a reader
// of every record finds them all in one walk, and several threads may read them.
RecordDateValues readRecordDateValuesAt(const IniDocument &doc, int place);

// Runs write, which writes into section, and tells whether the section then reads
// otherwise. A write that left it as it was also leaves the document's unsaved
// mark as it was: a close that changed nothing has nothing to save, then or later.
bool rewriteSection(IniDocument &doc, const QString &section, const std::function<void()> &write);

} // namespace kx
