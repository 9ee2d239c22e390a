// SPDX-License-Identifier: GPL-3.0-or-later
// The translation sources as the build compiles them, for every language the program speaks.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// One entry per context, source text and translator's disambiguation.
using Entries = QMap<QString, Entry>;

// Joins the three parts with the control character U+001F, so `section(QChar(0x1F), 1, 1)` gets
// the source back and `shown()` can print it; for example, context "Main", source "Quit" and no
// comment give "Main␟Quit␟".
QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QChar(0x1F) + source + QChar(0x1F) + comment;
}

// Streams the .ts XML, holding the current context, source and comment across elements and storing
// one entry as each message closes. Failures are written to `*error` (on an open failure or an XML
// error), never cleared, so callers pass an empty string.
Entries readTs(const QString& path, QString* error)
{
    Entries entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only start elements and the closing message tag matter; the closing tag is the point
        // where one message is complete.
        if (!xml.isStartElement() && !(xml.isEndElement() && xml.name() == QLatin1String("message")))
            continue;
        const auto name = xml.name();
        if (xml.isEndElement()) {
            // `QMap::insert` replaces, so a duplicated key keeps the last message read.
            entries.insert(keyOf(context, source, comment), entry);
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            // Any name element sets the context for every message after it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            source.clear();
            comment.clear();
            // Reset so a message without a comment or translation does not inherit the previous
            // one's.
            entry = {};
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A missing type attribute gives an empty string, which `everyEntryFinished` reads as
            // a finished translation.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Child elements, such as plural forms, are read as their joined text instead of
            // stopping with an error.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // Entries read before the XML error are still returned.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

QString tsPath(const QString& language)
{
    // The directory macro is joined at compile time; language "de" gives
    // ".../translations/tavlor_de.ts".
    return QStringLiteral(TAVLOR_SOURCE_DIR "/translations/tavlor_%1.ts").arg(language);
}

QSet<QString> placeholders(const QString& text)
{
    // Matches a single digit or n after '%', so "%12" counts as "%1". "Saved %1 of %n" gives
    // {"%1", "%n"}; as a set, order and repeats do not matter.
    static const QRegularExpression arg(QStringLiteral("%(\\d|n)"));
    QSet<QString> found;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// A keyboard mnemonic: one '&' before a letter ("&&" writes an ampersand).
bool hasMnemonic(const QString& text)
{
    // "&Save" matches, but "Fish && Chips" does not: the first '&' is followed by '&', and the
    // second is preceded by one.
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&[^&\\s]"));
    return mnemonic.match(text).hasMatch();
}

QString shown(const QString& key)
{
    QString s = key;
    return s.replace(QChar(0x1F), QStringLiteral(" | "));
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEntryFinished_data();
    void everyEntryFinished();
    // The same rows, one per language, serve both tests.
    void nothingNewInTheSources_data() { everyEntryFinished_data(); }
    void nothingNewInTheSources();
};

void TestTranslationFiles::everyEntryFinished_data()
{
    QTest::addColumn<QString>("language");
    // The languages macro is comma-separated, so "de,fr" makes the rows "de" and "fr".
    for (const QString& language : QStringLiteral(TAVLOR_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFiles::everyEntryFinished()
{
    QFETCH(QString, language);
    QString error;
    const Entries entries = readTs(tsPath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty map counts as a failure, so a file with no messages cannot pass by having nothing
    // to check.
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString source = it.key().section(QChar(0x1F), 1, 1);
        const Entry& e = it.value();
        // Checks run in this order and each entry reports only the first fault that applies; for
        // example, an unfinished entry is not checked for placeholders.
        if (!e.type.isEmpty())
            faults << e.type + QStringLiteral(": ") + shown(it.key());
        else if (e.translation.isEmpty())
            faults << QStringLiteral("empty: ") + shown(it.key());
        else if (placeholders(source) != placeholders(e.translation))
            faults << QStringLiteral("placeholders differ: ") + shown(it.key()) + QStringLiteral(" -> ") +
                          e.translation;
        else if (hasMnemonic(source) && !hasMnemonic(e.translation))
            faults << QStringLiteral("mnemonic lost: ") + shown(it.key()) + QStringLiteral(" -> ") + e.translation;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::nothingNewInTheSources()
{
    QFETCH(QString, language);
    // lupdate rewrites the copy in the scratch directory, so the committed file stays as it is.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(tsPath(language)).fileName());
    QVERIFY(QFile::copy(tsPath(language), copy));

    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TAVLOR_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // lupdate scans src into the copy; -no-obsolete drops messages no longer in the code, and
    // "-locations none" keeps file references out.
    lupdate.start(QStringLiteral(TAVLOR_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("src"), QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // Merged channels make `readAll()` show both stdout and stderr when lupdate fails.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const Entries committed = readTs(tsPath(language), &error);
    const Entries updated = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    // Only keys are compared in both directions; translations that differ are not reported here.
    for (auto it = updated.cbegin(); it != updated.cend(); ++it)
        if (!committed.contains(it.key()))
            faults << QStringLiteral("new in the sources: ") + shown(it.key());
    for (auto it = committed.cbegin(); it != committed.cend(); ++it)
        if (!updated.contains(it.key()))
            faults << QStringLiteral("gone from the sources: ") + shown(it.key());
    QVERIFY2(faults.isEmpty(),
             qPrintable(faults.join(QLatin1Char('\n')) + QStringLiteral("\n(build the tavlor_lupdate target)")));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
