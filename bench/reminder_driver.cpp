// The reminder driver: today's reminders of a data file in a fresh process, the
// way the program computes them at a start, for side-by-side timing with other
// reminder programs.
//   reminder_driver run FILE D.M.YYYY      load, engine, reminder lines to stdout;
//                                          "LOAD ENGINE LINES ROWS" (ms) to stderr
//   reminder_driver loop FILE D.M.YYYY N   the same N times in one process
//   reminder_driver memory FILE            heap taken by the loaded file
//   reminder_driver                        Google Benchmark: load + engine of
//                                          2,000 people and 300 tasks
#include "app/engine.h"
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/jazyk.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Pass {
    double load = 0, engine = 0, lines = 0;
    size_t rows = 0;
};

Pass onePass(const QString &file, const QDate &day, QByteArray *out) {
    Pass p;
    const auto t0 = Clock::now();
    kx::IniDocument doc;
    doc.load(file);
    const auto t1 = Clock::now();
    kx::EngineInput in;
    in.doc = &doc;
    in.today = day;
    in.mode = kx::EngineMode::CurrentReminders;
    const kx::EngineResult r = kx::runEngine(in);
    const auto t2 = Clock::now();
    if (out) {
        QString text;
        for (const kx::EventRow &row : r.rows) {
            text += kx::reminderLine(row, in.settings.showCategories);
            text += QLatin1Char('\n');
        }
        *out = text.toUtf8();
    }
    const auto t3 = Clock::now();
    p.load = ms(t0, t1);
    p.engine = ms(t1, t2);
    p.lines = ms(t2, t3);
    p.rows = r.rows.size();
    return p;
}

QDate parseDay(const char *text) {
    const QDate d = QDate::fromString(QString::fromLatin1(text), QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) {
        std::fprintf(stderr, "not a date: %s\n", text);
        std::exit(2);
    }
    return d;
}

int run(const char *file, const char *day) {
    zjistijazyk();
    QByteArray out;
    const Pass p = onePass(QString::fromLocal8Bit(file), parseDay(day), &out);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
    std::fprintf(stderr, "%.3f %.3f %.3f %zu\n", p.load, p.engine, p.lines, p.rows);
    return 0;
}

struct MinMedian {
    double min, median;
};
MinMedian minMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2};
}

int loop(const char *file, const char *day, int n) {
    zjistijazyk();
    const QDate d = parseDay(day);
    std::vector<double> load, engine, both;
    size_t rows = 0;
    for (int i = 0; i < std::max(1, n); ++i) {
        const Pass p = onePass(QString::fromLocal8Bit(file), d, nullptr);
        load.push_back(p.load);
        engine.push_back(p.engine);
        both.push_back(p.load + p.engine);
        rows = p.rows;
    }
    const auto l = minMedian(load), e = minMedian(engine), b = minMedian(both);
    std::printf("load          min %.2f ms  median %.2f ms\n", l.min, l.median);
    std::printf("engine        min %.2f ms  median %.2f ms\n", e.min, e.median);
    std::printf("load+engine   min %.2f ms  median %.2f ms\n", b.min, b.median);
    std::printf("rows          %zu\n", rows);
    return 0;
}

int memory(const char *file) {
    const QString path = QString::fromLocal8Bit(file);
    const qint64 size = QFile(path).size();
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    auto *doc = new kx::IniDocument;
    doc->load(path);
    const size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
    std::printf("file %lld bytes; heap %zu bytes (%.2f x); document's own count %zu bytes (%.2f x)\n",
                static_cast<long long>(size), after - before, double(after - before) / double(size),
                doc->memoryUsed(), double(doc->memoryUsed()) / double(size));
    delete doc;
    return 0;
}

// ---- Google Benchmark: a 2,000-person file as the record editor writes it ----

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
    for (auto _ : state)
        rows = onePass(file.path, QDate(2026, 12, 15), nullptr).rows;
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadAndEngine2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (argc >= 4 && !std::strcmp(argv[1], "run"))
        return run(argv[2], argv[3]);
    if (argc >= 5 && !std::strcmp(argv[1], "loop"))
        return loop(argv[2], argv[3], std::atoi(argv[4]));
    if (argc >= 3 && !std::strcmp(argv[1], "memory"))
        return memory(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
