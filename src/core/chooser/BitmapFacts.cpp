#include "core/chooser/BitmapFacts.h"

#include "core/FilePieces.h"

#include <QIODevice>
#include <QtEndian>
#include <QtNumeric>

#include <limits>

namespace mirubena {

namespace {

constexpr int FileHeaderBytes = 14;
constexpr quint32 CoreHeaderBytes = 12; // OS/2 1.x: 16-bit sides, three-byte palette entries
constexpr quint32 InfoHeaderBytes = 40; // Windows, and OS/2 2.x at full length
constexpr quint32 Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6;

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Follows the runs of an RLE8 or RLE4 picture fed in pieces, to its end
// code or past its last row, and notes whether the runs leave any pixel
// unwritten: a row ended early, a jump, or the end code before the last row.
class RunWalk
{
public:
    RunWalk(bool fourBit, int columns, int rows)
        : m_fourBit(fourBit)
        , m_columns(columns)
        , m_rows(rows)
    {
    }

    void feed(const uchar *p, const uchar *end)
    {
        while (p < end && !m_whole) {
            switch (m_state) {
            case State::Count:
                m_count = *p++;
                m_state = State::Code;
                break;
            case State::Code: {
                const uchar code = *p++;
                m_state = State::Count;
                if (m_count != 0) { // a run of one colour
                    m_column += m_count;
                    break;
                }
                if (code == 0) { // end of the row
                    m_gaps |= m_column < m_columns;
                    nextRows(1);
                } else if (code == 1) { // end of the picture
                    m_gaps |= m_row < m_rows - 1 || (m_row == m_rows - 1 && m_column < m_columns);
                    m_whole = true;
                } else if (code == 2) {
                    m_state = State::DeltaX;
                } else { // pixels stored as they are, padded to two bytes
                    m_column += code;
                    m_skip = m_fourBit ? (code + 1) / 2 : code;
                    m_skip += m_skip & 1;
                    m_state = State::Skip;
                }
                break;
            }
            case State::DeltaX:
                m_gaps |= *p != 0;
                m_column += *p++;
                m_state = State::DeltaY;
                break;
            case State::DeltaY:
                m_gaps |= *p != 0;
                m_row += *p++;
                if (m_row >= m_rows)
                    m_whole = true;
                m_state = State::Count;
                break;
            case State::Skip: {
                const qint64 step = qMin(m_skip, qint64(end - p));
                p += step;
                m_skip -= step;
                if (m_skip == 0)
                    m_state = State::Count;
                break;
            }
            }
        }
    }
    bool whole() const { return m_whole; }
    bool gaps() const { return m_gaps; }

private:
    void nextRows(int rows)
    {
        m_row += rows;
        m_column = 0;
        if (m_row >= m_rows)
            m_whole = true;
    }

    enum class State { Count, Code, DeltaX, DeltaY, Skip };
    bool m_fourBit;
    qint64 m_columns;
    int m_rows;
    State m_state = State::Count;
    uchar m_count = 0;
    qint64 m_skip = 0;
    int m_row = 0;
    qint64 m_column = 0;
    bool m_whole = false;
    bool m_gaps = false;
};

// Walks the runs from the data's start; the device is left where it was.
RunWalk walkRuns(QIODevice &device, qint64 dataStart, bool fourBit, QSize size)
{
    RunWalk walk(fourBit, size.width(), size.height());
    const qint64 start = device.pos();
    if (!device.seek(start + dataStart))
        return walk;
    uchar piece[FilePieceBytes];
    while (!walk.whole()) {
        const qint64 got = device.read(reinterpret_cast<char *>(piece), sizeof piece);
        if (got <= 0)
            break;
        walk.feed(piece, piece + got);
    }
    device.seek(start);
    return walk;
}

} // namespace

BitmapFacts inspectBitmap(QIODevice &device)
{
    const QByteArray header = device.peek(FileHeaderBytes + 4 + 36);
    if (header.size() < FileHeaderBytes + 4 + 8 || !header.startsWith("BM"))
        return {};
    const quint32 headerBytes = u32(header, 14);
    const quint32 offset = u32(header, 10);
    BitmapFacts bitmap;
    quint16 bitsPerPixel = 0;
    quint32 compression = Uncompressed;
    qint64 paletteEntryBytes = 4;
    qint64 paletteStart = FileHeaderBytes + qint64(headerBytes);
    bool topDown = false;
    if (headerBytes == CoreHeaderBytes) {
        const quint16 width = u16(header, 18), height = u16(header, 20);
        if (width == 0 || height == 0)
            return {};
        bitmap.size = QSize(width, height);
        bitsPerPixel = u16(header, 24);
        paletteEntryBytes = 3;
    } else {
        const qint32 width = qint32(u32(header, 18));
        const qint32 height = qint32(u32(header, 22)); // negative: stored top down
        if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
            return {};
        bitmap.size = QSize(width, qAbs(height));
        topDown = height < 0;
        if (headerBytes < InfoHeaderBytes || header.size() < 34)
            return bitmap; // a short OS/2 2.x header: its other fields may be missing
        bitsPerPixel = u16(header, 28);
        compression = u32(header, 30);
        if (headerBytes == InfoHeaderBytes && compression == BitFields)
            paletteStart += 12; // the colour masks follow the header
        else if (headerBytes == InfoHeaderBytes && compression == AlphaBitFields)
            paletteStart += 16;
    }
    if (bitsPerPixel == 0 || bitsPerPixel > 32)
        return bitmap;

    // Indexed pixels need at least one colour between the header and the data.
    if (bitsPerPixel <= 8 && offset >= paletteStart && offset - paletteStart < paletteEntryBytes)
        bitmap.noPalette = true;

    if (device.isSequential())
        return bitmap;
    const qint64 available = device.size() - device.pos();
    if ((compression == Rle8 && bitsPerPixel == 8) || (compression == Rle4 && bitsPerPixel == 4)) {
        // Runs are stored bottom up only; a reader refuses them otherwise.
        if (!topDown) {
            const RunWalk walk = walkRuns(device, offset, compression == Rle4, bitmap.size);
            bitmap.endsEarly = !walk.whole();
            bitmap.leavesPixelsOut = walk.gaps();
        }
        return bitmap;
    }
    if (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields)
        return bitmap;
    // Each row is padded to four bytes, the last one too (Qt reads it so).
    const qint64 stride = (qint64(bitmap.size.width()) * bitsPerPixel + 31) / 32 * 4;
    qint64 rows = 0;
    bitmap.endsEarly = qMulOverflow(stride, qint64(bitmap.size.height()), &rows) ||
                       rows > std::numeric_limits<qint64>::max() - offset || available < offset + rows;
    return bitmap;
}

} // namespace mirubena
