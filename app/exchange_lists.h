#pragma once
// The lines of the data export and import windows' check lists: each line keeps
// the kind and number of what it stands for.
#include "records/exchange.h"

#include <QString>

#include <functional>
#include <vector>

namespace kx {

struct ExchangeLine {
    QString text;
    kx::ExchangeItem item;
};

// The lines of a file: its records (the all-records list's lines, every category
// passing unless filter says no), then its tasks and greetings.
std::vector<ExchangeLine> exchangeLines(const kx::IniDocument &doc, const std::function<bool(int record)> &filter,
                                        bool withDates = true);

} // namespace kx
