// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineState.h"
#include "ProfileFixtures.h"
#include "ProfileLoader.h"
#include "RecordingFeedback.h"

#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlor;

namespace {

// Ten tab-separated columns; each data row must carry the same number of fields.
const QByteArray kHeader = "file\tname\tshort_mm\tlong_mm\tpixels_short\tpixels_long\tfocal\taperture\tbody\tsource\n";
// The newline is dropped so that two camera columns can be appended, making 12 columns.
const QByteArray kCameraHeader = kHeader.chopped(1) + "\trecorded\talso\n";

// exitCode stays -1 unless the writer exited normally, and -1 fails every check that expects 0 or
// a positive code.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runWriter(const QStringList& args)
{
    QProcess process;
    // The writer's path comes from the TAVLOR_PROFILEWRITER macro.
    process.start(QStringLiteral(TAVLOR_PROFILEWRITER), args);
    Run run;
    // A run that times out after 30 s or crashes returns the default Run, with empty output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The one semi-transparent pixel makes the round-trip comparison also check that alpha and exact
// pixels survive.
QImage bodyPicture()
{
    QImage image(8, 5, QImage::Format_ARGB32);
    image.fill(QColor(40, 80, 120));
    image.setPixelColor(3, 2, QColor(255, 255, 255, 100));
    return image;
}

} // namespace

class TestProfileWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetEngineState(); }
    void tableToRows();
    void cameraColumns();
    void rewritesOnlyWhatChanged();
    void malformedTable_data();
    void malformedTable();
};

// Table -> writer -> profile files -> loader: the rows say what the table says.
void TestProfileWriter::tableToRows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Body pictures are looked up by the body column: the "compact" row gets compact.png, and
    // "dslr" has no file.
    const QString bodies = dir.filePath(QStringLiteral("bodies"));
    QVERIFY(QDir().mkpath(bodies));
    QVERIFY(bodyPicture().save(QDir(bodies).filePath(QStringLiteral("compact.png"))));

    const QString table = dir.filePath(QStringLiteral("num.tsv"));
    // Covers a comment line, a blank line, a CRLF row ending, UTF-8 in a name, a comment between
    // rows, the trailing zero in "7.40" and the leading zero in "04000".
    writeRaw(table, "# Cameras\n\n" + kHeader +
                        "01-ff\tFull frame 24x36\t24\t36\t\t\t\t\t\tstandard\n"
                        "02-cx\tCompact \xc3\x89 "
                        "1\t5.55\t7.40\t3000\t4000\t6.1-30.5\t2.8-5.6\tcompact\tmaker\r\n"
                        "# a comment between rows\n"
                        "03-dslr\tDSLR Y\t15.6\t23.5\t04000\t6000\t\t\tdslr\tmaker\n");
    const QString data = dir.filePath(QStringLiteral("data"));
    // The output folder is named num so that the loader reads it as the num group under data.
    const Run run = runWriter({QStringLiteral("--bodies"), bodies, table, QDir(data).filePath(QStringLiteral("num"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    RecordingFeedback recorder;
    loadDataProfile(data);
    QCOMPARE(recorder.events, QStringList{});
    QCOMPARE(tableSummary(), (QStringList{QStringLiteral("num:Full frame 24x36"),
                                          QString::fromUtf8("num:Compact \xc3\x89 1"), QStringLiteral("num:DSLR Y")}));

    auto& rows = Module_engines.CameraProfilesList;
    const auto sizes = [](const CameraProfile& p) {
        return QStringList{p.sensorHeightMm, p.sensorWidthMm, p.pixelsHeight,
                           p.pixelsWidth,    p.fixedFocal,    p.fixedAperture};
    };
    // Empty table cells load as empty strings; short_mm fills sensorHeightMm and long_mm fills
    // sensorWidthMm.
    QCOMPARE(sizes(rows[0]), (QStringList{QStringLiteral("24"), QStringLiteral("36"), {}, {}, {}, {}}));
    // "7.40" comes back as "7.4", and "04000" in row 2 as "4000", so numbers are normalised on the
    // way through.
    QCOMPARE(sizes(rows[1]),
             (QStringList{QStringLiteral("5.55"), QStringLiteral("7.4"), QStringLiteral("3000"), QStringLiteral("4000"),
                          QStringLiteral("6.1-30.5"), QStringLiteral("2.8-5.6")}));
    QCOMPARE(
        sizes(rows[2]),
        (QStringList{
            QStringLiteral("15.6"), QStringLiteral("23.5"), QStringLiteral("4000"), QStringLiteral("6000"), {}, {}}));
    // cameraPicture is expected to be true only when a body picture was found and loaded.
    QVERIFY(cameraPicture(rows[1]));
    QCOMPARE(rows[1].picture.convertToFormat(QImage::Format_ARGB32), bodyPicture());
    QVERIFY(!cameraPicture(rows[0])); // no body given
    QVERIFY(!cameraPicture(rows[2])); // body picture not drawn yet
}

// The model names cameras record and the other names of a row reach the loaded table, each list
// without the spaces around its "|".
void TestProfileWriter::cameraColumns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString table = dir.filePath(QStringLiteral("num.tsv"));
    // The recorded cell has spaces around its "|" and at both ends, which are all dropped; row b
    // leaves both camera cells empty.
    writeRaw(table, kCameraHeader +
                        "a\tSony A7R V / A7CR\t23.8\t35.7\t6336\t9504\t\t\t\t\t ILCE-7RM5 | ILCE-7CR \tSony A7C R\n"
                        "b\tNo names\t24\t36\t4000\t6000\t\t\t\t\t\t\n");
    const Run run = runWriter({table, dir.filePath(QStringLiteral("num"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    loadDataProfile(dir.path());
    const auto& rows = Module_engines.CameraProfilesList;
    QCOMPARE((QStringList{rows[0].recordedModels, rows[0].otherNames}),
             (QStringList{QStringLiteral("ILCE-7RM5|ILCE-7CR"), QStringLiteral("Sony A7C R")}));
    QCOMPARE((QStringList{rows[1].recordedModels, rows[1].otherNames}), (QStringList{{}, {}}));
}

void TestProfileWriter::rewritesOnlyWhatChanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString table = dir.filePath(QStringLiteral("film.tsv"));
    const QString out = dir.filePath(QStringLiteral("film"));
    // Rows a and b are reused in the later rewrite; c appears only in the first table.
    const QByteArray rows = "a\t135\t24\t36\t\t\t\t\t\t\n"
                            "b\t6x6\t56\t56\t\t\t\t\t\t\n";
    writeRaw(table, kHeader + rows + "c\t6x7\t56\t69.5\t\t\t\t\t\t\n");
    Run run = runWriter({table, out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The first run finds no output, so it writes all three files.
    QVERIFY2(run.out.contains(QStringLiteral("3 profiles, 3 written, 0 removed")), qPrintable(run.out));

    const auto stamp = [&](const QString& name) { return QFileInfo(QDir(out).filePath(name)).lastModified(); };
    const QDateTime before = stamp(QStringLiteral("a"));
    // The pause makes a rewrite show up as a changed modification time.
    QTest::qSleep(20);
    run = runWriter({table, out});
    QVERIFY2(run.out.contains(QStringLiteral("3 profiles, 0 written, 0 removed")), qPrintable(run.out));
    // An unchanged row's file is not rewritten, so its time stays the same.
    QCOMPARE(stamp(QStringLiteral("a")), before);

    // A row renamed, a row dropped, and a file the writer never wrote.
    writeRaw(QDir(out).filePath(QStringLiteral("zz-mine")), "someone else's");
    // rows.mid after the first newline keeps only row b; a is renamed and c dropped, giving 2
    // profiles, 1 written (a) and 1 removed (c).
    writeRaw(table, kHeader + "a\t135 film\t24\t36\t\t\t\t\t\t\n" + rows.mid(rows.indexOf('\n') + 1));
    run = runWriter({table, out});
    QVERIFY2(run.out.contains(QStringLiteral("2 profiles, 1 written, 1 removed")), qPrintable(run.out));
    QVERIFY(!QFileInfo::exists(QDir(out).filePath(QStringLiteral("c"))));
    QVERIFY(QFileInfo::exists(QDir(out).filePath(QStringLiteral("zz-mine"))));

    RecordingFeedback recorder;
    loadDataProfile(dir.path());
    // zz-mine lacks the magic, so it loads as an unlisted "?" row, sorted after a and b.
    QCOMPARE(tableSummary(),
             (QStringList{QStringLiteral("argent:135 film"), QStringLiteral("argent:6x6"), QStringLiteral("?")}));
}

void TestProfileWriter::malformedTable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");

    const QByteArray good = "ok\tGood\t24\t36\t\t\t\t\t\t\n";
    QTest::newRow("wrong header") << QByteArray("# groups\nfile\tname\tshort\tlong\n") << 2 << QStringLiteral("header");
    QTest::newRow("no header") << QByteArray("# nothing\n") << 1 << QStringLiteral("header");
    QTest::newRow("too few columns") << QByteArray(kHeader + good + "x\tX\t24\t36\n") << 3
                                     << QStringLiteral("4 columns");
    QTest::newRow("too many columns") << QByteArray(kHeader + "x\tX\t24\t36\t\t\t\t\t\t\textra\n") << 2
                                      << QStringLiteral("11 columns");
    // Once the header has camera columns, every row needs all 12 fields.
    QTest::newRow("camera columns, a row without them")
        << QByteArray(kCameraHeader + "x\tX\t24\t36\t\t\t\t\t\t\n") << 2 << QStringLiteral("10 columns, expected 12");
    // "A|| B" holds an empty entry between two separators, which the recorded column rejects.
    QTest::newRow("recorded names, one empty")
        << QByteArray(kCameraHeader + "x\tX\t24\t36\t\t\t\t\t\t\tA|| B\t\n") << 2 << QStringLiteral("recorded");
    QTest::newRow("other names ending in a separator")
        << QByteArray(kCameraHeader + "x\tX\t24\t36\t\t\t\t\t\t\tA\tX1|\n") << 2 << QStringLiteral("also");
    QTest::newRow("camera columns in another order")
        << QByteArray(kHeader.chopped(1) + "\talso\trecorded\n") << 1 << QStringLiteral("header");
    // Sizes must use a decimal point, and "36.125" shows that three decimals are rejected.
    QTest::newRow("decimal comma") << QByteArray(kHeader + "x\tX\t23,6\t36\t\t\t\t\t\t\n") << 2
                                   << QStringLiteral("23,6");
    QTest::newRow("three decimals") << QByteArray(kHeader + "x\tX\t24\t36.125\t\t\t\t\t\t\n") << 2
                                    << QStringLiteral("36.125");
    QTest::newRow("size missing") << QByteArray(kHeader + "x\tX\t\t36\t\t\t\t\t\t\n") << 2
                                  << QStringLiteral("short_mm");
    // Pixel counts are given both or neither, and must be whole numbers.
    QTest::newRow("one pixel count only")
        << QByteArray(kHeader + "x\tX\t24\t36\t4000\t\t\t\t\t\n") << 2 << QStringLiteral("both");
    QTest::newRow("pixel count not whole")
        << QByteArray(kHeader + "x\tX\t24\t36\t4000.5\t6000\t\t\t\t\n") << 2 << QStringLiteral("4000.5");
    QTest::newRow("bad focal") << QByteArray(kHeader + "x\tX\t24\t36\t\t\t35mm\t\t\t\n") << 2 << QStringLiteral("35mm");
    QTest::newRow("bad aperture") << QByteArray(kHeader + "x\tX\t24\t36\t\t\t35\tf/2\t\t\n") << 2
                                  << QStringLiteral("f/2");
    QTest::newRow("duplicate file") << QByteArray(kHeader + good + "\n" + good) << 4 << QStringLiteral("twice");
    QTest::newRow("separator name") << QByteArray(kHeader + "x\t--\t24\t36\t\t\t\t\t\t\n") << 2 << QStringLiteral("--");
    QTest::newRow("empty name") << QByteArray(kHeader + "x\t\t24\t36\t\t\t\t\t\t\n") << 2 << QStringLiteral("empty");
    // A file name carrying a path or starting with '.' is rejected.
    QTest::newRow("file name with a path")
        << QByteArray(kHeader + "../x\tX\t24\t36\t\t\t\t\t\t\n") << 2 << QStringLiteral("../x");
    QTest::newRow("hidden file name") << QByteArray(kHeader + ".x\tX\t24\t36\t\t\t\t\t\t\n") << 2
                                      << QStringLiteral(".x");
}

// A fault stops the writer with its place in the table and leaves the output alone.
void TestProfileWriter::malformedTable()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, says);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString table = dir.filePath(QStringLiteral("sensors.tsv"));
    writeRaw(table, text);
    const QString out = dir.filePath(QStringLiteral("sensors"));
    const Run run = runWriter({table, out});
    // Checking for a positive code also fails a run that timed out or crashed, since runWriter
    // leaves -1 then.
    QVERIFY(run.exitCode > 0);
    // Messages begin with "table:line:" so the fault can be found in the table.
    QVERIFY2(run.err.contains(QStringLiteral("%1:%2:").arg(table).arg(line)), qPrintable(run.err));
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // A failed run must not create the output folder at all.
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_GUILESS_MAIN(TestProfileWriter)
#include "tst_profilewriter.moc"
