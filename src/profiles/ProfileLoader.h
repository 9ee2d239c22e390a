// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tavlor {

// Fills Module_engines.CameraProfilesList and gTotalCameraProfile from the profile group
// folders of the data folder (resourcesFolder()), and sets fsensor, fargent and fnum.
// Runs once at start-up. Without a data folder it tells the user and quits the application.
void loadDataProfile();

// The same from the data folder `dataFolder`. An empty path means that no folder could be
// formed at all.
void loadDataProfile(const QString& dataFolder);

// What the last load could not read, as one message: no profile at all, the files that hold no
// readable profile and the profiles beyond the table's last row, each file named by its group
// folder and name. Empty when everything was read, and after a load that already told the user
// (no data folder). Loading itself shows nothing of this.
QString profileLoadReport();

// Beeps and shows profileLoadReport() through feedback(), once: later calls say nothing until
// the next load. Start-up calls it when the main window is up.
void reportProfileLoadProblems();

} // namespace tavlor
