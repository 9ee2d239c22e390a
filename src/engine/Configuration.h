// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DistanceUnits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace tavlor {

// What a configuration file holds: the window's inputs as a person set them. The camera is kept
// by its menu name, so that a file outlives new cameras and reordered lists; numbers typed in
// the boxes are kept as their text with a point for the decimal separator, so that "3.0" comes
// back as "3.0" and a file reads alike in every locale.
// The second setup of the Compare window, kept while that window is open: the same inputs as the
// window's, and its own CoC mode (ComparedCoc).
enum ComparedCoc {
    kComparedZeiss = 0,
    kComparedOnePixel = 1,
    kComparedPixels = 2,
    kComparedAsA = 3,
    kComparedCalculated = 4
};
struct ComparedSetup {
    QString camera;
    QString focal;
    int zoomFocal = 0;
    QString aperture;
    double distance = 8.0;
    int cocMode = kComparedZeiss;

    friend bool operator==(const ComparedSetup&, const ComparedSetup&) = default;
};

struct Configuration {
    static constexpr int kVersion = 1;
    static constexpr int kToggleCount = 5;

    QString camera;           // the camera menu's text of the selected item
    QString focal;            // the focal-length box: "50" or a zoom range "24-70"
    int zoomFocal = 0;        // the focal slider's position within a zoom range; 0 for a prime
    QString aperture;         // the aperture box: "4.5"
    double distance = 8.0;    // focus distance, metres
    int cocMode = 0;          // CocMode
    double calculatedCoC = 0; // mm; 0 when the CoC calculator has given none
    // DoF coloured, 3D effect, Background, Realtime Blur, Gradient effect.
    std::array<bool, kToggleCount> toggles{true, true, true, true, true};
    DistanceUnit unit = DistanceUnit::Metres;
    // Written only while the Compare window is open. Version 1 readers pass over members they do
    // not know, so a file with it still opens in them.
    std::optional<ComparedSetup> compared;

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

// The captions of the five toggles, in the order of Configuration::toggles; the file names
// them so.
const std::array<QString, Configuration::kToggleCount>& toggleNames();

// The limits a file's values must keep; the window's own inputs keep the same.
inline constexpr double kMinAperture = 0.6;
inline constexpr double kMaxAperture = 256;
inline constexpr int kMinFocal = 1;
inline constexpr int kMaxFocal = 5000;
inline constexpr double kMinDistance = 0.4;
inline constexpr double kMaxDistance = 50;
inline constexpr double kMaxCalculatedCoC = 10;
// A configuration is a few hundred bytes: a file larger than this is no configuration.
inline constexpr qsizetype kLargestConfiguration = 64 * 1024;

// The file's text: UTF-8 JSON with the format's name and version.
QByteArray writeConfiguration(const Configuration& configuration);

// Reads a file's bytes. Either a configuration whose every value is within its limits, or the
// problem, in a sentence a person can act on. Any bytes at all are read without harm.
struct ConfigurationRead {
    std::optional<Configuration> configuration;
    QString problem;
};
ConfigurationRead readConfiguration(QByteArrayView bytes);

// A number as the window writes it, with the point for its decimal separator ("4,5" -> "4.5").
QString withPointSeparator(const QString& localeText);

} // namespace tavlor
