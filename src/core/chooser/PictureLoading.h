#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace mirubena {

// Why a picture did not load, each with its own message.
enum class PictureProblem {
    None,
    NotFound,     // no such file (also one deleted after it was listed)
    NoAccess,     // there, but may not be read
    NotPicture,   // no format Qt knows
    Damaged,      // a known format whose data cannot be decoded
    TooLarge,     // the decoded image would pass the reader's allocation limit
    TooManyScans, // a JPEG split into more scans than MaxJpegScans
    EndsEarly,    // cut short, as a copy stopped half-way leaves it
};

struct LoadedPicture
{
    QImage image;                                  // null when the file could not be decoded
    PictureProblem problem = PictureProblem::None; // why, for the message
};

// Reads a picture file with any format Qt can decode, turned upright as the
// camera recorded it. With a valid `decodedSize` the picture is decoded
// straight to that size, aspect not kept (a JPEG decodes at a reduced scale
// first, so a photo of any size costs little more than the view it fills);
// with an invalid one at its own size. Images whose decoding would pass the
// reader's allocation limit, JPEGs with too many scans, and JPEGs and plain
// bitmaps that end before their data does, are refused before any decoding.
// The picture comes out opaque: a bitmap's fourth byte is ignored, as
// Windows ignores it, and other transparent pictures are laid on white.
LoadedPicture loadPicture(const QString &path, QSize decodedSize = {});
LoadedPicture loadPicture(QIODevice *device, QSize decodedSize = {});

// The message box text for a problem with the named file.
QString pictureProblemMessage(PictureProblem problem, const QString &fileName);

// The picture stretched over a view of the given size, aspect not kept, in
// the view's own pixel format.
QImage stretchToView(const QImage &picture, QSize viewSize);

} // namespace mirubena
