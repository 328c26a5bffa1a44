#include "FloodFill.h"

#include <vector>

namespace {

struct Span
{
    int y;
    int x1;
    int x2;
};

struct Seed
{
    int x;
    int y;
};

} // namespace

// Scanline fill. While it runs, painted pixels carry the fill colour with a
// zero alpha byte: RGB32 pixels are always opaque, so such a pixel can only be
// one this fill already visited, and regions that already have the fill colour
// are still walked through. The spans are made opaque at the end.
//
// Cost: each pixel is read about three times (its own row and the two rows
// that look at it) and written twice.
QRect boundedFloodFill(QImage &image, QPoint seed, QRgb fillColour, QRgb borderColour)
{
    const int width = image.width();
    const int height = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height)
        return {};

    const QRgb border = borderColour & 0x00ffffff;
    const QRgb visiting = fillColour & 0x00ffffff;
    auto row = [&](int y) { return reinterpret_cast<QRgb *>(image.scanLine(y)); };
    auto open = [&](QRgb p) { return (p & 0xff000000) != 0 && (p & 0x00ffffff) != border; };

    if (!open(row(seed.y())[seed.x()]))
        return {};

    std::vector<Seed> work;
    std::vector<Span> spans;
    work.push_back({seed.x(), seed.y()});
    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();

    // Pushes the start of every open run in row y between x1 and x2.
    auto scanRow = [&](int y, int x1, int x2) {
        const QRgb *line = row(y);
        int x = x1;
        while (x <= x2) {
            while (x <= x2 && !open(line[x]))
                ++x;
            if (x > x2)
                break;
            work.push_back({x, y});
            while (x <= x2 && open(line[x]))
                ++x;
        }
    };

    while (!work.empty()) {
        const Seed s = work.back(); // a copy: push_back below may reallocate
        work.pop_back();
        QRgb *line = row(s.y);
        if (!open(line[s.x]))
            continue;
        int x1 = s.x;
        while (x1 > 0 && open(line[x1 - 1]))
            --x1;
        int x2 = s.x;
        while (x2 + 1 < width && open(line[x2 + 1]))
            ++x2;
        for (int x = x1; x <= x2; ++x)
            line[x] = visiting;
        spans.push_back({s.y, x1, x2});
        minX = std::min(minX, x1);
        maxX = std::max(maxX, x2);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
        if (s.y > 0)
            scanRow(s.y - 1, x1, x2);
        if (s.y + 1 < height)
            scanRow(s.y + 1, x1, x2);
    }

    const QRgb opaque = fillColour | 0xff000000;
    for (const Span &span : spans) {
        QRgb *line = row(span.y);
        std::fill(line + span.x1, line + span.x2 + 1, opaque);
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}
