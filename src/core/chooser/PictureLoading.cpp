#include "core/chooser/PictureLoading.h"

#include <QImageReader>

namespace mirubena {

namespace {

LoadedPicture read(QImageReader &reader)
{
    reader.setAutoTransform(true);
    LoadedPicture loaded;
    loaded.image = reader.read();
    if (loaded.image.isNull())
        loaded.error = reader.errorString();
    return loaded;
}

} // namespace

LoadedPicture loadPicture(const QString &path)
{
    QImageReader reader(path);
    return read(reader);
}

LoadedPicture loadPicture(QIODevice *device)
{
    QImageReader reader(device);
    return read(reader);
}

QImage stretchToView(const QImage &picture, QSize viewSize)
{
    if (picture.isNull() || viewSize.isEmpty())
        return {};
    return picture.scaled(viewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace mirubena
