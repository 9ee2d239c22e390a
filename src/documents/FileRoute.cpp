// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileRoute.h"

#include "Documents.h"
#include "DocumentHost.h"
#include "Feedback.h"
#include "PhotoReader.h"

#include <QFileInfo>

namespace tavlor {

// The suffix is lowered first, so "IMG.JPG" and "img.jpg" are the same kind.
FileKind fileKind(const QString& path)
{
    // A configuration needs no rule of its own: it is what no other kind claims.
    if (photoSuffixes().contains(QFileInfo(path).suffix().toLower()))
        return FileKind::Photo;
    return FileKind::Configuration;
}

QString openFile(DocumentHost& host, const QString& path)
{
    switch (fileKind(path)) {
    case FileKind::Configuration:
        return applyConfigurationFile(host, path);
    case FileKind::Photo:
        // Nothing is returned for a photo: host.openPhoto says what there is to say once the photo
        // is read.
        host.openPhoto(path);
        return {};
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
    // One beep and one box for the whole batch, with the files' texts separated by blank lines.
    feedback().beep();
    feedback().message(said.join(QStringLiteral("\n\n")));
}

} // namespace tavlor
