// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tavlor {

// The file and print dialogs, where a person names the file to read or write or chooses the
// printer. The program writes and reads files only through them. The desktop dialogs are in
// force unless another chooser is installed; tests install one that answers for the person.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to open, or an empty text when the person cancels.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // The file to write, starting from the proposed name, or an empty text when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                 const QString& filter) = 0;
    // The print dialog on `printer` (which also prints to a PDF file); true to print.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The chooser in force: the desktop dialogs unless another one is installed.
FileChooser& fileChooser();
// Installs `chooser` (not owned) and returns the previous one; nullptr restores the desktop one.
FileChooser* setFileChooser(FileChooser* chooser);

// A file name made of the camera and the lens, as save dialogs propose it:
// "Full Frame 36 x 24 50 mm f4.5.pdf". Characters no file name may hold become "-".
QString proposedFileName(const QString& camera, int focal, double aperture, const QString& extension);

} // namespace tavlor
