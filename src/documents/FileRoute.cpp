// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileRoute.h"

#include "Documents.h"
#include "Feedback.h"

namespace tavlor {

FileKind fileKind(const QString& path)
{
    // No other kind is known yet. A photo's suffixes will be recognised here, before this
    // fallback; a configuration needs no rule of its own.
    Q_UNUSED(path)
    return FileKind::Configuration;
}

QString openFile(DocumentHost& host, const QString& path)
{
    switch (fileKind(path)) {
    case FileKind::Configuration:
        return applyConfigurationFile(host, path);
    }
    return {};
}

void openFiles(DocumentHost& host, const QStringList& paths)
{
    QStringList said;
    for (const QString& path : paths)
        if (const QString text = openFile(host, path); !text.isEmpty())
            said << text;
    if (said.isEmpty())
        return;
    feedback().beep();
    feedback().message(said.join(QStringLiteral("\n\n")));
}

} // namespace tavlor
