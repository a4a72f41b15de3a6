// The windows of the main menu at 5,000 and 32,000 people, from the menu command
// to the window shown with its first frame painted (offscreen), or on a real
// display (QT_QPA_PLATFORM=xcb under Xvfb) to its last frame, what the user
// waits, with the first frame and the count of frames beside it. Each window
// opens modally from the main window as the user opens it; the very first
// opening, which stores the window's first settings, is not timed. cpu_ms is
// the processor time of that span. Beside them, a new record's save against
// the save's write alone.
#include "app/ui/main_window.h"
#include "bench/bench_data.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "texts/colours.h"
#include "texts/language.h"
#include "texts/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The page faults of the process so far: a span that takes fresh pages from the
// system pays for each one, more so on a virtual machine.
double pageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_minflt + u.ru_majflt);
}

QTemporaryDir *home = nullptr;
std::unique_ptr<kx::MainWindow> window;
int loadedPeople = 0;

// The user's data file holds this many people, opened and shown in the main window.
void usePeople(int people) {
    if (people == loadedPeople)
        return;
    const QString folder = home->filePath(QStringLiteral("data/kalvorix"));
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/data.ini"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bench::peopleFile(people, 300));
    f.close();
    // The first run over the new file writes the engine's keys into every record
    // and saves; the windows are then opened as on any later day: the file read
    // afresh at a start, whose run finds those keys and writes nothing.
    for (int start = 0; start < 2; ++start) {
        kx::recordsState().dataini.reset();
        kx::otevridata(nullptr);
        window->aktualizuj();
    }
    loadedPeople = people;
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Watches the paints of the modal window: a frame is the paints one repaint
// delivers, ended by the zero timer behind them. Offscreen the window closes
// when its first frame ends. On a real display (xcb) it stays until no frame
// has come for kQuiet, so that the time is that of its last frame, what the
// user waits; frames counts them (1 when the window paints once, filled).
class Frames : public QObject {
public:
    static constexpr int kQuietMs = 250;
    explicit Frames(bool untilQuiet) : untilQuiet_(untilQuiet) { quiet_.setSingleShot(true); }
    Clock::time_point first, last;
    double firstCpu = 0, lastCpu = 0;
    int frames = 0;
    bool done = false;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (done || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget *top = static_cast<QWidget *>(o)->window();
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || !dialog->isModal() || inFrame_)
            return false;
        inFrame_ = true;
        // The rest of this frame's paint runs before the zero timer.
        QTimer::singleShot(0, dialog, [this, dialog] {
            inFrame_ = false;
            last = Clock::now();
            lastCpu = threadCpuMs();
            if (++frames == 1) {
                first = last;
                firstCpu = lastCpu;
            }
            if (!untilQuiet_) {
                done = true;
                dialog->reject();
                return;
            }
            quiet_.disconnect();
            QObject::connect(&quiet_, &QTimer::timeout, dialog, [this, dialog] {
                done = true;
                dialog->reject();
            });
            quiet_.start(kQuietMs);
        });
        return false;
    }

private:
    bool untilQuiet_;
    bool inFrame_ = false;
    QTimer quiet_;
};

bool realDisplay() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

void openWindow(benchmark::State &state, const char *item, int people) {
    usePeople(people);
    auto *action = window->findChild<QAction *>(QString::fromLatin1(item));
    if (!action || !action->isEnabled()) {
        state.SkipWithError("menu item missing or disabled");
        return;
    }
    // The first opening on a file writes what a window stores once (the hidden
    // columns, the shown hint) and saves the file: an opening as the user has it
    // every day is the one after.
    const bool untilQuiet = realDisplay();
    {
        Frames frame(untilQuiet);
        qApp->installEventFilter(&frame);
        action->trigger();
        qApp->removeEventFilter(&frame);
    }
    double cpu = 0, firstMs = 0, frames = 0;
    for (auto _ : state) {
        Frames frame(untilQuiet);
        qApp->installEventFilter(&frame);
        const double startCpu = threadCpuMs();
        const auto start = Clock::now();
        action->trigger();
        qApp->removeEventFilter(&frame);
        if (!frame.done) {
            state.SkipWithError("window not shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(frame.last - start).count());
        firstMs += std::chrono::duration<double, std::milli>(frame.first - start).count();
        frames += frame.frames;
        cpu += frame.lastCpu - startCpu;
    }
    // The same span in processor time of the window's thread: on a busy machine the
    // wall-clock time also holds the waits for a processor.
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    // On a real display: the first frame, and the frames the window painted.
    state.counters["first_ms"] = benchmark::Counter(firstMs, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

// A new record saved from the record editor, from the click on "Přidat" to the
// question that follows it ("another record?"), beside the save's own write of
// the same file: the duplicate check, the keys written, the save and the refresh
// of the main window against the write alone.
void addRecord(benchmark::State &state, int people) {
    usePeople(people);
    Clock::time_point asked;
    kx::MessageBoxes::setResponder([&asked](const kx::MessageBoxes::Shown &s) {
        if (s.kind == kx::MessageBoxes::Kind::YesNo) {
            asked = Clock::now();
            return kx::MessageBoxes::Answer::No;
        }
        return kx::MessageBoxes::Answer::Ok;
    });
    int k = 0;
    double faults = 0;
    for (auto _ : state) {
        kx::RecordEditor editor(window.get(), kx::RecordEditor::New);
        editor.show();
        QCoreApplication::processEvents();
        editor.Edit1->setText(QStringLiteral("Alena"));
        editor.Edit2->setText(QStringLiteral("Přidaná %1").arg(++k)); // no duplicate: every record is compared
        asked = {};
        const double faultsBefore = pageFaults();
        const auto start = Clock::now();
        editor.Button1->click();
        if (asked == Clock::time_point{}) {
            state.SkipWithError("not saved");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(asked - start).count());
        faults += pageFaults() - faultsBefore; // the answer's box takes none: it is answered at once
    }
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    loadedPeople = 0; // the file holds more people now: written afresh for what follows
}

void saveWrite(benchmark::State &state, int people) {
    usePeople(people);
    double faults = 0;
    for (auto _ : state) {
        kx::recordsState().dataini->setModified(true);
        const double faultsBefore = pageFaults();
        const auto start = Clock::now();
        if (!kx::ulozdata(nullptr)) {
            state.SkipWithError("not written");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        faults += pageFaults() - faultsBefore;
    }
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    home = &dir;
    bench::pointFoldersAt(dir);
    QApplication app(argc, argv);
    // A box that would wait for an answer (none is expected) is answered at once.
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    kx::Clock::set(QDate(2026, 12, 15), QTime(9, 0));
    kx::zjistijazyk();
    kx::zjistisvatky();
    kx::prectibarvy();
    window = std::make_unique<kx::MainWindow>();
    kx::Form1 = window.get();
    window->zmenjazyk();

    struct Item {
        const char *name, *action;
    };
    const Item items[] = {
        {"DetailedTable", "detvypis1"}, {"MonthCalendar", "Zobrazitkalend1"},      {"WeekPlanner", "kal1"},
        {"AddressBook", "adresa1"},     {"AllRecordsList", "Zobrazitvechnajmna1"}, {"CurrentReminders", "Spustit1"}};
    // All windows at one size, then at the other: the data file is written once per size.
    // The names carry the platform, so that an offscreen and an X run stand side by side.
    const std::string on = realDisplay() ? "x11" : "offscreen";
    for (int people : {5000, 32000}) {
        for (const Item &i : items)
            benchmark::RegisterBenchmark(
                (std::string("BM_") + i.name + "/" + on + "/" + std::to_string(people)).c_str(),
                [i, people](benchmark::State &s) { openWindow(s, i.action, people); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        // The add and the write alone, one after the other.
        benchmark::RegisterBenchmark(("BM_SaveWriteAlone/" + std::to_string(people)).c_str(),
                                     [people](benchmark::State &s) { saveWrite(s, people); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_AddRecord/" + std::to_string(people)).c_str(),
                                     [people](benchmark::State &s) { addRecord(s, people); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    kx::recordsState().dataini.reset();
    return 0;
}
