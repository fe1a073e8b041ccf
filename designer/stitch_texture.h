#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace grid {
class Grid_Model;
}

// The pictures of the finished piece, without the window that shows them: the textured picture,
// four pixels a cell side of shaded thread over a woven fabric or a plain background, and the
// flat picture, one pixel a cell.
namespace designer {

// Pixels a cell side in the textured picture.
inline constexpr int Texture_Cell = 4;

// The shading masks: 16 columns (x 1..16) by 36 rows (y 1..36) of values 0..255. Four rows a
// stitch kind, four columns a variant of the thread's texture:
//   rows  1..4  Full, and the shades of every kind     rows 21..24 Upper_Left
//   rows  5..8  Forward_Diagonal                       rows 25..28 Upper_Right
//   rows  9..12 Back_Diagonal                          rows 29..32 Lower_Right
//   rows 13..16 Top_Edge_Line                          rows 33..36 Lower_Left
//   rows 17..20 Left_Edge_Line
// A kind's shape is read from the first variant's columns; the shade of a pixel from the Full
// rows in the columns of the variant drawn.
struct Stitch_Masks {
    static constexpr int Columns = 16;
    static constexpr int Rows = 36;
    std::array<std::uint8_t, Columns * Rows> values{};

    std::uint8_t at(int x, int y) const {
        return values[static_cast<std::size_t>((y - 1) * Columns + (x - 1))];
    }
};
// The masks the preview window carries.
const Stitch_Masks& Read_Stitch_Masks();

// The thread colours by colour index 0..127, as the preview window read them from the palette.
struct Slot_Colours {
    std::array<std::uint8_t, 128> red{}, green{}, blue{};
};

// The texture variant of each stitch, 0..3: 1 and 2 twice as often as 0 and 3. The sequence is
// the same in every run of the program, so a design previewed twice in a fresh designer looks
// the same both times.
class Stitch_Variants {
public:
    Stitch_Variants() = default;
    int next();

private:
    std::minstd_rand engine_;
};
// The program's one sequence, going on from render to render.
Stitch_Variants& program_stitch_variants();

// The woven fabric: 128 x 128 pixels of light grey whose weave repeats every 4 pixels, darker
// rows at 0, 4, 8, ..., darker columns at 3, 7, 11, ... and the darkest pixels where they cross.
inline constexpr int Fabric_Tile_Size = 128;
QImage Fabric_Tile();

// Paints one stitch of `kind` (1..9) in thread colour (R, G, B) with texture `variant` (0..3)
// into the 4 x 4 block whose cell origin is (X0, Y0); the block covers canvas columns X0..X0 + 3
// and rows Y0 + 1..Y0 + 4, and the edge lines reach one pixel left or up from it. Every shade
// darkens the thread (a shade of 255 paints black). What falls outside the canvas is not painted.
// The canvas is Format_RGB888.
void Paint_Stitch(QImage& canvas, int X0, int Y0, int kind, std::uint8_t R, std::uint8_t G,
                  std::uint8_t B, int variant, const Stitch_Masks& masks);

struct Textured_Request {
    int width = 0; // the design's size in cells
    int height = 0;
    bool fabric = true;          // the woven fabric, or the plain background
    std::int32_t background = 0; // R + 256 G + 65536 B
    const Slot_Colours* colours = nullptr;
    const Stitch_Masks* masks = nullptr;
    Stitch_Variants* variants = nullptr;
    // Told the share of the pass done, in percent, after every fifth column of each of the two
    // passes (the crosses and triangles, then the lines over them).
    std::function<void(double percent)> progress;
};

// The textured picture, 4 width x 4 height pixels (Format_RGB888), with the caption in its
// top-left corner. A size below one cell gives a null picture.
QImage Render_Textured(const grid::Grid_Model& grid, const Textured_Request& request);

// The flat picture, one pixel a cell (Format_RGB888): white where the cell is empty, the colour
// of a full cross where it holds one, and black (the colour of a new picture) where it holds
// only triangles or lines.
QImage Render_Flat(const grid::Grid_Model& grid, int width, int height,
                   const Slot_Colours& colours);

} // namespace designer
