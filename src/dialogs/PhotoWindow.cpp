// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoWindow.h"

#include "CloseUp.h"
#include "DialogHost.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formatting.h"
#include "MenuBar1.h"
#include "SpokenText.h"
#include "ToolWindowParts.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace tavlor {
namespace {

// The single Photo window, held as a QPointer so that it reads null once the window, which deletes
// itself on close, is destroyed. Both showWindow and instance go through it.
QPointer<PhotoWindow> g_photo;
// The reading in progress, if any: a newer opening takes its place, and the older one's facts
// are dropped when they come.
QPointer<QFutureWatcher<PhotoFacts>> g_reading;

// The line takes one of three forms. A figure with a value shows the figure's text and where it
// was read. A figure with no value and no source shows only why it is absent. A figure with no
// value but a source also says where it was looked for.
QString figureLine(const QString& caption, const PhotoFigure& f)
{
    //: %1 is a caption ("Aperture"), %2 its value, %3 where in the photo it was read
    if (f.value)
        return PhotoWindow::tr("%1: %2, from %3").arg(caption, f.text, f.source);
    // A value the photo does not hold at all was looked for nowhere: the reader gives it no source.
    //: %1 is a caption ("Aperture"), %2 why the photo has no value
    if (f.source.isEmpty())
        return PhotoWindow::tr("%1: %2").arg(caption, f.absent);
    //: %1 is a caption ("Aperture"), %2 why the photo has no value, %3 where in the photo it was looked for
    return PhotoWindow::tr("%1: %2, in %3").arg(caption, f.absent, f.source);
}

// The range form needs the near focus, the far focus and the distance value all at once. If any is
// missing, the single distance line is shown instead.
QString distanceLine(const PhotoFacts& facts)
{
    if (facts.nearFocus && facts.farFocus && facts.distance.value)
        //: %3 is where in the photo the distances were read
        return PhotoWindow::tr("Focus distance: between %1 and %2, from %3")
            .arg(distanceText(*facts.nearFocus), distanceText(*facts.farFocus), facts.distance.source);
    // The figure is copied so that its text can be rewritten through distanceText without changing
    // the facts shown elsewhere.
    PhotoFigure f = facts.distance;
    if (f.value)
        f.text = distanceText(*f.value);
    return figureLine(PhotoWindow::tr("Focus distance"), f);
}

QString sensorLine(const PhotoFacts& facts)
{
    // The width × height pair needs both figures, and the width's source stands for both.
    // Otherwise the line falls back to the width alone: its value if it has one, else why it is
    // absent.
    if (facts.sensorWidth.value && facts.sensorHeight.value)
        return PhotoWindow::tr("Sensor: %1 x %2 mm, from %3")
            .arg(significant(*facts.sensorWidth.value), significant(*facts.sensorHeight.value),
                 facts.sensorWidth.source);
    return figureLine(PhotoWindow::tr("Sensor"), facts.sensorWidth);
}

// This runs on the GUI thread from the reading's finished handler. A read problem returns before
// anything in the main window is touched. Otherwise the plan is applied first, so that the window
// can list what was done.
void showFacts(DialogHost& host, const QString& path, const PhotoFacts& facts)
{
    const QString name = QFileInfo(path).fileName();
    if (!facts.problem.isEmpty()) {
        feedback().beep();
        //: %1 is the file's path, %2 why it could not be read
        feedback().message(PhotoWindow::tr("“%1” could not be opened as a photo: %2.")
                               .arg(QDir::toNativeSeparators(path), facts.problem));
        return;
    }
    // The plan is built from the facts. Applying it may add notes, and these are gathered into one
    // message after the window is shown.
    const PhotoPlan plan = photoPlan(facts);
    QStringList notes;
    const QStringList applied = applyPhotoPlan(host, plan, &notes);
    PhotoWindow::showWindow(host).showPhoto(path, facts, plan, applied);
    // The notes are joined with spaces, so several refusals are heard in one beep and one message.
    if (!notes.isEmpty()) {
        feedback().beep();
        //: %1 is the file's name, %2 what could not be applied from it
        feedback().message(PhotoWindow::tr("“%1”: %2").arg(name, notes.join(QLatin1Char(' '))));
    }
}

} // namespace

// This always returns exactly four lines, one each for camera, focal length, aperture and focus
// distance, in the order of PhotoWindow::appliedLines. The camera row is selected before the focal
// length is tried. `tell` drops the text when `notes` is null.
QStringList applyPhotoPlan(DialogHost& host, const PhotoPlan& plan, QStringList* notes)
{
    QStringList lines;
    const auto tell = [notes](const QString& text) {
        if (notes)
            *notes << text;
    };
    // A negative row means no camera was matched. If the row is past the end of the profile list,
    // the model name is left empty instead of being indexed.
    if (plan.cameraRow >= 0 && host.selectCameraRow(plan.cameraRow)) {
        const auto& list = Module_engines.CameraProfilesList;
        lines << PhotoWindow::tr("Camera: %1")
                     .arg(std::size_t(plan.cameraRow) < list.size() ? list[std::size_t(plan.cameraRow)].modelName
                                                                    : QString());
    } else
        lines << PhotoWindow::tr("Camera: left as it was");
    if (!plan.cameraNote.isEmpty())
        tell(plan.cameraNote);

    // The focal length gets up to two tries: first moving the zoom's slider, then typing the
    // value. If the host refuses both, the line reports that the built-in lens is kept.
    if (!plan.focal)
        lines << PhotoWindow::tr("Focal length: not recorded, left as it was");
    else if (host.moveZoomTo(*plan.focal))
        lines << PhotoWindow::tr("Focal length: %1 mm, within the zoom's range").arg(*plan.focal);
    else if (host.typeFocalLength(QString::number(*plan.focal)))
        lines << PhotoWindow::tr("Focal length: %1 mm").arg(*plan.focal);
    else
        lines << PhotoWindow::tr("Focal length: the camera's built-in lens is kept");

    if (plan.aperture) {
        // The figure goes through aRound with 1 and is then held at no less than 0.6. So any
        // figure that comes out under 0.6 is written as "0.6".
        const QString f = plainText(std::max(0.6, aRound(*plan.aperture, 1)));
        host.setApertureBoxText(f);
        lines << PhotoWindow::tr("Aperture: f/%1").arg(f);
    } else
        lines << PhotoWindow::tr("Aperture: not recorded, left as it was");

    if (plan.distance) {
        // The slider's limits are in slider units, so dividing by gSliderScale gives metres.
        // Example: with a minimum of 30 units and a scale of 100, the nearest distance is 0.3 m.
        const double scale = Module_engines.gSliderScale;
        const double nearest = host.sliderLimitMinimum() / scale;
        const double farthest = host.sliderMaximum() / scale;
        // The distance is clamped into the slider's reach. Example: a planned 0.2 m with a nearest
        // of 0.3 m sets 0.3 m, and the clamped value is then passed on as the entered distance.
        Module_engines.gDistance = std::clamp(*plan.distance, nearest, farthest);
        host.distanceEntered(Module_engines.gDistance);
        // The exact comparison is true only when the clamp moved the value, and only then is the
        // person told.
        if (Module_engines.gDistance != *plan.distance) {
            lines << PhotoWindow::tr("Focus distance: %1, the nearest the slider reaches to %2")
                         .arg(distanceText(Module_engines.gDistance), distanceText(*plan.distance));
            tell(PhotoWindow::tr("The focus distance of %1 lies beyond the slider's reach: %2 is used.")
                     .arg(distanceText(*plan.distance), distanceText(Module_engines.gDistance)));
        } else
            lines << PhotoWindow::tr("Focus distance: %1").arg(distanceText(*plan.distance));
    } else
        lines << PhotoWindow::tr("Focus distance: not recorded, the focus was left where it was");
    // The lines come back to showFacts, which hands them to showPhoto for the applied lines.
    return lines;
}

// preparePhotoReading runs once, on the first call, through the static's initialisation.
void openPhotoFile(DialogHost& host, const QString& path)
{
    // Here, on the GUI thread, before the first reading.
    static const bool prepared = (preparePhotoReading(), true);
    Q_UNUSED(prepared)
    if (g_reading)
        g_reading->deleteLater(); // its facts, when they come, go nowhere
    // The watcher is parented to the host window, so it does not outlive it.
    auto* watcher = new QFutureWatcher<PhotoFacts>(host.hostWindow());
    g_reading = watcher;
    DialogHost* h = &host;
    // The watcher is the connection's context, so deleting a superseded watcher also drops its
    // handler.
    QObject::connect(watcher, &QFutureWatcher<PhotoFacts>::finished, watcher, [watcher, h, path] {
        watcher->deleteLater();
        // A reading replaced by a newer opening returns here, and its facts are discarded.
        if (g_reading != watcher)
            return;
        // g_reading is cleared before the facts are applied, so photoBeingRead is already false
        // while the main window changes.
        g_reading = nullptr;
        showFacts(*h, path, watcher->result());
    });
    // The connection is made before setFuture, so a reading that finishes at once still reaches
    // the handler.
    watcher->setFuture(QtConcurrent::run(readPhotoFile, path));
}

// True from setFuture until the current reading's handler clears the pointer or the watcher is
// destroyed.
bool photoBeingRead() { return !g_reading.isNull(); }

PhotoWindow::PhotoWindow(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("PhotoWindow"));
    setWindowTitle(tr("Photo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* columns = new QHBoxLayout(this);
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("PhotoPicture"));
    // The picture takes a fixed square, whatever the preview's shape.
    picture->setFixedSize(kPreviewSide, kPreviewSide);
    picture->setAlignment(Qt::AlignCenter);
    columns->addWidget(picture, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    // Each group box gets a 420-pixel minimum width and is stacked in the right column; its inner
    // layout is returned for the lines.
    auto group = [this, right](const QString& title) {
        auto* g = new QGroupBox(title, this);
        g->setMinimumWidth(420);
        right->addWidget(g);
        return new QVBoxLayout(g);
    };
    // Read with the keyboard: each line takes the focus in turn and a screen reader reads it.
    auto line = [](QVBoxLayout* layout) {
        // This is applied to every read and applied line, the file line included.
        QLabel* l = outputLine(layout);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return l;
    };
    QVBoxLayout* read = group(tr("Read from the photo"));
    fileLine = line(read);
    // Seven read lines, in the same order as the lines array in showPhoto.
    for (QLabel*& l : readLines)
        l = line(read);
    QVBoxLayout* applied = group(tr("Applied to the main window"));
    for (QLabel*& l : appliedLines)
        l = line(applied);
    openButton = sideButton(tr("Open another photo..."), right);
    right->addStretch();
    // The button reaches the file dialog through the menu action named OpenPhotoMenu. If there is
    // no shared bar or no such action, the click does nothing.
    connect(openButton, &QPushButton::clicked, this, [] {
        // The file commands' own dialog, with its filter, through the menu's item.
        if (MenuBar1* bar = MenuBar1::shared())
            if (auto* item = bar->findChild<QAction*>(QStringLiteral("OpenPhotoMenu")))
                item->trigger();
    });
}

// Used by showFacts each time a photo has been read, so a new photo reuses the open window.
PhotoWindow& PhotoWindow::showWindow(DialogHost& host) { return showSingleBeside(g_photo, host); }

PhotoWindow* PhotoWindow::instance() { return g_photo.data(); }

void PhotoWindow::showPhoto(const QString& path, const PhotoFacts& facts, const PhotoPlan& plan,
                            const QStringList& applied)
{
    const QString name = QFileInfo(path).fileName();
    //: A window's title; %1 is the photo's file name
    setWindowTitle(tr("Photo: %1").arg(name));
    // A null preview clears any earlier picture and shows a text instead. A QLabel holds only one
    // of the two.
    if (facts.preview.isNull()) {
        picture->setPixmap({});
        picture->setText(tr("No picture"));
    } else
        picture->setPixmap(QPixmap::fromImage(facts.preview));
    picture->setAccessibleName(tr("Picture of %1").arg(name));
    fileLine->setText(tr("File: %1").arg(name));
    const QString camera = plan.camera.isEmpty() ? tr("Camera: not recorded") : tr("Camera: %1").arg(plan.camera);
    const QString lens = facts.lens.isEmpty() ? tr("Lens: not recorded") : tr("Lens: %1").arg(facts.lens);
    const QString lines[7] = {camera,
                              lens,
                              figureLine(tr("Focal length"), facts.focal),
                              figureLine(tr("Aperture"), facts.aperture),
                              figureLine(tr("35 mm equivalent"), facts.focal35),
                              sensorLine(facts),
                              distanceLine(facts)};
    // Exactly seven read lines are filled. The applied lines use value(i), so a list shorter than
    // four leaves the remaining labels empty.
    for (int i = 0; i < 7; ++i)
        readLines[i]->setText(lines[i]);
    for (int i = 0; i < 4; ++i)
        appliedLines[i]->setText(applied.value(i));
    // The spoken summary is the file line, the camera, the focus distance, then every applied
    // line, each passed through spokenLine and joined with ", ".
    QStringList said{fileLine->text(), lines[0], lines[6]};
    said << applied;
    QStringList spokenLines;
    for (const QString& s : said)
        spokenLines << spokenLine(s);
    unsaid_ = spokenLines.join(QStringLiteral(", "));
    // The summary is said now if the window is already active, otherwise on its next activation.
    sayWhenActive();
}

void PhotoWindow::sayWhenActive()
{
    // std::exchange empties unsaid_, so the summary is given to answer slot 0 at most once per
    // photo.
    if (!unsaid_.isEmpty() && isActiveWindow())
        answers_.set(0, std::exchange(unsaid_, QString()));
}

void PhotoWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both on losing and on gaining activation; sayWhenActive's
    // isActiveWindow check lets only the gain speak.
    if (event->type() == QEvent::ActivationChange)
        sayWhenActive();
}

} // namespace tavlor
