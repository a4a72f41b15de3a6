// Loading and saving a data file of 5,000 person records, the size of a large
// address book kept for years; the save of the keys an engine run writes into a
// file of 2,000 and 32,000 people, as the main window makes it at a day's start.
#include "bench/bench_data.h"
#include "platform/heap.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "texts/language.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Records as the record editor writes them: every key present, most of them short
// or empty, some contact data and a note.
kx::IniDocument fiveThousandRecords() {
    kx::IniDocument doc;
    for (int n = 1; n <= 5000; ++n) {
        const QString s = QString::number(n);
        auto put = [&](const char *key, const QString &value) { doc.writeString(s, QString::fromLatin1(key), value); };
        put("jm", QStringLiteral("Jaroslava"));
        put("pr", QStringLiteral("Nováková-Dvořáčková"));
        put("ni", QString());
        put("em", QStringLiteral("jaroslava.novakova%1@example.org").arg(n));
        put("e2", QString());
        put("tl", QStringLiteral("+420 601 234 %1").arg(n % 1000, 3, 10, QLatin1Char('0')));
        for (const char *k : {"t2", "mo", "fa"})
            put(k, QString());
        put("zv", QStringLiteral("0"));
        put("au", QStringLiteral("Na Příkopě %1").arg(n % 200));
        put("am", QStringLiteral("Česká Třebová"));
        put("ap", QStringLiteral("560 02"));
        put("ti", QStringLiteral("Ing."));
        put("ka", QString::number(n % 5));
        put("pz", QStringLiteral("Zavolat před svátkem\\nPřinést květiny\\n"));
        put("jn", QStringLiteral("0"));
        put("dn", QString::number(1 + n % 28));
        put("mn", QString::number(1 + n % 12));
        put("rn", QString::number(1940 + n % 70));
        put("ds", QString::number(1 + (n * 7) % 28));
        put("ms", QString::number(1 + (n * 5) % 12));
        for (const char *k : {"dp", "mp", "dx", "mx", "dj", "mj", "ud", "dj2", "mj2", "ud2"})
            put(k, QString());
        for (const char *k : {"rp", "rx", "rj", "rj2"})
            put(k, QStringLiteral("999"));
        put("nn", QStringLiteral("1"));
        put("un", QStringLiteral("7"));
        put("ss", QStringLiteral("1"));
        put("us", QStringLiteral("3"));
        for (const char *k : {"pp", "jj", "xx", "jj2"})
            put(k, QStringLiteral("0"));
        put("x2", QStringLiteral("15.12.2026"));
    }
    doc.writeInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 5000);
    return doc;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.ini"));
    Fixture() { fiveThousandRecords().save(path); }
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

void BM_LoadDataFile5000(benchmark::State &state) {
    const QString path = fixture().path;
    for (auto _ : state) {
        kx::IniDocument doc;
        doc.load(path);
        benchmark::DoNotOptimize(doc.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 0));
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadDataFile5000)->Unit(benchmark::kMillisecond);

// A load finds the sections only: the same load with one key read from every
// record, which takes each section apart, as the record editor's lookups do.
void BM_LoadDataFile5000AndLookUpEveryRecord(benchmark::State &state) {
    const QString path = fixture().path;
    std::vector<QString> sections;
    for (int n = 1; n <= 5000; ++n)
        sections.push_back(QString::number(n));
    for (auto _ : state) {
        kx::IniDocument doc;
        doc.load(path);
        int sum = 0;
        for (const QString &s : sections)
            sum += doc.readInteger(s, QStringLiteral("dn"), 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadDataFile5000AndLookUpEveryRecord)->Unit(benchmark::kMillisecond);

void BM_SaveDataFile5000(benchmark::State &state) {
    const QString path = fixture().path;
    kx::IniDocument doc;
    doc.load(path);
    for (auto _ : state) {
        doc.writeString(QStringLiteral("1"), QStringLiteral("y2"), QString::number(state.iterations()));
        benchmark::DoNotOptimize(doc.save());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveDataFile5000)->Unit(benchmark::kMillisecond);

// The save without the flush to disk: what the program itself spends.
void BM_SerializeDataFile5000(benchmark::State &state) {
    kx::IniDocument doc;
    doc.load(fixture().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.serialize());
}
BENCHMARK(BM_SerializeDataFile5000)->Unit(benchmark::kMillisecond);

// A file of N people as the record editor writes them, and the place its saves go.
struct PeopleFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.ini"));
    QString saved = dir.filePath(QStringLiteral("saved.ini"));
    explicit PeopleFile(int people) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bench::peopleFile(people, 300));
    }
};

PeopleFile &peopleFile(int people) {
    static std::map<int, std::unique_ptr<PeopleFile>> files;
    auto &file = files[people];
    if (!file)
        file = std::make_unique<PeopleFile>(people);
    return *file;
}

// The document as the main window holds it after the day's first silent run:
// the file as read, with the keys the run wrote beside the records' text.
void loadAndRunEngine(kx::IniDocument &doc, const QString &path) {
    doc = kx::IniDocument();
    doc.load(path);
    kx::EngineInput in;
    in.doc = &doc;
    in.today = QDate(2026, 12, 15);
    in.mode = kx::EngineMode::Silent;
    kx::applyWrites(doc, kx::runEngine(in).writes);
}

// The page faults the process takes, as perf stat counts them; where the counter
// cannot be had, the minor faults getrusage counts (which also count pages the
// kernel takes in for a madvise(MADV_POPULATE_WRITE) in one call).
long minorFaults() {
    static const int counter = [] {
        perf_event_attr a{};
        a.type = PERF_TYPE_SOFTWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_SW_PAGE_FAULTS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        return int(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }();
    long long n = 0;
    if (counter >= 0 && read(counter, &n, sizeof n) == sizeof n)
        return long(n);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The save after an engine run's writes: the first one (second argument 0) or the
// one after it (1), which finds the records' text as a save writes it. "faults"
// counts the page faults of the save alone.
template <class Save> void saveAfterEngineRun(benchmark::State &state, Save &&save) {
    kx::zjistijazyk();
    PeopleFile &file = peopleFile(int(state.range(0)));
    const bool second = state.range(1) != 0;
    kx::IniDocument doc;
    long faults = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadAndRunEngine(doc, file.path);
        if (second)
            save(doc, file);
        const long before = minorFaults();
        state.ResumeTiming();
        bytes += save(doc, file);
        state.PauseTiming();
        faults += minorFaults() - before;
        state.ResumeTiming();
    }
    state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(bytes);
}

void BM_SaveAfterEngineRun(benchmark::State &state) {
    saveAfterEngineRun(state, [](const kx::IniDocument &doc, PeopleFile &file) {
        benchmark::DoNotOptimize(doc.save(file.saved));
        return QFile(file.saved).size();
    });
}
BENCHMARK(BM_SaveAfterEngineRun)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({32000, 0})
    ->Args({32000, 1})
    ->Unit(benchmark::kMillisecond);

// The same without the file's writing and flushing: what the program spends.
void BM_SerializeAfterEngineRun(benchmark::State &state) {
    saveAfterEngineRun(state, [](const kx::IniDocument &doc, PeopleFile &) {
        const QByteArray text = doc.serialize();
        benchmark::DoNotOptimize(text.constData());
        return text.size();
    });
}
BENCHMARK(BM_SerializeAfterEngineRun)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({32000, 0})
    ->Args({32000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The heap as the program sets it up: a buffer above 8 MB is mapped afresh each time.
    kx::keepFreedMemory(8ul << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
