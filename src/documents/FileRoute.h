// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tavlor {

class DocumentHost;

// The one way in for files handed to Tavlor from outside its dialogs: named on the command line,
// dropped on the window, opened from a file manager. Each file is asked what kind it is, and
// the reader of that kind opens it as its own menu command would once a file is chosen.
//
// A new kind of file joins by a value here, the rule that recognises it in fileKind() and its
// reader in openFile(); the callers stay as they are.
enum class FileKind {
    Configuration, // a saved window state, "*.tavlor"
    Photo,         // a picture whose camera settings are read: JPEG, TIFF, raw files, HEIF
};

// The kind of the file at `path`, from its name: a photo by its suffix, whatever its case. Every
// name no other kind claims is taken for a
// configuration, as Open configuration takes any file it is given: the configuration reader then
// says why a file is not one, in the words the menu uses.
FileKind fileKind(const QString& path);

// Opens one file by its kind. Returns what the user should be told about it (why it was not
// opened, or what of it was left out), empty when it opened without a word to say. A photo is
// read on a worker thread and says what there is to say once read.
QString openFile(DocumentHost& host, const QString& path);

// Opens every file in order, so that of several configurations the last one that opens wins.
// Whatever there is to say about them is said at the end, once, in one message that names each
// file concerned: one message box, not one per file.
void openFiles(DocumentHost& host, const QStringList& paths);

} // namespace tavlor
