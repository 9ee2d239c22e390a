/*
 * Builds a plain form window with a camera menu, a heading for focal length and aperture, and one
 * caption and value row per result label. Choosing a camera clears the engine's focal length and
 * passes the item's tag to applyCameraSelection, with this window as its fields. selectedProfile
 * maps the current item's tag to a row of the engine's profile list.
 */
#include "StartWindow.h"

#include "CameraSelection.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"

#include <QFormLayout>

namespace tavlor {

StartWindow::StartWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tavlor panel"));
    setStyleSheet(QStringLiteral("QWidget { background: #3d3d3d; color: #ffffff; }"
                                 "QLabel[role=\"caption\"] { color: #bfbfbf; }"
                                 "QComboBox { background: #2a2a2a; }"));
    auto* form = new QFormLayout(this);
    cameras_ = new QComboBox;
    // Separator entries become combo separators. Every other entry keeps its tag as item data,
    // which selectedProfile and the change handler read back.
    for (const CameraMenuEntry& entry : cameraMenuEntries()) {
        if (entry.separator)
            cameras_->insertSeparator(cameras_->count());
        else
            cameras_->addItem(entry.text, entry.tag);
    }
    form->addRow(new QLabel(QStringLiteral("Camera or Sensor Type")), cameras_);
    heading_ = new QLabel;
    infos_ = new QLabel;
    infos_->setStyleSheet(QStringLiteral("color: #e9e9e9;"));
    coc_ = new QLabel;
    form->addRow(heading_);
    form->addRow(infos_);
    form->addRow(new QLabel(QStringLiteral("CoC :")), coc_);

    const char* captions[kResultLabelCount] = {
        "Hyperfocal distance :", "Start Focus :", "Focus point :", "End Focus :",
        "Depth of field :", "In front of the subject :", "Behind the subject :",
        "Angle of view :", "Crop factor :", "24x36 equivalent :"};
    for (int i = 0; i < kResultLabelCount; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(captions[i]));
        caption->setProperty("role", QStringLiteral("caption"));
        // Each value shows the same placeholder until setText replaces it.
        values_[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("Sans_titre"));
        form->addRow(caption, values_[static_cast<std::size_t>(i)]);
    }

    connect(cameras_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means the box has no current item, so there is no tag to apply.
        if (index < 0)
            return;
        Module_engines.gFocale = -1; // a built-in lens may change the focal length
        applyCameraSelection(*this, cameras_->itemData(index).toInt());
        updateHeading();
    });
    // A negative result means no camera entry exists: nothing is selected and the heading keeps
    // its start texts, 50 and 4.5.
    const int first = firstCameraEntry(cameraMenuEntries());
    if (first >= 0) {
        cameras_->setCurrentIndex(first);
        if (first == 0) // setCurrentIndex(0) on a fresh box raises no change
            Q_EMIT cameras_->currentIndexChanged(0);
    }
    updateHeading();
}

const CameraProfile* StartWindow::selectedProfile() const
{
    const int index = cameras_ ? cameras_->currentIndex() : -1;
    if (index < 0)
        return nullptr;
    const int row = cameras_->itemData(index).toInt();
    // A tag outside the profile table, such as a negative one, yields no profile instead of an
    // out-of-range index.
    if (row < 0 || row >= EngineModule::kProfileRows)
        return nullptr;
    return &Module_engines.CameraProfilesList[static_cast<std::size_t>(row)];
}

void StartWindow::setText(ResultLabel label, const QString& text)
{
    values_[static_cast<std::size_t>(label)]->setText(text);
}

void StartWindow::setHelpTag(ResultLabel label, const QString& tag)
{
    values_[static_cast<std::size_t>(label)]->setToolTip(tag);
}

void StartWindow::setFocalBoxText(const QString& text)
{
    focal_ = text;
    Module_engines.gFocale = wholePart(leadingValue(text));
}

void StartWindow::setApertureBoxText(const QString& text) { aperture_ = text; }

void StartWindow::updateHeading()
{
    // This reads the stored texts, so the heading changes only at construction and after a camera
    // change. The setters do not call it.
    heading_->setText(QStringLiteral("Focal %1 mm, f/%2").arg(focal_, aperture_));
}

} // namespace tavlor
