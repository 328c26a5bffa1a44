#include "core/chooser/PictureLoading.h"

#include "core/chooser/JpegScans.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace mirubena {

namespace {

// Bytes of the largest image the reader will allocate, at four bytes a
// pixel. Qt's JPEG reader decodes at 1/2, 1/4 or 1/8 scale, the smallest that
// still covers the requested size; other formats are decoded whole and shrunk
// afterwards.
qint64 decodedBytes(QImageReader &reader, QSize stored, QSize decodedSize)
{
    QSize allocated = stored;
    if (decodedSize.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const int longest = qMax(decodedSize.width(), decodedSize.height());
        allocated = QSize(qMax(longest, (stored.width() + 7) / 8), qMax(longest, (stored.height() + 7) / 8));
    }
    return qint64(allocated.width()) * allocated.height() * 4;
}

// The size a bitmap's header claims, read by hand: Qt's reader gives no
// size for a header past its own limits, only a failure.
QSize bitmapHeaderSize(QIODevice *device)
{
    const QByteArray header = device->peek(26);
    if (header.size() < 26 || !header.startsWith("BM"))
        return {};
    const qint32 width = qFromLittleEndian<qint32>(header.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(header.constData() + 22); // negative: stored top down
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return {};
    return QSize(width, qAbs(height));
}

bool startsLikeJpeg(QIODevice *device)
{
    return device->peek(2) == QByteArrayLiteral("\xFF\xD8");
}

LoadedPicture read(QIODevice *device, QSize decodedSize)
{
    if (startsLikeJpeg(device)) {
        const qint64 start = device->pos();
        const int scans = countJpegScans(*device);
        if (scans > MaxJpegScans)
            return {{}, PictureProblem::TooManyScans};
        if (!device->seek(start))
            return {{}, PictureProblem::Damaged};
    }

    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const QSize bitmap = bitmapHeaderSize(device);
    if (limit > 0 && qint64(bitmap.width()) * bitmap.height() * 4 > limit)
        return {{}, PictureProblem::TooLarge};

    QImageReader reader(device);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {{}, PictureProblem::NotPicture};
    const QSize stored = reader.size(); // before the camera's rotation
    if (stored.isValid() && limit > 0 && decodedBytes(reader, stored, decodedSize) > limit)
        return {{}, PictureProblem::TooLarge};
    if (decodedSize.isValid()) {
        // The scaled size applies before the rotation: a picture turned a
        // quarter is decoded with its sides swapped, to come out upright.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        reader.setScaledSize(quarterTurn ? decodedSize.transposed() : decodedSize);
    }
    LoadedPicture loaded;
    loaded.image = reader.read();
    if (loaded.image.isNull())
        loaded.problem = reader.error() == QImageReader::UnsupportedFormatError ? PictureProblem::NotPicture
                                                                                : PictureProblem::Damaged;
    return loaded;
}

} // namespace

LoadedPicture loadPicture(const QString &path, QSize decodedSize)
{
    if (!QFileInfo::exists(path))
        return {{}, PictureProblem::NotFound};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, PictureProblem::NoAccess}; // it is there, so it may not be read
    return read(&file, decodedSize);
}

LoadedPicture loadPicture(QIODevice *device, QSize decodedSize)
{
    return read(device, decodedSize);
}

QString pictureProblemMessage(PictureProblem problem, const QString &fileName)
{
    switch (problem) {
    case PictureProblem::None:
        return {};
    case PictureProblem::NotFound:
        return QStringLiteral("「%1」が見つかりません。消されたか、名前が変わった可能性があります")
            .arg(fileName);
    case PictureProblem::NoAccess:
        return QStringLiteral("「%1」は読めません（アクセス権がありません）。ほかの画像を選んで下さい")
            .arg(fileName);
    case PictureProblem::NotPicture:
        return QStringLiteral("「%1」は画像ではありません。BMP か JPEG の画像を選んで下さい").arg(fileName);
    case PictureProblem::Damaged:
        return QStringLiteral(
                   "「%1」は画像として読み込めません（ファイルが壊れています）。ほかの画像を選んで下さい")
            .arg(fileName);
    case PictureProblem::TooLarge:
        return QStringLiteral("「%1」は大きすぎます。もっと小さな画像を選んで下さい").arg(fileName);
    case PictureProblem::TooManyScans:
        return QStringLiteral(
                   "「%1」は大きすぎます（JPEG のスキャンが %2 を超えています）。ほかの画像を選んで下さい")
            .arg(fileName)
            .arg(MaxJpegScans);
    }
    return {};
}

QImage stretchToView(const QImage &picture, QSize viewSize)
{
    if (picture.isNull() || viewSize.isEmpty())
        return {};
    if (picture.size() == viewSize)
        return picture.convertToFormat(QImage::Format_RGB32);
    return picture.scaled(viewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace mirubena
