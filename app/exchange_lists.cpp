#include "app/exchange_lists.h"

#include "platform/ini.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/all_records_list.h"

std::vector<ExchangeLine> exchangeLines(const kx::IniDocument &doc, const std::function<bool(int)> &filter,
                                        bool withDates) {
    std::vector<ExchangeLine> lines;
    kx::RecordListRequest rq;
    rq.doc = &doc;
    rq.withDates = withDates;
    for (const kx::RecordListLine &l : kx::buildRecordList(rq).lines)
        if (!filter || filter(l.record))
            lines.push_back({l.text, {kx::ExchangeKind::Record, l.record}});
    for (int t = 1, n = kx::exchangeTaskCount(doc); t <= n; ++t)
        if (doc.sectionExists(kx::taskSection(t)))
            lines.push_back({kx::exchangeTaskLine(doc, t), {kx::ExchangeKind::Task, t}});
    for (int g = 1, n = kx::exchangeGreetingCount(doc); g <= n; ++g)
        lines.push_back({kx::exchangeGreetingLine(doc, g, kx::uiText(21)), {kx::ExchangeKind::Greeting, g}});
    return lines;
}
