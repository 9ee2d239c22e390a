// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileChooser.h"

#include <QPrinter>
#include <QStringList>

namespace tavlor {

// Answers the file and print dialogs as a person would: with the name in `answer`, and by
// printing to the PDF file `printTo`. Records the names the dialogs proposed and the filters
// they offered. Installed for its lifetime.
class AnsweringChooser final : public FileChooser {
public:
    AnsweringChooser() : previous_(setFileChooser(this)) {}
    ~AnsweringChooser() override { setFileChooser(previous_); }
    AnsweringChooser(const AnsweringChooser&) = delete;
    AnsweringChooser& operator=(const AnsweringChooser&) = delete;
    QString openFileName(QWidget*, const QString&, const QString& filter) override
    {
        filters << filter;
        return answer;
    }
    QString saveFileName(QWidget*, const QString&, const QString& proposedName, const QString& filter) override
    {
        proposed << proposedName;
        filters << filter;
        return answer;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    QString answer;
    QString printTo;
    QStringList proposed;
    QStringList filters;

private:
    FileChooser* previous_;
};

} // namespace tavlor
