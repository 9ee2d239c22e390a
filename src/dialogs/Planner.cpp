// SPDX-License-Identifier: GPL-3.0-or-later
#include "Planner.h"

#include "Calculation.h"
#include "DialogHost.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formatting.h"
#include "Formulas.h"
#include "SpokenText.h"
#include "ToolWindowParts.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlor {
namespace {

// The single planner, held as a QPointer; it reads null once the window, which deletes itself on
// close, is destroyed.
QPointer<Planner> g_planner;

// The sections' answers, in the order they are said when several change at once.
enum Answer { DiffractionAnswer, SolverAnswer, BackgroundAnswer, ForegroundAnswer, StackAnswer, PrintAnswer };

// What the print section's boxes take, for assistive technology.
const char* const kPrintHints[3] = {QT_TRANSLATE_NOOP("tavlor::Planner", "in millimetres, or a size from the list"),
                                    QT_TRANSLATE_NOOP("tavlor::Planner", "in millimetres, or its diagonal"),
                                    QT_TRANSLATE_NOOP("tavlor::Planner", "line pairs per mm at 25 cm")};

// The main window's focus distances (the slider's range), in metres.
double sliderMetres(double sliderUnits) { return sliderUnits / Module_engines.gSliderScale; }

// The near and far limits of sharpness that the main window shows, from its hyperfocal distance
// and its focus distance.
DofLimits windowLimits() { return dofLimits(Module_engines.gHyperfocale, Module_engines.gDistance); }

// A far limit of -1 means infinity, and becomes kInfiniteDistance so that the box can write it.
double infiniteOrMetres(double far) { return far == -1 ? kInfiniteDistance : far; }

} // namespace

// The constructor builds two columns of groups. The left holds diffraction and the limits solver;
// the right holds blur, the print CoC and focus stacking. It ends with a refresh, which fills
// every box.
Planner::Planner(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(tr("Planner"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto group = [this](const QString& title, QBoxLayout* column) {
        auto* g = new QGroupBox(title, this);
        column->addWidget(g);
        return new QVBoxLayout(g);
    };

    QVBoxLayout* diffraction = group(tr("Diffraction"), left);
    for (QLabel*& l : diffractionLines)
        l = outputLine(diffraction);
    diffractionNote = outputLine(diffraction);

    QVBoxLayout* limits = group(tr("From the limits to the settings"), left);
    auto* limitBoxes = new QFormLayout;
    limits->addLayout(limitBoxes);
    // The nearest and farthest boxes follow the window's limits until typed into.
    limitBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::Nearest)),
                       addBox(PlannerBox::Nearest, [] { return windowLimits().near; }));
    limitBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::Farthest)),
                       addBox(PlannerBox::Farthest, [] { return infiniteOrMetres(windowLimits().far); }));
    solverReason = reasonLine(limits);
    for (QLabel*& l : solverLines)
        l = outputLine(limits);
    solverNotes = outputLine(limits);
    applyButton = sideButton(tr("Apply"), limits);

    left->addStretch();

    QVBoxLayout* blur = group(tr("Blur in numbers"), right);
    auto* blurBoxes = new QFormLayout;
    blur->addLayout(blurBoxes);
    // Until typed into, the blur boxes follow the focus distance: with a focus of 3 m, the
    // background shows 6 m and the foreground 1.5 m.
    blurBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::Background)),
                      addBox(PlannerBox::Background, [] { return 2 * Module_engines.gDistance; }));
    blurBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::Foreground)),
                      addBox(PlannerBox::Foreground, [] { return Module_engines.gDistance / 2; }));
    blurReason = reasonLine(blur);
    for (QLabel*& l : blurLines)
        l = outputLine(blur);

    QVBoxLayout* print = group(tr("Circle of confusion for a print"), right);
    auto* printForm = new QFormLayout;
    print->addLayout(printForm);
    const struct {
        const char* caption;
        QStringList choices;
    } printFields[] = {{QT_TR_NOOP("Print long side"), printSizeNames()},
                       {QT_TR_NOOP("Viewing distance"), {plainText(kNormalViewingDistance), viewingAtDiagonalText()}},
                       {QT_TR_NOOP("Eyesight"), {plainText(kNormalEyesight), plainText(kCriticalEyesight)}}};
    // The three print boxes are editable lists. NoInsert keeps a typed text out of the list.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(printFields[i].choices);
        // The first box starts at the A4 entry; the other two start at their first choice. If no
        // item is "A4", findText gives -1 and the box starts with no item chosen.
        box->setCurrentIndex(i == 0 ? box->findText(QStringLiteral("A4")) : 0);
        box->setAccessibleName(tr(printFields[i].caption));
        // The combo's line edit is what takes the focus, so it carries the same name and the box's
        // hint as its description.
        box->lineEdit()->setAccessibleName(box->accessibleName());
        box->lineEdit()->setAccessibleDescription(tr(kPrintHints[i]));
        printForm->addRow(tr("%1:").arg(box->accessibleName()), box);
        // Whatever changed the text (keys, the list, assistive technology) recomputes.
        connect(box, &QComboBox::editTextChanged, this, [this] { showSections(); });
        printBoxes[i] = box;
    }
    printReason = reasonLine(print);
    for (QLabel*& l : printLines)
        l = outputLine(print);
    useCocButton = sideButton(tr("Use this CoC"), print);

    QVBoxLayout* stack = group(tr("Focus stacking"), right);
    auto* stackBoxes = new QFormLayout;
    stack->addLayout(stackBoxes);
    // Until typed into, the stack runs from 1 m to infinity.
    stackBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::StackFrom)),
                       addBox(PlannerBox::StackFrom, [] { return 1.0; }));
    stackBoxes->addRow(tr("%1:").arg(plannerBoxCaption(PlannerBox::StackTo)),
                       addBox(PlannerBox::StackTo, [] { return kInfiniteDistance; }));
    stackReason = reasonLine(stack);
    stackShots = outputLine(stack);
    stackTable = new QTableWidget(0, 4, this);
    stackTable->setAccessibleName(tr("Focus stacking plan"));
    stackTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stackTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for Copy instead of walking its cells.
    stackTable->setTabKeyNavigation(false);
    stackTable->verticalHeader()->hide();
    // Rows are the font's height plus 8 pixels, so a row's height follows the font.
    stackTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    stackTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    stackTable->setMinimumHeight(160);
    stack->addWidget(stackTable, 1);
    copyButton = sideButton(tr("Copy"), stack);

    // Wide enough for a blur line on one line.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        g->setMinimumWidth(390);

    connect(applyButton, &QPushButton::clicked, this, &Planner::apply);
    connect(copyButton, &QPushButton::clicked, this, &Planner::copyTable);
    connect(useCocButton, &QPushButton::clicked, this, &Planner::usePrintCoc);
    // Each calculation pass runs refresh, so untyped boxes and every section follow the main
    // window.
    followPasses(this, [this] { refresh(); });

    // Tab goes down the left column, then down the right one.
    QWidget* const order[] = {box(PlannerBox::Nearest),
                              box(PlannerBox::Farthest),
                              applyButton,
                              box(PlannerBox::Background),
                              box(PlannerBox::Foreground),
                              printBoxes[0],
                              printBoxes[1],
                              printBoxes[2],
                              useCocButton,
                              box(PlannerBox::StackFrom),
                              box(PlannerBox::StackTo),
                              stackTable,
                              copyButton};
    // Each widget is chained to the one before it, which gives the whole order in twelve calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    refresh();
}

// The box records its follow function, and the edit and its unit label share one row widget, which
// is returned for the form. Only changedByPerson reaches edited, so the planner's own writes
// through follow do not mark a box as typed.
QWidget* Planner::addBox(PlannerBox which, std::function<double()> follows)
{
    Box& b = boxes_[static_cast<std::size_t>(which)];
    b.follows = std::move(follows);
    auto* field = new QWidget(this);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    b.edit = new EntryBox(field);
    b.edit->setAccessibleName(plannerBoxCaption(which));
    b.unit = new QLabel(field);
    row->addWidget(b.edit, 1);
    row->addWidget(b.unit);
    connect(b.edit, &EntryBox::changedByPerson, this, [this, which] { edited(which); });
    return field;
}

Planner& Planner::showWindow(DialogHost& host) { return showSingleBeside(g_planner, host); }

Planner* Planner::instance() { return g_planner.data(); }

// A text that differs from `written` is parsed afresh and may carry an error. The text the planner
// or a valid entry last wrote uses the stored metres instead, so no precision is lost to rounding
// in the written text.
DistanceEntry Planner::entry(PlannerBox which) const
{
    const Box& b = boxes_[static_cast<std::size_t>(which)];
    if (b.edit->text() != b.written)
        return readPlannerBox(which, b.edit->text());
    // What the planner wrote stands for the exact figure behind it, also a window's far limit
    // beyond what a box takes; a figure at or under zero (no focal length, no depth) is no
    // distance to plan with.
    if (b.metres > kFarthestEntry)
        return {b.metres, {}};
    return plannerBoxDistance(which, b.metres);
}

// Once typed, a box stops following the window for as long as the planner lives. Only a valid text
// replaces metres and written, so a faulty one keeps the last valid figure behind it. Meanwhile
// entry still reads the faulty text, because it differs from written.
void Planner::edited(PlannerBox which)
{
    Box& b = boxes_[static_cast<std::size_t>(which)];
    b.typed = true;
    const DistanceEntry e = readPlannerBox(which, b.edit->text());
    if (e.error.isEmpty()) {
        b.metres = e.metres;
        b.written = b.edit->text();
    }
    showSections();
}

void Planner::refresh()
{
    const QString unit = distancesInFeet() ? QStringLiteral("ft") : QStringLiteral("m");
    const QString unitName = distancesInFeet() ? tr("in feet") : tr("in metres");
    // The change is compared against the unit shown last, so rewriting on a unit change happens
    // once per change.
    const bool unitChanged = shownUnit_ != distanceUnit();
    shownUnit_ = distanceUnit();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        Box& b = boxes_[i];
        // An untyped box takes its value from the window on every refresh.
        if (!b.typed)
            b.metres = b.follows();
        // What was typed stays as it was typed, unless the unit changes: then a distance is
        // written again in the new unit, and a faulty text is left to be mended.
        if (!b.typed || (unitChanged && b.edit->text() == b.written)) {
            b.written = distanceEntryText(b.metres);
            b.edit->follow(b.written);
        }
        b.unit->setText(unit);
        // Said as a word, not as the letter "m".
        b.unit->setAccessibleName(distancesInFeet() ? tr("feet") : tr("metres"));
        // The box is probed with "inf". Only a box that accepts it gets a hint that mentions
        // infinity.
        const bool infinite = readPlannerBox(static_cast<PlannerBox>(i), QStringLiteral("inf")).error.isEmpty();
        //: %1 is the unit, "in metres" or "in feet"; "inf" is typed as it is written here
        b.hint = infinite ? tr("%1; empty, inf or ∞ for infinity").arg(unitName) : unitName;
    }
    showSections();
}

PlannerSettings Planner::settings() const { return currentPlannerSettings(host_.selectedProfile()); }

SolverReport Planner::solve() const
{
    // The slider's limits go in metres, so the solver can report settings out of the slider's
    // range.
    return solverReport(settings(), entry(PlannerBox::Nearest), entry(PlannerBox::Farthest),
                        sliderMetres(host_.sliderLimitMinimum()), sliderMetres(host_.sliderMaximum()));
}

void Planner::showEntryFault(std::initializer_list<PlannerBox> pair, int faulty, const QString& reason,
                             QLabel* reasonLabel)
{
    // `faulty` is a bit mask over the pair: bit 0 marks the first box and bit 1 the second.
    // Example: a mask of 2 marks only the second box, while both boxes take the same reason text.
    int bit = 1;
    for (PlannerBox which : pair) {
        const Box& b = boxes_[static_cast<std::size_t>(which)];
        markBox(b.edit, (faulty & bit) != 0, reason, b.hint);
        bit <<= 1;
    }
    showReason(reasonLabel, reason);
}

void Planner::showSections()
{
    const PlannerSettings s = settings();

    // Sections are computed in a fixed order, each from the same settings. The stack report is
    // needed again further down for the table.
    const DiffractionReport d = diffractionReport(s);
    // The first three labels show d.lines and the last three show d.limits; labels past a list's
    // end are hidden. Example: i = 4 shows d.limits[1].
    for (int i = 0; i < 6; ++i) {
        const QStringList& from = i < 3 ? d.lines : d.limits;
        const int at = i < 3 ? i : i - 3;
        diffractionLines[i]->setVisible(at < from.size());
        diffractionLines[i]->setText(at < from.size() ? from[at] : QString());
    }
    diffractionNote->setText(d.note);
    diffractionNote->setVisible(!d.note.isEmpty());
    answers_.set(DiffractionAnswer, spokenDiffraction(d, s.aperture));

    const SolverReport solver = solve();
    showEntryFault({PlannerBox::Nearest, PlannerBox::Farthest}, solver.errorField, solver.error, solverReason);
    for (int i = 0; i < 4; ++i) {
        solverLines[i]->setText(i < solver.lines.size() ? solver.lines[i] : QString());
        solverLines[i]->setVisible(i < solver.lines.size());
    }
    solverNotes->setText(solver.notes.join(QLatin1Char('\n')));
    solverNotes->setVisible(!solver.notes.isEmpty());
    // A reason that marks a box is heard as that box's description, which a screen reader says
    // as it changes on the box being typed in; only a reason for no box is said as an answer.
    answers_.set(SolverAnswer, solver.errorField ? QString() : spokenSolver(solver));

    const BlurReport blur = blurReport(s, entry(PlannerBox::Background), entry(PlannerBox::Foreground));
    showEntryFault({PlannerBox::Background, PlannerBox::Foreground}, blur.errorField, blur.error, blurReason);
    for (int i = 0; i < 2; ++i) {
        blurLines[i]->setText(blur.lines.value(i));
        // BackgroundAnswer + i lands on ForegroundAnswer when i = 1, because the enum lists them
        // in that order. A marked box gives an empty answer, since its reason is already heard as
        // the box's description.
        answers_.set(BackgroundAnswer + i, blur.errorField & (1 << i) ? QString() : spokenLine(blur.lines.value(i)));
    }

    const StackReport stack = stackReport(s, entry(PlannerBox::StackFrom), entry(PlannerBox::StackTo));
    showEntryFault({PlannerBox::StackFrom, PlannerBox::StackTo}, stack.errorField, stack.error, stackReason);
    stackShots->setText(stack.shots);
    answers_.set(StackAnswer, stack.errorField ? QString() : spokenShots(stack));

    // printBoxes[0] is still null if this runs before the print boxes are built.
    if (!printBoxes[0])
        return; // still being built
    // Each print box is marked by its own bit of the mask, and each printLines label shows its
    // report line or is hidden when that line is empty.
    const PrintCocReport print = printCoc();
    for (int i = 0; i < 3; ++i) {
        const bool faulty = (print.errorField & (1 << i)) != 0;
        markBox(printBoxes[i]->lineEdit(), faulty, print.error, tr(kPrintHints[i]));
        showReason(printLines[i], print.lines.value(i));
    }
    showReason(printReason, print.error);
    useCocButton->setEnabled(print.coc > 0);
    // The spoken answer is the third report line, which is the CoC, or the error when there is no
    // third line.
    answers_.set(PrintAnswer, print.errorField ? QString() : spokenFigures(print.lines.value(2, print.error)));
    // The header is set only once, when the table has no header item yet.
    if (stackTable->horizontalHeaderItem(0) == nullptr)
        stackTable->setHorizontalHeaderLabels(stack.header);
    // Rebuilt only when a figure changes: a drag on the main window runs many passes.
    if (stack.rows != shownRows_) {
        shownRows_ = stack.rows;
        stackTable->setRowCount(static_cast<int>(shownRows_.size()));
        for (int r = 0; r < stackTable->rowCount(); ++r)
            for (int c = 0; c < stackTable->columnCount(); ++c)
                stackTable->setItem(r, c, new QTableWidgetItem(shownRows_[static_cast<std::size_t>(r)].value(c)));
    }
}

PrintCocReport Planner::printCoc() const
{
    const CameraProfile* p = host_.selectedProfile();
    // The sensor sides are sorted into long and short with max and min. No selected profile gives
    // 0 for both, and that is left to printCocReport to judge.
    const double a = p ? profileMillimetres(p->sensorHeightMm) : 0;
    const double b = p ? profileMillimetres(p->sensorWidthMm) : 0;
    return printCocReport({printBoxes[0]->currentText(), printBoxes[1]->currentText(), printBoxes[2]->currentText()},
                          std::max(a, b), std::min(a, b));
}

void Planner::usePrintCoc()
{
    const PrintCocReport r = printCoc();
    // Written as !(coc > 0), this also refuses a NaN CoC.
    if (!(r.coc > 0)) {
        feedback().beep();
        return;
    }
    host_.useCalculatedCoC(r.coc);
}

void Planner::apply()
{
    const SolverReport r = solve();
    if (!r.error.isEmpty()) {
        feedback().beep();
        //: %1 is why the limits give no settings
        feedback().message(tr("Nothing to apply: %1").arg(r.error));
        return;
    }
    // The solver's focus is checked again against the slider's range, in metres, so nothing
    // changes when it falls outside.
    const double lo = sliderMetres(host_.sliderLimitMinimum());
    const double hi = sliderMetres(host_.sliderMaximum());
    const double focus = r.settings.focus;
    if (focus < lo || focus > hi) {
        feedback().beep();
        feedback().message(tr("The focus distance %1 lies outside the distance slider's range, %2 to %3: nothing "
                              "was changed.")
                               .arg(distanceText(focus), distanceText(lo), distanceText(hi)));
        return;
    }
    // As the distance popup sets a typed distance, then as a typed aperture.
    Module_engines.gDistance = focus;
    host_.distanceEntered(focus);
    host_.setApertureBoxText(plainText(r.settings.shownAperture));
}

void Planner::copyTable()
{
    // The report is rebuilt from the boxes as they stand, not from the table, so a beep means the
    // current entries give no rows.
    const StackReport stack = stackReport(settings(), entry(PlannerBox::StackFrom), entry(PlannerBox::StackTo));
    if (stack.rows.empty()) {
        feedback().beep();
        return;
    }
    QGuiApplication::clipboard()->setText(stackTableText(stack));
}

} // namespace tavlor
