// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader's texts on a French desktop: the places a value was read and the reasons it is
// missing come out translated, and a value the camera did not record names no place, so that
// the Photo window gives it the short line whatever the language.
#include "Languages.h"
#include "PhotoFixtures.h"
#include "PhotoPlan.h"
#include "PhotoReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlor;

class PhotoReaderFrenchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        preparePhotoReading();
        QCOMPARE(installTranslations(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("fr"));
    }

    void sourcesAndReasons()
    {
        const QString path = dir_.filePath(QStringLiteral("x-e4.jpg"));
        QVERIFY(writePhoto(path, {{QStringLiteral("Exif.Image.Make"), QStringLiteral("FUJIFILM")},
                                  {QStringLiteral("Exif.Image.Model"), QStringLiteral("X-E4")},
                                  {QStringLiteral("Exif.Photo.FocalLength"), QStringLiteral("35/1")},
                                  {QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("0/1")}}));
        const PhotoFacts facts = readPhotoFile(path);
        QCOMPARE(facts.problem, QString());
        // The standard tag's own name replaces the general "Exif data" in the translated text too.
        QCOMPARE(facts.focal.source, QStringLiteral("la focale Exif"));
        QCOMPARE(facts.aperture.absent, QStringLiteral("valeur 0 enregistrée (inconnue)"));
        QCOMPARE(facts.aperture.source, QStringLiteral("le nombre d\u2019ouverture Exif"));
        for (const PhotoFigure* f : {&facts.focal35, &facts.distance, &facts.sensorWidth, &facts.sensorHeight}) {
            QCOMPARE(f->absent, QStringLiteral("cet appareil ne l\u2019enregistre pas"));
            QCOMPARE(f->source, QString());
        }
        QCOMPARE(photoPlan(facts).cameraLine,
                 QStringLiteral("Appareil : Le fichier nomme l\u2019appareil \u00AB FUJIFILM X-E4 \u00BB, absent de la "
                                "liste, et rien n\u2019y indique la taille de son capteur : l\u2019appareil choisi "
                                "reste inchangé."));
    }

    void unreadableFile()
    {
        const QString path = dir_.filePath(QStringLiteral("text.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no photo");
        file.close();
        QCOMPARE(readPhotoFile(path).problem,
                 QStringLiteral("ce n\u2019est pas une photo que Tavlor sait lire, ou elle est endommagée"));
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PhotoReaderFrenchTest)
#include "tst_photoreader_fr.moc"
