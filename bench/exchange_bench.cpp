// Data exchange at the size of a large address book: the export of 2,000 records
// and 300 tasks, and the merge of such a file (half of it already kept) with the
// one save of the data file after it.
#include "records/exchange.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Each record section is numbered 1..records and gets the same keys. "rn" alternates between two
// years: with firstBirthYear 1970, n=1 gives 1971 and n=2 gives 1970.
kx::IniDocument dataFile(int records, int tasks, int firstBirthYear) {
    kx::IniDocument doc;
    for (int n = 1; n <= records; ++n) {
        const QString s = QString::number(n);
        // Captures doc and the section name s by reference, so each put writes into the current
        // record's section.
        auto put = [&](const char *key, const QString &value) { doc.writeString(s, QString::fromLatin1(key), value); };
        put("jm", QStringLiteral("Jaroslava%1").arg(n));
        put("pr", QStringLiteral("Nováková"));
        put("em", QStringLiteral("j%1@example.org").arg(n));
        // n % 200 repeats the house numbers 0..199 every 200 records.
        put("au", QStringLiteral("Na Příkopě %1").arg(n % 200));
        put("am", QStringLiteral("Česká Třebová"));
        put("ka", QString::number(n % 3));
        // 1 + n % 28 keeps the day within 1..28, so it exists in every month; n=28 gives day 1 and
        // month 1 + 28 % 12 = 5.
        put("dn", QString::number(1 + n % 28));
        put("mn", QString::number(1 + n % 12));
        put("rn", QString::number(firstBirthYear + (n % 2)));
        put("nn", QStringLiteral("1"));
        // In C++ "\\n" is a backslash followed by n, two characters, not a line break.
        put("pz", QStringLiteral("Poznámka\\n"));
    }
    // The count is written after the records, under "pocet" as both section and key.
    doc.writeInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), records);
    for (int t = 1; t <= tasks; ++t) {
        // Task sections are named "j1", "j2" and so on, so they never clash with the purely
        // numeric record sections.
        const QString s = QStringLiteral("j%1").arg(t);
        doc.writeString(s, QStringLiteral("dd"), QString::number(1 + t % 28));
        doc.writeString(s, QStringLiteral("mm"), QString::number(1 + t % 12));
        doc.writeString(s, QStringLiteral("yy"), QStringLiteral("2026"));
        doc.writeString(s, QStringLiteral("tx"), QStringLiteral("Úkol %1").arg(t));
    }
    doc.writeInteger(QStringLiteral("jine"), QStringLiteral("jine"), tasks);
    doc.writeString(QStringLiteral("kat"), QStringLiteral("1"), QStringLiteral("Rodina"));
    doc.writeString(QStringLiteral("kat"), QStringLiteral("2"), QStringLiteral("Práce"));
    return doc;
}

// Lists every record 1..count and every task 1..count, as the exchange functions report the
// counts; a count of 0 adds nothing.
std::vector<kx::ExchangeItem> everything(const kx::IniDocument &doc) {
    std::vector<kx::ExchangeItem> items;
    for (int n = 1, c = kx::exchangeRecordCount(doc); n <= c; ++n)
        items.push_back({kx::ExchangeKind::Record, n});
    for (int t = 1, c = kx::exchangeTaskCount(doc); t <= c; ++t)
        items.push_back({kx::ExchangeKind::Task, t});
    return items;
}

// The data and item list are built once, outside the timed loop; each iteration times the export
// build plus a save that overwrites the same file.
void BM_Export2000(benchmark::State &state) {
    const kx::IniDocument data = dataFile(2000, 300, 1970);
    const auto items = everything(data);
    QTemporaryDir dir;
    for (auto _ : state) {
        const kx::IniDocument out = kx::buildExport(data, items);
        benchmark::DoNotOptimize(out.save(dir.filePath(QStringLiteral("export.ini"))));
    }
}
BENCHMARK(BM_Export2000)->Unit(benchmark::kMillisecond);

void BM_Merge2000IntoKept2000(benchmark::State &state) {
    // Every other record of the file has the kept birth year: 1,000 match.
    const kx::IniDocument file = dataFile(2000, 300, 1970);
    // Differs from file only in its base year. File records hold 1970 or 1971 and kept records
    // hold 1969 or 1970, so 1970 appears in the file's even and kept's odd records.
    const kx::IniDocument kept = dataFile(2000, 300, 1969);
    const auto items = everything(file);
    QTemporaryDir dir;
    for (auto _ : state) {
        // The copy of kept is made untimed, so each iteration merges into unmerged data rather
        // than into the previous iteration's result.
        state.PauseTiming();
        kx::IniDocument data = kept;
        state.ResumeTiming();
        // Both the merge and the save of the merged document are timed.
        benchmark::DoNotOptimize(kx::mergeImport(data, file, items).total());
        benchmark::DoNotOptimize(data.save(dir.filePath(QStringLiteral("data.ini"))));
    }
}
BENCHMARK(BM_Merge2000IntoKept2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
