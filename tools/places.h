#pragma once
// The built-in table of towns for sun and moon times: 72 Czech, 46 Slovak and
// 224 Polish towns, each with its latitude and longitude to the whole minute.
#include <QString>

#include <array>

namespace kx {

inline constexpr int kPlaceRows = 350; // rows 1..350; 343..350 stay empty
inline constexpr int kFilledPlaceRows = 342;

// One row: name, latitude degrees (north positive), latitude minutes, longitude
// degrees (east negative), longitude minutes; all decimal texts as they are shown.
using PlaceRow = std::array<QString, 5>;
// tabulkamist: index 1..350, index 0 unused.
const std::array<PlaceRow, kPlaceRows + 1> &tabulkamist();

} // namespace kx
