// SPDX-License-Identifier: GPL-3.0-or-later
#include "Documents.h"

#include "ConfigurationPage.h"
#include "DocumentHost.h"
#include "DocumentWindows.h"
#include "Feedback.h"
#include "FileChooser.h"
#include "MenuBar1.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace tavlor {
namespace {

const QString kFilter = QStringLiteral("Tavlor configurations (*.tavlor);;All files (*)");

void tell(const QString& text)
{
    feedback().beep();
    feedback().message(text);
}

} // namespace

void saveConfiguration(DocumentHost& host)
{
    const LensState lens = host.lens();
    QString path = fileChooser().saveFileName(
        host.documentParent(), QStringLiteral("Save configuration"),
        proposedFileName(lens.camera, lens.focal, lens.aperture, QStringLiteral("tavlor")), kFilter);
    if (path.isEmpty())
        return;
    writeWholeFileOrTell(path, writeConfiguration(host.currentConfiguration()));
}

void openConfiguration(DocumentHost& host)
{
    const QString path =
        fileChooser().openFileName(host.documentParent(), QStringLiteral("Open configuration"), kFilter);
    if (path.isEmpty())
        return;
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    // A configuration is a few hundred bytes: more than this is no configuration, whatever it is.
    constexpr qint64 kLargest = 64 * 1024;
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("\u201C%1\u201D could not be opened: %2.").arg(name, file.errorString()));
        return;
    }
    const QByteArray bytes = file.read(kLargest + 1);
    const ConfigurationRead read = readConfiguration(bytes);
    if (!read.configuration) {
        tell(QStringLiteral("\u201C%1\u201D was not opened. %2").arg(name, read.problem));
        return;
    }
    const Configuration& c = *read.configuration;
    const bool cameraKnown = host.hasCamera(c.camera);
    host.applyConfiguration(c);
    if (!cameraKnown)
        tell(QStringLiteral("The camera \u201C%1\u201D of \u201C%2\u201D is not in this version's list: the camera was "
                            "left as it was, and every other setting applied.")
                 .arg(c.camera, name));
}

void printConfiguration(DocumentHost& host)
{
    const PrintedConfiguration content = host.printedConfiguration();
    const LensState lens = host.lens();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(localePageLayout(false));
    // Printing to a file proposes the document's name as the file's.
    printer.setDocName(proposedFileName(lens.camera, lens.focal, lens.aperture, QString()).chopped(1));
    if (!fileChooser().choosePrinter(host.documentParent(), printer))
        return;
    printOnePage(printer, [&content](QPainter& p, const QRectF& page) { paintConfigurationPage(p, page, content); });
}

void AddDocumentHandlers(MenuBar1& menuBar, DocumentHost& host)
{
    DocumentHost* h = &host;
    menuBar.AddMenuHandler(QStringLiteral("OpenConfigurationMenu"), [h] {
        openConfiguration(*h);
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("saveConfigurationMenu"), [h] {
        saveConfiguration(*h);
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("print"), [h] {
        printConfiguration(*h);
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("ToolsDofChart"), [h] {
        DofChartWindow::showFor(*h);
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("ToolsHyperfocalTable"), [h] {
        HyperfocalTableWindow::showFor(*h);
        return true;
    });
}

} // namespace tavlor
