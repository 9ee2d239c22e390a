// SPDX-License-Identifier: GPL-3.0-or-later
#include "PocketTable.h"

#include "ConfigurationPage.h"
#include "DistanceUnits.h"
#include "Formatting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace tavlor {
// Builds the heading from the camera's name, the subheading from the unit and the circle of
// confusion, and the rows and columns from the lens.
PocketTableModel pocketTableModel(const LensState& lens)
{
    PocketTableModel m;
    // Whole sentences for each unit: the unit's word may change the sentence around it.
    //: The table's heading; %1 is the camera's name.
    m.heading = QCoreApplication::translate("PocketTable", "Hyperfocal distances: %1").arg(lens.camera);
    // The unit picks one of two whole sentences, and the circle of confusion is put into whichever
    // is picked.
    m.subheading =
        (distancesInFeet()
             //: %1 is the circle of confusion in millimetres.
             ? QCoreApplication::translate("PocketTable",
                                           "CoC %1mm, distances in feet. Each cell: the hyperfocal distance, and "
                                           "below it the near limit when focused there.")
             //: %1 is the circle of confusion in millimetres.
             : QCoreApplication::translate("PocketTable",
                                           "CoC %1mm, distances in metres. Each cell: the hyperfocal distance, and "
                                           "below it the near limit when focused there."))
            .arg(plainText(lens.coc));
    // Rows are f-numbers from the widest aperture, with reaches32 passed on; columns are focal
    // lengths from the focal length and the zoom.
    m.table = pocketTable(tableFNumbers(lens.widestAperture, lens.reaches32), tableFocalLengths(lens.focal, lens.zoom),
                          lens.coc);
    return m;
}

QString cellText(const TableCell& cell)
{
    return distanceText(cell.hyperfocal) + QLatin1Char('\n') + distanceText(cell.near);
}

QString focalHeader(int focal) { return QString::number(focal) + QStringLiteral(" mm"); }

QString fNumberHeader(double fNumber) { return QStringLiteral("f/") + plainText(fNumber); }

// More than six focal lengths make seven or more columns with the aperture column, too wide for a
// portrait page.
bool pocketTableLandscape(const PocketTableModel& model) { return model.table.focalLengths.size() > 6; }

void paintPocketTable(QPainter& painter, const QRectF& page, const PocketTableModel& model)
{
    painter.save();
    painter.setPen(Qt::black);
    const QFont heading = pageFont(painter, 15, true);
    const QFont small = pageFont(painter, 9);
    const QFont header = pageFont(painter, 10, true);
    const QFont bold = pageFont(painter, 10, true);
    const QFont plain = pageFont(painter, 10);

    // The page is laid out top-down: after each block of text, y moves past the rectangle drawText
    // reports it used, so a heading that wraps pushes down everything below it.
    double y = page.top();
    painter.setFont(heading);
    QRectF used;
    painter.drawText(QRectF(page.left(), y, page.width(), page.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, model.heading, &used);
    // Half a small line of space after the heading and a whole one after the subheading.
    y = used.bottom() + QFontMetricsF(small).lineSpacing() * 0.5;
    painter.setFont(small);
    painter.drawText(QRectF(page.left(), y, page.width(), page.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, model.subheading, &used);
    y = used.bottom() + QFontMetricsF(small).lineSpacing();

    const PocketTable& t = model.table;
    const double line = QFontMetricsF(plain).lineSpacing();
    // A cell's two lines take 2.4 line heights; the header row takes 0.7 of a row.
    const double rowHeight = line * 2.4;
    const double columns = static_cast<double>(t.focalLengths.size()) + 1;
    // Each column is sized for nine digits with 30% to spare, and the total is capped at the
    // page's width: five focal lengths make six columns.
    const double width =
        std::min(page.width(), columns * QFontMetricsF(plain).horizontalAdvance(QStringLiteral("000000000")) * 1.3);
    // All columns are equally wide, and column 0 holds the f-numbers.
    const double cell = width / columns;

    painter.setFont(header);
    painter.fillRect(QRectF(page.left(), y, width, rowHeight * 0.7), QColor(0xe8, 0xe8, 0xe8));
    for (std::size_t c = 0; c < t.focalLengths.size(); ++c)
        painter.drawText(QRectF(page.left() + cell * double(c + 1), y, cell, rowHeight * 0.7), Qt::AlignCenter,
                         focalHeader(t.focalLengths[c]));
    painter.drawText(QRectF(page.left(), y, cell, rowHeight * 0.7), Qt::AlignCenter,
                     QCoreApplication::translate("PocketTable", "Aperture"));
    y += rowHeight * 0.7;
    for (std::size_t r = 0; r < t.cells.size(); ++r) {
        // Every second row is shaded so the eye can follow a row across the table.
        if (r % 2 == 1)
            painter.fillRect(QRectF(page.left(), y, width, rowHeight), QColor(0xf4, 0xf4, 0xf4));
        painter.setFont(header);
        // Row r of cells belongs to fNumbers[r], so both must have one entry per row.
        painter.drawText(QRectF(page.left(), y, cell, rowHeight), Qt::AlignCenter, fNumberHeader(t.fNumbers[r]));
        for (std::size_t c = 0; c < t.cells[r].size(); ++c) {
            const QRectF box(page.left() + cell * double(c + 1), y, cell, rowHeight);
            painter.setFont(bold);
            // The hyperfocal distance sits in bold in the line just above the cell's middle, and
            // the near limit sits in the line just below it.
            painter.drawText(QRectF(box.left(), box.center().y() - line, box.width(), line), Qt::AlignCenter,
                             distanceText(t.cells[r][c].hyperfocal));
            painter.setFont(plain);
            painter.drawText(QRectF(box.left(), box.center().y(), box.width(), line), Qt::AlignCenter,
                             distanceText(t.cells[r][c].near));
        }
        y += rowHeight;
    }
    // A pen of width 0 is cosmetic: one device pixel wide at any resolution.
    painter.setPen(QPen(Qt::gray, 0));
    // The frame is measured back from the final y, so it encloses the header row and every row;
    // with no rows it frames only the header.
    painter.drawRect(QRectF(page.left(), y - rowHeight * double(t.cells.size()) - rowHeight * 0.7, width,
                            rowHeight * double(t.cells.size()) + rowHeight * 0.7));
    painter.restore();
}

QByteArray pocketTablePdf(const PocketTableModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // At 300 dpi, paintPocketTable's page rectangle and the font sizes are in pixels of that
    // resolution.
    pdf.setResolution(300);
    pdf.setPageLayout(localePageLayout(pocketTableLandscape(model)));
    pdf.setTitle(model.heading);
    pdf.setCreator(QStringLiteral("Tavlor"));
    {
        QPainter painter(&pdf);
        // The painter's origin is the top-left corner of the printable area, so the paint
        // rectangle is moved to start at (0, 0).
        paintPocketTable(painter,
                         QRectF(pdf.pageLayout()
                                    .paintRectPixels(pdf.resolution())
                                    .translated(-pdf.pageLayout().paintRectPixels(pdf.resolution()).topLeft())),
                         model);
    }
    // The painter was destroyed at the end of the block above, which finishes the PDF in the
    // buffer before the bytes are returned.
    return bytes;
}

} // namespace tavlor
