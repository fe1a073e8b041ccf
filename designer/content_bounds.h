#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace grid {
class Grid_Model;
}

namespace designer {

// The first and last column and row of the grid that hold a stitch, counted from 1; all 0 when
// the grid holds none.
struct Content_Bounds {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool empty() const { return Left == 0; }
    int width() const { return empty() ? 0 : Right - Left + 1; }
    int height() const { return empty() ? 0 : Bottom - Top + 1; }
    bool single_cell() const { return !empty() && Left == Right && Top == Bottom; }
    // The content reaches every edge of a grid `columns` by `rows`: there is nothing to centre or
    // to crop.
    bool touches_all_edges(int columns, int rows) const {
        return Left == 1 && Top == 1 && Right == columns && Bottom == rows;
    }

    friend bool operator==(const Content_Bounds&, const Content_Bounds&) = default;
};

// The four passes of the scan, in the order they run.
enum class Scan_Pass { Left, Right, Top, Bottom };

// What the scan reports to a progress bar: each pass as it starts, with the number of lines it
// walks at most, then how far it has come, after every tenth line without a stitch.
struct Scan_Progress {
    std::function<void(Scan_Pass pass, int Max)> Pass;
    std::function<void(int Value)> Value;
};

// Scans the grid as it is sized now (Ancho by Alto): the left pass walks columns from the left
// until one holds a stitch, the right pass from the right, and the top and bottom passes walk
// rows between those two columns. An empty grid ends after the left pass.
Content_Bounds Find_Content_Bounds(const grid::Grid_Model& grid,
                                   const Scan_Progress& progress = {});

// Where content `length` cells long, starting at `first`, starts once centred on a side of
// `side` cells: the odd cell of the margin goes to the right or the bottom. With less than two
// cells to spare the content stays where it is.
int Centred_Start(int first, int length, int side);

// One cell's stitches: the slot of each stitch kind k (1..9) at [k], 0 for none; [0] is unused.
// For a block of one cell, which the block cut does not take.
using Cell_Stitches = std::array<std::uint8_t, 10>;

// What Lee_Punto reports for each kind; all 0 outside the grid.
Cell_Stitches Read_Cell(const grid::Grid_Model& grid, int X, int Y);
// Empties the cell, then writes the stitches in the order the block stamp writes them (kinds 9
// down to 1), so two halves land on their own sides of the cut. Ignored outside the grid;
// journalled like any stitch write.
void Write_Cell(grid::Grid_Model& grid, int X, int Y, const Cell_Stitches& stitches);
// Moves every stitch of cell (X, Y) to cell (To_X, To_Y) and leaves (X, Y) empty.
void Move_Cell(grid::Grid_Model& grid, int X, int Y, int To_X, int To_Y);

} // namespace designer
