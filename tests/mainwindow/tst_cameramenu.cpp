// SPDX-License-Identifier: GPL-3.0-or-later
// The camera menu of the main window as a person uses it, over the shipped profiles: a camera
// is found by typing its name, also a body that shares its row with others, and a phone's
// pixels give a circle of confusion of its saved picture.
#include "CocModes.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <utility>

using namespace tavlor;

class TestCameraMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void typingFindsEveryBody_data();
    void typingFindsEveryBody();
    void spaceOpensTheListUnlessTyping();
    void phonesInThePixelModes_data();
    void phonesInThePixelModes();

private:
    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
};

void TestCameraMenu::initTestCase()
{
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
    w->activateWindow();
    w->PopupMenu1->setFocus();
}

// Each case starts at the first entry with a new search, not more of the last one.
void TestCameraMenu::init()
{
    w->PopupMenu1->setCurrentIndex(0);
    w->PopupMenu1->view()->keyboardSearch(QString());
}

void TestCameraMenu::typingFindsEveryBody_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inOpenList");
    QTest::addColumn<QString>("entry");
    const auto row = [](const char* typed, const char* entry, bool inOpenList = false) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << inOpenList << QString::fromUtf8(entry);
    };
    row("Apple iPhone 14 Pro Max", "Apple iPhone 14 Pro / 14 Pro Max");
    row("Apple iPhone 15", "Apple iPhone 15 / 15 Plus / 16 / 16 Plus");
    row("Apple iPhone 16", "Apple iPhone 15 / 15 Plus / 16 / 16 Plus");
    row("Apple iPhone 16 Pro", "Apple iPhone 15 Pro / 16 Pro / 17 Pro");
    row("Apple iPhone 17 Pro Max", "Apple iPhone 15 Pro / 16 Pro / 17 Pro");
    row("Apple iPhone 15 Pro Max", "Apple iPhone 15 Pro / 16 Pro / 17 Pro", true);
    row("Canon EOS Rebel SL3", "Canon EOS 250D / Rebel SL3");
    row("Canon EOS Rebel T8i", "Canon EOS 850D / Rebel T8i");
    row("Canon EOS Rebel T7", "Canon EOS 2000D / Rebel T7", true);
    row("Canon EOS M50 Mark II", "Canon EOS M50 / M50 Mark II");
    row("Canon EOS R1", "Canon EOS R3 / R1");
    row("Canon EOS R10", "Canon EOS R10 / R50 / R100");
    row("Canon EOS R100", "Canon EOS R10 / R50 / R100");
    row("Fujifilm GFX100S", "Fujifilm GFX100 / GFX100S");
    row("Fujifilm X-M5", "Fujifilm X-S20 / X-M5");
    row("Fujifilm X-T4", "Fujifilm X-T3 / X-T4 / X-T30 II");
    row("Fujifilm X-T30 II", "Fujifilm X-T3 / X-T4 / X-T30 II");
    row("Google Pixel 8", "Google Pixel 8 Pro / 8");
    row("Google Pixel 9 Pro XL", "Google Pixel 9 Pro / 9 Pro XL / 9");
    row("Leica SL3", "Leica SL3");
    row("Nikon Z5", "Nikon Z5");
    row("Nikon Z5 II", "Nikon Z f / Nikon Z5 II");
    row("Nikon Zf", "Nikon Z f / Nikon Z5 II");
    row("Nikon Z f", "Nikon Z f / Nikon Z5 II", true);
    row("Nikon Z fc", "Nikon Z50 / Z fc / Z30 / Z50 II");
    row("Nikon Z30", "Nikon Z50 / Z fc / Z30 / Z50 II");
    row("Nikon Z6 II", "Nikon Z6 / Z6 II");
    row("OM System TG-7", "Olympus Tough TG-6 / OM System TG-7");
    row("Olympus OM-D E-M1 Mark III", "Olympus OM-D E-M1 Mark II / E-M1 Mark III");
    row("Panasonic Lumix LX100 II", "Panasonic Lumix LX100 II");
    row("Panasonic Lumix S9", "Panasonic Lumix S5 / S5 II / S9");
    row("Panasonic Lumix S5 II", "Panasonic Lumix S5 / S5 II / S9");
    row("Ricoh GR IV", "Ricoh GR IV");
    row("Samsung Galaxy S25", "Samsung Galaxy S24 / S25");
    row("Samsung Galaxy S25 Ultra", "Samsung Galaxy S23 Ultra / S24 Ultra / S25 Ultra");
    row("sony a7c", "Sony A7 III / A7C");
    row("Sony A7C II", "Sony A7C II");
    row("Sony A7C R", "Sony A7R V / A7CR", true);
    row("Sony A7CR", "Sony A7R V / A7CR");
    row("Sony A9 III", "Sony A9 / A9 III");
    row("Sony A7R III", "Sony A7R II / A7R III");
    row("Sony A6100", "Sony A6400 / A6100 / A6600 / ZV-E10");
    row("Sony A6600", "Sony A6400 / A6100 / A6600 / ZV-E10");
    row("Sony ZV-E10", "Sony A6400 / A6100 / A6600 / ZV-E10");
    row("Sony ZV-E10 II", "Sony A6700 / ZV-E10 II");
    row("Xiaomi 15 Ultra", "Xiaomi 14 Ultra / 15 Ultra");
}

// Typed into the closed menu or its open list, a body's name selects the entry that serves it,
// also where the entry is listed under another body's name; a name typed in full goes to its
// own entry even where a longer name starts with it.
void TestCameraMenu::typingFindsEveryBody()
{
    QFETCH(QString, typed);
    QFETCH(bool, inOpenList);
    QFETCH(QString, entry);
    QComboBox* menu = w->PopupMenu1;
    if (inOpenList) {
        menu->showPopup();
        QTRY_VERIFY(menu->view()->isVisible());
        QTest::keyClicks(menu->view(), typed);
        QTest::keyClick(menu->view(), Qt::Key_Return);
        QTRY_VERIFY(!menu->view()->isVisible());
    } else {
        QTest::keyClicks(menu, typed);
    }
    QCOMPARE(menu->currentText(), entry);
    // The entry is applied: the panel describes it.
    QVERIFY(w->CameraInfos->toolTip().contains(entry) || w->CameraInfos->text().contains(entry));
}

// Space on its own, after a pause in the typing, still opens the list.
void TestCameraMenu::spaceOpensTheListUnlessTyping()
{
    QComboBox* menu = w->PopupMenu1;
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClick(menu, Qt::Key_Space);
    QTRY_VERIFY(menu->view()->isVisible());
    QTest::keyClick(menu->view(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->view()->isVisible());
    QCOMPARE(menu->currentIndex(), 0);
}

void TestCameraMenu::phonesInThePixelModes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("onePixel");     // µm
    QTest::addColumn<double>("pixelAndHalf"); // µm
    QTest::newRow("iPhone 14 Pro, 12 MP") << "Apple iPhone 14 Pro / 14 Pro Max" << 2.2 << 3.41;
    QTest::newRow("iPhone 16 Pro, 24 MP") << "Apple iPhone 15 Pro / 16 Pro / 17 Pro" << 1.6 << 2.407;
    QTest::newRow("Pixel 7 Pro") << "Google Pixel 7 Pro / 7" << 2.2 << 3.363;
    QTest::newRow("Pixel 8 Pro, the same sensor") << "Google Pixel 8 Pro / 8" << 2.2 << 3.363;
    QTest::newRow("Galaxy S24 Ultra, 12 MP of 200")
        << "Samsung Galaxy S23 Ultra / S24 Ultra / S25 Ultra" << 2.3 << 3.437;
    QTest::newRow("Xiaomi, 1-inch") << "Xiaomi 14 Ultra / 15 Ultra" << 3.2 << 4.574;
}

// A phone's circle of confusion in the pixel modes is that of the picture it saves: one or one
// and a half of its pixels, not the sensor's binned-away pixels, and alike for the same sensor.
void TestCameraMenu::phonesInThePixelModes()
{
    QFETCH(QString, entry);
    QFETCH(double, onePixel);
    QFETCH(double, pixelAndHalf);
    const int index = w->PopupMenu1->findText(entry);
    QVERIFY(index >= 0);
    w->PopupMenu1->setCurrentIndex(index);
    for (const auto& [mode, micrometres] :
         {std::pair{kCocAlternative, onePixel}, std::pair{kCocPixels, pixelAndHalf}}) {
        MenuCoCtype_check(*w, mode);
        QCOMPARE(mainWindowState.gCoC_type, mode);
        QVERIFY2(std::abs(Module_engines.gCoC * 1000 - micrometres) < 0.001,
                 qPrintable(QStringLiteral("mode %1: %2 µm").arg(mode).arg(Module_engines.gCoC * 1000)));
    }
    MenuCoCtype_check(*w, kCocZeiss);
}

QTEST_MAIN(TestCameraMenu)
#include "tst_cameramenu.moc"
