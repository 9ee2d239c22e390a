// SPDX-License-Identifier: GPL-3.0-or-later
// Save, open and print a configuration, the depth-of-field chart and the hyperfocal table, in
// the main window as start-up builds it, with the file and print dialogs answered by the test.
#include "AnsweringChooser.h"
#include "ApertureDialControl.h"
#include "Canvas.h"
#include "CocModes.h"
#include "Configuration.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "DistanceUnits.h"
#include "DocumentWindows.h"
#include "EngineState.h"
#include "FileChooser.h"
#include "UserFiles.h"
#include "Formatting.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "PocketTable.h"
#include "RecordingFeedback.h"
#include "SpokenText.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QSlider>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavlor;

namespace {

// A state set by hand: camera, lens, aperture, focus (0: at the hyperfocal distance), CoC mode
// (3: a calculated CoC of `coc`), one toggle switched off (-1: none), the unit.
struct Hand {
    // `camera` is looked up with findText, so it must match a menu entry exactly.
    QString camera;
    // `focal` is typed only while the lens box is enabled. Rows for cameras that disable that box
    // leave it empty.
    QString focal;
    // When `zoom` is 0, the focal-range slider is left where it stands.
    int zoom = 0;
    QString aperture;
    // The focus distance is in metres. 0 or less means focusing at the hyperfocal distance instead
    // of at a typed distance.
    double distance = 8;
    int cocMode = 0;
    // `coc` is read only when `cocMode` is kCocCalculated.
    double coc = 0;
    // `toggleOff` is an index into toggles(w), and every other toggle is switched on.
    int toggleOff = -1;
    bool feet = false;
};

} // namespace
// The metatype is declared at global scope so that addColumn<Hand> and QFETCH can carry a Hand
// through the data rows.
Q_DECLARE_METATYPE(Hand)
namespace {

// Everything the window shows: texts, help tags, the boxes, the toggles and the pictures.
struct Shown {
    QStringList texts;
    QList<QImage> pictures;
    // QImage's == compares pixels, so a picture drawn differently makes two snapshots unequal even
    // when every text matches.
    bool operator==(const Shown& o) const { return texts == o.texts && pictures == o.pictures; }
};

// The order counts: Hand::toggleOff indexes this list, and shown() records the checked states in
// this same order.
QList<CustomCheckBox*> toggles(MainWindow* w)
{
    return {w->PdCcolor, w->Back3D, w->BackGround, w->FlouEngine, w->dynamicflou};
}

Shown shown(MainWindow* w)
{
    Shown s;
    // Each result label adds its text and then its help tag, except the one case noted below.
    for (int i = 0; i < kResultLabelCount; ++i) {
        const QLabel* l = w->resultLabel(static_cast<ResultLabel>(i));
        s.texts << l->text();
        // An infinite far limit leaves its help tag at the last finite one the window showed:
        // history, not state.
        if (!(static_cast<ResultLabel>(i) == ResultLabel::Label18 && l->text() == kInfinitySign))
            s.texts << l->toolTip();
    }
    for (const QLabel* l : {w->Label12, w->CameraInfos, w->Label_Cadre, w->LabelFocalRange})
        s.texts << l->text() << l->toolTip();
    // The snapshot also takes the selected camera, the aperture and focal texts, both slider
    // positions, the CoC mode and the distance unit, so a state that differs only in these still
    // differs.
    s.texts << w->PopupMenu1->currentText() << w->ComboBox1->currentText() << w->ComboBox2->currentText()
            << QString::number(w->SliderFocalRange->value()) << QString::number(w->CanvasSlider1->value)
            << QString::number(mainWindowState.gCoC_type) << QString::number(distancesInFeet());
    for (CustomCheckBox* t : toggles(w))
        s.texts << QString::number(t->isChecked());
    // The backdrops of five canvases catch drawing that no text reflects.
    s.pictures << w->Canvas1->backdrop() << w->Canvas2->backdrop() << w->CanvasViseur->backdrop()
               << w->CanvasAperture->backdrop() << w->Canvas9->backdrop();
    return s;
}

// In the order Open applies a file. The CoC mode comes last: choosing it sets the viewfinder's
// frame up for the focus in force. Focused at the hyperfocal distance, which follows from the
// CoC, the mode is chosen first and once more when the focus is there.
void setByHand(MainWindow* w, const Hand& h)
{
    // If the camera is not found, QVERIFY2 returns from this helper only. The test carries on, but
    // it is already marked failed.
    const int camera = w->PopupMenu1->findText(h.camera);
    QVERIFY2(camera >= 0, qPrintable(h.camera));
    w->PopupMenu1->setCurrentIndex(camera);
    // The menu command flips the unit, so it is sent only when the unit in force differs from the
    // one wanted.
    if (distancesInFeet() != h.feet)
        MenuBar1::shared()->dispatch(QStringLiteral("ToolsDistancesInFeet"));
    if (w->ComboBox2->isEnabled())
        w->ComboBox2->setEditText(h.focal);
    if (h.zoom)
        w->SliderFocalRange->setValue(h.zoom);
    w->ComboBox1->setEditText(h.aperture);
    // The CoC is chosen in one place for both uses below: a calculated CoC goes through its own
    // entry point, and every other mode goes through the menu check.
    auto chooseCoc = [&] {
        if (h.cocMode == kCocCalculated)
            w->useCalculatedCoC(h.coc);
        else
            MenuCoCtype_check(*w, h.cocMode);
    };
    if (h.distance > 0) {
        Module_engines.gDistance = h.distance;
        // The engine's distance is set before the window handles the entry, as it would be for a
        // typed distance.
        w->distanceEntered(h.distance);
    } else {
        chooseCoc();
        w->goToHyperfocal();
    }
    // click(), unlike setChecked(), emits clicked, so the window reacts as it does to a person.
    // Only toggles in the wrong state are clicked, which leaves the rest alone.
    for (int i = 0; i < toggles(w).size(); ++i)
        if (toggles(w)[i]->isChecked() != (i != h.toggleOff))
            toggles(w)[i]->click();
    chooseCoc();
}

// kOther is a state unlike every saved row: a 135 film body, an 85 mm lens, f/16, focus at 2.5 m,
// and toggle 2 (BackGround) off. The window is set to it before each Open, so an Open that applied
// nothing would show.
const Hand kOther{
    QStringLiteral("135 film 24 x 36"), QStringLiteral("85"), 0, QStringLiteral("16"), 2.5, 0, 0, 2, false};

QByteArray fileText(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which the callers then check against.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray validFile()
{
    // The valid file is built through writeConfiguration, so the edits below change one field of
    // exactly what Save writes.
    Configuration c;
    c.camera = QStringLiteral("Full Frame 36 x 24");
    c.focal = QStringLiteral("50");
    c.aperture = QStringLiteral("8");
    c.distance = 4;
    return writeConfiguration(c);
}

// A valid file with one value replaced (or removed, with an undefined value).
QByteArray withField(const QString& key, const QJsonValue& value)
{
    QJsonObject o = QJsonDocument::fromJson(validFile()).object();
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    // The object is written back as ordinary JSON. Only the edited key differs from the valid
    // file.
    return QJsonDocument(o).toJson();
}

int pdfPages(const QByteArray& pdf)
{
    // The negative lookahead skips "/Type /Pages", the page tree's root. A one-page PDF holds both
    // "/Type /Pages" and "/Type /Page", so the count is 1.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The first page's size in points.
QSize pdfPageSize(const QByteArray& pdf)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    return QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void savedAndOpenedAgain_data();
    void savedAndOpenedAgain();
    void unsavableStateIsSaidBeforeAnyFile_data();
    void unsavableStateIsSaidBeforeAnyFile();
    void badFileLeavesTheWindow_data();
    void badFileLeavesTheWindow();
    void whatIsNoFileIsRefusedAtOnce_data();
    void whatIsNoFileIsRefusedAtOnce();
    void cameraNamedByTheFile_data();
    void cameraNamedByTheFile();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void printsOnePage_data();
    void printsOnePage();
    void chartAndTableFollowTheWindowsFormulas_data();
    void chartAndTableFollowTheWindowsFormulas();
    void chartCursorReadsTheValues();
    void exportsReadBack();

private:
    // One window serves every test, so its state carries over from one test to the next. Each test
    // first sets the state it relies on.
    MainWindow* w = nullptr;
    // Every file the tests write goes into this folder, which is removed with the test object. A
    // row reusing a name overwrites the earlier file.
    QTemporaryDir dir;
};

void TestDocuments::initTestCase()
{
    QVERIFY(dir.isValid());
    w = openMainWindowForTest();
    QVERIFY(w);
    // The focal range's label shows "--" until the first focal length is typed; Open types one.
    w->ComboBox2->setEditText(QStringLiteral("35"));
}

void TestDocuments::cleanup()
{
    // printsOnePage and exportsReadBack change the default locale, which decides the paper size.
    // The locale is put back to en_US, and metres are restored, after every test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (distancesInFeet())
        MenuBar1::shared()->dispatch(QStringLiteral("ToolsDistancesInFeet"));
}

void TestDocuments::savedAndOpenedAgain_data()
{
    QTest::addColumn<Hand>("hand");
    // Fields left out keep their defaults: focus at 3 m, CoC mode 0, and every toggle on.
    QTest::newRow("sensor") << Hand{QStringLiteral("Full Frame 36 x 24"), QStringLiteral("50"), 0,
                                    QStringLiteral("4.5"), 3.0};
    QTest::newRow("film") << Hand{
        QStringLiteral("6x7 film 56 x 69.5"), QStringLiteral("105"), 0, QStringLiteral("3.0"), 5.5, 0, 0, 0};
    QTest::newRow("phone, pixel CoC") << Hand{
        QStringLiteral("Apple iPhone 14 Pro / 14 Pro Max"), QString(), 0, QStringLiteral("1.78"), 1.2, kCocPixels};
    QTest::newRow("zoom, alternative CoC") << Hand{QStringLiteral("Canon EOS 5D Mark IV"),
                                                   QStringLiteral("24-70"),
                                                   35,
                                                   QStringLiteral("2.8"),
                                                   12.345,
                                                   kCocAlternative,
                                                   0,
                                                   3};
    // A camera with a built-in zoom takes no focal text, only the slider position 20.
    QTest::newRow("built-in zoom") << Hand{QStringLiteral("Canon PowerShot G7 X"), QString(), 20, QStringLiteral("4"),
                                           2.0};
    QTest::newRow("feet") << Hand{
        QStringLiteral("Canon EOS 5D"), QStringLiteral("85"), 0, QStringLiteral("5.6"), 7.62, kCocZeiss, 0, 4, true};
    // Distance 0 means focusing at the hyperfocal distance, reached with a calculated CoC of
    // 0.0215 and shown in feet.
    QTest::newRow("calculated CoC, at the hyperfocal") << Hand{QStringLiteral("Full Frame 36 x 24"),
                                                               QStringLiteral("35"),
                                                               0,
                                                               QStringLiteral("11"),
                                                               0,
                                                               kCocCalculated,
                                                               0.0215,
                                                               -1,
                                                               true};
}

void TestDocuments::savedAndOpenedAgain()
{
    QFETCH(Hand, hand);
    // The feedback recorder is in place before Save and Open, so any beep or message from either
    // would show in its events.
    RecordingFeedback recorded;
    AnsweringChooser chooser;
    setByHand(w, hand);
    const Shown before = shown(w);

    chooser.answer = dir.filePath(QStringLiteral("saved.tavlor"));
    QVERIFY(MenuBar1::shared()->dispatch(QStringLiteral("saveConfigurationMenu")));
    const QByteArray saved = fileText(chooser.answer);
    QVERIFY(!saved.isEmpty());

    // Overwriting the window and checking that it now differs proves the state shown after Open
    // comes from the file and not from what was left behind.
    setByHand(w, kOther);
    QVERIFY(!(shown(w) == before));
    QVERIFY(MenuBar1::shared()->dispatch(QStringLiteral("OpenConfigurationMenu")));
    QCOMPARE(recorded.events, QStringList());
    const Shown after = shown(w);
    QCOMPARE(after.texts, before.texts);
    // The pictures are compared one by one so that a failure names the index: 0 is Canvas1, and so
    // on up to 4, which is Canvas9.
    for (int i = 0; i < before.pictures.size(); ++i)
        QVERIFY2(after.pictures[i] == before.pictures[i], qPrintable(QStringLiteral("picture %1").arg(i)));

    // Saved again, the file is the same to the byte.
    chooser.answer = dir.filePath(QStringLiteral("again.tavlor"));
    // Saving the reopened state again gives the same bytes as the first save. Open loses nothing
    // that Save wrote, and Save writes the same state the same way.
    MenuBar1::shared()->dispatch(QStringLiteral("saveConfigurationMenu"));
    QCOMPARE(fileText(chooser.answer), saved);
}

// The window can hold what no file may: Save says so before a file is named, instead of writing a
// file that Open would refuse.
void TestDocuments::unsavableStateIsSaidBeforeAnyFile_data()
{
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("reason");
    // The reason quotes the range as the window holds it, not as typed: "70-24" is expected as
    // "24-24 mm".
    QTest::newRow("a reversed zoom range") << "70-24"
                                           << "8"
                                           << "zoom range, 24-24 mm, does not run from a shorter focal length";
    QTest::newRow("a zoom range of one focal length") << "24-24"
                                                      << "8"
                                                      << "zoom range, 24-24 mm, does not run";
    QTest::newRow("6000 mm") << "6000"
                             << "8"
                             << "focal length, 6000 mm, is outside 1 to 5000 mm";
    // The quoted focal length is a whole number of millimetres: 0.5 is quoted as 0, and 1e308
    // below as 2147483647, the largest int.
    QTest::newRow("half a millimetre") << "0.5"
                                       << "8"
                                       << "focal length, 0 mm, is outside 1 to 5000 mm";
    QTest::newRow("1e308 mm") << "1e308"
                              << "8"
                              << "focal length, 2147483647 mm, is outside 1 to 5000 mm";
    QTest::newRow("f/300") << "50"
                           << "300"
                           << "aperture, f/300, is outside f/0.6 to f/256";
}

void TestDocuments::unsavableStateIsSaidBeforeAnyFile()
{
    QFETCH(QString, focal);
    QFETCH(QString, aperture);
    QFETCH(QString, reason);
    // Only the focal text and the aperture text are made unsavable. Everything else is kOther's
    // valid state.
    setByHand(w, kOther);
    w->ComboBox2->setEditText(focal);
    w->ComboBox1->setEditText(aperture);
    AnsweringChooser chooser;
    chooser.answer = dir.filePath(QStringLiteral("unsavable.tavlor"));
    RecordingFeedback recorded;
    MenuBar1::shared()->dispatch(QStringLiteral("saveConfigurationMenu"));
    // Two events are expected, and the second one carries the explanation.
    QCOMPARE(recorded.events.size(), 2);
    QVERIFY2(recorded.events[1].startsWith(
                 QStringLiteral("message:Nothing was saved: a configuration cannot keep the window as it stands. ")),
             qPrintable(recorded.events[1]));
    QVERIFY2(recorded.events[1].contains(reason), qPrintable(recorded.events[1]));
    // Nothing proposed means the save dialog was never asked. The refusal comes before any file is
    // named.
    QVERIFY(chooser.proposed.isEmpty());
    QVERIFY(!QFileInfo::exists(chooser.answer));
}

void TestDocuments::badFileLeavesTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Anything that cannot be read as a configuration gets this one sentence, whatever is wrong
    // with it.
    const QString notOne = QStringLiteral("This file is not a Tavlor configuration.");
    const QByteArray valid = validFile();
    QTest::newRow("empty") << QByteArray() << notOne;
    // The length is given because the bytes hold NULs, which would end a length counted from a C
    // string.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << notOne;
    // Half of a valid file is JSON cut off in the middle.
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << notOne;
    // This is well-formed JSON, but an array rather than an object.
    QTest::newRow("JSON of something else") << QByteArray("[1, 2, 3]") << notOne;
    QTest::newRow("another format") << withField(QStringLiteral("format"), QStringLiteral("photo-settings")) << notOne;
    QTest::newRow("newer version") << withField(QStringLiteral("version"), 2)
                                   << QStringLiteral("written by a newer Tavlor (format version 2)");
    // An undefined value removes the key, so the file has no camera at all.
    QTest::newRow("no camera") << withField(QStringLiteral("camera"), QJsonValue::Undefined)
                               << QStringLiteral("The configuration's camera is missing or not valid.");
    QTest::newRow("aperture too wide") << withField(QStringLiteral("aperture"), QStringLiteral("0.5"))
                                       << QStringLiteral("aperture, f/0.5, is outside f/0.6 to f/256");
    QTest::newRow("aperture too small") << withField(QStringLiteral("aperture"), QStringLiteral("300"))
                                        << QStringLiteral("aperture, f/300, is outside");
    QTest::newRow("aperture no number") << withField(QStringLiteral("aperture"), QStringLiteral("f4"))
                                        << QStringLiteral("aperture is missing or not valid");
    QTest::newRow("focal length 0") << withField(QStringLiteral("focalLength"), QStringLiteral("0"))
                                    << QStringLiteral("focal length, 0 mm, is outside 1 to 5000 mm");
    QTest::newRow("focal length too long") << withField(QStringLiteral("focalLength"), QStringLiteral("20-6000"))
                                           << QStringLiteral("focal length, 20-6000 mm, is outside");
    QTest::newRow("zoom range reversed") << withField(QStringLiteral("focalLength"), QStringLiteral("70-24"))
                                         << QStringLiteral("zoom range, 70-24 mm, does not run from a shorter");
    // A lambda changes two fields, since withField replaces only one. The zoom position needs a
    // zoom range to be checked against.
    QTest::newRow("zoom position outside the range") << [] {
        QJsonObject o = QJsonDocument::fromJson(validFile()).object();
        o.insert(QStringLiteral("focalLength"), QStringLiteral("24-70"));
        o.insert(QStringLiteral("zoomPosition"), 100);
        return QJsonDocument(o).toJson();
    }() << QStringLiteral("zoom position, 100 mm, is outside 24 to 70 mm");
    // The valid file's focal length is the prime 50 mm, so any zoom position other than 0 is
    // refused.
    QTest::newRow("zoom position on a prime") << withField(QStringLiteral("zoomPosition"), 35)
                                              << QStringLiteral("zoom position, 35 mm, is outside 0 for a prime");
    QTest::newRow("focus too near") << withField(QStringLiteral("focusDistanceMetres"), 0.1)
                                    << QStringLiteral("focus distance, 0.1 m, is outside 0.4 m to 50 m");
    QTest::newRow("focus too far") << withField(QStringLiteral("focusDistanceMetres"), 60)
                                   << QStringLiteral("focus distance, 60 m, is outside");
    QTest::newRow("focus as text") << withField(QStringLiteral("focusDistanceMetres"), QStringLiteral("8"))
                                   << QStringLiteral("focus distance is missing or not valid");
    QTest::newRow("CoC mode 4") << withField(QStringLiteral("cocMode"), 4)
                                << QStringLiteral("CoC mode, 4, is outside 0 to 3");
    QTest::newRow("CoC mode not whole") << withField(QStringLiteral("cocMode"), 1.5)
                                        << QStringLiteral("CoC mode is missing or not valid");
    QTest::newRow("calculated CoC negative") << withField(QStringLiteral("calculatedCoCMillimetres"), -1)
                                             << QStringLiteral("calculated CoC, -1 mm, is outside 0 to 10 mm");
    // Mode 3 turns the calculated CoC on, and with no value given it is read as 0, which its range
    // excludes.
    QTest::newRow("calculated CoC in force, none given")
        << withField(QStringLiteral("cocMode"), 3) << QStringLiteral("calculated CoC, 0 mm, is outside 0 (excluded)");
    // A toggles object holding only Background is refused, and the message names one of the
    // missing toggles.
    QTest::newRow("toggle missing") << withField(QStringLiteral("toggles"),
                                                 QJsonObject{{QStringLiteral("Background"), true}})
                                    << QStringLiteral("toggle \u201CDoF coloured\u201D is missing or not valid");
    QTest::newRow("unit unknown") << withField(QStringLiteral("distanceUnit"), QStringLiteral("yards"))
                                  << QStringLiteral("distance unit is missing or not valid");
}

void TestDocuments::badFileLeavesTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    setByHand(w, kOther);
    const Shown before = shown(w);
    AnsweringChooser chooser;
    chooser.answer = dir.filePath(QStringLiteral("bad.tavlor"));
    // The bytes go straight to disk, bypassing writeConfiguration, so even files the writer could
    // never produce reach Open.
    QFile file(chooser.answer);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    RecordingFeedback recorded;
    MenuBar1::shared()->dispatch(QStringLiteral("OpenConfigurationMenu"));
    QCOMPARE(recorded.events.size(), 2);
    // A beep comes first, then the message quoting the path in curly quotes.
    QCOMPARE(recorded.events[0], QStringLiteral("beep"));
    QVERIFY2(
        recorded.events[1].startsWith(QStringLiteral("message:\u201C%1\u201D was not opened. ").arg(chooser.answer)),
        qPrintable(recorded.events[1]));
    QVERIFY2(recorded.events[1].contains(problem), qPrintable(recorded.events[1]));
    // The full snapshot matches, texts and pictures: a refused file applies no part of itself.
    QVERIFY(shown(w) == before);
}

// Open configuration never waits on what is no file (a pipe with nobody writing would hold the
// window for good), and names the size limit of one too large.
void TestDocuments::whatIsNoFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("problem");
    QTest::newRow("named pipe") << "pipe.tavlor"
                                << "it is a named pipe, not a file.";
    QTest::newRow("device") << "/dev/zero"
                            << "it is a device, not a file.";
    QTest::newRow("folder") << "folder.tavlor"
                            << "it is a folder.";
    QTest::newRow("70 KB") << "large.tavlor"
                           << "it holds 70 kB, and a Tavlor configuration holds at most 64 kB.";
}

void TestDocuments::whatIsNoFileIsRefusedAtOnce()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    // An absolute path such as /dev/zero is used as given. Other names are made inside the
    // temporary folder.
    QString path = what.startsWith(QLatin1Char('/')) ? what : dir.filePath(what);
    // mkfifo fails on a name that already exists, so the pipe is made only when it is not there
    // yet. Its mode 0600 allows reading and writing by the owner.
    if (what == QLatin1String("pipe.tavlor") && !QFileInfo::exists(path))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (what == QLatin1String("folder.tavlor"))
        QDir().mkpath(path);
    if (what == QLatin1String("large.tavlor")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 70 × 1024 = 71680 bytes, which the message gives as "70 kB", above the 64 kB limit.
        f.write(QByteArray(70 * 1024, ' '));
    }
    setByHand(w, kOther);
    const Shown before = shown(w);
    AnsweringChooser chooser;
    chooser.answer = path;
    RecordingFeedback recorded;
    MenuBar1::shared()->dispatch(QStringLiteral("OpenConfigurationMenu"));
    // The whole feedback is compared exactly: one beep and one message, with nothing after them.
    QCOMPARE(recorded.events,
             QStringList({QStringLiteral("beep"),
                          QStringLiteral("message:\u201C%1\u201D could not be opened: %2").arg(path, problem)}));
    QVERIFY(shown(w) == before);
}

// A file names a body; the build may not know it, or its row may since have taken other
// bodies' names beside it. Either way the rest of the file is applied.
void TestDocuments::cameraNamedByTheFile_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("menu");    // empty: the camera stays as it was
    QTest::addColumn<QString>("problem"); // empty: opened without a message
    // The camera menu stays at kOther's camera, and the message still reports every other setting
    // applied.
    QTest::newRow("unknown camera") << "Tavlor Imaginary 9000" << QString()
                                    << "The camera \u201CTavlor Imaginary 9000\u201D";
    // Read back as typed: the message is plain text, never markup.
    QTest::newRow("a name with markup") << "<b>Nikon</b> <img src=\"picture.png\"> &lt;Z&gt;" << QString()
                                        << "The camera \u201C<b>Nikon</b> <img src=\"picture.png\"> &lt;Z&gt;\u201D";
    // The name stands inside the row's text but is not the whole of it, so it must be found
    // without a message.
    QTest::newRow("a later name of a shared row") << "Sony A7C"
                                                  << "Sony A7 III / A7C" << QString();
    // Rows that held the same figures were merged, and two names respelt as the makers write them.
    const auto served = [](const char* named, const char* menu) {
        QTest::newRow(named) << QString::fromUtf8(named) << QString::fromUtf8(menu) << QString();
    };
    served("Canon EOS R50", "Canon EOS R10 / R50 / R100");
    served("Sony ZV-E10", "Sony A6400 / A6100 / A6600 / ZV-E10");
    served("Nikon Z fc", "Nikon Z50 / Z fc / Z30 / Z50 II");
    served("Panasonic Lumix S5 II", "Panasonic Lumix S5 / S5 II / S9");
    served("Nikon Zf", "Nikon Z f / Nikon Z5 II");
    served("Sony A7C R", "Sony A7R V / A7CR");
}

void TestDocuments::cameraNamedByTheFile()
{
    QFETCH(QString, named);
    QFETCH(QString, menu);
    QFETCH(QString, problem);
    setByHand(w, kOther);
    // Only camera, focal, aperture and distance are set. The rest stays as Configuration's
    // defaults, which the writer accepts.
    Configuration c;
    c.camera = named;
    c.focal = QStringLiteral("28");
    c.aperture = QStringLiteral("5.6");
    c.distance = 4;
    AnsweringChooser chooser;
    chooser.answer = dir.filePath(QStringLiteral("named.tavlor"));
    QFile file(chooser.answer);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(writeConfiguration(c));
    file.close();

    RecordingFeedback recorded;
    MenuBar1::shared()->dispatch(QStringLiteral("OpenConfigurationMenu"));
    if (problem.isEmpty()) {
        // An empty problem means Open must neither beep nor speak.
        QVERIFY2(recorded.events.isEmpty(), qPrintable(recorded.events.join(QLatin1Char('|'))));
    } else {
        QCOMPARE(recorded.events.size(), 2);
        QVERIFY(recorded.events[1].contains(problem));
        QVERIFY(recorded.events[1].contains(QStringLiteral("every other setting applied")));
    }
    // The menu shows the row serving the named camera, or kOther's camera when the name is
    // unknown.
    QCOMPARE(w->PopupMenu1->currentText(), menu.isEmpty() ? kOther.camera : menu);
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("28"));
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("5.6"));
    // The distance label is compared with distanceText(4) rather than a fixed string, so it
    // follows whichever unit is in force.
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), distanceText(4));
}

void TestDocuments::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // The folder is made while the data is built, because the row's path must already be a folder
    // when the save runs.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QDir().mkpath(folder);
    // An empty reason is contained in any message, so such a row checks only the message's
    // opening.
    QTest::newRow("configuration into a folder's name") << "saveConfigurationMenu" << folder << "it is a folder";
    QTest::newRow("configuration into a missing folder")
        << "saveConfigurationMenu" << dir.filePath(QStringLiteral("none/x.tavlor")) << "";
    QTest::newRow("configuration on a read-only file system") << "saveConfigurationMenu"
                                                              << "/proc/tavlor-test.tavlor"
                                                              << "";
    QTest::newRow("chart SVG into a folder's name") << "chart SVG" << folder << "it is a folder";
    QTest::newRow("table CSV on a read-only file system") << "table CSV"
                                                          << "/proc/tavlor-test.csv"
                                                          << "";
    // root can write into a folder without write permission, so this row is added only for other
    // users.
    if (geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QDir().mkpath(locked);
        // The owner may list and enter the folder, but not create a file in it.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QTest::newRow("configuration into a read-only folder")
            << "saveConfigurationMenu" << locked + QStringLiteral("/x.tavlor") << "";
    }
}

void TestDocuments::failedWriteLeavesNoFile()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The target is looked at before the attempt, so its isDir records what was at the path
    // beforehand.
    const QFileInfo target(path);
    // Whatever a failed write could leave beside the target bears its name (a save's temporary
    // file does). Only those names are compared: a system folder such as /proc changes on its
    // own while the test runs.
    auto namesakes = [&target] {
        return target.dir().entryList({target.fileName() + QLatin1Char('*')},
                                      QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList around = namesakes();
    AnsweringChooser chooser;
    chooser.answer = path;
    RecordingFeedback recorded;
    // The chart and table exports are called on their windows, and the configuration save goes
    // through the menu command.
    if (command == QLatin1String("chart SVG"))
        DofChartWindow::showFor(w->documents()).exportSvg();
    else if (command == QLatin1String("table CSV"))
        HyperfocalTableWindow::showFor(w->documents()).exportCsv();
    else
        MenuBar1::shared()->dispatch(command);
    QCOMPARE(recorded.events.size(), 2);
    QVERIFY2(recorded.events[1].startsWith(QStringLiteral("message:\u201C%1\u201D could not be saved: ").arg(path)),
             qPrintable(recorded.events[1]));
    QVERIFY(recorded.events[1].contains(reason));
    // A folder at the path stays a folder, and any other path is left with no file.
    QCOMPARE(QFileInfo(path).isDir(), target.isDir());
    QVERIFY(target.isDir() || !QFileInfo::exists(path));
    // Any file with the target's name and a suffix, such as a save's temporary file, must not
    // appear or vanish.
    QCOMPARE(namesakes(), around);
}

void TestDocuments::printsOnePage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("points");
    // The paper follows the default locale: en_US prints on Letter, 612 × 792 points, and de_DE on
    // A4, 595 × 842.
    QTest::newRow("inches: Letter") << "en_US" << QSize(612, 792);
    QTest::newRow("metric: A4") << "de_DE" << QSize(595, 842);
}

void TestDocuments::printsOnePage()
{
    QFETCH(QString, locale);
    QFETCH(QSize, points);
    QLocale::setDefault(QLocale(locale));
    AnsweringChooser chooser;
    chooser.printTo = dir.filePath(QStringLiteral("printed.pdf"));
    RecordingFeedback recorded;
    // A successful print gives no feedback, and it writes a PDF of exactly one page.
    QVERIFY(MenuBar1::shared()->dispatch(QStringLiteral("print")));
    QCOMPARE(recorded.events, QStringList());
    const QByteArray pdf = fileText(chooser.printTo);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPages(pdf), 1);
    QCOMPARE(pdfPageSize(pdf), points);

    // Cancelled, the dialog prints nothing.
    QFile::remove(chooser.printTo);
    // The path is kept before printTo is cleared. With printTo empty, choosePrinter returns false,
    // as a cancelled dialog would.
    const QString printTo = chooser.printTo;
    chooser.printTo.clear();
    MenuBar1::shared()->dispatch(QStringLiteral("print"));
    QVERIFY(!QFileInfo::exists(printTo));
}

void TestDocuments::chartAndTableFollowTheWindowsFormulas_data()
{
    QTest::addColumn<Hand>("hand");
    // Rows without a distance focus at the default 8 m, use CoC mode 0 and keep every toggle on.
    QTest::newRow("prime") << Hand{QStringLiteral("Full Frame 36 x 24"), QStringLiteral("50"), 0, QStringLiteral("4")};
    QTest::newRow("zoom") << Hand{QStringLiteral("Canon EOS 5D Mark IV"), QStringLiteral("24-70"), 35,
                                  QStringLiteral("8")};
    QTest::newRow("film") << Hand{QStringLiteral("135 film 24 x 36"), QStringLiteral("80"), 0, QStringLiteral("11")};
    QTest::newRow("feet") << Hand{QStringLiteral("Full Frame 36 x 24"),
                                  QStringLiteral("35"),
                                  0,
                                  QStringLiteral("5.6"),
                                  8,
                                  kCocZeiss,
                                  0,
                                  -1,
                                  true};
}

void TestDocuments::chartAndTableFollowTheWindowsFormulas()
{
    QFETCH(Hand, hand);
    // Opened once, the windows follow every change of the main window from then on.
    DofChartWindow& chart = DofChartWindow::showFor(w->documents());
    // Both windows are opened before the state is set, so what they show checks that they followed
    // the change.
    HyperfocalTableWindow& table = HyperfocalTableWindow::showFor(w->documents());
    setByHand(w, hand);

    const ChartModel model = chart.view()->model();
    // The comparisons are exact: the chart must use the same aperture and hyperfocal values that
    // the engine holds.
    QCOMPARE(model.curves.front().aperture, Module_engines.gOuverture);
    QCOMPARE(model.curves.front().hyperfocal, Module_engines.gHyperfocale);
    QCOMPARE(hyperfocalLabel(model.curves.front().hyperfocal),
             QStringLiteral("Hyperfocal ") + w->resultLabel(ResultLabel::Label16)->text());
    const auto& samples = model.curves.front().samples;
    // Every 33rd sample is entered as the window's focus, and the near and far limits it gives
    // must equal the sample's, exactly. The window is left focused at the last sample checked.
    for (std::size_t i = 0; i < samples.size(); i += 33) {
        Module_engines.gDistance = samples[i].focus;
        w->distanceEntered(samples[i].focus);
        QCOMPARE(samples[i].near, Module_engines.gDppn);
        QCOMPARE(samples[i].far, Module_engines.gDdpn);
    }

    QVERIFY(table.heading()->text().contains(hand.camera));
    QVERIFY(table.heading()->text().contains(QStringLiteral("CoC ") + plainText(Module_engines.gCoC) +
                                             QStringLiteral("mm")));
    QVERIFY(table.heading()->text().contains(hand.feet ? QStringLiteral("feet") : QStringLiteral("metres")));
    // Each cell is what the window shows with that focal length and aperture: the hyperfocal
    // distance, and the near limit once focused there.
    QTableWidget* t = table.table();
    QStringList focals, apertures, cells, said;
    for (int c = 0; c < t->columnCount(); ++c)
        focals << t->horizontalHeaderItem(c)->text().section(QLatin1Char(' '), 0, 0);
    for (int r = 0; r < t->rowCount(); ++r) {
        // Dropping the first two characters of the row header leaves the aperture text that is
        // typed into the aperture box.
        apertures << t->verticalHeaderItem(r)->text().mid(2);
        for (int c = 0; c < t->columnCount(); ++c) {
            cells << t->item(r, c)->text();
            said << t->item(r, c)->data(Qt::AccessibleTextRole).toString();
        }
    }
    // A zoom gives 5 focal-length columns and a prime gives one.
    QCOMPARE(focals.size(), hand.zoom ? 5 : 1);
    for (int r = 0; r < apertures.size(); ++r)
        for (int c = 0; c < focals.size(); ++c) {
            if (hand.zoom)
                w->SliderFocalRange->setValue(focals[c].toInt());
            else
                w->ComboBox2->setEditText(focals[c]);
            w->ComboBox1->setEditText(apertures[r]);
            // Going to the hyperfocal distance puts the hyperfocal distance in Label16 and the
            // near limit in Label17.
            w->goToHyperfocal();
            const QString hyperfocal = w->resultLabel(ResultLabel::Label16)->text();
            const QString near = w->resultLabel(ResultLabel::Label17)->text();
            // The cells were gathered row by row, so cell (r, c) is at index r × columns + c. With
            // 5 columns, row 1, column 2 is at 7.
            QCOMPARE(cells[r * focals.size() + c], hyperfocal + QLatin1Char('\n') + near);
            // A screen reader reads a cell by its accessible text: what its two figures are, in
            // words.
            QCOMPARE(said[r * focals.size() + c],
                     "hyperfocal " + spokenDistances(hyperfocal) + ", near " + spokenDistances(near));
        }
}

void TestDocuments::chartCursorReadsTheValues()
{
    setByHand(w, Hand{QStringLiteral("Full Frame 36 x 24"), QStringLiteral("50"), 0, QStringLiteral("4")});
    DofChartWindow& chart = DofChartWindow::showFor(w->documents());
    // Said only while the chart's window is the active one.
    QTRY_VERIFY(chart.isActiveWindow());
    ChartView* view = chart.view();
    view->setFocus();
    // Home puts the cursor at the nearest focus, and Page Up then moves it farther.
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(*view->cursor(), kChartNearest);
    QTest::keyClick(view, Qt::Key_PageUp);
    const double at = *view->cursor();
    QVERIFY(at > kChartNearest);
    // A move to the middle of the view carries the cursor farther still than where Page Up left
    // it.
    QMouseEvent move(QEvent::MouseMove, QPointF(view->width() / 2, view->height() / 2),
                     view->mapToGlobal(QPointF(view->width() / 2, view->height() / 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move at once, so the cursor can be read on the next line.
    QApplication::sendEvent(view, &move);
    QVERIFY(*view->cursor() > at);
    // The values' label shows them at once; once the cursor rests they are said, in words, as
    // a notification, which a screen reader speaks wherever the focus is.
    const QString expected = chartReadout(view->model(), *view->cursor());
    QVERIFY(expected.startsWith(QStringLiteral("Focus ")));
    // The readout's accessible name holds the values as soon as the cursor moves, with no wait.
    QCOMPARE(QAccessible::queryAccessibleInterface(chart.readout())->text(QAccessible::Name), expected);
    auto* notice = chart.findChild<QWidget*>(QStringLiteral("ChangeNotice"));
    QVERIFY(notice);
    QTRY_COMPARE(notice->accessibleName(), spokenDistances(expected));
    // The Hand keeps the default metric unit, so the spoken values are in metres.
    QVERIFY(notice->accessibleName().contains(QStringLiteral(" metres")));
}

void TestDocuments::exportsReadBack()
{
    // de_DE makes the table's PDF come out on A4, 595 × 842 points.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    setByHand(w, Hand{QStringLiteral("Full Frame 36 x 24"), QStringLiteral("50"), 0, QStringLiteral("4.5")});
    DofChartWindow& chart = DofChartWindow::showFor(w->documents());
    HyperfocalTableWindow& table = HyperfocalTableWindow::showFor(w->documents());
    AnsweringChooser chooser;
    RecordingFeedback recorded;

    chooser.answer = dir.filePath(QStringLiteral("chart.svg"));
    chart.exportSvg();
    QSvgRenderer svg(fileText(chooser.answer));
    QVERIFY(svg.isValid());
    // The SVG holds the hyperfocal label as text, not only as drawn shapes.
    QVERIFY(fileText(chooser.answer).contains(hyperfocalLabel(Module_engines.gHyperfocale).toUtf8()));

    chooser.answer = dir.filePath(QStringLiteral("chart.png"));
    chart.exportPng();
    const QImage png = QImage::fromData(fileText(chooser.answer));
    // The PNG is in device pixels: the view's size times its device pixel ratio.
    QCOMPARE(png.size(), chart.view()->size() * chart.view()->devicePixelRatioF());

    chooser.answer = dir.filePath(QStringLiteral("chart.pdf"));
    chart.exportPdf();
    QCOMPARE(pdfPages(fileText(chooser.answer)), 1);

    chooser.answer = dir.filePath(QStringLiteral("table.pdf"));
    table.exportPdf();
    QCOMPARE(pdfPages(fileText(chooser.answer)), 1);
    QCOMPARE(pdfPageSize(fileText(chooser.answer)), QSize(595, 842));

    chooser.answer = dir.filePath(QStringLiteral("table.csv"));
    table.exportCsv();
    // The CSV must equal, character for character, the table built from the lens the window
    // documents.
    QCOMPARE(QString::fromUtf8(fileText(chooser.answer)),
             pocketTableCsv(pocketTableModel(w->documents().lens()).table));

    QCOMPARE(recorded.events, QStringList());
    // One name is proposed for each of the five exports, in the order they ran. Each proposed name
    // is made from the camera, the focal length and the aperture ("f4.5"), with only the extension
    // changing.
    QCOMPARE(chooser.proposed.size(), 5);
    QCOMPARE(chooser.proposed[0], QStringLiteral("Full Frame 36 x 24 50 mm f4.5.svg"));
    QCOMPARE(chooser.proposed[3], QStringLiteral("Full Frame 36 x 24 50 mm f4.5.pdf"));
}

// A full QApplication is needed here, because the tests drive real widgets, dialogs and windows.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
