// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogHost.h"
#include "DragAnchor.h"
#include "WindowFields.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QSlider;
class QStackedWidget;

namespace tavlor {

class ChangeAnnouncer;

class ApertureDialControl;
class Canvas;
class CanvasButton;
class DocumentHost;
class CustomCanvasSlider;
class CustomCheckBox;

// The application's one working window: every input, result, the scene and the viewfinder at
// fixed places on an 892 x 740 content area. It is the calculation pass's window fields.
class MainWindow final : public QMainWindow, public WindowFields, public DialogHost {
    Q_OBJECT

public:
    // The single instance; the first call creates it (the profile table must be loaded).
    static MainWindow& instance();
    // The application font the layout is sized for; set once before the window is created.
    static void useLayoutFont();
    ~MainWindow() override;

    // The window's open step: start aperture, dial, first full pass, slider, CoC submenu.
    void open();

    // Focus at the hyperfocal distance (the "Go to hyperfocal" command and the hyperfocal link).
    void goToHyperfocal() override;
    // Turns a distance text into gDistance within the slider's limits; no pass is run here.
    void FocusDistance_ControlCenter(const QString& text);
    // Composes the aperture dial for the current `ecart` into CanvasAperture.
    void DrawAperture();

    // Controls, by the names every part of the program uses.
    Canvas* Canvas1 = nullptr;
    Canvas* Canvas2 = nullptr;
    Canvas* Canvas3 = nullptr;
    Canvas* Canvas4 = nullptr;
    Canvas* Canvas5 = nullptr;
    Canvas* Canvas6 = nullptr;
    Canvas* Canvas7 = nullptr;
    Canvas* Canvas8 = nullptr;
    Canvas* Canvas9 = nullptr;
    Canvas* Canvas10 = nullptr;
    Canvas* Canvas11 = nullptr;
    Canvas* Canvas12 = nullptr;
    Canvas* Canvas13 = nullptr;
    Canvas* Canvas15 = nullptr;
    Canvas* Canvas16 = nullptr;
    Canvas* Canvas17 = nullptr;
    Canvas* Canvas18 = nullptr;
    Canvas* Canvas19 = nullptr;
    ApertureDialControl* CanvasAperture = nullptr;
    Canvas* CanvasViseur = nullptr;
    CanvasButton* ButNext = nullptr;
    CanvasButton* ButPrevious = nullptr;
    CustomCanvasSlider* CanvasSlider1 = nullptr;
    CustomCheckBox* PdCcolor = nullptr;
    CustomCheckBox* Back3D = nullptr;
    CustomCheckBox* BackGround = nullptr;
    CustomCheckBox* FlouEngine = nullptr;
    CustomCheckBox* dynamicflou = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QSlider* SliderFocalRange = nullptr;
    QStackedWidget* PagePanelInfos = nullptr;
    QLabel* LabelTitleWindow = nullptr;
    QLabel* LabelFocalRange = nullptr;
    QLabel* CameraInfos = nullptr;
    QLabel* Label_Cadre = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;

    // True while the distance slider is in charge: a press on it, the scene or the ruler sets
    // it, and while it is set the slider's value becomes the focus distance; otherwise the
    // slider follows the focus distance.
    bool slider_focus = false;

    // What the file commands, the chart and the table reach of this window.
    DocumentHost& documents() { return *documents_; }

    QLabel* resultLabel(ResultLabel label) const { return results_[static_cast<std::size_t>(label)]; }

    // WindowFields
    QString focalBoxText() const override;
    QString apertureBoxText() const override;
    const CameraProfile* selectedProfile() const override;
    void setText(ResultLabel label, const QString& text) override;
    void setHelpTag(ResultLabel label, const QString& tag) override;
    void setDistanceSliderRange(int maximum, double minimum, double limitMinimum) override;
    void Create_simulation() override;
    void setCocText(const QString& text) override;
    void setCocHelpTag(const QString& tag) override;
    void setCameraInfos(const QString& text) override;
    void setCameraPicture(const QImage* picture) override;
    void setFocalBoxText(const QString& text) override;
    void setFocalBoxEnabled(bool enabled) override;
    void setApertureBoxText(const QString& text) override;
    bool typeFocalLength(const QString& text) override;
    bool moveZoomTo(int mm) override;
    bool selectCameraRow(int row) override;
    void setApertureBoxEnabled(bool enabled) override;
    void initViseur() override;
    void refreshViseur() override;
    void refreshDistanceSlider() override;

    // DialogHost
    QWidget* hostWindow() override { return this; }
    QWidget* focusDistanceLabel() override;
    double sliderLimitMinimum() const override;
    int sliderMaximum() const override;
    void distanceEntered(double metres) override;
    void useCalculatedCoC(double coc) override;
    void distanceUnitChanged() override;
    void chooseCocMode(int mode) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    MainWindow();
    void buildControls();
    void nameForAssistiveTechnology();
    void openControls();
    void connectHandlers();

    void focalTextChanged();
    void focalSliderChanged(int value);
    void apertureTextChanged();
    void cameraChanged();
    void sliderValueChanged();
    void showPage(int page);
    void pagingButtonsFollow();
    void nameDistanceSlider();
    // The results a screen reader says after a change made with the control that has the focus.
    QString spokenSummary(QWidget* focus) const;
    // Shows every fixed picture, the camera picture and the aperture dial in the version for the
    // screen the window is on (the paging buttons choose theirs as they paint).
    void showPicturesForScreen();

    QWidget* content_ = nullptr;
    bool apertureTypingDone_ = false;
    // The last aperture text the box accepted: what every pass reads while the box holds a
    // number still being typed ("", "0", "0.").
    QString acceptedAperture_;
    std::array<QLabel*, kResultLabelCount> results_{};
    // The canvases that show a fixed catalogue picture, with its accessor.
    std::vector<std::pair<Canvas*, QImage* (*)()>> screenPictures_;
    // The camera picture last shown (null: none, the "no picture" picture shows).
    QImage cameraPicture_;
    ChangeAnnouncer* announcer_ = nullptr;
    DragAnchor focusDrag_; // of a drag on the scene or the ruler
    std::unique_ptr<DocumentHost> documents_;
};

} // namespace tavlor
