// SPDX-License-Identifier: GPL-3.0-or-later
#include "CameraSelection.h"
#include "CocModes.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Formulas.h"

#include <QLocale>
#include <QTest>

using namespace tavlor;

namespace {

struct Row {
    const char* kind;
    const char* name;
    const char* shortMm;
    const char* longMm;
    const char* pixelsA = "";
    const char* pixelsB = "";
    const char* focal = "";
    const char* aperture = "";
};

// Fills the profile table with `rows` (a name of "--" makes a separator) and returns a window
// model whose boxes hold the layout's presets.
FieldsModel table(std::initializer_list<Row> rows)
{
    resetEngineState();
    int r = 0;
    for (const Row& row : rows) {
        CameraProfile& p = Module_engines.CameraProfilesList[static_cast<std::size_t>(r)];
        p.listed = true;
        p.row = r++;
        p.modelName = QString::fromUtf8(row.name);
        if (p.modelName == QLatin1String("--"))
            continue;
        p.kind = QString::fromLatin1(row.kind);
        p.sensorHeightMm = QString::fromLatin1(row.shortMm);
        p.sensorWidthMm = QString::fromLatin1(row.longMm);
        p.pixelsHeight = QString::fromLatin1(row.pixelsA);
        p.pixelsWidth = QString::fromLatin1(row.pixelsB);
        p.fixedFocal = QString::fromLatin1(row.focal);
        p.fixedAperture = QString::fromLatin1(row.aperture);
    }
    Module_engines.gTotalCameraProfile = r;
    FieldsModel m;
    m.focalBox = QStringLiteral("50");
    m.apertureBox = QStringLiteral("4.5");
    return m;
}

// A digital camera (row 0) and 135 film (row 1), the camera selected with the pixel mode in force.
FieldsModel digitalThenFilm()
{
    FieldsModel m = table({{"num", "Digital", "24", "36", "4000", "6000"}, {"argent", "135 film", "24", "36"}});
    m.selectedRow = 0;
    applyCameraSelection(m, 0);
    MenuCoCtype_check(m, kCocPixels);
    return m;
}

} // namespace

class TestSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void cocModes_data();
    void cocModes();
    void cocModeFallsBackWithoutPixels();
    void cocModeOutOfRangeKeepsValue();
    void calculatedCocStaysUntilAModeIsChosen();
    void formatAndPixels_data();
    void formatAndPixels();
    void builtInLensPresets();
    void pictureOrNone();
    void menuEntries();
    void namesOfASharedRow_data();
    void namesOfASharedRow();
};

void TestSelection::cocModes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shortMm");
    QTest::addColumn<QString>("longMm");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("coc");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Zeiss, digital 36x24") << "num"
                                          << "24"
                                          << "36" << 0 << 0.03 << "0.03mm"
                                          << "Zeiss Formula";
    QTest::newRow("alternative, 6000 px") << "num"
                                          << "24"
                                          << "36" << 1 << 0.006 << "0.006mm"
                                          << "Alternative CoC";
    QTest::newRow("pixels, 24 Mpx") << "num"
                                    << "24"
                                    << "36" << 2 << 0.009 << "0.009mm"
                                    << "Pixel CoC";
    QTest::newRow("Zeiss, APS-C counts whole mm") << "num"
                                                  << "15.7"
                                                  << "23.6" << 0 << 0.019 << "0.019mm"
                                                  << "Zeiss Formula";
}

void TestSelection::cocModes()
{
    QFETCH(QString, kind);
    QFETCH(QString, shortMm);
    QFETCH(QString, longMm);
    QFETCH(int, mode);
    FieldsModel m = table({{"num", "Camera", "24", "36", "4000", "6000"}});
    CameraProfile& p = Module_engines.CameraProfilesList[0];
    p.kind = kind;
    p.sensorHeightMm = shortMm;
    p.sensorWidthMm = longMm;
    m.selectedRow = 0;
    applyCameraSelection(m, 0);
    m.calls.clear();

    MenuCoCtype_check(m, mode);
    QTEST(Module_engines.gCoC, "coc");
    QTEST(m.cocText, "label");
    QTEST(m.cocHelpTag, "tag");
    QCOMPARE(mainWindowState.gCoC_type, mode);
    QCOMPARE(m.calls, (QStringList{"Create_simulation", "initViseur", "refreshViseur", "refreshDistanceSlider"}));
}

void TestSelection::cocModeFallsBackWithoutPixels()
{
    FieldsModel m = digitalThenFilm();
    QCOMPARE(mainWindowState.gCoC_type, 2);

    // Choosing film re-applies the mode in force, which needs pixel data: Zeiss instead.
    m.selectedRow = 1;
    applyCameraSelection(m, 1);
    QCOMPARE(Module_engines.support_CoC, 1730);
    QCOMPARE(mainWindowState.gCoC_type, 0);
    QCOMPARE(Module_engines.gCoC, 0.025);
    QCOMPARE(m.cocHelpTag, QStringLiteral("Zeiss Formula"));
    const auto items = cocSubmenuState();
    QCOMPARE(items.size(), std::size_t{3});
    QVERIFY(items[0].checked && items[0].enabled);
    QVERIFY(!items[1].enabled && !items[1].checked);
    QVERIFY(!items[2].enabled && !items[2].checked);
    QCOMPARE(items[2].text, QStringLiteral("Pixels Coc"));
    QCOMPARE(items[2].tag, 2);
}

void TestSelection::cocModeOutOfRangeKeepsValue()
{
    FieldsModel m = table({{"num", "Digital", "24", "36", "4000", "6000"}});
    m.selectedRow = 0;
    applyCameraSelection(m, 0);
    m.cocHelpTag = QStringLiteral("previous");
    MenuCoCtype_check(m, 7);
    QCOMPARE(Module_engines.gCoC, 0.03);
    QCOMPARE(m.cocHelpTag, QStringLiteral("previous"));
    QCOMPARE(m.cocText, QStringLiteral("0.03mm"));
    // No entry is checked for a mode no menu offers.
    for (const auto& item : MenuCoCtype_init())
        QVERIFY(!item.checked);
}

void TestSelection::calculatedCocStaysUntilAModeIsChosen()
{
    FieldsModel m = digitalThenFilm();
    m.calls.clear();

    useCalculatedCoC(m, 0.0150023);
    auto inForce = [&m](double coc, const char* label, const char* tag, int mode) {
        QCOMPARE(Module_engines.gCoC, coc);
        QCOMPARE(m.cocText, QString::fromUtf8(label));
        QCOMPARE(m.cocHelpTag, QString::fromUtf8(tag));
        QCOMPARE(mainWindowState.gCoC_type, mode);
        // The figures are those of the CoC named.
        QCOMPARE(Module_engines.gHyperfocale, hyperfocale(50, 4.5, coc));
        const auto items = cocSubmenuState();
        QCOMPARE(items.size(), std::size_t{4});
        for (std::size_t i = 0; i < items.size(); ++i)
            QCOMPARE(items[i].checked, static_cast<int>(i) == mode);
    };
    inForce(0.0150023, "0.0150023mm", "Calculated CoC", kCocCalculated);
    QCOMPARE(m.calls, (QStringList{"Create_simulation", "initViseur", "refreshViseur", "refreshDistanceSlider"}));
    QCOMPARE(cocSubmenuState()[3].text, QStringLiteral("Calculated CoC (0.0150023mm)"));

    // Another camera, even one without pixel data, keeps it: the user chose it for a frame.
    m.selectedRow = 1;
    applyCameraSelection(m, 1);
    inForce(0.0150023, "0.0150023mm", "Calculated CoC", kCocCalculated);

    // A mode chosen again gives that mode's CoC; the calculated one can be chosen back.
    MenuCoCtype_check(m, kCocZeiss);
    inForce(0.025, "0.025mm", "Zeiss Formula", kCocZeiss);
    MenuCoCtype_check(m, kCocCalculated);
    inForce(0.0150023, "0.0150023mm", "Calculated CoC", kCocCalculated);

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    MenuCoCtype_check(m, kCocCalculated);
    QCOMPARE(m.cocText, QStringLiteral("0,0150023mm"));
    QCOMPARE(cocSubmenuState()[3].text, QStringLiteral("Calculated CoC (0,0150023mm)"));
}

void TestSelection::formatAndPixels_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("pixelsA");
    QTest::addColumn<QString>("pixelsB");
    QTest::addColumn<QString>("infos");
    QTest::addColumn<double>("resoWidth");
    const QString fullFrame =
        QStringLiteral("Model : Camera\nFormat : 24 x 36 mm\nPixels Size : 21.03MP\n"
                       "Definition : 3744 x 5616 pixels\nPhotosites : 6.41\u00B5m \u2248 6.41\u00B5m\n");
    QTest::newRow("sides and pixels in order") << "24"
                                               << "36"
                                               << "3744"
                                               << "5616" << fullFrame << 5616.0;
    QTest::newRow("sides and pixels swapped") << "36"
                                              << "24"
                                              << "5616"
                                              << "3744" << fullFrame << 5616.0;
    const QString noPixels =
        QStringLiteral("Model : Camera\nFormat : 15 x 23 mm\nPixels Size : --\nDefinition : --\nPhotosites : --\n");
    QTest::newRow("APS-C without pixels") << "23.6"
                                          << "15.7"
                                          << ""
                                          << "" << noPixels << 0.0;
    QTest::newRow("one pixel count only") << "15.7"
                                          << "23.6"
                                          << "6000"
                                          << "" << noPixels << 0.0;
    QTest::newRow("small sensor pitch from exact sides")
        << "4.55"
        << "6.17"
        << "3456"
        << "4608"
        << "Model : Camera\nFormat : 4 x 6 mm\nPixels Size : 15.93MP\nDefinition : 3456 x 4608 pixels\n"
           "Photosites : 1.32\u00B5m \u2248 1.34\u00B5m\n"
        << 4608.0;
}

void TestSelection::formatAndPixels()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, pixelsA);
    QFETCH(QString, pixelsB);
    FieldsModel m = table({{"num", "Camera", "0", "0"}});
    CameraProfile& p = Module_engines.CameraProfilesList[0];
    p.sensorHeightMm = a;
    p.sensorWidthMm = b;
    p.pixelsHeight = pixelsA;
    p.pixelsWidth = pixelsB;
    m.selectedRow = 0;
    applyCameraSelection(m, 0);
    QTEST(m.cameraInfos, "infos");
    QTEST(Module_engines.resoWidth, "resoWidth");
    QCOMPARE(Module_engines.support_CoC, 1442);
}

void TestSelection::builtInLensPresets()
{
    FieldsModel m = table({{"num", "Compact", "8.8", "13.2", "3648", "5472", "9-37", "1.8-4.9"},
                           {"num", "Prime compact", "15.6", "23.5", "4000", "6000", "23", "2"},
                           {"num", "Body", "24", "36", "4000", "6000"}});
    m.selectedRow = 0;
    applyCameraSelection(m, 0);
    QCOMPARE(m.focalBox, QStringLiteral("9-37"));
    QVERIFY(!m.focalBoxEnabled);
    QCOMPARE(m.apertureBox, QStringLiteral("1.8"));
    QVERIFY(m.apertureBoxEnabled);

    m.selectedRow = 1;
    applyCameraSelection(m, 1);
    QCOMPARE(m.focalBox, QStringLiteral("23"));
    QCOMPARE(m.apertureBox, QStringLiteral("2"));
    QVERIFY(!m.focalBoxEnabled);

    // An interchangeable-lens body unlocks the focal box and leaves both texts alone.
    m.selectedRow = 2;
    applyCameraSelection(m, 2);
    QVERIFY(m.focalBoxEnabled);
    QCOMPARE(m.focalBox, QStringLiteral("23"));
    QCOMPARE(m.apertureBox, QStringLiteral("2"));

    // The built-in lens's aperture is written as the locale writes numbers.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    applyCameraSelection(m, 0);
    QCOMPARE(m.apertureBox, QStringLiteral("1,8"));
}

void TestSelection::pictureOrNone()
{
    FieldsModel m = table({{"num", "With picture", "24", "36"}, {"num", "Without", "24", "36"}});
    Module_engines.CameraProfilesList[0].picture = QImage(10, 10, QImage::Format_ARGB32);
    applyCameraSelection(m, 0);
    QCOMPARE(m.cameraPicture, &Module_engines.CameraProfilesList[0].picture);
    applyCameraSelection(m, 1);
    QCOMPARE(m.cameraPicture, nullptr);
}

void TestSelection::menuEntries()
{
    table({{"sensor", "--", "", ""}, {"num", "A", "24", "36"}, {"num", "--", "", ""}, {"num", "B", "24", "36"}});
    Module_engines.CameraProfilesList[3].listed = false; // a file without the magic
    const auto entries = cameraMenuEntries();
    QCOMPARE(entries.size(), std::size_t{3});
    QVERIFY(entries[0].separator);
    QCOMPARE(entries[1].text, QStringLiteral("A"));
    QCOMPARE(entries[1].tag, 1);
    QVERIFY(entries[2].separator);
    // A leading separator is skipped when the menu selects its first entry.
    QCOMPARE(firstCameraEntry(entries), 1);
    QCOMPARE(firstCameraEntry({}), -1);

    // Each entry names its bodies in full; the table's own makers stand whole.
    table({{"num", "Olympus Tough TG-6 / OM System TG-7", "4.55", "6.17"}, {"num", "OM System OM-1", "13", "17.4"}});
    QCOMPARE(cameraMenuEntries().front().names, (QStringList{"Olympus Tough TG-6", "OM System TG-7"}));

    // The names a row answers to without showing them follow the shown ones.
    table({{"num", "Nikon Z f / Nikon Z5 II", "23.9", "35.9"}});
    Module_engines.CameraProfilesList[0].otherNames = QStringLiteral("Nikon Zf|Nikon Z f old");
    QCOMPARE(cameraMenuEntries().front().names, (QStringList{"Nikon Z f", "Nikon Z5 II", "Nikon Zf", "Nikon Z f old"}));
}

void TestSelection::namesOfASharedRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("makers");
    QTest::addColumn<QStringList>("names");
    const QStringList makers{"Canon", "Google", "Nikon", "OM", "Olympus", "Sony"};
    QTest::newRow("one body") << "Sony A7 IV" << makers << QStringList{"Sony A7 IV"};
    QTest::newRow("maker shared") << "Sony A7 III / A7C" << makers << QStringList{"Sony A7 III", "Sony A7C"};
    QTest::newRow("series shared") << "Canon EOS 250D / Rebel SL3" << makers
                                   << QStringList{"Canon EOS 250D", "Canon EOS Rebel SL3"};
    QTest::newRow("three bodies") << "Google Pixel 9 Pro / 9 Pro XL / 9" << makers
                                  << QStringList{"Google Pixel 9 Pro", "Google Pixel 9 Pro XL", "Google Pixel 9"};
    QTest::newRow("model without digits") << "Nikon Zf / Z5 II" << makers << QStringList{"Nikon Zf", "Nikon Z5 II"};
    QTest::newRow("model of two words without digits, a later name whole")
        << "Nikon Z f / Nikon Z5 II" << makers << QStringList{"Nikon Z f", "Nikon Z5 II"};
    QTest::newRow("another maker stands whole")
        << "Olympus Tough TG-6 / OM System TG-7" << makers << QStringList{"Olympus Tough TG-6", "OM System TG-7"};
    QTest::newRow("a slash without spaces")
        << "Polaroid 600/i-Type/SX-70 79 x 79" << makers << QStringList{"Polaroid 600/i-Type/SX-70 79 x 79"};
}

// A row shared by several bodies is found by each of them, written in full.
void TestSelection::namesOfASharedRow()
{
    QFETCH(QString, text);
    QFETCH(QStringList, makers);
    QFETCH(QStringList, names);
    QCOMPARE(cameraNames(text, QSet<QString>(makers.cbegin(), makers.cend())), names);
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
