#pragma once

#include "formats/frame_file.h"

#include <array>
#include <cstdint>

namespace grid {
class Grid_Model;
}
namespace palette {
class Palette_Control;
}

// Laying a frame around a design: the frame's corner written mirrored into the design's four
// corners, and its two side pieces repeated from the corners towards the middle of each side,
// the second half of a side mirroring the first. Only the grid is touched; every stitch goes
// through the grid's journalled write, so one Undo takes the whole frame back.
namespace designer {

// The measures of a frame's pieces, in cells: the corner's width W and height H, the horizontal
// side piece's length Sh and the vertical one's Sv.
struct Frame_Measures {
    int W = 0;
    int H = 0;
    int Sh = 0;
    int Sv = 0;
};
Frame_Measures frame_measures(const formats::Frame_Header& header);
// Whether the pieces lie inside the frame's 100 x 100 grid, as every frame the frame designer
// writes does: a file with other measures is damaged.
bool measures_inside_grid(const Frame_Measures& measures);
// A frame fits a design at least twice its corner wide and twice its corner high.
bool frame_fits(const Frame_Measures& measures, int design_width, int design_height);

// For each slot 0..126 of the frame's palette, the design's slot that holds that colour; 0 for
// none.
using Frame_Colour_Map = std::array<std::uint8_t, formats::Frame_Palette_Slots>;

struct Merged_Colours {
    Frame_Colour_Map map{};
    // Some frame colours found no room in the design's palette and map to nothing.
    bool palette_full = false;
};

// Adds the frame's colours (slots 1..126 with a code) to the design's palette in slot order; a
// colour whose code the palette already holds keeps the design's own RGB, name and maker and maps
// to its slot. Once the palette is full no more colours are added, but the later ones whose code
// it already holds still map to their slots. Then the grid's colour table takes the palette's
// slots 1..126 again. Nothing is repainted.
Merged_Colours Merge_Frame_Colours(palette::Palette_Control& palette, grid::Grid_Model& grid,
                                   const formats::Frame_File& frame);

// What the laying needs: the frame, where its colours went, the pieces switched off and the size
// of the design.
struct Frame_Laying {
    const formats::Frame_File* frame = nullptr;
    Frame_Colour_Map colour_map{};
    // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    std::array<bool, 4> corner_off{};
    // Half sides 0 top-left, 1 top-right, 2 right-upper, 3 right-lower, 4 bottom-right,
    // 5 bottom-left, 6 left-lower, 7 left-upper.
    std::array<bool, 8> half_side_off{};
    int design_width = 0;
    int design_height = 0;
};

// One corner, mirrored into its place. The frame is laid over the design: a stitch kind the frame
// cell does not hold leaves the design's as it was, and a stitch whose colour maps to nothing is
// left out rather than erasing the design's. Writes outside the design are dropped by the grid.
void Lay_Corner(grid::Grid_Model& grid, const Frame_Laying& laying, int n);
// One half side: the side piece repeated line by line from the end of its corner until the line
// that reaches the middle of the design's side.
void Lay_Half_Side(grid::Grid_Model& grid, const Frame_Laying& laying, int n);
// The four corners, then the eight half sides, in the order where a later piece covers an
// earlier one: top-left, top-right, left-upper, right-upper, right-lower, left-lower,
// bottom-right, bottom-left.
void Lay_Frame(grid::Grid_Model& grid, const Frame_Laying& laying);

} // namespace designer
