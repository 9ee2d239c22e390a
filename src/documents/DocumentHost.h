// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Configuration.h"

#include <QImage>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace tavlor {

// The lens in force in the main window, as the chart and the table read it.
struct LensState {
    QString camera;                          // the camera menu's text
    int focal = 0;                           // mm, the focal length in force
    std::optional<std::pair<int, int>> zoom; // a zoom's range, when one is chosen
    double aperture = 0;                     // f-number in force
    double widestAperture = 0;               // what the lens opens to: the first table row
    bool reaches32 = false;                  // the lens closes beyond f/22
    double coc = 0;                          // mm
    double focus = 0;                        // m
};

// What a printed configuration shows: a heading, the settings and every result as caption and
// text, the scene with its ruler and the viewfinder.
struct PrintedConfiguration {
    QString heading;
    std::vector<std::pair<QString, QString>> lines;
    QImage scene;
    QImage ruler;
    QImage viewfinder;
};

// What the file commands, the chart and the table reach of the main window.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // The parent of the dialogs and the windows.
    virtual QWidget* documentParent() = 0;
    // The window's inputs as a configuration file keeps them.
    virtual Configuration currentConfiguration() const = 0;
    virtual bool hasCamera(const QString& name) const = 0;
    // Sets every input of `configuration` through the window's own controls, as a person's input
    // would, and runs what they run; a camera not in the menu is left as it is.
    virtual void applyConfiguration(const Configuration& configuration) = 0;
    virtual PrintedConfiguration printedConfiguration() const = 0;
    virtual LensState lens() const = 0;
    // Opens the photo at `path` in the Photo window and sets the window from it (PhotoWindow.h).
    virtual void openPhoto(const QString& path) = 0;
};

} // namespace tavlor
