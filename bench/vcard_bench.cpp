// The contact import of a 20 MB vCard file beside a plain read of the same file
// cut into lines: what the reading of cards costs over the bytes themselves.
//   bench_vcard_bench --benchmark_filter=Vcard
#include "records/exchange.h"
#include "records/vcard.h"
#include "tests/support/generated_vcards.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct LargeFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("contacts.vcf"));
    int cards = kx::test::writeGeneratedVcards(path, 20 * 1024 * 1024);
    qint64 size = QFileInfo(path).size();
};

const LargeFile &largeFile() {
    static const LargeFile file;
    return file;
}

// The baseline: the file read whole and cut at its line feeds.
void BM_VcardFilePlainReadAndLineSplit(benchmark::State &state) {
    const LargeFile &file = largeFile();
    for (auto _ : state) {
        QFile f(file.path);
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> lines = f.readAll().split('\n');
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

// The cards read one by one into contacts, as the import reads them.
void BM_VcardFileReadCards(benchmark::State &state) {
    const LargeFile &file = largeFile();
    for (auto _ : state) {
        QFile f(file.path);
        f.open(QIODevice::ReadOnly);
        kx::VcardReader reader(f);
        kx::Contact c;
        int n = 0;
        while (reader.next(c))
            ++n;
        if (n != file.cards)
            state.SkipWithError("cards lost");
    }
    state.SetBytesProcessed(state.iterations() * file.size);
    state.counters["cards"] = file.cards;
}

// The whole import: the cards, their name days, the records' text and outlook.ini written.
void BM_VcardFileImportContacts(benchmark::State &state) {
    const LargeFile &file = largeFile();
    QTemporaryDir out;
    for (auto _ : state) {
        kx::VcardContactSource source({file.path});
        const kx::ContactImport imported = kx::importContacts(source, out.filePath(QStringLiteral("outlook.ini")));
        if (imported.records != file.cards)
            state.SkipWithError("records lost");
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

BENCHMARK(BM_VcardFilePlainReadAndLineSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcardFileReadCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcardFileImportContacts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
