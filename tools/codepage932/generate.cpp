// Writes the code page 932 table the program carries, from Windows' own
// conversion (no best fit, invalid bytes refused): cross-compile with
// x86_64-w64-mingw32-g++-posix and run on Windows or under Wine,
//   generate.exe > src/core/results/CodePage932Table.inc
// Every line is one run: FROM TO COUNT (in hexadecimal but the count),
// FROM + i converting to TO + i.
//   D(bytes, unit, count)  bytes read: a single byte (below 0x100) or a
//                          lead and trail byte pair (lead * 256 + trail)
//   E(unit, bytes, count)  a UTF-16 code unit written, where it is not the
//                          lowest byte sequence that reads as it
// Byte sequences and code units not listed have no conversion.
//   generate.exe --listing
// prints instead every single byte and every lead and trail byte pair, what
// it reads as and how that is written back (see tst_codepage932).
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The UTF-16 code unit the bytes read as, or -1.
int decode(const char *bytes, int length)
{
    wchar_t out[4];
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, length, out, 4);
    return n == 1 ? int(out[0]) : -1;
}

// The bytes the code unit is written as (one or two, as a number), or -1.
int encode(wchar_t unit)
{
    char out[4];
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &unit, 1, out, 4, nullptr, &usedDefault);
    if (usedDefault || n < 1 || n > 2)
        return -1;
    return n == 1 ? int(static_cast<unsigned char>(out[0]))
                  : int(static_cast<unsigned char>(out[0])) << 8 | static_cast<unsigned char>(out[1]);
}

void runs(const char *kind, const std::map<int, int> &pairs)
{
    auto it = pairs.begin();
    while (it != pairs.end()) {
        const int from = it->first, to = it->second;
        int count = 1;
        auto next = std::next(it);
        while (next != pairs.end() && next->first == from + count && next->second == to + count) {
            ++count;
            ++next;
        }
        std::printf("%s(%04X,%04X,%d)\n", kind, from, to, count);
        it = next;
    }
}

// One line of the listing: the bytes, the code units they read as, and the
// bytes those are written as, in hexadecimal; "-" where a conversion fails.
void listingLine(const char *bytes, int length)
{
    for (int i = 0; i < length; ++i)
        std::printf("%02X", static_cast<unsigned char>(bytes[i]));
    wchar_t units[4];
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, length, units, 4);
    if (n <= 0) {
        std::printf(" - -\n");
        return;
    }
    std::printf(" ");
    for (int i = 0; i < n; ++i)
        std::printf("%s%04X", i ? "+" : "", unsigned(units[i]));
    char back[8];
    BOOL usedDefault = FALSE;
    const int m = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, units, n, back, 8, nullptr, &usedDefault);
    if (m <= 0 || usedDefault) {
        std::printf(" -\n");
        return;
    }
    std::printf(" ");
    for (int i = 0; i < m; ++i)
        std::printf("%02X", static_cast<unsigned char>(back[i]));
    std::printf("\n");
}

int listing()
{
    for (int b = 0; b < 256; ++b) {
        const char one[1] = {char(b)};
        listingLine(one, 1);
    }
    for (int pair = 0; pair < 0x10000; ++pair) {
        const char two[2] = {char(pair >> 8), char(pair & 0xFF)};
        listingLine(two, 2);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    _setmode(_fileno(stdout), _O_BINARY); // lines end in LF, as in the checked-in files
    if (argc == 2 && std::strcmp(argv[1], "--listing") == 0)
        return listing();
    std::map<int, int> reads;        // bytes -> unit
    std::map<int, int> lowestReader; // unit -> lowest bytes reading as it
    for (int b = 0; b < 256; ++b) {
        const char one[1] = {char(b)};
        if (IsDBCSLeadByteEx(932, BYTE(b))) {
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {char(b), char(t)};
                const int unit = decode(two, 2);
                if (unit >= 0)
                    reads[b << 8 | t] = unit;
            }
        } else {
            const int unit = decode(one, 1);
            if (unit >= 0)
                reads[b] = unit;
        }
    }
    for (const auto &[bytes, unit] : reads)
        lowestReader.try_emplace(unit, bytes);
    std::map<int, int> writes; // unit -> bytes, where not the lowest reader
    for (int unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit < 0xE000)
            continue;
        const int bytes = encode(wchar_t(unit));
        const auto lowest = lowestReader.find(unit);
        const int derived = lowest == lowestReader.end() ? -1 : lowest->second;
        if (bytes != derived) {
            if (bytes < 0)
                std::fprintf(stderr, "U+%04X reads from 0x%X but is not written\n", unit, derived);
            else
                writes[unit] = bytes;
        }
    }
    std::printf("// Code page 932 as Windows converts it; written by tools/codepage932/generate.cpp.\n");
    runs("D", reads);
    runs("E", writes);
    return 0;
}
