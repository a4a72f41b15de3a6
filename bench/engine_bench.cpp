// A full silent rebuild of the event table: 2,000 records with all six events and
// 300 tasks, 100 of them recurring weekly with two years of stored occurrences;
// and load + engine of a 2,000-person file.
#include "reminders/engine.h"
#include "bench/bench_data.h"
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/jazyk.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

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
    zjistijazyk();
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

// Load from disk + engine of a 2,000-person file as the record editor writes it, the
// figure of the reminder driver (reminder_driver.cpp) in one process.

QByteArray twoThousandPeople() {
    std::mt19937 rnd(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    const char *first[] = {"Jana", "Petr", "Eva", "Josef", "Marie", "Jan", "Tereza", "Pavel", "Lucie", "Tomáš"};
    const char *last[] = {"Nováková", "Svoboda", "Dvořák", "Černá", "Procházka", "Kučerová", "Veselý", "Horák"};
    const int leads[] = {1, 2, 3, 7, 14, 21, 30};
    QString t = QStringLiteral("[pocet]\r\npocet=2000\r\n\r\n[kat]\r\n1=Rodina\r\n2=Práce\r\n\r\n");
    for (int n = 1; n <= 2000; ++n) {
        t += QStringLiteral("[%1]\r\njm=%2\r\npr=%3\r\nni=\r\nem=osoba.%1@example.org\r\ne2=\r\n"
                            "tl=+420 601 234 %4\r\nt2=\r\nmo=\r\nfa=\r\nzv=0\r\nau=Na Příkopě %1\r\n"
                            "am=Česká Třebová\r\nap=560 02\r\nti=\r\nka=%5\r\npz=Zavolat před svátkem\\n\r\njn=0\r\n")
                 .arg(n)
                 .arg(QString::fromUtf8(first[n % 10]), QString::fromUtf8(last[n % 8]))
                 .arg(n % 1000, 3, 10, QLatin1Char('0'))
                 .arg(n % 3);
        const char *keys[6][5] = {{"ds", "ms", nullptr, "ss", "us"}, {"dn", "mn", "rn", "nn", "un"},
                                  {"dp", "mp", "rp", "pp", "up"},    {"dj", "mj", "rj", "jj", "uj"},
                                  {"dx", "mx", "rx", "xx", "ux"},    {"dj2", "mj2", "rj2", "jj2", "uj2"}};
        for (auto &k : keys) {
            t += QStringLiteral("%1=%2\r\n%3=%4\r\n").arg(QLatin1String(k[0])).arg(pick(1, 28)).arg(QLatin1String(k[1])).arg(pick(1, 12));
            if (k[2])
                t += QStringLiteral("%1=%2\r\n").arg(QLatin1String(k[2])).arg(pick(1930, 2020));
            t += QStringLiteral("%1=1\r\n%2=%3\r\n").arg(QLatin1String(k[3]), QLatin1String(k[4])).arg(leads[pick(0, 6)]);
        }
        t += QStringLiteral("ud=Promoce\r\nud2=Stěhování\r\n\r\n");
    }
    t += QStringLiteral("[jine]\r\njine=300\r\n\r\n");
    for (int j = 1; j <= 300; ++j) {
        const bool weekly = j % 3 == 1;
        QDate d(2026, pick(1, 12), pick(1, 28));
        t += QStringLiteral("[j%1]\r\ndd=%2\r\nmm=%3\r\nyy=%4\r\npr=%5\r\ntx=Úkol číslo %1\\n\r\npe=%6\r\n")
                 .arg(j)
                 .arg(d.day())
                 .arg(d.month())
                 .arg(d.year())
                 .arg(weekly ? 1 : 3)
                 .arg(weekly ? 1 : 0);
        if (weekly) {
            t += QStringLiteral("tp=1\r\ned=31.12.2027\r\nch=10\r\ncm=30\r\n");
            int k = 1;
            for (QDate o = d.addDays(7); o <= QDate(2027, 12, 31); o = o.addDays(7), ++k)
                t += QStringLiteral("dd%1=%2\r\nmm%1=%3\r\nyy%1=%4\r\npr%1=1\r\n").arg(k).arg(o.day()).arg(o.month()).arg(o.year());
        }
        t += QStringLiteral("\r\n");
    }
    return kx::cp1250::encode(t);
}

struct BenchFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.ini"));
    BenchFile() {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(twoThousandPeople());
    }
};

void BM_LoadAndEngine2000(benchmark::State &state) {
    static BenchFile file;
    zjistijazyk();
    size_t rows = 0;
    for (auto _ : state) {
        kx::IniDocument doc;
        doc.load(file.path);
        kx::EngineInput in;
        in.doc = &doc;
        in.today = QDate(2026, 12, 15);
        in.mode = kx::EngineMode::CurrentReminders;
        const kx::EngineResult r = kx::runEngine(in);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadAndEngine2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
