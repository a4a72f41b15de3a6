// The speed of work whose tests assert only that it is done: a section of ten
// thousand keys, counts mistyped as two thousand million, and a second start
// handing its request to the running copy.
#include "platform/ini.h"
#include "platform/single_instance.h"
#include "records/records.h"
#include "records/tasks.h"
#include "tools/greetings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

kx::IniDocument docOf(const char *text) {
    kx::IniDocument doc;
    QByteArray bytes(text);
    bytes.replace("\n", "\r\n");
    doc.parse(bytes);
    return doc;
}

// A daily task after years of roll-overs: one key per occurrence, written, read
// three times, rewritten, saved, read back and half deleted.
void SectionOfTenThousandKeys(benchmark::State &state) {
    const QString sec = QStringLiteral("j1");
    for (auto _ : state) {
        kx::IniDocument doc;
        for (int i = 0; i < 10000; ++i)
            doc.writeString(sec, QStringLiteral("d%1").arg(i), QString::number(i));
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 10000; ++i)
                benchmark::DoNotOptimize(doc.readInteger(sec, QStringLiteral("D%1").arg(i), -1));
        for (int i = 0; i < 10000; ++i)
            doc.writeString(sec, QStringLiteral("d%1").arg(i), QString::number(i + 1));
        kx::IniDocument back;
        back.parse(doc.serialize());
        for (int i = 0; i < 10000; i += 2)
            back.deleteKey(sec, QStringLiteral("d%1").arg(i));
        benchmark::DoNotOptimize(back.readSection(sec).size());
    }
}
BENCHMARK(SectionOfTenThousandKeys)->Unit(benchmark::kMillisecond);

// Record and task counts of 2147483647 beside two records and one task.
void HugeCountsRollOverAndDelete(benchmark::State &state) {
    for (auto _ : state) {
        kx::IniDocument doc = docOf("[pocet]\npocet=2147483647\n[1]\njm=A\n[2]\njm=B\n[jine]\njine=2147483647\n"
                                    "[j1]\ndd=1\nmm=3\nyy=2026\npe=1\ntp=2\ned=\n");
        kx::rollOverTasks(doc, 0, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        kx::deleteRecord(doc, 1);
        benchmark::DoNotOptimize(doc.readString(QStringLiteral("1"), QStringLiteral("jm")));
    }
}
BENCHMARK(HugeCountsRollOverAndDelete)->Unit(benchmark::kMicrosecond);

// A greeting count of 2147483647 beside one text: list, save, delete.
void HugeGreetingCount(benchmark::State &state) {
    for (auto _ : state) {
        kx::IniDocument doc = docOf("[blahoprani]\npocet=2147483647\nn1=A\n1=x\n");
        benchmark::DoNotOptimize(kx::greetingNames(doc));
        kx::saveGreeting(doc, QStringLiteral("B"), QStringLiteral("y"), {});
        kx::deleteGreeting(doc, 1);
        benchmark::DoNotOptimize(kx::greetingNames(doc));
    }
}
BENCHMARK(HugeGreetingCount)->Unit(benchmark::kMicrosecond);

// A second start's whole meeting with the running copy: the locks, the
// connection and the request.
void SecondStartHandsOver(benchmark::State &state) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    kx::SingleInstance running;
    if (!running.claim(kx::SingleInstance::kShowRequest)) {
        state.SkipWithError("no running copy");
        return;
    }
    for (auto _ : state) {
        kx::SingleInstance second;
        benchmark::DoNotOptimize(second.claim(kx::SingleInstance::kNoRequest));
        state.PauseTiming();
        QCoreApplication::processEvents(); // the running copy reads and drops the client
        state.ResumeTiming();
    }
}
BENCHMARK(SecondStartHandsOver)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
