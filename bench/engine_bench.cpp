// A full silent rebuild of the event table: 2,000 records with all six events and
// 300 tasks, 100 of them recurring weekly with two years of stored occurrences;
// load + engine of files of 500 to 32,000 people; the main window's refresh.
#include "bench/bench_data.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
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
    kx::zjistijazyk();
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
    bool written = false; // holds the keys a first run writes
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
    kx::zjistijazyk();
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
BENCHMARK(BM_LoadAndEngine)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The main window's refresh over a loaded file of N people: the silent run and
// the panel's rows from its table. Second argument 1: only the panel's head is
// made (as the window runs it), 0: the whole table, then cut to that head.
void BM_PanelRefresh(benchmark::State &state) {
    static std::map<int, std::unique_ptr<BenchFile>> files;
    auto &file = files[int(state.range(0))];
    if (!file)
        file = std::make_unique<BenchFile>(int(state.range(0)));
    kx::zjistijazyk();
    kx::IniDocument doc;
    if (!file->written) {
        // As the file stands after the program's first run: with the keys it writes.
        doc.load(file->path);
        kx::EngineInput first;
        first.doc = &doc;
        first.today = QDate(2026, 12, 15);
        kx::applyWrites(doc, kx::runEngine(first).writes);
        doc.save();
        file->written = true;
    }
    doc = kx::IniDocument();
    doc.load(file->path);
    const kx::PanelTexts texts = kx::panelTextsFromUi();
    size_t rows = 0;
    for (auto _ : state) {
        kx::EngineInput in;
        in.doc = &doc;
        in.today = QDate(2026, 12, 15);
        in.mode = kx::EngineMode::Silent;
        if (state.range(1))
            in.choose = kx::panelHead;
        kx::EngineResult r = kx::runEngine(in);
        kx::applyWrites(doc, r.writes);
        size_t read = 0;
        benchmark::DoNotOptimize(kx::nearestRowsOfTable(r.rows, read, texts));
        const size_t first = kx::firstUpcomingRow(r.rows);
        kx::keepTableHead(r.rows, first, first + read);
        rows = r.rows.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PanelRefresh)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({32000, 0})
    ->Args({32000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
