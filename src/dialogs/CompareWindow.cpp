// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareWindow.h"

#include "CameraMenuModel.h"
#include "CameraSelection.h"
#include "DialogHost.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formatting.h"
#include "Planning.h"
#include "SpokenText.h"
#include "ToolWindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <optional>

namespace tavlor {
namespace {

QPointer<CompareWindow> g_compare;

// Untranslated source texts, marked with QT_TRANSLATE_NOOP in the window's context so the
// translation tools collect them, and translated when they are shown. Their order must match
// CompareRow and the texts array built in showFigures, since row r of the grid takes caption r and
// figure r.
const char* const kRowCaptions[kCompareRowCount] = {
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Hyperfocal distance"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Near limit"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Far limit"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Depth of field"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "In front of the subject"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Behind the subject"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Background blur"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Field at the subject"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Horizontal angle of view"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "24x36 equivalent focal length"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Equivalent f-number")};
// One caption per row of A's setup lines and B's boxes. Index i goes to grid row i + 1, and
// setupLinesA[i] takes the same value.
const char* const kSetupCaptions[5] = {
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Camera"), QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Focal length"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Aperture"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "Focus distance"), QT_TRANSLATE_NOOP("tavlor::CompareWindow", "CoC")};
// Each of these becomes a cocB item whose data is its index here. cocOfB, setupB and fillCocModes
// read that data as the mode number, so reordering this list changes which mode a stored setup
// means.
const char* const kCocModes[] = {
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "The format's"), QT_TRANSLATE_NOOP("tavlor::CompareWindow", "One pixel"),
    QT_TRANSLATE_NOOP("tavlor::CompareWindow", "1.5 pixels"), QT_TRANSLATE_NOOP("tavlor::CompareWindow", "A's CoC")};

// Looks up a text marked with QT_TRANSLATE_NOOP at run time, in the same context the marks use.
QString translated(const char* text) { return QCoreApplication::translate("tavlor::CompareWindow", text); }

// A caption inside a name ("A hyperfocal distance"): a small first letter where the language
// writes one there; German keeps its nouns' capitals.
QString lowered(QString text)
{
    //: Whether a caption's first letter is made small inside an accessible name such as "A near
    //: limit": "lower" where the language does so, "keep" where nouns keep their capital (German).
    if (QCoreApplication::translate("tavlor::CompareWindow", "lower") != QLatin1String("lower"))
        return text;
    // When the translation of "lower" is anything other than "lower", the caption is returned as
    // it is. Otherwise the first letter is lowered, so "Near limit" becomes "near limit" and
    // setupName gives "A near limit". A caption that opens with "24", the 24x36 row, is left
    // alone.
    if (!text.isEmpty() && !text.startsWith(QLatin1String("24")))
        text[0] = text[0].toLower();
    return text;
}

// The name of one of A's or B's lines, from its caption.
QString setupName(bool a, const char* caption)
{
    // A and B have separate source texts, so each language can place the letter and the caption as
    // it needs.
    return a ? QCoreApplication::translate("tavlor::CompareWindow", "A %1").arg(lowered(translated(caption)))
             : QCoreApplication::translate("tavlor::CompareWindow", "B %1").arg(lowered(translated(caption)));
}

// "50" or a zoom range "24-70", in whole millimetres as the main window reads them.
struct FocalRead {
    // The focal length of a prime, or the short end of a zoom range, in whole millimetres.
    int wide = 0;
    int tele = 0; // 0: a prime
    // Empty when the text was read. When it is set, wide and tele are not to be used: readFocal
    // returns as soon as it meets the fault.
    QString error;
};
// Splits on '-', and each end must be a number from kMinFocal to kMaxFocal. "50" gives wide 50 and
// tele 0. "24-70" gives wide 24 and tele 70. "70-24" and "50-50" fail because the long end must be
// greater. "24-70-200" fails on its first end.
FocalRead readFocal(const QString& text)
{
    const QStringList ends = text.trimmed().split(QLatin1Char('-'));
    FocalRead r;
    // Built once, then returned for every kind of fault, so the user sees one message for all of
    // them.
    const QString bad = QCoreApplication::translate("tavlor::CompareWindow",
                                                    "B's focal length must be whole millimetres from %1 to %2, or a "
                                                    "zoom range such as 24-70.")
                            .arg(kMinFocal)
                            .arg(kMaxFocal);
    std::vector<int> mm;
    for (const QString& end : ends) {
        // Each end is trimmed on its own, so spaces around the dash, as in "24 - 70", are
        // accepted.
        const std::optional<double> v = typedNumber(end.trimmed());
        // The part count is checked inside the loop, so a text with three or more parts fails on
        // its first end before anything is stored.
        if (ends.size() > 2 || !v || *v < kMinFocal || *v > kMaxFocal) {
            r.error = bad;
            return r;
        }
        mm.push_back(wholePart(*v));
    }
    // QString::split always returns at least one part, and any part that fails returns early, so
    // mm[0] exists here.
    r.wide = mm[0];
    if (mm.size() == 2) {
        if (mm[1] <= mm[0]) {
            r.error = bad;
            return r;
        }
        r.tele = mm[1];
    }
    return r;
}

// Gives compareSetup and cocFormat a reference in every case: a default-constructed profile, built
// once, stands in when no camera is chosen.
const CameraProfile& profileOrNone(const CameraProfile* p)
{
    static const CameraProfile none;
    return p ? *p : none;
}

} // namespace

CompareWindow::CompareWindow(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare"));
    // Closing deletes the window. That clears g_compare and discards B's setup; the next
    // showWindow builds a fresh window whose B starts as A.
    setAttribute(Qt::WA_DeleteOnClose);
    // Not modal, so the main window stays usable while this window follows it.
    setModal(false);

    auto* column = new QVBoxLayout(this);
    auto* setups = new QGroupBox(tr("Setups"), this);
    column->addWidget(setups);
    auto* inputs = new QGridLayout(setups);
    // Column 1 holds A's values, column 2 B's boxes, and rows 1 to 5 follow kSetupCaptions.
    inputs->addWidget(new QLabel(tr("A: the main window")), 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("B")), 0, 2);
    // Kept so the camera and CoC captions can be made the buddies of B's list boxes once those
    // exist.
    QLabel* captions[5] = {};
    for (int i = 0; i < 5; ++i) {
        //: A caption before its box or value
        auto* caption = new QLabel(tr("%1:").arg(translated(kSetupCaptions[i])));
        captions[i] = caption;
        inputs->addWidget(caption, i + 1, 0);
        // A is shown as selectable text, not as boxes: A can only be changed in the main window.
        setupLinesA[i] = new QLabel;
        setupLinesA[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setupLinesA[i]->setAccessibleName(setupName(true, kSetupCaptions[i]));
        inputs->addWidget(setupLinesA[i], i + 1, 1);
    }
    // B's boxes are laid out straight in the group, beside their captions: a platform finds a
    // box's label among its siblings.
    auto cell = [&](int row, QWidget* box, const QString& unit = {}) {
        // Each B box gets stretch 1 in a horizontal layout in column 2 of its row. The layout is
        // returned so that callers can add the zoom slider, the unit label or the CoC value after
        // the box.
        auto* line = new QHBoxLayout;
        line->addWidget(box, 1);
        if (!unit.isEmpty()) {
            // Said as the box's description; a label relation would name the box "mm".
            line->addWidget(new QLabel(unit));
        }
        inputs->addLayout(line, row, 2);
        return line;
    };

    // Filled from the same entries as the main window's camera menu. Separators carry no data, and
    // profileB reads each item's tag as a profile row.
    cameraB = new CameraBox;
    for (const CameraMenuEntry& entry : cameraMenuEntries()) {
        if (entry.separator)
            cameraB->insertSeparator(cameraB->count());
        else {
            cameraB->addItem(entry.text, entry.tag);
            // count() - 1 is the item just added, which also receives the entry's names under
            // kNamesRole.
            cameraB->setItemData(cameraB->count() - 1, entry.names, CameraMenuModel::kNamesRole);
        }
    }
    cameraB->setAccessibleName(tr("B camera"));
    cameraB->setMinimumWidth(220);
    cell(1, cameraB);
    focalB = new QLineEdit;
    focalB->setAccessibleName(tr("B focal length"));
    QHBoxLayout* focalLine = cell(2, focalB, QStringLiteral("mm"));
    zoomB = new QSlider(Qt::Horizontal);
    zoomB->setAccessibleName(tr("B focal length within the zoom range, in millimetres"));
    zoomB->setSingleStep(1);
    zoomB->setPageStep(5);
    // Hidden until edited reads a zoom range in the focal box. It then shows after the text box on
    // the same row, with the range as its limits.
    zoomB->hide();
    focalLine->addWidget(zoomB, 1);
    apertureB = new QLineEdit;
    apertureB->setAccessibleName(tr("B aperture"));
    apertureB->setAccessibleDescription(tr("f-number"));
    cell(3, apertureB);
    distanceB = new QLineEdit;
    distanceB->setAccessibleName(tr("B focus distance"));
    // Its text, "m" or "ft", is set in showFigures on every pass, so it follows unit changes.
    unitLabels_[0] = new QLabel;
    cell(4, distanceB)->addWidget(unitLabels_[0]);
    cocB = new QComboBox;
    cocB->setAccessibleName(tr("B CoC"));
    QHBoxLayout* cocLine = cell(5, cocB);
    cocValueB = new QLabel;
    cocValueB->setAccessibleName(tr("B CoC in force"));
    // Shows the CoC that B's chosen mode gives, as cocOfB computes it.
    cocLine->addWidget(cocValueB);
    // A box with a list is named by its value on Linux and found by its caption: the row's
    // caption is B's box's label. The text boxes say their own names ("B aperture").
    captions[0]->setBuddy(cameraB);
    captions[4]->setBuddy(cocB);
    // reasonB shows the first fault that showFigures finds among B's boxes and the background.
    reasonB = reasonLine(column);
    inputs->setColumnStretch(1, 1);
    inputs->setColumnStretch(2, 1);

    // One background distance serves both setups: showFigures passes the same value to both
    // compareFigures calls, so the two blur figures are comparable.
    auto* backgroundRow = new QHBoxLayout;
    auto* backgroundCaption = new QLabel(tr("Background at:"));
    background = new QLineEdit;
    background->setAccessibleName(tr("Background distance"));
    backgroundCaption->setBuddy(background);
    backgroundRow->addWidget(backgroundCaption);
    backgroundRow->addWidget(background, 1);
    unitLabels_[1] = new QLabel;
    backgroundRow->addWidget(unitLabels_[1]);
    column->addLayout(backgroundRow);

    auto* figuresBox = new QGroupBox(tr("Figures"), this);
    column->addWidget(figuresBox);
    auto* grid = new QGridLayout(figuresBox);
    grid->addWidget(new QLabel(QStringLiteral("A")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("B")), 0, 2);
    for (int r = 0; r < kCompareRowCount; ++r) {
        //: A caption before its box or value
        grid->addWidget(new QLabel(tr("%1:").arg(translated(kRowCaptions[r]))), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto* l = new QLabel;
            l->setWordWrap(true);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->setAccessibleName(setupName(c == 0, kRowCaptions[r]));
            // Column c 0 is A and 1 is B. figures_[r][c] is what figure() and showFigures reach.
            l->setMinimumWidth(290);
            grid->addWidget(l, r + 1, c + 1);
            figures_[static_cast<std::size_t>(r)][c] = l;
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    depthButton = new QPushButton(tr("Same depth of field"));
    blurButton = new QPushButton(tr("Same background blur"));
    framingButton = new QPushButton(tr("Same framing"));
    swapButton = new QPushButton(tr("Swap"));
    // With autoDefault off, no button becomes the dialog's default, so Enter in a text box does
    // not run a match or a swap.
    for (QPushButton* b : {depthButton, blurButton, framingButton, swapButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // matchLine reports what the last match or swap set.
    matchLine = outputLine(column);

    // Runs on every change of camera, including those setSetupB makes. cameraChosen itself calls
    // edited only when no write is in progress.
    connect(cameraB, &QComboBox::currentIndexChanged, this, [this] { cameraChosen(); });
    // The writing_ checks skip edited while the window fills its own boxes. Whoever writes must
    // call edited afterwards, as setSetupB and refresh do.
    connect(cocB, &QComboBox::currentIndexChanged, this, [this] {
        if (!writing_)
            edited();
    });
    connect(zoomB, &QSlider::valueChanged, this, [this] {
        if (!writing_)
            edited();
    });
    // One connection per box, capturing the box. The first change the user makes to the background
    // marks it typed, and from then on it no longer follows twice A's distance.
    for (QLineEdit* box : {focalB, apertureB, distanceB, background})
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (writing_)
                return;
            if (box == background)
                backgroundTyped_ = true;
            edited();
        });
    connect(depthButton, &QPushButton::clicked, this, &CompareWindow::sameDepth);
    connect(blurButton, &QPushButton::clicked, this, &CompareWindow::sameBlur);
    connect(framingButton, &QPushButton::clicked, this, &CompareWindow::sameFraming);
    connect(swapButton, &QPushButton::clicked, this, &CompareWindow::swap);
    // refresh is handed to followPasses, so A's lines and every figure are rewritten after the
    // main window's calculation passes.
    followPasses(this, [this] { refresh(); });

    // The hidden zoom slider is kept in the order, so that when it appears it comes right after
    // the focal box.
    QWidget* const order[] = {cameraB,    focalB,      zoomB,      apertureB,     distanceB, cocB,
                              background, depthButton, blurButton, framingButton, swapButton};
    // Starts at 1 to chain each widget to the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // B starts as A: change what is to be compared.
    fillCocModes();
    // fillCocModes must run first: setSetupB finds B's CoC mode by item data, which needs a filled
    // list. setSetupB ends with edited, which fills every figure.
    setSetupB(setupA());
    cameraB->setFocus();
}

// Passes g_compare to showSingleBeside, which works with the single window it holds.
CompareWindow& CompareWindow::showWindow(DialogHost& host) { return showSingleBeside(g_compare, host); }

// nullptr while no window is open, and again once closing has deleted it, since g_compare is a
// QPointer.
CompareWindow* CompareWindow::instance() { return g_compare.data(); }

const CameraProfile* CompareWindow::profileB() const
{
    const QVariant tag = cameraB->currentData();
    // A separator or an item without data gives -1, which the range check turns into "no camera".
    const int row = tag.isValid() ? tag.toInt() : -1;
    // Checked against kProfileRows before the profile list is indexed. A tag of 3 gives
    // &CameraProfilesList[3].
    if (row < 0 || row >= EngineModule::kProfileRows)
        return nullptr;
    return &Module_engines.CameraProfilesList[static_cast<std::size_t>(row)];
}

void CompareWindow::cameraChosen()
{
    // A built-in lens sets the focal length and opens the aperture as in the main window.
    if (const CameraProfile* p = profileB()) {
        // writing_ is saved, not just cleared. When setSetupB calls this, it stays true, so the
        // boxes written here do not run edited in the middle of a setup.
        const bool was = writing_;
        writing_ = true;
        // A built-in focal length is written and the box disabled. Choosing a camera without a
        // built-in lens enables the box again but leaves its text.
        if (!p->fixedFocal.isEmpty())
            focalB->setText(p->fixedFocal);
        focalB->setEnabled(p->fixedFocal.isEmpty());
        if (!p->fixedAperture.isEmpty()) {
            const QString widest = p->fixedAperture.section(QLatin1Char('-'), 0, 0);
            writeEntry(apertureB, aperture_, widest.toDouble(), withLocaleSeparator(widest));
        }
        writing_ = was;
    }
    // Inside setSetupB, writing_ is true here, and setSetupB calls edited once at its end instead.
    if (!writing_)
        edited();
}

// Stores the exact value together with the text written. edited skips a box whose text still
// equals entry.written, so the value is not rounded by a rereading of its text. The guard keeps
// the box's textChanged from running edited.
void CompareWindow::writeEntry(QLineEdit* box, Entry& entry, double value, const QString& text)
{
    entry.value = value;
    entry.written = text;
    const bool was = writing_;
    writing_ = true;
    box->setText(text);
    writing_ = was;
}

void CompareWindow::fillCocModes()
{
    QStringList texts;
    for (const char* mode : kCocModes)
        texts << translated(mode);
    // The calculated entry exists only while the main window holds a positive calculated CoC. It
    // takes the next index after the four fixed modes as its data.
    if (mainWindowState.calculatedCoC > 0)
        texts << calculatedCocMenuText();
    QStringList shown;
    for (int i = 0; i < cocB->count(); ++i)
        shown << cocB->itemText(i);
    // When the texts are unchanged, the list is left alone. Clearing it would reset the current
    // item and close the list if it is open.
    if (shown == texts)
        return; // the list stays as it is, open or not
    // Remembered by data, not by position. On the first fill the list is empty and kComparedZeiss
    // is the mode sought.
    const int current = cocB->currentIndex() < 0 ? kComparedZeiss : cocB->currentData().toInt();
    const bool was = writing_;
    writing_ = true;
    // Cleared and refilled with writing_ set, so the index changes along the way do not run
    // edited.
    cocB->clear();
    for (int i = 0; i < texts.size(); ++i)
        cocB->addItem(texts[i], i);
    // If the remembered mode is gone, for example the calculated entry vanished because the main
    // window's calculated CoC is no longer positive, the first mode is chosen.
    const int at = cocB->findData(current);
    cocB->setCurrentIndex(at < 0 ? 0 : at);
    writing_ = was;
}

double CompareWindow::cocOfB() const
{
    const int mode = cocB->currentData().toInt();
    // "A's CoC" reads the engine's gCoC on each call, so B follows every CoC change in the main
    // window.
    if (mode == kComparedAsA)
        return Module_engines.gCoC;
    if (mode == kComparedCalculated && mainWindowState.calculatedCoC > 0)
        return mainWindowState.calculatedCoC;
    // For any other mode, formatCoC gets the mode and the CoC format of B's camera, or of the
    // default profile when no camera is chosen.
    return formatCoC(mode, cocFormat(profileOrNone(profileB()))).coc;
}

CompareSetup CompareWindow::compareA() const
{
    const EngineModule& e = Module_engines;
    // A is read live from the engine's globals and the main window's camera on every call. Nothing
    // about A is stored in this window.
    return compareSetup(profileOrNone(host_.selectedProfile()), e.gFocale, e.gOuverture, e.gDistance, e.gCoC);
}

CompareSetup CompareWindow::compareB() const
{
    // Uses the last good values: a box holding a fault does not change B's figures.
    return compareSetup(profileOrNone(profileB()), focal_, aperture_.value, distance_.value, cocOfB());
}

double CompareWindow::backgroundMetres() const
{
    // Until the user types a background, it is twice A's focus distance. With A focused at 3 m,
    // the background is at 6 m.
    return backgroundTyped_ ? background_.value : 2 * Module_engines.gDistance;
}

ComparedSetup CompareWindow::setupA() const
{
    ComparedSetup s;
    const CameraProfile* p = host_.selectedProfile();
    s.camera = p ? p->modelName : QString();
    s.focal = host_.focalBoxText().trimmed();
    // A slider position is stored only when the focal box holds a range. With "24-70" and gFocale
    // 35 it is 35; with a prime it is 0.
    s.zoomFocal = s.focal.contains(QLatin1Char('-')) ? Module_engines.gFocale : 0;
    s.aperture = withPointSeparator(plainText(Module_engines.gOuverture));
    s.distance = Module_engines.gDistance;
    const int mode = mainWindowState.gCoC_type;
    // The main window's calculated mode is translated into the compare list's calculated mode.
    // Other modes pass through unchanged.
    s.cocMode = mode == kCocCalculated ? int(kComparedCalculated) : mode;
    return s;
}

ComparedSetup CompareWindow::setupB() const
{
    ComparedSetup s;
    s.camera = cameraB->currentText();
    const FocalRead f = readFocal(focalB->text());
    // A faulty focal text is not stored: the last good focal_ is stored in its place.
    s.focal = f.error.isEmpty() ? focalB->text().trimmed() : QString::number(focal_);
    // A slider position is kept only for a valid zoom range.
    s.zoomFocal = f.error.isEmpty() && f.tele ? zoomB->value() : 0;
    s.aperture = withPointSeparator(plainText(aperture_.value));
    s.distance = distance_.value;
    s.cocMode = cocB->currentData().toInt();
    return s;
}

void CompareWindow::setSetupB(const ComparedSetup& s)
{
    // Set for the whole setup, so no handler runs edited partway. It is cleared at the end, and
    // edited then reads every box once.
    writing_ = true;
    for (int i = 0; i < cameraB->count(); ++i)
        if (cameraB->itemData(i).isValid() && cameraB->itemText(i) == s.camera) {
            cameraB->setCurrentIndex(i);
            cameraChosen(); // also where it was already the one
            break;
        }
    // A disabled box means B's camera has a built-in lens. Its focal length stays, whatever the
    // setup holds.
    if (focalB->isEnabled())
        focalB->setText(s.focal);
    const FocalRead f = readFocal(focalB->text());
    // The range is set before the value because QSlider clamps a value to its range: a zoomFocal
    // of 0 lands on the wide end. edited then finds the range unchanged and keeps that position.
    if (f.error.isEmpty() && f.tele) {
        zoomB->setRange(f.wide, f.tele);
        zoomB->setValue(s.zoomFocal);
    }
    writeEntry(apertureB, aperture_, s.aperture.toDouble(), withLocaleSeparator(s.aperture));
    writeEntry(distanceB, distance_, s.distance, distanceEntryText(s.distance));
    // Refilled first, so the calculated entry is present if the main window now has a calculated
    // CoC.
    if (s.cocMode == kComparedCalculated)
        fillCocModes();
    const int at = cocB->findData(s.cocMode);
    cocB->setCurrentIndex(at < 0 ? 0 : at);
    writing_ = false;
    edited();
}

// Boxes whose text is still what the window wrote are rewritten in the new unit. Text the user
// typed, faulty or not, is left as it is.
void CompareWindow::refresh()
{
    // A distance is written again in a new unit; a faulty text is left to be mended.
    if (shownUnit_ != distanceUnit()) {
        shownUnit_ = distanceUnit();
        if (distanceB->text() == distance_.written)
            writeEntry(distanceB, distance_, distance_.value, distanceEntryText(distance_.value));
        if (backgroundTyped_ && background->text() == background_.written)
            writeEntry(background, background_, background_.value, distanceEntryText(background_.value));
    }
    // Picks up a calculated CoC that has appeared in or left the main window before the figures
    // are redrawn.
    fillCocModes();
    edited();
}

void CompareWindow::edited()
{
    // Each box keeps its last good value while it holds a fault.
    const FocalRead f = readFocal(focalB->text());
    // Set on every pass, so correcting the text clears the fault. On a fault, focal_ keeps its
    // last good value.
    focalError_ = f.error;
    if (f.error.isEmpty()) {
        zoomB->setVisible(f.tele != 0);
        // The slider is reset only when the range's ends change, and it then starts at the wide
        // end. Going from "24-70" to "24-105" moves it to 24; dragging it within the same range
        // keeps its position.
        if (f.tele && (zoomB->minimum() != f.wide || zoomB->maximum() != f.tele)) {
            const bool was = writing_;
            writing_ = true;
            zoomB->setRange(f.wide, f.tele);
            zoomB->setValue(f.wide);
            writing_ = was;
        }
        focal_ = f.tele ? zoomB->value() : f.wide;
    }

    apertureError_.clear();
    // Text unchanged since the window wrote it or the user last had it accepted is skipped, so its
    // exact value stays. Accepted text becomes the new written text.
    if (apertureB->text() != aperture_.written) {
        const std::optional<double> n = typedNumber(apertureB->text().trimmed());
        // Accepted only when above 0 and at most kMaxAperture. Otherwise aperture_ keeps its last
        // good value and the message is shown.
        if (n && *n > 0 && *n <= kMaxAperture) {
            aperture_ = {*n, apertureB->text()};
        } else
            apertureError_ = tr("B's aperture must be an f-number above 0 and up to 256.");
    }

    // Follows the same pattern as the aperture, for a distance box. The infinity flag lets the
    // background take infinity, while B's focus distance may not.
    auto distance = [](QLineEdit* box, Entry& entry, const QString& what, bool infinity, QString& error) {
        error.clear();
        if (box->text() == entry.written)
            return;
        const DistanceEntry e = readDistanceEntry(box->text(), what, infinity);
        if (e.error.isEmpty())
            entry = {e.metres, box->text()};
        else
            error = e.error;
    };
    //: Named in a message about a faulty entry: "B's focus distance must be ..."
    distance(distanceB, distance_, tr("B's focus distance"), false, distanceError_);
    // A background the user never typed is written again on each pass, so it tracks twice A's
    // focus distance.
    if (backgroundTyped_)
        //: Named in a message about a faulty entry: "the background distance must be ..."
        distance(background, background_, tr("the background distance"), true, backgroundError_);
    else
        writeEntry(background, background_, backgroundMetres(), distanceEntryText(backgroundMetres()));
    showFigures();
}

void CompareWindow::showFigures()
{
    const EngineModule& e = Module_engines;
    const CameraProfile* pa = host_.selectedProfile();
    // Used in the distance boxes' descriptions, and it follows the unit in force on each pass.
    const QString unit = distancesInFeet() ? tr("in feet") : tr("in metres");
    for (QLabel* l : unitLabels_)
        l->setText(distancesInFeet() ? QStringLiteral("ft") : QStringLiteral("m"));
    setupLinesA[0]->setText(pa ? pa->modelName : tr("none"));
    setupLinesA[1]->setText(QString::number(e.gFocale) + QStringLiteral(" mm"));
    setupLinesA[2]->setText(fNumberText(e.gOuverture));
    setupLinesA[3]->setText(distanceText(e.gDistance));
    setupLinesA[4]->setText(plainText(e.gCoC) + QStringLiteral("mm (") + cocModeHelpTag(mainWindowState.gCoC_type) +
                            QLatin1Char(')'));
    cocValueB->setText(plainText(cocOfB()) + QStringLiteral("mm"));

    const CompareSetup a = compareA();
    const CompareSetup b = compareB();
    const double bg = backgroundMetres();
    // Index 0 is A and 1 is B, matching column c of figures_.
    const CompareFigures fig[2] = {compareFigures(a, bg), compareFigures(b, bg)};
    for (int c = 0; c < 2; ++c) {
        const CompareFigures& f = fig[c];
        // Must follow the order of kRowCaptions and CompareRow.
        const QString texts[kCompareRowCount] = {
            f.hyperfocal,        f.near, f.far, f.total, f.before, f.after, f.blur, f.field, f.angle, f.equivalentFocal,
            f.equivalentAperture};
        for (int r = 0; r < kCompareRowCount; ++r) {
            QLabel* l = figures_[static_cast<std::size_t>(r)][c];
            // Only a figure whose text changed is rewritten, together with its accessible
            // description.
            if (l->text() != texts[r]) {
                l->setText(texts[r]);
                // Named by its caption; what it shows, in words, is its description.
                QString said = spokenFigures(texts[r]);
                //: Spoken in place of the degree sign, after a figure
                said.replace(QStringLiteral("\u00B0"), tr(" degrees"));
                //: Spoken in place of the sign ±, before a figure
                said.replace(QStringLiteral("\u00B1"), tr("about "));
                // The description is the figure in spoken form, with the degree and ± signs put in
                // words.
                l->setAccessibleDescription(said);
            }
        }
    }

    // A fault in what was typed, else a setting no lens or no main window has: shown, not clamped.
    const CameraProfile* pb = profileB();
    // A typed fault comes first. Otherwise apertureProblem checks the accepted value against B's
    // built-in aperture, or against an empty text when B has no camera.
    const QString apertureProblemText = apertureError_.isEmpty()
                                            ? apertureProblem(aperture_.value, pb ? pb->fixedAperture : QString())
                                            : apertureError_;
    const QString distanceProblemText = distanceError_.isEmpty() ? distanceProblem(distance_.value) : distanceError_;
    markBox(focalB, !focalError_.isEmpty(), focalError_, tr("in millimetres, or a zoom range"));
    markBox(apertureB, !apertureProblemText.isEmpty(), apertureProblemText, tr("f-number"));
    markBox(distanceB, !distanceProblemText.isEmpty(), distanceProblemText, unit);
    markBox(background, !backgroundError_.isEmpty(), backgroundError_,
            //: %1 is the unit, "in metres" or "in feet"; "inf" is typed as it is written here
            tr("%1; empty, inf or ∞ for infinity").arg(unit));
    // The first non-empty message is shown, in the order focal, aperture, focus distance,
    // background.
    QString reason;
    for (const QString& r : {focalError_, apertureProblemText, distanceProblemText, backgroundError_})
        if (reason.isEmpty())
            reason = r;
    showReason(reasonB, reason);

    // After a match, the words of what was set come before B's figures. The lead is then cleared,
    // so later passes start with "B" only.
    answers_.set(0, spokenComparison(matchLead_.isEmpty() ? QStringLiteral("B") : matchLead_, fig[1]));
    matchLead_.clear();
}

void CompareWindow::matched(const QString& what, const QString& value, const QString& problem)
{
    //: What a button matched, and what it set: "Same framing: B focus distance 4.2 m"
    const QString done = tr("%1: %2").arg(what, value);
    //: What was set, then why the setting is no lens's or no main window's
    matchLine->setText(problem.isEmpty() ? done : tr("%1. %2").arg(done, problem));
    //: Spoken: what was set, then why the setting is no lens's or no main window's
    matchLead_ = problem.isEmpty() ? done : tr("%1, marked: %2").arg(done, problem);
    // edited rereads the boxes. writeEntry has already recorded their texts, so the values stay
    // exact, and showFigures then speaks matchLead_.
    edited();
}

void CompareWindow::sameDepth()
{
    // Works from A's live setup and B's own focal length and CoC. The result is not clamped; any
    // problem it has is reported.
    const double n = apertureForSameDepth(compareA(), focal_, cocOfB());
    // aperture_ keeps the exact value, while the box shows it through the "#.##" mask.
    writeEntry(apertureB, aperture_, n, formatByMask(n, QStringLiteral("#.##")));
    const CameraProfile* pb = profileB();
    matched(tr("Same depth of field"), tr("B aperture %1").arg(matchedFNumberText(n)),
            apertureProblem(n, pb ? pb->fixedAperture : QString()));
}

void CompareWindow::sameBlur()
{
    // Takes B's frame long side from compareB, so B's camera is taken into account.
    const double n = apertureForSameBlur(compareA(), focal_, compareB().longSide);
    writeEntry(apertureB, aperture_, n, formatByMask(n, QStringLiteral("#.##")));
    const CameraProfile* pb = profileB();
    matched(tr("Same background blur"), tr("B aperture %1").arg(matchedFNumberText(n)),
            apertureProblem(n, pb ? pb->fixedAperture : QString()));
}

void CompareWindow::sameFraming()
{
    // The distance found is written in the current unit, and distanceProblem reports it if it is
    // out of range.
    const double s = distanceForSameFraming(compareA(), focal_, compareB().longSide);
    writeEntry(distanceB, distance_, s, distanceEntryText(s));
    matched(tr("Same framing"), tr("B focus distance %1").arg(distanceText(s)), distanceProblem(s));
}

void CompareWindow::swap()
{
    const ComparedSetup a = setupA();
    ComparedSetup b = setupB();
    // Read before the host changes the main window, and before setSetupB changes B.
    const QVariant rowB = cameraB->currentData();
    // Decided before anything changes, so B goes on following A's CoC after the swap.
    const bool bFollowsA = b.cocMode == kComparedAsA;
    // B into the main window, as a person would set it: the camera first, since it sets a
    // built-in lens; then the CoC mode, the focal length, the aperture and the distance.
    if (rowB.isValid())
        host_.selectCameraRow(rowB.toInt());
    // The compare list's calculated mode is turned back into the main window's. The "A's CoC" mode
    // leaves the main window's mode unchanged.
    if (b.cocMode == kComparedCalculated)
        host_.chooseCocMode(kCocCalculated);
    else if (!bFollowsA)
        host_.chooseCocMode(b.cocMode);
    // The host refuses the text for a built-in lens, and the result is not needed.
    host_.typeFocalLength(b.focal);
    // A zoomFocal of 0 means B has no range, so the slider is not moved.
    if (b.zoomFocal)
        host_.moveZoomTo(b.zoomFocal);
    host_.setApertureBoxText(withLocaleSeparator(b.aperture));
    // The host expects gDistance to already hold the distance when distanceEntered is called.
    Module_engines.gDistance = b.distance;
    host_.distanceEntered(b.distance);
    // A into B; a B that follows A's CoC goes on following it.
    ComparedSetup toB = a;
    if (bFollowsA)
        toB.cocMode = kComparedAsA;
    setSetupB(toB);
    //: %1 and %2 are camera names
    matchLine->setText(tr("Swapped: A is now %1, B %2.").arg(setupA().camera, toB.camera));
}

} // namespace tavlor
