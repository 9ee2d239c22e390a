// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeAnnouncer.h"
#include "Comparison.h"
#include "Configuration.h"
#include "DistanceUnits.h"

#include <QDialog>

#include <array>

class QComboBox;

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tavlor {

class CameraBox;
class DialogHost;

// The rows of figures, each shown for both setups.
enum class CompareRow {
    Hyperfocal,
    Near,
    Far,
    Depth,
    Before,
    After,
    Blur,
    Field,
    Angle,
    EquivalentFocal,
    EquivalentAperture
};
inline constexpr int kCompareRowCount = 11;

// Two setups side by side: A is the main window's, live and read-only here; B has its own camera,
// focal length, aperture, focus distance and CoC. The match buttons set B's aperture or distance
// so that its depth of field, background blur or framing is A's; Swap puts B into the main
// window by the paths typed values take, and A into B. It follows the main window once the event
// that ran a pass has been handled, and keeps B while open. Closing discards it.
class CompareWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CompareWindow(DialogHost& host, QWidget* parent = nullptr);

    static CompareWindow& showWindow(DialogHost& host);
    static CompareWindow* instance();

    // Reads A from the main window and rewrites every figure.
    void refresh();
    void sameDepth();
    void sameBlur();
    void sameFraming();
    void swap();

    // B's setup as a configuration keeps it, and back (a camera the list lacks keeps B's).
    ComparedSetup setupB() const;
    void setSetupB(const ComparedSetup& setup);
    // The main window's setup in the same form.
    ComparedSetup setupA() const;

    QLabel* figure(CompareRow row, int column) const { return figures_[static_cast<std::size_t>(row)][column]; }
    CameraBox* cameraB = nullptr;
    QLineEdit* focalB = nullptr;
    QSlider* zoomB = nullptr;
    QLineEdit* apertureB = nullptr;
    QLineEdit* distanceB = nullptr;
    QComboBox* cocB = nullptr;
    QLineEdit* background = nullptr;
    QLabel* setupLinesA[5] = {}; // camera, focal length, aperture, focus distance, CoC
    QLabel* cocValueB = nullptr;
    QLabel* reasonB = nullptr;
    QLabel* matchLine = nullptr; // what the last match did
    QPushButton* depthButton = nullptr;
    QPushButton* blurButton = nullptr;
    QPushButton* framingButton = nullptr;
    QPushButton* swapButton = nullptr;

private:
    // A value behind a box: exact where the window wrote it, else as typed.
    struct Entry {
        double value = 0;
        QString written;
    };

    void cameraChosen();
    void edited();
    void writeEntry(QLineEdit* box, Entry& entry, double value, const QString& text);
    void fillCocModes();
    const CameraProfile* profileB() const;
    double cocOfB() const;
    CompareSetup compareA() const;
    CompareSetup compareB() const;
    double backgroundMetres() const;
    void showFigures();
    void matched(const QString& what, const QString& value, const QString& problem);

    DialogHost& host_;
    std::array<std::array<QLabel*, 2>, kCompareRowCount> figures_{};
    QLabel* unitLabels_[2] = {}; // of B's focus distance and of the background
    Entry aperture_;
    Entry distance_;
    Entry background_;
    bool backgroundTyped_ = false;
    int focal_ = 50;
    QString focalError_, apertureError_, distanceError_, backgroundError_;
    bool writing_ = false;
    DistanceUnit shownUnit_ = distanceUnit();
    QString matchLead_; // said before B's figures after a match
    SpokenAnswers answers_{this};
};

} // namespace tavlor
