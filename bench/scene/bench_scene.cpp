// SPDX-License-Identifier: GPL-3.0-or-later
// One full pass of an input change as a drag makes it: the calculation pass, the scene, the
// ruler and the viewfinder, on the layout's sizes with every toggle on, at one device pixel per
// window pixel unless a case says otherwise. Reports the median and the 99th percentile of the
// single passes.
#include "Calculation.h"
#include "DataFolder.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Scene.h"
#include "Viewfinder.h"

#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace tavlor;

namespace {

struct DrawingFields final : FieldsModel {
    SceneToggles toggles;
    double devicePixelRatio = 1.0;
    void Create_simulation() override
    {
        // Not const: DoNotOptimize of a const value lets the compiler assume it unread (a
        // deprecation warning in Google Benchmark 1.8 and later).
        std::optional<ScenePass> pass = tavlor::Create_simulation(*selectedProfile(), toggles, kSceneCanvasSize,
                                                                  kRulerCanvasSize, devicePixelRatio);
        benchmark::DoNotOptimize(pass);
        if (pass) {
            std::optional<QImage> view = tavlor::refreshViseur(kViseurCanvasSize, devicePixelRatio);
            benchmark::DoNotOptimize(view);
        }
    }
};

// A full-frame camera at 50 mm, f/4, CoC 0.03 mm (hyperfocal distance 20.83 m).
void setUp(DrawingFields& m)
{
    resetEngineState();
    CameraProfile p;
    p.listed = true;
    p.kind = QStringLiteral("num");
    p.sensorHeightMm = QStringLiteral("24");
    p.sensorWidthMm = QStringLiteral("36");
    Module_engines.CameraProfilesList[0] = p;
    Module_engines.gCoC = 0.03;
    m.selectedRow = 0;
    m.focalBox = QStringLiteral("50");
    m.apertureBox = QStringLiteral("4");
    calculation(m);
    initViseur();
}

// `distance` in metres; 0 stands for the hyperfocal distance. Every pass moves the focus by a
// ten-thousandth, as a drag does, so nothing drawn from the distance can be reused. With `feet`
// every distance is shown in feet (texts, labels and the ruler's finer graduation).
void BM_InputChange(benchmark::State& state, double distance, double devicePixelRatio = 1.0, bool feet = false)
{
    DrawingFields m;
    m.devicePixelRatio = devicePixelRatio;
    setUp(m);
    setDistanceUnit(feet ? DistanceUnit::Feet : DistanceUnit::Metres);
    if (distance == 0)
        distance = Module_engines.gHyperfocale;
    const double other = distance * 1.0001;

    std::vector<double> passes;
    passes.reserve(1 << 16);
    bool flip = false;
    for (auto _ : state) {
        Module_engines.gDistance = flip ? other : distance;
        flip = !flip;
        const auto start = std::chrono::steady_clock::now();
        calculation(m);
        const auto end = std::chrono::steady_clock::now();
        passes.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(passes.begin(), passes.end());
    if (!passes.empty()) {
        const auto at = [&](double q) {
            const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(passes.size()))) - 1;
            return passes[std::min(i, passes.size() - 1)];
        };
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["passes"] = static_cast<double>(passes.size());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_InputChange, near_0_4m, 0.4)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_InputChange, at_8m, 8.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_InputChange, hyperfocal, 0.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_InputChange, at_500km, 500000.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// A screen of two device pixels per window pixel: four times the pixels.
BENCHMARK_CAPTURE(BM_InputChange, at_8m_dpr2, 8.0, 2.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_InputChange, at_500km_dpr2, 500000.0, 2.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// Distances in feet: an inch graduation near, a foot one far (3.3 times the ticks of metres).
BENCHMARK_CAPTURE(BM_InputChange, at_1m_feet, 1.0, 1.0, true)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_InputChange, at_500km_feet, 500000.0, 1.0, true)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv)
{
    // The pictures need a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setResourcesFolderOverride(QStringLiteral(TAVLOR_DATA_DIR));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
