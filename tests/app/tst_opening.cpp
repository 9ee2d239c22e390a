// SPDX-License-Identifier: GPL-3.0-or-later
// Files handed to Tavlor from outside its dialogs: the command line of the built program, the
// files it names opened in the window as start-up builds it, and files dropped on the window.
#include "CommandLine.h"
#include "Configuration.h"
#include "DocumentHost.h"
#include "Documents.h"
#include "FileRoute.h"
#include "MainWindow.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace tavlor;

// Opens one main window for the whole test and writes three configuration files into a temporary
// folder; before each row the window goes back to its start configuration, so rows do not depend
// on one another.
class TestOpening : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void programAnswersWithoutWindow_data();
    void programAnswersWithoutWindow();
    void manualPageListsEveryOption();
    void desktopRecognisesWhatIsSaved();
    void namedFilesOpen_data();
    void namedFilesOpen();
    void droppedFilesOpen_data();
    void droppedFilesOpen();

private:
    // The path of `name` inside the temporary folder, whether or not the file exists.
    QString file(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const;
    // What Open configuration says of `path`, from the window at its start values.
    QStringList menuSays(const QString& path);

    QTemporaryDir dir;
    MainWindow* window = nullptr;
    Configuration start;
    Configuration first;
    Configuration second;
};

// Writes the fixture whole or stops the run: a file that fails to open, or a short write, is
// fatal, since rows read these files.
QString TestOpening::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
    return f.fileName();
}

// Records what opening `path` through the menu's route says, then puts the start configuration
// back, so a file that did open leaves no trace for the row that asked.
QStringList TestOpening::menuSays(const QString& path)
{
    DocumentHost& host = window->documents();
    RecordingFeedback said;
    openConfigurationFile(host, path);
    host.applyConfiguration(start);
    return said.events;
}

// first differs from the start in aperture, distance and unit, second in aperture, distance and
// the second toggle, so each file shows plainly whether it was opened; broken.tavlor stops after a
// trailing comma, so it is not complete JSON.
void TestOpening::initTestCase()
{
    QVERIFY(dir.isValid());
    window = openMainWindowForTest();
    QVERIFY(window);
    start = window->documents().currentConfiguration();
    // Two settings the window can hold, both away from the start's.
    first = start;
    first.aperture = QStringLiteral("8");
    first.distance = 3.5;
    first.unit = DistanceUnit::Feet;
    second = start;
    second.aperture = QStringLiteral("11");
    second.distance = 20;
    second.toggles[1] = false;
    write(QStringLiteral("first.tavlor"), writeConfiguration(first));
    write(QStringLiteral("second.tavlor"), writeConfiguration(second));
    write(QStringLiteral("broken.tavlor"), "{\"format\": \"tavlor-configuration\", \"version\": 1, ");
}

// Each row begins from the start configuration, whatever the row before it opened.
void TestOpening::init() { window->documents().applyConfiguration(start); }

void TestOpening::programAnswersWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // The program's name and version, optionally followed by a letter a, b or d and digits, then
    // one line break and nothing else.
    const QString version =
        QStringLiteral("^tavlor %1([abd]\\d+)?\\n$").arg(QRegularExpression::escape(TAVLOR_VERSION));
    const QString usage = QStringLiteral("^Usage: tavlor \\[options\\] \\[file\\.\\.\\.\\]\\n");
    // "^$" asks for an empty stream: a version or help answer writes nothing to the error output.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "^$";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "^$";
    QTest::newRow("--version before a file") << QStringList{"--version", "first.tavlor"} << 0 << version << "^$";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "^$";
    QTest::newRow("-h after a Qt option") << QStringList{"-platform", "xcb", "-h"} << 0 << usage << "^$";
    // An unknown option exits with 2, writes nothing to the standard output and names the option,
    // without its dashes, before the usage on the error output.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                    << "^tavlor: Unknown option 'bogus'\\.\\n\\nUsage: tavlor ";
    // An unknown option among file names still refuses the whole command line.
    QTest::newRow("unknown option among files") << QStringList{"first.tavlor", "-x", "second.tavlor"} << 2 << "^$"
                                                << "^tavlor: Unknown option 'x'\\.\\n\\nUsage: tavlor ";
}

void TestOpening::programAnswersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // Runs the built program as a separate process in the temporary folder, so the fixture names
    // resolve there.
    QProcess program;
    program.setWorkingDirectory(dir.path());
    // A platform that does not exist: had the program set up its application object, it would
    // have stopped there with another status and Qt's complaint.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVLOR_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(10000));
    // A crash fails here, before the exit code is compared.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
    QVERIFY2(QRegularExpression(error).match(err).hasMatch(), qPrintable(err));
    QCOMPARE(program.exitCode(), exitCode);
}

// Each help line of the form two spaces, short option, comma, long option, spaces, sentence is an
// option; the manual page must hold its entry word for word.
void TestOpening::manualPageListsEveryOption()
{
    QFile page(QStringLiteral(TAVLOR_MANUAL_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString roff = QString::fromUtf8(page.readAll());
    const QStringList lines = helpText().split(QLatin1Char('\n'));
    int options = 0;
    static const QRegularExpression option(QStringLiteral("^  -(\\w), --([\\w-]+) +(.+)$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = option.match(line);
        if (!m.hasMatch())
            continue;
        ++options;
        // ".BR \-h ", " \-\-help" and the same sentence under it.
        const QString entry =
            QStringLiteral(".BR \\-%1 \", \" \\-\\-%2\n%3\n").arg(m.captured(1), m.captured(2), m.captured(3));
        QVERIFY2(roff.contains(entry), qPrintable(line));
    }
    // Guards against a help text whose layout no longer matches the pattern, which would otherwise
    // pass with nothing checked.
    QVERIFY(options > 0);
}

void TestOpening::desktopRecognisesWhatIsSaved()
{
    // The MIME type's content match must find what Save configuration writes, within the bytes
    // it looks at, or a configuration that lost its suffix is plain JSON to the desktop.
    QFile mime(QStringLiteral(TAVLOR_MIME_FILE));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    QString value;
    QString offset;
    QStringList globs;
    // Only the last match element's value and offset are kept; every glob pattern is collected.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("match")) {
            value = xml.attributes().value(QLatin1String("value")).toString();
            offset = xml.attributes().value(QLatin1String("offset")).toString();
        } else if (xml.name() == QLatin1String("glob")) {
            globs << xml.attributes().value(QLatin1String("pattern")).toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Exactly one file name pattern, *.tavlor.
    QCOMPARE(globs, QStringList{QStringLiteral("*.tavlor")});
    // The offset is a range "start:end", so it must split into two numbers.
    const QStringList range = offset.split(QLatin1Char(':'));
    QCOMPARE(range.size(), 2);
    // A long camera name comes before the format's name in the file.
    Configuration longest = second;
    // A 200-character camera name pushes the format's name further into the file.
    longest.camera = QString(200, QLatin1Char('x'));
    const QByteArray written = writeConfiguration(longest);
    // indexOf gives -1 when the value is absent, which fails the check below for any start offset
    // of 0 or more.
    const qsizetype at = written.indexOf(value.toUtf8());
    // The match may begin anywhere from the first offset to the second.
    QVERIFY2(at >= range[0].toInt() && at <= range[1].toInt(), written.constData());
}

void TestOpening::namedFilesOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shows");          // "start", "first" or "second"
    QTest::addColumn<QStringList>("sameAsMenu"); // files whose menu message, in order, is the one message

    QTest::newRow("a good file") << QStringList{"first.tavlor"} << "first" << QStringList{};
    QTest::newRow("a broken file") << QStringList{"broken.tavlor"} << "start" << QStringList{"broken.tavlor"};
    QTest::newRow("a missing file") << QStringList{"missing.tavlor"} << "start" << QStringList{"missing.tavlor"};
    // A folder must fail and say what the menu says for it.
    QTest::newRow("a folder") << QStringList{"."} << "start" << QStringList{"."};
    QTest::newRow("two files: the last wins")
        << QStringList{"first.tavlor", "second.tavlor"} << "second" << QStringList{};
    QTest::newRow("a good file after a Qt option")
        << QStringList{"-style", "fusion", "second.tavlor"} << "second" << QStringList{};
    // A failing file after a good one leaves the good one shown: the last file that opens wins.
    QTest::newRow("a good file, then a broken one")
        << QStringList{"first.tavlor", "broken.tavlor"} << "first" << QStringList{"broken.tavlor"};
    QTest::newRow("a missing file, then a good one")
        << QStringList{"missing.tavlor", "second.tavlor"} << "second" << QStringList{"missing.tavlor"};
    // "--" ends the options, so missing.tavlor after it is still a file name; both failures must
    // come as one message.
    QTest::newRow("two that fail: one message for both") << QStringList{"broken.tavlor", "--", "missing.tavlor"}
                                                         << "start" << QStringList{"broken.tavlor", "missing.tavlor"};
}

void TestOpening::namedFilesOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shows);
    QFETCH(QStringList, sameAsMenu);

    // Builds the one message the command line must give: the menu's message for each failing file,
    // in order, with its "message:" prefix stripped, joined by blank lines after a single beep; no
    // failing file means no event at all.
    QStringList expectedMessages;
    for (const QString& name : sameAsMenu) {
        const QStringList menu = menuSays(file(name));
        QCOMPARE(menu.size(), 2); // a beep and a message
        expectedMessages << menu[1].mid(QStringLiteral("message:").size());
    }
    QStringList expected;
    if (!expectedMessages.isEmpty())
        expected << QStringLiteral("beep")
                 << QStringLiteral("message:") + expectedMessages.join(QStringLiteral("\n\n"));

    // Fixture names and "." become absolute paths; Qt options such as -style fusion pass through,
    // and "tavlor" stands as the program name in front.
    QStringList absolute{QStringLiteral("tavlor")};
    for (const QString& a : arguments)
        absolute << (a.endsWith(QLatin1String(".tavlor")) || a == QLatin1String(".") ? file(a) : a);
    const CommandLine command = readCommandLine(absolute);
    // The files must be read as files to open, not as a reason to exit.
    QVERIFY(!command.exitCode);

    RecordingFeedback said;
    openFiles(window->documents(), command.files);
    QCOMPARE(said.events, expected);
    const Configuration now = window->documents().currentConfiguration();
    const Configuration& wanted = shows == QLatin1String("first")    ? first
                                  : shows == QLatin1String("second") ? second
                                                                     : start;
    QVERIFY(now == wanted);
}

// Drops on the central widget and on the focal length box's editor; text alone, with no files, is
// dropped on the window only.
void TestOpening::droppedFilesOpen_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("withFiles");

    QTest::newRow("files on the window") << "window" << true;
    QTest::newRow("files on the focal length's box") << "focal box" << true;
    QTest::newRow("text on the window") << "window" << false;
}

void TestOpening::droppedFilesOpen()
{
    QFETCH(QString, target);
    QFETCH(bool, withFiles);

    // Dropping on the box's line editor must open the files too, not put their names in the box.
    QWidget* widget = target == QLatin1String("window") ? static_cast<QWidget*>(window->centralWidget())
                                                        : window->ComboBox2->lineEdit();
    QMimeData data;
    if (withFiles)
        data.setUrls({QUrl::fromLocalFile(file(QStringLiteral("first.tavlor"))),
                      QUrl::fromLocalFile(file(QStringLiteral("second.tavlor")))});
    else
        data.setText(QStringLiteral("first.tavlor"));
    const QPoint at = widget->rect().center();
    RecordingFeedback said;

    // The enter event offers copy, move and link; the window must accept it and choose copy.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // Text alone is refused on the window already at enter, so no drop follows.
    if (!withFiles && target == QLatin1String("window")) {
        QVERIFY(!enter.isAccepted());
        return;
    }
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
    // The files open once the drop has ended: the last one wins, and nothing lands in the box.
    QTRY_VERIFY(window->documents().currentConfiguration() == second);
    // Opening both fixtures succeeds, so nothing is beeped or shown.
    QCOMPARE(said.events, QStringList{});
    QVERIFY(!window->ComboBox2->currentText().contains(QLatin1String("tavlor")));
}

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
