#include "grid/sheet_view.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace grid {

using platform::round_half_even;

namespace {

int clamp_to_int(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                     std::numeric_limits<int>::max() / 2));
}

// Offset_X stays a single-precision real number, computed in that precision.
float offset_x(int centro_x, int surface_width, int ancho, int zoom) {
    const float span =
        static_cast<float>(surface_width) - static_cast<float>(ancho) * static_cast<float>(zoom);
    return span / static_cast<float>(ancho) * static_cast<float>(centro_x);
}

// Offset_Y is a 16-bit whole number: the real offset taken to the nearest one.
int offset_y(int centro_y, int surface_height, int alto, int zoom) {
    const float span =
        static_cast<float>(surface_height) - static_cast<float>(alto) * static_cast<float>(zoom);
    const std::int64_t whole =
        round_half_even(span / static_cast<float>(alto) * static_cast<float>(centro_y));
    return static_cast<int>(std::clamp<std::int64_t>(whole, -32768, 32767));
}

// First and last of the cells a redraw visits along one axis. The first comes from the offset
// taken to whole cells; the last is at least the last cell that reaches into the surface.
void visible_range(double offset, int surface, int cells, int zoom, int& first, int& last) {
    const std::int64_t q = round_half_even(offset / zoom);
    const std::int64_t first_cell = q > -1 ? 1 : -q;
    std::int64_t last_cell = first_cell + round_half_even(static_cast<double>(surface) / zoom);
    const std::int64_t partly_visible =
        static_cast<std::int64_t>(std::ceil((surface - offset) / zoom));
    last_cell = std::min<std::int64_t>(std::max(last_cell, partly_visible), cells);
    first = clamp_to_int(first_cell);
    last = clamp_to_int(last_cell);
}

} // namespace

int fill_size_for(int zoom) {
    return zoom == 2 ? 1 : zoom - 2;
}

void derive_offset_x(Sheet_View& view, int centro_x, int surface_width, int ancho, int zoom) {
    if (ancho <= 0 || zoom <= 0) return;
    view.Offset_X = offset_x(centro_x, surface_width, ancho, zoom);
}

void derive_offset_y(Sheet_View& view, int centro_y, int surface_height, int alto, int zoom) {
    if (alto <= 0 || zoom <= 0) return;
    view.Offset_Y = offset_y(centro_y, surface_height, alto, zoom);
}

void compute_view(Sheet_View& view, int surface_width, int surface_height, int ancho, int alto,
                  int zoom, int centro_x, int centro_y) {
    if (ancho <= 0 || alto <= 0 || zoom <= 0) {
        // Restored nonsense: nothing is visited until the host writes sane values.
        view.First_Column = view.First_Row = 1;
        view.Last_Column = view.Last_Row = 0;
        return;
    }
    view.Offset_Y = offset_y(centro_y, surface_height, alto, zoom);
    view.Offset_X = offset_x(centro_x, surface_width, ancho, zoom);
    visible_cells(view, surface_width, surface_height, ancho, alto, zoom);
}

void visible_cells(Sheet_View& view, int surface_width, int surface_height, int ancho, int alto,
                   int zoom) {
    if (ancho <= 0 || alto <= 0 || zoom <= 0) {
        view.First_Column = view.First_Row = 1;
        view.Last_Column = view.Last_Row = 0;
        return;
    }
    visible_range(view.Offset_X, surface_width, ancho, zoom, view.First_Column, view.Last_Column);
    visible_range(view.Offset_Y, surface_height, alto, zoom, view.First_Row, view.Last_Row);
}

bool cell_at(const Sheet_View& view, int zoom, int ancho, int alto, float x, float y, int& column,
             int& row) {
    if (zoom <= 0) return false;
    const float z = static_cast<float>(zoom);
    const double across =
        static_cast<double>(view.Offset_X) / zoom - static_cast<double>(x / z) - 1;
    if (!(across <= -1)) return false; // left of the grid (or no number at all)
    const std::int64_t c = platform::whole_trunc(std::fabs(across));
    if (c < 1 || c > ancho) return false;
    const double down = static_cast<double>(view.Offset_Y) / zoom - static_cast<double>(y / z) - 1;
    if (!(down <= -1)) return false;
    const std::int64_t r = platform::whole_trunc(std::fabs(down));
    if (r < 1 || r > alto) return false;
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

} // namespace grid
