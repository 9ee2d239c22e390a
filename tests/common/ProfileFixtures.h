// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"
#include "EngineState.h"
#include "ProfileFormat.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

// Writes a profile file named `file` with model name `name` into `folder`.
inline void writeProfile(const QString& folder, const QString& file, const QString& name,
                         const QString& height = QStringLiteral("24"), const QString& width = QStringLiteral("36"))
{
    tavlor::CameraProfile p;
    p.modelName = name;
    p.sensorHeightMm = height;
    p.sensorWidthMm = width;
    const std::optional<QByteArray> bytes = tavlor::profileformat::encodeProfile(p);
    QVERIFY(bytes);
    QFile out(QDir(folder).filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(*bytes), bytes->size());
}

inline void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

// The loaded table as one text per row: "--" for a separator, "?" for an unlisted row,
// "<kind>:<name>" otherwise. Also checks that every row carries its own number.
inline QStringList tableSummary()
{
    const tavlor::EngineModule& engine = tavlor::Module_engines;
    QStringList out;
    for (int r = 0; r < engine.gTotalCameraProfile; ++r) {
        const tavlor::CameraProfile& p = engine.CameraProfilesList[size_t(r)];
        if (p.row != r)
            out << QStringLiteral("bad row number %1 at %2").arg(p.row).arg(r);
        else if (p.isSeparator())
            out << (p.kind.isEmpty() ? QStringLiteral("--") : QStringLiteral("-- with kind"));
        else if (!p.listed)
            out << QStringLiteral("?");
        else
            out << p.kind + QLatin1Char(':') + p.modelName;
    }
    return out;
}
