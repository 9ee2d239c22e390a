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

} // namespace tavlor
