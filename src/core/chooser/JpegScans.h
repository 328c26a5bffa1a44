#pragma once

#include <QByteArrayView>

class QIODevice;

namespace mirubena {

// More scans than any camera, scanner or editor writes. A progressive JPEG
// may be split into thousands of tiny scans, and each one makes the decoder
// pass over the whole picture again; libjpeg-turbo's own tools stop at a
// limit of this order for the same reason.
inline constexpr int MaxJpegScans = 500;

// Counts the scans (SOS markers) of a JPEG byte stream fed in pieces of any
// size, walking the marker segments as a decoder does: segment lengths are
// skipped, and in entropy-coded data only a 0xFF followed by a marker code
// counts (0xFF00 is a stuffed byte, RST0..7 stay inside the scan, 0xFF fill
// bytes are skipped). A stream that does not start with SOI has no scans.
// Costs one memchr pass over the entropy-coded data.
class JpegScanCounter
{
public:
    void feed(QByteArrayView bytes);
    int scans() const { return m_scans; }
    // Nothing more can change the count: EOI seen, or not a JPEG at all.
    bool finished() const { return m_state == State::Done; }
    // The end-of-image marker has been seen. A stream cut short (a copy
    // stopped half-way) never reaches it, and the decoder fills the rest with
    // grey and reports success; but some writers leave the marker out of a
    // whole picture too.
    bool reachedEnd() const { return m_reachedEnd; }
    // The bytes fed so far end after a scan's header, in its picture data or
    // between the segments after it, where a whole picture may end even
    // without its end marker; not inside a segment, nor before any scan.
    bool endsAfterAScan() const { return m_scans > 0 && m_state == State::Scanning; }

private:
    enum class State { Soi1, Soi2, Scanning, AfterFF, Length1, Length2, Skipping, Done };
    State m_state = State::Soi1;
    int m_scans = 0;
    bool m_reachedEnd = false;
    qsizetype m_skip = 0;
    int m_lengthHigh = 0;
};

// The scans of a whole stream in memory.
int countJpegScans(QByteArrayView bytes);

struct JpegWalk
{
    int scans = 0;
    bool reachedEnd = false;     // see JpegScanCounter::reachedEnd
    bool endsAfterAScan = false; // see JpegScanCounter::endsAfterAScan
};

// Walks the device's stream from its current position, stopping at EOI or
// once more than `stopAbove` scans are found; the device is left where
// reading stopped.
JpegWalk walkJpeg(QIODevice &device, int stopAbove = MaxJpegScans);

} // namespace mirubena
