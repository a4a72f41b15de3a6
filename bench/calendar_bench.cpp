// The month calendar's listing of a 62-day range (grouped by kind and ordered by
// date) and the planner's entries of the data file, for 2,000 records with all
// six events and 300 tasks of 100 stored occurrences each.
#include "platform/ini.h"
#include "records/namedays.h"
#include "texts/language.h"
#include "views/day_listing.h"
#include "views/week_planner.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

kx::IniDocument &bigDocument() {
    // Built once on the first call, before that benchmark's timed loop; all three benchmarks then
    // share this document.
    static kx::IniDocument doc = [] {
        kx::IniDocument d;
        const int records = 2000, tasks = 300;
        d.writeInteger("pocet", "pocet", records);
        for (int n = 1; n <= records; ++n) {
            const QString s = QString::number(n);
            d.writeString(s, "jm", QStringLiteral("Jméno%1").arg(n));
            d.writeString(s, "pr", QStringLiteral("Příjmení%1").arg(n));
            // Every third record gets a nickname; the others get an empty one.
            d.writeString(s, "ni", n % 3 ? QString() : QStringLiteral("Přezdívka"));
            const char *days[6] = {"ds", "dn", "dp", "dj", "dx", "dj2"};
            const char *months[6] = {"ms", "mn", "mp", "mj", "mx", "mj2"};
            const char *years[6] = {nullptr, "rn", "rp", "rj", "rx", "rj2"};
            for (int k = 0; k < 6; ++k) {
                // The day stays in 1 to 28, valid in every month: for n = 1 and k = 2 it is 1 + (7
                // + 10) % 28 = 18. The month stays in 1 to 12 and the year in 1930 to 2019.
                d.writeInteger(s, days[k], 1 + (n * 7 + k * 5) % 28);
                d.writeInteger(s, months[k], 1 + (n + k) % 12);
                // The first event (k = 0) has no year key.
                if (years[k])
                    d.writeInteger(s, years[k], 1930 + (n + k) % 90);
            }
            d.writeString(s, "ud", "Promoce");
            d.writeString(s, "ud2", "Byt");
        }
        d.writeInteger("jine", "jine", tasks);
        for (int n = 1; n <= tasks; ++n) {
            const QString s = QStringLiteral("j") + QString::number(n);
            // Tasks start between 1 and 30 December 2026: task 300 gives 300 % 30 = 0, so 1
            // December.
            QDate date = QDate(2026, 12, 1).addDays(n % 30);
            d.writeInteger(s, "dd", date.day());
            d.writeInteger(s, "mm", date.month());
            d.writeInteger(s, "yy", date.year());
            d.writeString(s, "tx", QStringLiteral("Úkol číslo %1\\n").arg(n));
            // Only odd tasks get a time, with hour n % 24 and minute n % 60.
            if (n % 2) {
                d.writeInteger(s, "ch", n % 24);
                d.writeInteger(s, "cm", n % 60);
            }
            // A hundred weekly occurrences under the numbered keys dd1 to dd100 and the matching
            // mm and yy keys, the last one 700 days after the task's date.
            for (int k = 1; k <= 100; ++k) {
                const QDate o = date.addDays(7 * k);
                d.writeInteger(s, "dd" + QString::number(k), o.day());
                d.writeInteger(s, "mm" + QString::number(k), o.month());
                d.writeInteger(s, "yy" + QString::number(k), o.year());
            }
        }
        // These run once, inside the initializer, so both are done before any benchmark's first
        // iteration.
        kx::zjistijazyk();
        kx::fillBuiltinNamedays();
        return d;
    }();
    return doc;
}

void listing(benchmark::State &state, bool byKind) {
    const kx::IniDocument &doc = bigDocument();
    kx::DayListingRequest r;
    r.today = QDate(2026, 12, 1);
    // The range runs from 10 December 2026 to start + 61 days, 9 February 2027, 62 days counting
    // both ends; latest is 1 December 2027.
    r.start = QDate(2026, 12, 10);
    r.end = r.start.addDays(61);
    r.latest = r.today.addDays(365);
    r.byKind = byKind;
    for (auto _ : state) {
        const kx::DayListing l = kx::MonthCalendar2Click(doc, r);
        benchmark::DoNotOptimize(l.lines.size());
    }
}

// The two variants differ only in byKind.
void BM_RangeByKind(benchmark::State &state) { listing(state, true); }
void BM_RangeByDate(benchmark::State &state) { listing(state, false); }

void BM_PlannerExternalEntries(benchmark::State &state) {
    const kx::IniDocument &doc = bigDocument();
    for (auto _ : state) {
        // The anniversary years are computed for 31 December 2026 on every iteration, so their
        // cost is timed along with the list.
        kx::cSeznamExternich list = kx::nacti_ext_seznam(doc, kx::anniversaryYears(QDate(2026, 12, 31)), true, true);
        benchmark::DoNotOptimize(list.size());
    }
}

} // namespace

BENCHMARK(BM_RangeByKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerExternalEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
