#include "core/measurement/TracingSpread.h"

#include <cmath>
#include <iterator>

namespace mirubena {

namespace {

struct Measured
{
    double zoom;
    double percent;
};

// The accuracy program's figures for a hand tracing on the edge.
constexpr Measured Table[] = {{1.0, 2.6}, {1.4, 1.7}, {2.0, 1.0}, {4.0, 0.46}, {8.0, 0.40}};

} // namespace

double tracingSpreadPercent(double zoom)
{
    if (!(zoom > Table[0].zoom))
        return Table[0].percent;
    for (auto it = std::begin(Table) + 1; it != std::end(Table); ++it) {
        if (zoom <= it->zoom) {
            const Measured &below = *(it - 1);
            const double t = std::log(zoom / below.zoom) / std::log(it->zoom / below.zoom);
            return below.percent + t * (it->percent - below.percent);
        }
    }
    return std::prev(std::end(Table))->percent;
}

} // namespace mirubena
