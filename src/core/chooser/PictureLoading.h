#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace mirubena {

struct LoadedPicture
{
    QImage image;  // null when the file could not be decoded
    QString error; // the decoder's reason; the chooser's message names the file instead
};

// Reads a picture file with any format Qt can decode, turned upright as the
// camera recorded it. Huge images are refused by the reader's allocation
// limit rather than exhausting memory.
LoadedPicture loadPicture(const QString &path);
LoadedPicture loadPicture(QIODevice *device);

// The picture stretched over a view of the given size, aspect not kept, in
// the view's own pixel format.
QImage stretchToView(const QImage &picture, QSize viewSize);

} // namespace mirubena
