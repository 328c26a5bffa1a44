#include "core/measurement/OutlineCorrection.h"

#include "core/canvas/PackedColor.h"

#include <QPoint>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace mirubena {

namespace {

constexpr QRgb Green = Packed::toRgb(Packed::Green) & RGB_MASK;
constexpr QRgb Red = Packed::toRgb(Packed::Red) & RGB_MASK;

// The regions a black pixel can go to, as bits, so that ties add up.
enum Region : unsigned { Neither = 1, RedRegion = 2, GreenRegion = 4 };

// A non-black pixel's region.
unsigned regionOf(QRgb rgb)
{
    return rgb == Red ? RedRegion : rgb == Green ? GreenRegion : Neither;
}

// Black pixels are shared out in sixths, so halves and thirds stay whole.
struct Shares
{
    long long red = 0;
    long long green = 0;

    void give(unsigned regions)
    {
        const long long each = 6 / std::popcount(regions);
        if (regions & RedRegion)
            red += each;
        if (regions & GreenRegion)
            green += each;
    }
};

// The canvas's pixels as the search reads them.
struct Pixels
{
    const uchar *bits;
    qsizetype stride;
    int width;
    int height;

    // Beyond the edge is neither region; 0 stands for black.
    unsigned regionAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return Neither;
        const QRgb rgb = reinterpret_cast<const QRgb *>(bits + y * stride)[x] & RGB_MASK;
        return rgb == 0 ? 0 : regionOf(rgb);
    }
};

// How far the quick search around a black pixel looks, in pixels. A pen of
// width w leaves every black pixel within about w / 2 of a coloured one.
constexpr int LocalReach = 8;

// Offsets within LocalReach, nearest first, in groups of equal distance.
struct Neighbourhood
{
    std::vector<QPoint> offsets;
    std::vector<int> groupEnds;
};

const Neighbourhood &neighbourhood()
{
    static const Neighbourhood rings = [] {
        constexpr int reach2 = LocalReach * LocalReach;
        std::vector<std::vector<QPoint>> byDistance(reach2 + 1);
        for (int dy = -LocalReach; dy <= LocalReach; ++dy)
            for (int dx = -LocalReach; dx <= LocalReach; ++dx)
                if (const int d2 = dx * dx + dy * dy; d2 > 0 && d2 <= reach2)
                    byDistance[d2].push_back(QPoint(dx, dy));
        Neighbourhood n;
        for (const auto &group : byDistance) {
            if (group.empty())
                continue;
            n.offsets.insert(n.offsets.end(), group.begin(), group.end());
            n.groupEnds.push_back(int(n.offsets.size()));
        }
        return n;
    }();
    return rings;
}

// The regions of the nearest non-black pixels to the black pixel (x, y), or
// 0 when none lies within LocalReach.
unsigned nearestRegions(const Pixels &pixels, int x, int y)
{
    const Neighbourhood &n = neighbourhood();
    int begin = 0;
    for (const int end : n.groupEnds) {
        unsigned found = 0;
        for (int i = begin; i < end; ++i)
            found |= pixels.regionAt(x + n.offsets[i].x(), y + n.offsets[i].y());
        if (found)
            return found;
        begin = end;
    }
    return 0;
}

// One dimension of the exact squared Euclidean distance transform (lower
// envelope of parabolas): d[q] = min over p of (q - p)² + f[p].
void distanceAlong(const std::vector<double> &f, std::vector<double> &d, std::vector<int> &v,
                   std::vector<double> &z)
{
    const int n = int(f.size());
    constexpr double infinity = std::numeric_limits<double>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -infinity;
    z[1] = infinity;
    for (int q = 1; q < n; ++q) {
        if (f[q] == infinity)
            continue;
        for (;;) {
            const int p = v[k];
            if (f[p] == infinity) {
                // A first site that is no site at all gives way at once.
                v[k] = q;
                z[k] = -infinity;
                z[k + 1] = infinity;
                break;
            }
            const double s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
            if (s <= z[k] && k > 0) {
                --k;
                continue;
            }
            if (s <= z[k]) {
                v[k] = q;
                z[k + 1] = infinity;
                break;
            }
            ++k;
            v[k] = q;
            z[k] = s;
            z[k + 1] = infinity;
            break;
        }
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const int p = v[k];
        d[q] = f[p] == infinity ? infinity : double(q - p) * (q - p) + f[p];
    }
}

// Squared distance from every pixel to the nearest pixel of one region, on
// the canvas with a ring of "neither" around it (beyond the edge). Indexed
// (y + 1) * (width + 2) + (x + 1).
std::vector<double> squaredDistances(const Pixels &pixels, unsigned region)
{
    const int w = pixels.width + 2;
    const int h = pixels.height + 2;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> field(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            field[std::size_t(y) * w + x] = pixels.regionAt(x - 1, y - 1) == region ? 0 : infinity;

    const int longest = std::max(w, h);
    std::vector<double> f, d(longest);
    std::vector<int> v(longest);
    std::vector<double> z(longest + 1);
    f.reserve(longest);
    for (int x = 0; x < w; ++x) {
        f.assign(h, 0);
        d.resize(h);
        for (int y = 0; y < h; ++y)
            f[y] = field[std::size_t(y) * w + x];
        distanceAlong(f, d, v, z);
        for (int y = 0; y < h; ++y)
            field[std::size_t(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        f.assign(field.begin() + std::ptrdiff_t(y) * w, field.begin() + std::ptrdiff_t(y + 1) * w);
        d.resize(w);
        distanceAlong(f, d, v, z);
        std::copy(d.begin(), d.end(), field.begin() + std::ptrdiff_t(y) * w);
    }
    return field;
}

// The black pixels the quick search could not settle (inside a blot wider
// than its reach): exact distances to each region over the whole canvas.
void shareFarPixels(const Pixels &pixels, const std::vector<QPoint> &far, Shares &shares)
{
    const std::vector<double> toNeither = squaredDistances(pixels, Neither);
    const std::vector<double> toRed = squaredDistances(pixels, RedRegion);
    const std::vector<double> toGreen = squaredDistances(pixels, GreenRegion);
    const int w = pixels.width + 2;
    for (const QPoint &p : far) {
        const std::size_t i = std::size_t(p.y() + 1) * w + (p.x() + 1);
        const double nearest = std::min({toNeither[i], toRed[i], toGreen[i]});
        unsigned regions = 0;
        if (toNeither[i] == nearest)
            regions |= Neither;
        if (toRed[i] == nearest)
            regions |= RedRegion;
        if (toGreen[i] == nearest)
            regions |= GreenRegion;
        shares.give(regions);
    }
}

// Pixels per block of the counting pass: wide enough for the compiler to
// count a block with vector instructions, narrow enough that the few blocks an
// outline crosses are cheap to look at again.
constexpr int Block = 16;

} // namespace

CorrectedAreas correctedPixelAreas(const QImage &input)
{
    const QImage canvas = input.depth() == 32 ? input : input.convertToFormat(QImage::Format_RGB32);
    const Pixels pixels{canvas.constBits(), canvas.bytesPerLine(), canvas.width(), canvas.height()};
    long long green = 0, red = 0;
    Shares shares;
    std::vector<QPoint> far;

    const auto shareBlack = [&](const QRgb *row, int from, int to, int y) {
        for (int x = from; x < to; ++x) {
            if ((row[x] & RGB_MASK) != 0)
                continue;
            if (const unsigned regions = nearestRegions(pixels, x, y))
                shares.give(regions);
            else
                far.push_back(QPoint(x, y));
        }
    };

    for (int y = 0; y < pixels.height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        int g = 0, r = 0;
        int x = 0;
        for (; x + Block <= pixels.width; x += Block) {
            int blockGreen = 0, blockRed = 0, blockBlack = 0;
            for (int i = 0; i < Block; ++i) {
                const QRgb p = row[x + i] & RGB_MASK;
                blockGreen += p == Green;
                blockRed += p == Red;
                blockBlack += p == 0;
            }
            g += blockGreen;
            r += blockRed;
            if (blockBlack)
                shareBlack(row, x, x + Block, y);
        }
        for (int i = x; i < pixels.width; ++i) {
            const QRgb p = row[i] & RGB_MASK;
            g += p == Green;
            r += p == Red;
        }
        shareBlack(row, x, pixels.width, y);
        green += g;
        red += r;
    }
    if (!far.empty())
        shareFarPixels(pixels, far, shares);
    return {double(green) + double(shares.green) / 6.0, double(red) + double(shares.red) / 6.0};
}

std::optional<double> correctedSpecimenArea(const CorrectedAreas &areas, double referenceValue)
{
    if (!(areas.green > 0) || !(areas.red > 0))
        return std::nullopt;
    const double area = areas.green / areas.red * referenceValue;
    if (!std::isfinite(area))
        return std::nullopt;
    return area;
}

} // namespace mirubena
