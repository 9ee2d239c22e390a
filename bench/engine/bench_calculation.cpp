// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation pass without the scene: what every input change costs before drawing.
#include "Calculation.h"
#include "FieldsModel.h"
#include "EngineState.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace tavlor;

namespace {

// Draws nothing: this measures the pass alone.
struct NoSceneFields final : FieldsModel {
    void Create_simulation() override {}
};

void setUp(NoSceneFields& m, double distance)
{
    resetEngineState();
    Module_engines.gCoC = 0.03;
    Module_engines.gDistance = distance;
    CameraProfile p;
    p.listed = true;
    p.kind = QStringLiteral("num");
    p.sensorHeightMm = QStringLiteral("15.7");
    p.sensorWidthMm = QStringLiteral("23.6");
    Module_engines.CameraProfilesList[0] = p;
    m.selectedRow = 0;
    m.focalBox = QStringLiteral("50");
    m.apertureBox = QStringLiteral("4.5");
}

void BM_CalculationPass(benchmark::State& state)
{
    NoSceneFields m;
    setUp(m, static_cast<double>(state.range(0)) / 1000);
    for (auto _ : state) {
        calculation(m);
        benchmark::DoNotOptimize(m.texts);
    }
}

} // namespace

// Focus at 1.2 m, 8 m and beyond the hyperfocal distance (infinite far side).
BENCHMARK(BM_CalculationPass)->Arg(1200)->Arg(8000)->Arg(500000)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
