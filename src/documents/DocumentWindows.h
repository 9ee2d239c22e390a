// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeAnnouncer.h"
#include "DocumentHost.h"
#include "DofChart.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace tavlor {

// The chart's drawing: follows the pointer, and Left/Right (Home/End) move a cursor along the
// focus-distance axis; it tells the values at the cursor when they change.
class ChartView final : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    void setModel(ChartModel model);
    const ChartModel& model() const { return model_; }
    std::optional<double> cursor() const { return cursor_; }
    void setCursorDistance(double metres);
    QSize sizeHint() const override { return {860, 560}; }

Q_SIGNALS:
    void cursorMoved(const QString& readout);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells the values at the cursor, when they changed.
    void announceCursor();

    ChartModel model_;
    std::optional<double> cursor_;
    QString readout_;
};

// The depth-of-field chart window of the Tools menu. It follows the main window at every
// calculation pass, and exports the chart as PNG, SVG and PDF. The values at the cursor show
// under the chart and, while the window is active, are said in words once the cursor rests.
class DofChartWindow final : public QWidget {
    Q_OBJECT
public:
    // The single window, shown and raised; the first call creates it.
    static DofChartWindow& showFor(DocumentHost& host);
    explicit DofChartWindow(DocumentHost& host); // for showFor

    // The window while it is open, or nullptr.
    static DofChartWindow* current();
    ~DofChartWindow() override;

    ChartView* view() const { return view_; }
    QLabel* readout() const { return readout_; }
    void exportPng();
    void exportSvg();
    void exportPdf();
    void refresh();

private:
    void exportAs(const QString& kind, const QString& extension, const QString& filter, const QByteArray& bytes);

    DocumentHost& host_;
    ChartView* view_ = nullptr;
    QLabel* readout_ = nullptr;
    QCheckBox* oneStop_ = nullptr;
    QCheckBox* twoStops_ = nullptr;
    SpokenAnswers answers_{this};
};

// The pocket hyperfocal table window of the Tools menu. It follows the main window, and
// exports the table as one PDF page, as CSV, and prints it.
class HyperfocalTableWindow final : public QWidget {
    Q_OBJECT
public:
    static HyperfocalTableWindow& showFor(DocumentHost& host);
    explicit HyperfocalTableWindow(DocumentHost& host); // for showFor
    static HyperfocalTableWindow* current();
    ~HyperfocalTableWindow() override;

    QTableWidget* table() const { return table_; }
    QLabel* heading() const { return heading_; }
    void exportPdf();
    void exportCsv();
    void print();
    void refresh();

private:
    DocumentHost& host_;
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace tavlor
