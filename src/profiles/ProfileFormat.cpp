// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFormat.h"

#include <QBuffer>
#include <QImageWriter>
#include <limits>

namespace tavlor::profileformat {
namespace {

// Returns -1 for any other character, which makes parseHex stop there.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A read-only byte stream over the file: reads past the end come back short or empty, and
// moving the position past the end leaves every later read empty.
class Stream {
public:
    // The stream only views the bytes, so the caller's buffer must outlive it.
    explicit Stream(QByteArrayView bytes) : m_bytes(bytes) {}

    QByteArrayView read(qsizetype n)
    {
        const qsizetype available = m_bytes.size() - m_pos;
        const qsizetype count = qMin(n, available);
        const QByteArrayView out = m_bytes.sliced(m_pos, count);
        m_pos += count;
        return out;
    }
    void skip(qsizetype n) { m_pos += qMin(n, m_bytes.size() - m_pos); }
    // Clamped into [0, size]: a position past the end only makes atEnd true.
    void seek(qsizetype pos) { m_pos = qBound<qsizetype>(0, pos, m_bytes.size()); }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The text column that holds field `id`, or nullptr; P is CameraProfile, const or not.
template <typename P> auto columnText(P& p, int id) -> decltype(&p.modelName)
{
    // kPicture and unknown ids give nullptr, and each caller handles those separately. The
    // returned pointer has the same constness as the profile.
    switch (id) {
    case kModelName:
        return &p.modelName;
    case kSensorHeight:
        return &p.sensorHeightMm;
    case kSensorWidth:
        return &p.sensorWidthMm;
    case kRecordedModels:
        return &p.recordedModels;
    case kOtherNames:
        return &p.otherNames;
    case kSpareValue7:
        return &p.spareValue7;
    case kFixedFocal:
        return &p.fixedFocal;
    case kFixedAperture:
        return &p.fixedAperture;
    case kPixelsHeight:
        return &p.pixelsHeight;
    case kPixelsWidth:
        return &p.pixelsWidth;
    default:
        return nullptr;
    }
}

// These three columns are stored as a hexadecimal count of hundredths; the other columns are UTF-8
// text.
bool isHundredthsField(int id) { return id == kSensorHeight || id == kSensorWidth || id == kSpareValue7; }

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

// Reads up to the first non-hex character: "1A" gives 26, "0x10" gives 0 and an empty text gives
// 0.
quint64 parseHex(QByteArrayView text)
{
    constexpr quint64 kMax = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (const char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        // Once a further shift would overflow, the value is pinned at the maximum, where it stays.
        value = value > (kMax >> 4) ? kMax : (value << 4) | quint64(digit);
    }
    return value;
}

// Examples: 2360 gives "23.6", 2305 gives "23.05" and 2400 gives "24".
QString hundredthsToText(quint64 value)
{
    QString text = QString::number(value / 100);
    const quint64 fraction = value % 100;
    if (fraction == 0)
        return text;
    text += QLatin1Char('.');
    text += QLatin1Char(char('0' + fraction / 10));
    if (fraction % 10 != 0)
        text += QLatin1Char(char('0' + fraction % 10));
    return text;
}

// Accepts digits with at most one point and digits on both sides of it: "23." and ".5" fail, and a
// second point fails the digit check. Overflow gives nullopt.
std::optional<quint64> textToHundredths(QStringView text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (whole.isEmpty() || (point >= 0 && fraction.isEmpty()))
        return std::nullopt;
    const auto allDigits = [](QStringView s) {
        for (const QChar c : s) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    quint64 value = 0;
    for (const QChar c : whole) {
        if (__builtin_mul_overflow(value, quint64(10), &value) ||
            __builtin_add_overflow(value, quint64(c.unicode() - '0'), &value))
            return std::nullopt;
    }
    quint64 hundredths = 0;
    for (qsizetype i = 0; i < 2; ++i)
        hundredths = hundredths * 10 + quint64(i < fraction.size() ? fraction[i].unicode() - '0' : 0);
    // Only the third decimal rounds, half up: "23.456" gives 2346, "1.2349" gives 123 and "0.995"
    // gives 100.
    if (fraction.size() > 2 && fraction[2] >= QLatin1Char('5'))
        ++hundredths;
    if (__builtin_mul_overflow(value, quint64(100), &value) || __builtin_add_overflow(value, hundredths, &value))
        return std::nullopt;
    return value;
}

bool hasMagic(QByteArrayView bytes) { return bytes.startsWith(kMagic); }

// Without the magic, only the row is set. Otherwise the layout is: the magic, a four-digit hex
// count, that many pairs of four-digit id and length, then the blocks.
CameraProfile parseProfile(QByteArrayView bytes, const QString& kind, int row, bool decodePicture)
{
    CameraProfile profile;
    profile.row = row;
    if (!hasMagic(bytes))
        return profile;

    Stream in(bytes);
    in.skip(kMagic.size());
    // Four hex digits at most, so the count is at most 0xFFFF.
    const qsizetype count = qsizetype(parseHex(in.read(4)));

    // Id -> length; a later entry for the same id replaces the earlier one.
    std::map<quint64, quint64> lengths;
    for (qsizetype i = 0; i < count; ++i) {
        if (in.atEnd()) {
            // Every remaining entry reads as id 0, length 0.
            lengths[0] = 0;
            break;
        }
        const quint64 id = parseHex(in.read(4));
        lengths[id] = parseHex(in.read(4));
    }
    // Jumps past the whole declared index even when it was cut short; the jump is clamped to the
    // end.
    in.seek(kMagic.size() + 4 + 8 * count);

    profile.listed = true;
    profile.kind = kind;
    // The map is walked in ascending id, so the blocks must lie in the file in that order, which
    // is the order encodeBlocks writes.
    for (const auto& [id, length] : lengths) {
        // Both came from four hexadecimal digits at most, so they fit.
        const qsizetype n = qsizetype(length);
        const int field = int(id);
        if (QString* text = columnText(profile, field)) {
            // In a truncated file the read comes back short, leaving a shortened field.
            const QByteArrayView block = in.read(n);
            *text = isHundredthsField(field) ? hundredthsToText(parseHex(block)) : QString::fromUtf8(block);
        } else if (field == kPicture) {
            if (n > 0) {
                const QByteArrayView block = in.read(n);
                // Either keeps the raw bytes undecoded or decodes them now. A decode that fails
                // leaves the picture null, but its bytes are still consumed.
                if (!decodePicture) {
                    profile.pictureData = block.toByteArray();
                } else {
                    QImage picture;
                    if (picture.loadFromData(block))
                        profile.picture = picture;
                }
            }
        } else {
            // Not a field of the format: step over its block so later ones stay aligned.
            in.skip(n);
        }
    }
    return profile;
}

// Uppercase and padded to at least four digits: 26 gives "001A". Larger values give more digits,
// which is why encodeBlocks bounds ids and lengths.
QByteArray hexText(quint64 value) { return QByteArray::number(value, 16).toUpper().rightJustified(4, '0'); }

std::optional<QByteArray> encodeBlocks(const std::map<int, QByteArray>& blocks, QString* error)
{
    // Checked before anything is written, so the four-digit count stays valid.
    if (blocks.size() > size_t(kMaxIndexEntries)) {
        setError(error, QStringLiteral("too many fields"));
        return std::nullopt;
    }
    QByteArray out;
    out += kMagic.toByteArray();
    out += hexText(blocks.size());
    qsizetype total = 0;
    for (const auto& [id, block] : blocks) {
        // On any error the partly built output is discarded.
        if (id < 0 || id > 0xFFFF) {
            setError(error, QStringLiteral("field id %1 does not fit the format").arg(id));
            return std::nullopt;
        }
        if (block.size() > kMaxBlockLength) {
            setError(error, QStringLiteral("field %1 is %2 bytes long, more than %3")
                                .arg(id)
                                .arg(block.size())
                                .arg(kMaxBlockLength));
            return std::nullopt;
        }
        out += hexText(quint64(id));
        out += hexText(quint64(block.size()));
        total += block.size();
    }
    // All block bytes are counted during the index pass, so the body is appended into one
    // allocation.
    out.reserve(out.size() + total);
    for (const auto& entry : blocks)
        out += entry.second;
    return out;
}

std::optional<std::map<int, QByteArray>> profileBlocks(const CameraProfile& profile, QString* error)
{
    std::map<int, QByteArray> blocks;
    for (const int id : {kModelName, kSensorHeight, kSensorWidth, kRecordedModels, kOtherNames, kSpareValue7,
                         kFixedFocal, kFixedAperture, kPixelsHeight, kPixelsWidth}) {
        // Empty columns are left out of the file entirely.
        const QString& text = *columnText(profile, id);
        if (text.isEmpty())
            continue;
        if (isHundredthsField(id)) {
            const std::optional<quint64> value = textToHundredths(text);
            if (!value) {
                setError(error, QStringLiteral("\"%1\" is not a decimal number").arg(text));
                return std::nullopt;
            }
            // Example: "23.6" becomes 2360, written as "0938".
            blocks[id] = hexText(*value);
        } else {
            blocks[id] = text.toUtf8();
        }
    }
    // Uses the decoded picture, or else decodes the kept raw bytes. Either way it is re-encoded as
    // PNG. Raw bytes that fail to decode are left out without an error.
    QImage picture = profile.picture;
    if (picture.isNull() && !profile.pictureData.isEmpty())
        picture.loadFromData(profile.pictureData);
    if (!picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(picture)) {
            setError(error, QStringLiteral("the picture cannot be written: %1").arg(writer.errorString()));
            return std::nullopt;
        }
        blocks[kPicture] = png;
    }
    return blocks;
}

std::optional<QByteArray> encodeProfile(const CameraProfile& profile, QString* error)
{
    // An error from either step lands in *error.
    const auto blocks = profileBlocks(profile, error);
    if (!blocks)
        return std::nullopt;
    return encodeBlocks(*blocks, error);
}

} // namespace tavlor::profileformat
