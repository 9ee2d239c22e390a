// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace tavlor {

// Pictures with masks. A mask is a grey-level image of the picture's size: black is opaque,
// white transparent, and grey g gives an opacity of 1 - g/255. In memory a masked picture is a
// premultiplied ARGB image whose alpha is 255 - g; a mask on its own is a Grayscale8 image.

// A new opaque picture: white, fully opaque.
QImage newOpaquePicture(QSize size);

// A new mask that leaves the whole picture opaque (all black) or transparent (all white).
QImage newMask(QSize size, bool transparent);

// The mask of a picture: grey = 255 - alpha.
QImage maskOf(const QImage& picture);

// `picture` with `mask` as its mask: each pixel's opacity becomes 1 - g/255, replacing the
// picture's own. The mask must have the picture's size; a missing part leaves pixels opaque.
QImage withMask(const QImage& picture, const QImage& mask);

// The same, with the picture changed where it is: an opaque premultiplied picture keeps its
// memory (a working picture reused from one pass to the next).
void setMask(QImage& picture, const QImage& mask);

} // namespace tavlor
