// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace tavlor {

// One figure a photo records: its value, or why there is none, and where it was read.
struct PhotoFigure {
    std::optional<double> value;
    QString text;   // the value as shown: "50 mm", "f/2.8", "2.4 m"
    QString source; // where it was read: "the Exif focal length", "the Canon maker note"
    QString absent; // why there is no value: "not recorded by this camera", "recorded as 0 (unknown)"
};

// What Tavlor reads of a photo: the camera that took it, the lens settings and the focus distance
// it recorded, the figures that give its sensor size, and a small picture of it. Metadata only:
// the image itself is decoded only for the small picture, and only where the file embeds none.
struct PhotoFacts {
    QString problem; // why nothing was read; the rest is empty when set
    QString make;    // trimmed of the spaces and NULs cameras pad it with
    QString model;
    QString lens;                              // the lens's own name where the file gives one
    PhotoFigure focal;                         // mm
    PhotoFigure aperture;                      // f-number
    PhotoFigure focal35;                       // the 35 mm equivalent focal length, mm
    PhotoFigure distance;                      // the focus distance, m
    std::optional<double> nearFocus, farFocus; // where the camera gives the focus as a span, m
    PhotoFigure sensorWidth;                   // mm, from the focal-plane resolution; absent says why not used
    PhotoFigure sensorHeight;                  // mm, the same along the short side
    int pixelWidth = 0;                        // the image's size as the file records it
    int pixelHeight = 0;
    QImage preview; // the small picture, at most kPreviewSide on its long side
};

inline constexpr int kPreviewSide = 320;
// The largest file read: the whole file is read into memory before its metadata is parsed.
inline constexpr qint64 kLargestPhoto = qint64(2) * 1024 * 1024 * 1024;

// The file-name suffixes of the photos Tavlor reads, lower case, without the dot: JPEG, TIFF, the
// raw files, and HEIF and CR3 where the installed exiv2 reads them.
QStringList photoSuffixes();

// Sets the metadata library up: its log muted, its XMP parser started, every file type it knows
// enabled. Once, on the GUI thread, before the first read.
void preparePhotoReading();

// The facts of the photo held in `bytes`; never throws, whatever the bytes.
PhotoFacts readPhoto(const char* bytes, std::size_t size, bool withPreview = true);

// The facts of the photo at `path`: refused without being opened when it is no regular file,
// and when it is larger than kLargestPhoto; never waits on a pipe or a device.
PhotoFacts readPhotoFile(const QString& path);

} // namespace tavlor
