// SPDX-License-Identifier: GPL-3.0-or-later
// Prints one line per case: the inputs, then a checksum of each picture they compose (scene,
// ruler, viewfinder, aperture dial) and the real-frame text. The cases run in one sequence, so
// a picture kept from the case before that should have been composed again shows up as a
// difference. Usage: tavlor-picture-checksums [device-pixel-ratio] > listing.txt
#include "ApertureDial.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "Calculation.h"
#include "DataFolder.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Scene.h"
#include "Viewfinder.h"

#include <QCryptographicHash>
#include <QApplication>
#include <QSignalBlocker>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

using namespace tavlor;

namespace {

// Hashes each scan line over its full bytesPerLine, padding included, with MD5. It keeps the first
// 12 hex digits and appends the size, e.g. "…/320x90". An absent picture gives "none".
QString checksum(const std::optional<QImage>& picture)
{
    if (!picture)
        return QStringLiteral("none");
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QImage& p = *picture;
    for (int y = 0; y < p.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(p.constScanLine(y)),
                                    static_cast<qsizetype>(p.bytesPerLine())));
    return QString::fromLatin1(hash.result().toHex().left(12)) + QLatin1Char('/') + QString::number(p.width()) +
           QLatin1Char('x') + QString::number(p.height());
}

// The fields model that prints rather than draws. main sets toggles and dpr, and clears line,
// before each calculation; Create_simulation appends the pictures' checksums to line.
struct Fields final : FieldsModel {
    SceneToggles toggles;
    double dpr = 1.0;
    QString line;
    void Create_simulation() override
    {
        const std::optional<ScenePass> pass =
            tavlor::Create_simulation(*selectedProfile(), toggles, kSceneCanvasSize, kRulerCanvasSize, dpr);
        // Create_simulation gave no pass, so only " no-pass" is appended and no viewfinder is
        // refreshed.
        if (!pass) {
            line += QStringLiteral(" no-pass");
            return;
        }
        // The viewfinder is refreshed only after the scene pass, at the same device pixel ratio,
        // so its checksum belongs to this case.
        line += QStringLiteral(" scene=") + checksum(pass->scene) + QStringLiteral(" ruler=") + checksum(pass->ruler) +
                QStringLiteral(" viewfinder=") + checksum(tavlor::refreshViseur(kViseurCanvasSize, dpr)) +
                QStringLiteral(" frame=\"") + pass->realFrameText + QLatin1Char('"');
    }
};

} // namespace

int main(int argc, char** argv)
{
    // A platform already chosen in the environment is kept; otherwise the offscreen one lets the
    // tool run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setResourcesFolderOverride(QStringLiteral(TAVLOR_DATA_DIR));
    // A fixed locale keeps any locale-dependent text in the listing the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double dpr = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 1.0;
    QTextStream out(stdout);

    // Reset once only. All later cases share the engine state, which lets a picture left over from
    // the case before show up.
    resetEngineState();
    struct Camera {
        const char* height;
        const char* width;
    };
    // Sensor sizes in mm, short side first, as the profile's height and width.
    const Camera cameras[] = {{"24", "36"}, {"15.6", "23.5"}, {"9", "16"}};
    const char* focals[] = {"24", "50", "200"};
    // 0 stands for the hyperfocal distance.
    const double distances[] = {0.4, 1.2, 3.59, 3.6, 8, 20, 20.01, 0, 500000};

    Fields m;
    m.dpr = dpr;
    for (const Camera& camera : cameras) {
        CameraProfile p;
        p.listed = true;
        p.kind = QStringLiteral("num");
        p.sensorHeightMm = QString::fromLatin1(camera.height);
        p.sensorWidthMm = QString::fromLatin1(camera.width);
        // Each camera replaces the single profile in row 0 and restores the CoC to 0.03 before its
        // focals run.
        Module_engines.CameraProfilesList[0] = p;
        Module_engines.gCoC = 0.03;
        m.selectedRow = 0;
        for (const char* focal : focals) {
            // Counting from 31 down to 0 covers all 32 combinations. Bit 1 gives the first
            // SceneToggles field and bit 16 the fifth.
            for (int toggles = 31; toggles >= 0; --toggles) {
                m.toggles = SceneToggles{(toggles & 1) != 0, (toggles & 2) != 0, (toggles & 4) != 0, (toggles & 8) != 0,
                                         (toggles & 16) != 0};
                for (const double distance : distances) {
                    m.focalBox = QString::fromLatin1(focal);
                    m.apertureBox = QStringLiteral("4");
                    // A fixed 5 for this first calculation gives every case the same real frame
                    // before initViseur, whatever distance follows.
                    Module_engines.gDistance = 5;
                    calculation(m); // the real frame for the viewfinder's frame size
                    initViseur();
                    // A distance of 0 is replaced by the hyperfocal distance that the calculation
                    // at 5 has just set.
                    Module_engines.gDistance = distance == 0 ? Module_engines.gHyperfocale : distance;
                    // Each case twice: the second pass must give what the first gave.
                    for (int again = 0; again < 2; ++again) {
                        // The line starts with the inputs, e.g. "24x36 50mm toggles=31 d=0.4 #0:";
                        // the checksums follow it.
                        m.line = QStringLiteral("%1x%2 %3mm toggles=%4 d=%5 #%6:")
                                     .arg(QString::fromLatin1(camera.height), QString::fromLatin1(camera.width),
                                          QString::fromLatin1(focal))
                                     .arg(toggles)
                                     .arg(distance)
                                     .arg(again);
                        calculation(m);
                        out << m.line << '\n';
                    }
                }
            }
        }
    }
    // Each aperture-dial step from 0 to 40 is drawn at 142x138 with the same pixel ratio.
    for (int ecart = 0; ecart <= 40; ++ecart)
        out << "dial ecart=" << ecart << ": " << checksum(composeApertureDial(ecart, QSize(142, 138), dpr)) << '\n';

    // The distance slider and a toggle, as their widgets paint them.
    CustomCanvasSlider slider;
    slider.resize(800, 55);
    for (const int maximum : {10000, 50000}) {
        for (const double hyperfocal : {1.5, 20.8, 80.0}) {
            for (const double value : {400.0, 2000.0, 9000.0, 30000.0}) {
                // The hyperfocal distance is set before the range and the repaint, so the slider's
                // painting sees this case's value.
                Module_engines.gHyperfocale = hyperfocal;
                slider.setRange(maximum, 0.1, 400);
                slider.value = value;
                slider.refreshNow();
                out << "slider max=" << maximum << " hyperfocal=" << hyperfocal << " value=" << value << ": "
                    << checksum(slider.grab().toImage()) << '\n';
            }
        }
    }
    CustomCheckBox toggle;
    toggle.resize(120, 26);
    toggle.setText(QStringLiteral("Background"));
    for (const bool on : {false, true}) {
        // Blocks the toggle's signals until the end of this loop pass, so setChecked changes only
        // the painting.
        const QSignalBlocker quiet(&toggle); // no click
        toggle.setChecked(on);
        // The bool goes out as 0 or 1.
        out << "toggle value=" << on << ": " << checksum(toggle.grab().toImage()) << '\n';
    }
    return 0;
}
