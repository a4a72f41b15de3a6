#pragma once
// The advance notices and dismissals of the data file when the general settings
// change: notices that still carry the old standard follow the new one, and the
// daily reminder mode clears every dismissal.
#include <QString>

#include <vector>

namespace kx {
class IniDocument;

// One key to write into the data file.
struct LeadWrite {
    QString section, key, value;
    bool operator==(const LeadWrite &) const = default;
};

// The standard advance notices: six list indices in the order name day, birthday,
// wedding, other anniversary, death anniversary, tasks. A record index i stands
// for pocetdnucombo(i) days, a task index i for pocetdnucombo(i - 1).
struct StandardLeads {
    int index[6] = {6, 7, 6, 6, 3, 3};
    bool operator==(const StandardLeads &) const = default;
};

// "676633" -> indices. Five characters take "3" for the tasks; any other length
// gives the built-in standard; a character that is no digit counts as the
// built-in digit of its position. Indices stay inside their lists (0 .. 9).
StandardLeads parseStandardLeads(const QString &stored);
QString standardLeadsText(const StandardLeads &leads);
// The day count an index of kind k (0 .. 5) stands for.
QString leadDays(int kind, int index);

// The notices of every record and task that still carry the old standard and
// differ from the new one, to be written as the new standard: un, us, up, ux, uj
// and the second other anniversary uj2 (which has no standard of its own and
// follows the other anniversary's) of the records, pr of the tasks.
std::vector<LeadWrite> leadRewrite(const IniDocument &doc, const StandardLeads &oldLeads,
                                   const StandardLeads &newLeads);
// y1 .. y6 of every record: "0", so that every event reminds again daily.
std::vector<LeadWrite> dismissalReset(const IniDocument &doc);
void applyLeadWrites(IniDocument &doc, const std::vector<LeadWrite> &writes);

} // namespace kx
