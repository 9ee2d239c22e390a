#include "StartWindow.h"

#include <QFormLayout>

namespace tavlor {

StartWindow::StartWindow(const CameraProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile)
{
    setWindowTitle(QStringLiteral("Tavlor panel"));
    setStyleSheet(QStringLiteral("QWidget { background: #3d3d3d; color: #ffffff; }"
                                 "QLabel[role=\"caption\"] { color: #bfbfbf; }"));
    auto* form = new QFormLayout(this);
    const char* captions[kResultLabelCount] = {
        "Hyperfocal distance :", "Start Focus :", "Focus point :", "End Focus :",
        "Depth of field :", "In front of the subject :", "Behind the subject :",
        "Angle of view :", "Crop factor :", "24x36 equivalent :"};
    auto* heading = new QLabel(QStringLiteral("%1 — focal %2 mm, f/%3")
                                   .arg(profile_.modelName, focal_, aperture_));
    form->addRow(heading);
    for (int i = 0; i < kResultLabelCount; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(captions[i]));
        caption->setProperty("role", QStringLiteral("caption"));
        values_[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("Sans_titre"));
        form->addRow(caption, values_[static_cast<std::size_t>(i)]);
    }
}

void StartWindow::setText(ResultLabel label, const QString& text)
{
    values_[static_cast<std::size_t>(label)]->setText(text);
}

void StartWindow::setHelpTag(ResultLabel label, const QString& tag)
{
    values_[static_cast<std::size_t>(label)]->setToolTip(tag);
}

} // namespace tavlor
