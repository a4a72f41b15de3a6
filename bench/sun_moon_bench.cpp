// A year of sun and moon times for all 342 towns of the place table: once as the
// program computes one town's day (everything per call), once with the day's
// geocentric sun and moon shared by all towns.
#include "tools/astronomy.h"
#include "tools/places.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<kx::astro::Place> allPlaces() {
    std::vector<kx::astro::Place> out;
    const auto &t = kx::tabulkamist();
    for (int r = 1; r <= kx::kFilledPlaceRows; ++r) {
        auto coordinate = [](const QString &deg, const QString &min) {
            const int d = deg.toInt();
            return d <= 0 ? d - min.toInt() / 60.0 : d + min.toInt() / 60.0;
        };
        out.push_back({coordinate(t[r][1], t[r][2]), coordinate(t[r][3], t[r][4])});
    }
    return out;
}

void YearAllPlacesPerCall(benchmark::State &state) {
    const auto places = allPlaces();
    for (auto _ : state) {
        for (const auto &p : places)
            for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1))
                benchmark::DoNotOptimize(kx::astro::sunMoonTimes(d, p));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(places.size()) * 365);
}
BENCHMARK(YearAllPlacesPerCall)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void YearAllPlacesSharedDay(benchmark::State &state) {
    const auto places = allPlaces();
    for (auto _ : state) {
        for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
            const kx::astro::DayEphemeris day(d);
            for (const auto &p : places)
                benchmark::DoNotOptimize(kx::astro::sunMoonTimes(day, p));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(places.size()) * 365);
}
BENCHMARK(YearAllPlacesSharedDay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void MoonPhasesOfAYear(benchmark::State &state) {
    int y = 2000;
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::astro::moonPhases(y++ % 100 + 2000));
}
BENCHMARK(MoonPhasesOfAYear)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
