// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"
#include "EngineState.h"
#include "ProfileFixtures.h"
#include "ProfileLoader.h"
#include "RecordingFeedback.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavlor;

namespace {

// What loadDataProfile() did when run before any QCoreApplication existed (see main).
QStringList g_eventsWithoutApplication;
// Starts at -1, and main presets the row count to 3 before loading, so a 0 here shows that the
// loader cleared the count rather than leaving it alone.
int g_rowsWithoutApplication = -1;

// Builds a data folder from a description such as "sensors=s1,s2;film=;num=a,.h,!b,c/":
// a group that is not named does not exist, "group=" is an empty folder. Each item is a
// profile file whose model name is its file name, except:
//   !name  a file without the magic     name/  a folder
//   ~name  a link to nothing            |name  a named pipe
void buildDataFolder(const QString& root, const QString& description)
{
    // Empty pieces are skipped, so an empty description makes no folders at all, while
    // "sensors=;film=f1" makes an empty sensors folder and a film folder holding f1.
    const QStringList groups = description.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& group : groups) {
        // section(0, 0) takes the text before the first '=' and section(1) everything after it, so
        // "film=" gives empty items and thus an empty folder.
        const QString folderName = group.section(QLatin1Char('='), 0, 0);
        const QString items = group.section(QLatin1Char('='), 1);
        QVERIFY(QDir(root).mkpath(folderName));
        const QString folder = QDir(root).filePath(folderName);
        for (const QString& item : items.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // The first character is a marker only for '!', '~' and '|' items; a folder item takes
            // its name from chopped(1), and a plain item uses the whole text.
            const QString name = item.mid(1);
            if (item.startsWith(QLatin1Char('!'))) {
                writeRaw(QDir(folder).filePath(name), "not a profile at all");
            } else if (item.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir(folder).mkdir(item.chopped(1)));
            } else if (item.startsWith(QLatin1Char('~'))) {
                // The target "gone" is never created, so the link always dangles.
                QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("gone")), QDir(folder).filePath(name)));
            } else if (item.startsWith(QLatin1Char('|'))) {
                // Owner read and write only; the pipe has no writer, so a reader that opens it
                // blocking would wait forever, which the "named pipe" row checks does not happen.
                QCOMPARE(::mkfifo(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0600), 0);
            } else {
                writeProfile(folder, item, item);
            }
            // QVERIFY and QCOMPARE only return from this helper, so the failure flag must be
            // checked here to stop building, and callers check it again.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace

// Each slot loads a temporary data folder with loadDataProfile and checks the table rows, the
// deferred report and the recorded feedback events; init and cleanup reset the shared engine state
// and resources override around every test row so none sees another's table.
class TestProfileLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetEngineState(); }
    // Without this, later tests would look for data through a temporary folder that has already
    // been removed.
    void cleanup() { setResourcesFolderOverride(QString()); }

    void rowsAndSeparators_data();
    void rowsAndSeparators();
    void failures_data();
    void failures();
    void unreadableFile();
    void stopsWhenTableIsFull_data();
    void stopsWhenTableIsFull();
    void findsDataFolderThroughResourcesFolder();
    void noPathToTheProgram();
};

// Builds the described data folder, loads it and compares the table and what the user is to be
// told once the window is up. Loading itself tells nothing.
void loadAndCheck(const QString& folders, const QStringList& rows, const QString& report)
{
    // The folder and everything built in it are removed when this object leaves scope, after the
    // checks.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    buildDataFolder(data.path(), folders);
    if (QTest::currentTestFailed())
        return;

    // The recorder must exist before the load so that any beep, message or quit would be captured;
    // an empty list proves nothing was shown during loading.
    RecordingFeedback recorder;
    loadDataProfile(data.path());
    QCOMPARE(recorder.events, QStringList{});
    QCOMPARE(tableSummary(), rows);
    QCOMPARE(profileLoadReport(), report);
}

// Every failure report in these tests ends with this text.
const QString kReinstall = QStringLiteral("\n\nPlease, re-install the software.");

void TestProfileLoader::rowsAndSeparators_data()
{
    QTest::addColumn<QString>("folders");
    QTest::addColumn<QStringList>("rows");

    // Film rows are labelled "argent", and a "--" separator row stands between groups.
    const QStringList filmThenNum{QStringLiteral("argent:f1"), QStringLiteral("argent:f2"), QStringLiteral("--"),
                                  QStringLiteral("num:n1"),    QStringLiteral("num:n2"),    QStringLiteral("num:n3")};
    QTest::newRow("no sensors folder") << QStringLiteral("film=f1,f2;num=n1,n2,n3") << filmThenNum;
    // A separator is only added once some row precedes it, so an empty first group leaves no
    // leading "--".
    QTest::newRow("empty sensors folder adds no separator before the first rows")
        << QStringLiteral("sensors=;film=f1,f2;num=n1,n2,n3") << filmThenNum;
    // The empty film group still adds its own "--", giving two separators in a row before num:n1.
    QTest::newRow("empty folder after a group still adds its separator")
        << QStringLiteral("sensors=s1;film=;num=n1")
        << QStringList{QStringLiteral("sensor:s1"), QStringLiteral("--"), QStringLiteral("--"),
                       QStringLiteral("num:n1")};
    // Names starting with '.' are skipped and take no row.
    QTest::newRow("hidden file takes no row")
        << QStringLiteral("num=.hidden,n1,n2,n3")
        << QStringList{QStringLiteral("num:n1"), QStringLiteral("num:n2"), QStringLiteral("num:n3")};
    // Sorting goes by character code rather than numeric value: "10" comes before "9" because '1'
    // < '9', and digits come before upper case, which comes before lower case.
    QTest::newRow("items sorted by name")
        << QStringLiteral("sensors=b,a,C,10,9")
        << QStringList{QStringLiteral("sensor:10"), QStringLiteral("sensor:9"), QStringLiteral("sensor:C"),
                       QStringLiteral("sensor:a"), QStringLiteral("sensor:b")};
    // Group folders are matched with case, so "Sensors" is not the sensors group, and "extra" is
    // ignored.
    QTest::newRow("other folders are not groups")
        << QStringLiteral("Sensors=x;extra=y;num=n1") << QStringList{QStringLiteral("num:n1")};
}

void TestProfileLoader::rowsAndSeparators()
{
    QFETCH(QString, folders);
    QFETCH(QStringList, rows);
    loadAndCheck(folders, rows, QString());
}

void TestProfileLoader::failures_data()
{
    QTest::addColumn<QString>("folders");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("report");

    // One bad item uses this wording; several use "These N profile files cannot be read:" with a
    // comma-separated list.
    const QString one = QStringLiteral("This profile file cannot be read: ");
    QTest::newRow("a folder named like a profile")
        << QStringLiteral("num=n1,n2/,n3") << QStringList{QStringLiteral("num:n1"), QStringLiteral("num:n3")}
        << one + QStringLiteral("num/n2.") + kReinstall;
    QTest::newRow("a link to nothing") << QStringLiteral("film=f1,~f2") << QStringList{QStringLiteral("argent:f1")}
                                       << one + QStringLiteral("film/f2.") + kReinstall;
    QTest::newRow("a named pipe does not hang the loader")
        << QStringLiteral("sensors=|p;num=n1") << QStringList{QStringLiteral("num:n1")}
        << one + QStringLiteral("sensors/p.") + kReinstall;
    // A file lacking the magic still takes its row, shown as "?" because it is not listed, and it
    // is also reported.
    QTest::newRow("a file without the magic keeps its row unlisted")
        << QStringLiteral("num=n1,!n2,n3")
        << QStringList{QStringLiteral("num:n1"), QStringLiteral("?"), QStringLiteral("num:n3")}
        << one + QStringLiteral("num/n2.") + kReinstall;
    // The hidden folder ".h/" is neither loaded nor reported, so the count is 3: a, b and n2, in
    // group order.
    QTest::newRow("every bad item in one report, loading goes on")
        << QStringLiteral("sensors=a/,b/,.h/;num=n1,~n2") << QStringList{QStringLiteral("num:n1")}
        << QStringLiteral("These 3 profile files cannot be read: sensors/a, sensors/b, num/n2.") + kReinstall;
    const QString none = QStringLiteral("No camera profile could be read.");
    QTest::newRow("no groups at all") << QString() << QStringList{} << none + kReinstall;
    QTest::newRow("empty groups") << QStringLiteral("sensors=;film=;num=") << QStringList{} << none + kReinstall;
    // The dangling link takes no row, but n1 takes an unlisted "?" row; with nothing readable, the
    // "none" line comes first and the list follows after a blank line.
    QTest::newRow("nothing readable")
        << QStringLiteral("film=~f1;num=!n1") << QStringList{QStringLiteral("?")}
        << none + QStringLiteral("\n\nThese 2 profile files cannot be read: film/f1, num/n1.") + kReinstall;
}

void TestProfileLoader::failures()
{
    QFETCH(QString, folders);
    QFETCH(QStringList, rows);
    QFETCH(QString, report);
    loadAndCheck(folders, rows, report);
}

void TestProfileLoader::unreadableFile()
{
    // The superuser reads files whatever their permission bits say, so clearing them would not
    // make n1 unreadable.
    if (::geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    QTemporaryDir data;
    QVERIFY(data.isValid());
    buildDataFolder(data.path(), QStringLiteral("num=n1,n2"));
    // Clearing every permission bit makes n1 unreadable, so only n2 gets a row.
    QVERIFY(QFile::setPermissions(data.filePath(QStringLiteral("num/n1")), QFile::Permissions()));

    loadDataProfile(data.path());
    QCOMPARE(tableSummary(), QStringList{QStringLiteral("num:n2")});
    QCOMPARE(profileLoadReport(), QStringLiteral("This profile file cannot be read: num/n1.") + kReinstall);
}

void TestProfileLoader::stopsWhenTableIsFull_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<QString>("leftOut");

    // The files run from n000 to n259; the table ends at num:n250, so n000..n250 fill 251 rows and
    // n251..n259 are the 9 left out.
    QTest::newRow("one group overflowing")
        << 0 << 0 << 260 << QStringLiteral("num:n250")
        << QStringLiteral("these 9 profiles did not fit: num/n251, num/n252, num/n253, num/n254, "
                          "num/n255, num/n256, num/n257, num/n258, num/n259.");
    // 250 sensor rows plus the separator before film fill 251 rows, so all 3 film profiles are
    // left out.
    QTest::newRow("the last row is a separator")
        << 250 << 3 << 0 << QStringLiteral("--")
        << QStringLiteral("these 3 profiles did not fit: film/f000, film/f001, film/f002.");
    // 200 sensors + 1 separator + 50 films = 251 rows; the separator before num does not fit, and
    // n000 is left out.
    QTest::newRow("full to the row, later groups left out")
        << 200 << 50 << 1 << QStringLiteral("argent:f049") << QStringLiteral("this profile did not fit: num/n000.");
    // The same count with no num files fills the table exactly, so nothing is reported.
    QTest::newRow("full to the row, nothing left") << 200 << 50 << 0 << QStringLiteral("argent:f049") << QString();
}

void TestProfileLoader::stopsWhenTableIsFull()
{
    QFETCH(int, sensors);
    QFETCH(int, films);
    QFETCH(int, cameras);
    QFETCH(QString, lastRow);
    QFETCH(QString, leftOut);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    // A count of 0 still creates the group folder, as an empty group.
    const auto fill = [&](const QString& group, const QString& prefix, int count) {
        QDir(data.path()).mkpath(group);
        for (int i = 0; i < count; ++i) {
            // Three-digit zero padding, such as "s007", makes name order match numeric order, so
            // lastRow can be predicted.
            const QString name = prefix + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            writeProfile(data.filePath(group), name, name);
        }
    };
    fill(QStringLiteral("sensors"), QStringLiteral("s"), sensors);
    fill(QStringLiteral("film"), QStringLiteral("f"), films);
    fill(QStringLiteral("num"), QStringLiteral("n"), cameras);
    if (QTest::currentTestFailed())
        return;

    RecordingFeedback recorder;
    loadDataProfile(data.path());
    QCOMPARE(recorder.events, QStringList{});
    // The count includes separator rows, so it equals the full table size.
    QCOMPARE(Module_engines.gTotalCameraProfile, EngineModule::kProfileRows);
    const QStringList rows = tableSummary();
    QCOMPARE(rows.size(), EngineModule::kProfileRows);
    QCOMPARE(rows.last(), lastRow);
    // The room prefix appears only when something was left out; otherwise the report is empty.
    QCOMPARE(profileLoadReport(),
             leftOut.isEmpty() ? QString() : QStringLiteral("The camera menu has room for 251 entries; ") + leftOut);
}

void TestProfileLoader::findsDataFolderThroughResourcesFolder()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    buildDataFolder(data.path(), QStringLiteral("num=n1"));
    // The override lets loadDataProfile() with no argument find the data folder through it.
    setResourcesFolderOverride(data.path());
    {
        // Scoped so that this recorder is gone before the second load, whose recorder then sees
        // only its own events.
        RecordingFeedback recorder;
        loadDataProfile();
        QCOMPARE(recorder.events, QStringList{});
        QCOMPARE(tableSummary(), QStringList{QStringLiteral("num:n1")});
    }

    // A data folder that is not there: the user is told and the application quits, with an
    // empty table whatever was loaded before.
    setResourcesFolderOverride(data.filePath(QStringLiteral("not-there")));
    RecordingFeedback recorder;
    loadDataProfile();
    // The expected order is beep, then the message, then quit.
    QCOMPARE(recorder.events, (QStringList{QStringLiteral("beep"),
                                           QStringLiteral("message:Profiles folder is missing. Please, "
                                                          "re-install the software."),
                                           QStringLiteral("quit")}));
    // The count, the first row's listed flag and fnum are all cleared, although n1 was loaded in
    // the block above.
    QCOMPARE(Module_engines.gTotalCameraProfile, 0);
    QVERIFY(!Module_engines.CameraProfilesList[0].listed);
    QVERIFY(Module_engines.fnum.isEmpty());
}

void TestProfileLoader::noPathToTheProgram()
{
    // These events were captured in main before QCoreApplication existed.
    QCOMPARE(g_eventsWithoutApplication, QStringList{QStringLiteral("message:Unknown error [resources folder]")});
    // It was preset to 3 in main, so 0 shows that the failed load reset the count.
    QCOMPARE(g_rowsWithoutApplication, 0);

    // The folder variant's way of saying the same.
    RecordingFeedback recorder;
    // An empty data path must give exactly the same feedback as having no program path.
    loadDataProfile(QString());
    QCOMPARE(recorder.events, g_eventsWithoutApplication);
}

int main(int argc, char** argv)
{
    // Before the application object exists the program has no path, so no data folder can
    // be formed at all.
    {
        RecordingFeedback recorder;
        // The nonzero preset lets noPathToTheProgram tell a reset count from an untouched one.
        Module_engines.gTotalCameraProfile = 3;
        loadDataProfile();
        g_eventsWithoutApplication = recorder.events;
        g_rowsWithoutApplication = Module_engines.gTotalCameraProfile;
    }
    // The application object is created only after the earlier load, and qExec then runs the slots
    // with it present.
    QCoreApplication app(argc, argv);
    TestProfileLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profileloader.moc"
