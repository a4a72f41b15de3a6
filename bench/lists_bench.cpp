// The lists on a large data file: 2,000 records with all six events and 300
// tasks. The date-sorted list's list-mode run with its lines, the all-records
// list's build and sort, a search, and a 2,000-line list printed to PDF.
#include "bench/bench_data.h"
#include "platform/flow_report.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "texts/language.h"
#include "views/all_records_list.h"
#include "views/date_sorted_list.h"

#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A function-local static, so the document is built once on first use and shared by every
// benchmark. Each one gets a non-const reference.
kx::IniDocument &bigDocument() {
    static kx::IniDocument doc = [] {
        // There are 16 first names and 21 surnames; 16 × 21 = 336 records go by before a name pair
        // repeats.
        static const char *first[] = {"Jana",  "Petr",    "Eva",   "Karel",  "Šárka", "Čestmír", "Řehoř", "Zdeňka",
                                      "Adéla", "Chrudoš", "Ivana", "Ondřej", "Tomáš", "Lucie",   "Jiří",  "Marie"};
        static const char *last[] = {"Nováková", "Svoboda", "Černá",    "Hrubý", "Chalupa",   "Cibulka", "Dvořák",
                                     "Šťastný",  "Žák",     "Řezníček", "Malá",  "Procházka", "Kučera",  "Veselá",
                                     "Horák",    "Němcová", "Pokorný",  "Marek", "Pospíšil",  "Hájek",   "Jelínek"};
        kx::IniDocument d;
        const int records = 2000, tasks = 300;
        d.writeInteger("pocet", "pocet", records);
        d.writeString("kat", "1", "Rodina");
        d.writeString("kat", "2", "Práce");
        for (int n = 1; n <= records; ++n) {
            const QString s = QString::number(n);
            // For n=500: first[500 % 16 = 4] is "Šárka", and last[(500 / 16) % 21 = 10] plus 500 /
            // 336 = 1 gives "Malá1". Suffixes run 0..5 up to n=2000.
            d.writeString(s, "jm", QString::fromUtf8(first[n % 16]));
            d.writeString(s, "pr", QString::fromUtf8(last[(n / 16) % 21]) + QString::number(n / 336));
            // Only every third record (n % 3 == 0) has a non-empty "ni".
            d.writeString(s, "ni", n % 3 ? QString() : QStringLiteral("Přezdívka"));
            d.writeString(s, "jn", "0");
            d.writeString(s, "em", QStringLiteral("osoba%1@example.cz").arg(n));
            d.writeString(s, "am", n % 2 ? QStringLiteral("Brno") : QStringLiteral("Praha"));
            d.writeInteger(s, "ka", n % 3);
            bench::writeEvents(d, s, n);
        }
        d.writeInteger("jine", "jine", tasks);
        for (int n = 1; n <= tasks; ++n)
            bench::writeTask(d, n, false);
        return d;
    }();
    return doc;
}

// The engine input and its filter are prepared once. Each iteration times a List-mode run for a
// fixed date plus the formatting of its rows into lines.
void BM_DateListRunWithLines(benchmark::State &state) {
    kx::zjistijazyk();
    kx::IniDocument &doc = bigDocument();
    // The filter comes from the date-list settings stored in the document itself.
    const kx::DateListSettings settings = kx::loadDateListSettings(doc);
    kx::EngineInput in;
    in.doc = &doc;
    in.today = QDate(2026, 12, 15);
    in.mode = kx::EngineMode::List;
    in.filter = settings.filter;
    size_t lines = 0;
    for (auto _ : state) {
        const kx::EngineResult r = kx::runEngine(in);
        const QStringList l = kx::dateListLines(r.rows, true, false);
        lines = size_t(l.size());
        benchmark::DoNotOptimize(l);
    }
    // Reports the line count from the last iteration; every iteration computes it from the same
    // input.
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DateListRunWithLines)->Unit(benchmark::kMillisecond);

// Category ticks are read before the loop, so only the building and surname sort of the list are
// timed.
void BM_RecordListBuildAndSort(benchmark::State &state) {
    kx::zjistijazyk();
    kx::IniDocument &doc = bigDocument();
    kx::RecordListRequest rq;
    rq.doc = &doc;
    rq.sort = kx::RecordSort::Surname;
    rq.categories = kx::readCategoryTicks(doc, kx::categoryItems(doc));
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::buildRecordList(rq));
}
BENCHMARK(BM_RecordListBuildAndSort)->Unit(benchmark::kMillisecond);

// Only the search is set on the request. The counter gives the number of lines in the last result.
void BM_RecordSearch(benchmark::State &state) {
    kx::zjistijazyk();
    kx::IniDocument &doc = bigDocument();
    kx::RecordListRequest rq;
    rq.doc = &doc;
    rq.search = QStringLiteral("černá");
    size_t found = 0;
    for (auto _ : state) {
        const kx::RecordList l = kx::buildRecordList(rq);
        found = l.lines.size();
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_RecordSearch)->Unit(benchmark::kMillisecond);

// The list is built once from a default request; only the PDF writing is timed, overwriting the
// same file each iteration.
void BM_PrintTwoThousandLines(benchmark::State &state) {
    kx::zjistijazyk();
    kx::RecordListRequest rq;
    rq.doc = &bigDocument();
    kx::FlowReport report;
    report.title = QStringLiteral("Kalvorint - výpis databáze");
    report.footer = QStringLiteral("Vytištěno 15.12.2026 (14:05:09)");
    for (const kx::RecordListLine &l : kx::buildRecordList(rq).lines)
        report.lines << l.text;
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::writeFlowReportPdf(report, dir.filePath(QStringLiteral("list.pdf"))));
    state.counters["lines"] = double(report.lines.size());
}
BENCHMARK(BM_PrintTwoThousandLines)->Unit(benchmark::kMillisecond);

} // namespace

// Sets the offscreen platform only when QT_QPA_PLATFORM is unset, so QGuiApplication starts
// without a display; a value already set is kept.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
