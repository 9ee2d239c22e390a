// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <map>
#include <optional>

namespace tavlor {

// A profile file: the magic, a hexadecimal-text count N, N index entries of a field id and a
// block length (4 + 4 hexadecimal digits), then the field blocks back to back in ascending id
// order. Every number in the header is text, so byte order plays no role.
namespace profileformat {

inline constexpr QByteArrayView kMagic{"KROV/DATA"};

// Field ids of the format.
enum FieldId : int {
    kModelName = 2,
    kSensorHeight = 3,   // hundredths of a millimetre, hexadecimal text
    kSensorWidth = 4,    // hundredths of a millimetre, hexadecimal text
    kRecordedModels = 5, // UTF-8 text, names separated by "|"
    kOtherNames = 6,     // UTF-8 text, names separated by "|"
    kSpareValue7 = 7,    // hundredths, hexadecimal text
    kFixedFocal = 9,
    kFixedAperture = 10,
    kPixelsHeight = 11, // decimal text
    kPixelsWidth = 12,  // decimal text
    kPicture = 16,      // bytes of an ordinary image file
};

inline constexpr int kMaxBlockLength = 0xFFFF;
inline constexpr int kMaxIndexEntries = 0xFFFF;

// The most bytes of a file the reader can ever look at: the header, the largest index, and one
// block of the largest length for each id up to the picture (blocks of later ids are never
// read). Anything past this may be left unread.
inline constexpr qsizetype kMaxUsefulBytes =
    qsizetype(kMagic.size()) + 4 + 8 * qsizetype(kMaxIndexEntries) + (kPicture + 1) * qsizetype(kMaxBlockLength);

// Reads characters as a hexadecimal number from the first one, stopping at the first character
// that is not a hexadecimal digit; no digit gives 0. Saturates instead of wrapping.
quint64 parseHex(QByteArrayView text);

// value / 100 as plain decimal text with a point and no trailing zeros: 2400 -> "24",
// 3520 -> "35.2", 617 -> "6.17".
QString hundredthsToText(quint64 value);

// The inverse for the writer: a non-negative decimal number ("24", "35.2", "6.17") to the
// nearest whole hundredth, halves rounding up. Nothing for anything else.
std::optional<quint64> textToHundredths(QStringView text);

// Whether the bytes start with the magic.
bool hasMagic(QByteArrayView bytes);

// Reads one profile file. `bytes` is the whole file (or its first kMaxUsefulBytes).
// A file without the magic gives an unlisted row that carries only `row`. A file shorter than
// its index reads what is there: texts end early, hexadecimal fields parse as far as they go.
// Blocks of ids the format does not know are stepped over by their length.
// With `decodePicture` false the picture's bytes are kept in pictureData for cameraPicture()
// to decode when the picture is first shown.
CameraProfile parseProfile(QByteArrayView bytes, const QString& kind, int row, bool decodePicture = true);

// Writes a profile file from its blocks, ids ascending. Fails (with a reason in `error`) when
// an id or a block length does not fit the format.
std::optional<QByteArray> encodeBlocks(const std::map<int, QByteArray>& blocks, QString* error = nullptr);

// The blocks that describe `profile`'s fields (listed, kind and row are the loader's and are
// not stored). Empty fields are left out; the picture is stored as PNG. Fails when a
// millimetre value is not a decimal number.
std::optional<std::map<int, QByteArray>> profileBlocks(const CameraProfile& profile, QString* error = nullptr);

// profileBlocks followed by encodeBlocks: parseProfile(encodeProfile(p)) gives p's fields back.
std::optional<QByteArray> encodeProfile(const CameraProfile& profile, QString* error = nullptr);

// Upper-case hexadecimal text of at least four digits, as the header and the millimetre
// blocks are written.
QByteArray hexText(quint64 value);

} // namespace profileformat
} // namespace tavlor
