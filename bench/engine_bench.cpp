// A full silent rebuild of the event table: 2,000 records with all six events and
// 300 tasks, 100 of them recurring weekly with two years of stored occurrences.
#include "app/engine.h"
#include "platform/ini.h"
#include "texts/jazyk.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

kx::IniDocument &bigDocument() {
    static kx::IniDocument doc = [] {
        kx::IniDocument d;
        const int records = 2000, tasks = 300;
        d.writeInteger("pocet", "pocet", records);
        d.writeString("kat", "1", "Rodina");
        for (int n = 1; n <= records; ++n) {
            const QString s = QString::number(n);
            d.writeString(s, "jm", QStringLiteral("Jméno%1").arg(n));
            d.writeString(s, "pr", QStringLiteral("Příjmení%1").arg(n));
            d.writeString(s, "ni", n % 3 ? QString() : QStringLiteral("Přezdívka"));
            d.writeString(s, "jn", "0");
            d.writeInteger(s, "ka", n % 2);
            const char *days[6] = {"ds", "dn", "dp", "dj", "dx", "dj2"};
            const char *months[6] = {"ms", "mn", "mp", "mj", "mx", "mj2"};
            const char *years[6] = {nullptr, "rn", "rp", "rj", "rx", "rj2"};
            const char *flags[6] = {"ss", "nn", "pp", "jj", "xx", "jj2"};
            const char *leads[6] = {"us", "un", "up", "uj", "ux", "uj2"};
            for (int k = 0; k < 6; ++k) {
                d.writeInteger(s, days[k], 1 + (n * 7 + k * 5) % 28);
                d.writeInteger(s, months[k], 1 + (n + k) % 12);
                if (years[k])
                    d.writeInteger(s, years[k], 1930 + (n + k) % 90);
                d.writeString(s, flags[k], "1");
                d.writeString(s, leads[k], "7");
            }
            d.writeString(s, "ud", "Promoce");
            d.writeString(s, "ud2", "Byt");
        }
        d.writeInteger("jine", "jine", tasks);
        for (int n = 1; n <= tasks; ++n) {
            const QString s = QStringLiteral("j") + QString::number(n);
            QDate date = QDate(2025, 12, 16).addDays(n);
            d.writeInteger(s, "dd", date.day());
            d.writeInteger(s, "mm", date.month());
            d.writeInteger(s, "yy", date.year());
            d.writeString(s, "pr", "3");
            d.writeString(s, "tx", QStringLiteral("Úkol číslo %1\\n").arg(n));
            if (n % 2) {
                d.writeInteger(s, "ch", n % 24);
                d.writeInteger(s, "cm", n % 60);
            }
            const bool recurring = n <= 100;
            d.writeString(s, "pe", recurring ? "1" : "0");
            if (recurring) {
                d.writeString(s, "tp", "1");
                d.writeString(s, "ed", "");
                for (int k = 1; k <= 104; ++k) {
                    date = date.addDays(7);
                    d.writeInteger(s, QStringLiteral("yy%1").arg(k), date.year());
                    d.writeInteger(s, QStringLiteral("dd%1").arg(k), date.day());
                    d.writeInteger(s, QStringLiteral("mm%1").arg(k), date.month());
                }
            }
        }
        return d;
    }();
    return doc;
}

void BM_SilentRebuild(benchmark::State &state) {
    zjistijazyk();
    kx::IniDocument &doc = bigDocument();
    kx::EngineInput in;
    in.doc = &doc;
    in.today = QDate(2026, 12, 15);
    in.mode = kx::EngineMode::Silent;
    size_t rows = 0;
    for (auto _ : state) {
        kx::EngineResult r = kx::runEngine(in);
        kx::applyWrites(doc, r.writes);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_SilentRebuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
