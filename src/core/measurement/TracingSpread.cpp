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

// The accuracy program's spread of the corrected area for its real hand
// (pen 1; the pen's width barely changes it), in percent, at the zooms it
// traces at. Beyond 4× the canvas's own pixels set the limit.
constexpr Measured Table[] = {{1.0, 0.95}, {2.0, 0.40}, {4.0, 0.68}};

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
