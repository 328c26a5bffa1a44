// Counting a JPEG's scans before decoding: any bytes, fed whole or split at
// any point, give the same count and the same end, and never read outside
// the input.
#include "core/chooser/JpegScans.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace mirubena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    JpegScanCounter wholeCounter;
    wholeCounter.feed(bytes);
    const int whole = wholeCounter.scans();
    // A scan needs at least its marker and length: four bytes.
    if (whole < 0 || qsizetype(whole) * 4 > bytes.size())
        std::abort();
    const qsizetype split = size > 0 ? qsizetype(data[0]) % (bytes.size() + 1) : 0;
    JpegScanCounter counter;
    counter.feed(bytes.first(split));
    counter.feed(bytes.sliced(split));
    if (counter.scans() != whole || counter.reachedEnd() != wholeCounter.reachedEnd())
        std::abort();
    // The end is an EOI marker: two bytes at least after SOI.
    if (wholeCounter.reachedEnd() && bytes.size() < 4)
        std::abort();
    return 0;
}
