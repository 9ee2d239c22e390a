// SPDX-License-Identifier: GPL-3.0-or-later
// Checks over the profile data as the build writes it and the program loads it: every row of
// the shipped tables, read back through the loader.

#include "CameraSelection.h"
#include "EngineState.h"
#include "ProfileLoader.h"
#include "RecordingFeedback.h"

#include <QFile>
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

const CameraProfile* rowNamed(const QString& name)
{
    for (int r = 0; r < Module_engines.gTotalCameraProfile; ++r)
        if (row(r).modelName == name)
            return &row(r);
    return nullptr;
}

QList<QByteArray> linesOf(const char* file)
{
    QFile f(QStringLiteral(TAVLOR_PROFILE_TABLES "/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>{};
}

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
    void twinsShareTheirFigures_data();
    void twinsShareTheirFigures();
    void phonesGiveTheirDefaultPicture();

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
    QCOMPARE(kinds, (QStringList{QStringLiteral("sensor"), QStringLiteral("argent"), QStringLiteral("num")}));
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
        // Bodies sharing a row are named "first / second", each name whole and not empty.
        static const QRegularExpression shared(QStringLiteral("^[^/ ]([^/]*[^/ ])?( / [^/ ]([^/]*[^/ ])?)*$"));
        QVERIFY2(shared.match(p.modelName).hasMatch(), "names are separated by \" / \"");

        const double shortPx = p.pixelsHeight.toDouble(&okShort);
        const double longPx = p.pixelsWidth.toDouble(&okLong);
        QVERIFY2(okShort && okLong && shortPx > 0, "a camera gives both pixel counts");
        QVERIFY2(shortPx <= longPx, qPrintable(p.pixelsHeight + " x " + p.pixelsWidth));
        const double mismatch = (longPx / shortPx) / (longMm / shortMm) - 1;
        QVERIFY2(std::abs(mismatch) <= 0.03,
                 qPrintable(QStringLiteral("pixels %1 x %2 against %3 x %4 mm: %5 %")
                                .arg(p.pixelsHeight, p.pixelsWidth, p.sensorHeightMm, p.sensorWidthMm)
                                .arg(mismatch * 100, 0, 'f', 1)));
    } else {
        QVERIFY2(p.pixelsHeight.isEmpty() && p.pixelsWidth.isEmpty(), "formats give no pixel counts");
    }

    // The loader keeps the bytes; the picture is decoded when first asked for.
    const QImage* picture = cameraPicture(Module_engines.CameraProfilesList[size_t(r)]);
    QVERIFY2(picture, "no body picture: is the body column spelt as a drawn body?");
    QCOMPARE(picture->size(), QSize(2 * kAreaWidth, 2 * kAreaHeight));
}

// No name twice in the menu, counting every body a shared row serves, and the cameras listed by
// maker and then model, a shared row under its first name.
void TestShippedProfiles::namesUniqueAndCamerasInOrder()
{
    QHash<QString, QString> seen; // name, case folded -> the entry naming it
    QString previousCamera;
    for (const CameraMenuEntry& entry : cameraMenuEntries()) {
        if (entry.separator)
            continue;
        for (const QString& name : entry.names) {
            QVERIFY2(!seen.contains(name.toCaseFolded()),
                     qPrintable(QStringLiteral("\"%1\" in \"%2\" and \"%3\"")
                                    .arg(name, seen.value(name.toCaseFolded()), entry.text)));
            seen.insert(name.toCaseFolded(), entry.text);
        }
        if (row(entry.tag).kind == QLatin1String("num")) {
            const QString& first = entry.names.front();
            QVERIFY2(previousCamera.isEmpty() || listedBefore(previousCamera, first),
                     qPrintable(QStringLiteral("\"%1\" is listed after \"%2\"").arg(first, previousCamera)));
            previousCamera = first;
        }
    }
}

void TestShippedProfiles::twinsShareTheirFigures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("twin");
    QTest::newRow("Pixel 7 Pro, sensor of the 8 Pro") << "Google Pixel 7 Pro / 7"
                                                      << "Google Pixel 8 Pro / 8";
    QTest::newRow("Leica SL3, sensor of the Q3") << "Leica SL3"
                                                 << "Leica Q3";
}

// Bodies with their own rows but the sensor of another give the same format and pixels: the same
// sensor must not give two circles of confusion in the pixel modes.
void TestShippedProfiles::twinsShareTheirFigures()
{
    QFETCH(QString, name);
    QFETCH(QString, twin);
    const CameraProfile* a = rowNamed(name);
    const CameraProfile* b = rowNamed(twin);
    QVERIFY2(a && b, "both are in the menu");
    QCOMPARE((QStringList{a->sensorHeightMm, a->sensorWidthMm, a->pixelsHeight, a->pixelsWidth}),
             (QStringList{b->sensorHeightMm, b->sensorWidthMm, b->pixelsHeight, b->pixelsWidth}));
}

// A phone row gives the picture the phone saves by default, one of the sizes SOURCES.md lists
// for phones, not its sensor's full pixel count.
void TestShippedProfiles::phonesGiveTheirDefaultPicture()
{
    QSet<QString> defaults;
    bool inTable = false;
    static const QRegularExpression size(QStringLiteral("(\\d+) x (\\d+)"));
    for (const QByteArray& line : linesOf("SOURCES.md")) {
        inTable = line.startsWith("| Phone ") || (inTable && line.startsWith('|'));
        const QList<QByteArray> cells = line.split('|');
        if (inTable && cells.size() > 2)
            if (const auto m = size.match(QString::fromUtf8(cells[2])); m.hasMatch())
                defaults.insert(m.captured(2) + QLatin1Char('x') + m.captured(1));
    }
    QVERIFY2(!defaults.isEmpty(), "SOURCES.md lists the phones' default pictures");

    int phones = 0;
    for (const QByteArray& line : linesOf("num.tsv")) {
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() < 10 || cells[8] != "phone")
            continue;
        ++phones;
        const QString picture = QString::fromUtf8(cells[4] + 'x' + cells[5]);
        QVERIFY2(defaults.contains(picture), qPrintable(QString::fromUtf8(cells[1]) + ": " + picture));
    }
    QVERIFY(phones > 0);
}

QTEST_GUILESS_MAIN(TestShippedProfiles)
#include "tst_shippedprofiles.moc"
