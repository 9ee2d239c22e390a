// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// On xcb, the RealDrag benchmarks send the movements through the X server instead (XTest), one
// logical pixel at a time, each waited for until Qt has taken it, painted and flushed; a bare
// window's drag (take the event, draw an 836x250 and an 836x60 picture that move with the
// pointer, flush) is measured the same way just before each of them, and each drag reports
// its ratio to that one, with the allocations, context switches, paints, enter and leave events and cursor
// changes per movement. TAVLOR_BENCH_ALLOC_TRACE=1 prints the call stack of every allocation of
// one movement (the 200th of each drag) to stderr, to find what allocates.
#include "Assets.h"
#include "ApertureDialControl.h"
#include "Canvas.h"
#include "CountingAllocator.h"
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
#include <QComboBox>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef TAVLOR_BENCH_XTEST
#include "XTestPointer.h"
#endif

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

// Counts the paints of every widget of the application, and what a real pointer brings with
// it: the events the window takes from the platform, enter and leave, cursor changes, and the
// calls queued from one thread to another.
struct EventCounts {
    long paints = 0;
    long windowMoves = 0;
    long windowButtons = 0;
    long crossings = 0;
    long cursorChanges = 0;
    long queuedCalls = 0;
};

struct PaintCounter : QObject, EventCounts {
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Paint:
            paints += o->isWidgetType();
            break;
        case QEvent::MouseMove:
            windowMoves += o->isWindowType();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            windowButtons += o->isWindowType();
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            crossings += o->isWidgetType();
            break;
        case QEvent::CursorChange:
            ++cursorChanges;
            break;
        case QEvent::MetaCall:
            ++queuedCalls;
            break;
        default:
            break;
        }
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

enum Target { SceneDrag, RulerDrag, SliderDrag, DialDrag };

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
    case DialDrag:
        return w.CanvasAperture;
    }
    return nullptr;
}

// One drag of `moves` one-pixel movements, back and forth over `span` pixels from `start`;
// the CPU of each movement, its paint and its flush goes into `cpu`.
void drag(Target t, QPoint start, int span, int moves, std::vector<double>* cpu, long* paints, long* allocs = nullptr)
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
        const long allocations = counting::allocations();
        const double t0 = processCpuMs();
        send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
        settle();
        const double t1 = processCpuMs();
        if (cpu)
            cpu->push_back(t1 - t0);
        if (allocs)
            *allocs += counting::allocations() - allocations;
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
    case DialDrag:
        return {71, 69};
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
    long allocs = 0;
    for (auto _ : state) {
        cpu.clear();
        paints = 0;
        allocs = 0;
        drag(t, startOf(t), 200, movesPerDrag(), &cpu, &paints, &allocs);
    }
    state.counters["median_ms"] = quantile(cpu, 0.5);
    state.counters["p99_ms"] = quantile(cpu, 0.99);
    const double moves = std::max<double>(1, static_cast<double>(cpu.size()));
    state.counters["paints_per_move"] = static_cast<double>(paints) / moves;
    state.counters["allocs_per_move"] = static_cast<double>(allocs) / moves;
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

// --- Through the X server ----------------------------------------------------------------------

#ifdef TAVLOR_BENCH_XTEST

// What any window does on a drag, and no more: takes the event, draws two pictures of the
// scene's and the ruler's size that move with the pointer, paints them and flushes.
class BareDragWindow : public QWidget {
public:
    BareDragWindow()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(836, 310);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (top_.isNull())
            draw();
        QPainter p(this);
        p.drawImage(QPoint(0, 0), top_);
        p.drawImage(QPoint(0, 250), bottom_);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        x_ = event->position().x();
        draw();
        update();
    }

private:
    // Into the same two pictures each time, at the screen's density: a gradient that moves with
    // the pointer, and a line at it.
    void draw()
    {
        const double dpr = devicePixelRatioF();
        if (top_.isNull() || top_.devicePixelRatio() != dpr) {
            top_ = QImage(QSize(836, 250) * dpr, QImage::Format_ARGB32_Premultiplied);
            bottom_ = QImage(QSize(836, 60) * dpr, QImage::Format_ARGB32_Premultiplied);
            top_.setDevicePixelRatio(dpr);
            bottom_.setDevicePixelRatio(dpr);
        }
        for (QImage* image : {&top_, &bottom_}) {
            QPainter p(image);
            QLinearGradient gradient(x_, 0, x_ + 200, 0);
            gradient.setSpread(QGradient::RepeatSpread);
            gradient.setColorAt(0, QColor(0x3a, 0x6e, 0xa5));
            gradient.setColorAt(1, QColor(0xe8, 0xd8, 0xb0));
            const QRectF all(QPointF(0, 0), image->deviceIndependentSize());
            p.fillRect(all, gradient);
            p.setPen(Qt::black);
            p.drawLine(QPointF(x_, 0), QPointF(x_, all.height()));
        }
    }

    QImage top_;
    QImage bottom_;
    double x_ = 0;
};

BareDragWindow* bareWindow = nullptr;

// Quits the run when the X server stops delivering (the pointer outside every window, a
// window manager that keeps the window hidden): a bench that hangs tells nothing.
std::atomic<long> progress{0};

void watchdog()
{
    long last = -1;
    int still = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long now = progress.load();
        still = now == last ? still + 1 : 0;
        last = now;
        if (still == 10) {
            std::fprintf(stderr, "bench_window: the X server delivered nothing for 10 s\n");
            std::_Exit(3);
        }
    }
}

// Waits for the window to take an event of the kind counted in `counter`.
void waitFor(const long& counter, long before)
{
    while (counter == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    progress.fetch_add(1);
}

void letTheWindowManagerAct()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QPoint onScreen(QWidget* w, QPoint pos)
{
    const QPointF global = w->mapToGlobal(QPointF(pos));
    return (global * w->devicePixelRatioF()).toPoint();
}

void bringUp(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    letTheWindowManagerAct();
    settle();
}

struct RealSamples {
    std::vector<double> cpu;
    long moves = 0;
    long allocations = 0;
    long contextSwitches = 0;
    EventCounts events; // summed over the movements
};

long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// One drag through the server: the pointer to `press`, the button down, `moves` movements of one
// logical pixel back and forth between `press` and `press + span` (a negative span goes left),
// the button up. Each movement is measured from its sending to its flush.
void realDrag(QWidget* w, QPoint press, int span, int moves, RealSamples* out)
{
    PaintCounter& c = *paintCounter;
    const QPoint start = onScreen(w, press);
    // Onto the widget from a pixel aside, so that the window takes a movement in any case.
    xtest::moveTo(start.x() - 1, start.y());
    xtest::moveTo(start.x(), start.y());
    letTheWindowManagerAct();
    settle();
    long before = c.windowButtons;
    xtest::button(true);
    waitFor(c.windowButtons, before);
    settle();
    const int lo = std::min(press.x(), press.x() + span);
    const int hi = std::max(press.x(), press.x() + span);
    QPoint pos = press;
    int direction = span < 0 ? -1 : 1;
    for (int i = 0; i < moves; ++i) {
        if (pos.x() + direction > hi || pos.x() + direction < lo)
            direction = -direction;
        pos.rx() += direction;
        const QPoint to = onScreen(w, pos);
        const EventCounts counted = c;
        const long allocations = counting::allocations();
        const long switches = contextSwitches();
        const bool trace = i == 200 && qEnvironmentVariableIsSet("TAVLOR_BENCH_ALLOC_TRACE");
        if (trace)
            counting::startTrace();
        const double t0 = processCpuMs();
        xtest::moveTo(to.x(), to.y());
        waitFor(c.windowMoves, counted.windowMoves);
        settle();
        const double t1 = processCpuMs();
        if (trace)
            counting::stopTrace(2);
        out->allocations += counting::allocations() - allocations;
        out->contextSwitches += contextSwitches() - switches;
        out->cpu.push_back(t1 - t0);
        EventCounts& e = out->events;
        e.paints += c.paints - counted.paints;
        e.crossings += c.crossings - counted.crossings;
        e.cursorChanges += c.cursorChanges - counted.cursorChanges;
        e.queuedCalls += c.queuedCalls - counted.queuedCalls;
        ++out->moves;
    }
    before = c.windowButtons;
    xtest::button(false);
    waitFor(c.windowButtons, before);
    settle();
}

void report(benchmark::State& state, const RealSamples& s, const RealSamples* bare)
{
    const double moves = std::max(1.0, static_cast<double>(s.moves));
    const double median = quantile(s.cpu, 0.5);
    const double p99 = quantile(s.cpu, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    if (bare) {
        state.counters["bare_median_ms"] = quantile(bare->cpu, 0.5);
        state.counters["bare_p99_ms"] = quantile(bare->cpu, 0.99);
        state.counters["median_ratio"] = median / std::max(1e-9, quantile(bare->cpu, 0.5));
        state.counters["p99_ratio"] = p99 / std::max(1e-9, quantile(bare->cpu, 0.99));
    }
    state.counters["allocs_per_move"] = static_cast<double>(s.allocations) / moves;
    state.counters["cswitch_per_move"] = static_cast<double>(s.contextSwitches) / moves;
    state.counters["paints_per_move"] = static_cast<double>(s.events.paints) / moves;
    state.counters["enter_leave_per_move"] = static_cast<double>(s.events.crossings) / moves;
    state.counters["cursor_per_move"] = static_cast<double>(s.events.cursorChanges) / moves;
    state.counters["queued_per_move"] = static_cast<double>(s.events.queuedCalls) / moves;
    state.counters["dpr"] = MainWindow::instance().devicePixelRatioF();
}

void bareDrag(RealSamples* s)
{
    if (!bareWindow)
        bareWindow = new BareDragWindow;
    bringUp(bareWindow);
    realDrag(bareWindow, {300, 100}, 200, movesPerDrag(), s);
    bareWindow->hide();
}

void BM_RealDragBare(benchmark::State& state)
{
    RealSamples s;
    for (auto _ : state)
        bareDrag(&s);
    report(state, s, nullptr);
}

// Each repetition drags the bare window first and then the program's control, so that the
// ratio compares two drags made moments apart, under the same load of the machine.
void BM_RealDrag(benchmark::State& state, Target t)
{
    RealSamples bare;
    RealSamples s;
    // The dial's f-number stops at f/22 some 175 pixels left of f/4.5: the drag stays short of it.
    const int span = t == DialDrag ? -170 : 200;
    for (auto _ : state) {
        bareDrag(&bare);
        bringUp(&MainWindow::instance());
        // Every drag of the dial from f/4.5, as start-up sets it, so that none reaches an end.
        if (t == DialDrag) {
            MainWindow::instance().ComboBox1->setEditText(QStringLiteral("4.5"));
            settle();
        }
        realDrag(targetWidget(t), startOf(t), span, movesPerDrag(), &s);
    }
    report(state, s, &bare);
}

bool registerRealDrags()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !xtest::open())
        return false;
    std::thread(watchdog).detach();
    const auto real = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
    };
    real(benchmark::RegisterBenchmark("RealDrag/bare", BM_RealDragBare));
    real(benchmark::RegisterBenchmark("RealDrag/scene", BM_RealDrag, SceneDrag));
    real(benchmark::RegisterBenchmark("RealDrag/ruler", BM_RealDrag, RulerDrag));
    real(benchmark::RegisterBenchmark("RealDrag/slider", BM_RealDrag, SliderDrag));
    real(benchmark::RegisterBenchmark("RealDrag/dial", BM_RealDrag, DialDrag));
    return true;
}

#else

bool registerRealDrags() { return false; }

#endif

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
    const auto ms = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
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

    [[maybe_unused]] const bool real = registerRealDrags();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef TAVLOR_BENCH_XTEST
    if (real)
        xtest::close();
#endif
    app.removeEventFilter(&counter);
    paintCounter = nullptr;
    delete &window;
    releaseEngineState();
    return 0;
}
