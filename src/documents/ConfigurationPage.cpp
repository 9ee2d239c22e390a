// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigurationPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include "Feedback.h"
#include "UserFiles.h"

#include <algorithm>

namespace tavlor {
QFont pageFont(const QPainter& painter, double points, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::Helvetica);
    f.setPointSizeF(points);
    f.setBold(bold);
    return QFont(f, painter.device());
}

namespace {

// Draws `picture` as large as fits in `area`, keeping its proportions, at the top of the area;
// returns the rectangle it took.
QRectF drawFitted(QPainter& painter, const QImage& picture, const QRectF& area)
{
    if (picture.isNull() || area.isEmpty())
        return QRectF(area.topLeft(), QSizeF(0, 0));
    const QSizeF size = QSizeF(picture.deviceIndependentSize()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(), size.height());
    painter.drawImage(target, picture);
    return target;
}

} // namespace

void paintConfigurationPage(QPainter& painter, const QRectF& page, const PrintedConfiguration& content)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    const QFont heading = pageFont(painter, 16, true);
    const QFont caption = pageFont(painter, 10);
    const QFont value = pageFont(painter, 10, true);
    const double lineHeight = QFontMetricsF(caption).lineSpacing() * 1.35;
    const double gap = lineHeight;

    double y = page.top();
    painter.setFont(heading);
    const QRectF headingRect(page.left(), y, page.width(), QFontMetricsF(heading).lineSpacing() * 1.5);
    painter.drawText(headingRect, Qt::AlignLeft | Qt::AlignTop, content.heading);
    y = headingRect.bottom() + gap / 2;

    // Settings and results on the left half, the viewfinder on the right.
    const double half = page.width() / 2;
    //: A caption on the printed page, before its value; %1 is the caption's text.
    const QString captionForm = QCoreApplication::translate("ConfigurationPage", "%1 :");
    double captionWidth = 0;
    const QFontMetricsF captionMetrics(caption);
    for (const auto& [name, text] : content.lines)
        captionWidth = std::max(captionWidth, captionMetrics.horizontalAdvance(captionForm.arg(name)));
    captionWidth = std::min(captionWidth, half * 0.6);
    double lineY = y;
    for (const auto& [name, text] : content.lines) {
        painter.setFont(caption);
        painter.drawText(QRectF(page.left(), lineY, captionWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         captionForm.arg(name));
        painter.setFont(value);
        painter.drawText(QRectF(page.left() + captionWidth + gap / 2, lineY, half - captionWidth - gap, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        lineY += lineHeight;
    }
    const QRectF finder =
        drawFitted(painter, content.viewfinder, QRectF(page.left() + half + gap / 2, y, half - gap / 2, lineY - y));
    y = std::max(lineY, finder.bottom()) + gap;

    // The scene and its ruler across the page, as one picture.
    const QRectF sceneArea(page.left(), y, page.width(), page.bottom() - y);
    const QRectF scene = drawFitted(painter, content.scene, sceneArea);
    if (!content.ruler.isNull() && !scene.isEmpty()) {
        const double scale = scene.width() / content.scene.deviceIndependentSize().width();
        const QSizeF ruler = content.ruler.deviceIndependentSize() * scale;
        painter.drawImage(QRectF(scene.left(), scene.bottom(), ruler.width(), ruler.height()), content.ruler);
    }
    painter.restore();
}

QPageLayout localePageLayout(bool landscape)
{
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool printOnePage(QPrinter& printer, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    auto tell = [](const QString& text) {
        feedback().beep();
        feedback().message(text);
        return false;
    };
    // A PDF is printed into a scratch file first, then written in the chosen file's place as every
    // saved file is: the PDF engine writes straight into the file it is given and says nothing of a
    // full disk, which would leave a broken file where the old one was.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QTemporaryFile scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("tavlor-print-XXXXXX.pdf")));
    if (!target.isEmpty()) {
        if (const std::optional<QString> problem = notARegularFile(target))
            return tell(notSavedMessage(target, *problem));
        if (!scratch.open())
            return tell(notSavedMessage(target, scratch.errorString()));
        scratch.close();
        printer.setOutputFileName(scratch.fileName());
    }
    QPainter painter;
    const bool begun = painter.begin(&printer);
    if (begun) {
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        paint(painter, QRectF(QPointF(0, 0), QSizeF(area.size())));
        painter.end();
    }
    if (target.isEmpty())
        return begun || tell(QCoreApplication::translate("ConfigurationPage", "The printer could not be used."));
    printer.setOutputFileName(target);
    QFile printed(scratch.fileName());
    const QByteArray bytes = printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
    // The engine's last words: a file without them was cut short.
    if (!begun || !bytes.trimmed().endsWith("%%EOF"))
        //: Why a PDF was not saved, within a sentence; %1 is the folder of scratch files.
        return tell(notSavedMessage(
            target, QCoreApplication::translate("ConfigurationPage", "the page could not be written in full to %1")
                        .arg(QDir::toNativeSeparators(QDir::tempPath()))));
    return writeWholeFileOrTell(target, bytes);
}

} // namespace tavlor
