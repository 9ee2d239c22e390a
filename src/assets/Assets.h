// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "PictureCatalogue.h"
#include "Sound.h"

namespace tavlor {

// The picture and sound catalogue. Every accessor loads its file from resourcesFolder() on
// first use and then returns the same object on every call, so a change made through one
// result (the scene recolours the figures in place) is seen by every later caller. Callers ask
// each time and keep no copy of their own. nullptr means the file is missing or unreadable; a
// picture is tried again at the next call, the sound only once.

Sound* ButtonClick3(); // "Button Click 3.mp3"

// One accessor per picture of the catalogue (PictureCatalogue.h), named there with its file:
// background_grey() reads "background_grey.png", Next1() "Next.png", proxy_over2x()
// "proxy_over@2x.png" (device pixel ratio 2).
#define TAVLOR_DECLARE_PICTURE(accessor, file, dense, rank) QImage* accessor();
TAVLOR_PICTURES(TAVLOR_DECLARE_PICTURE)
#undef TAVLOR_DECLARE_PICTURE

// The version of a catalogue picture for a screen of `devicePixelRatio` device pixels per window
// pixel: above 1, the file's "@2x" version (device pixel ratio 2, the same size in window pixels)
// when the data folder has one; otherwise `picture` itself. Loaded on first use and kept like
// the picture; a missing "@2x" file is looked for once.
QImage* forScreen(QImage* picture, double devicePixelRatio);

// Starts reading, on a thread of its own, the pictures that start-up shows first (the splash, the
// main window's controls and its first pass), so that they are decoded while this thread sets
// up the application, the profiles and the widgets. An accessor takes its picture from there,
// waiting for it if it is being read; the result, the warning for a file that does not decode
// and the memory of a failure are the same as when the accessor reads the file itself. Call it
// once the application object exists.
void decodeStartupPicturesAhead();

// Every file of the catalogue, pictures first in catalogue order, the sound last.
QStringList assetFileNames();

// Drops every cached picture and the sound, and forgets that the sound was tried, so that a
// test starts from an empty catalogue. Pointers handed out before become invalid.
void resetAssetCacheForTesting();

// Waits until the start-up pictures are read, keeping them to be taken.
void finishDecodingAheadForTesting();

} // namespace tavlor
