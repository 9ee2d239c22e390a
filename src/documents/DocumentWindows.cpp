// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentWindows.h"

#include "Calculation.h"
#include "ConfigurationPage.h"
#include "DistanceUnits.h"
#include "FileChooser.h"
#include "UserFiles.h"
#include "PocketTable.h"
#include "SpokenText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// QPointer clears itself when its window is deleted, and each window deletes itself on close, so
// after a close current() returns nullptr and the next showFor builds a fresh window.
QPointer<DofChartWindow> g_chart;
QPointer<HyperfocalTableWindow> g_table;

// What the chart's readout says until the pointer or a key sets its cursor.
QString chartHint()
{
    // The same sentence serves as the chart's accessible description and as the readout label's
    // text until the first cursor move replaces it.
    return QCoreApplication::translate("DofChartWindow",
                                       "Point at the chart, or use the arrow keys, to read the limits at a distance.");
}

// A key step of the cursor: a hundredth of the axis, on its logarithmic scale.
constexpr double kCursorStep = 0.01;

// `run` is a plain function pointer, so the lambdas passed here must capture nothing and reach
// their window through `owner`. `owner` both parents the button and scopes the connection, so the
// connection ends when the window is destroyed.
QPushButton* addButton(QHBoxLayout* row, const QString& text, QWidget* owner, void (*run)(QWidget*))
{
    auto* b = new QPushButton(text, owner);
    row->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, owner, [owner, run] { run(owner); });
    return b;
}

// The single window of its kind, shown and raised; created on first use and whenever the last
// one was closed.
template <typename Window> Window& showSingle(QPointer<Window>& single, DocumentHost& host)
{
    // The pointer is null on the first call and again after the previous window was closed and
    // deleted.
    if (!single)
        single = new Window(host);
    single->show();
    single->raise();
    single->activateWindow();
    return *single;
}

} // namespace

// --- ChartView ------------------------------------------------------------------------------

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers mouseMoveEvent without a pressed button, so the cursor follows the
    // bare pointer. StrongFocus lets the arrow keys reach keyPressEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(600, 400);
    setAccessibleName(tr("Depth-of-field chart"));
    setAccessibleDescription(chartHint());
}

void ChartView::setModel(ChartModel model)
{
    model_ = std::move(model);
    // A new model changes the values at the same distance, so a cursor already placed is read out
    // again. announceCursor still stays quiet when the text comes out the same.
    if (cursor_)
        announceCursor();
    update();
}

void ChartView::setCursorDistance(double metres)
{
    // Clamping keeps pointer positions past the chart's edges and key steps beyond either end on
    // the axis.
    cursor_ = std::clamp(metres, kChartNearest, kChartFarthest);
    announceCursor();
    update();
}

void ChartView::announceCursor()
{
    // cursor_ must be set here; both callers guarantee it, setCursorDistance by assigning it first
    // and setModel by testing it.
    const QString readout = chartReadout(model_, *cursor_);
    // Emitting only on a changed text keeps refreshes that change nothing, and pointer moves
    // within one reading, from repeating the readout.
    if (readout == readout_)
        return;
    readout_ = readout;
    Q_EMIT cursorMoved(readout);
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDofChart(painter, QRectF(rect()), model_, cursor_);
    // The focus frame is drawn after the chart so it lies on top, and only while the view has
    // keyboard focus.
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xff, 0x8c, 0x00), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    // chartFocusAt turns the pointer's x into a distance; setCursorDistance then clamps it.
    setCursorDistance(chartFocusAt(QRectF(rect()), event->position().x()));
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    // Keys move along the logarithmic axis: t = log(d / nearest) / span runs from 0 at the nearest
    // to 1 at the farthest distance, and moveTo inverts it. So t = 0.5 is the geometric mean of
    // the two ends, and one step of 0.01 multiplies the distance by (farthest / nearest) to the
    // power 0.01.
    const double span = std::log(kChartFarthest / kChartNearest);
    const double at = cursor_ ? std::log(*cursor_ / kChartNearest) / span : -1;
    auto moveTo = [&](double t) { setCursorDistance(kChartNearest * std::exp(std::clamp(t, 0.0, 1.0) * span)); };
    switch (event->key()) {
    case Qt::Key_Left:
        // With no cursor yet, the first Left, Right, PageUp or PageDown places it at the nearest
        // end (t = 0), not one step from it.
        moveTo(cursor_ ? at - kCursorStep : 0);
        break;
    case Qt::Key_Right:
        moveTo(cursor_ ? at + kCursorStep : 0);
        break;
    case Qt::Key_PageDown:
        moveTo(cursor_ ? at - 10 * kCursorStep : 0);
        break;
    case Qt::Key_PageUp:
        moveTo(cursor_ ? at + 10 * kCursorStep : 0);
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(1);
        break;
    default:
        // Other keys, Tab among them, go to the base class unaccepted, so focus moves and
        // shortcuts keep working.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// --- DofChartWindow -------------------------------------------------------------------------

DofChartWindow& DofChartWindow::showFor(DocumentHost& host) { return showSingle(g_chart, host); }

DofChartWindow* DofChartWindow::current() { return g_chart.data(); }

// The host's parent with Qt::Window makes this a top-level window that the main window still owns.
DofChartWindow::DofChartWindow(DocumentHost& host) : QWidget(host.documentParent(), Qt::Window), host_(host)
{
    setObjectName(QStringLiteral("DofChartWindow"));
    // Deleting on close is what resets g_chart, so reopening rebuilds the window and its check
    // boxes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Depth-of-field chart"));

    auto* layout = new QVBoxLayout(this);
    view_ = new ChartView(this);
    layout->addWidget(view_, 1);
    readout_ = new QLabel(this);
    readout_->setText(chartHint());
    layout->addWidget(readout_);
    // Each changed readout goes both to the label and, in words, to answers_.
    connect(view_, &ChartView::cursorMoved, this, [this](const QString& readout) {
        readout_->setText(readout);
        answers_.set(0, spokenDistances(readout));
    });

    auto* row = new QHBoxLayout;
    //: Also draws the curves of the aperture one stop closed down.
    oneStop_ = new QCheckBox(tr("One stop down"), this);
    //: Also draws the curves of the aperture two stops closed down.
    twoStops_ = new QCheckBox(tr("Two stops down"), this);
    row->addWidget(oneStop_);
    row->addWidget(twoStops_);
    row->addStretch(1);
    // A toggle rebuilds the model from the host's lens with the new choice of extra curves.
    for (QCheckBox* box : {oneStop_, twoStops_})
        connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
    // The cast holds because addButton passes `this` back as the widget.
    addButton(row, tr("Export PNG..."), this, [](QWidget* w) { static_cast<DofChartWindow*>(w)->exportPng(); });
    addButton(row, tr("Export SVG..."), this, [](QWidget* w) { static_cast<DofChartWindow*>(w)->exportSvg(); });
    addButton(row, tr("Export PDF..."), this, [](QWidget* w) { static_cast<DofChartWindow*>(w)->exportPdf(); });
    layout->addLayout(row);

    // The first refresh runs before the connection, so the chart shows at once rather than at the
    // next pass.
    refresh();
    // Follows the main window: every pass ends in a refresh, until this window closes.
    connect(&calculationPasses(), &CalculationPasses::passEnded, this, [this] { refresh(); });
}

DofChartWindow::~DofChartWindow() = default;

void DofChartWindow::refresh()
{
    // The lens is read anew from the host each time; the window keeps no copy of it.
    view_->setModel(chartModel(host_.lens(), oneStop_->isChecked(), twoStops_->isChecked()));
}

void DofChartWindow::exportAs(const QString& kind, const QString& extension, const QString& filter,
                              const QByteArray& bytes)
{
    const LensState lens = host_.lens();
    const QString path =
        //: The file dialog's title; %1 is the format: PNG, SVG or PDF.
        fileChooser().saveFileName(this, tr("Export the chart as %1").arg(kind),
                                   proposedFileName(lens.camera, lens.focal, lens.aperture, extension), filter);
    // An empty path means the dialog was cancelled, and nothing is written. The bytes were already
    // made by the caller before the dialog opened.
    if (!path.isEmpty())
        writeWholeFileOrTell(path, bytes);
}

void DofChartWindow::exportPng()
{
    // The PNG is rendered at the on-screen view's size and pixel ratio, the SVG at its size, and
    // the PDF from the model alone.
    exportAs(QStringLiteral("PNG"), QStringLiteral("png"), tr("PNG pictures (*.png)"),
             chartPng(view_->model(), view_->size(), view_->devicePixelRatioF()));
}

void DofChartWindow::exportSvg()
{
    exportAs(QStringLiteral("SVG"), QStringLiteral("svg"), tr("SVG drawings (*.svg)"),
             chartSvg(view_->model(), view_->size()));
}

void DofChartWindow::exportPdf()
{
    exportAs(QStringLiteral("PDF"), QStringLiteral("pdf"), tr("PDF documents (*.pdf)"), chartPdf(view_->model()));
}

// --- HyperfocalTableWindow ------------------------------------------------------------------

HyperfocalTableWindow& HyperfocalTableWindow::showFor(DocumentHost& host) { return showSingle(g_table, host); }

HyperfocalTableWindow* HyperfocalTableWindow::current() { return g_table.data(); }

HyperfocalTableWindow::HyperfocalTableWindow(DocumentHost& host)
    : QWidget(host.documentParent(), Qt::Window), host_(host)
{
    setObjectName(QStringLiteral("HyperfocalTableWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Hyperfocal table"));

    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    layout->addWidget(heading_);
    table_ = new QTableWidget(this);
    // The table is for reading only; every cell is rebuilt from the model at each refresh.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAccessibleName(tr("Hyperfocal table"));
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    addButton(row, tr("Export PDF..."), this, [](QWidget* w) { static_cast<HyperfocalTableWindow*>(w)->exportPdf(); });
    addButton(row, tr("Export CSV..."), this, [](QWidget* w) { static_cast<HyperfocalTableWindow*>(w)->exportCsv(); });
    addButton(row, tr("Print..."), this, [](QWidget* w) { static_cast<HyperfocalTableWindow*>(w)->print(); });
    layout->addLayout(row);

    refresh();
    // This runs after the first refresh, so the header lengths used in the sizing below already
    // reflect the contents. For example, a 700-pixel column header with a 60-pixel row header
    // gives 820 wide; 1200 would be held to 980, and the height never exceeds 720.
    table_->horizontalHeader()->setMinimumSectionSize(90);
    resize(std::clamp(table_->horizontalHeader()->length() + table_->verticalHeader()->width() + 60, 520, 980),
           std::min(720, table_->verticalHeader()->length() + heading_->sizeHint().height() + 160));
    // Follows the main window: every pass ends in a refresh, until this window closes.
    connect(&calculationPasses(), &CalculationPasses::passEnded, this, [this] { refresh(); });
}

HyperfocalTableWindow::~HyperfocalTableWindow() = default;

void HyperfocalTableWindow::refresh()
{
    const PocketTableModel m = pocketTableModel(host_.lens());
    heading_->setText(m.heading + QLatin1Char('\n') + m.subheading);
    const PocketTable& t = m.table;
    // The rows follow the f-numbers and the columns the focal lengths; cells are indexed
    // [row][column] to match.
    table_->setRowCount(static_cast<int>(t.fNumbers.size()));
    table_->setColumnCount(static_cast<int>(t.focalLengths.size()));
    QStringList columns, rows;
    for (int f : t.focalLengths)
        columns << focalHeader(f);
    for (double n : t.fNumbers)
        rows << fNumberHeader(n);
    table_->setHorizontalHeaderLabels(columns);
    table_->setVerticalHeaderLabels(rows);
    for (std::size_t r = 0; r < t.cells.size(); ++r)
        for (std::size_t c = 0; c < t.cells[r].size(); ++c) {
            const TableCell& cell = t.cells[r][c];
            auto* item = new QTableWidgetItem(cellText(cell));
            item->setTextAlignment(Qt::AlignCenter);
            // Read as what the two figures are, in words: a screen reader would spell out the
            // units and run the two lines together.
            //: Spoken for a cell of the table: its hyperfocal distance and the near limit when
            //: focused there, in words ("hyperfocal 20 metres, near 10 metres").
            item->setData(Qt::AccessibleTextRole, tr("hyperfocal %1, near %2")
                                                      .arg(spokenDistances(distanceText(cell.hyperfocal)),
                                                           spokenDistances(distanceText(cell.near))));
            // setItem replaces, and deletes, the item left in that cell by the previous refresh.
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
}

void HyperfocalTableWindow::exportPdf()
{
    const LensState lens = host_.lens();
    const QString path = fileChooser().saveFileName(
        this, tr("Export the table as PDF"),
        proposedFileName(lens.camera, lens.focal, lens.aperture, QStringLiteral("pdf")), tr("PDF documents (*.pdf)"));
    // The model is rebuilt from the lens read just above, so the PDF matches the proposed file
    // name.
    if (!path.isEmpty())
        writeWholeFileOrTell(path, pocketTablePdf(pocketTableModel(lens)));
}

void HyperfocalTableWindow::exportCsv()
{
    const LensState lens = host_.lens();
    const QString path = fileChooser().saveFileName(
        this, tr("Export the table as CSV"),
        proposedFileName(lens.camera, lens.focal, lens.aperture, QStringLiteral("csv")), tr("CSV tables (*.csv)"));
    if (!path.isEmpty())
        writeWholeFileOrTell(path, pocketTableCsv(pocketTableModel(lens).table).toUtf8());
}

void HyperfocalTableWindow::print()
{
    // The model is built once and captured by reference in the paint lambda, where it lives until
    // printOnePage returns.
    const PocketTableModel m = pocketTableModel(host_.lens());
    QPrinter printer(QPrinter::HighResolution);
    // The table's own shape decides between portrait and landscape.
    printer.setPageLayout(localePageLayout(pocketTableLandscape(m)));
    const LensState lens = host_.lens();
    // Printing to a file proposes this name for the file.
    printer.setDocName(proposedFileName(lens.camera, lens.focal, lens.aperture, QString()).chopped(1));
    // A cancelled printer dialog prints nothing.
    if (!fileChooser().choosePrinter(this, printer))
        return;
    // printOnePage reports any failure to the user itself, so its result is not needed here.
    printOnePage(printer, [&m](QPainter& p, const QRectF& page) { paintPocketTable(p, page, m); });
}

} // namespace tavlor
