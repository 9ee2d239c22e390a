// Checks over the profile data as the build writes it and the program loads it: every row of
// the shipped tables, read back through the loader.

#include "EngineState.h"
#include "ProfileLoader.h"
#include "RecordingFeedback.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <QTest>

using namespace tavlor;

namespace {

// The picture area of the camera panel; body pictures are drawn at twice its pixels.
constexpr int kAreaWidth = 139;
constexpr int kAreaHeight = 111;

const CameraProfile& row(int r) { return Module_engines.CameraProfilesList[size_t(r)]; }

// The order of the camera menu: names compared ignoring case, with runs of digits compared as
// numbers, so that "EOS R8" comes before "EOS R10".
bool listedBefore(const QString& a, const QString& b)
{
    static const QRegularExpression runs(QStringLiteral("\\d+|\\D+"));
    auto ia = runs.globalMatch(a);
    auto ib = runs.globalMatch(b);
    while (ia.hasNext() && ib.hasNext()) {
        const QString ra = ia.next().captured();
        const QString rb = ib.next().captured();
        if (ra.front().isDigit() && rb.front().isDigit()) {
            if (ra.toLongLong() != rb.toLongLong())
                return ra.toLongLong() < rb.toLongLong();
        } else if (const int order = ra.compare(rb, Qt::CaseInsensitive); order != 0) {
            return order < 0;
        }
    }
    return !ia.hasNext() && ib.hasNext();
}

} // namespace

class TestShippedProfiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitsTheTable();
    void eachProfile_data();
    void eachProfile();
    void namesUniqueAndCamerasInOrder();

private:
    QStringList m_loadEvents;
};

void TestShippedProfiles::initTestCase()
{
    resetEngineState();
    RecordingFeedback recorder;
    loadDataProfile(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    m_loadEvents = recorder.events;
}

// Everything loads without a message, in three groups, and with rows to spare: a table that
// fills all 251 rows has lost the files past the limit.
void TestShippedProfiles::fitsTheTable()
{
    QCOMPARE(m_loadEvents, QStringList{});
    const int total = Module_engines.gTotalCameraProfile;
    QVERIFY2(total < EngineModule::kProfileRows,
             qPrintable(QStringLiteral("%1 rows of %2").arg(total).arg(EngineModule::kProfileRows)));
    QStringList kinds;
    for (int r = 0; r < total; ++r) {
        QVERIFY2(row(r).listed, qPrintable(QStringLiteral("row %1 is not a profile").arg(r)));
        if (!row(r).isSeparator() && (kinds.isEmpty() || kinds.last() != row(r).kind))
            kinds << row(r).kind;
    }
    QCOMPARE(kinds, (QStringList{QStringLiteral("sensor"), QStringLiteral("argent"),
                                 QStringLiteral("num")}));
}

void TestShippedProfiles::eachProfile_data()
{
    QTest::addColumn<int>("r");
    for (int r = 0; r < Module_engines.gTotalCameraProfile; ++r)
        if (!row(r).isSeparator())
            QTest::newRow(qPrintable(row(r).modelName)) << r;
}

// Short side before long side in millimetres and in pixels, pixels of the same shape as the
// sensor, and a body picture for the panel.
void TestShippedProfiles::eachProfile()
{
    QFETCH(int, r);
    const CameraProfile& p = row(r);

    bool okShort = false;
    bool okLong = false;
    const double shortMm = p.sensorHeightMm.toDouble(&okShort);
    const double longMm = p.sensorWidthMm.toDouble(&okLong);
    QVERIFY(okShort && okLong);
    QVERIFY(shortMm > 0);
    QVERIFY2(shortMm <= longMm, qPrintable(p.sensorHeightMm + " x " + p.sensorWidthMm));

    if (p.kind == QLatin1String("num")) {
        const double shortPx = p.pixelsHeight.toDouble(&okShort);
        const double longPx = p.pixelsWidth.toDouble(&okLong);
        QVERIFY2(okShort && okLong && shortPx > 0, "a camera gives both pixel counts");
        QVERIFY2(shortPx <= longPx, qPrintable(p.pixelsHeight + " x " + p.pixelsWidth));
        const double mismatch = (longPx / shortPx) / (longMm / shortMm) - 1;
        QVERIFY2(std::abs(mismatch) <= 0.03,
                 qPrintable(QStringLiteral("pixels %1 x %2 against %3 x %4 mm: %5 %")
                                .arg(p.pixelsHeight, p.pixelsWidth, p.sensorHeightMm,
                                     p.sensorWidthMm)
                                .arg(mismatch * 100, 0, 'f', 1)));
    } else {
        QVERIFY2(p.pixelsHeight.isEmpty() && p.pixelsWidth.isEmpty(),
                 "formats give no pixel counts");
    }

    // The loader keeps the bytes; the picture is decoded when first asked for.
    const QImage* picture = cameraPicture(Module_engines.CameraProfilesList[size_t(r)]);
    QVERIFY2(picture, "no body picture: is the body column spelt as a drawn body?");
    QCOMPARE(picture->size(), QSize(2 * kAreaWidth, 2 * kAreaHeight));
}

// No name twice in the menu, and the cameras listed by maker and then model, that is in the
// order of their names.
void TestShippedProfiles::namesUniqueAndCamerasInOrder()
{
    QHash<QString, int> seen;
    QString previousCamera;
    for (int r = 0; r < Module_engines.gTotalCameraProfile; ++r) {
        const CameraProfile& p = row(r);
        if (p.isSeparator())
            continue;
        QVERIFY2(!seen.contains(p.modelName),
                 qPrintable(QStringLiteral("\"%1\" in rows %2 and %3")
                                .arg(p.modelName)
                                .arg(seen.value(p.modelName))
                                .arg(r)));
        seen.insert(p.modelName, r);
        if (p.kind == QLatin1String("num")) {
            QVERIFY2(previousCamera.isEmpty() || listedBefore(previousCamera, p.modelName),
                     qPrintable(QStringLiteral("\"%1\" is listed after \"%2\"")
                                    .arg(p.modelName, previousCamera)));
            previousCamera = p.modelName;
        }
    }
}

QTEST_GUILESS_MAIN(TestShippedProfiles)
#include "tst_shippedprofiles.moc"
