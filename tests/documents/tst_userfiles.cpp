// SPDX-License-Identifier: GPL-3.0-or-later
// Every file a person names is written whole or not at all, and the old one stays as it was:
// on a full disk, in a missing or read-only folder, over a pipe, a device or a folder, for a saved
// file and for a page printed to PDF alike. What is read is checked before it is opened: a pipe
// with nobody writing, a device, a socket or a folder is refused at once.
#include "ConfigurationPage.h"
#include "RecordingFeedback.h"
#include "UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace tavlor;

namespace {

// The old file's content; it is written onto the small file system before that is filled, and
// standing compares its bytes before and after a failed write.
const QByteArray kOld = "{\"format\": \"tavlor-configuration\", \"the old file\": true}\n";

// What stands at a path: its kind and, for a file, its bytes.
QString standing(const QString& path)
{
    // lstat describes the path itself rather than the target of a link, and a path that does not
    // exist reads as "nothing".
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    // The text for a device includes its device number, so a node replaced by another node or by a
    // regular file reads differently.
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device %1").arg(st.st_rdev);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    QFile f(path);
    // A file's bytes are written out as hex, so any change to its content changes the text; a file
    // that cannot be opened reads "unreadable".
    return f.open(QIODevice::ReadOnly) ? QStringLiteral("file ") + QString::fromUtf8(f.readAll().toHex())
                                       : QStringLiteral("unreadable");
}

// QVERIFY and QCOMPARE return only from this helper, so after a failed write the test that called
// it carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestUserFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void whatIsNoFileIsNotRead_data();
    void whatIsNoFileIsNotRead();

private:
    // Every path the tests create lives in this folder, so it goes away with the folder.
    QTemporaryDir dir;
    QString full; // a file system with no room left, or empty where none could be made
    // The reason shown when the full-disk rows are skipped.
    QString whyNoFullDisk;
};

void TestUserFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    // A small tmpfs of our own, filled up: only root may mount one.
    full = dir.filePath(QStringLiteral("full"));
    QDir().mkpath(full);
    // Without root, full is cleared, so the full-disk rows are skipped and report this reason.
    if (geteuid() != 0) {
        whyNoFullDisk = QStringLiteral("a full file system needs root to mount a tmpfs");
        full.clear();
        return;
    }
    // A 256 KiB tmpfs; if mount exits with a nonzero status, full is cleared in the same way.
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=256k"), QStringLiteral("tavlor-test"), full}) != 0) {
        whyNoFullDisk = QStringLiteral("mount -t tmpfs was refused here");
        full.clear();
        return;
    }
    // old.tavlor is written before the filling, so the "over a file" rows have an existing file
    // whose bytes must survive.
    writeFile(full + QStringLiteral("/old.tavlor"), kOld);
    QFile filler(full + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // 4096-byte blocks are written until a write or flush fails, up to 1000 blocks (4,096,000
    // bytes), far more than 256 KiB, so the file system ends up full.
    for (int i = 0; i < 1000 && filler.write(block) == block.size() && filler.flush(); ++i) {
    }
}

void TestUserFiles::cleanupTestCase()
{
    // Only a tmpfs that was actually mounted is unmounted, here before dir's destructor removes
    // the folder it sits in.
    if (!full.isEmpty())
        QProcess::execute(QStringLiteral("umount"), {full});
}

// Seven places, each saved and printed, give 14 rows; the reason is a fragment that the failure
// message must contain.
void TestUserFiles::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    const struct {
        const char* place;
        const char* reason;
    } places[] = {{"full disk, a new file", "No space left on device"},
                  {"full disk, over a file", "No space left on device"},
                  {"missing folder", "No such file or directory"},
                  {"read-only file system", ""},
                  {"named pipe", "it is a named pipe, not a file"},
                  {"device", "it is a device, not a file"},
                  {"folder", "it is a folder"}};
    for (bool print : {false, true})
        for (const auto& p : places)
            QTest::addRow("%s, %s", print ? "printed" : "saved", p.place) << print << p.place << p.reason;
}

void TestUserFiles::failedWritesKeepTheOldFile()
{
    QFETCH(bool, print);
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QString target;
    // The "over a file" row targets old.tavlor; the other full-disk row targets a name that does
    // not exist yet.
    if (place.startsWith(QLatin1String("full disk"))) {
        if (full.isEmpty())
            QSKIP(qPrintable(QStringLiteral("No full disk to write on: ") + whyNoFullDisk));
        target = full + (place.endsWith(QLatin1String("over a file")) ? QStringLiteral("/old.tavlor")
                                                                      : QStringLiteral("/new.tavlor"));
    } else if (place == QLatin1String("missing folder")) {
        target = dir.filePath(QStringLiteral("none/x.tavlor"));
    } else if (place == QLatin1String("read-only file system")) {
        target = QStringLiteral("/proc/tavlor-test.tavlor");
    } else if (place == QLatin1String("named pipe")) {
        target = dir.filePath(QStringLiteral("pipe.tavlor"));
        // The pipe and the device node are made only once and then reused by the printed rows,
        // which run after the saved ones in the same folder.
        if (!QFileInfo::exists(target))
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (place == QLatin1String("device")) {
        // A copy of /dev/full's node: writing over it must not replace it by a file.
        target = dir.filePath(QStringLiteral("full-device"));
        // Without root, mknod fails and the row is skipped.
        if (!QFileInfo::exists(target) &&
            ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
            QSKIP("No device node can be made here: mknod needs root");
    } else {
        target = dir.filePath(QStringLiteral("folder.tavlor"));
        QDir().mkpath(target);
    }
    const QFileInfo info(target);
    // Lists every entry whose name starts with the target's name, hidden and system entries
    // included, so any temporary or leftover file beside the target would change the list.
    auto namesakes = [&info] {
        return info.dir().entryList({info.fileName() + QLatin1Char('*')},
                                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QString before = standing(target);
    const QStringList around = namesakes();

    RecordingFeedback recorded;
    if (print) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        QVERIFY(!printOnePage(printer, [](QPainter& p, const QRectF& page) {
            p.drawText(page, QStringLiteral("A page with a picture-sized figure: ") + QString(2000, QLatin1Char('8')));
        }));
    } else {
        // 8192 bytes, well beyond what the filled file system still accepts.
        QVERIFY(!writeWholeFileOrTell(target, QByteArray(8192, 'n')));
    }
    // Every failure gives exactly two events: a beep, then a message that names the file in curly
    // quotes and says it could not be saved.
    QCOMPARE(recorded.events.size(), 2);
    QCOMPARE(recorded.events[0], QStringLiteral("beep"));
    QVERIFY2(recorded.events[1].startsWith(QStringLiteral("message:\u201C%1\u201D could not be saved: ").arg(target)),
             qPrintable(recorded.events[1]));
    QVERIFY2(recorded.events[1].contains(reason), qPrintable(recorded.events[1]));
    // The target must read exactly as it did before: same kind, same device number, same bytes.
    QCOMPARE(standing(target), before);
    QCOMPARE(namesakes(), around);
}

void TestUserFiles::whatIsNoFileIsNotRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("problem");
    QTest::newRow("named pipe with nobody writing") << "pipe"
                                                    << "it is a named pipe, not a file";
    QTest::newRow("device that never ends") << "/dev/zero"
                                            << "it is a device, not a file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    // 70 KiB against a 64 KiB limit; the message states the size in kB and uses the description
    // passed as the third argument to readWholeFile.
    QTest::newRow("file too large") << "large"
                                    << "it holds 70 kB, and a Tavlor configuration holds at most 64 kB";
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    // A file of exactly 64 KiB is read whole, so the limit includes its own size.
    QTest::newRow("a file at the limit") << "at limit"
                                         << "";
}

void TestUserFiles::whatIsNoFileIsNotRead()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QString path = dir.filePath(what);
    if (what == QLatin1String("pipe")) {
        if (!QFileInfo::exists(path))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (what == QLatin1String("socket")) {
        if (!QFileInfo::exists(path)) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            // The address is zero-initialised, so a name shorter than sun_path stays
            // NUL-terminated after memcpy.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            QVERIFY(name.size() < static_cast<qsizetype>(sizeof address.sun_path));
            std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
            // bind creates the socket file on disk; closing the descriptor leaves the file in
            // place, and that file is what the test then reads.
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        }
    } else if (what == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (what == QLatin1String("large")) {
        writeFile(path, QByteArray(70 * 1024, ' '));
    } else if (what == QLatin1String("at limit")) {
        writeFile(path, QByteArray(64 * 1024, ' '));
    } else if (what.startsWith(QLatin1Char('/'))) {
        // An absolute name such as /dev/zero is used as it stands; "missing" is simply never
        // created.
        path = what;
    }
    const FileRead read = readWholeFile(path, 64 * 1024, QStringLiteral("a Tavlor configuration"));
    QCOMPARE(read.problem, problem);
    // Bytes are present exactly when no problem is reported.
    QCOMPARE(read.bytes.has_value(), problem.isEmpty());
    if (read.bytes)
        QCOMPARE(read.bytes->size(), 64 * 1024);
}

QTEST_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
