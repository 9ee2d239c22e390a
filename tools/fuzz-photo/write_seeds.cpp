// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the photo fuzzer's seeds into the folder named on the command line: small JPEGs with
// the tags of the cameras the reader knows, written by Qt and exiv2 as the tests write theirs.
#include "PhotoFixtures.h"

#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The only argument is the folder. Anything else prints the usage and ends with 2, apart from
    // the 1 that a failed write gives.
    if (argc != 2) {
        std::fputs("usage: tavlor-fuzz-photo-seeds <folder>\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    using tavlor::PhotoTags;
    // Pairs a tag key with its value, both taken as Latin-1 text, in the form PhotoTags holds.
    const auto tag = [](const char* k, const char* v) {
        return qMakePair(QString::fromLatin1(k), QString::fromLatin1(v));
    };
    // Focal length and f-number are Exif rationals: 85/1 is 85 mm and 18/10 is f/1.8.
    const PhotoTags body{tag("Exif.Image.Make", "SONY"), tag("Exif.Image.Model", "ILCE-7M3"),
                         tag("Exif.Photo.FocalLength", "85/1"), tag("Exif.Photo.FNumber", "18/10"),
                         tag("Exif.Photo.LensModel", "FE 85mm F1.8")};
    // The distances sit in the maker's own keys rather than Exif.Photo, so the reader's per-maker
    // paths get a seed.
    const PhotoTags canon{tag("Exif.Image.Make", "Canon"), tag("Exif.Image.Model", "Canon EOS 6D"),
                          tag("Exif.CanonSi.SubjectDistance", "315"), tag("Exif.CanonFi.FocusDistanceUpper", "240"),
                          tag("Exif.CanonFi.FocusDistanceLower", "200")};
    const PhotoTags olympus{tag("Exif.Image.Make", "OLYMPUS CORPORATION"), tag("Exif.Image.Model", "E-M1MarkII"),
                            tag("Exif.OlympusFi.FocusDistance", "2500/1")};
    // Resolution unit 3 is centimetres in Exif. SubjectDistance is given the largest unsigned
    // 32-bit numerator, an edge value for the distance reading.
    const PhotoTags plane{tag("Exif.Photo.FocalPlaneXResolution", "62400000/23500"),
                          tag("Exif.Photo.FocalPlaneYResolution", "41600000/15600"),
                          tag("Exif.Photo.FocalPlaneResolutionUnit", "3"),
                          tag("Exif.Photo.PixelXDimension", "48"),
                          tag("Exif.Photo.PixelYDimension", "32"),
                          tag("Exif.Photo.FocalLengthIn35mmFilm", "53"),
                          tag("Exif.Photo.ApertureValue", "3/1"),
                          tag("Exif.Photo.SubjectDistance", "4294967295/1")};
    // body.jpg adds a 2.4 subject distance (240/100) to the body tags. plane.jpg joins body and
    // plane and alone asks for a 16x12 thumbnail; the others pass an empty size.
    const struct {
        const char* name;
        PhotoTags tags;
        QSize thumbnail;
    } seeds[] = {
        {"body.jpg", body + PhotoTags{tag("Exif.Photo.SubjectDistance", "240/100")}, {}},
        {"canon.jpg", canon, {}},
        {"olympus.jpg", olympus, {}},
        {"plane.jpg", body + plane, {16, 12}},
    };
    // Every seed is a 48x32 picture. The first failed write stops the run with 1, and the files
    // written before it stay.
    for (const auto& s : seeds)
        if (!tavlor::writePhoto(dir.filePath(QString::fromLatin1(s.name)), s.tags, {48, 32}, s.thumbnail)) {
            std::fprintf(stderr, "could not write %s\n", s.name);
            return 1;
        }
    return 0;
}
