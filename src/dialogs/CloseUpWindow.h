// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeAnnouncer.h"
#include "CloseUp.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlor {

class DialogHost;

// Close-up and macro work beside the main window: from a magnification (or the field it frames),
// the lens's pupil magnification, a teleconverter, extension tubes and a close-up lens, the
// working f-number, the close-up and wave-optics depths, diffraction, the field, a focus-rail plan
// and the aperture for a depth. It follows the main window's focal length, aperture, CoC, format
// and unit once the event that ran a pass has been handled; it changes the main window only
// through "Apply the teleconverter", by the paths typed values take. Every box recomputes however
// its text changed. Closing discards it.
class CloseUpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CloseUpWindow(DialogHost& host, QWidget* parent = nullptr);

    static CloseUpWindow& showWindow(DialogHost& host);
    static CloseUpWindow* instance();

    // Reads the main window's settings and rewrites every answer.
    void refresh();
    // Puts the accessories' magnification into the magnification box.
    void useAccessories();
    // Sets the main window's focal length to k·f and its aperture to k·N.
    void applyTeleconverter();

    QLineEdit* box(CloseUpBox which) const { return boxes_[static_cast<std::size_t>(which)].edit; }
    QLabel* converterLines[2] = {};
    QLabel* lensLines[5] = {}; // working f-number, depth, wave-optics depth, Airy disc, sharpest
    QLabel* diffractionLine = nullptr;
    QLabel* fieldLine = nullptr;
    QLabel* accessoryLines[2] = {}; // magnification from the accessories, working distance
    QLabel* railLines[2] = {};      // step, frames
    QLabel* apertureLine = nullptr;
    QLabel* settingsReason = nullptr; // why there are no figures at the main window's settings
    QLabel* magnificationReason = nullptr;
    QLabel* lensReason = nullptr;
    QLabel* railReason = nullptr;
    QLabel* depthReason = nullptr;
    QPushButton* useButton = nullptr;
    QPushButton* applyButton = nullptr;

private:
    struct Box {
        QLineEdit* edit = nullptr;
        double good = 0;          // the last value read without fault
        bool empty = false;       // an optional box left empty
        QString error;            // the fault of what it holds now
        QLabel* reason = nullptr; // where its section says why
    };

    QWidget* addBox(CloseUpBox which, QLabel* reason);
    void edited(CloseUpBox which);
    void setBoxText(CloseUpBox which, const QString& text);
    CloseUpInputs inputs() const;
    void showAnswers();

    DialogHost& host_;
    std::array<Box, kCloseUpBoxCount> boxes_;
    CloseUpSettings settings_;
    bool writing_ = false; // the window itself is setting a box's text
    SpokenAnswers answers_{this};
};

} // namespace tavlor
