#pragma once
// The answers of the name-day searches in the UI language: the result lines and
// their count line of the search by name, and the answer of the search by date.
#include "records/namedays.h"

#include <QString>

namespace kx {

// A result line: "Karina má svátek 2. ledna."
QString radekvysledku(const kx::NamedayHit &hit);
// The count line over the result lines, with its Czech plural form.
QString radekpoctu(int n);
// The answer of the search by date: "2. ledna slaví svátek Karina"; empty when
// the day has no name.
QString textsvatkudne(int day, int month);

} // namespace kx
