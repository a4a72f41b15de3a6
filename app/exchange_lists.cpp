#include "app/exchange_lists.h"

#include "platform/ini.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/all_records_list.h"

namespace kx {

namespace {

// A record without a name (a contact that had none) is listed by its e-mail or a
// number, so that the user knows what it is; the dates follow as on other lines.
QString namelessLine(const kx::IniDocument &doc, const kx::RecordFields &f, int n, bool withDates) {
    using K = kx::RecordKey;
    QString label;
    for (K key : {K::Email, K::Email2, K::Mobile, K::Phone, K::Phone2, K::Fax}) {
        label = f.text(key).trimmed();
        if (!label.isEmpty())
            break;
    }
    if (label.isEmpty())
        label = kx::uiText(kTextContactWithoutName);
    if (const QString dates = withDates ? kx::recordDatesText(doc, n) : QString(); !dates.isEmpty())
        label += QStringLiteral(" (") + dates + QLatin1Char(')');
    return label;
}

bool hasNoName(const kx::RecordFields &f) {
    using K = kx::RecordKey;
    for (K key : {K::FirstName, K::Surname, K::Nickname})
        if (!f.text(key).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

std::vector<ExchangeLine> exchangeLines(const kx::IniDocument &doc, const std::function<bool(int)> &filter,
                                        bool withDates) {
    std::vector<ExchangeLine> lines;
    kx::RecordListRequest rq;
    rq.doc = &doc;
    rq.withDates = withDates;
    for (const kx::RecordListLine &l : kx::buildRecordList(rq).lines) {
        if (filter && !filter(l.record))
            continue;
        // A line whose name part is blank starts with its dates or is empty.
        const QString shown = l.text.trimmed();
        if (shown.isEmpty() || shown.startsWith(QLatin1Char('('))) {
            const kx::RecordFields f = kx::readRecordFields(doc, l.record);
            if (hasNoName(f)) {
                lines.push_back({namelessLine(doc, f, l.record, withDates), {kx::ExchangeKind::Record, l.record}});
                continue;
            }
        }
        lines.push_back({l.text, {kx::ExchangeKind::Record, l.record}});
    }
    // The tasks and greetings present, however far the stored counts reach.
    for (const kx::NumberedPlace &t : kx::presentTasks(doc))
        lines.push_back({kx::exchangeTaskLine(doc, t.number), {kx::ExchangeKind::Task, t.number}});
    for (const int g : kx::presentGreetings(doc))
        lines.push_back({kx::exchangeGreetingLine(doc, g, kx::uiText(21)), {kx::ExchangeKind::Greeting, g}});
    return lines;
}

} // namespace kx
