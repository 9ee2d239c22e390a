// SPDX-License-Identifier: GPL-3.0-or-later
// What a photo's figures set, over the shipped profiles: the camera's row or the format closest
// to the file's crop factor, then the lens settings and the focus distance, each through the
// path a typed value takes (recorded by a stand-in main window).
#include "DataFolder.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "PhotoPlan.h"
#include "PhotoWindow.h"
#include "ProfileLoader.h"
#include "TestHost.h"

#include <QTest>

using namespace tavlor;

namespace {

// The calls with the camera's row written as its name.
QStringList named(QStringList calls)
{
    // Rewrites each "camera:<index>" entry into "camera:" plus that profile's model name, so an
    // expected list can hold readable names; the seven characters of "camera:" are skipped before
    // the index is read.
    for (QString& c : calls)
        if (c.startsWith(QLatin1String("camera:"))) {
            const int row = c.mid(7).toInt();
            c = QStringLiteral("camera:") + Module_engines.CameraProfilesList[std::size_t(row)].modelName;
        }
    // The list was taken by value, so host.calls itself stays as recorded.
    return calls;
}

// Gives a figure a value only when the number is positive; zero or below sets the reason a missing
// tag gets, so a 0.0 in the table means the file did not record that figure.
PhotoFigure figure(double value)
{
    PhotoFigure f;
    if (value > 0)
        f.value = value;
    else
        f.absent = QStringLiteral("not recorded by this camera");
    return f;
}

} // namespace

// Each row builds the facts, plans them, applies the plan to a TestHost and checks the calls the
// host recorded, the summary lines and the notes.
class PhotoApplyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The engine state is reset before the data folder is pointed at the test data and the
        // profiles are loaded from it; the check then stops every row early if no camera profile
        // was read, since each row's camera is looked up in that list.
        resetEngineState();
        setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
        loadDataProfile();
        QVERIFY(Module_engines.gTotalCameraProfile > 0);
    }

    void applied_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("focal");
        QTest::addColumn<double>("aperture");
        QTest::addColumn<double>("focal35");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("lens"); // the stand-in's lens: "interchangeable", "built-in", "24-70"
        QTest::addColumn<QString>("row");  // the row selected, "" for none
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("note"); // a part of what the person is told, "" for nothing

        const QString a7 = QStringLiteral("Sony A7 III / A7C");
        QTest::newRow("listed body") << "SONY"
                                     << "ILCE-7M3" << 85.0 << 1.8 << 0.0 << 3.2 << "interchangeable" << a7
                                     << QStringList{"zoom:85", "focal:85", "aperture:1.8", "distance:3.2"} << "";
        QTest::newRow("listed body, no distance") << "SONY"
                                                  << "ILCE-7M3" << 85.0 << 1.8 << 0.0 << 0.0 << "interchangeable" << a7
                                                  << QStringList{"zoom:85", "focal:85", "aperture:1.8"} << "";
        // 53 / 35 gives a crop of about 1.51; the camera is not listed, so the plan takes the
        // format closest to that crop and says so in a note.
        QTest::newRow("unlisted body, crop from the 35 mm equivalent")
            << "FUJIFILM"
            << "X-E4" << 35.0 << 2.0 << 53.0 << 0.0 << "interchangeable"
            << "APS-C Nikon/Sony 23.6 x 15.7" << QStringList{"zoom:35", "focal:35", "aperture:2"}
            << "The file names the camera \u201CFUJIFILM X-E4\u201D, which is not in the list: the \u201CAPS-C "
               "Nikon/Sony 23.6 x 15.7\u201D format";
        // With no 35 mm equivalent the camera is left as it was, and the aperture of 0 gives no
        // aperture call.
        QTest::newRow("unlisted body, nothing to size its sensor by")
            << "FUJIFILM"
            << "X-E4" << 35.0 << 0.0 << 0.0 << 0.0 << "interchangeable"
            << "" << QStringList{"zoom:35", "focal:35"} << "the camera was left as it was";
        // The calls show the typed values rounded: 6.86 mm becomes 7 and f/1.78 becomes 1.8.
        QTest::newRow("phone") << "Apple"
                               << "iPhone 15 Pro" << 6.86 << 1.78 << 24.0 << 1.2 << "built-in"
                               << "Apple iPhone 15 Pro / 16 Pro / 17 Pro"
                               << QStringList{"zoom:7", "focal:7", "aperture:1.8", "distance:1.2"} << "";
        // 35 lies inside the 24-70 range, so only the zoom is set; the next row's 85 falls outside
        // it and adds a focal call.
        QTest::newRow("zoom keeps its range")
            << "SONY"
            << "ILCE-7M3" << 35.0 << 4.0 << 0.0 << 0.0 << "24-70" << a7 << QStringList{"zoom:35", "aperture:4"} << "";
        QTest::newRow("beyond the zoom's range") << "SONY"
                                                 << "ILCE-7M3" << 85.0 << 4.0 << 0.0 << 0.0 << "24-70" << a7
                                                 << QStringList{"zoom:85", "focal:85", "aperture:4"} << "";
        // The 120 m distance reaches the host held at 50, and a note tells the person.
        QTest::newRow("distance beyond the slider")
            << "SONY"
            << "ILCE-7M3" << 85.0 << 1.8 << 0.0 << 120.0 << "interchangeable" << a7
            << QStringList{"zoom:85", "focal:85", "aperture:1.8", "distance:50"} << "beyond the slider's reach";
    }

    void applied()
    {
        QFETCH(QString, make);
        QFETCH(QString, model);
        QFETCH(double, focal);
        QFETCH(double, aperture);
        QFETCH(double, focal35);
        QFETCH(double, distance);
        QFETCH(QString, lens);
        QFETCH(QString, row);
        QFETCH(QStringList, calls);
        QFETCH(QString, note);

        PhotoFacts facts;
        facts.make = make;
        facts.model = model;
        facts.focal = figure(focal);
        facts.aperture = figure(aperture);
        facts.focal35 = figure(focal35);
        facts.distance = figure(distance);
        TestHost host;
        // Only "built-in" marks the lens as built in and only "24-70" gives a zoom range;
        // "interchangeable" keeps the host's defaults.
        host.builtInLens = lens == QLatin1String("built-in");
        if (lens == QLatin1String("24-70"))
            host.zoom = std::make_pair(24, 70);

        // The plan comes from the facts alone; applying it drives the host's calls, fills the
        // notes through the pointer and returns the summary lines.
        const PhotoPlan plan = photoPlan(facts);
        QStringList notes;
        const QStringList lines = applyPhotoPlan(host, plan, &notes);
        // A chosen camera is expected as the first call, so it is put in front only when the row
        // names one.
        if (!row.isEmpty())
            calls.prepend(QStringLiteral("camera:") + row);
        QCOMPARE(named(host.calls), calls);
        // Of the four summary lines, the test reads the first as the camera, the second as the
        // focal length and the fourth as the focus distance.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], row.isEmpty() ? QStringLiteral("Camera: left as it was") : QStringLiteral("Camera: ") + row);
        // An empty expected note requires no notes at all; otherwise it need only appear inside
        // the joined notes, and a failure prints them split by '|'.
        QVERIFY2(note.isEmpty() ? notes.isEmpty() : notes.join(QLatin1Char(' ')).contains(note),
                 qPrintable(notes.join(QLatin1Char('|'))));
        if (host.builtInLens)
            QCOMPARE(lines[1], QStringLiteral("Focal length: the camera's built-in lens is kept"));
        if (distance == 0)
            QCOMPARE(lines[3], QStringLiteral("Focus distance: not recorded, the focus was left where it was"));
    }
};

QTEST_MAIN(PhotoApplyTest)
#include "tst_photoapply.moc"
