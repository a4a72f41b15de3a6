#include "records/leads.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"

#include <algorithm>

namespace kx {
namespace {

const char kBuiltIn[] = "676633";

// Record numbers run to the stored count, but never past the sections there are:
// a mistyped count must not make billions of look-ups.
int boundedCount(const IniDocument &doc, int count) {
    return std::clamp(count, 0, int(doc.sections().size()));
}

} // namespace

StandardLeads parseStandardLeads(const QString &stored) {
    QString text = stored;
    if (text.size() == 5)
        text += QLatin1Char('3');
    if (text.size() != 6)
        text = QLatin1String(kBuiltIn);
    StandardLeads leads;
    for (int k = 0; k < 6; ++k) {
        const QChar c = text.at(k);
        leads.index[k] = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : kBuiltIn[k] - '0';
    }
    return leads;
}

QString standardLeadsText(const StandardLeads &leads) {
    QString text;
    for (int i : leads.index)
        text += QChar('0' + std::clamp(i, 0, 9));
    return text;
}

QString leadDays(int kind, int index) { return pocetdnucombo(kind == 5 ? index - 1 : index); }

std::vector<LeadWrite> leadRewrite(const IniDocument &doc, const StandardLeads &oldLeads,
                                   const StandardLeads &newLeads) {
    std::vector<LeadWrite> writes;
    // Key and the kind whose digit it follows, in the order they are written.
    const struct {
        const char *key;
        int kind;
    } recordKeys[] = {{"un", 1}, {"us", 0}, {"up", 2}, {"ux", 4}, {"uj", 3}, {"uj2", 3}};
    const int records = boundedCount(doc, recordCount(doc));
    for (int n = 1; n <= records; ++n) {
        const QString section = QString::number(n);
        for (const auto &rk : recordKeys) {
            const QString oldDays = leadDays(rk.kind, oldLeads.index[rk.kind]);
            const QString newDays = leadDays(rk.kind, newLeads.index[rk.kind]);
            const QString key = QLatin1String(rk.key);
            const QString stored = doc.readString(section, key);
            if (stored == oldDays && stored != newDays)
                writes.push_back({section, key, newDays});
        }
    }
    const QString oldTask = leadDays(5, oldLeads.index[5]);
    const QString newTask = leadDays(5, newLeads.index[5]);
    const int tasks = boundedCount(doc, taskCount(doc));
    for (int n = 1; n <= tasks; ++n) {
        const QString section = QLatin1Char('j') + QString::number(n);
        const QString stored = doc.readString(section, QStringLiteral("pr"));
        if (stored == oldTask && stored != newTask)
            writes.push_back({section, QStringLiteral("pr"), newTask});
    }
    return writes;
}

std::vector<LeadWrite> dismissalReset(const IniDocument &doc) {
    std::vector<LeadWrite> writes;
    const int records = boundedCount(doc, recordCount(doc));
    for (int n = 1; n <= records; ++n)
        for (int k = 1; k <= 6; ++k)
            writes.push_back({QString::number(n), QLatin1Char('y') + QString::number(k), QStringLiteral("0")});
    return writes;
}

void applyLeadWrites(IniDocument &doc, const std::vector<LeadWrite> &writes) {
    for (const LeadWrite &w : writes)
        doc.writeString(w.section, w.key, w.value);
}

} // namespace kx
