// What the main timer does each second for the alarm clock and in the first four
// seconds of a minute for the timed launches: the countdown line, the nearest
// alarm of ten, the launch rule over thirty launches, none of them due.
#include "platform/launcher.h"
#include "platform/registry.h"
#include "texts/ui_texts.h"
#include "tools/alarms.h"
#include "tools/timed_launches.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Points at the temporary directory that main owns for the whole run; freshRegistry and the launch
// benchmark both use it.
QTemporaryDir *g_home = nullptr;

// Sends the configuration home into the temporary directory and reloads the store, so the keys
// written next land there and not in the user's real configuration.
void freshRegistry() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_home->path()));
    kx::RegistryStore::instance().reload();
}

// The label is built once; the loop times only countdownLine with the same fixed arguments each
// time.
void CountdownLine(benchmark::State &state) {
    kx::assignCzechTexts();
    const QString label = kx::alarmLabel(QStringLiteral("Ranní"));
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::countdownLine(label, 7, 5, QTime(6, 12, 40), false));
}
BENCHMARK(CountdownLine)->Unit(benchmark::kMicrosecond);

void NearestOfTenAlarms(benchmark::State &state) {
    kx::assignCzechTexts();
    freshRegistry();
    kx::RegistryStore &reg = kx::RegistryStore::instance();
    // Alarm n gets hour n + 5 and minute 5n: alarm 1 rings at 6:05, alarm 4 at 9:20 and alarm 10
    // at 15:50.
    for (int n = 1; n <= kx::kAlarmCount; ++n) {
        reg.writeString(kx::alarmKey(n), kx::alarmvalue::run, QStringLiteral("1"));
        reg.writeString(kx::alarmKey(n), kx::alarmvalue::hour, QString::number(n + 5));
        reg.writeString(kx::alarmKey(n), kx::alarmvalue::minute, QString::number(n * 5));
        reg.writeString(kx::alarmKey(n), kx::alarmvalue::period, QStringLiteral("2"));
    }
    // One AlarmState, asked each iteration for the nearest alarm from 9:00 on 15 December 2026 and
    // then for prectibudik.
    kx::AlarmState s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.nejblbudik(QDate(2026, 12, 15), QTime(9, 0)));
        benchmark::DoNotOptimize(s.prectibudik());
    }
}
BENCHMARK(NearestOfTenAlarms)->Unit(benchmark::kMicrosecond);

void LaunchRuleOverThirty(benchmark::State &state) {
    freshRegistry();
    // The launcher is replaced by one that only returns true, so no program is really started
    // however many launches are due.
    kx::setLauncher([](const QString &, kx::WindowMode) { return true; });
    const QString file = g_home->path() + QStringLiteral("/program");
    // An empty file is created so that the path given to all thirty launches exists.
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    kx::RegistryStore &reg = kx::RegistryStore::instance();
    for (int n = 1; n <= 30; ++n) {
        const QString key = kx::launchKey(n);
        reg.writeString(key, QStringLiteral("name"), QStringLiteral("Program %1").arg(n));
        reg.writeString(key, QStringLiteral("path"), file);
        reg.writeString(key, QStringLiteral("termin"), QStringLiteral("2"));
        reg.writeString(key, QStringLiteral("cas"), QStringLiteral("1"));
        reg.writeString(key, QStringLiteral("spin2"), QStringLiteral("23"));
        reg.writeString(key, QStringLiteral("spin3"), QString::number(n));
    }
    // The fixed moment is 9:00:01; the same moment is passed on every iteration.
    const QDateTime now(QDate(2026, 12, 15), QTime(9, 0, 1));
    for (auto _ : state)
        kx::spustprogramy(now);
}
BENCHMARK(LaunchRuleOverThirty)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The temporary directory lives until main returns, so g_home stays valid through every
    // benchmark and the directory is removed at the end.
    QTemporaryDir home;
    g_home = &home;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
