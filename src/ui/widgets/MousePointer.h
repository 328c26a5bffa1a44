#pragma once

namespace mirubena {

// The one application-wide mouse pointer. Setting a shape replaces the one
// before it, so presses and releases never stack up hidden shapes.
enum class MousePointer { Arrow, Crosshair, Hourglass };

void setMousePointer(MousePointer shape);
MousePointer mousePointer();

} // namespace mirubena
