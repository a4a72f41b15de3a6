// The reminder driver: today's reminders of a data file in a fresh process, the
// way the program computes them at a start, for side-by-side timing with other
// reminder programs.
//   reminder_driver run FILE D.M.YYYY      load, engine, reminder lines to stdout;
//                                          "LOAD ENGINE LINES ROWS" (ms) to stderr
//   reminder_driver loop FILE D.M.YYYY N   the same N times in one process
//   reminder_driver memory FILE [D.M.YYYY] heap taken by the loaded file, after one
//                                          engine run and with the event table
//   reminder_driver silent FILE D.M.YYYY N the main window's refresh N times: the
//                                          silent run and the panel's nearest rows
// A plain program, not a Google Benchmark one: every run pays for each library it
// links. The benchmark of load + engine is in engine_bench.cpp.
#include "platform/heap.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
#include "texts/language.h"

#include <QDate>
#include <QFile>

#include <malloc.h>
#include <unistd.h>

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
    kx::zjistijazyk();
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
    kx::zjistijazyk();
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

size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Pages in use: freed blocks are handed back first, so that only live ones count.
size_t residentBytes() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

// Heap the document holds after it is loaded, after one run of the engine whose
// keys it takes (as every run of the program does), and with the main window's
// table beside it (the head of every flagged event that its panel reads); each
// against the file's size.
int memory(const char *file, const char *day) {
    kx::zjistijazyk();
    const QString path = QString::fromLocal8Bit(file);
    const double size = double(QFile(path).size());
    const QDate d = parseDay(day);
    const size_t startRss = residentBytes();
    const size_t start = heapInUse();
    auto *doc = new kx::IniDocument;
    doc->load(path);
    const size_t loaded = heapInUse() - start, loadedRss = residentBytes() - startRss;
    {
        kx::EngineInput in;
        in.doc = doc;
        in.today = d;
        in.mode = kx::EngineMode::CurrentReminders;
        kx::EngineResult r = kx::runEngine(in);
        kx::applyWrites(*doc, r.writes);
    }
    const size_t afterRun = heapInUse() - start, afterRunRss = residentBytes() - startRss;
    kx::EngineResult table;
    {
        kx::EngineInput in;
        in.doc = doc;
        in.today = d;
        in.mode = kx::EngineMode::Silent;
        in.choose = kx::panelHead;
        table = kx::runEngine(in);
        table.writes = {};
    }
    const size_t withTable = heapInUse() - start, withTableRss = residentBytes() - startRss;
    std::printf("file %.0f bytes\n", size);
    auto line = [size](const char *what, size_t heap, size_t rss) {
        std::printf("%-13s heap %9zu bytes (%.2f x)  pages in use %9zu bytes (%.2f x)\n", what, heap,
                    double(heap) / size, rss, double(rss) / size);
    };
    line("loaded", loaded, loadedRss);
    line("after engine", afterRun, afterRunRss);
    line("with table", withTable, withTableRss);
    std::printf("document's own count %zu bytes (%.2f x); table %zu rows\n", doc->memoryUsed(),
                double(doc->memoryUsed()) / size, table.rows.size());
    delete doc;
    return 0;
}

// The main window's refresh over a loaded file: the silent run of every flagged
// event, then the panel's rows read from the head of its table.
int silent(const char *file, const char *day, int n) {
    kx::zjistijazyk();
    const QDate d = parseDay(day);
    kx::IniDocument doc;
    doc.load(QString::fromLocal8Bit(file));
    const kx::PanelTexts texts = kx::panelTextsFromUi();
    std::vector<double> times;
    size_t rows = 0;
    for (int i = 0; i < std::max(1, n); ++i) {
        const auto t0 = Clock::now();
        kx::EngineInput in;
        in.doc = &doc;
        in.today = d;
        in.mode = kx::EngineMode::Silent;
        in.choose = kx::panelHead;
        kx::EngineResult r = kx::runEngine(in);
        kx::applyWrites(doc, r.writes);
        size_t read = 0;
        const kx::NearestRows shown = kx::nearestRowsOfTable(r.rows, read, texts);
        kx::keepTableHead(r.rows, kx::firstUpcomingRow(r.rows), kx::firstUpcomingRow(r.rows) + read);
        times.push_back(ms(t0, Clock::now()));
        rows = r.rows.size();
        if (shown[0].isEmpty())
            return 1;
    }
    const auto t = minMedian(times);
    std::printf("silent run    min %.2f ms  median %.2f ms\n", t.min, t.median);
    std::printf("rows kept     %zu\n", rows);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // The loop's passes take the same blocks again, as the program's runs do.
    kx::keepFreedMemory(32ul << 20);
    if (argc >= 4 && !std::strcmp(argv[1], "run"))
        return run(argv[2], argv[3]);
    if (argc >= 5 && !std::strcmp(argv[1], "loop"))
        return loop(argv[2], argv[3], std::atoi(argv[4]));
    if (argc >= 3 && !std::strcmp(argv[1], "memory"))
        return memory(argv[2], argc >= 4 ? argv[3] : "15.12.2026");
    if (argc >= 5 && !std::strcmp(argv[1], "silent"))
        return silent(argv[2], argv[3], std::atoi(argv[4]));
    std::fprintf(
        stderr,
        "usage: %s run FILE D.M.YYYY | loop FILE D.M.YYYY N | memory FILE [D.M.YYYY] | silent FILE D.M.YYYY N\n",
        argv[0]);
    return 2;
}
