#pragma once

#include "formats/frame_file.h"

#include <array>
#include <cstdint>

namespace grid {
class Grid_Model;
}

// The three pieces of a frame as the editor shows them, one at a time, on its canvas: which frame
// cells a piece covers, moving a piece between the frame grid and the canvas, and the diagonal
// mirror used by symmetric drawing and the side copy.
namespace frames {

namespace part {
inline constexpr int Corner = 0;
inline constexpr int Horizontal_Side = 1;
inline constexpr int Vertical_Side = 2;
} // namespace part

// Where a piece lies: canvas cell (c, r) is frame cell (c + column_offset, r + row_offset). The
// canvas is width x height cells, but never below 10 a side, so with W or H above 90 a side's
// canvas has cells beyond frame column or row 100 that belong to no frame cell.
struct Part_Place {
    int width;
    int height;
    int column_offset;
    int row_offset;
};
Part_Place part_place(int part, int W, int H);

// The frame cells of a piece: corner columns 1..W and rows 1..H, horizontal side columns W+1..100
// and rows 1..H, vertical side columns 1..W and rows H+1..100, each held to the grid.
struct Cell_Range {
    int first_column, last_column, first_row, last_row;
};
Cell_Range part_cells(int part, int W, int H);

// Stores the piece shown on the canvas into the grid: every kind of every frame cell of the piece
// takes the canvas's stitch at the matching canvas cell (0 where the canvas has no such cell).
void Store_Part(int part, const grid::Grid_Model& canvas, formats::Frame_Grid& grid, int W, int H);

// Makes the canvas the size of the piece, empty, and puts the piece's stitches on it (through the
// journalled write, which the caller empties afterwards).
void Show_Part(int part, const formats::Frame_Grid& grid, grid::Grid_Model& canvas, int W, int H);

// The stitch kind that shows kind k mirrored across the diagonal from the top-left corner (cell
// (x, y) to (y, x)): the upper-right and lower-left triangles trade places, and so do the left and
// top edge lines; the rest keep their kind. Entry 0 is unused.
inline constexpr std::array<std::uint8_t, 10> Transpose_Kinds = {0, 1, 5, 3, 4, 2, 7, 6, 8, 9};

// The side copy: the side piece `from` (horizontal or vertical), with the corner's last column or
// row next to it, mirrored across the corner's diagonal onto the other side piece. Every entry of
// the target is overwritten, empty ones included. Only for a square corner (W = H).
void Copy_Side_Transposed(int from, formats::Frame_Grid& grid, int W, int H);

} // namespace frames
