/*
 * Checks three ways of counting a JPEG's scans on hand-built byte streams: countJpegScans over a
 * whole array, a JpegScanCounter fed piece by piece, and walkJpeg reading a device. The counter
 * and the walk also report whether EOI ended the walk. The helpers build each stream from marker
 * segments.
 */
#include "core/chooser/JpegScans.h"

#include <QBuffer>
#include <QTest>

using namespace mirubena;

namespace {

QByteArray segment(quint8 code, const QByteArray &payload)
{
    // The stored length counts its own two bytes, high byte first, so a six-byte payload is stored
    // as 00 08.
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF") + char(code) + char(length >> 8) + char(length & 0xFF) + payload;
}

// A scan header for one component, then a few bytes of entropy-coded data.
QByteArray scan(const QByteArray &data)
{
    // The explicit size keeps the zero bytes that a C string would cut short; the scan data
    // follows outside the segment's length.
    return segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6)) + data;
}

const QByteArray soi("\xFF\xD8", 2);
const QByteArray eoi("\xFF\xD9", 2);
const QByteArray frame = segment(0xC2, QByteArray("\x08\x00\x08\x00\x08\x01\x01\x11\x00", 9));

} // namespace

class TestJpegScans : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("reachedEnd");
        QTest::newRow("one scan") << soi + frame + scan("\x12\x34") + eoi << 1 << true;
        QTest::newRow("stuffed FF00 stays in the scan")
            << soi + frame + scan(QByteArray("\xFF\x00\xFF\x00", 4)) + eoi << 1 << true;
        // Restart markers FF D0 to FF D7 do not end the scan.
        QTest::newRow("restart markers stay in the scan")
            << soi + frame + scan("\x01\xFF\xD0\x02\xFF\xD7") + eoi << 1 << true;
        // The fill FFs before the next marker are skipped, so the second SOS still counts.
        QTest::newRow("fill bytes before a marker")
            << soi + frame + scan("\x01") + "\xFF\xFF\xFF" + scan("\x02") + eoi << 2 << true;
        // An SOS code inside a segment's payload is data, not a scan.
        QTest::newRow("FFDA inside a comment")
            << soi + segment(0xFE, "\xFF\xDA\xFF\xDA") + frame + scan("\x01") + eoi << 1 << true;
        QTest::newRow("nothing counted after EOI")
            << soi + frame + scan("\x01") + eoi + scan("\x01") << 1 << true;
        QTest::newRow("not a JPEG") << QByteArray("BM") + scan("\x01") << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
        // The SOS marker is counted even though its length is cut off.
        QTest::newRow("cut inside a length") << soi + frame + QByteArray("\xFF\xDA\x00", 3) << 1 << false;
        QTest::newRow("length below two")
            << soi + QByteArray("\xFF\xE1\x00\x01", 4) + scan("\x01") + eoi << 1 << true;
        QByteArray many = soi + frame;
        for (int i = 0; i < 3000; ++i)
            many += scan("\x55");
        QTest::newRow("three thousand scans") << many + eoi << 3000 << true;
        // A copy stopped half-way: the walk never meets EOI.
        QTest::newRow("cut inside the scan data") << soi + frame + scan("\x12\x34\x56") << 1 << false;
        QTest::newRow("cut inside a segment") << soi + segment(0xFE, "a comment").chopped(3) << 0 << false;
        // A lone FF at the end reaches no end of the file.
        QTest::newRow("cut between FF and its code") << soi + frame + scan("\x12") + "\xFF" << 1 << false;
        // An embedded thumbnail's EOI lies inside its segment and ends nothing.
        QTest::newRow("EOI inside a segment only")
            << soi + segment(0xE1, soi + eoi) + frame + scan("\x01") << 1 << false;
    }
    void counts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, scans);
        QFETCH(bool, reachedEnd);
        QCOMPARE(countJpegScans(bytes), scans);
        // Fed a byte at a time, the walk ends in the same place.
        JpegScanCounter counter;
        // Feeding one byte per call tests every split point, so the counter must keep its place
        // between calls.
        for (char c : bytes)
            counter.feed(QByteArrayView(&c, 1));
        QCOMPARE(counter.scans(), scans);
        QCOMPARE(counter.reachedEnd(), reachedEnd);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const JpegWalk walk = walkJpeg(buffer);
        QCOMPARE(walk.scans, scans);
        QCOMPARE(walk.reachedEnd, reachedEnd);
    }

    void deviceStopsPastTheLimit()
    {
        QByteArray bytes = soi + frame;
        for (int i = 0; i < 100000; ++i)
            bytes += scan("\x55");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // With a limit of 10 the walk gives up once past it, reporting more than 10 scans rather
        // than all 100000.
        const int counted = walkJpeg(buffer, 10).scans;
        QVERIFY(counted > 10);
        QVERIFY(buffer.pos() < bytes.size()); // refused without reading the whole file
    }
};

QTEST_GUILESS_MAIN(TestJpegScans)
#include "tst_jpegscans.moc"
