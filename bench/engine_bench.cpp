// A full silent rebuild of the event table: 2,000 records with all six events and
// 300 tasks, 100 of them recurring weekly with two years of stored occurrences;
// and load + engine of files of 500 to 32,000 people.
#include "reminders/engine.h"
#include "bench/bench_data.h"
#include "platform/ini.h"
#include "texts/language.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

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
            bench::writeEvents(d, s, n);
        }
        d.writeInteger("jine", "jine", tasks);
        for (int n = 1; n <= tasks; ++n)
            bench::writeTask(d, n, true);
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

// Load from disk + engine of a file of N people as the record editor writes them
// (the figure of the reminder driver, reminder_driver.cpp, in one process); the
// time grows with the people and no faster.
struct BenchFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.ini"));
    explicit BenchFile(int people) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bench::peopleFile(people, 300));
    }
};

void BM_LoadAndEngine(benchmark::State &state) {
    static std::map<int, std::unique_ptr<BenchFile>> files;
    auto &file = files[int(state.range(0))];
    if (!file)
        file = std::make_unique<BenchFile>(int(state.range(0)));
    zjistijazyk();
    size_t rows = 0;
    for (auto _ : state) {
        kx::IniDocument doc;
        doc.load(file->path);
        kx::EngineInput in;
        in.doc = &doc;
        in.today = QDate(2026, 12, 15);
        in.mode = kx::EngineMode::CurrentReminders;
        const kx::EngineResult r = kx::runEngine(in);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = double(rows);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAndEngine)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
