// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFiles.h"

#include "Feedback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavlor {
namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::generic_category().message(error)); }

QString tooLarge(qint64 size, qint64 largest, const QString& kind)
{
    //: why a file cannot be read: %1 and %3 are sizes ("2.1 MB"), %2 the kind of file ("a profile")
    return QCoreApplication::translate("UserFiles", "it holds %1, and %2 holds at most %3")
        .arg(sizeText(size), kind, sizeText(largest));
}

#ifdef Q_OS_UNIX
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("UserFiles", "it is a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("UserFiles", "it is a named pipe, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("UserFiles", "it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("UserFiles", "it is a device, not a file");
    return QCoreApplication::translate("UserFiles", "it is not a regular file");
}
#endif

} // namespace

QString sizeText(qint64 bytes)
{
    const int decimals = bytes < 1024 * 1024 ? 0 : 1;
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeTraditionalFormat);
}

std::optional<QString> notARegularFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    return notRegular(st.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    return info.isDir() ? QCoreApplication::translate("UserFiles", "it is a folder")
                        : QCoreApplication::translate("UserFiles", "it is not a regular file");
#endif
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // A device node or a pipe would be replaced by a regular file of the same name.
    if (std::optional<QString> problem = notARegularFile(path))
        return problem;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    auto cancel = [&file](const QString& why) {
        file.cancelWriting();
        return why;
    };
    if (file.write(bytes) != bytes.size())
        return cancel(file.errorString());
    // commit() flushes its buffer without looking at the result: on a full disk it would put an
    // empty file in the old one's place and return true. The bytes are flushed, and handed to the
    // disk, here, where a failure can still cancel.
    if (!file.flush())
        return cancel(file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return cancel(systemError(errno));
#endif
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString notSavedMessage(const QString& path, const QString& problem)
{
    //: %1 is a file's path, %2 why it could not be saved ("it is a folder")
    return QCoreApplication::translate("UserFiles", "\u201C%1\u201D could not be saved: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

bool writeWholeFileOrTell(const QString& path, const QByteArray& bytes)
{
    const std::optional<QString> problem = writeWholeFile(path, bytes);
    if (!problem)
        return true;
    feedback().beep();
    feedback().message(notSavedMessage(path, *problem));
    return false;
}

FileRead readWholeFile(const QString& path, qint64 largest, const QString& kind)
{
#ifdef Q_OS_UNIX
    // Looked at before it is opened, and again once open in case it was swapped in between: the
    // open itself does not wait on a pipe.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return {std::nullopt, systemError(errno)};
    if (!S_ISREG(st.st_mode))
        return {std::nullopt, notRegular(st.st_mode)};
    if (st.st_size > largest)
        return {std::nullopt, tooLarge(st.st_size, largest, kind)};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, systemError(errno)};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString why = S_ISREG(st.st_mode) ? systemError(errno) : notRegular(st.st_mode);
        ::close(fd);
        return {std::nullopt, why};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {std::nullopt, file.errorString()};
    }
#else
    if (std::optional<QString> problem = notARegularFile(path))
        return {std::nullopt, *problem};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
#endif
    // A file that grew since it was measured is still read no further than the limit.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    if (bytes.size() > largest)
        return {std::nullopt, tooLarge(file.size(), largest, kind)};
    return {std::move(bytes), QString()};
}

} // namespace tavlor
