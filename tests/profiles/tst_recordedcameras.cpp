// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the profile of the camera a picture names, and the sensor format of its crop factor.

#include "EngineState.h"
#include "ProfileLoader.h"
#include "RecordedCameras.h"
#include "RecordingFeedback.h"

#include <QTest>
#include <limits>

using namespace tavlor;

namespace {

// The menu text of a row, or "none" for -1.
QString rowName(int row)
{
    // -1 is the lookup functions' answer when nothing matches.
    if (row < 0)
        return QStringLiteral("none");
    return Module_engines.CameraProfilesList[std::size_t(row)].modelName;
}

} // namespace

class TestRecordedCameras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Slots run in declaration order, so the shipped table loaded here serves the first two data
    // tests; makeSettlesASharedModel runs last and replaces it.
    void initTestCase();
    void shippedModel_data();
    void shippedModel();
    void cropToSensorFormat_data();
    void cropToSensorFormat();
    void makeSettlesASharedModel_data();
    void makeSettlesASharedModel();
};

void TestRecordedCameras::initTestCase()
{
    resetEngineState();
    RecordingFeedback recorder;
    loadDataProfile(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    QCOMPARE(recorder.events, QStringList{});
}

void TestRecordedCameras::shippedModel_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("row");
    const auto row = [](const char* name, const QString& make, const QString& model, const char* entry) {
        QTest::newRow(name) << make << model << QString::fromUtf8(entry);
    };
    // Three NUL characters, used to pad recorded names the way some pictures do.
    const QString nuls(3, QChar(0));
    row("Sony body", "SONY", "ILCE-7M3", "Sony A7 III / A7C");
    row("body of a shared row", "SONY", "ILCE-7C", "Sony A7 III / A7C");
    // Matching is on whole names: "ILCE-7" must not pick a row whose recorded name merely starts
    // with it.
    row("a model that starts another's", "SONY", "ILCE-7", "Sony A7");
    row("Nikon's underscore", "NIKON CORPORATION", "NIKON Z 6_2", "Nikon Z6 / Z6 II");
    row("Canon", "Canon", "Canon EOS R5", "Canon EOS R5");
    row("phone left out of its row's name", "Apple", "iPhone 16 Pro Max", "Apple iPhone 15 Pro / 16 Pro / 17 Pro");
    row("phone by model number", "samsung", "SM-S928U", "Samsung Galaxy S23 Ultra / S24 Ultra / S25 Ultra");
    // Spaces and NULs at either end are stripped before matching.
    row("padded with spaces and NULs", "  SONY" + nuls, "ILCE-7M3      " + nuls, "Sony A7 III / A7C");
    // Everything from the first NUL onward is ignored.
    row("NUL then left-over bytes", "Panasonic", "DC-S5M2" + nuls + "junk", "Panasonic Lumix S5 / S5 II / S9");
    // Make and model match whatever their case.
    row("odd case", "olympus corporation", "e-m1markiii", "Olympus OM-D E-M1 Mark II / E-M1 Mark III");
    row("lower-case make and model", "google", " pixel 8 pro ", "Google Pixel 8 Pro / 8");
    // With an empty make, a model recorded by a single row is still found.
    row("no make", "", "X-T5", "Fujifilm X-T5");
    row("unknown model", "SONY", "ILCE-7M9", "none");
    // Only recorded names match; a row's menu text never does.
    row("menu name is not a recorded name", "SONY", "Sony A7 III", "none");
    row("empty model", "SONY", "", "none");
    row("only padding", "SONY", "   " + nuls, "none");
}

void TestRecordedCameras::shippedModel()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, row);
    QCOMPARE(rowName(profileRowForRecordedModel(make, model)), row);
}

void TestRecordedCameras::cropToSensorFormat_data()
{
    QTest::addColumn<double>("crop");
    QTest::addColumn<QString>("row");
    const auto row = [](const char* name, double crop, const char* entry) {
        QTest::newRow(name) << crop << QString::fromUtf8(entry);
    };
    // A crop factor picks the sensor row it is closest to; 1.53 and 1.44 both land on APS-C
    // Nikon/Sony.
    row("1.0", 1.0, "Full Frame 36 x 24");
    row("1.5", 1.5, "APS-C Nikon/Sony 23.6 x 15.7");
    row("1.53", 1.53, "APS-C Nikon/Sony 23.6 x 15.7");
    row("1.6", 1.6, "APS-C Canon 22.3 x 14.9");
    row("2.0", 2.0, "Four Thirds 17.3 x 13");
    row("2.7", 2.7, "1\" 13.2 x 8.8");
    row("5.6", 5.6, "1/2.3\" 6.17 x 4.55");
    row("0.79, medium format", 0.79, "Medium Format 43.8 x 32.9");
    row("1.44, a film's but never a film row", 1.44, "APS-C Nikon/Sony 23.6 x 15.7");
    // A crop beyond every row picks the smallest sensor row, while zero, negative, NaN and
    // infinity pick none.
    row("larger than any", 40.0, "1/3.2\" 4.54 x 3.42");
    row("0", 0.0, "none");
    row("negative", -1.5, "none");
    row("NaN", std::numeric_limits<double>::quiet_NaN(), "none");
    row("infinity", std::numeric_limits<double>::infinity(), "none");
}

void TestRecordedCameras::cropToSensorFormat()
{
    QFETCH(double, crop);
    QFETCH(QString, row);
    QCOMPARE(rowName(sensorRowForCrop(crop)), row);
}

void TestRecordedCameras::makeSettlesASharedModel_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("row");
    // A make matches as a whole word, with any case: "ALPHA OPTICAL CO., LTD." and "beta" pick
    // their rows, but "Alphabet" does not.
    QTest::newRow("first maker") << "ALPHA OPTICAL CO., LTD."
                                 << "X1"
                                 << "Alpha X1";
    QTest::newRow("second maker") << "beta"
                                  << "X1"
                                  << "Beta X1 / X2";
    QTest::newRow("a maker of neither") << "Gamma"
                                        << "X1"
                                        << "none";
    QTest::newRow("no make") << ""
                             << "X1"
                             << "none";
    QTest::newRow("a maker's name inside a word") << "Alphabet"
                                                  << "X1"
                                                  << "none";
    // Both the Acme and Ricoh rows record "GR"; the make "PENTAX" is expected to pick the Ricoh
    // row.
    QTest::newRow("a brand's former owner") << "PENTAX"
                                            << "GR"
                                            << "Ricoh GR";
    // Only one row records X2, so a make that matches no row does not block the match.
    QTest::newRow("one maker's model needs no make") << "Gamma"
                                                     << "X2"
                                                     << "Beta X1 / X2";
}

// Two makers' bodies recording the same model name: the make tells them apart.
void TestRecordedCameras::makeSettlesASharedModel()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, row);

    // This replaces the shipped table with four hand-built rows, and the count of 4 limits the
    // search to them.
    resetEngineState();
    auto& rows = Module_engines.CameraProfilesList;
    const auto camera = [&](int r, const char* name, const char* recorded) {
        rows[std::size_t(r)].listed = true;
        rows[std::size_t(r)].kind = QStringLiteral("num");
        rows[std::size_t(r)].modelName = QString::fromUtf8(name);
        rows[std::size_t(r)].recordedModels = QString::fromUtf8(recorded);
        rows[std::size_t(r)].row = r;
    };
    camera(0, "Alpha X1", "X1");
    camera(1, "Beta X1 / X2", "X1|X2");
    camera(2, "Acme GR", "GR");
    camera(3, "Ricoh GR", "GR");
    Module_engines.gTotalCameraProfile = 4;

    QCOMPARE(rowName(profileRowForRecordedModel(make, model)), row);
}

QTEST_GUILESS_MAIN(TestRecordedCameras)
#include "tst_recordedcameras.moc"
