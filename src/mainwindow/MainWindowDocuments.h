// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentHost.h"

#include <memory>

namespace tavlor {

class MainWindow;

// The main window as the file commands, the chart and the table see it: its inputs read as a
// configuration and set again through its own controls, its texts and pictures for printing.
std::unique_ptr<DocumentHost> makeDocumentHost(MainWindow& window);

// Files dragged from a file manager and dropped anywhere on the window open through the file
// route, as if named on the command line. A drop that carries no local file is left to the
// widget under it (text dropped on a box stays text).
void acceptFileDrops(MainWindow& window, DocumentHost& host);

} // namespace tavlor
