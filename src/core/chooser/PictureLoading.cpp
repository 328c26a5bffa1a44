#include "core/chooser/PictureLoading.h"

#include "core/chooser/BitmapFacts.h"
#include "core/chooser/JpegScans.h"
#include "core/chooser/SystemNames.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cstdio>
#include <optional>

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

// The reader's format names for a Windows bitmap.
bool isBitmap(const QByteArray &format)
{
    return format == "bmp" || format == "dib";
}

// Qt looks an indexed pixel's colour up in the palette unchecked: a pixel
// naming a colour past the palette's end would read beyond it.
bool coloursInPalette(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8)
        return true;
    const int colours = image.colorCount();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] >= colours)
                return false;
        }
    }
    return true;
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

// Qt's JPEG reader passes the decoder's first warning on to the log. The one
// for picture data that stops before the picture is whole tells a file cut
// short from a whole one that only lacks its end marker; it is kept out of
// the log while a picture is read. Pictures are read on one thread only.
class JpegDataWatch
{
public:
    JpegDataWatch()
    {
        s_ranOut = false;
        s_previous = qInstallMessageHandler(&watch);
    }
    ~JpegDataWatch() { qInstallMessageHandler(s_previous); }
    JpegDataWatch(const JpegDataWatch &) = delete;
    JpegDataWatch &operator=(const JpegDataWatch &) = delete;

    static bool dataRanOut() { return s_ranOut; }

private:
    static void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
            text.contains(QLatin1String("premature end of data segment"))) {
            s_ranOut = true;
            return;
        }
        if (s_previous)
            s_previous(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }

    static inline bool s_ranOut = false;
    static inline QtMessageHandler s_previous = nullptr;
};

bool startsLikeJpeg(QIODevice *device)
{
    return device->peek(2) == QByteArrayLiteral("\xFF\xD8");
}

// Why a picture did not load, each with its own message.
enum class PictureProblem {
    NotFound,     // no such file (also one deleted after it was listed)
    DeviceName,   // a name the system keeps for a device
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
    case PictureProblem::DeviceName:
        return QStringLiteral("「%1」は Windows では機器の名前（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9）"
                              "なので開けません。ほかのシステムで名前を変えてから選んで下さい")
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
    // A JPEG without its end marker is whole if its picture data is: that
    // is known for certain when the bytes stop inside a segment, else only
    // once the decoder has run out of data or not.
    bool jpegMayEndEarly = false;
    if (startsLikeJpeg(device)) {
        const qint64 start = device->pos();
        const JpegWalk walk = walkJpeg(*device);
        if (walk.scans > MaxJpegScans)
            return failure(PictureProblem::TooManyScans, fileName);
        if (!walk.reachedEnd && !walk.endsAfterAScan)
            return failure(PictureProblem::EndsEarly, fileName);
        jpegMayEndEarly = !walk.reachedEnd;
        if (!device->seek(start))
            return failure(PictureProblem::Damaged, fileName);
    }

    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const BitmapFacts bitmap = inspectBitmap(*device);
    if (limit > 0 && qint64(bitmap.size.width()) * bitmap.size.height() * 4 > limit)
        return failure(PictureProblem::TooLarge, fileName);
    if (bitmap.endsEarly)
        return failure(PictureProblem::EndsEarly, fileName);
    if (bitmap.noPalette || bitmap.leavesPixelsOut)
        return failure(PictureProblem::Damaged, fileName);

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
    std::optional<JpegDataWatch> jpegData;
    if (jpegMayEndEarly)
        jpegData.emplace();
    QImage image = reader.read();
    jpegData.reset();
    if (jpegMayEndEarly && JpegDataWatch::dataRanOut())
        return failure(PictureProblem::EndsEarly, fileName);
    if (image.isNull())
        return failure(reader.error() == QImageReader::UnsupportedFormatError ? PictureProblem::NotPicture
                                                                              : PictureProblem::Damaged,
                       fileName);
    if (!coloursInPalette(image))
        return failure(PictureProblem::Damaged, fileName);
    image = opaque(image, bitmapFormat);
    if (decodedSize.isValid() && image.size() != decodedSize)
        image = image.scaled(decodedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

Outcome<QImage> loadPicture(const QString &path, QSize decodedSize)
{
    const QString fileName = QFileInfo(path).fileName();
    if (SystemNames::reservedBySystem(fileName))
        return failure(PictureProblem::DeviceName, fileName);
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
