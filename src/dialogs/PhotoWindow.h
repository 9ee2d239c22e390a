// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeAnnouncer.h"
#include "PhotoPlan.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tavlor {

class DialogHost;

// What a photo sets in the main window, through the paths typed values take: the camera's row
// first, then the focal length (moving a zoom's slider within its range), the aperture, and the
// focus distance only where the file gives one. One line per setting says what was done; `note`
// gets what the person should be told (a body not in the list, a setting that could not be
// taken).
QStringList applyPhotoPlan(DialogHost& host, const PhotoPlan& plan, QStringList* notes = nullptr);

// Opens the photo at `path`: read on a worker thread while the windows stay usable (a newer
// opening replaces one still reading), then applied to the main window and shown in the Photo
// window. A file that cannot be read changes nothing and is told in one message.
void openPhotoFile(DialogHost& host, const QString& path);
// True while a photo is being read.
bool photoBeingRead();

// The Photo window, modeless beside the main window: the picture small, its file name, each
// figure read with where it came from, and what the main window took of them.
class PhotoWindow final : public QDialog {
    Q_OBJECT
public:
    explicit PhotoWindow(DialogHost& host, QWidget* parent = nullptr);

    static PhotoWindow& showWindow(DialogHost& host);
    static PhotoWindow* instance();

    // Shows what was read of `path` and what was applied.
    void showPhoto(const QString& path, const PhotoFacts& facts, const PhotoPlan& plan, const QStringList& applied);

    QLabel* picture = nullptr;
    QLabel* fileLine = nullptr;
    QLabel* readLines[7] = {};    // camera, lens, focal length, aperture, 35 mm equivalent, sensor, focus distance
    QLabel* appliedLines[4] = {}; // camera, focal length, aperture, focus distance
    QPushButton* openButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Says the last photo's summary once this window is the active one.
    void sayWhenActive();

    DialogHost& host_;
    SpokenAnswers answers_{this};
    // A photo's summary not yet said: the photo is read while the file dialog or the main
    // window has the focus, and the window opens afterwards, so it waits for the activation
    // (what a window in the background is given counts as known, and is never said).
    QString unsaid_;
};

} // namespace tavlor
