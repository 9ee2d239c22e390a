// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QTest>

using namespace tavlor;

// Where the program looks for its data, for each way it can be laid out on disk.
class TestDataFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void candidates_data();
    void candidates();
};

void TestDataFolder::candidates_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("alsoTried");
    QTest::newRow("application bundle") << "/Applications/Tavlor.app/Contents/MacOS/Tavlor"
                                        << "/Applications/Tavlor.app/Contents/Resources"
                                        << "";
    QTest::newRow("debug build of the bundle") << "/dev/Builds/Tavlor debug.app/Contents/MacOS/Tavlor debug"
                                               << "/dev/Builds/resources"
                                               << "/dev/Builds/Tavlor debug.app/Contents/Resources";
    QTest::newRow("build tree") << "/home/me/tavlor/build/bin/tavlor"
                                << "/home/me/tavlor/build/Resources"
                                << "/home/me/tavlor/build/share/tavlor";
    QTest::newRow("installed prefix") << "/usr/local/bin/tavlor"
                                      << "/usr/local/Resources"
                                      << "/usr/local/share/tavlor";
}

void TestDataFolder::candidates()
{
    QFETCH(QString, executable);
    QFETCH(QString, first);
    QFETCH(QString, alsoTried);
    const QStringList c = resourcesFolderCandidates(executable);
    QVERIFY(!c.isEmpty());
    QCOMPARE(c.first(), first);
    if (!alsoTried.isEmpty())
        QVERIFY2(c.contains(alsoTried), qPrintable(c.join(QLatin1Char('\n'))));
    // The platform's data folders come last, each with the program's own folder.
    QVERIFY(c.last().endsWith(QLatin1String("/tavlor")));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
