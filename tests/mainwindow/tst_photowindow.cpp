// SPDX-License-Identifier: GPL-3.0-or-later
// A photo opened in the main window as start-up builds it: from the menu, with the file dialog
// answered by the test, and through the file route the command line and a drop take. What the
// Photo window then says, what the main window took, and a bad file that changes nothing.
#include "AnsweringChooser.h"
#include "Canvas.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "FileRoute.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "PhotoFixtures.h"
#include "PhotoWindow.h"
#include "RecordingFeedback.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlor;

namespace {

QStringList texts(const PhotoWindow& w)
{
    QStringList t{w.fileLine->text()};
    for (const QLabel* l : w.readLines)
        t << l->text();
    for (const QLabel* l : w.appliedLines)
        t << l->text();
    return t;
}

QStringList mainTexts(MainWindow* w)
{
    QStringList t{w->PopupMenu1->currentText(), w->ComboBox2->currentText(), w->ComboBox1->currentText()};
    for (int i = 0; i < kResultLabelCount; ++i)
        t << w->resultLabel(static_cast<ResultLabel>(i))->text();
    return t;
}

bool readingDone()
{
    return QTest::qWaitFor([] { return !photoBeingRead(); }, 10000);
}

} // namespace

class PhotoWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        window_ = openMainWindowForTest();
        QVERIFY(window_);
    }

    void openedFromTheMenu()
    {
        const QString path = dir_.filePath(QStringLiteral("A7 III.jpg"));
        QVERIFY(writePhoto(path, {{QStringLiteral("Exif.Image.Make"), QStringLiteral("SONY")},
                                  {QStringLiteral("Exif.Image.Model"), QStringLiteral("ILCE-7M3")},
                                  {QStringLiteral("Exif.Photo.LensModel"), QStringLiteral("FE 85mm F1.8")},
                                  {QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("85/1")},
                                  {QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("18/10")},
                                  {QStringLiteral("Exif.Photo.SubjectDistance"), QStringLiteral("240/100")}}));
        RecordingFeedback said;
        AnsweringChooser chooser;
        chooser.answer = path;
        QAction* item = MenuBar1::shared()->findChild<QAction*>(QStringLiteral("OpenPhotoMenu"));
        QVERIFY(item);
        item->trigger();
        QVERIFY(readingDone());
        QVERIFY(chooser.filters.value(0).contains(QLatin1String("*.nef")));

        PhotoWindow* photo = PhotoWindow::instance();
        QVERIFY(photo && photo->isVisible());
        const QString at = distanceText(2.4);
        QCOMPARE(
            texts(*photo),
            (QStringList{"File: A7 III.jpg", "Camera: SONY ILCE-7M3", "Lens: FE 85mm F1.8",
                         "Focal length: 85 mm, from the Exif focal length", "Aperture: f/1.8, from the Exif f-number",
                         "35 mm equivalent: not recorded by this camera", "Sensor: not recorded by this camera",
                         "Focus distance: " + at + ", from the Exif data", "Camera: Sony A7 III / A7C",
                         "Focal length: 85 mm", "Aperture: f/1.8", "Focus distance: " + at}));
        QVERIFY(!photo->picture->pixmap().isNull());
        QCOMPARE(said.events, QStringList());
        // The main window shows the depth of field of that photo.
        QCOMPARE(window_->PopupMenu1->currentText(), QStringLiteral("Sony A7 III / A7C"));
        QCOMPARE(Module_engines.gFocale, 85);
        QCOMPARE(Module_engines.gOuverture, 1.8);
        QCOMPARE(Module_engines.gDistance, 2.4);
        QCOMPARE(window_->resultLabel(ResultLabel::Label22)->text(), at);
    }

    // The route the command line and a drop take; the photo names a body not in the list.
    void unlistedBodyThroughTheFileRoute()
    {
        const QString path = dir_.filePath(QStringLiteral("x-e4.JPG"));
        QVERIFY(writePhoto(path, {{QStringLiteral("Exif.Image.Make"), QStringLiteral("FUJIFILM")},
                                  {QStringLiteral("Exif.Image.Model"), QStringLiteral("X-E4")},
                                  {QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("35/1")},
                                  {QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("2/1")},
                                  {QStringLiteral("Exif.Photo.FocalLengthIn35mmFilm"), QStringLiteral("53")}}));
        RecordingFeedback said;
        const double focus = Module_engines.gDistance;
        openFiles(window_->documents(), {path});
        QVERIFY(readingDone());
        QCOMPARE(window_->PopupMenu1->currentText(), QStringLiteral("APS-C Nikon/Sony 23.6 x 15.7"));
        QCOMPARE(Module_engines.gFocale, 35);
        QCOMPARE(Module_engines.gDistance, focus); // no distance recorded: the focus stays
        QCOMPARE(PhotoWindow::instance()->appliedLines[3]->text(),
                 QStringLiteral("Focus distance: not recorded, the focus was left where it was"));
        QCOMPARE(said.events.value(0), QStringLiteral("beep"));
        QVERIFY2(said.events.value(1).contains(QStringLiteral("\u201CFUJIFILM X-E4\u201D, which is not in the list")),
                 qPrintable(said.events.value(1)));
    }

    void badFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an image") << "words.jpg"
                                      << "it is not a photo Tavlor can read, or it is damaged";
        QTest::newRow("folder") << "folder.tif"
                                << "it is a folder";
    }

    void badFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(name);
        if (name.startsWith(QLatin1String("folder")))
            QVERIFY(QDir().mkpath(path));
        else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("only words");
        }
        RecordingFeedback said;
        const QStringList before = mainTexts(window_);
        const QStringList photoBefore = PhotoWindow::instance() ? texts(*PhotoWindow::instance()) : QStringList();
        openFiles(window_->documents(), {path});
        QVERIFY(readingDone());
        QCOMPARE(said.events, (QStringList{"beep", QStringLiteral("message:\u201C%1\u201D could not be opened as a "
                                                                  "photo: %2.")
                                                       .arg(QDir::toNativeSeparators(path), reason)}));
        QCOMPARE(mainTexts(window_), before);
        if (PhotoWindow::instance())
            QCOMPARE(texts(*PhotoWindow::instance()), photoBefore);
    }

    // A second photo opened while the first is read: only the newer one is applied.
    void newerOpeningReplacesOlder()
    {
        const QString first = dir_.filePath(QStringLiteral("first.jpg"));
        const QString second = dir_.filePath(QStringLiteral("second.jpg"));
        QVERIFY(writePhoto(first, {{QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("200/1")}}));
        QVERIFY(writePhoto(second, {{QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("28/1")}}));
        RecordingFeedback said;
        openFiles(window_->documents(), {first, second});
        QVERIFY(readingDone());
        QTest::qWait(50); // the older reading's end, had it been kept
        QCOMPARE(Module_engines.gFocale, 28);
        QCOMPARE(PhotoWindow::instance()->fileLine->text(), QStringLiteral("File: second.jpg"));
    }

private:
    QTemporaryDir dir_;
    MainWindow* window_ = nullptr;
};

QTEST_MAIN(PhotoWindowTest)
#include "tst_photowindow.moc"
