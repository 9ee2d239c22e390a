// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace tavlor {

class DocumentHost;
class MenuBar1;

// Registers the file commands and the two tools windows on the menu bar: "Open
// configuration...", "Open photo...", "Save configuration...", "Print configuration...", "Depth-of-field
// chart..." and "Hyperfocal table...". Every handler reports the command as handled.
void AddDocumentHandlers(MenuBar1& menuBar, DocumentHost& host);

// The commands themselves, as the menu runs them.
void saveConfiguration(DocumentHost& host);
void openConfiguration(DocumentHost& host);
// Asks for a photo, with the photos Tavlor reads as the filter, and opens it.
void openPhoto(DocumentHost& host);
void printConfiguration(DocumentHost& host);

// Opens the configuration at `path` as Open configuration does once a file is chosen: applies it,
// or leaves the window as it was and says why.
void openConfigurationFile(DocumentHost& host, const QString& path);

// The same without a word to the user: returns what openConfigurationFile would say (why the file
// was not opened, or that its camera is unknown and was left as it was), empty when there is
// nothing to say. For callers that open several files and speak once for all of them.
QString applyConfigurationFile(DocumentHost& host, const QString& path);

} // namespace tavlor
