/*
 * Translates between frame cells and the cells of a canvas that holds one piece at a time. Storing
 * and showing take the same offsets from part_place and the same ranges from part_cells, so a
 * piece shown and stored with equal W and H returns to the cells it came from. The side copy works
 * on the grid alone.
 */
#include "frames/frame_parts.h"

#include "grid/grid_model.h"

#include <algorithm>

namespace frames {

namespace {

using formats::Frame_Kinds;
using formats::Frame_Side;

} // namespace

Part_Place part_place(int part, int W, int H) {
    switch (part) {
    case part::Horizontal_Side:
        return {Frame_Side - W, H, W, 0};
    case part::Vertical_Side:
        return {W, Frame_Side - H, 0, H};
    default:
        return {W, H, 0, 0};
    }
}

Cell_Range part_cells(int part, int W, int H) {
    // Clamping keeps every range inside the grid; W = 100 gives the horizontal side columns
    // 101..100, an empty range the loops skip.
    const int w = std::clamp(W, 0, Frame_Side);
    const int h = std::clamp(H, 0, Frame_Side);
    switch (part) {
    case part::Horizontal_Side:
        return {w + 1, Frame_Side, 1, h};
    case part::Vertical_Side:
        return {1, w, h + 1, Frame_Side};
    default:
        return {1, w, 1, h};
    }
}

void Store_Part(int part, const grid::Grid_Model& canvas, formats::Frame_Grid& grid, int W, int H) {
    // With W = 95, frame column 96 is read from canvas column 1 and column 100 from column 5.
    const Part_Place place = part_place(part, W, H);
    const Cell_Range cells = part_cells(part, W, H);
    for (int y = cells.first_row; y <= cells.last_row; ++y)
        for (int x = cells.first_column; x <= cells.last_column; ++x)
            for (int k = 1; k <= Frame_Kinds; ++k)
                grid.set(k, x, y,
                         canvas.Lee_Punto(k, x - place.column_offset, y - place.row_offset));
}

void Show_Part(int part, const formats::Frame_Grid& grid, grid::Grid_Model& canvas, int W, int H) {
    const Part_Place place = part_place(part, W, H);
    canvas.set_Ancho(place.width);
    canvas.set_Alto(place.height);
    // The loops follow the frame cells, not the canvas size, which may be larger than the piece.
    const Cell_Range cells = part_cells(part, W, H);
    for (int y = cells.first_row; y <= cells.last_row; ++y)
        for (int x = cells.first_column; x <= cells.last_column; ++x)
            for (int k = 1; k <= Frame_Kinds; ++k)
                if (const std::uint8_t slot = grid.at(k, x, y); slot != 0)
                    canvas.ADD_Punto_FAST(k, x - place.column_offset, y - place.row_offset, slot);
}

void Copy_Side_Transposed(int from, formats::Frame_Grid& grid, int W, int H) {
    // Read from a copy: the corner's inner cell (W, W) is both source and target, and its
    // triangles must trade kinds rather than overwrite each other.
    const formats::Frame_Grid source = grid;
    const bool horizontal = from == part::Horizontal_Side;
    // The range starts at the corner's last column, not one past it. With W = H = 20, kind 2 at
    // (45, 7) lands at (7, 45) as kind 5.
    const int first_column = horizontal ? std::max(W, 1) : 1;
    const int last_column = horizontal ? Frame_Side : std::min(W, Frame_Side);
    const int first_row = horizontal ? 1 : std::max(H, 1);
    const int last_row = horizontal ? std::min(H, Frame_Side) : Frame_Side;
    for (int c = first_column; c <= last_column; ++c)
        for (int r = first_row; r <= last_row; ++r)
            for (int k = 1; k <= Frame_Kinds; ++k)
                grid.set(Transpose_Kinds[static_cast<std::size_t>(k)], r, c, source.at(k, c, r));
}

} // namespace frames
