// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentHost.h"

#include <QRectF>

#include <functional>

class QFont;
class QPainter;
class QPageLayout;
class QPrinter;

namespace tavlor {

// A font of `points` for the painter's device, in Liberation Sans like the window's texts.
QFont pageFont(const QPainter& painter, double points, bool bold = false);

// Paints a printed configuration on one page: the heading, the settings and results in two
// columns beside the viewfinder, the scene and its ruler across the page below. `page` is the
// printable area in the painter's device pixels.
void paintConfigurationPage(QPainter& painter, const QRectF& page, const PrintedConfiguration& content);

// The page size for the user's locale: Letter where the locale measures in inches, A4 elsewhere.
QPageLayout localePageLayout(bool landscape);

// Paints one page on `printer` through `paint`, given the printable area in device pixels. A PDF
// file reaches its place whole or not at all, as a saved file does. When the printer or the file
// cannot be used, says so in a message and returns false.
bool printOnePage(QPrinter& printer, const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace tavlor
