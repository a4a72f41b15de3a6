// The tables on a large data file: 2,000 records in the detailed table (filled,
// sorted by a text column, written as CSV) and 5,000 tasks listed and sorted.
#include "platform/ini.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/detailed_table.h"
#include "views/task_list.h"

#include <QDate>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The fixed day from which every task date is counted, also passed to buildTaskList, so each run
// lists the same dates.
const QDate kToday(2026, 12, 15);

kx::IniDocument &bigDocument() {
    // Built once, on the first call, by the static initialiser and then shared by every benchmark;
    // ticks() is called before each timed loop, so the building is never timed.
    static kx::IniDocument doc = [] {
        static const char *first[] = {"Jana", "Petr", "Eva", "Karel", "Šárka", "Čestmír", "Řehoř", "Zdeňka"};
        static const char *last[] = {"Nováková", "Svoboda", "Černá", "Hrubý",    "Chalupa", "Cibulka",
                                     "Dvořák",   "Šťastný", "Žák",   "Řezníček", "Malá"};
        kx::IniDocument d;
        const int records = 2000, tasks = 5000;
        d.writeInteger("pocet", "pocet", records);
        d.writeString("check", QString::fromUtf8("*nezařazeno"), "1");
        for (int n = 1; n <= records; ++n) {
            const QString s = QString::number(n);
            // The n % 8 and (n / 8) % 11 indexes match the sizes of first and last, so they never
            // run past either array.
            d.writeString(s, "jm", QString::fromUtf8(first[n % 8]));
            // The surname carries n / 88 as a suffix, so names repeat rarely; for example n = 100
            // gives last[12 % 11], "Svoboda", plus "1", which is "Svoboda1".
            d.writeString(s, "pr", QString::fromUtf8(last[(n / 8) % 11]) + QString::number(n / 88));
            // Days stay between 1 and 28, so each of them is valid in every month.
            d.writeInteger(s, "ds", 1 + n % 28);
            d.writeInteger(s, "ms", 1 + n % 12);
            d.writeInteger(s, "dn", 1 + (n * 7) % 28);
            d.writeInteger(s, "mn", 1 + (n * 5) % 12);
            d.writeInteger(s, "rn", 1930 + n % 90);
            d.writeString(s, "tl", QStringLiteral("60%1").arg(n));
            d.writeString(s, "em", QStringLiteral("osoba%1@example.cz").arg(n));
            d.writeString(s, "au", QStringLiteral("Dlouhá %1").arg(n));
            d.writeString(s, "am", n % 2 ? QStringLiteral("Brno") : QStringLiteral("Praha"));
            d.writeString(s, "ap", QStringLiteral("110 00"));
            d.writeString(s, "pz", QStringLiteral("Poznámka\\n\"řekl; ano\""));
        }
        d.writeInteger("jine", "jine", tasks);
        for (int n = 1; n <= tasks; ++n) {
            const QString s = QStringLiteral("j") + QString::number(n);
            // Dates are spread over 700 days from kToday; for example n = 20 gives 740 % 700 = 40
            // days, which is 24 January 2027.
            const QDate date = kToday.addDays((n * 37) % 700);
            d.writeInteger(s, "dd", date.day());
            d.writeInteger(s, "mm", date.month());
            // Every tenth task, where n % 10 == 0, is written with the year 999 in place of its
            // own year.
            d.writeInteger(s, "yy", n % 10 ? date.year() : 999);
            // Tasks whose number is a multiple of 3 get no hour or minute, so the list holds both
            // kinds.
            if (n % 3) {
                d.writeInteger(s, "ch", n % 24);
                d.writeInteger(s, "cm", n % 60);
            }
            d.writeString(s, "tx", QStringLiteral("Úkol číslo %1").arg(n));
        }
        return d;
    }();
    return doc;
}

kx::CategoryTicks ticks() {
    return kx::readCategoryTicks(bigDocument(), kx::categoryItems(bigDocument()), kx::TickRule::OnlyOne);
}

void BM_DetailTableFill(benchmark::State &state) {
    // The ticks are read once, outside the loop, so only the table building is timed.
    const auto t = ticks();
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::buildDetailTable(bigDocument(), t));
}
BENCHMARK(BM_DetailTableFill)->Unit(benchmark::kMillisecond);

void BM_DetailTableSortByText(benchmark::State &state) {
    // The rows are sorted in place, so each pass starts from the order the previous pass left.
    kx::DetailTable t = kx::buildDetailTable(bigDocument(), ticks());
    int column = 1;
    for (auto _ : state) {
        kx::sortDetailRows(t.rows, column, true);
        column = column == 1 ? 14 : 1; // first name, then e-mail, so each pass sorts anew
    }
}
BENCHMARK(BM_DetailTableSortByText)->Unit(benchmark::kMillisecond);

void BM_DetailTableCsv(benchmark::State &state) {
    const kx::DetailTable t = kx::buildDetailTable(bigDocument(), ticks());
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::detailCsv(t.headers, t.rows));
}
BENCHMARK(BM_DetailTableCsv)->Unit(benchmark::kMillisecond);

void BM_TaskListFiveThousand(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::buildTaskList(bigDocument(), kToday));
}
BENCHMARK(BM_TaskListFiveThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform is set only when none is chosen, so the program runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The Czech texts are assigned first because the loop below reads them through uiText.
    kx::assignCzechTexts();
    // Months 1 to 12 take the UI texts 173 to 184 into mesice2pad.
    for (int m = 1; m <= 12; ++m)
        kx::textsState().mesice2pad[m] = kx::uiText(172 + m);
    // QGuiApplication takes its own arguments first, so the benchmark library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
