// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentHost.h"
#include "DofTables.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;

namespace tavlor {

// The pocket hyperfocal table of the lens in force: its rows and columns, and its heading with
// the camera, the circle of confusion and the unit.
struct PocketTableModel {
    QString heading;
    QString subheading;
    PocketTable table;
};
PocketTableModel pocketTableModel(const LensState& lens);

// A cell as the window, the page and the print show it: the hyperfocal distance over the near
// limit when focused there, in the window's distance texts.
QString cellText(const TableCell& cell);
QString focalHeader(int focal);
QString fNumberHeader(double fNumber);

// Paints the table on one page; `page` is the printable area in the painter's device pixels.
void paintPocketTable(QPainter& painter, const QRectF& page, const PocketTableModel& model);
// Whether the table needs a landscape page.
bool pocketTableLandscape(const PocketTableModel& model);
// The table as a one-page PDF of the locale's paper size.
QByteArray pocketTablePdf(const PocketTableModel& model);

} // namespace tavlor
