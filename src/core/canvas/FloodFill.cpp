#include "core/canvas/FloodFill.h"

#include <vector>

namespace mirubena {

namespace {

// A run of filled pixels on row y, from x1 to x2.
struct Span
{
    int y;
    int x1;
    int x2;
};

// A run x1..x2 on row y whose neighbours on row y + dy are still to be scanned.
struct Segment
{
    int y;
    int x1;
    int x2;
    int dy;
};

} // namespace

// Segment fill after Heckbert's seed fill: each filled run looks at the row
// it goes on to, and back at the row it came from only where it reaches past
// its parent, so a pixel is read about twice.
//
// While it runs, painted pixels carry the fill colour with a zero alpha byte:
// RGB32 pixels are always opaque, so such a pixel can only be one this fill
// already visited, and regions that already have the fill colour are still
// walked through. The runs are made opaque at the end.
QRect boundedFloodFill(QImage &image, QPoint seed, QRgb fillColour, QRgb borderColour)
{
    const int width = image.width();
    const int height = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height)
        return {};

    const QRgb border = borderColour & 0x00ffffff;
    const QRgb visiting = fillColour & 0x00ffffff;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };
    auto open = [&](QRgb p) { return (p & 0xff000000) != 0 && (p & 0x00ffffff) != border; };

    if (!open(row(seed.y())[seed.x()]))
        return {};

    std::vector<Segment> work;
    std::vector<Span> spans;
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
        while (x >= 0 && open(line[x])) {
            line[x] = visiting;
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
                while (x < width && open(line[x])) {
                    line[x] = visiting;
                    ++x;
                }
                spans.push_back({y, left, x - 1});
                minX = std::min(minX, left);
                maxX = std::max(maxX, x - 1);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                push(y, left, x - 1, s.dy);
                if (x > s.x2 + 1)
                    push(y, s.x2 + 1, x - 1, -s.dy); // leak back on the right
            }
            // Skip to the next open pixel still under the segment.
            for (++x; x <= s.x2 && !open(line[x]); ++x) {
            }
            left = x;
            runOpen = true;
        } while (x <= s.x2);
    }

    const QRgb opaque = fillColour | 0xff000000;
    for (const Span &span : spans) {
        QRgb *line = row(span.y);
        std::fill(line + span.x1, line + span.x2 + 1, opaque);
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

} // namespace mirubena
