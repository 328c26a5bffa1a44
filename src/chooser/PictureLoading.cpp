/*
 * Reads a picture file, applying its stored orientation, giving the image or the reader's error
 * text.
 */
#include "PictureLoading.h"

#include <QImageReader>

LoadedPicture loadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    LoadedPicture loaded;
    loaded.image = reader.read();
    if (loaded.image.isNull())
        loaded.error = reader.errorString();
    return loaded;
}
