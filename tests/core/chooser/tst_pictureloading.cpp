#include "core/chooser/JpegScans.h"
#include "core/chooser/PictureLoading.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace mirubena;

namespace {

const QSize view(455, 399); // the load view's surface

// A picture whose left half is red and right half blue, as a JPEG.
QByteArray halvesJpeg(QSize size, QImage::Format format = QImage::Format_RGB888)
{
    QImage image(size, format);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes;
}

// The JPEG with an APP1 Exif segment right after SOI that holds only the
// orientation tag (big-endian TIFF, one IFD entry). Qt's writer cannot store
// an orientation, cameras always do.
QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);          // header, IFD at offset 8
    tiff += QByteArray("\x00\x01", 2);                         // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8); // Orientation, SHORT, count 1
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xFF);
    tiff += QByteArray(2, '\0'); // value padding
    tiff += QByteArray(4, '\0'); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char((payload.size() + 2) >> 8);
    app1 += char((payload.size() + 2) & 0xFF);
    return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

// A real JPEG's header followed by `scans` tiny scans of one component.
QByteArray manyScans(int scans)
{
    const QByteArray jpeg = halvesJpeg(QSize(8, 8));
    QByteArray bytes = jpeg.left(jpeg.indexOf("\xFF\xDA"));
    for (int i = 0; i < scans; ++i)
        bytes += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x55", 11);
    return bytes + QByteArray("\xFF\xD9", 2);
}

// A 32-bit bitmap of 4 x 2 pixels, left half red and right half blue, with
// the given header length (108: BITMAPV4HEADER, 124: BITMAPV5HEADER), its
// colour masks and an alpha mask, and every pixel's fourth byte set to
// `alpha`. Paint programs write such files with the fourth byte left zero.
QByteArray bitmapWithAlpha(quint32 headerLength, char alpha)
{
    QByteArray pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            pixels += (x < 2 ? QByteArray("\x00\x00\xFF", 3) : QByteArray("\xFF\x00\x00", 3)) + alpha;
    }
    QByteArray header(14 + int(headerLength), '\0');
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, header.data() + at); };
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, header.data() + at); };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, quint32(header.size() + pixels.size()));
    put32(10, quint32(header.size()));
    put32(14, headerLength);
    put32(18, 4);
    put32(22, 2);
    put16(26, 1);
    put16(28, 32);
    put32(30, 3); // BI_BITFIELDS
    put32(34, quint32(pixels.size()));
    put32(54, 0x00FF0000); // red, green, blue and alpha masks
    put32(58, 0x0000FF00);
    put32(62, 0x000000FF);
    put32(66, 0xFF000000);
    return header + pixels;
}

// The picture as a progressive JPEG, its data in several scans.
QByteArray progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A bitmap file around the given header (from its length field on) and
// pixel data, with `between` bytes (palette, masks) after the header.
QByteArray bitmapFile(const QByteArray &header, const QByteArray &between, const QByteArray &pixels)
{
    QByteArray file("BM", 2);
    const quint32 offset = quint32(14 + header.size() + between.size());
    file += QByteArray(12, '\0');
    qToLittleEndian(quint32(offset + pixels.size()), file.data() + 2);
    qToLittleEndian(offset, file.data() + 10);
    return file + header + between + pixels;
}

// A BITMAPINFOHEADER of the given sides, depth, compression and number of
// palette entries (0: as many as the depth allows).
QByteArray infoHeader(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                      quint32 colours = 0)
{
    QByteArray header(40, '\0');
    qToLittleEndian(quint32(40), header.data());
    qToLittleEndian(width, header.data() + 4);
    qToLittleEndian(height, header.data() + 8);
    qToLittleEndian(quint16(1), header.data() + 12);
    qToLittleEndian(bitsPerPixel, header.data() + 14);
    qToLittleEndian(compression, header.data() + 16);
    qToLittleEndian(colours, header.data() + 32);
    return header;
}

const QByteArray redAndBlueEntries("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8); // palette: 0 red, 1 blue

// A compressed bitmap of 8 x `rows` pixels, each row the given runs (four
// red and four blue pixels) ended by its end-of-row code, the picture by its
// end code: RLE8 (compression 1) or RLE4 (2).
QByteArray rleHalves(int rows, const QByteArray &row, quint32 compression = 1)
{
    QByteArray runs;
    for (int y = 0; y < rows; ++y)
        runs += row + QByteArray("\x00\x00", 2);
    runs += QByteArray("\x00\x01", 2);
    return bitmapFile(infoHeader(8, rows, compression == 1 ? 8 : 4, compression, 2), redAndBlueEntries, runs);
}

QByteArray rle8Halves(int rows)
{
    return rleHalves(rows, QByteArray("\x04\x00\x04\x01", 4));
}

// An OS/2 bitmap (the 12-byte core header, 16-bit sides) of 4 x 2 pixels at
// 24 bits, left half red and right half blue.
QByteArray os2Halves()
{
    QByteArray header(12, '\0');
    qToLittleEndian(quint32(12), header.data());
    qToLittleEndian(quint16(4), header.data() + 4);
    qToLittleEndian(quint16(2), header.data() + 6);
    qToLittleEndian(quint16(1), header.data() + 8);
    qToLittleEndian(quint16(24), header.data() + 10);
    const QByteArray row("\x00\x00\xFF\x00\x00\xFF\xFF\x00\x00\xFF\x00\x00", 12);
    return bitmapFile(header, {}, row + row);
}

// A 24-bit bitmap of 3 x 2 pixels: nine bytes of colour and three of
// padding to each row.
QByteArray paddedRows()
{
    const QByteArray row = QByteArray(9, '\x80') + QByteArray(3, '\0');
    return bitmapFile(infoHeader(3, 2, 24, 0), {}, row + row);
}

// The picture in another format Qt writes.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool near(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) < 40 && qAbs(qGreen(pixel) - qGreen(colour)) < 40 &&
           qAbs(qBlue(pixel) - qBlue(colour)) < 40;
}

// The bytes loaded as the file 葉っぱ.jpg.
Outcome<QImage> loadBytes(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return loadPicture(&buffer, QStringLiteral("葉っぱ.jpg"), view);
}

} // namespace

class TestPictureLoading : public QObject
{
    Q_OBJECT

private slots:
    // A phone photo decodes at the view's size, far below the allocation
    // limit that its full size would pass.
    void largePhotoLoadsAtTheViewSize()
    {
        const QSize photo(8000, 6000);
        QVERIFY(qint64(photo.width()) * photo.height() * 4 > qint64(QImageReader::allocationLimit()) << 20);
        const Outcome<QImage> loaded = loadBytes(halvesJpeg(photo));
        QCOMPARE(loaded.message(), QString());
        QCOMPARE(loaded->size(), view);
        QVERIFY(near(loaded->pixel(10, 200), qRgb(255, 0, 0)));
        QVERIFY(near(loaded->pixel(444, 200), qRgb(0, 0, 255)));
    }

    // Stored 80 x 40 with its left half red; the camera says the stored
    // picture is to be turned a quarter clockwise, so upright the red half
    // is on top.
    void rotatedPhotoComesOutUprightAndFillsTheView_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        QTest::newRow("6: quarter turn clockwise") << 6 << qRgb(255, 0, 0) << qRgb(0, 0, 255);
        QTest::newRow("8: quarter turn anticlockwise") << 8 << qRgb(0, 0, 255) << qRgb(255, 0, 0);
    }
    void rotatedPhotoComesOutUprightAndFillsTheView()
    {
        QFETCH(int, orientation);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const Outcome<QImage> loaded =
            loadBytes(withOrientation(halvesJpeg(QSize(80, 40)), quint16(orientation)));
        QCOMPARE(loaded.message(), QString());
        QCOMPARE(loaded->size(), view);
        QVERIFY(near(loaded->pixel(227, 10), top));
        QVERIFY(near(loaded->pixel(227, 388), bottom));
    }

    // Each refusal names the file and says why, in words a pupil can act on.
    void problemsAreToldWithTheFileAndTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString notPicture = QStringLiteral("は画像ではありません。BMP か JPEG の画像を選んで下さい");
        const QString tooManyScans =
            QStringLiteral("は大きすぎます（JPEG のスキャンが %1 を超えています）").arg(MaxJpegScans);
        QTest::newRow("text") << QByteArray("Dear teacher, this is not a picture.") << notPicture;
        QTest::newRow("zero bytes") << QByteArray() << notPicture;
        QTest::newRow("huge bitmap header")
            << TestPictures::hugeBmpHeader()
            << QStringLiteral("は大きすぎます。もっと小さな画像を選んで下さい");
        QTest::newRow("JPEG cut after its header")
            << halvesJpeg(QSize(64, 64)).left(200) << QStringLiteral("は途中で切れています");
        QTest::newRow("three thousand scans") << manyScans(3000) << tooManyScans;
        QTest::newRow("one past the scan limit") << manyScans(MaxJpegScans + 1) << tooManyScans;
        const QString endsEarly = QStringLiteral("は途中で切れています");
        QTest::newRow("RLE8 bitmap cut in half")
            << rle8Halves(16).left(rle8Halves(16).size() / 2) << endsEarly;
        QTest::newRow("RLE4 bitmap cut in half")
            << rleHalves(16, QByteArray("\x04\x00\x04\x11", 4), 2).chopped(40) << endsEarly;
        QTest::newRow("bitmap short of its last row's padding") << paddedRows().chopped(2) << endsEarly;
        QTest::newRow("4-bit bitmap with an empty palette")
            << bitmapFile(infoHeader(4, 2, 4, 0), {}, QByteArray("\x01\x10\0\0\x10\x01\0\0", 8))
            << QStringLiteral("は画像として読み込めません（ファイルが壊れています）");
        // Runs that leave pixels unwritten: Qt shows whatever memory held there.
        const QString damaged = QStringLiteral("は画像として読み込めません（ファイルが壊れています）");
        QTest::newRow("RLE8 bitmap whose end code comes after two of four rows")
            << bitmapFile(infoHeader(8, 4, 8, 1, 2), redAndBlueEntries,
                          QByteArray("\x04\x00\x04\x01\x00\x00\x04\x00\x04\x01\x00\x00\x00\x01", 14))
            << damaged;
        QTest::newRow("RLE8 bitmap whose row ends after half its pixels")
            << rleHalves(4, QByteArray("\x04\x00", 2)) << damaged;
        QTest::newRow("RLE8 bitmap that jumps over pixels")
            << rleHalves(2, QByteArray("\x04\x00\x00\x02\x04\x00", 6)) << damaged;
        // 8-bit pixels 0 and 5 beside a palette of two colours.
        QTest::newRow("8-bit bitmap naming a colour past its palette")
            << bitmapFile(infoHeader(4, 1, 8, 0, 2), redAndBlueEntries, QByteArray("\x00\x05\x00\x00", 4))
            << damaged;
        QTest::newRow("JPEG cut inside its picture data")
            << halvesJpeg(QSize(64, 64)).chopped(20) << endsEarly;
        // A PNG's signature and nothing of the picture after it.
        QTest::newRow("PNG with broken data")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\x7f')
            << QStringLiteral("は画像として読み込めません（ファイルが壊れています）");
    }
    void problemsAreToldWithTheFileAndTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Outcome<QImage> loaded = loadBytes(bytes);
        QVERIFY(!loaded);
        QVERIFY2(loaded.message().startsWith(QStringLiteral("「葉っぱ.jpg」") + reason),
                 qPrintable(loaded.message()));
    }

    // At the limit the scans reach the decoder, which finds no picture data in them.
    void scanLimitItselfIsDecoded()
    {
        QCOMPARE(countJpegScans(manyScans(MaxJpegScans)), MaxJpegScans);
        QVERIFY(!loadBytes(manyScans(MaxJpegScans)).message().contains(QStringLiteral("スキャン")));
    }

    // A copy stopped a third of the way: Qt's own reader takes both files,
    // filling the missing rows with grey or black, so the loader refuses them.
    // The picture is busy enough for its JPEG data to outweigh the headers.
    void pictureCutShortIsRefused_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) * 5 % 256));
        }
        QTest::newRow("JPEG") << encoded(picture, "JPEG");
        QTest::newRow("progressive JPEG") << progressiveJpeg(picture);
        QTest::newRow("bitmap") << encoded(picture, "BMP");
    }
    void pictureCutShortIsRefused()
    {
        QFETCH(QByteArray, whole);
        const QByteArray third = whole.left(whole.size() / 3);
        QVERIFY(!QImage::fromData(third).isNull()); // the fixture is one Qt would show
        const Outcome<QImage> loaded = loadBytes(third);
        QVERIFY(!loaded);
        QVERIFY2(loaded.message().contains(QStringLiteral("途中で切れています")),
                 qPrintable(loaded.message()));
        QCOMPARE(loadBytes(whole).message(), QString());
    }

    // Whole pictures of kinds the loader reads by hand before Qt decodes them:
    // each shows red on the left and blue on the right.
    void wholePicturesLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("JPEG without its end marker") << halvesJpeg(QSize(64, 64)).chopped(2);
        QImage halves(64, 64, QImage::Format_RGB32);
        halves.fill(Qt::blue);
        QPainter(&halves).fillRect(0, 0, 32, 64, Qt::red);
        QTest::newRow("progressive JPEG without its end marker") << progressiveJpeg(halves).chopped(2);
        QTest::newRow("OS/2 bitmap") << os2Halves();
        QTest::newRow("RLE8 bitmap") << rle8Halves(16);
        // Four pixels stored as they are, then a run of four.
        QTest::newRow("RLE8 bitmap with stored pixels")
            << rleHalves(16, QByteArray("\x00\x04\x00\x00\x00\x00\x04\x01", 8));
        QTest::newRow("RLE4 bitmap") << rleHalves(16, QByteArray("\x04\x00\x04\x11", 4), 2);
    }
    void wholePicturesLoad()
    {
        QFETCH(QByteArray, bytes);
        const Outcome<QImage> loaded = loadBytes(bytes);
        QCOMPARE(loaded.message(), QString());
        const QImage shown = stretchToView(loaded.value(), view);
        QVERIFY(near(shown.pixel(10, 200), qRgb(255, 0, 0)));
        QVERIFY(near(shown.pixel(444, 200), qRgb(0, 0, 255)));
    }

    // Windows shows a bitmap by its colours, whatever its fourth bytes say.
    void bitmapShowsItsColoursWhateverItsAlpha_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("V4 header, alpha all zero") << bitmapWithAlpha(108, '\x00');
        QTest::newRow("V5 header, alpha all zero") << bitmapWithAlpha(124, '\x00');
        QTest::newRow("V4 header, alpha half") << bitmapWithAlpha(108, '\x80');
    }
    void bitmapShowsItsColoursWhateverItsAlpha()
    {
        QFETCH(QByteArray, bytes);
        const Outcome<QImage> loaded = loadBytes(bytes);
        QCOMPARE(loaded.message(), QString());
        QCOMPARE(loaded->size(), view);
        const QImage shown = stretchToView(loaded.value(), view);
        QVERIFY(near(shown.pixel(10, 200), qRgb(255, 0, 0)));
        QVERIFY(near(shown.pixel(444, 200), qRgb(0, 0, 255)));
    }

    // Where a picture of another format is transparent, the white of the
    // page shows through, not black.
    void transparentPictureLiesOnWhite()
    {
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(0, 0, 2, 2, Qt::red);
        const Outcome<QImage> loaded = loadBytes(encoded(picture, "PNG"));
        QCOMPARE(loaded.message(), QString());
        const QImage shown = stretchToView(loaded.value(), view);
        QVERIFY(near(shown.pixel(10, 200), qRgb(255, 0, 0)));
        QVERIFY(near(shown.pixel(444, 200), qRgb(255, 255, 255)));
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
        QCOMPARE(loadPicture(missing, view).message(),
                 QStringLiteral("「gone.jpg」が見つかりません。消されたか、名前が変わった可能性があります"));
        // Windows opens a device for such a name, written by another system.
        const QString device = dir.filePath(QStringLiteral("CON.bmp"));
#ifdef Q_OS_WIN
        QCOMPARE(loadPicture(device, view).message(),
                 QStringLiteral(
                     "「CON.bmp」は Windows では機器の名前（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9）"
                     "なので開けません。ほかのシステムで名前を変えてから選んで下さい"));
#else
        QFile deviceFile(device);
        QVERIFY(deviceFile.open(QIODevice::WriteOnly));
        deviceFile.write(halvesJpeg(QSize(8, 8)));
        deviceFile.close();
        QCOMPARE(loadPicture(device, view).message(), QString()); // a file like any other here
#endif

#ifdef Q_OS_UNIX
        // Readable by its owner only; root reads anything, so the test reads
        // as nobody for a moment.
        const QString locked = dir.filePath(QStringLiteral("locked.jpg"));
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(halvesJpeg(QSize(8, 8)));
        file.close();
        QFile::setPermissions(dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(locked, QFile::WriteOwner);
        const bool root = geteuid() == 0;
        if (root)
            QVERIFY(seteuid(65534) == 0);
        const QString message = loadPicture(locked, view).message();
        if (root)
            QVERIFY(seteuid(0) == 0);
        QCOMPARE(
            message,
            QStringLiteral("「locked.jpg」は読めません（アクセス権がありません）。ほかの画像を選んで下さい"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestPictureLoading)
#include "tst_pictureloading.moc"
