// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tavlor {

// The places where the resources folder (profile group folders and assets) may be, in the
// order they are tried:
//  - an application bundle: "resources" beside the package for a debug build, else
//    "Resources" in the parent of the executable's folder;
//  - <executable folder>/../share/tavlor, which is both the build tree and an installed prefix;
//  - the platform's standard application data folders, each with "tavlor".
QStringList resourcesFolderCandidates(const QString& executablePath);

// The first candidate that exists for the running executable, or an empty string.
// A folder set with setResourcesFolderOverride wins over the search.
QString resourcesFolder();

// Points resourcesFolder() at a folder of the caller's choice; an empty text restores the search.
void setResourcesFolderOverride(const QString& folder);

} // namespace tavlor
