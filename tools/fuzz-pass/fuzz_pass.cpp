// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the way from a profile file to the pictures: any file that reads is
// chosen in the camera menu (under one of the circle-of-confusion modes), computed and drawn, focused
// at the start distance and then at its hyperfocal distance, without a crash, undefined
// behaviour, an integer or float-to-integer overflow or a hang. The focal and aperture boxes
// take what a camera with a built-in lens puts there, as the window's handlers would, and the
// aperture dial is drawn for the aperture.

#include "ApertureDial.h"
#include "Calculation.h"
#include "CameraSelection.h"
#include "DataFolder.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Formatting.h"
#include "Formulas.h"
#include "ProfileFormat.h"
#include "Scene.h"
#include "Viewfinder.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace tavlor;

namespace {

// Small canvases keep the runs quick; the scene keeps room beside its two 100-pixel margins.
constexpr QSize kScene(320, 90);
constexpr QSize kRuler(320, 30);
constexpr QSize kViewfinder(72, 42);
constexpr QSize kDial(71, 69);

// The main window as the pass sees it, with the box handlers the window runs on a text change.
struct PassWindow final : FieldsModel {
    void setFocalBoxText(const QString& t) override
    {
        focalBox = t;
        const QStringList fields = t.split(QLatin1Char('-'));
        Module_engines.gFocale = wholePart(leadingValue(fields.size() == 2 ? fields[0] : t));
        calculation(*this);
    }
    void setApertureBoxText(const QString& t) override
    {
        apertureBox = localeValue(t) < 0.6 ? QStringLiteral("0.6") : t;
        mainWindowState.ecart = wholePart(leadingValue(apertureBox) * 10);
        composeApertureDial(mainWindowState.ecart, kDial);
        calculation(*this);
    }
    void Create_simulation() override
    {
        if (const std::optional<ScenePass> pass = tavlor::Create_simulation(*selectedProfile(), {}, kScene, kRuler))
            tavlor::refreshViseur(kViewfinder);
    }
    void initViseur() override { tavlor::initViseur(kViewfinder); }
    void refreshViseur() override { tavlor::refreshViseur(kViewfinder); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    setResourcesFolderOverride(QStringLiteral(TAVLOR_FUZZ_DATA_DIR));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString kinds[] = {QStringLiteral("sensor"), QStringLiteral("argent"), QStringLiteral("num")};
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CameraProfile profile = profileformat::parseProfile(bytes, kinds[size % 3], 0);
    if (!profile.listed || profile.isSeparator())
        return 0; // the camera menu offers no such row

    resetEngineState();
    Module_engines.CameraProfilesList[0] = std::move(profile);
    Module_engines.gTotalCameraProfile = 1;
    PassWindow window;
    window.selectedRow = 0;
    mainWindowState.gCoC_type = static_cast<int>(size / 3 % 3);
    applyCameraSelection(window, 0);
    // "Go to hyperfocal".
    Module_engines.gDistance = Module_engines.gHyperfocale;
    calculation(window);
    return 0;
}
