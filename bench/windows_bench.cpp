// The windows of the main menu at 5,000 and 32,000 people: from the menu command
// to the window shown with its first frame painted (offscreen). Each window opens
// modally from the main window as the user opens it; the time stops when the
// paint of its first frame has ended, before it closes; the very first opening,
// which stores the window's first settings, is not timed. cpu_ms is the
// processor time of that span.
#include "app/ui/main_window.h"
#include "bench/bench_data.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "texts/colours.h"
#include "texts/language.h"
#include "texts/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

QTemporaryDir *home = nullptr;
std::unique_ptr<MainWindow> window;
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
        otevridata(nullptr);
        window->aktualizuj();
    }
    loadedPeople = people;
}

// Ends the modal window when its first frame has been painted; the time of that end.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class FirstFrame : public QObject {
public:
    Clock::time_point painted;
    double paintedCpu = 0;
    bool done = false;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (!done && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget *top = static_cast<QWidget *>(o)->window();
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isModal()) {
                done = true;
                // The rest of this frame's paint runs before the zero timer.
                QTimer::singleShot(0, dialog, [this, dialog] {
                    painted = Clock::now();
                    paintedCpu = threadCpuMs();
                    dialog->reject();
                });
            }
        }
        return false;
    }
};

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
    {
        FirstFrame frame;
        qApp->installEventFilter(&frame);
        action->trigger();
        qApp->removeEventFilter(&frame);
    }
    double cpu = 0;
    for (auto _ : state) {
        FirstFrame frame;
        qApp->installEventFilter(&frame);
        const double startCpu = threadCpuMs();
        const auto start = Clock::now();
        action->trigger();
        qApp->removeEventFilter(&frame);
        if (!frame.done) {
            state.SkipWithError("window not shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(frame.painted - start).count());
        cpu += frame.paintedCpu - startCpu;
    }
    // The same span in processor time of the window's thread: on a busy machine the
    // wall-clock time also holds the waits for a processor.
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    home = &dir;
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    // A box that would wait for an answer (none is expected) is answered at once.
    kx::MessageBoxes::setResponder([](const kx::MessageBoxes::Shown &) { return kx::MessageBoxes::Answer::Ok; });
    kx::Clock::set(QDate(2026, 12, 15), QTime(9, 0));
    zjistijazyk();
    zjistisvatky();
    prectibarvy();
    window = std::make_unique<MainWindow>();
    Form1 = window.get();
    window->zmenjazyk();

    struct Item {
        const char *name, *action;
    };
    const Item items[] = {{"DetailedTable", "detvypis1"},   {"MonthCalendar", "Zobrazitkalend1"},
                          {"WeekPlanner", "kal1"},          {"AddressBook", "adresa1"},
                          {"AllRecordsList", "Zobrazitvechnajmna1"}, {"CurrentReminders", "Spustit1"}};
    // All windows at one size, then at the other: the data file is written once per size.
    for (int people : {5000, 32000})
        for (const Item &i : items)
            benchmark::RegisterBenchmark((std::string("BM_") + i.name + "/" + std::to_string(people)).c_str(),
                                         [i, people](benchmark::State &s) { openWindow(s, i.action, people); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    kx::recordsState().dataini.reset();
    return 0;
}
