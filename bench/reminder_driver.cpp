// The reminder driver: today's reminders of a data file in a fresh process, the
// way the program computes them at a start, for side-by-side timing with other
// reminder programs.
//   reminder_driver run FILE D.M.YYYY      load, engine, reminder lines to stdout;
//                                          "LOAD ENGINE LINES ROWS" (ms) to stderr
//   reminder_driver loop FILE D.M.YYYY N   the same N times in one process
//   reminder_driver memory FILE            heap taken by the loaded file
// A plain program, not a Google Benchmark one: every run pays for each library it
// links. The benchmark of load + engine is in engine_bench.cpp.
#include "reminders/engine.h"
#include "platform/ini.h"
#include "texts/language.h"

#include <QDate>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// "d.M.yyyy" read by hand: Qt's date format parser is slow to start in a fresh process.
QDate parseDay(const char *text) {
    int part[3] = {0, 0, 0}, at = 0, digits = 0;
    bool ok = true;
    for (const char *c = text; *c && ok; ++c) {
        if (*c >= '0' && *c <= '9' && digits < 4) {
            part[at] = part[at] * 10 + (*c - '0');
            ++digits;
        } else if (*c == '.' && digits > 0 && at < 2) {
            ++at;
            digits = 0;
        } else {
            ok = false;
        }
    }
    const QDate d = ok && at == 2 && digits == 4 ? QDate(part[2], part[1], part[0]) : QDate();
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

} // namespace

int main(int argc, char **argv) {
    if (argc >= 4 && !std::strcmp(argv[1], "run"))
        return run(argv[2], argv[3]);
    if (argc >= 5 && !std::strcmp(argv[1], "loop"))
        return loop(argv[2], argv[3], std::atoi(argv[4]));
    if (argc >= 3 && !std::strcmp(argv[1], "memory"))
        return memory(argv[2]);
    std::fprintf(stderr, "usage: %s run FILE D.M.YYYY | loop FILE D.M.YYYY N | memory FILE\n", argv[0]);
    return 2;
}
