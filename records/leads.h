#pragma once
// The advance notices and dismissals of the data file when the general settings
// change: notices that still carry the old standard follow the new one, and the
// daily reminder mode clears every dismissal.
#include "texts/settings.h"

#include <QString>

#include <vector>

namespace kx {
class IniDocument;

// One key to write into the data file.
struct LeadWrite {
    QString section, key, value;
    bool operator==(const LeadWrite &) const = default;
};

// The notices of every record and task that still carry the old standard and
// differ from the new one, to be written as the new standard: un, us, up, ux, uj
// and the second other anniversary uj2 (which has no standard of its own and
// follows the other anniversary's) of the records, pr of the tasks.
// The standards are read by standardNotices (texts/settings.h).
std::vector<LeadWrite> leadRewrite(const IniDocument &doc, const StandardNotices &oldLeads,
                                   const StandardNotices &newLeads);
// y1 .. y6 of every record: "0", so that every event reminds again daily.
std::vector<LeadWrite> dismissalReset(const IniDocument &doc);
void applyLeadWrites(IniDocument &doc, const std::vector<LeadWrite> &writes);

} // namespace kx
