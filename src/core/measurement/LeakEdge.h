#pragma once

#include <QImage>
#include <QPoint>

#include <optional>

namespace mirubena {

// Where a fill that leaked through a gap reached the canvas's edge: the red
// or green pixel on the canvas's border nearest to from (canvas pixels, the
// point the fill started at); none when no marking colour touches the border.
std::optional<QPoint> markingOnEdgeNearest(const QImage &canvas, QPoint from);

} // namespace mirubena
