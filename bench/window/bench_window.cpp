// The main window as start-up builds it, dragged as a person drags it: pointer movements
// delivered to the scene, the ruler or the distance slider, each followed by the paint and the
// flush to the screen. Reports the process's CPU time per movement (every thread of it), median
// and 99th percentile, and how many widgets were painted per movement.
//
// The screen is whatever QT_QPA_PLATFORM and QT_SCALE_FACTOR say (offscreen at 1x unless set),
// so one run measures one screen; tools/bench-window.sh runs the four of them.
//
// Also: launch to the main window visible against a bare QMainWindow, measured in the same run
// from child processes of this program, and the resident memory over a minute of dragging.
#include "Assets.h"
#include "Canvas.h"
#include "CustomCanvasSlider.h"
#include "DataFolder.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "ProfileLoader.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QMouseEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

using namespace tavlor;

namespace {

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// Counts the paints of every widget of the application.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            ++paints;
        return false;
    }
};

PaintCounter* paintCounter = nullptr;

// Whatever the movement left to do: layout, the paint of what changed and its flush.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    const QPointF scene = w->mapTo(w->window(), local);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent event(type, local, scene, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

enum Target { SceneDrag, RulerDrag, SliderDrag };

QWidget* targetWidget(Target t)
{
    MainWindow& w = MainWindow::instance();
    switch (t) {
    case SceneDrag:
        return w.Canvas1;
    case RulerDrag:
        return w.Canvas2;
    case SliderDrag:
        return w.CanvasSlider1;
    }
    return nullptr;
}

// One drag of `moves` one-pixel movements, back and forth over `span` pixels from `start`;
// the CPU of each movement, its paint and its flush goes into `cpu`.
void drag(Target t, QPoint start, int span, int moves, std::vector<double>* cpu, long* paints)
{
    QWidget* w = targetWidget(t);
    send(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    settle();
    QPoint pos = start;
    int direction = 1;
    for (int i = 0; i < moves; ++i) {
        if (pos.x() + direction > start.x() + span || pos.x() + direction < start.x())
            direction = -direction;
        pos.rx() += direction;
        const long before = paintCounter->paints;
        const double t0 = processCpuMs();
        send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
        settle();
        const double t1 = processCpuMs();
        if (cpu)
            cpu->push_back(t1 - t0);
        if (paints)
            *paints += paintCounter->paints - before;
    }
    send(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    settle();
}

// Where each drag starts and how far it goes: the scene from its subject, the ruler from its
// middle (leftward means farther), the slider from 2 m on its scale.
QPoint startOf(Target t)
{
    switch (t) {
    case SceneDrag:
        return {300, 100};
    case RulerDrag:
        return {300, 20};
    case SliderDrag: {
        return {120, 20};
    }
    }
    return {};
}

// 800 unless TAVLOR_BENCH_MOVES says otherwise (a short run under callgrind).
int movesPerDrag()
{
    const int moves = qEnvironmentVariableIntValue("TAVLOR_BENCH_MOVES");
    return moves > 0 ? moves : 800;
}

void BM_Drag(benchmark::State& state, Target t)
{
    std::vector<double> cpu;
    long paints = 0;
    for (auto _ : state) {
        cpu.clear();
        paints = 0;
        drag(t, startOf(t), 200, movesPerDrag(), &cpu, &paints);
    }
    state.counters["median_ms"] = quantile(cpu, 0.5);
    state.counters["p99_ms"] = quantile(cpu, 0.99);
    state.counters["paints_per_move"] = cpu.empty() ? 0 : static_cast<double>(paints) / static_cast<double>(cpu.size());
    state.counters["dpr"] = MainWindow::instance().devicePixelRatioF();
}

// A minute of dragging: scene, ruler and slider in turn. Resident memory after the first drags
// and at the end; the difference shows any growth.
void BM_ResidentAfterAMinute(benchmark::State& state)
{
    const double seconds = qEnvironmentVariableIsSet("TAVLOR_BENCH_DRAG_SECONDS")
                               ? qEnvironmentVariable("TAVLOR_BENCH_DRAG_SECONDS").toDouble()
                               : 60.0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        double early = 0;
        int round = 0;
        while (clock.elapsed() < seconds * 1000) {
            const Target t = static_cast<Target>(round % 3);
            drag(t, startOf(t), 200, 400, nullptr, nullptr);
            if (++round == 3)
                early = residentMb();
        }
        state.counters["rss_start_mb"] = early;
        state.counters["rss_end_mb"] = residentMb();
        state.counters["drags"] = round;
    }
}

// --- Start-up ------------------------------------------------------------------------------

// In a child process: build what start-up builds, show it, and once the window is on the
// screen (exposed and painted) write one byte to the parent and leave at once.
int startupChild(int argc, char** argv, bool bare, int fd)
{
    if (!bare)
        resetEngineState();
    QApplication app(argc, argv);
    QMainWindow* shown = nullptr;
    if (bare) {
        shown = new QMainWindow;
        shown->resize(892, 740);
        shown->show();
    } else {
        setResourcesFolderOverride(QStringLiteral(TAVLOR_DATA_DIR));
        decodeStartupPicturesAhead();
        MainWindow::useLayoutFont();
        new MenuBar1;
        SplashWindow::showAtStartup();
        loadDataProfile();
        MainWindow& window = MainWindow::instance();
        window.show();
        window.open();
        shown = &window;
    }
    while (!shown->windowHandle() || !shown->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    const char done = 1;
    if (write(fd, &done, 1) != 1)
        _exit(2);
    _exit(0);
}

struct Launch {
    double wallMs = 0;
    double cpuMs = 0;
};

Launch launch(const char* self, bool bare)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const std::string mode = std::string("--startup-child=") + (bare ? "bare" : "app") + ":" + std::to_string(fds[1]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode.c_str()), nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    close(fds[1]);
    char byte = 0;
    const bool shown = read(fds[0], &byte, 1) == 1;
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!shown)
        return {};
    const auto ms = [](timeval t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {wall, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

std::string selfPath;

void BM_Startup(benchmark::State& state)
{
    std::vector<double> app, bare, appCpu, bareCpu;
    for (auto _ : state) {
        // Alternating, so both feel the same load of the machine.
        for (int i = 0; i < 7; ++i) {
            const Launch b = launch(selfPath.c_str(), true);
            const Launch a = launch(selfPath.c_str(), false);
            bare.push_back(b.wallMs);
            bareCpu.push_back(b.cpuMs);
            app.push_back(a.wallMs);
            appCpu.push_back(a.cpuMs);
        }
    }
    state.counters["app_ms"] = quantile(app, 0.5);
    state.counters["bare_ms"] = quantile(bare, 0.5);
    state.counters["ratio"] = quantile(app, 0.5) / std::max(1e-9, quantile(bare, 0.5));
    state.counters["app_cpu_ms"] = quantile(appCpu, 0.5);
    state.counters["bare_cpu_ms"] = quantile(bareCpu, 0.5);
}

} // namespace

BENCHMARK_CAPTURE(BM_Drag, scene, SceneDrag)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_Drag, ruler, RulerDrag)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_Drag, slider, SliderDrag)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResidentAfterAMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        const char* prefix = "--startup-child=";
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
            const std::string mode = argv[i] + std::strlen(prefix);
            const int fd = std::atoi(mode.substr(mode.find(':') + 1).c_str());
            int one = 1;
            return startupChild(one, argv, mode.rfind("bare", 0) == 0, fd);
        }
    }
    selfPath = argv[0];

    resetEngineState();
    QApplication app(argc, argv);
    setResourcesFolderOverride(QStringLiteral(TAVLOR_DATA_DIR));
    MainWindow::useLayoutFont();
    new MenuBar1;
    loadDataProfile();
    MainWindow& window = MainWindow::instance();
    window.show();
    window.open();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    PaintCounter counter;
    paintCounter = &counter;
    app.installEventFilter(&counter);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.removeEventFilter(&counter);
    paintCounter = nullptr;
    delete &window;
    releaseEngineState();
    return 0;
}
