// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavlor {

class WindowFields;

// One entry of the camera menu: a profile (text and the row number as its tag) or a separator.
struct CameraMenuEntry {
    QString text;
    int tag = -1;
    bool separator = false;
    // The bodies it serves, each in full, the one it is listed under first, then the other names
    // the row answers to without showing them (a former spelling, a body left out of a long name).
    QStringList names;
};

// The camera menu built from the profile table: listed rows only, "--" rows as separators.
std::vector<CameraMenuEntry> cameraMenuEntries();

// The bodies one menu text serves, each written in full. A row shared by bodies of the same
// figures names them separated by " / ", the later ones without the words they share with the
// first: its words before the model, the first word holding a digit ("Sony A7 III / A7C" serves
// the Sony A7C, "Canon EOS 250D / Rebel SL3" the Canon EOS Rebel SL3). A later name whose
// first word is one of `makers` stands whole ("Olympus Tough TG-6 / OM System TG-7").
QStringList cameraNames(const QString& text, const QSet<QString>& makers = {});

// The first word of every camera's name in the profile table: the makers a later name of a
// shared row may start with.
QSet<QString> cameraMakers();

// The entry selected when the menu opens: the first that is not a separator, or -1.
int firstCameraEntry(const std::vector<CameraMenuEntry>& entries);

// "21.03MP" from the pixel counts of the two sides.
QString sensorSize(int height, int width);

// The photosite pitch: along the short side, then along the long side, in micrometres.
QString photositeSize(double sensorHeight, double sensorWidth, double pixelsHeight, double pixelsWidth);

// The information panel text of a profile row.
QString cameraInfosText(int row);

// Makes profile row `row` the current one: the engine's format and pixel data, the panel's text
// and picture, the circle of confusion for the new format, the built-in lens presets of the
// focal and aperture boxes, then a calculation, the viewfinder and the distance slider.
void applyCameraSelection(WindowFields& window, int row);

} // namespace tavlor
