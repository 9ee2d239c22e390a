// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileTable.h"

#include "ProfileFormat.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <optional>
#include <utility>

namespace tavlor::profilewriter {
namespace {

namespace pf = tavlor::profileformat;

// The ten required columns, in order. Column's first ten values index a row's cells in the same
// order.
const QStringList kHeader = {
    QStringLiteral("file"),    QStringLiteral("name"),         QStringLiteral("short_mm"),
    QStringLiteral("long_mm"), QStringLiteral("pixels_short"), QStringLiteral("pixels_long"),
    QStringLiteral("focal"),   QStringLiteral("aperture"),     QStringLiteral("body"),
    QStringLiteral("source"),
};

// A camera table may go on with the model names the cameras record in their pictures and the
// other names the search accepts for a row.
const QStringList kCameraColumns = {QStringLiteral("recorded"), QStringLiteral("also")};

// Recorded and Also are valid indexes only when the header carried kCameraColumns, making 12 cells
// per row.
enum Column { File, Name, ShortMm, LongMm, PixelsShort, PixelsLong, Focal, Aperture, Body, Source, Recorded, Also };

// Digits with at most two decimals: "23.5" and "36" pass, while ".5", "12." and "12.345" fail.
bool isMillimetres(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]{1,2})?$"));
    return re.match(text).hasMatch();
}

// Digits only, with no sign or dot. A count too large for 64 bits still passes here and is caught
// by toULongLong later.
bool isWholeNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(text).hasMatch();
}

// One value or a range of two joined by "-", as the focal-length and aperture boxes take them.
bool isValueOrRange(const QString& text)
{
    // Any number of decimals: "2.8-5.6" and "24" pass, while "24-", "-70" and "24-70-200" fail.
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]+)?(-[0-9]+(\\.[0-9]+)?)?$"));
    return re.match(text).hasMatch();
}

// Names separated by "|", each trimmed, joined again without the spaces around them; nothing
// when one of them is empty.
std::optional<QByteArray> nameList(const QString& cell)
{
    // An empty cell means no names and gives an empty array, which differs from the nullopt that a
    // bad list gives.
    if (cell.isEmpty())
        return QByteArray();
    // "A | B" becomes "A|B"; "A||B" or a trailing "|" gives an empty name and so nullopt.
    QStringList names = cell.split(QLatin1Char('|'));
    for (QString& name : names) {
        name = name.trimmed();
        if (name.isEmpty())
            return std::nullopt;
    }
    return names.join(QLatin1Char('|')).toUtf8();
}

} // namespace

// Fills rows with one TableRow per data line, or leaves rows empty and sets error to "table:line:
// message" and returns false at the first fault.
bool parseTable(const QByteArray& text, const QString& tableName, QList<TableRow>* rows, QString* error)
{
    rows->clear();
    bool headerSeen = false;
    // Starts at the ten required columns and becomes 12 when the header ends with the camera
    // columns.
    qsizetype columns = kHeader.size();
    QSet<QString> files;
    // Split on '\n' only; a trailing '\r' is chopped below, so CRLF tables read the same.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // 1-based and counting blank and comment lines, so messages point at the line in the file.
        const int lineNumber = int(i + 1);
        const auto fail = [&](const QString& what) {
            *error = QStringLiteral("%1:%2: %3").arg(tableName).arg(lineNumber).arg(what);
            rows->clear();
            return false;
        };

        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Tested before trimming, so only a '#' in the first column starts a comment. Blank and
        // comment lines may also come before the header.
        if (raw.trimmed().isEmpty() || raw.startsWith('#'))
            continue;
        QString line = QString::fromUtf8(raw);
        // Invalid UTF-8 decodes to U+FFFD, and a line holding it is rejected; a literal U+FFFD in
        // valid text is rejected as well.
        if (line.contains(QChar::ReplacementCharacter))
            return fail(QStringLiteral("the line is not valid UTF-8"));
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString& cell : cells)
            cell = cell.trimmed();

        // The first line that is neither blank nor a comment must be the header, with or without
        // the two camera columns.
        if (!headerSeen) {
            if (cells == kHeader + kCameraColumns)
                columns = cells.size();
            else if (cells != kHeader)
                return fail(QStringLiteral("the header must be \"%1\" (tab-separated), optionally followed by \"%2\"")
                                .arg(kHeader.join(QLatin1Char(' ')), kCameraColumns.join(QLatin1Char(' '))));
            headerSeen = true;
            continue;
        }
        // Every data row needs exactly as many cells as its header, so the Column indexes below
        // stay in range.
        if (cells.size() != columns)
            return fail(QStringLiteral("%1 columns, expected %2").arg(cells.size()).arg(columns));

        static const QRegularExpression fileName(QStringLiteral("^[a-z0-9-]+$"));
        const QString& file = cells[File];
        if (!fileName.match(file).hasMatch())
            return fail(QStringLiteral("file name \"%1\" must use only a-z, 0-9 and -").arg(file));
        // files holds every name seen so far, so a name is refused on its second use anywhere in
        // the table.
        if (files.contains(file))
            return fail(QStringLiteral("file name \"%1\" is used twice").arg(file));
        files.insert(file);

        const QString& name = cells[Name];
        if (name.isEmpty())
            return fail(QStringLiteral("the name is empty"));
        // Refused here because "--" is the name a menu separator uses.
        if (name == QLatin1String("--"))
            return fail(QStringLiteral("the name \"--\" is kept for menu separators"));

        TableRow row;
        row.line = lineNumber;
        row.file = file;
        row.body = cells[Body];
        // Blocks are keyed by profile block id; the required ones are filled first and the
        // optional ones only when their cell is given.
        row.blocks[pf::kModelName] = name.toUtf8();

        // A size that matches the pattern is stored as the hex text of its hundredths, e.g. "23.5"
        // as the value 2350. textToHundredths is dereferenced without a check once the pattern has
        // matched.
        const auto millimetres = [&](Column column, int id) {
            const QString& value = cells[column];
            if (!isMillimetres(value))
                return false;
            row.blocks[id] = pf::hexText(*pf::textToHundredths(value));
            return true;
        };
        if (!millimetres(ShortMm, pf::kSensorHeight))
            return fail(QStringLiteral("short_mm \"%1\" is not a size in mm with at most two "
                                       "decimals")
                            .arg(cells[ShortMm]));
        if (!millimetres(LongMm, pf::kSensorWidth))
            return fail(QStringLiteral("long_mm \"%1\" is not a size in mm with at most two "
                                       "decimals")
                            .arg(cells[LongMm]));

        const QString& pixelsShort = cells[PixelsShort];
        const QString& pixelsLong = cells[PixelsLong];
        // Both pixel counts or neither: a row with one count alone fails.
        if (pixelsShort.isEmpty() != pixelsLong.isEmpty())
            return fail(QStringLiteral("pixels_short and pixels_long must both be given or "
                                       "both be empty"));
        if (!pixelsShort.isEmpty()) {
            if (!isWholeNumber(pixelsShort) || !isWholeNumber(pixelsLong))
                return fail(QStringLiteral("pixel counts \"%1\" and \"%2\" must be whole numbers")
                                .arg(pixelsShort, pixelsLong));
            bool okShort = false;
            bool okLong = false;
            // toULongLong fails on values above 18446744073709551615, e.g. a 20-digit count.
            const qulonglong shortCount = pixelsShort.toULongLong(&okShort);
            const qulonglong longCount = pixelsLong.toULongLong(&okLong);
            if (!okShort || !okLong)
                return fail(
                    QStringLiteral("pixel counts \"%1\" and \"%2\" are out of range").arg(pixelsShort, pixelsLong));
            // Written without leading zeros.
            row.blocks[pf::kPixelsHeight] = QByteArray::number(shortCount);
            row.blocks[pf::kPixelsWidth] = QByteArray::number(longCount);
        }

        // The focal and aperture cells are optional and are stored as typed, so a range such as
        // "24-70" is kept as text.
        if (!cells[Focal].isEmpty()) {
            if (!isValueOrRange(cells[Focal]))
                return fail(QStringLiteral("focal \"%1\" is not a number or a range like 24-70").arg(cells[Focal]));
            row.blocks[pf::kFixedFocal] = cells[Focal].toUtf8();
        }
        if (!cells[Aperture].isEmpty()) {
            if (!isValueOrRange(cells[Aperture]))
                return fail(
                    QStringLiteral("aperture \"%1\" is not a number or a range like 2.8-5.6").arg(cells[Aperture]));
            row.blocks[pf::kFixedAperture] = cells[Aperture].toUtf8();
        }
        // Only tables whose header has the camera columns read Recorded and Also.
        if (columns > Recorded) {
            for (const auto& [column, id] :
                 {std::pair{Recorded, pf::kRecordedModels}, std::pair{Also, pf::kOtherNames}}) {
                const std::optional<QByteArray> names = nameList(cells[column]);
                if (!names)
                    return fail(QStringLiteral("%1 \"%2\" holds an empty name (names are separated by \"|\")")
                                    .arg(kCameraColumns[column - Recorded], cells[column]));
                // An empty list writes no block at all.
                if (!names->isEmpty())
                    row.blocks[id] = *names;
            }
        }
        // Checked after every block is filled; a block over kMaxBlockLength fails the whole table.
        for (const auto& [id, block] : row.blocks)
            if (block.size() > pf::kMaxBlockLength)
                return fail(QStringLiteral("the %1 is too long")
                                .arg(id == pf::kModelName ? QStringLiteral("name") : QStringLiteral("list of names")));

        // A row is appended only after all its checks pass, and a later failure clears every row.
        rows->append(row);
    }
    if (!headerSeen) {
        *error = QStringLiteral("%1:1: no header line").arg(tableName);
        return false;
    }
    return true;
}

bool readTable(const QString& tablePath, QList<TableRow>* rows, QString* error)
{
    QFile file(tablePath);
    // A file that cannot be opened gives its path and Qt's error text, and rows are left as they
    // were.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read: %2").arg(tablePath, file.errorString());
        return false;
    }
    // The whole file is read at once, and its path names the table in every message.
    return parseTable(file.readAll(), tablePath, rows, error);
}

} // namespace tavlor::profilewriter
