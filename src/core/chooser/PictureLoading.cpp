#include "core/chooser/PictureLoading.h"

#include "core/chooser/JpegScans.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <QtNumeric>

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

struct BitmapHeader
{
    QSize size;             // invalid when the header gives none
    qint64 bytesNeeded = 0; // from the header's start to the last pixel's byte; 0 when unknown
};

// What a bitmap's header claims, read by hand: Qt's reader gives no size
// for a header past its own limits, only a failure, and takes a file cut
// short without any, leaving the missing rows black.
BitmapHeader bitmapHeader(QIODevice *device)
{
    const QByteArray header = device->peek(34);
    if (header.size() < 26 || !header.startsWith("BM"))
        return {};
    const qint32 width = qFromLittleEndian<qint32>(header.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(header.constData() + 22); // negative: stored top down
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return {};
    BitmapHeader bitmap;
    bitmap.size = QSize(width, qAbs(height));
    if (header.size() < 34 || qFromLittleEndian<quint32>(header.constData() + 14) < 40)
        return bitmap; // an old OS/2 header, whose fields lie elsewhere
    // Only uncompressed rows have a length known from the header: each row
    // is padded to four bytes, the last one too (Qt reads it so).
    const quint32 offset = qFromLittleEndian<quint32>(header.constData() + 10);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(header.constData() + 28);
    const quint32 compression = qFromLittleEndian<quint32>(header.constData() + 30);
    constexpr quint32 Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
    const bool plainRows =
        compression == Uncompressed || compression == BitFields || compression == AlphaBitFields;
    if (!plainRows || bitsPerPixel == 0 || bitsPerPixel > 32)
        return bitmap;
    const qint64 stride = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
    qint64 rows = 0;
    if (qMulOverflow(stride, qint64(bitmap.size.height()), &rows) ||
        rows > std::numeric_limits<qint64>::max() - offset)
        bitmap.bytesNeeded = std::numeric_limits<qint64>::max();
    else
        bitmap.bytesNeeded = offset + rows;
    return bitmap;
}

// The reader's format names for a Windows bitmap.
bool isBitmap(const QByteArray &format)
{
    return format == "bmp" || format == "dib";
}

// Windows shows a bitmap by its colours and ignores the fourth byte of its
// pixels, which many programs leave at zero; a transparent picture of
// another format is laid on white, the colour of the page it was drawn for.
QImage opaque(const QImage &image, bool bitmap)
{
    if (!image.hasAlphaChannel())
        return image;
    if (bitmap)
        return image.convertToFormat(QImage::Format_RGB32);
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, image);
    return page;
}

bool startsLikeJpeg(QIODevice *device)
{
    return device->peek(2) == QByteArrayLiteral("\xFF\xD8");
}

// Why a picture did not load, each with its own message.
enum class PictureProblem {
    NotFound,     // no such file (also one deleted after it was listed)
    NoAccess,     // there, but may not be read
    NotPicture,   // no format Qt knows
    Damaged,      // a known format whose data cannot be decoded
    TooLarge,     // the decoded image would pass the reader's allocation limit
    TooManyScans, // a JPEG split into more scans than MaxJpegScans
    EndsEarly,    // cut short, as a copy stopped half-way leaves it
};

// The message box text for a problem with the named file.
QString message(PictureProblem problem, const QString &fileName)
{
    switch (problem) {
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
    case PictureProblem::EndsEarly:
        return QStringLiteral("「%1」は途中で切れています（コピーが終わっていないようです）。"
                              "コピーし直すか、ほかの画像を選んで下さい")
            .arg(fileName);
    }
    return {};
}

Failure failure(PictureProblem problem, const QString &fileName)
{
    return Failure{message(problem, fileName)};
}

Outcome<QImage> read(QIODevice *device, QSize decodedSize, const QString &fileName)
{
    if (startsLikeJpeg(device)) {
        const qint64 start = device->pos();
        const JpegWalk walk = walkJpeg(*device);
        if (walk.scans > MaxJpegScans)
            return failure(PictureProblem::TooManyScans, fileName);
        if (!walk.reachedEnd)
            return failure(PictureProblem::EndsEarly, fileName);
        if (!device->seek(start))
            return failure(PictureProblem::Damaged, fileName);
    }

    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const BitmapHeader bitmap = bitmapHeader(device);
    if (limit > 0 && qint64(bitmap.size.width()) * bitmap.size.height() * 4 > limit)
        return failure(PictureProblem::TooLarge, fileName);
    if (bitmap.bytesNeeded > 0 && !device->isSequential() &&
        device->size() - device->pos() < bitmap.bytesNeeded)
        return failure(PictureProblem::EndsEarly, fileName);

    QImageReader reader(device);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return failure(PictureProblem::NotPicture, fileName);
    const QSize stored = reader.size(); // before the camera's rotation
    if (stored.isValid() && limit > 0 && decodedBytes(reader, stored, decodedSize) > limit)
        return failure(PictureProblem::TooLarge, fileName);
    // A reader that cannot decode at a reduced size would shrink the picture
    // itself, and shrinking blends in the transparency that opaque() is there
    // to ignore; such pictures are shrunk below, once they are opaque.
    if (decodedSize.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The scaled size applies before the rotation: a picture turned a
        // quarter is decoded with its sides swapped, to come out upright.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        reader.setScaledSize(quarterTurn ? decodedSize.transposed() : decodedSize);
    }
    const bool bitmapFormat = isBitmap(reader.format());
    QImage image = reader.read();
    if (image.isNull())
        return failure(reader.error() == QImageReader::UnsupportedFormatError ? PictureProblem::NotPicture
                                                                              : PictureProblem::Damaged,
                       fileName);
    image = opaque(image, bitmapFormat);
    if (decodedSize.isValid() && image.size() != decodedSize)
        image = image.scaled(decodedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

Outcome<QImage> loadPicture(const QString &path, QSize decodedSize)
{
    const QString fileName = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path))
        return failure(PictureProblem::NotFound, fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(PictureProblem::NoAccess, fileName); // it is there, so it may not be read
    return read(&file, decodedSize, fileName);
}

Outcome<QImage> loadPicture(QIODevice *device, const QString &fileName, QSize decodedSize)
{
    return read(device, decodedSize, fileName);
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
