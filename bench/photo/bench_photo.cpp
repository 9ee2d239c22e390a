// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a photo in the main window: the time from the command to the Photo window showing
// what the photo set, and the longest the window's event loop went without turning meanwhile
// (a timer that fires every millisecond measures its gaps). The photo: a 24-megapixel JPEG of
// noise, as large as a camera's, once with the preview its Exif data can hold (argument 1), once
// without (0: its own image is then decoded at an eighth of its size, the slowest case).
#include "EngineState.h"
#include "OpenedWindow.h"
#include "PhotoFixtures.h"
#include "PhotoWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tavlor;

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString photo(bool withPreview)
{
    const QString path = folder().filePath(withPreview ? QStringLiteral("preview.jpg") : QStringLiteral("plain.jpg"));
    if (QFile::exists(path))
        return path;
    // Noise, so that the JPEG is as large as a camera's.
    QImage picture(6000, 4000, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    writePhoto(path,
               {{QStringLiteral("Exif.Image.Make"), QStringLiteral("SONY")},
                {QStringLiteral("Exif.Image.Model"), QStringLiteral("ILCE-7M3")},
                {QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("85/1")},
                {QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("18/10")},
                {QStringLiteral("Exif.Photo.SubjectDistance"), QStringLiteral("240/100")}},
               picture, withPreview ? QSize(160, 107) : QSize());
    return path;
}

void openPhoto(benchmark::State& state)
{
    MainWindow& window = MainWindow::instance();
    const QString path = photo(state.range(0) != 0);
    qint64 longestGap = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        qint64 gap = 0;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] { gap = std::max(gap, sinceTick.restart()); });
        clock.start();
        sinceTick.start();
        ticks.start();
        openPhotoFile(window, path);
        while (photoBeingRead())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        gap = std::max(gap, sinceTick.elapsed());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        longestGap = std::max(longestGap, gap);
    }
    state.counters["longest_gap_ms"] = double(longestGap);
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(openPhoto)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->Iterations(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Messages and beeps go nowhere: with no feedback installed the program's own is silent.
    if (!openMainWindowForTest())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
