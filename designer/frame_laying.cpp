/*
 * Copies the pieces of a frame file into a design's grid. Merge_Frame_Colours comes first, because
 * the map it returns goes into the Frame_Laying that the laying functions read. Lay_Frame then
 * calls Lay_Corner and Lay_Half_Side, which work out the target cell and the mirrored kinds from
 * two constant tables and pass each cell to write_cell. Cells are counted from 1 in both grids,
 * and colour 0 means no stitch.
 */
#include "designer/frame_laying.h"

#include "designer/motif_transforms.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"

#include <algorithm>

namespace designer {

namespace {

// Ends the laying when a side piece has length 0 and so never moves towards the middle. With a
// piece one line long it allows 500 lines per half side.
constexpr int Max_Passes = 500;

// The measures held inside the frame's grid, so that no loop runs past it whatever the file says.
Frame_Measures bounded(const Frame_Measures& m) {
    Frame_Measures b;
    b.W = std::clamp(m.W, 0, formats::Frame_Side);
    b.H = std::clamp(m.H, 0, formats::Frame_Side);
    // Uses the width already clamped, so the upper bound cannot fall below 0, which std::clamp
    // requires. W 60 and Sh 70 give 40.
    b.Sh = std::clamp(m.Sh, 0, formats::Frame_Side - b.W);
    b.Sv = std::clamp(m.Sv, 0, formats::Frame_Side - b.H);
    return b;
}

// Writes frame cell (x, y) at design cell (X, Y) through a kind map.
void write_cell(grid::Grid_Model& grid, const Frame_Laying& laying, int x, int y, int X, int Y,
                const Kind_Table& map) {
    const formats::Frame_Grid& frame = laying.frame->Grid;
    for (int kind = 1; kind <= formats::Frame_Kinds; ++kind) {
        const std::uint8_t slot = frame.at(kind, x, y);
        if (slot == 0) continue;
        const std::uint8_t colour = laying.colour_map[slot];
        if (colour == 0) continue;
        const Kind_Remap& to = map[static_cast<std::size_t>(kind)];
        // The offsets serve edge lines, which change to the neighbouring cell when mirrored. In a
        // design 30 wide, a left edge line in frame column 2 mirrors to cell 29 and is written as
        // the left edge of cell 30.
        grid.ADD_Punto_FAST(to.kind, X + to.column_offset, Y + to.row_offset, colour);
    }
}

struct Corner {
    bool mirror_x;
    bool mirror_y;
    const Kind_Table& map;
};
const Corner Corners[4] = {
    {false, false, Identity_Kinds},
    {true, false, Mirror_X_Kinds},
    {true, true, Half_Turn_Kinds},
    {false, true, Mirror_Y_Kinds},
};

struct Half_Side {
    bool horizontal;    // lays columns of the horizontal piece; otherwise rows of the vertical
    bool descending;    // from the far corner towards the middle
    bool mirror_across; // the piece's rows (columns) run up from the bottom (in from the right)
    const Kind_Table& map;
};
// The kind map must match the flags. For a horizontal piece descending mirrors x and mirror_across
// mirrors y; for a vertical piece it is the other way round. Both together make a half turn.
const Half_Side Half_Sides[8] = {
    {true, false, false, Identity_Kinds},  // top, left half
    {true, true, false, Mirror_X_Kinds},   // top, right half
    {false, false, true, Mirror_X_Kinds},  // right, upper half
    {false, true, true, Half_Turn_Kinds},  // right, lower half
    {true, true, true, Half_Turn_Kinds},   // bottom, right half
    {true, false, true, Mirror_Y_Kinds},   // bottom, left half
    {false, true, false, Mirror_Y_Kinds},  // left, lower half
    {false, false, false, Identity_Kinds}, // left, upper half
};

} // namespace

Frame_Measures frame_measures(const formats::Frame_Header& header) {
    namespace word = formats::frame_word;
    return {header[word::Corner_Width], header[word::Corner_Height],
            header[word::Horizontal_Side_Length], header[word::Vertical_Side_Length]};
}

// Sums of exactly 100 pass, and so do pieces of size 0. A corner 4 wide with a side of 97 reaches
// 101 and fails.
bool measures_inside_grid(const Frame_Measures& m) {
    const int side = formats::Frame_Side;
    return m.W >= 0 && m.H >= 0 && m.Sh >= 0 && m.Sv >= 0 && m.W + m.Sh <= side &&
           m.H + m.Sv <= side;
}

bool frame_fits(const Frame_Measures& m, int design_width, int design_height) {
    return design_width >= 2 * m.W && design_height >= 2 * m.H;
}

Merged_Colours Merge_Frame_Colours(palette::Palette_Control& palette, grid::Grid_Model& grid,
                                   const formats::Frame_File& frame) {
    Merged_Colours merged;
    for (int slot = 1; slot <= formats::Frame_Highest_Slot; ++slot) {
        const formats::Palette_Record& colour = frame.Colours[static_cast<std::size_t>(slot)];
        if (colour.Codigo.trimmed().isEmpty()) continue;
        int design_slot = 0;
        if (!merged.palette_full) {
            design_slot = palette.Añade_Color(colour.R, colour.G, colour.B, colour.Codigo,
                                              colour.Nombre, colour.Marca);
            if (design_slot < 0) merged.palette_full = true;
            // A result above 1000 is a slot with 1000 added: 1001 means slot 1. Left as it is, the
            // clamp below would turn it into 126.
            if (design_slot > 1000) design_slot -= 1000;
        }
        if (merged.palette_full) {
            // No room to add, but a colour the design already has needs none.
            design_slot = 0;
            const QString code = colour.Codigo.trimmed();
            for (int s = 1; s <= 126 && design_slot == 0; ++s)
                if (palette.Pal_Codigo(s) == code) design_slot = s;
        }
        // Slots skipped above keep the 0 that the map starts with, so their stitches are left out.
        merged.map[static_cast<std::size_t>(slot)] =
            static_cast<std::uint8_t>(std::clamp(design_slot, 0, 126));
    }
    for (int slot = 1; slot <= 126; ++slot)
        grid.ADD_Color(slot, static_cast<std::uint8_t>(palette.Pal_Rojo(slot)),
                       static_cast<std::uint8_t>(palette.Pal_Verde(slot)),
                       static_cast<std::uint8_t>(palette.Pal_Azul(slot)));
    return merged;
}

void Lay_Corner(grid::Grid_Model& grid, const Frame_Laying& laying, int n) {
    if (n < 0 || n > 3 || laying.corner_off[static_cast<std::size_t>(n)]) return;
    const Frame_Measures m = bounded(frame_measures(laying.frame->Header));
    const Corner& corner = Corners[n];
    // The + 1 keeps mirrored cells counted from 1: in a width of 30, columns 1 and 5 go to 30 and
    // 26.
    for (int x = 1; x <= m.W; ++x)
        for (int y = 1; y <= m.H; ++y)
            write_cell(grid, laying, x, y, corner.mirror_x ? laying.design_width - x + 1 : x,
                       corner.mirror_y ? laying.design_height - y + 1 : y, corner.map);
}

void Lay_Half_Side(grid::Grid_Model& grid, const Frame_Laying& laying, int n) {
    if (n < 0 || n > 7 || laying.half_side_off[static_cast<std::size_t>(n)]) return;
    const Frame_Measures m = bounded(frame_measures(laying.frame->Header));
    const Half_Side& side = Half_Sides[n];
    // Along the side: the lines laid. Across it: the cells of one line.
    const int corner_along = side.horizontal ? m.W : m.H;
    const int tile_length = side.horizontal ? m.Sh : m.Sv;
    const int across = side.horizontal ? m.H : m.W;
    const int design_along = side.horizontal ? laying.design_width : laying.design_height;
    const int design_across = side.horizontal ? laying.design_height : laying.design_width;
    const int middle = design_along / 2;

    // Starts one line before the first one laid, because d moves before each write. With width 100
    // and corner 10, the left half lays 11 to 50 and the right half 90 down to 51.
    int d = side.descending ? design_along - corner_along + 1 : corner_along;
    const auto reached_middle = [&] { return side.descending ? d <= middle + 1 : d >= middle; };
    for (int pass = 1; pass <= Max_Passes; ++pass) {
        // Each pass starts again at the piece's first line, just after the corner, while d carries
        // on through the design.
        for (int t = corner_along + 1; t <= corner_along + tile_length; ++t) {
            d += side.descending ? -1 : 1;
            for (int a = 1; a <= across; ++a) {
                const int design_a = side.mirror_across ? design_across - a + 1 : a;
                if (side.horizontal)
                    write_cell(grid, laying, t, a, d, design_a, side.map);
                else
                    write_cell(grid, laying, a, t, design_a, d, side.map);
            }
            // Tested after the line is laid, so a piece that is not empty lays at least one line
            // even if the corner already reaches the middle.
            if (reached_middle()) return;
        }
        if (reached_middle()) return;
    }
}

void Lay_Frame(grid::Grid_Model& grid, const Frame_Laying& laying) {
    for (int n = 0; n < 4; ++n) Lay_Corner(grid, laying, n);
    // Order matters only where pieces overlap: with width 20 and corner 10, the top left half lays
    // column 11, over the right corner.
    for (int n : {0, 1, 7, 2, 3, 6, 4, 5}) Lay_Half_Side(grid, laying, n);
}

} // namespace designer
