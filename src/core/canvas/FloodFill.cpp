#include "core/canvas/FloodFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mirubena {

namespace {

// A run x1..x2 on row y whose neighbours on row y + dy are still to be scanned.
struct Segment
{
    int y;
    int x1;
    int x2;
    int dy;
};

// One bit per pixel: set once the fill has painted it. Only pixels that show
// the fill colour ever need asking, since painting is what gives a pixel
// that colour.
class VisitedBits
{
public:
    VisitedBits(int width, int height)
        : m_wordsPerRow((qsizetype(width) + 63) / 64)
        , m_words(m_wordsPerRow * height, 0)
    {
    }

    bool test(int x, int y) const { return (m_words[y * m_wordsPerRow + (x >> 6)] >> (x & 63)) & 1; }

    void setRange(int y, int x1, int x2)
    {
        std::uint64_t *row = m_words.data() + y * m_wordsPerRow;
        const int first = x1 >> 6;
        const int last = x2 >> 6;
        const std::uint64_t fromX1 = ~std::uint64_t(0) << (x1 & 63);
        const std::uint64_t toX2 = ~std::uint64_t(0) >> (63 - (x2 & 63));
        if (first == last) {
            row[first] |= fromX1 & toX2;
            return;
        }
        row[first] |= fromX1;
        for (int w = first + 1; w < last; ++w)
            row[w] = ~std::uint64_t(0);
        row[last] |= toX2;
    }

private:
    qsizetype m_wordsPerRow;
    std::vector<std::uint64_t> m_words;
};

// Paints the run of pixels from x on that are open without asking the
// visited bits (neither transparent, nor the border, nor the fill colour) and
// returns where it stopped. Four pixels at a time where SSE2 is there: this
// loop is nearly all of the time a large fill takes.
int paintPlainRun(QRgb *line, int x, int end, QRgb border, QRgb fill, QRgb painted)
{
#ifdef __SSE2__
    const __m128i rgb = _mm_set1_epi32(0x00ffffff);
    const __m128i borders = _mm_set1_epi32(int(border));
    const __m128i fills = _mm_set1_epi32(int(fill));
    const __m128i paints = _mm_set1_epi32(int(painted));
    const __m128i zero = _mm_setzero_si128();
    auto stops = [&](__m128i p) {
        const __m128i colour = _mm_and_si128(p, rgb);
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(colour, borders), _mm_cmpeq_epi32(colour, fills)),
                            _mm_cmpeq_epi32(_mm_andnot_si128(rgb, p), zero));
    };
    for (; x + 8 <= end; x += 8) {
        auto *at = reinterpret_cast<__m128i *>(line + x);
        if (_mm_movemask_epi8(_mm_or_si128(stops(_mm_loadu_si128(at)), stops(_mm_loadu_si128(at + 1)))))
            break;
        _mm_storeu_si128(at, paints);
        _mm_storeu_si128(at + 1, paints);
    }
    for (; x + 4 <= end; x += 4) {
        auto *at = reinterpret_cast<__m128i *>(line + x);
        if (_mm_movemask_epi8(stops(_mm_loadu_si128(at))))
            break;
        _mm_storeu_si128(at, paints);
    }
#endif
    for (; x < end; ++x) {
        const QRgb p = line[x];
        if (p < 0x01000000 || (p & 0x00ffffff) == border || (p & 0x00ffffff) == fill)
            break;
        line[x] = painted;
    }
    return x;
}

} // namespace

// Segment fill after Heckbert's seed fill: each filled run looks at the row
// it goes on to, and back at the row it came from only where it reaches past
// its parent, so a pixel is read about twice and written once.
//
// Pixels are painted in their final colour straight away. A pixel that
// already had the fill colour must still be walked through, so a pixel of
// that colour is open unless the visited bits say this fill painted it.
QRect boundedFloodFill(QImage &image, QPoint seed, QRgb fillColour, QRgb borderColour)
{
    const int width = image.width();
    const int height = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height)
        return {};

    const QRgb border = borderColour & 0x00ffffff;
    const QRgb fill = fillColour & 0x00ffffff;
    const QRgb painted = fillColour | 0xff000000;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };
    // Fully transparent pixels are left alone, as they always were.
    auto paintable = [&](QRgb p) { return (p & 0xff000000) != 0 && (p & 0x00ffffff) != border; };

    if (!paintable(row(seed.y())[seed.x()]))
        return {};

    VisitedBits visited(width, height);
    auto open = [&](QRgb p, int x, int y) {
        return paintable(p) && ((p & 0x00ffffff) != fill || !visited.test(x, y));
    };

    std::vector<Segment> work;
    auto push = [&](int y, int x1, int x2, int dy) {
        if (y + dy >= 0 && y + dy < height)
            work.push_back({y, x1, x2, dy});
    };
    push(seed.y(), seed.x(), seed.x(), 1);      // the row below the seed, in case
    push(seed.y() + 1, seed.x(), seed.x(), -1); // the seed's own row, taken first

    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    while (!work.empty()) {
        const Segment s = work.back(); // a copy: push below may reallocate
        work.pop_back();
        const int y = s.y + s.dy;
        QRgb *line = row(y);

        int x = s.x1;
        while (x >= 0 && open(line[x], x, y)) {
            line[x] = painted;
            --x;
        }
        int left = x + 1;
        bool runOpen = x < s.x1; // the segment's start was open: a run is under way
        if (runOpen) {
            if (left < s.x1)
                push(y, left, s.x1 - 1, -s.dy); // leak back on the left
            x = s.x1 + 1;
        }
        do {
            if (runOpen) {
                for (;;) {
                    x = paintPlainRun(line, x, width, border, fill, painted);
                    if (x >= width || !open(line[x], x, y))
                        break;
                    line[x++] = painted; // had the fill colour already
                }
                // The run's own pixels were tested before any of them was
                // painted, so marking them afterwards is soon enough.
                visited.setRange(y, left, x - 1);
                minX = std::min(minX, left);
                maxX = std::max(maxX, x - 1);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                push(y, left, x - 1, s.dy);
                if (x > s.x2 + 1)
                    push(y, s.x2 + 1, x - 1, -s.dy); // leak back on the right
            }
            // Skip to the next open pixel still under the segment.
            for (++x; x <= s.x2 && !open(line[x], x, y); ++x) {
            }
            left = x;
            runOpen = true;
        } while (x <= s.x2);
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

} // namespace mirubena
