// Reading a data file: any bytes give lines, and lines the program can write
// come back exactly.
#include "core/results/DataFileCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = mirubena::DataFileCodec::decodeLines(bytes);
    if (lines.size() > bytes.count('\r') + bytes.count('\n') + 1)
        std::abort();
    const auto encoded = mirubena::DataFileCodec::encodeLines(lines);
    if (!encoded)
        std::abort(); // the fuzzer runs where the code page is there
    if (encoded->replacedRows.isEmpty() && mirubena::DataFileCodec::decodeLines(encoded->bytes) != lines)
        std::abort();
    return 0;
}
