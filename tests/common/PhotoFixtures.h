// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Photos made on the spot: a JPEG written by Qt, then the tags a camera would record written
// into it with exiv2's own writing API.
#include "ExivVersion.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace tavlor {

// Tag key and value as exiv2 reads them from text: "Exif.Photo.FNumber" = "28/10".
using PhotoTags = QList<QPair<QString, QString>>;

// Writes `image` as a JPEG to `path` with `tags` (and, with `thumbnail`, an embedded preview of
// thumbnail's size). False when the picture or its metadata could not be written.
inline bool writePhoto(const QString& path, const PhotoTags& tags, const QImage& image, QSize thumbnail = {})
{
    if (!image.save(path, "JPEG", 85))
        return false;
    if (tags.isEmpty() && thumbnail.isEmpty())
        return true;
    try {
        exiv::ImagePtr photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        photo->readMetadata();
        Exiv2::ExifData& exif = photo->exifData();
        for (const auto& [key, text] : tags) {
            const Exiv2::ExifKey k(key.toStdString());
            auto value = Exiv2::Value::create(k.defaultTypeId());
            if (value->read(text.toStdString()) == 0) {
                exif.add(k, value.get());
                continue;
            }
            // exiv2 0.28 reads an unsigned rational's text as signed numbers and refuses
            // 4294967295/1, the infinity cameras record: such a value is made from its numbers.
            const QStringList parts = text.split(QLatin1Char('/'));
            bool numerator = false;
            bool denominator = false;
            Exiv2::URationalValue rational;
            if (k.defaultTypeId() == Exiv2::unsignedRational && parts.size() == 2)
                rational.value_.emplace_back(parts[0].toUInt(&numerator), parts[1].toUInt(&denominator));
            if (!numerator || !denominator)
                return false;
            exif.add(k, &rational);
        }
        if (!thumbnail.isEmpty()) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.scaled(thumbnail).save(&buffer, "JPEG", 80);
            Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()),
                                                    exiv::ByteCount(jpeg.size()));
        }
        photo->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The same with a picture of colour ramps of `size`.
inline bool writePhoto(const QString& path, const PhotoTags& tags, QSize size = {96, 64}, QSize thumbnail = {})
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return writePhoto(path, tags, image, thumbnail);
}

} // namespace tavlor
