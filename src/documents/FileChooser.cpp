// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChooser.h"

#include "Configuration.h"
#include "Formatting.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tavlor {
namespace {

// The desktop chooser, in force whenever no other chooser is installed: it answers through Qt's
// modal dialogs, and both file dialogs start in the same folder.
class DesktopChooser final : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, startFolder(), filter);
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                         const QString& filter) override
    {
        // Joining the proposed name to the start folder makes the dialog open in that folder with
        // the name already filled in.
        return QFileDialog::getSaveFileName(parent, caption, QDir(startFolder()).filePath(proposedName), filter);
    }

    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static QString startFolder()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Falls back to the home folder when the system names no documents location or that folder
        // does not exist on disk.
        return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    }
};

DesktopChooser g_desktop;
FileChooser* g_chooser = nullptr;

} // namespace

// A null g_chooser means nothing is installed, so the desktop chooser answers.
FileChooser& fileChooser() { return g_chooser ? *g_chooser : g_desktop; }

// The chooser is not owned; returning the previous one lets a caller put it back when done.
FileChooser* setFileChooser(FileChooser* chooser)
{
    FileChooser* previous = g_chooser;
    g_chooser = chooser;
    return previous;
}

QString proposedFileName(const QString& camera, int focal, double aperture, const QString& extension)
{
    QString name =
        QStringLiteral("%1 %2 mm f%3").arg(camera.simplified()).arg(focal).arg(withPointSeparator(plainText(aperture)));
    // Runs over the whole name before the extension is added, so "/", "\\", ":" and control
    // characters from the camera's name become "-": "A/B" at 50 mm and f4.5 gives "A-B 50 mm
    // f4.5.pdf".
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    return name + QLatin1Char('.') + extension;
}

} // namespace tavlor
