// The contact import of a vCard file in the import window, from the read to the
// filled list, beside the read alone, at 20 and 60 MB (about 62,000 and 186,000
// cards): the list costs a share of the read at either size, so the whole grows as
// the read does. Offscreen; interleaved repetitions give min and median:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_contacts_import_bench \
//     --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
//     --benchmark_report_aggregates_only=true
#include "app/ui/data_import.h"
#include "app/ui/exchange_lists.h"
#include "bench/bench_data.h"
#include "platform/message_boxes.h"
#include "records/exchange.h"
#include "records/namedays.h"
#include "records/vcard.h"
#include "tests/support/generated_vcards.h"
#include "texts/language.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

QTemporaryDir *home = nullptr;

struct LargeFile {
    QString path;
    int cards = 0;
};

const LargeFile &largeFile(int megabytes) {
    static std::map<int, LargeFile> files;
    LargeFile &f = files[megabytes];
    if (f.path.isEmpty()) {
        f.path = home->filePath(QStringLiteral("contacts%1.vcf").arg(megabytes));
        f.cards = kx::test::writeGeneratedVcards(f.path, qint64(megabytes) * 1024 * 1024);
    }
    return f;
}

// The read alone: the cards into the records that outlook.ini will hold.
void BM_ContactsRead(benchmark::State &state) {
    const LargeFile &file = largeFile(int(state.range(0)));
    for (auto _ : state) {
        kx::VcardContactSource source({file.path});
        kx::IniDocument records;
        if (kx::readContacts(source, records).records != file.cards)
            state.SkipWithError("records lost");
        state.PauseTiming();
        records.clear();
        state.ResumeTiming();
    }
    state.counters["cards"] = file.cards;
}

// The import window's command: the read under its progress dialog, the list's
// lines, outlook.ini written and the list filled.
void BM_ContactsReadAndListed(benchmark::State &state) {
    const LargeFile &file = largeFile(int(state.range(0)));
    kx::exchangeFileDialogs().openContacts = [&file](QWidget *, const QString &, const QString &) {
        return QStringList{file.path};
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<kx::DataImportDialog>();
        window->outlookimport = [w = window.get()](const QStringList &files, const kx::ContactsListing &listing) {
            return kx::importContactFiles(files, w, &listing);
        };
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        window->JvBitBtn1Click();
        QApplication::processEvents(); // its frame
        state.PauseTiming();
        if (window->CheckListBox1->count() != file.cards)
            state.SkipWithError("lines lost");
        window.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = file.cards;
}

double smallest(const std::vector<double> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_ContactsRead)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", smallest);
BENCHMARK(BM_ContactsReadAndListed)
    ->Arg(20)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", smallest);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    home = &dir;
    bench::pointFoldersAt(dir);
    QDir().mkpath(dir.filePath(QStringLiteral("data/kalvorix")));
    QApplication app(argc, argv);
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    kx::zjistijazyk();
    kx::zjistisvatky();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
