#pragma once

// Pixel arithmetic the sheet painter's two halves share (not part of the control's interface).

#include "platform/rounding.h"

#include <algorithm>
#include <cstdint>

namespace grid::geometry {

// A pixel coordinate: to the nearest whole pixel, halves to even, held within reach of int.
inline int px(double v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(platform::round_half_even(v), -(1 << 28), 1 << 28));
}

// Position along a triangle's cut: j of h rows across w pixels, to the nearest pixel.
inline int along(int j, int w, int h) {
    return h == 0 ? 0 : (2 * j * w + h) / (2 * h);
}

inline int floor_div(int a, int b) {
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

// How far a cell's painting reaches beyond its own square: the wide line stitches and the fills
// of zoom 2 spill a few pixels into the neighbours.
inline constexpr int Reach = 4;

} // namespace grid::geometry
