#include "core/measurement/OutlineCorrection.h"

#include "core/measurement/CountColours.h"

#include <QPoint>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mirubena {

namespace {

constexpr QRgb Green = CountColours::Green;
constexpr QRgb Red = CountColours::Red;
constexpr QRgb Eaten = CountColours::Eaten;

// The regions a black pixel can go to, as bits, so that ties add up.
enum Region : unsigned { Neither = 1, RedRegion = 2, GreenRegion = 4, EatenRegion = 8 };

// A pixel's region, 0 for black, without branches: the search reads many.
unsigned regionOf(QRgb rgb)
{
    return unsigned(rgb != 0) *
           (1u + unsigned(rgb == Red) + 3u * unsigned(rgb == Green) + 7u * unsigned(rgb == Eaten));
}

// Black pixels are shared out in twelfths, so halves, thirds and quarters
// stay whole: each region of a tie gets 12 / (regions tied), looked up by
// region bits rather than divided out for every pixel.
constexpr int TwelfthsEach[16] = {0, 12, 12, 6, 12, 6, 6, 4, 12, 6, 6, 4, 6, 4, 4, 3};
constexpr double ShareParts = 12.0;

struct Shares
{
    long long red = 0;
    long long green = 0;
    long long eaten = 0;

    void give(unsigned regions)
    {
        const long long each = TwelfthsEach[regions & 15];
        if (regions & RedRegion)
            red += each;
        if (regions & GreenRegion)
            green += each;
        if (regions & EatenRegion)
            eaten += each;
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
        return regionOf(reinterpret_cast<const QRgb *>(bits + y * stride)[x] & RGB_MASK);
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
// 0 when none lies within LocalReach. Away from the canvas edge the offsets
// are read without bounds checks, as steps in memory.
unsigned nearestRegions(const Pixels &pixels, const Neighbourhood &n, const std::vector<qsizetype> &steps,
                        int x, int y)
{
    const bool inside =
        x >= LocalReach && y >= LocalReach && x < pixels.width - LocalReach && y < pixels.height - LocalReach;
    int begin = 0;
    if (inside) {
        const QRgb *centre = reinterpret_cast<const QRgb *>(pixels.bits + y * pixels.stride) + x;
        // The four edge neighbours settle most outline pixels: read them at once.
        const unsigned touching =
            regionOf(centre[steps[0]] & RGB_MASK) | regionOf(centre[steps[1]] & RGB_MASK) |
            regionOf(centre[steps[2]] & RGB_MASK) | regionOf(centre[steps[3]] & RGB_MASK);
        if (touching)
            return touching;
        begin = n.groupEnds[0];
        for (auto end = n.groupEnds.begin() + 1; end != n.groupEnds.end(); ++end) {
            unsigned found = 0;
            for (int i = begin; i < *end; ++i)
                found |= regionOf(centre[steps[i]] & RGB_MASK);
            if (found)
                return found;
            begin = *end;
        }
        return 0;
    }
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
    const std::vector<double> toEaten = squaredDistances(pixels, EatenRegion);
    const int w = pixels.width + 2;
    for (const QPoint &p : far) {
        const std::size_t i = std::size_t(p.y() + 1) * w + (p.x() + 1);
        const double nearest = std::min({toNeither[i], toRed[i], toGreen[i], toEaten[i]});
        unsigned regions = 0;
        if (toNeither[i] == nearest)
            regions |= Neither;
        if (toRed[i] == nearest)
            regions |= RedRegion;
        if (toGreen[i] == nearest)
            regions |= GreenRegion;
        if (toEaten[i] == nearest)
            regions |= EatenRegion;
        shares.give(regions);
    }
}

// Four pixels at a time through the counting pass, in whatever vector
// registers the machine has.
using Lanes = quint32 __attribute__((vector_size(16)));
using LaneCounts = qint32 __attribute__((vector_size(16)));
using LanePairs = quint64 __attribute__((vector_size(16)));
constexpr int LaneCount = 4;

// Pixels per block of the counting pass: the pass asks once a block whether
// it holds black, and looks again only at the few blocks an outline crosses.
constexpr int LanesPerBlock = 8;
static_assert(LanesPerBlock == 8, "a block is two halves of four groups");
constexpr int BlockWidth = LanesPerBlock * LaneCount;

Lanes loadLanes(const QRgb *pixels)
{
    Lanes lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

bool anyLane(LaneCounts lanes)
{
    const LanePairs pairs = LanePairs(lanes);
    return (pairs[0] | pairs[1]) != 0;
}

// Bit i set for each lane i that is all ones.
unsigned laneBits(LaneCounts lanes)
{
#if defined(__SSE2__)
    return unsigned(_mm_movemask_ps(_mm_castsi128_ps(__m128i(lanes))));
#else
    unsigned bits = 0;
    for (int i = 0; i < LaneCount; ++i)
        bits |= unsigned(lanes[i] & 1) << i;
    return bits;
#endif
}

// Black (0) among four groups of masked pixels, kept in bytes: packing with
// signed saturation keeps 0 as 0 and makes every other pixel, at most
// 0xffffff, a positive number. A byte of the minimum of two such is 0 where
// either pixel it stands for is black, so one compare looks at a whole block.
#if defined(__SSE2__)
using BlackBytes = __m128i;

BlackBytes blackBytes(Lanes a, Lanes b, Lanes c, Lanes d)
{
    return _mm_packs_epi16(_mm_packs_epi32(__m128i(a), __m128i(b)), _mm_packs_epi32(__m128i(c), __m128i(d)));
}

bool anyBlack(BlackBytes first, BlackBytes second)
{
    const __m128i least = _mm_min_epu8(first, second);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_setzero_si128())) != 0;
}
#else
using BlackBytes = LaneCounts;

BlackBytes blackBytes(Lanes a, Lanes b, Lanes c, Lanes d)
{
    return (a == 0) | (b == 0) | (c == 0) | (d == 0);
}

bool anyBlack(BlackBytes first, BlackBytes second)
{
    return anyLane(first | second);
}
#endif

// The nearest colours of four black pixels side by side, searched together
// ring by ring: a pen leaves almost every black pixel within a few pixels of
// a colour, and reading four at a time costs less than a guess per pixel.
// Shares add up in twelfths in each lane.
struct NearestLanes
{
    LaneCounts redTwelfths = {};
    LaneCounts greenTwelfths = {};
    LaneCounts eatenTwelfths = {};

    // Settles the lanes of `pending` that the offsets `steps` (one ring, all at
    // one distance) reach; returns the lanes still pending.
    [[gnu::always_inline]] LaneCounts settleRing(const QRgb *centre, const qsizetype *steps, int count,
                                                 LaneCounts pending)
    {
        const Lanes mask = {RGB_MASK, RGB_MASK, RGB_MASK, RGB_MASK};
        const Lanes greens = {Green, Green, Green, Green};
        const Lanes reds = {Red, Red, Red, Red};
        const Lanes eatens = {Eaten, Eaten, Eaten, Eaten};
        LaneCounts red = {}, green = {}, eaten = {};
        // All ones while every pixel read is red, green, eaten or black.
        LaneCounts noNeither = ~LaneCounts{};
        for (int i = 0; i < count; ++i) {
            const Lanes lanes = loadLanes(centre + steps[i]) & mask;
            const LaneCounts isRed = lanes == reds;
            const LaneCounts isGreen = lanes == greens;
            const LaneCounts isEaten = lanes == eatens;
            red |= isRed;
            green |= isGreen;
            eaten |= isEaten;
            noNeither &= isRed | isGreen | isEaten | (lanes == 0);
        }
        // Each region reached counts -1; a tie of two gives 6 twelfths each,
        // of three 4, of four 3.
        const LaneCounts tied = red + green + eaten + ~noNeither;
        const LaneCounts each = 12 - ((tied < -1) & 6) - ((tied < -2) & 2) - ((tied < -3) & 1);
        const LaneCounts unreached = tied == 0;
        const LaneCounts settled = pending & ~unreached;
        redTwelfths += each & red & settled;
        greenTwelfths += each & green & settled;
        eatenTwelfths += each & eaten & settled;
        return pending & unreached;
    }

    // Settles the black lanes of `centre` (one row of four pixels) whose
    // nearest colour lies within `rings` rings of the neighbourhood, all of
    // which must lie on the canvas; returns the others as bits.
    unsigned share(const QRgb *centre, const Neighbourhood &n, const qsizetype *steps, int rings)
    {
        const Lanes mask = {RGB_MASK, RGB_MASK, RGB_MASK, RGB_MASK};
        LaneCounts pending = (loadLanes(centre) & mask) == 0;
        // The four edge neighbours settle most: read them with fixed steps.
        const qsizetype edge[] = {steps[0], steps[1], steps[2], steps[3]};
        pending = settleRing(centre, edge, 4, pending);
        for (int ring = 1; ring < rings && anyLane(pending); ++ring) {
            const int begin = n.groupEnds[std::size_t(ring) - 1];
            pending = settleRing(centre, steps + begin, n.groupEnds[std::size_t(ring)] - begin, pending);
        }
        return laneBits(pending);
    }

    // Moves the lanes' sums into `shares` before they could overflow.
    void flushInto(Shares &shares)
    {
        const auto sum = [](LaneCounts lanes) {
            return (long long)lanes[0] + lanes[1] + lanes[2] + lanes[3];
        };
        shares.red += sum(redTwelfths);
        shares.green += sum(greenTwelfths);
        shares.eaten += sum(eatenTwelfths);
        redTwelfths = LaneCounts{};
        greenTwelfths = LaneCounts{};
        eatenTwelfths = LaneCounts{};
    }
};

} // namespace

CorrectedAreas correctedPixelAreas(const QImage &input)
{
    const QImage canvas = input.depth() == 32 ? input : input.convertToFormat(QImage::Format_RGB32);
    const Pixels pixels{canvas.constBits(), canvas.bytesPerLine(), canvas.width(), canvas.height()};
    const Neighbourhood &n = neighbourhood();
    std::vector<qsizetype> steps(n.offsets.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = n.offsets[i].y() * (pixels.stride / qsizetype(sizeof(QRgb))) + n.offsets[i].x();

    long long green = 0, red = 0, eaten = 0;
    Shares shares;
    std::vector<QPoint> far;
    const qsizetype rowStep = pixels.stride / qsizetype(sizeof(QRgb));
    NearestLanes nearest;
    const auto shareOne = [&](int x, int y) {
        // Most outline pixels touch a colour at an edge: settled here, with
        // no call and no bounds check when not at the canvas edge.
        if (x > 0 && y > 0 && x < pixels.width - 1 && y < pixels.height - 1) {
            const QRgb *centre = reinterpret_cast<const QRgb *>(pixels.bits + y * pixels.stride) + x;
            const unsigned touching = regionOf(centre[-rowStep] & RGB_MASK) |
                                      regionOf(centre[-1] & RGB_MASK) | regionOf(centre[1] & RGB_MASK) |
                                      regionOf(centre[rowStep] & RGB_MASK);
            if (touching) {
                shares.give(touching);
                return;
            }
        }
        if (const unsigned regions = nearestRegions(pixels, n, steps, x, y))
            shares.give(regions);
        else
            far.push_back(QPoint(x, y));
    };
    const auto shareBlack = [&](const QRgb *row, int from, int to, int y) {
        for (int x = from; x < to; ++x)
            if ((row[x] & RGB_MASK) == 0)
                shareOne(x, y);
    };

    // The pass counts the colours with vector compares (a lane that matches is
    // all ones, -1) and looks again only at the few groups of pixels with black.
    const Lanes mask = {RGB_MASK, RGB_MASK, RGB_MASK, RGB_MASK};
    const Lanes greens = {Green, Green, Green, Green};
    const Lanes reds = {Red, Red, Red, Red};
    const Lanes eatens = {Eaten, Eaten, Eaten, Eaten};
    const int whole = pixels.width / BlockWidth * BlockWidth;
    // The blocks of a row that hold black, shared out after the row is
    // counted, so that no call interrupts the vector loop (a call would make
    // it keep its counts in memory).
    std::vector<int> blackBlocks(std::size_t(whole / BlockWidth) + 1);
    std::vector<int> blackGroups(std::size_t(whole / LaneCount) + 1);
    for (int y = 0; y < pixels.height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        LaneCounts g = {}, r = {}, e = {};
        int blocksWithBlack = 0;
        for (int x = 0; x < whole; x += BlockWidth) {
            // Half a block at a time: fewer pixels held in registers at once.
            BlackBytes halves[2];
            for (int half = 0; half < 2; ++half) {
                Lanes lanes[4];
                for (int i = 0; i < 4; ++i) {
                    lanes[i] = loadLanes(row + x + (half * 4 + i) * LaneCount) & mask;
                    g += lanes[i] == greens;
                    r += lanes[i] == reds;
                    e += lanes[i] == eatens;
                }
                halves[half] = blackBytes(lanes[0], lanes[1], lanes[2], lanes[3]);
            }
            blackBlocks[std::size_t(blocksWithBlack)] = x;
            blocksWithBlack += anyBlack(halves[0], halves[1]);
        }
        green -= g[0] + g[1] + g[2] + g[3];
        red -= r[0] + r[1] + r[2] + r[3];
        eaten -= e[0] + e[1] + e[2] + e[3];
        // One bit per black pixel: visiting the set bits costs no guess per
        // pixel.
        const bool innerRow = y > 0 && y < pixels.height - 1;
        const bool searchRow = y >= LocalReach && y < pixels.height - LocalReach;
        // The groups of four pixels that hold black, gathered with no guess
        // per group, then searched four pixels at a time where the group and
        // its neighbourhood lie inside the canvas, one at a time at its edges.
        int groupsWithBlack = 0;
        for (int b = 0; b < blocksWithBlack; ++b) {
            const int x = blackBlocks[std::size_t(b)];
            for (int i = 0; i < LanesPerBlock; ++i) {
                blackGroups[std::size_t(groupsWithBlack)] = x + i * LaneCount;
                groupsWithBlack += anyLane((loadLanes(row + x + i * LaneCount) & mask) == 0);
            }
        }
        for (int g = 0; g < groupsWithBlack; ++g) {
            const int groupX = blackGroups[std::size_t(g)];
            std::uint32_t left = 0;
            if (searchRow && groupX >= LocalReach && groupX + LaneCount + LocalReach <= pixels.width) {
                // What the rings do not reach is measured over the whole canvas.
                for (left = nearest.share(row + groupX, n, steps.data(), int(n.groupEnds.size())); left;
                     left &= left - 1)
                    far.push_back(QPoint(groupX + std::countr_zero(left), y));
                continue;
            }
            if (innerRow && groupX > 0 && groupX + LaneCount < pixels.width)
                left = nearest.share(row + groupX, n, steps.data(), 1);
            else
                left = laneBits((loadLanes(row + groupX) & mask) == 0);
            for (; left; left &= left - 1)
                shareOne(groupX + std::countr_zero(left), y);
        }
        nearest.flushInto(shares);
        for (int x = whole; x < pixels.width; ++x) {
            const QRgb p = row[x] & RGB_MASK;
            green += p == Green;
            red += p == Red;
            eaten += p == Eaten;
        }
        shareBlack(row, whole, pixels.width, y);
    }
    if (!far.empty())
        shareFarPixels(pixels, far, shares);
    return {double(green) + double(shares.green) / ShareParts, double(red) + double(shares.red) / ShareParts,
            double(eaten) + double(shares.eaten) / ShareParts};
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
