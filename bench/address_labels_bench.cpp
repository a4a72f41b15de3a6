// Address labels of 2,000 addresses in three columns, laid out and painted to a PDF.
#include "views/address_print.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// Two thousand addresses numbered 1 to 2,000, each with its own given name and street number, so
// no two entries are equal; the fields left as QString() stay empty.
std::vector<kx::cAdresa> addresses() {
    std::vector<kx::cAdresa> list;
    for (int n = 1; n <= 2000; ++n)
        list.emplace_back(n, std::array<QString, kx::cAdresa::FieldCount>{
                                 QString::fromUtf8("Vážený pan"), QString(), QStringLiteral("Jan%1").arg(n),
                                 QString::fromUtf8("Dvořák"), QString(), QStringLiteral("Dlouhá %1").arg(n),
                                 QStringLiteral("Praha"), QStringLiteral("110 00"), QString::fromUtf8("Česko")});
    return list;
}

// The address list and the settings are built once, outside the timed loop, so only the layout and
// the painting are measured.
void LabelsToPdf(benchmark::State &state) {
    const std::vector<kx::cAdresa> list = addresses();
    kx::AddressPrintSettings s;
    s.style = kx::AddressStyle::Labels;
    s.colnum = 3;
    s.zobosl = true;
    int pages = 0;
    // Each iteration paints into a fresh in-memory buffer, so nothing goes to disk and every PDF
    // starts empty.
    for (auto _ : state) {
        const kx::BoxReport r = kx::addressReport(list, s, QFont(QStringLiteral("Arial"), 12), {});
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&out);
        pages = kx::paintBoxReport(r, pdf);
        benchmark::DoNotOptimize(pages);
    }
    // Reports the page count of the last iteration, the same in every iteration since the input
    // never changes.
    state.counters["pages"] = pages;
}
BENCHMARK(LabelsToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QGuiApplication must exist before QFont and QPdfWriter are used in the benchmark.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
