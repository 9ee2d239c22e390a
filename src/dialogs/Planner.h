// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeAnnouncer.h"
#include "DistanceUnits.h"
#include "EntryBox.h"
#include "Planning.h"
#include "PrintCoc.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tavlor {

class DialogHost;

// The planner: a modeless window beside the main window that answers what comes after its
// figures: diffraction at the aperture in use, the focus and aperture that make two distances
// the limits of sharpness, the blur of a background and a foreground in numbers, and a focus
// stack. It follows the calculation passes, once the event that ran them has been handled; it
// changes the main window only through Apply, which takes the paths a person's input takes (the
// distance popup's and the aperture box's). Distances are shown and typed in the unit in force.
// While it is the active window, each section says its new answer in words once the person
// stops typing. Closing discards it: the next opening starts again from the window's state.
class Planner final : public QDialog {
    Q_OBJECT
public:
    explicit Planner(DialogHost& host, QWidget* parent = nullptr);

    // Shows the shared planner beside the host window, creating it first if needed, and brings
    // it to the front.
    static Planner& showWindow(DialogHost& host);
    // The shared planner if it is open, else nullptr.
    static Planner* instance();

    // Reads the engine state and rewrites every section; boxes not yet typed into follow the
    // window (the limits, twice and half the focus distance).
    void refresh();
    // Sets the main window's focus distance and aperture to the solved ones, or says why not.
    void apply();
    // Puts the stacking table on the clipboard, tab-separated, with its header.
    void copyTable();
    // Puts the CoC for the print in force, as the CoC calculator's result.
    void usePrintCoc();

    QLineEdit* box(PlannerBox which) const { return boxes_[static_cast<std::size_t>(which)].edit; }
    QLabel* diffractionLines[6] = {}; // Airy disc, diffraction at the CoC, sharpest zone, 3 limits
    QLabel* diffractionNote = nullptr;
    QLabel* solverReason = nullptr;
    QLabel* solverLines[4] = {}; // focus, aperture, near and far limits
    QLabel* solverNotes = nullptr;
    QLabel* blurReason = nullptr;
    QLabel* blurLines[2] = {}; // background, foreground
    QLabel* stackReason = nullptr;
    QLabel* stackShots = nullptr;
    QTableWidget* stackTable = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* copyButton = nullptr;
    QComboBox* printBoxes[3] = {}; // print long side, viewing distance, eyesight
    QLabel* printReason = nullptr;
    QLabel* printLines[3] = {}; // blur on the print, enlargement, CoC
    QPushButton* useCocButton = nullptr;

private:
    // A distance box: what it shows while untyped, and the value behind its text.
    struct Box {
        EntryBox* edit = nullptr;
        QLabel* unit = nullptr;
        std::function<double()> follows; // the value shown until the user types
        bool typed = false;
        double metres = 0; // the value of `written`, exact where the planner wrote it
        QString written;   // the last text that was a valid distance
        QString hint;      // for assistive technology: the unit, and how to write infinity
    };

    QWidget* addBox(PlannerBox which, std::function<double()> follows);
    DistanceEntry entry(PlannerBox which) const;
    void edited(PlannerBox which);
    void showEntryFault(std::initializer_list<PlannerBox> boxes, int faulty, const QString& reason,
                        QLabel* reasonLabel);
    PlannerSettings settings() const;
    SolverReport solve() const;
    void showSections();
    PrintCocReport printCoc() const;

    DialogHost& host_;
    std::array<Box, 6> boxes_;
    SpokenAnswers answers_{this};
    std::vector<QStringList> shownRows_;
    DistanceUnit shownUnit_ = DistanceUnit::Metres;
};

} // namespace tavlor
