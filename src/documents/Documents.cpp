// SPDX-License-Identifier: GPL-3.0-or-later
#include "Documents.h"

#include "ConfigurationPage.h"
#include "DocumentHost.h"
#include "DocumentWindows.h"
#include "Feedback.h"
#include "FileChooser.h"
#include "UserFiles.h"
#include "MenuBar1.h"
#include "PhotoReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QStringList>

namespace tavlor {
namespace {

// The file dialog's filter, in the language in force when it opens.
QString configurationFilter()
{
    return QCoreApplication::translate("Documents", "Tavlor configurations (*.tavlor);;All files (*)");
}

void tell(const QString& text)
{
    feedback().beep();
    feedback().message(text);
}

} // namespace

void saveConfiguration(DocumentHost& host)
{
    // What the file would hold is read back before any name is asked: a window state that no
    // file may hold (a focal length of 0.5 mm, a reversed zoom range, f/300) is said at once,
    // instead of writing a file that Open would refuse.
    const Configuration configuration = host.currentConfiguration();
    const QByteArray bytes = writeConfiguration(configuration);
    const ConfigurationRead back = readConfiguration(bytes);
    if (!back.configuration || !(*back.configuration == configuration)) {
        //: %1 says why: the file's reader's own words.
        tell(QCoreApplication::translate("Documents",
                                         "Nothing was saved: a configuration cannot keep the window as it stands. %1")
                 .arg(back.configuration
                          ? QCoreApplication::translate("Documents", "The file would not read back as it was written.")
                          : back.problem));
        return;
    }
    const LensState lens = host.lens();
    QString path = fileChooser().saveFileName(
        host.documentParent(), QCoreApplication::translate("Documents", "Save configuration"),
        proposedFileName(lens.camera, lens.focal, lens.aperture, QStringLiteral("tavlor")), configurationFilter());
    if (path.isEmpty())
        return;
    writeWholeFileOrTell(path, bytes);
}

QString applyConfigurationFile(DocumentHost& host, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    //: Within a sentence about a file too large: "it holds 2 MB, and a Tavlor configuration holds at most 1 MB".
    const FileRead file =
        readWholeFile(path, kLargestConfiguration, QCoreApplication::translate("Documents", "a Tavlor configuration"));
    if (!file.bytes)
        //: %1 is the file's name, %2 why it could not be read.
        return QCoreApplication::translate("Documents", "\u201C%1\u201D could not be opened: %2.")
            .arg(name, file.problem);
    const ConfigurationRead read = readConfiguration(*file.bytes);
    if (!read.configuration)
        //: %1 is the file's name, %2 what is wrong in it.
        return QCoreApplication::translate("Documents", "\u201C%1\u201D was not opened. %2").arg(name, read.problem);
    const Configuration& c = *read.configuration;
    const bool cameraKnown = host.hasCamera(c.camera);
    host.applyConfiguration(c);
    if (!cameraKnown)
        //: %1 is the camera's name, %2 the file's name.
        return QCoreApplication::translate(
                   "Documents",
                   "The camera \u201C%1\u201D of \u201C%2\u201D is not in this version's list: the camera was "
                   "left as it was, and every other setting applied.")
            .arg(c.camera, name);
    return {};
}

void openConfigurationFile(DocumentHost& host, const QString& path)
{
    if (const QString said = applyConfigurationFile(host, path); !said.isEmpty())
        tell(said);
}

void openConfiguration(DocumentHost& host)
{
    const QString path = fileChooser().openFileName(
        host.documentParent(), QCoreApplication::translate("Documents", "Open configuration"), configurationFilter());
    if (!path.isEmpty())
        openConfigurationFile(host, path);
}

void openPhoto(DocumentHost& host)
{
    QStringList patterns;
    for (const QString& suffix : photoSuffixes())
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    //: The file dialog's filter; %1 is the list of patterns, left as it is.
    const QString filter =
        QCoreApplication::translate("Documents", "Photos (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
    const QString path = fileChooser().openFileName(host.documentParent(),
                                                    QCoreApplication::translate("Documents", "Open photo"), filter);
    if (!path.isEmpty())
        host.openPhoto(path);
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
    menuBar.AddMenuHandler(QStringLiteral("OpenPhotoMenu"), [h] {
        openPhoto(*h);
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
