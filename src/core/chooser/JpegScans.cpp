/*
 * Follows a JPEG's marker structure over feeds split anywhere. Each partial position, such as just
 * after a 0xFF, between the two length bytes, or part-way through a segment's skip, is kept in
 * members, so a marker split over two chunks still counts. countJpegScans feeds a whole buffer at
 * once; walkJpeg reads the device in chunks of FilePieceBytes and stops as soon as the count is
 * settled.
 */
#include "core/chooser/JpegScans.h"

#include "core/FilePieces.h"

#include <QIODevice>

#include <cstring>

namespace mirubena {

namespace {

constexpr unsigned char MarkerPrefix = 0xFF;
constexpr unsigned char Soi = 0xD8;
constexpr unsigned char Eoi = 0xD9;
constexpr unsigned char Sos = 0xDA;
constexpr unsigned char Tem = 0x01;

// Markers that stand alone, with no length after them.
bool standsAlone(unsigned char code)
{
    return code == 0x00 || code == Tem || (code >= 0xD0 && code <= Soi); // stuffing, TEM, RST0..7, SOI
}

} // namespace

void JpegScanCounter::feed(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        switch (m_state) {
        case State::Soi1:
            // The first two bytes must be 0xFF 0xD8; any other byte ends the walk with no scans.
            m_state = *p++ == MarkerPrefix ? State::Soi2 : State::Done;
            break;
        case State::Soi2:
            m_state = *p++ == Soi ? State::Scanning : State::Done;
            break;
        case State::Scanning: {
            // Between segments and inside entropy-coded data alike, only the
            // next 0xFF can start a marker.
            const void *ff = std::memchr(p, MarkerPrefix, size_t(end - p));
            if (!ff)
                return;
            p = static_cast<const unsigned char *>(ff) + 1;
            m_state = State::AfterFF;
            break;
        }
        case State::AfterFF: {
            const unsigned char code = *p++;
            if (code == MarkerPrefix)
                break; // fill byte
            if (code == Eoi) {
                m_reachedEnd = true;
                m_state = State::Done;
            } else if (standsAlone(code))
                m_state = State::Scanning;
            else {
                // SOS is counted when its marker appears; its header is skipped by its length, and
                // its entropy data is then searched in Scanning.
                if (code == Sos)
                    ++m_scans;
                m_state = State::Length1;
            }
            break;
        }
        case State::Length1:
            m_lengthHigh = *p++;
            m_state = State::Length2;
            break;
        case State::Length2: {
            // The length is big-endian and counts its own two bytes: 0x00 0x10 gives 16, so 14
            // bytes are skipped.
            const int length = m_lengthHigh << 8 | *p++;
            // A length below its own two bytes is corrupt; look for the next marker.
            m_skip = length >= 2 ? length - 2 : 0;
            m_state = m_skip > 0 ? State::Skipping : State::Scanning;
            break;
        }
        case State::Skipping: {
            // A skip may span several feeds; m_skip carries what is left over to the next one.
            const qsizetype step = qMin(m_skip, qsizetype(end - p));
            p += step;
            m_skip -= step;
            if (m_skip == 0)
                m_state = State::Scanning;
            break;
        }
        case State::Done:
            return;
        }
    }
}

int countJpegScans(QByteArrayView bytes)
{
    JpegScanCounter counter;
    counter.feed(bytes);
    return counter.scans();
}

JpegWalk walkJpeg(QIODevice &device, int stopAbove)
{
    JpegScanCounter counter;
    char chunk[FilePieceBytes];
    // With a stopAbove of 500, reading goes on until scan 501 is found, enough to report too many
    // without reading the rest.
    while (!counter.finished() && counter.scans() <= stopAbove) {
        const qint64 got = device.read(chunk, sizeof chunk);
        // A read error or the end of the data ends the walk; the flags then tell whether the
        // stream was whole.
        if (got <= 0)
            break;
        counter.feed(QByteArrayView(chunk, got));
    }
    return {counter.scans(), counter.reachedEnd(), counter.endsAfterAScan()};
}

} // namespace mirubena
