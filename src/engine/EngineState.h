// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"

#include <QString>

#include <array>

namespace tavlor {

// The optics engine's shared inputs and results. There is exactly one instance,
// Module_engines; every layer reads and writes it by name, on the GUI thread.
struct EngineModule {
    static constexpr int kProfileRows = 251;

    // Inputs and results (distances in metres, focal length in mm, CoC in mm).
    double gDistance = 8.0; // focus distance
    int gFocale = -1;       // -1: not yet read from the focal-length box
    double gOuverture = 0;  // f-number
    double gCoC = 0;        // circle of confusion in force
    double gHyperfocale = 0;
    double gDppn = 0; // near limit
    double gDdpn = 0; // far limit, -1 for infinity

    // The selected format, in the form the circle-of-confusion modes need.
    int sensorWidth = 0;  // long side, whole mm
    int sensorHeight = 0; // short side, whole mm
    double resoWidth = 0; // larger pixel count; 0 = no pixel data
    double resoHeight = 0;
    int support_CoC = 0; // 1730 for film, 1442 otherwise

    // Profile table, filled once at start-up.
    std::array<CameraProfile, kProfileRows> CameraProfilesList{};
    int gTotalCameraProfile = 0;
    QString fnum; // group folders found by the loader (empty: none)
    QString fsensor;
    QString fargent;

    // Drawing parameters.
    int gSliderScale = 1000; // distance-slider units per metre
    int gMarge = 100;
    int gDecalTop = 50;
    double gRealsize_Perso = 0;
    double BC_1 = 0; // real height of the framed scene at the focus distance (m)
    double BC_2 = 0; // real width of the framed scene at the focus distance (m)
    double facteurLocalViseur = 0;
    int RealViseurWidth = 0;
    int RealViseurHeight = 0;
};

// Application-wide values.
struct GlobalsModule {
    bool gQuitNow = false;
};

// State fields the main window keeps; they live here so that the calculation pass, the
// circle-of-confusion modes and their tests run without a window.
struct MainWindowState {
    int gCoC_type = 0;        // 0 Zeiss formula, 1 alternative, 2 pixels, 3 calculated (CocModes.h)
    double calculatedCoC = 0; // the CoC calculator's last accepted result in mm; 0: none yet
    int ecart = 0;
};

struct AppState {
    bool gSplashscreen_first = true;
};

inline const QString kMyAppName = QStringLiteral("A propos de Tavlor...");
// kMyAppName in the user's language; read when the menu is built, after the translator is in.
QString aboutMenuText();

extern EngineModule Module_engines;
extern GlobalsModule globals;
extern MainWindowState mainWindowState;
extern AppState appState;

// Puts every engine variable back to its start value, empties the profile table and shows
// distances in metres again (DistanceUnits.h).
void resetEngineState();

// Releases the folder handles and the profile table at shutdown.
void releaseEngineState();

inline void inc(int& value) { ++value; }

} // namespace tavlor
