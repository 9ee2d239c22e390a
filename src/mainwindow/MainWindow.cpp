// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "Assets.h"
#include "CameraMenuModel.h"
#include "CameraSelection.h"
#include "Canvas.h"
#include "CocModes.h"
#include "Dialogs.h"
#include "DistanceUnits.h"
#include "Documents.h"
#include "MainWindowDocuments.h"
#include "WindowPlacement.h"
#include "MenuBar1.h"
#include "SplashWindow.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "ApertureDial.h"
#include "ApertureDialControl.h"
#include "CanvasButton.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formatting.h"
#include "Formulas.h"
#include "LayoutText.h"
#include "ChangeAnnouncer.h"
#include "SpokenSlider.h"
#include "SpokenText.h"
#include "LinkLabel.h"
#include "PictureOps.h"
#include "ProfileLoader.h"
#include "ResultAccessible.h"
#include "Scene.h"
#include "TextFit.h"
#include "Viewfinder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QStylePainter>

#include <algorithm>
#include <memory>

namespace tavlor {
namespace {

MainWindow* theWindow = nullptr;

const QStringList kAperturePresets = {
    QStringLiteral("1.2"), QStringLiteral("1.4"), QStringLiteral("1.6"), QStringLiteral("1.8"), QStringLiteral("2"),
    QStringLiteral("2.2"), QStringLiteral("2.4"), QStringLiteral("2.8"), QStringLiteral("3.0"), QStringLiteral("3.2"),
    QStringLiteral("3.5"), QStringLiteral("4"),   QStringLiteral("4.5"), QStringLiteral("5.6"), QStringLiteral("6.4"),
    QStringLiteral("8"),   QStringLiteral("11"),  QStringLiteral("16"),  QStringLiteral("22"),  QStringLiteral("32")};

const QStringList kFocalPresets = {
    QStringLiteral("4"),       QStringLiteral("8"),      QStringLiteral("10"),       QStringLiteral("10-20"),
    QStringLiteral("12"),      QStringLiteral("12-24"),  QStringLiteral("14"),       QStringLiteral("14-24"),
    QStringLiteral("15"),      QStringLiteral("17"),     QStringLiteral("17-55"),    QStringLiteral("18"),
    QStringLiteral("18-50"),   QStringLiteral("18-200"), QStringLiteral("20"),       QStringLiteral("23"),
    QStringLiteral("24"),      QStringLiteral("24-70"),  QStringLiteral("35"),       QStringLiteral("50"),
    QStringLiteral("55"),      QStringLiteral("56"),     QStringLiteral("70"),       QStringLiteral("70-200"),
    QStringLiteral("70-300"),  QStringLiteral("75"),     QStringLiteral("80"),       QStringLiteral("85"),
    QStringLiteral("90"),      QStringLiteral("100"),    QStringLiteral("105"),      QStringLiteral("110"),
    QStringLiteral("120"),     QStringLiteral("135"),    QStringLiteral("150"),      QStringLiteral("150-300"),
    QStringLiteral("150-600"), QStringLiteral("200"),    QStringLiteral("300"),      QStringLiteral("400"),
    QStringLiteral("500"),     QStringLiteral("600"),    QStringLiteral("650-1300"), QStringLiteral("800"),
    QStringLiteral("1200")};

constexpr int kStartAperturePreset = 12;  // "4.5"
constexpr int kLayoutAperturePreset = 10; // "3.5"
constexpr int kLayoutFocalPreset = 19;    // "50"

const char* const kWhite = "#ffffff";
// The window's colour under its backdrop picture.
const char* const kWindowColour = "#3d3d3d";
const char* const kLightGrey = "#e9e9e9";
const char* const kGrey = "#bfbfbf";

// A catalogue picture in the version for the screen `shownOn` is on: the @2x one on a dense
// screen, so that it is drawn with the screen's own pixels instead of scaled up.
QImage picture(QImage* asset, const QWidget* shownOn)
{
    const QImage* chosen = forScreen(asset, shownOn->devicePixelRatioF());
    return chosen ? *chosen : QImage();
}

// A camera picture wider than the picture area is drawn for dense screens and is shown at the
// area's size. Where the screen has fewer pixels than the picture, it is reduced once here,
// smoothly, rather than sampled at every paint.
QImage fittedToArea(QImage picture, int areaWidth, double screenRatio)
{
    if (picture.isNull() || areaWidth <= 0 || logicalWidth(picture) <= areaWidth)
        return picture;
    if (picture.width() > areaWidth * screenRatio)
        picture = picture.scaledToWidth(qRound(areaWidth * screenRatio), Qt::SmoothTransformation);
    picture.setDevicePixelRatio(double(picture.width()) / areaWidth);
    return picture;
}

// A text on its way to a valid f-number as it is typed: empty, or zeros with at most one
// separator ("", "0", "0.", ".", "0,0").
bool apertureBeingTyped(const QString& text)
{
    // By hand rather than with a regular expression: every pass asks, and a match allocates.
    bool separator = false;
    for (const QChar c : text) {
        if (c == u'0')
            continue;
        if ((c == u'.' || c == u',') && !separator) {
            separator = true;
            continue;
        }
        return false;
    }
    return true;
}

// The window's content area with the window's background picture behind every control. Painted
// here rather than as an auto-filled texture brush: every label that changes repaints the
// background under it, and the raster engine splits a tall draw into jobs for its thread pool
// where a plain copy of the exposed part, band by band, costs less than the hand-over.
class WindowContent final : public QWidget {
public:
    explicit WindowContent(QWidget* parent) : QWidget(parent) {}

    // The background over `area` (this widget's coordinates).
    void paintBackground(QPainter& p, const QRect& area)
    {
        const qreal dpr = devicePixelRatioF();
        const QImage* bg = forScreen(background_grey(), dpr);
        if (!bg || bg->isNull()) {
            p.fillRect(area, palette().color(QPalette::Window));
            return;
        }
        // Converted once to the screen's own pixel format and density, so each paint is a copy.
        if (m_pixmap.isNull() || m_source != bg->cacheKey() || m_dpr != dpr) {
            const QSize device = (bg->deviceIndependentSize() * dpr).toSize();
            QImage fitted =
                bg->size() == device ? *bg : bg->scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(dpr);
            m_pixmap = QPixmap::fromImage(fitted);
            m_source = bg->cacheKey();
            m_dpr = dpr;
        }
        const QSizeF tile = m_pixmap.deviceIndependentSize();
        if (tile.width() < 1 || tile.height() < 1)
            return;
        for (int y = static_cast<int>(area.top() / tile.height()) * static_cast<int>(tile.height()); y <= area.bottom();
             y += static_cast<int>(tile.height())) {
            for (int x = static_cast<int>(area.left() / tile.width()) * static_cast<int>(tile.width());
                 x <= area.right(); x += static_cast<int>(tile.width())) {
                const QRect part = area.intersected(QRect(QPoint(x, y), tile.toSize()));
                const QRectF from((part.x() - x) * dpr, (part.y() - y) * dpr, part.width() * dpr, part.height() * dpr);
                pictures::copyInBands(p, part, m_pixmap, from, 48);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        paintBackground(p, event->rect());
    }

private:
    QPixmap m_pixmap;
    qint64 m_source = 0;
    qreal m_dpr = 0;
};

// The window's content as assistive technology reads it: its controls, results and captions,
// without the pictures that only decorate (the panels' backgrounds, icons, separators) or the
// hidden title label, which would each be read as an empty, unnamed object.
class ContentAccessible final : public QAccessibleWidget {
public:
    explicit ContentAccessible(QWidget* content) : QAccessibleWidget(content) {}

    int childCount() const override { return int(readChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = readChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(readChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> readChildren() const
    {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden())
                continue;
            const bool decorative =
                qobject_cast<Canvas*>(w) && w->accessibleName().isEmpty() && w->focusPolicy() == Qt::NoFocus;
            if (!decorative)
                out.append(w);
        }
        return out;
    }
};

QAccessibleInterface* contentFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget"))
        if (auto* content = dynamic_cast<WindowContent*>(object))
            return new ContentAccessible(content);
    return nullptr;
}

// Keeps a box from taking the mouse wheel while it has no keyboard focus: scrolling past the
// camera menu or the focal and aperture boxes must not change them.
class WheelOnlyWithFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The list of a box that opens as a drop-down list of a few rows under the box, whatever the
// style's habit of opening every row over it.
class DropDownListStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The camera menu at its layout width: a name longer than the box ends in "…" instead of
// running under the arrow. The open list is as wide as its longest name. Typing finds a camera
// by any of its names, spaces included.
class ElidingComboBox final : public CameraBox {
public:
    explicit ElidingComboBox(QWidget* parent) : CameraBox(parent)
    {
        // The style opens the whole list over the box, as tall as the screen, placed from where
        // the window is on the screen. On Wayland no program knows that, and the list ran off
        // the screen: there it opens as a drop-down list of 20 rows, which fits under the box.
        if (!canPlaceTopLevels()) {
            auto* style = new DropDownListStyle;
            style->setParent(this);
            setStyle(style);
            setMaxVisibleItems(20);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The label is drawn a pixel in from each side of the field.
        option.currentText = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

MainWindow& MainWindow::instance()
{
    if (!theWindow)
        theWindow = new MainWindow;
    return *theWindow;
}

void MainWindow::useLayoutFont()
{
    // The layout was measured with Helvetica's metrics: the same face as the scene's texts.
    QApplication::setFont(pictures::helvetica(13));
}

MainWindow::~MainWindow()
{
    if (theWindow == this)
        theWindow = nullptr;
}

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString());
    // Fixed content, a close box, no zoom or full-screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    honourMaximizeOfFixedWindows();

    // The menu bar sits above the content and takes none of its 892 x 740.
    if (MenuBar1* bar = MenuBar1::shared()) {
        setMenuBar(bar);
        AddMenuHandlers(*bar, *this);
    }
    documents_ = makeDocumentHost(*this);
    if (MenuBar1* bar = MenuBar1::shared())
        AddDocumentHandlers(*bar, *documents_);
    acceptFileDrops(*this, *documents_);

    static const bool contentRead = [] {
        QAccessible::installFactory(contentFactory);
        return true;
    }();
    Q_UNUSED(contentRead)
    content_ = new WindowContent(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setFixedSize(892, 740);
    // It paints every pixel itself; the palette's brush is what its children inherit.
    content_->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = content_->palette();
    p.setColor(QPalette::Window, QColor(QLatin1String(kWindowColour)));
    if (QImage* bg = background_grey())
        p.setBrush(QPalette::Window, QBrush(*bg));
    content_->setPalette(p);
    setCentralWidget(content_);

    buildControls();
    nameForAssistiveTechnology();
    announcer_ = new ChangeAnnouncer(this, [this](QWidget* focus) { return spokenSummary(focus); });
    // The handlers first: the camera menu's first selection may set the focal and aperture
    // boxes (a camera with a built-in lens), and their change handling must see it.
    connectHandlers();
    openControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildControls()
{
    QWidget* c = content_;
    // A canvas showing a fixed picture keeps its accessor, to show the picture's other version
    // when the window moves to a screen of another density.
    auto canvas = [this](QWidget* parent, const char* name, QRect geo, QImage* (*backdrop)()) {
        auto* w = new Canvas(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geo);
        if (backdrop) {
            w->setBackdrop(picture(backdrop(), w));
            screenPictures_.emplace_back(w, backdrop);
        }
        return w;
    };
    auto pagingButton = [](QWidget* parent, const char* name, QRect geo) {
        auto* w = new CanvasButton(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geo);
        return w;
    };
    auto label = [](QWidget* parent, const char* name, QRect geo, const QString& text, int size, bool bold,
                    const char* colour, Qt::Alignment align, bool showsResult = false) {
        if (!showsResult)
            return layoutLabel(parent, QString::fromUtf8(name), geo, text, size, bold, QColor(QLatin1String(colour)),
                               align | Qt::AlignTop);
        QLabel* w = new ResultValueLabel(parent);
        w->setText(text);
        w->setObjectName(QString::fromUtf8(name));
        w->setGeometry(geo);
        // Placed by hand: a fixed size also spares the window a layout request at every text.
        w->setFixedSize(geo.size());
        w->setAlignment(align | Qt::AlignTop);
        setLayoutText(w, size, bold, QColor(QLatin1String(colour)));
        return w;
    };
    // A caption in its layout box; a translation too long for the box ends in "…", with the
    // whole text as its help tag and its name.
    auto caption = [&label](QWidget* parent, const char* name, QRect geo, const char* source, int size, bool bold,
                            const char* colour, Qt::Alignment align) {
        QLabel* w = label(parent, name, geo, QString(), size, bold, colour, align);
        setFittedText(w, tr(source));
        return w;
    };
    const auto left = Qt::AlignLeft;
    const auto centre = Qt::AlignHCenter;
    const auto right = Qt::AlignRight;
    const QString untitled = QStringLiteral("Sans_titre");
    auto result = [&](ResultLabel id, const char* name, QRect geo, int size) {
        // The focus distance and the hyperfocal distance are links.
        ResultValueLabel* w =
            (id == ResultLabel::Label22 || id == ResultLabel::Label16) ? new LinkLabel(c) : new ResultValueLabel(c);
        w->setObjectName(QString::fromUtf8(name));
        w->setGeometry(geo);
        // Placed by hand: a fixed size also spares the window a layout request at every text.
        w->setFixedSize(geo.size());
        w->setText(untitled);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setLayoutText(w, size, false, QColor(QLatin1String(kWhite)));
        results_[static_cast<std::size_t>(id)] = w;
        return w;
    };

    // Created in stacking order: a later control lies above an earlier one.
    Canvas5 = canvas(c, "Canvas5", {592, 342, 271, 161}, zone_black);
    auto* dial = new ApertureDialControl(c);
    dial->setObjectName(QStringLiteral("CanvasAperture"));
    dial->setGeometry(656, 355, 142, 138);
    dial->setBackdrop(picture(aperture_new_icon_bague_full(), dial));
    CanvasAperture = dial;
    CanvasAperture->setCursor(Qt::SizeHorCursor);
    Canvas4 = canvas(c, "Canvas4", {313, 342, 271, 161}, zone_black);

    SliderFocalRange = new SpokenSlider(
        Qt::Horizontal, [](int mm) { return spokenDistances(QString::number(mm) + QStringLiteral("mm")); }, c);
    SliderFocalRange->setObjectName(QStringLiteral("SliderFocalRange"));
    SliderFocalRange->setGeometry(332, 383, 231, 23);
    SliderFocalRange->setRange(0, 100);
    SliderFocalRange->setValue(0);
    SliderFocalRange->setSingleStep(1);
    SliderFocalRange->setPageStep(20);
    SliderFocalRange->setTracking(true);
    SliderFocalRange->setTickPosition(QSlider::TicksBelow);
    SliderFocalRange->setEnabled(false);

    LabelFocalRange =
        label(c, "LabelFocalRange", {385, 362, 121, 20}, QStringLiteral("--"), 11, false, kGrey, centre, true);
    LabelFocalRange->setEnabled(false);
    result(ResultLabel::factorFocale, "factorFocale", {345, 414, 207, 19}, 13);
    setLayoutText(resultLabel(ResultLabel::factorFocale), 13, true, QColor(QLatin1String(kLightGrey)));
    resultLabel(ResultLabel::factorFocale)->setWordWrap(true);
    result(ResultLabel::Label_Angle, "Label_Angle", {377, 463, 162, 20}, 12);
    Canvas16 = canvas(c, "Canvas16", {346, 462, 24, 24}, detail_angle_OK);
    result(ResultLabel::factorCrop, "factorCrop", {346, 434, 207, 19}, 12);
    setLayoutText(resultLabel(ResultLabel::factorCrop), 12, false, QColor(QLatin1String(kLightGrey)));
    resultLabel(ResultLabel::factorCrop)->setWordWrap(true);

    Canvas3 = canvas(c, "Canvas3", {32, 342, 271, 161}, zone_black);
    PagePanelInfos = new QStackedWidget(c);
    PagePanelInfos->setObjectName(QStringLiteral("PagePanelInfos"));
    PagePanelInfos->setGeometry(43, 355, 249, 133);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    PagePanelInfos->addWidget(page0);
    PagePanelInfos->addWidget(page1);
    PagePanelInfos->setAccessibleName(tr("Camera panel"));
    page0->setAccessibleName(tr("Camera panel, page 1"));
    page1->setAccessibleName(tr("Camera panel, page 2"));
    PagePanelInfos->setCurrentIndex(0);
    // Children of the pages are placed in window coordinates less the panel's corner.
    auto inPanel = [](int x, int y, int w, int h) { return QRect(x - 43, y - 355, w, h); };
    CameraInfos = label(page0, "CameraInfos", inPanel(85, 375, 195, 82), untitled, 11, false, kLightGrey, left, true);
    Canvas9 = canvas(page1, "Canvas9", inPanel(95, 363, 139, 111), nullptr);
    setCameraPicture(nullptr);
    // Wide enough for a calculated CoC written to seven digits, "0,001471096mm".
    Label12 = label(page0, "Label12", inPanel(112, 462, 150, 20), QStringLiteral("mm"), 9, false, kGrey, left, true);
    Label12->setToolTip(tr("Zeiss formula"));
    //: The caption before the circle of confusion's value, in a box 40 pixels wide.
    Label3 = caption(page0, "Label3", inPanel(67, 462, 40, 20), QT_TR_NOOP("CoC :"), 9, false, kGrey, right);
    //: The heading of the camera panel's first page.
    Label26 =
        caption(page0, "Label26", inPanel(43, 355, 249, 20), QT_TR_NOOP("Informations"), 12, false, kWhite, centre);

    Label2 = caption(c, "Label2", {661, 310, 126, 20},
                     //: The heading above the aperture box and dial.
                     QT_TR_NOOP("Aperture"), 16, true, kGrey, centre);
    Label9 = label(c, "Label9", {487, 333, 33, 20}, QStringLiteral("mm"), 0, false, kWhite, left);
    Label1 = caption(c, "Label1", {402, 310, 72, 20},
                     //: The heading above the focal-length box: short for focal length.
                     QT_TR_NOOP("Focal"), 16, true, kGrey, centre);

    Canvas1 = canvas(c, "Canvas1", {28, 5, 836, 175}, nullptr);
    Canvas2 = canvas(c, "Canvas2", {28, 180, 836, 54}, nullptr);
    // The scene and the ruler change at every movement of a drag. They paint the window's
    // background under their frame's corners themselves, so that the window does not repaint
    // all that lies under them each time.
    auto* content = static_cast<WindowContent*>(content_);
    for (Canvas* drawn : {Canvas1, Canvas2})
        drawn->setPaintBeneath([content, drawn](QPainter& p, const QRect& area) {
            p.save();
            p.translate(-drawn->pos());
            content->paintBackground(p, area.translated(drawn->pos()));
            p.restore();
        });

    auto combo = [&](const char* name, QRect geo, const QStringList& presets, int preset) {
        auto* w = new QComboBox(c);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geo);
        w->setEditable(true);
        w->setCompleter(nullptr);
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setAttribute(Qt::WA_MacShowFocusRect, false);
        // Presets are written as the user's locale writes numbers ("4,5" in a comma locale).
        for (const QString& text : presets)
            w->addItem(withLocaleSeparator(text));
        w->setCurrentIndex(preset);
        return w;
    };
    ComboBox1 = combo("ComboBox1", {700, 331, 59, 20}, kAperturePresets, kLayoutAperturePreset);
    ComboBox2 = combo("ComboBox2", {404, 331, 77, 20}, kFocalPresets, kLayoutFocalPreset);
    acceptedAperture_ = ComboBox1->currentText();
    PopupMenu1 = new ElidingComboBox(c);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(65, 332, 202, 20);
    auto* wheelFilter = new WheelOnlyWithFocus(this);
    for (QComboBox* box : {ComboBox1, ComboBox2, PopupMenu1}) {
        box->setFocusPolicy(Qt::StrongFocus); // the wheel gives no focus either
        box->installEventFilter(wheelFilter);
    }
    Label20 = caption(c, "Label20", {65, 310, 202, 20},
                      //: The heading above the camera menu.
                      QT_TR_NOOP("Camera or Sensor Type"), 16, false, kGrey, centre);

    auto toggle = [&](const char* name, QRect geo, const char* source) {
        auto* w = new CustomCheckBox(c);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geo);
        const QString text = tr(source);
        w->setText(text);
        // The switch draws its caption in a fixed width, ending in "…" where it is longer: a
        // translation cut so shows its whole text as the help tag.
        QFont font = QGuiApplication::font();
        font.setPixelSize(CustomCheckBox::kLabelTextSize);
        if (translationInstalled() &&
            QFontMetrics(font).elidedText(text, Qt::ElideRight, CustomCheckBox::kLabelWidth) != text)
            w->setToolTip(text);
        const QSignalBlocker quiet(w); // starting on is no switch: no click, no pass
        w->setChecked(true);
        return w;
    };
    PdCcolor = toggle("PdCcolor", {56, 235, 131, 26},
                      //: A switch of the scene: the depth of field drawn in colour.
                      QT_TR_NOOP("DoF coloured"));
    Back3D = toggle("Back3D", {201, 235, 123, 26},
                    //: A switch of the scene: the subjects drawn in perspective.
                    QT_TR_NOOP("3D effect"));
    BackGround = toggle("BackGround", {425, 235, 137, 26},
                        //: A switch of the scene: the landscape drawn behind the subjects.
                        QT_TR_NOOP("Background"));
    FlouEngine = toggle("FlouEngine", {566, 235, 139, 26},
                        //: A switch of the scene: the subjects out of focus blurred as the focus moves.
                        QT_TR_NOOP("Realtime Blur"));
    dynamicflou = toggle("dynamicflou", {710, 235, 136, 26},
                         //: A switch of the scene: the blur growing gradually with the distance from the focus.
                         QT_TR_NOOP("Gradient effect"));

    CanvasSlider1 = new CustomCanvasSlider(c);
    CanvasSlider1->setObjectName(QStringLiteral("CanvasSlider1"));
    CanvasSlider1->setGeometry(46, 504, 800, 55);
    // Keys move the focus distance by 10 cm, or 1 m a page; assistive technology reads metres.
    CanvasSlider1->singleStep = 0.1 * Module_engines.gSliderScale;
    CanvasSlider1->pageStep = 1.0 * Module_engines.gSliderScale;
    CanvasSlider1->unitsPerShown = Module_engines.gSliderScale;

    Label25 = label(c, "Label25", {675, 334, 22, 20}, QStringLiteral("f/"), 16, true, kGrey, right);
    Label_Cadre = label(c, "Label_Cadre", {486, 706, 270, 20}, untitled, 13, false, kWhite, left, true);
    result(ResultLabel::Label19, "Label19", {221, 666, 103, 20}, 18);
    Label8 = caption(c, "Label8", {32, 668, 156, 20},
                     //: The caption before the depth of field's value.
                     QT_TR_NOOP("Depth of field :"), 0, false, kWhite, right);
    result(ResultLabel::Label18, "Label18", {221, 637, 103, 20}, 18);
    Label7 = caption(c, "Label7", {64, 639, 125, 20},
                     //: The caption before the far limit of sharpness.
                     QT_TR_NOOP("End Focus :"), 0, false, kWhite, right);
    Label21 = caption(c, "Label21", {47, 610, 143, 20},
                      //: The caption before the focus distance.
                      QT_TR_NOOP("Focus point :"), 0, false, kWhite, right);
    result(ResultLabel::Label22, "Label22", {221, 608, 97, 20}, 18)->setToolTip(tr("Focus point"));
    result(ResultLabel::Label17, "Label17", {221, 579, 97, 20}, 18);
    Label6 = caption(c, "Label6", {33, 581, 156, 20},
                     //: The caption before the near limit of sharpness.
                     QT_TR_NOOP("Start Focus :"), 0, false, kWhite, right);
    Canvas6 = canvas(c, "Canvas6", {151, 272, 45, 38}, icon_APN);
    Canvas7 = canvas(c, "Canvas7", {425, 274, 33, 33}, icon_FOCAL);
    Canvas8 = canvas(c, "Canvas8", {708, 274, 33, 33}, icon_APERTURE);
    Canvas10 = canvas(c, "Canvas10", {192, 609, 24, 24}, detail_focus_icon_st);
    Canvas11 = canvas(c, "Canvas11", {192, 638, 24, 24}, detail_focus_limitRight_OK);
    Canvas12 = canvas(c, "Canvas12", {192, 580, 24, 24}, detail_focus_limitLeft_OK);
    Canvas13 = canvas(c, "Canvas13", {192, 667, 24, 24}, detail_focus_limit_OK);
    result(ResultLabel::Label16, "Label16", {221, 695, 128, 20}, 18);
    Label10 = caption(c, "Label10", {32, 697, 156, 20}, QT_TR_NOOP("Hyperfocal distance :"), 0, false, kWhite, right);
    Canvas15 = canvas(c, "Canvas15", {437, 698, 46, 38}, proxy_over2x);
    Canvas17 = canvas(c, "Canvas17", {192, 696, 24, 24}, detail_focus_hyperfocale_OK);
    ButNext = pagingButton(c, "ButNext", {282, 394, 28, 40});
    ButNext->setPictures(Next1, NextOver, NextDown, NextDisabled);
    CanvasViseur = canvas(c, "CanvasViseur", {483, 575, 216, 125}, nullptr);
    ButPrevious = pagingButton(c, "ButPrevious", {18, 396, 28, 40});
    ButPrevious->setPictures(Previous, PreviousOver, PreviousDown, PreviousDisabled);

    // The window's caption lives in the title bar; the label stays hidden above the content.
    LabelTitleWindow = label(c, "LabelTitleWindow", {73, -20, 746, 20},
                             //: The main window's title.
                             tr("Tavlor panel"), 12, false, kWhite, centre);
    LabelTitleWindow->hide();

    result(ResultLabel::LabelEspaceAvant, "LabelEspaceAvant", {333, 594, 97, 20}, 14);
    result(ResultLabel::LabelEspaceApres, "LabelEspaceAprès", {332, 625, 97, 20}, 14);
    Canvas18 = canvas(c, "Canvas18", {308, 592, 24, 28}, separator_distance);
    Canvas19 = canvas(c, "Canvas19", {308, 623, 24, 28}, separator_distance);
}

void MainWindow::nameForAssistiveTechnology()
{
    struct Name {
        QWidget* widget;
        const char* name;
    };
    const Name inputs[] = {{PopupMenu1, QT_TR_NOOP("Camera or sensor type")},
                           {ComboBox2, QT_TR_NOOP("Focal length")},
                           {SliderFocalRange, QT_TR_NOOP("Focal length within the zoom range, in millimetres")},
                           {ComboBox1, QT_TR_NOOP("Aperture")},
                           {CanvasAperture, QT_TR_NOOP("Aperture dial")},
                           {Canvas1, QT_TR_NOOP("Scene")},
                           {Canvas2, QT_TR_NOOP("Distance ruler")},
                           {CanvasViseur, QT_TR_NOOP("Viewfinder")},
                           {ButNext, QT_TR_NOOP("Next page")},
                           {ButPrevious, QT_TR_NOOP("Previous page")},
                           {Canvas9, QT_TR_NOOP("Camera picture")},
                           {PdCcolor, QT_TR_NOOP("DoF coloured")},
                           {Back3D, QT_TR_NOOP("3D effect")},
                           {BackGround, QT_TR_NOOP("Background")},
                           {FlouEngine, QT_TR_NOOP("Realtime Blur")},
                           {dynamicflou, QT_TR_NOOP("Gradient effect")}};
    for (const Name& n : inputs)
        n.widget->setAccessibleName(tr(n.name));
    // The keys go to the boxes' own text fields: named as their box, so that a screen reader
    // entering one says what it holds, with the unit as its description.
    const struct {
        QComboBox* box;
        const char* unit;
    } fields[] = {{ComboBox2, QT_TR_NOOP("in millimetres")}, {ComboBox1, QT_TR_NOOP("f-number")}};
    for (const auto& f : fields) {
        f.box->lineEdit()->setAccessibleName(f.box->accessibleName());
        f.box->lineEdit()->setAccessibleDescription(tr(f.unit));
    }
    nameDistanceSlider();

    const Name results[] = {{resultLabel(ResultLabel::Label16), QT_TR_NOOP("Hyperfocal distance")},
                            {resultLabel(ResultLabel::Label17), QT_TR_NOOP("Near limit of sharpness")},
                            {resultLabel(ResultLabel::Label22), QT_TR_NOOP("Focus distance")},
                            {resultLabel(ResultLabel::Label18), QT_TR_NOOP("Far limit of sharpness")},
                            {resultLabel(ResultLabel::Label19), QT_TR_NOOP("Depth of field")},
                            {resultLabel(ResultLabel::LabelEspaceAvant), QT_TR_NOOP("Depth in front of the subject")},
                            {resultLabel(ResultLabel::LabelEspaceApres), QT_TR_NOOP("Depth behind the subject")},
                            {resultLabel(ResultLabel::Label_Angle), QT_TR_NOOP("Angles of view")},
                            {resultLabel(ResultLabel::factorCrop), QT_TR_NOOP("Crop factor")},
                            {resultLabel(ResultLabel::factorFocale), QT_TR_NOOP("24x36 equivalent focal length")},
                            {Label12, QT_TR_NOOP("Circle of confusion")},
                            {CameraInfos, QT_TR_NOOP("Camera information")},
                            {Label_Cadre, QT_TR_NOOP("Real frame")},
                            {LabelFocalRange, QT_TR_NOOP("Focal length in the range")}};
    for (const Name& n : results)
        static_cast<ResultValueLabel*>(n.widget)->setCaption(tr(n.name));
    static_cast<ResultValueLabel*>(resultLabel(ResultLabel::Label_Angle))
        ->setCaption(tr("Angles of view"), ResultValueLabel::Speech::Angles);
    // Where the platform names an input by its caption, the caption is its label.
    Label1->setBuddy(ComboBox2);
    Label2->setBuddy(ComboBox1);
    Label20->setBuddy(PopupMenu1);

    // The keyboard goes through the window as it reads: the toggles, the three inputs, the
    // controls of their panels from left to right, the distance slider, then the two links.
    QWidget* const order[] = {PdCcolor,
                              Back3D,
                              BackGround,
                              FlouEngine,
                              dynamicflou,
                              PopupMenu1,
                              ComboBox2,
                              ComboBox1,
                              ButPrevious,
                              ButNext,
                              SliderFocalRange,
                              CanvasAperture,
                              CanvasSlider1,
                              resultLabel(ResultLabel::Label22),
                              resultLabel(ResultLabel::Label16)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainWindow::openControls()
{
    pagingButtonsFollow();

    // The camera menu: profiles with their row as tag, separators between the groups.
    const std::vector<CameraMenuEntry> entries = cameraMenuEntries();
    {
        // Filling selects the first item on its own; the selection below applies it once.
        const QSignalBlocker quiet(PopupMenu1);
        for (const CameraMenuEntry& entry : entries) {
            if (entry.separator)
                PopupMenu1->insertSeparator(PopupMenu1->count());
            else {
                PopupMenu1->addItem(entry.text, entry.tag);
                PopupMenu1->setItemData(PopupMenu1->count() - 1, entry.names, CameraMenuModel::kNamesRole);
            }
        }
        PopupMenu1->setCurrentIndex(-1);
    }
    QAbstractItemView* list = PopupMenu1->view();
    list->setTextElideMode(Qt::ElideNone);
    const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(PopupMenu1->width(), list->sizeHintForColumn(0) + frame));
    const int first = firstCameraEntry(entries);
    if (first >= 0)
        PopupMenu1->setCurrentIndex(first); // applies the profile through the change handler
    initViseur();
}

void MainWindow::connectHandlers()
{
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this](int) { cameraChanged(); });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this](const QString&) { focalTextChanged(); });
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString&) { apertureTextChanged(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // A menu taking the focus for a moment (Edition > Coller, say) ends no typing: the
        // focus comes back to the box and the menu's command acts on what was typed.
        if (QApplication::activePopupWidget())
            return;
        apertureTypingDone_ = true;
        if (apertureBeingTyped(ComboBox1->currentText()))
            apertureTextChanged();
        apertureTypingDone_ = false;
    });
    connect(SliderFocalRange, &QSlider::valueChanged, this, [this](int v) { focalSliderChanged(v); });
    for (CustomCheckBox* t : {PdCcolor, Back3D, BackGround, FlouEngine, dynamicflou})
        t->action = [this] { calculation(*this); };

    // The distance slider is the hub: drags on the scene and the ruler only move its value.
    CanvasSlider1->valueChanged = [this] { sliderValueChanged(); };
    CanvasSlider1->mouseDown = [this](QPoint) {
        slider_focus = true;
        return true;
    };
    CanvasSlider1->mouseUp = [this](QPoint) { slider_focus = false; };

    Canvas1->setCursor(Qt::OpenHandCursor);
    Canvas1->mouseDown = [this](QPoint pos) {
        slider_focus = true;
        Canvas1->setCursor(Qt::ClosedHandCursor);
        focusDrag_.anchor(pos.x(), CanvasSlider1->value);
        CanvasSlider1->refreshNow();
        calculation(*this);
        return true;
    };
    Canvas1->mouseDrag = [this](QPoint pos) {
        CanvasSlider1->value = focusDrag_.valueAt(pos.x());
        CanvasSlider1->refreshNow();
        calculation(*this);
    };
    auto openHand = [this] { Canvas1->setCursor(Qt::OpenHandCursor); };
    Canvas1->mouseUp = [openHand](QPoint) { openHand(); };
    Canvas1->mouseEnter = openHand;
    Canvas1->mouseExit = openHand;

    // The ruler is pulled under a fixed subject: a drag to the left takes the focus farther.
    Canvas2->setCursor(Qt::SizeHorCursor);
    Canvas2->mouseDown = [this](QPoint pos) {
        slider_focus = true;
        Canvas2->setCursor(Qt::SizeHorCursor);
        focusDrag_.anchor(pos.x(), CanvasSlider1->value);
        CanvasSlider1->refreshNow();
        return true;
    };
    Canvas2->mouseDrag = [this](QPoint pos) {
        CustomCanvasSlider& s = *CanvasSlider1;
        const double m = focusDrag_.valueAt(pos.x(), -1);
        if (s.LimitMinimum <= m && m <= s.maximum) {
            s.value = m;
            s.refreshNow();
            return;
        }
        // Past a limit the drag is anchored again, so turning back moves away from it at once.
        s.value = m < s.LimitMinimum ? s.LimitMinimum : s.maximum;
        focusDrag_.anchor(pos.x(), s.value);
        s.refreshNow();
        calculation(*this);
    };
    auto arrows = [this] { Canvas2->setCursor(Qt::SizeHorCursor); };
    Canvas2->mouseUp = [arrows](QPoint) { arrows(); };
    Canvas2->mouseEnter = arrows;
    Canvas2->mouseExit = arrows;

    // The aperture dial turns the f-number in the aperture box, whose handling draws the dial.
    connect(CanvasAperture, &QAbstractSlider::valueChanged, this,
            [this](int tenths) { ComboBox1->setEditText(plainText(tenths / 10.0)); });

    // The circle-of-confusion caption and value offer the modes in a contextual menu.
    const auto chooseCoc = [this](int mode) { MenuCoCtype_check(*this, mode); };
    attachCocContextMenu(Label3, chooseCoc);
    attachCocContextMenu(Label12, chooseCoc);

    // The focus distance opens the distance popup; the press is not taken, so no release follows.
    auto* focus = static_cast<LinkLabel*>(resultLabel(ResultLabel::Label22));
    focus->mouseDown = [this] {
        openDistancePopup(*this);
        return false;
    };

    // The hyperfocal value moves the focus there on release.
    auto* hyperfocal = static_cast<LinkLabel*>(resultLabel(ResultLabel::Label16));
    hyperfocal->mouseDown = [] { return true; };
    hyperfocal->mouseUp = [this] { goToHyperfocal(); };

    // Paging through the information panel.
    connect(ButNext, &QAbstractButton::clicked, this, [this] { showPage(PagePanelInfos->currentIndex() + 1); });
    connect(ButPrevious, &QAbstractButton::clicked, this, [this] { showPage(PagePanelInfos->currentIndex() - 1); });
}

void MainWindow::showPage(int page)
{
    PagePanelInfos->setCurrentIndex(page);
    pagingButtonsFollow();
}

void MainWindow::pagingButtonsFollow()
{
    // The button whose arrow is dimmed does nothing, and says so to the keyboard and to
    // assistive technology; the keyboard goes on with the other one.
    const int page = PagePanelInfos->currentIndex();
    const bool last = page >= PagePanelInfos->count() - 1;
    const bool hadFocus = ButNext->hasFocus() || ButPrevious->hasFocus();
    ButNext->setEnabled(!last);
    ButPrevious->setEnabled(page > 0);
    //: Said of the camera panel's paging buttons: which page it shows, of how many.
    const QString which = tr("page %1 of %2").arg(page + 1).arg(PagePanelInfos->count());
    ButNext->setAccessibleDescription(which);
    ButPrevious->setAccessibleDescription(which);
    if (hadFocus && !ButNext->hasFocus() && !ButPrevious->hasFocus())
        (last ? static_cast<QWidget*>(ButPrevious) : ButNext)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::open()
{
    setWindowTitle(LabelTitleWindow->text());

    ComboBox1->setCurrentIndex(kStartAperturePreset);
    const double v = leadingValue(ComboBox1->currentText());
    CanvasAperture->setFNumber(v);
    mainWindowState.ecart = wholePart(v * 10);
    DrawAperture();
    slider_focus = false;
    calculation(*this);
    CanvasSlider1->refreshNow();
    // The keyboard starts in the focal-length box, the input typed most; Shift+Tab reaches the
    // toggles above it.
    ComboBox2->setFocus(Qt::OtherFocusReason);
    if (MenuBar1* bar = MenuBar1::shared())
        bar->MenuBarCoCtype_init([this](int mode) { MenuCoCtype_check(*this, mode); });
    // What the profile loader could not read is told once the window is up, in one message:
    // the user then sees what the empty menu or the missing cameras are about.
    QTimer::singleShot(0, this, [] { reportProfileLoadProblems(); });
}

void MainWindow::focalTextChanged()
{
    const QString t = ComboBox2->currentText();
    const QStringList fields = t.split(QLatin1Char('-'));
    if (fields.size() == 2) {
        Module_engines.gFocale = wholePart(leadingValue(fields[0]));
        // The slider's own notification would run the same pass a second time: keep it quiet.
        const QSignalBlocker quiet(SliderFocalRange);
        SliderFocalRange->setEnabled(true);
        SliderFocalRange->setMinimum(Module_engines.gFocale);
        SliderFocalRange->setMaximum(wholePart(leadingValue(fields[1])));
        SliderFocalRange->setValue(Module_engines.gFocale);
        // A step of the whole range would let the keys reach only the two ends: they step by a
        // millimetre instead.
        SliderFocalRange->setSingleStep(1);
        SliderFocalRange->setPageStep(5);
        setResultText(LabelFocalRange, QString::number(Module_engines.gFocale) + QStringLiteral("mm"));
    } else {
        Module_engines.gFocale = wholePart(leadingValue(t));
        SliderFocalRange->setEnabled(false);
        setResultText(LabelFocalRange, QString());
    }
    calculation(*this);
    CanvasSlider1->refreshNow();
}

void MainWindow::focalSliderChanged(int value)
{
    Module_engines.gFocale = value;
    setResultText(LabelFocalRange, QString::number(value) + QStringLiteral("mm"));
    calculation(*this);
    CanvasSlider1->refreshNow();
}

void MainWindow::apertureTextChanged()
{
    // Raising the text to 0.6 at the first keystroke would turn "0.95" into "0.6.95" under the
    // user's fingers: while a typed text can still become a valid f-number it is left alone,
    // and the floor applies when the typing ends.
    if (ComboBox1->lineEdit()->hasFocus() && !apertureTypingDone_ && apertureBeingTyped(ComboBox1->currentText()))
        return;
    if (localeValue(ComboBox1->currentText()) < 0.6)
        ComboBox1->setEditText(plainText(0.6)); // runs this handler again, then goes on
    acceptedAperture_ = ComboBox1->currentText();
    mainWindowState.ecart = wholePart(leadingValue(acceptedAperture_) * 10);
    DrawAperture();
    CanvasAperture->setFNumber(leadingValue(acceptedAperture_));
    calculation(*this);
    CanvasSlider1->refreshNow();
}

void MainWindow::cameraChanged()
{
    const int index = PopupMenu1->currentIndex();
    if (index < 0)
        return;
    const QVariant tag = PopupMenu1->itemData(index);
    if (!tag.isValid())
        return; // a separator
    PopupMenu1->setToolTip(PopupMenu1->currentText());
    applyCameraSelection(*this, tag.toInt());
}

void MainWindow::sliderValueChanged()
{
    CustomCanvasSlider& s = *CanvasSlider1;
    const int scale = Module_engines.gSliderScale;
    if (!slider_focus) {
        s.value = Module_engines.gDistance * scale;
        return;
    }
    double d;
    if (s.value >= s.maximum)
        d = static_cast<double>(s.maximum) / scale;
    else if (s.value > s.LimitMinimum)
        d = s.value / scale;
    else
        d = s.LimitMinimum / scale;
    FocusDistance_ControlCenter(plainText(d));
    calculation(*this);
}

void MainWindow::FocusDistance_ControlCenter(const QString& text)
{
    if (text.isEmpty())
        return;
    const double x = leadingValue(text);
    const int scale = Module_engines.gSliderScale;
    const double hi = static_cast<double>(CanvasSlider1->maximum) / scale;
    const double lo = CanvasSlider1->LimitMinimum / scale;
    if (x > hi)
        Module_engines.gDistance = hi;
    else if (x < lo)
        Module_engines.gDistance = lo;
    else
        Module_engines.gDistance = x;
}

void MainWindow::goToHyperfocal()
{
    Module_engines.gDistance = Module_engines.gHyperfocale;
    slider_focus = false;
    calculation(*this);
    CanvasSlider1->refreshNow();
}

void MainWindow::DrawAperture()
{
    CanvasAperture->setBackdrop(
        composeApertureDial(mainWindowState.ecart, CanvasAperture->size(), CanvasAperture->devicePixelRatioF()));
}

// --- WindowFields ---------------------------------------------------------------------------

QString MainWindow::focalBoxText() const { return ComboBox2->currentText(); }

QString MainWindow::apertureBoxText() const
{
    // A half-typed number is no aperture yet: other inputs keep computing with the last one.
    const QString text = ComboBox1->currentText();
    return apertureBeingTyped(text) ? acceptedAperture_ : text;
}

const CameraProfile* MainWindow::selectedProfile() const
{
    const int index = PopupMenu1 ? PopupMenu1->currentIndex() : -1;
    if (index < 0)
        return nullptr;
    const QVariant tag = PopupMenu1->itemData(index);
    const int row = tag.isValid() ? tag.toInt() : -1;
    if (row < 0 || row >= EngineModule::kProfileRows)
        return nullptr;
    return &Module_engines.CameraProfilesList[static_cast<std::size_t>(row)];
}

void MainWindow::setText(ResultLabel label, const QString& text)
{
    QLabel* shown = resultLabel(label);
    auto* result = static_cast<ResultValueLabel*>(shown);
    if (result->wholeText() == text)
        return;
    // The crop factor's line has no help tag of its own: a translation too long for it ends in
    // "…" with the whole line as the tag. The other results' tags hold their exact values.
    if (label == ResultLabel::factorCrop)
        result->setFittedText(text);
    else
        result->setText(text);
    if (label == ResultLabel::Label17 || label == ResultLabel::Label18 || label == ResultLabel::Label22)
        announcer_->resultsChanged();
}

QString MainWindow::spokenSummary(QWidget* focus) const
{
    auto spoken = [this](ResultLabel label) {
        return static_cast<ResultValueLabel*>(resultLabel(label))->spokenText();
    };
    auto within = [focus](QWidget* w) { return focus == w || w->isAncestorOf(focus); };
    // First what the control itself set, in words, then the zone it gives.
    QString lead;
    if (within(ComboBox1) || focus == CanvasAperture)
        lead = QStringLiteral("f/") + ComboBox1->currentText();
    else if (within(ComboBox2) || focus == SliderFocalRange)
        lead = spokenDistances(QString::number(Module_engines.gFocale) + QStringLiteral("mm"));
    else
        //: Spoken: the focus distance, in words ("focus 3 metres").
        lead = tr("focus %1").arg(spoken(ResultLabel::Label22));
    //: Spoken after a change: %1 what the control set, then the near and far limits of
    //: sharpness and the depth of field, in words.
    return tr("%1, near %2, far %3, depth %4")
        .arg(lead, spoken(ResultLabel::Label17), spoken(ResultLabel::Label18), spoken(ResultLabel::Label19));
}

void MainWindow::setHelpTag(ResultLabel label, const QString& tag)
{
    // Most passes give most help tags as they were: setting one tells the label all the same.
    QLabel* shown = resultLabel(label);
    if (shown->toolTip() != tag)
        shown->setToolTip(tag);
}

void MainWindow::setDistanceSliderRange(int maximum, double minimum, double limitMinimum)
{
    CanvasSlider1->setRange(maximum, minimum, limitMinimum);
    CanvasSlider1->setEnabled(true);
}

void MainWindow::Create_simulation()
{
    const CameraProfile* profile = selectedProfile();
    if (!profile)
        return;
    SceneToggles toggles;
    toggles.PdCcolor = PdCcolor->isChecked();
    toggles.Back3D = Back3D->isChecked();
    toggles.BackGround = BackGround->isChecked();
    toggles.FlouEngine = FlouEngine->isChecked();
    toggles.dynamicflou = dynamicflou->isChecked();
    // Nothing comes back when the pass cannot draw (a distance out of the finite world): the
    // canvases then keep what they show.
    std::optional<ScenePass> pass =
        tavlor::Create_simulation(*profile, toggles, Canvas1->size(), Canvas2->size(), Canvas1->devicePixelRatioF());
    if (!pass)
        return;
    Canvas1->setBackdrop(pass->scene);
    if (pass->ruler)
        Canvas2->setBackdrop(*pass->ruler);
    static_cast<ResultValueLabel*>(Label_Cadre)->setFittedText(pass->realFrameText);
    refreshViseur();
}

void MainWindow::setCocText(const QString& text) { setResultText(Label12, text); }

void MainWindow::setCocHelpTag(const QString& tag) { Label12->setToolTip(tag); }

void MainWindow::setCameraInfos(const QString& text)
{
    // A line longer than the panel (a long model name) ends in "…"; the whole text is the tooltip.
    const QFontMetrics metrics(CameraInfos->font());
    const int width = CameraInfos->contentsRect().width();
    QStringList lines = text.split(QLatin1Char('\n'));
    bool cut = false;
    for (QString& line : lines) {
        const QString shown = metrics.elidedText(line, Qt::ElideRight, width);
        cut = cut || shown != line;
        line = shown;
    }
    setResultText(CameraInfos, lines.join(QLatin1Char('\n')));
    CameraInfos->setToolTip(cut ? text.trimmed() : QString());
}

void MainWindow::setCameraPicture(const QImage* p)
{
    cameraPicture_ = p ? *p : QImage();
    Canvas9->setBackdrop(
        fittedToArea(p ? *p : picture(noCamera(), Canvas9), Canvas9->width(), Canvas9->devicePixelRatioF()));
}

void MainWindow::showPicturesForScreen()
{
    for (const auto& [shownOn, asset] : screenPictures_)
        shownOn->setBackdrop(picture(asset(), shownOn));
    const QImage camera = cameraPicture_;
    setCameraPicture(camera.isNull() ? nullptr : &camera);
    DrawAperture();
}

void MainWindow::setFocalBoxText(const QString& text) { ComboBox2->setEditText(text); }

void MainWindow::setFocalBoxEnabled(bool enabled) { ComboBox2->setEnabled(enabled); }

void MainWindow::setApertureBoxText(const QString& text) { ComboBox1->setEditText(text); }

bool MainWindow::typeFocalLength(const QString& text)
{
    if (!ComboBox2->isEnabled())
        return false;
    ComboBox2->setEditText(text);
    return true;
}

bool MainWindow::moveZoomTo(int mm)
{
    if (!SliderFocalRange->isEnabled() || mm < SliderFocalRange->minimum() || mm > SliderFocalRange->maximum())
        return false;
    // Its own notification runs the pass, as a drag of it does.
    SliderFocalRange->setValue(mm);
    return true;
}

bool MainWindow::selectCameraRow(int row)
{
    const int index = PopupMenu1->findData(row);
    if (index < 0)
        return false;
    PopupMenu1->setCurrentIndex(index);
    return true;
}

void MainWindow::setApertureBoxEnabled(bool enabled) { ComboBox1->setEnabled(enabled); }

void MainWindow::initViseur() { tavlor::initViseur(CanvasViseur->size()); }

void MainWindow::refreshViseur()
{
    if (std::optional<QImage> picture = tavlor::refreshViseur(CanvasViseur->size(), CanvasViseur->devicePixelRatioF()))
        CanvasViseur->setBackdrop(*picture);
}

void MainWindow::refreshDistanceSlider() { CanvasSlider1->refreshNow(); }

// --- Window events --------------------------------------------------------------------------

void MainWindow::paintEvent(QPaintEvent* event)
{
    // Seen only beside the content, where a desktop made the window larger than its content
    // (maximized): the content's own colour.
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(QLatin1String(kWindowColour)));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!globals.gQuitNow) {
        feedback().beep();
        if (!feedback().askYesNo(tr("Do you want really to quit ?"))) {
            event->ignore();
            return;
        }
        globals.gQuitNow = true;
    }
    event->accept();
    feedback().quit();
}

bool MainWindow::event(QEvent* event)
{
    // Sent when the window has moved to another screen, whose density may differ.
    if (event->type() == QEvent::ScreenChangeInternal && PagePanelInfos)
        showPicturesForScreen();
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SplashWindow::mainWindowActivated();
}

// --- DialogHost -----------------------------------------------------------------------------

QWidget* MainWindow::focusDistanceLabel() { return resultLabel(ResultLabel::Label22); }

double MainWindow::sliderLimitMinimum() const { return CanvasSlider1->LimitMinimum; }

int MainWindow::sliderMaximum() const { return CanvasSlider1->maximum; }

void MainWindow::distanceEntered(double)
{
    // The slider follows the typed distance; left in charge, it would put its old value back.
    slider_focus = false;
    calculation(*this);
    CanvasSlider1->refreshNow();
}

void MainWindow::useCalculatedCoC(double coc) { tavlor::useCalculatedCoC(*this, coc); }

void MainWindow::chooseCocMode(int mode) { MenuCoCtype_check(*this, mode); }

void MainWindow::nameDistanceSlider()
{
    // Its value is read in the unit shown, which its name says: a screen reader speaks only the
    // figure.
    CanvasSlider1->setAccessibleName(distancesInFeet() ? tr("Focus distance in feet") : tr("Focus distance in metres"));
}

void MainWindow::distanceUnitChanged()
{
    nameDistanceSlider();
    // The slider's figures are drawn once into its ruler: draw them again in the new unit.
    CanvasSlider1->init();
    calculation(*this);
    CanvasSlider1->refreshNow();
}

} // namespace tavlor
