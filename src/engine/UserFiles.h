// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavlor {

// The files a person names: what they read and write, checked before anything is opened. A
// named pipe, a device, a socket or a folder is never opened (opening a pipe with nobody at the
// other end waits for good, writing over a device node replaces it), and no write is reported
// done before its bytes are on the disk.

// Why `path` is not a regular file ("it is a folder", "it is a named pipe", ...), or nothing when
// it is one, or when nothing is there yet.
std::optional<QString> notARegularFile(const QString& path);

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the file
// only once every byte has reached the disk: a failed write leaves the old file as it was, byte
// for byte, and no new one. Returns the problem, or nothing on success.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

// writeWholeFile, and on failure a beep and a message that names the file and the reason. True on
// success.
bool writeWholeFileOrTell(const QString& path, const QByteArray& bytes);

// The whole of a regular file of at most `largest` bytes, or why not, in words that follow
// "could not be opened: " ("it is a named pipe", "it holds 70 KB, and a Tavlor configuration holds
// at most 64 KB"). `kind` names what the file should be, for the size's reason. Never waits on a
// pipe or a device: those are refused before they are opened.
struct FileRead {
    std::optional<QByteArray> bytes;
    QString problem;
};
FileRead readWholeFile(const QString& path, qint64 largest, const QString& kind);

// A size as a person reads it: "412 bytes", "70 KB", "3.1 MB".
QString sizeText(qint64 bytes);

// The message for a failed write: "“/path/x.tavlor” could not be saved: No space left on device."
QString notSavedMessage(const QString& path, const QString& problem);

} // namespace tavlor
