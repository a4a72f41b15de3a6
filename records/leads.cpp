/*
 * Computes, without changing the document, the key writes that follow a change of the general
 * settings, and applies such a list in order. leadRewrite compares each record's six event notices
 * and each task's notice with the old and new standard day counts. dismissalReset lists a zero for
 * each of the six dismissals of every record. Only the sections present are visited, through
 * presentRecords and presentTasks.
 */
#include "records/leads.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"

#include <algorithm>

namespace kx {

std::vector<LeadWrite> leadRewrite(const IniDocument &doc, const StandardNotices &oldLeads,
                                   const StandardNotices &newLeads) {
    std::vector<LeadWrite> writes;
    // The event kinds in the order their keys are written: un, us, up, ux, uj, uj2.
    static constexpr int kinds[] = {2, 1, 3, 5, 4, 6};
    // The sections there: a mistyped count must not make billions of look-ups.
    for (const NumberedPlace &record : presentRecords(doc)) {
        const RecordFields f = readRecordFields(doc, record);
        for (int kind : kinds) {
            const QString oldDays = QString::number(oldLeads.ofEventKind(kind).days);
            const QString newDays = QString::number(newLeads.ofEventKind(kind).days);
            const RecordKey key = eventKey(RecordKey::Lead, kind);
            const QString stored = f.text(key);
            // Only a notice whose text equals the old standard is moved, and nothing moves when
            // both standards are equal; for example, with old 7 and new 14, a stored "7" becomes
            // "14", while "3" or "07" stays.
            if (stored == oldDays && stored != newDays)
                writes.push_back({recordSection(record.number), recordKeyText(key), newDays});
        }
    }
    const QString oldTask = QString::number(oldLeads.tasks.days);
    const QString newTask = QString::number(newLeads.tasks.days);
    for (const NumberedPlace &task : presentTasks(doc)) {
        const QString section = taskSection(task.number);
        const QString stored = doc.readString(section, taskkey::lead);
        // Task notices follow the same rule against the tasks' own standard.
        if (stored == oldTask && stored != newTask)
            writes.push_back({section, taskkey::lead, newTask});
    }
    return writes;
}

std::vector<LeadWrite> dismissalReset(const IniDocument &doc) {
    std::vector<LeadWrite> writes;
    // A write is listed for every kind from 1 to 6, even where the key already holds 0, so each
    // present record yields six writes.
    for (const NumberedPlace &record : presentRecords(doc))
        for (int kind = 1; kind <= 6; ++kind)
            writes.push_back({recordSection(record.number), recordKeyText(eventKey(RecordKey::Dismissal, kind)),
                              QStringLiteral("0")});
    return writes;
}

void applyLeadWrites(IniDocument &doc, const std::vector<LeadWrite> &writes) {
    for (const LeadWrite &w : writes)
        doc.writeString(w.section, w.key, w.value);
}

} // namespace kx
