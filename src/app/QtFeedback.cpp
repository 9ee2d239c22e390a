// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFeedback.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>

namespace tavlor {

void QtFeedback::beep() { QApplication::beep(); }

void QtFeedback::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtFeedback::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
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
