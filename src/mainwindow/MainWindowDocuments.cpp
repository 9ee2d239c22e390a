// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowDocuments.h"

#include "CameraMenuModel.h"
#include "CameraSelection.h"
#include "Canvas.h"
#include "CocModes.h"
#include "CompareWindow.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "EngineState.h"
#include "FileRoute.h"
#include "Formatting.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "PhotoWindow.h"
#include "ResultAccessible.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QMimeData>
#include <QSlider>
#include <QUrl>

#include <algorithm>

namespace tavlor {
namespace {

class WindowDocuments final : public DocumentHost {
    Q_DECLARE_TR_FUNCTIONS(MainWindowDocuments)

public:
    explicit WindowDocuments(MainWindow& w) : w_(w) {}

    QWidget* documentParent() override { return &w_; }

    Configuration currentConfiguration() const override
    {
        const EngineModule& e = Module_engines;
        Configuration c;
        c.camera = w_.PopupMenu1->currentText();
        // What the pass computes with, in the form the boxes take: whole millimetres, and the
        // aperture as the box shows it when that is a plain number ("3.0" stays "3.0").
        if (zoom())
            c.focal = QStringLiteral("%1-%2").arg(w_.SliderFocalRange->minimum()).arg(w_.SliderFocalRange->maximum());
        else
            c.focal = QString::number(e.gFocale);
        c.zoomFocal = zoom() ? w_.SliderFocalRange->value() : 0;
        static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        const QString box = withPointSeparator(w_.apertureBoxText());
        c.aperture = plain.match(box).hasMatch() && box.toDouble() == e.gOuverture
                         ? box
                         : withPointSeparator(plainText(e.gOuverture));
        c.distance = e.gDistance;
        c.cocMode = mainWindowState.gCoC_type;
        c.calculatedCoC = mainWindowState.calculatedCoC;
        const auto t = toggles();
        for (std::size_t i = 0; i < t.size(); ++i)
            c.toggles[i] = t[i]->isChecked();
        c.unit = distanceUnit();
        // The comparison is part of the work while it is open.
        if (const CompareWindow* compare = CompareWindow::instance())
            c.compared = compare->setupB();
        return c;
    }

    bool hasCamera(const QString& name) const override { return cameraIndex(name) >= 0; }

    void applyConfiguration(const Configuration& c) override
    {
        // In the order a person would go: camera (which may preset the lens), unit, lens,
        // aperture, focus distance (as the distance popup sets it), toggles, and the CoC mode last:
        // choosing a mode sets the viewfinder's frame up for the focal length and distance in
        // force, so the frame is the same whatever the window showed before.
        const int camera = cameraIndex(c.camera);
        if (camera >= 0 && camera != w_.PopupMenu1->currentIndex())
            w_.PopupMenu1->setCurrentIndex(camera);

        if (distanceUnit() != c.unit) {
            setDistanceUnit(c.unit);
            if (MenuBar1* bar = MenuBar1::shared())
                bar->DistancesInFeet()->setChecked(distancesInFeet());
            w_.distanceUnitChanged();
        }

        if (w_.ComboBox2->isEnabled())
            w_.ComboBox2->setEditText(withLocaleSeparator(c.focal));
        if (c.zoomFocal > 0 && w_.SliderFocalRange->isEnabled())
            w_.SliderFocalRange->setValue(c.zoomFocal);
        w_.ComboBox1->setEditText(withLocaleSeparator(c.aperture));

        const double scale = Module_engines.gSliderScale;
        Module_engines.gDistance = std::clamp(c.distance, w_.sliderLimitMinimum() / scale, w_.sliderMaximum() / scale);
        w_.distanceEntered(Module_engines.gDistance);

        const auto t = toggles();
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i]->isChecked() == c.toggles[i])
                continue;
            {
                // Set as typed by hand, but without the click of a hand's switch.
                const QSignalBlocker quiet(t[i]);
                t[i]->setChecked(c.toggles[i]);
            }
            t[i]->currentaction();
        }

        mainWindowState.calculatedCoC = c.calculatedCoC;
        if (c.cocMode == kCocCalculated)
            w_.useCalculatedCoC(c.calculatedCoC);
        else
            MenuCoCtype_check(w_, c.cocMode);

        // A file saved with a comparison opens with it; a file without one leaves an open
        // Compare window as it was.
        if (c.compared)
            CompareWindow::showWindow(w_).setSetupB(*c.compared);
    }

    PrintedConfiguration printedConfiguration() const override
    {
        using L = ResultLabel;
        const EngineModule& e = Module_engines;
        PrintedConfiguration p;
        //: The printed page's heading; %1 is the camera's name.
        p.heading = tr("Tavlor: %1").arg(w_.PopupMenu1->currentText());
        auto text = [this](L label) { return static_cast<ResultValueLabel*>(w_.resultLabel(label))->wholeText(); };
        QString focal = QString::number(e.gFocale) + QStringLiteral(" mm");
        if (zoom())
            //: After the focal length in use, the zoom's range in millimetres.
            focal += tr(" (zoom %1-%2 mm)").arg(w_.SliderFocalRange->minimum()).arg(w_.SliderFocalRange->maximum());
        // The window's crop factor, equivalent focal length and frame read "Caption : value": the
        // printed line keeps the value. Translated captions keep their colon.
        auto value = [](const QString& shown) { return shown.section(QLatin1Char(':'), 1).trimmed(); };
        p.lines = {
            {tr("Camera"), w_.PopupMenu1->currentText()},
            {tr("Focal length"), focal},
            {tr("Aperture"), QStringLiteral("f/") + plainText(e.gOuverture)},
            {tr("Circle of confusion"),
             w_.Label12->text() + QStringLiteral(" (") + w_.Label12->toolTip() + QLatin1Char(')')},
            {tr("Focus point"), text(L::Label22)},
            //: The near limit of sharpness.
            {tr("Start focus"), text(L::Label17)},
            //: The far limit of sharpness.
            {tr("End focus"), text(L::Label18)},
            {tr("Depth of field"), text(L::Label19)},
            //: The depth of field in front of the subject.
            {tr("In front of the subject"), text(L::LabelEspaceAvant)},
            //: The depth of field behind the subject.
            {tr("Behind the subject"), text(L::LabelEspaceApres)},
            {tr("Hyperfocal distance"), text(L::Label16)},
            {tr("Angles of view"), text(L::Label_Angle)},
            {tr("Crop factor"), value(text(L::factorCrop))},
            //: The focal length that gives the same field on a 24x36 mm frame.
            {tr("24x36 equivalent"), value(text(L::factorFocale))},
            //: The width and height the frame covers at the focus distance.
            {tr("Real frame"), value(static_cast<ResultValueLabel*>(w_.Label_Cadre)->wholeText())},
        };
        p.scene = w_.Canvas1->backdrop();
        p.ruler = w_.Canvas2->backdrop();
        p.viewfinder = w_.CanvasViseur->backdrop();
        return p;
    }

    LensState lens() const override
    {
        const EngineModule& e = Module_engines;
        LensState l;
        l.camera = w_.PopupMenu1->currentText();
        l.focal = e.gFocale;
        if (zoom())
            l.zoom = std::make_pair(w_.SliderFocalRange->minimum(), w_.SliderFocalRange->maximum());
        l.aperture = e.gOuverture;
        l.coc = e.gCoC;
        l.focus = e.gDistance;
        // A built-in lens opens as far as its maker says; any other lens is taken to reach f/1.4,
        // or the aperture in force when that is wider.
        const CameraProfile* profile = w_.selectedProfile();
        const QString fixed = profile ? profile->fixedAperture : QString();
        l.widestAperture = fixed.isEmpty() ? std::min(1.4, e.gOuverture) : leadingValue(fixed);
        l.reaches32 = e.gOuverture > 22;
        return l;
    }

    void openPhoto(const QString& path) override { openPhotoFile(w_, path); }

private:
    bool zoom() const { return w_.SliderFocalRange->isEnabled(); }

    // The menu entry of the camera a file names: its own text, or, for a body that now shares
    // its row with others ("Sony A7 III" in "Sony A7 III / A7C") or a name the row no longer
    // shows ("Nikon Zf", now "Nikon Z f"), the row that serves it, so a file outlives a row's
    // gaining or changing a name.
    int cameraIndex(const QString& name) const
    {
        const int i = w_.PopupMenu1->findText(name, Qt::MatchExactly);
        if (i >= 0 && w_.PopupMenu1->itemData(i).isValid())
            return i;
        for (int j = 0; j < w_.PopupMenu1->count(); ++j)
            if (w_.PopupMenu1->itemData(j).isValid() && w_.PopupMenu1->itemData(j, CameraMenuModel::kNamesRole)
                                                            .toStringList()
                                                            .contains(name, Qt::CaseInsensitive))
                return j;
        return -1;
    }

    std::array<CustomCheckBox*, Configuration::kToggleCount> toggles() const
    {
        return {w_.PdCcolor, w_.Back3D, w_.BackGround, w_.FlouEngine, w_.dynamicflou};
    }

    MainWindow& w_;
};

QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// Watches the drag events of every widget of the window, its boxes' text fields included (which
// would take a file's address as text): a drag of local files is the window's, whatever lies
// under the pointer.
class FileDrops final : public QObject {
public:
    FileDrops(MainWindow& window, DocumentHost& host) : QObject(&window), window_(window), host_(host)
    {
        window.setAcceptDrops(true);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // The drag's source waits for the drop to end: the files open, and any message shows,
            // once it has.
            QMetaObject::invokeMethod(
                this, [this, files] { openFiles(host_, files); }, Qt::QueuedConnection);
        }
        return true;
    }

private:
    MainWindow& window_;
    DocumentHost& host_;
};

} // namespace

void acceptFileDrops(MainWindow& window, DocumentHost& host) { new FileDrops(window, host); }

std::unique_ptr<DocumentHost> makeDocumentHost(MainWindow& window) { return std::make_unique<WindowDocuments>(window); }

} // namespace tavlor
