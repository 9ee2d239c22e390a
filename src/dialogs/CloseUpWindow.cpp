// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseUpWindow.h"

#include "Calculation.h"
#include "DialogHost.h"
#include "Feedback.h"
#include "Formatting.h"
#include "SpokenText.h"
#include "ToolWindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// QPointer clears itself when the window is destroyed, which closing does through
// WA_DeleteOnClose, so a fresh window is made next time.
QPointer<CloseUpWindow> g_closeUp;

// What each box shows when the window opens.
// The teleconverter's is the engine's word for none, in the user's language.
const char* const kStartTexts[kCloseUpBoxCount] = {"1:1", "", "1", "", "0", "0", "10", "20", ""};
// The teleconverter box takes its start text from noTeleconverterText() instead, so its entry in
// kStartTexts is not read.
const int kTeleconverterBox = static_cast<int>(CloseUpBox::Teleconverter);
// The unit shown beside each box.
const char* const kUnits[kCloseUpBoxCount] = {
    "", "mm", "", "", "mm", QT_TRANSLATE_NOOP("tavlor::CloseUpWindow", "dioptres"), "mm", "%", "mm"};

// The parts of the window whose answers are said, in the order they are said together.
enum Answer { LensAnswer, AccessoriesAnswer, RailAnswer, ApertureAnswer };

// Lines of answers as one phrase, figures and signs in words: "working f-number f/6.0, depth of
// field 1.44 millimetres (0.0567 inches)", a magnification of "1:2" as "1 to 2".
QString spoken(const QStringList& lines)
{
    // Empty lines are skipped, so no doubled separators appear in the phrase.
    QStringList said;
    for (const QString& line : lines)
        if (!line.isEmpty())
            said << spokenLine(line);
    QString text = said.join(QStringLiteral(", "));
    // Only the digits touching the colon are matched; the rest of the number stays. For example,
    // "12:1" becomes "12 to 1".
    static const QRegularExpression ratio(QStringLiteral("(\\d):(\\d)"));
    //: Spoken: a magnification "1:2" said as "1 to 2"; \1 and \2 are the figures
    text.replace(ratio, QCoreApplication::translate("tavlor::CloseUpWindow", "\\1 to \\2"));
    // For example, "(0.0567 in)" becomes "(0.0567 inches)"; "in" outside brackets is left alone.
    static const QRegularExpression inches(QStringLiteral("(\\d) in\\)"));
    //: Spoken: a figure in inches between brackets, "(0.0567 in)" said with the unit's word; \1 is the figure
    text.replace(inches, QCoreApplication::translate("tavlor::CloseUpWindow", "\\1 inches)"));
    // The joined phrase starts lower-case whatever its first line began with.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

} // namespace

CloseUpWindow::CloseUpWindow(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("CloseUpWindow"));
    setWindowTitle(tr("Close-up"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The settings are read once here; refresh reads them again after each pass of the main
    // window.
    settings_ = currentCloseUpSettings(host_.selectedProfile());

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    // Every section is a group box at least 380 pixels wide, and its inner column is returned for
    // the section's rows.
    auto group = [this](const QString& title, QBoxLayout* column) {
        auto* g = new QGroupBox(title, this);
        g->setMinimumWidth(380);
        column->addWidget(g);
        return new QVBoxLayout(g);
    };
    auto form = [](QVBoxLayout* section) {
        auto* f = new QFormLayout;
        section->addLayout(f);
        return f;
    };

    QVBoxLayout* magnification = group(tr("Magnification"), left);
    QFormLayout* magnificationBoxes = form(magnification);
    // Each section's reason line is handed to its boxes through addBox, so a box knows where its
    // fault is shown.
    magnificationReason = reasonLine(magnification);
    for (CloseUpBox b : {CloseUpBox::Magnification, CloseUpBox::FieldWidth})
        magnificationBoxes->addRow(tr("%1:").arg(closeUpBoxCaption(b)), addBox(b, magnificationReason));

    QVBoxLayout* lens = group(tr("Lens and accessories"), left);
    QFormLayout* lensBoxes = form(lens);
    lensReason = reasonLine(lens);
    for (CloseUpBox b : {CloseUpBox::PupilMagnification, CloseUpBox::Teleconverter, CloseUpBox::ExtensionTube,
                         CloseUpBox::CloseUpLens})
        lensBoxes->addRow(tr("%1:").arg(closeUpBoxCaption(b)), addBox(b, lensReason));
    // The loops bind by reference so they fill the public label arrays in place.
    for (QLabel*& l : accessoryLines)
        l = outputLine(lens);
    useButton = sideButton(tr("Use"), lens);
    useButton->setAccessibleName(tr("Use the accessories' magnification"));
    applyButton = sideButton(tr("Apply the teleconverter"), lens);
    left->addStretch();

    QVBoxLayout* answers = group(tr("At this magnification"), right);
    settingsReason = reasonLine(answers);
    for (QLabel*& l : converterLines)
        l = outputLine(answers);
    for (QLabel*& l : lensLines)
        l = outputLine(answers);
    diffractionLine = outputLine(answers);
    fieldLine = outputLine(answers);

    QVBoxLayout* rail = group(tr("Focus rail"), right);
    QFormLayout* railBoxes = form(rail);
    railReason = reasonLine(rail);
    for (CloseUpBox b : {CloseUpBox::SubjectDepth, CloseUpBox::Overlap})
        railBoxes->addRow(tr("%1:").arg(closeUpBoxCaption(b)), addBox(b, railReason));
    for (QLabel*& l : railLines)
        l = outputLine(rail);

    QVBoxLayout* depth = group(tr("From the depth to the aperture"), right);
    QFormLayout* depthBoxes = form(depth);
    depthReason = reasonLine(depth);
    depthBoxes->addRow(tr("%1:").arg(closeUpBoxCaption(CloseUpBox::DepthWanted)),
                       addBox(CloseUpBox::DepthWanted, depthReason));
    apertureLine = outputLine(depth);
    right->addStretch();

    connect(useButton, &QPushButton::clicked, this, &CloseUpWindow::useAccessories);
    connect(applyButton, &QPushButton::clicked, this, &CloseUpWindow::applyTeleconverter);
    // Every pass the main window runs ends in refresh, which keeps the answers on its current
    // settings.
    followPasses(this, [this] { refresh(); });

    // With writing_ set, the textChanged handlers skip edited while every box gets its start text.
    // Each box's good value and empty flag are read directly instead, with 0 standing for an empty
    // box.
    writing_ = true;
    for (int i = 0; i < kCloseUpBoxCount; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i)];
        b.edit->setText(i == kTeleconverterBox ? noTeleconverterText() : QLatin1String(kStartTexts[i]));
        const CloseUpEntry e = readCloseUpBox(static_cast<CloseUpBox>(i), b.edit->text());
        b.good = e.value.value_or(0);
        b.empty = !e.value;
    }
    writing_ = false;
    // The field width is written from the magnification.
    edited(CloseUpBox::Magnification);
}

QWidget* CloseUpWindow::addBox(CloseUpBox which, QLabel* reason)
{
    Box& b = boxes_[static_cast<std::size_t>(which)];
    b.reason = reason;
    auto* field = new QWidget(this);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    // The teleconverter box is an editable combo whose line edit serves as its box, so it is read,
    // marked and recomputed like the others. NoInsert keeps typed factors out of the list.
    if (which == CloseUpBox::Teleconverter) {
        // The usual converters to choose from; any factor from 1 to 4 may be typed.
        auto* combo = new QComboBox(field);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({noTeleconverterText(), QStringLiteral("1.4x"), QStringLiteral("2x")});
        combo->setAccessibleName(closeUpBoxCaption(which));
        row->addWidget(combo, 1);
        b.edit = combo->lineEdit();
    } else {
        b.edit = new QLineEdit(field);
        row->addWidget(b.edit, 1);
    }
    b.edit->setAccessibleName(closeUpBoxCaption(which));
    b.edit->setAccessibleDescription(closeUpBoxUnit(which));
    // Only the translatable units go through translate to the user's language; an empty unit adds
    // no label.
    if (const QString unit = QCoreApplication::translate("tavlor::CloseUpWindow", kUnits[static_cast<int>(which)]);
        !unit.isEmpty()) {
        // The unit belongs to its box, whose description already says it: a screen reader
        // should not read it again as a stray label of the window.
        auto* label = new QLabel(unit, field);
        label->setBuddy(b.edit);
        row->addWidget(label);
    }
    // Whatever changed the text (keys, a paste, the list, assistive technology) recomputes.
    connect(b.edit, &QLineEdit::textChanged, this, [this, which] {
        if (!writing_)
            edited(which);
    });
    return field;
}

CloseUpWindow& CloseUpWindow::showWindow(DialogHost& host) { return showSingleBeside(g_closeUp, host); }

CloseUpWindow* CloseUpWindow::instance() { return g_closeUp.data(); }

void CloseUpWindow::setBoxText(CloseUpBox which, const QString& text)
{
    Box& b = boxes_[static_cast<std::size_t>(which)];
    // The text is written only when it differs, but edited runs either way, so the box is read
    // again even when unchanged.
    if (b.edit->text() != text) {
        writing_ = true;
        b.edit->setText(text);
        writing_ = false;
    }
    edited(which);
}

void CloseUpWindow::edited(CloseUpBox which)
{
    Box& b = boxes_[static_cast<std::size_t>(which)];
    CloseUpEntry e = readCloseUpBox(which, b.edit->text());
    // The field width is the magnification's twin: each is written from the other.
    if (which == CloseUpBox::FieldWidth && e.value) {
        const double m = magnificationForFieldWidth(settings_, *e.value);
        if (!(settings_.frameLongSide > 0))
            e = {std::nullopt, tr("The field width needs a format whose sides are known.")};
        else if (!(m <= kMostMagnification))
            e = {std::nullopt, tr("The field width must be at least %1 mm, the field at 20:1.")
                                   .arg(significant(settings_.frameLongSide / kMostMagnification))};
        else if (!writing_) {
            boxes_[0].good = m;
            boxes_[0].error.clear();
            writing_ = true;
            // The magnification box is written under writing_ so its own textChanged does not run
            // edited back again.
            boxes_[0].edit->setText(magnificationText(m));
            writing_ = false;
        }
    }
    // The fault is always recorded, but good and empty change only on a faultless read, so the
    // answers keep the last good value meanwhile.
    b.error = e.error;
    if (e.error.isEmpty()) {
        b.empty = !e.value;
        if (e.value)
            b.good = *e.value;
    }
    // A magnification writes the field width back. The flag is restored to its earlier value
    // rather than cleared, in case the caller had set it.
    if (which == CloseUpBox::Magnification && e.value && settings_.frameLongSide > 0) {
        Box& width = boxes_[static_cast<std::size_t>(CloseUpBox::FieldWidth)];
        width.good = fieldWidthFor(settings_, *e.value);
        width.error.clear();
        const bool was = writing_;
        writing_ = true;
        width.edit->setText(significant(width.good));
        writing_ = was;
    }
    showAnswers();
}

CloseUpInputs CloseUpWindow::inputs() const
{
    // The good values are used even for boxes now in fault, which is why answers survive a bad
    // entry.
    auto good = [this](CloseUpBox b) { return boxes_[static_cast<std::size_t>(b)].good; };
    CloseUpInputs in;
    in.m = good(CloseUpBox::Magnification);
    in.pupil = good(CloseUpBox::PupilMagnification);
    in.converter = good(CloseUpBox::Teleconverter);
    in.tube = good(CloseUpBox::ExtensionTube);
    in.dioptres = good(CloseUpBox::CloseUpLens);
    in.subjectDepth = good(CloseUpBox::SubjectDepth);
    in.overlap = good(CloseUpBox::Overlap);
    const Box& wanted = boxes_[static_cast<std::size_t>(CloseUpBox::DepthWanted)];
    // The depth wanted counts only when given and positive; otherwise the CloseUpInputs default
    // stays.
    if (!wanted.empty && wanted.good > 0)
        in.depthWanted = wanted.good;
    return in;
}

void CloseUpWindow::refresh()
{
    const CloseUpSettings now = currentCloseUpSettings(host_.selectedProfile());
    // Only a new long side of the frame changes the field width; any other change just recomputes
    // the answers.
    const bool frameChanged = now.frameLongSide != settings_.frameLongSide;
    settings_ = now;
    // A new format frames another field at the same magnification.
    if (frameChanged)
        edited(CloseUpBox::Magnification);
    else
        showAnswers();
}

void CloseUpWindow::showAnswers()
{
    // Each section says why the first of its faulty boxes was refused; its answers keep the last
    // good values meanwhile.
    for (QLabel* reason : {magnificationReason, lensReason, railReason, depthReason}) {
        // Boxes are scanned in enum order, and the first fault found for this section wins; an
        // empty result clears the line.
        QString first;
        for (const Box& b : boxes_)
            if (b.reason == reason && first.isEmpty())
                first = b.error;
        showReason(reason, first);
    }
    for (const Box& b : boxes_)
        markBox(b.edit, !b.error.isEmpty(), b.error, closeUpBoxUnit(static_cast<CloseUpBox>(&b - boxes_.data())));

    const CloseUpReport r = closeUpReport(settings_, inputs());
    showReason(settingsReason, r.problem);
    // Lines beyond count are dropped and labels beyond the lines are hidden. For example, three
    // lens lines leave labels 3 and 4 hidden.
    auto show = [](QLabel* const* labels, int count, const QStringList& lines) {
        for (int i = 0; i < count; ++i) {
            labels[i]->setText(lines.value(i));
            labels[i]->setVisible(i < lines.size());
        }
    };
    show(converterLines, 2, r.converter);
    show(lensLines, 5, r.lens);
    show(accessoryLines, 2, r.accessories);
    show(railLines, 2, r.rail);
    showReason(diffractionLine, r.diffraction);
    showReason(fieldLine, r.field);
    showReason(apertureLine, r.apertureForDepth);
    // A rail problem is shown only when no rail box has a fault of its own to show there.
    if (!r.railProblem.isEmpty() && railReason->text().isEmpty())
        showReason(railReason, r.railProblem);
    // Said once the typing stops: what the person asked for, not every line.
    answers_.set(LensAnswer,
                 r.problem.isEmpty() ? spoken({r.lens.value(0), r.lens.value(1), r.diffraction}) : spoken({r.problem}));
    answers_.set(AccessoriesAnswer, spoken(r.accessories));
    answers_.set(RailAnswer, spoken({r.rail.value(0), r.rail.value(1), r.railProblem}));
    answers_.set(ApertureAnswer, spoken({r.apertureForDepth}));
    // Use is enabled only when the accessories give a magnification in (0, kMostMagnification] and
    // the settings allow figures.
    useButton->setEnabled(r.problem.isEmpty() && r.accessoryM > 0 && r.accessoryM <= kMostMagnification);
    // Apply is enabled only for a factor above 1.
    applyButton->setEnabled(r.problem.isEmpty() && inputs().converter > 1);
}

void CloseUpWindow::useAccessories()
{
    const CloseUpReport r = closeUpReport(settings_, inputs());
    // The negated comparison also refuses a NaN magnification.
    if (!(r.accessoryM > 0)) {
        feedback().beep();
        return;
    }
    setBoxText(CloseUpBox::Magnification, magnificationText(r.accessoryM));
}

void CloseUpWindow::applyTeleconverter()
{
    const double k = inputs().converter;
    if (!(k > 1) || !workableSettings(settings_.focal, settings_.aperture, settings_.coc)) {
        feedback().beep();
        return;
    }
    // For example, k 1.4 with 100 mm at f/4 gives 140 mm and f/5.6: the focal length is rounded to
    // whole units, the aperture to one decimal.
    const long focal = std::lround(k * settings_.focal);
    const double aperture = aRound(k * settings_.aperture, 1);
    // As typed into the boxes; the aperture first, so that the pass the focal length runs has both.
    host_.setApertureBoxText(plainText(aperture));
    // When the focal length is refused, the aperture already set stays, and the message says so.
    if (!host_.typeFocalLength(QString::number(focal))) {
        feedback().beep();
        feedback().message(tr("The focal length of a built-in lens cannot change: only the aperture was set, to "
                              "f/%1.")
                               .arg(plainText(aperture)));
    }
}

} // namespace tavlor
