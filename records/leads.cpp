#include "records/leads.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"

#include <algorithm>

namespace kx {
namespace {} // namespace

std::vector<LeadWrite> leadRewrite(const IniDocument &doc, const StandardNotices &oldLeads,
                                   const StandardNotices &newLeads) {
    std::vector<LeadWrite> writes;
    // Key and the kind whose digit it follows, in the order they are written.
    const struct {
        const char *key;
        int kind;
    } recordKeys[] = {{"un", 1}, {"us", 0}, {"up", 2}, {"ux", 4}, {"uj", 3}, {"uj2", 3}};
    // The sections there: a mistyped count must not make billions of look-ups.
    for (const NumberedPlace &record : presentRecords(doc)) {
        const QString section = recordSection(record.number);
        for (const auto &rk : recordKeys) {
            const QString oldDays = QString::number(oldLeads.at(rk.kind).days);
            const QString newDays = QString::number(newLeads.at(rk.kind).days);
            const QString key = QLatin1String(rk.key);
            const QString stored = doc.readString(section, key);
            if (stored == oldDays && stored != newDays)
                writes.push_back({section, key, newDays});
        }
    }
    const QString oldTask = QString::number(oldLeads.tasks.days);
    const QString newTask = QString::number(newLeads.tasks.days);
    for (const NumberedPlace &task : presentTasks(doc)) {
        const QString section = taskSection(task.number);
        const QString stored = doc.readString(section, QStringLiteral("pr"));
        if (stored == oldTask && stored != newTask)
            writes.push_back({section, QStringLiteral("pr"), newTask});
    }
    return writes;
}

std::vector<LeadWrite> dismissalReset(const IniDocument &doc) {
    std::vector<LeadWrite> writes;
    for (const NumberedPlace &record : presentRecords(doc))
        for (int k = 1; k <= 6; ++k)
            writes.push_back(
                {recordSection(record.number), QLatin1Char('y') + QString::number(k), QStringLiteral("0")});
    return writes;
}

void applyLeadWrites(IniDocument &doc, const std::vector<LeadWrite> &writes) {
    for (const LeadWrite &w : writes)
        doc.writeString(w.section, w.key, w.value);
}

} // namespace kx
