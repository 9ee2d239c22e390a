// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFeedback.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>

namespace tavlor {
namespace {

// Messages carry names and texts from files: a camera name "<img src=…>" must be read as it is
// written, never rendered (nor its picture loaded), and a NUL in it must not cut the rest off.
QString shownAsWritten(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QChar::ReplacementCharacter;
    return text;
}

} // namespace

void QtFeedback::beep() { QApplication::beep(); }

void QtFeedback::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(shownAsWritten(text));
    box.exec();
}

bool QtFeedback::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(shownAsWritten(text));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtFeedback::quit()
{
    quitRequested_ = true;
    // Before the event loop runs, quit() would be lost: leave as soon as it starts too.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::quit();
}

void QtFeedback::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

} // namespace tavlor
