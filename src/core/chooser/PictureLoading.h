#pragma once

#include "core/Outcome.h"

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace mirubena {

// Reads a picture file with any format Qt can decode, turned upright as the
// camera recorded it. With a valid `decodedSize` the picture is decoded
// straight to that size, aspect not kept (a JPEG decodes at a reduced scale
// first, so a photo of any size costs little more than the view it fills);
// with an invalid one at its own size. Images whose decoding would pass the
// reader's allocation limit, JPEGs with too many scans, bitmaps that end
// before their pixels or runs do or whose indexed colours have no palette,
// and JPEGs that stop inside a segment are refused before any decoding; a
// JPEG without its end marker is refused once the decoder runs out of its
// picture data, and taken when its data is whole.
// The picture comes out opaque: a bitmap's fourth byte is ignored, as
// Windows ignores it, and other transparent pictures are laid on white.
// A picture that does not load fails with the message naming the file and
// why: not found, a device's name on Windows, not to be read, no picture,
// damaged, too large, cut short.
Outcome<QImage> loadPicture(const QString &path, QSize decodedSize = {});
// The same from a device, the file named by fileName in the message.
Outcome<QImage> loadPicture(QIODevice *device, const QString &fileName, QSize decodedSize = {});

// The picture stretched over a view of the given size, aspect not kept, in
// the view's own pixel format.
QImage stretchToView(const QImage &picture, QSize viewSize);

} // namespace mirubena
