// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the photo the screen-reader test opens: a body of the camera list, a lens setting
// and a focus distance, as a camera records them.
#include "PhotoFixtures.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const tavlor::PhotoTags tags = {{"Exif.Image.Make", "SONY"},
                                    {"Exif.Image.Model", "ILCE-7M3"},
                                    {"Exif.Photo.FocalLength", "85/1"},
                                    {"Exif.Photo.FNumber", "18/10"},
                                    {"Exif.Photo.SubjectDistance", "32/10"}};
    return tavlor::writePhoto(QString::fromLocal8Bit(argv[1]), tags, QSize(600, 400)) ? 0 : 1;
}
