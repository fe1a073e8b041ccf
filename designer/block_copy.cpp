/*
 * Moves stitches between the grid and the program-wide block state. Copy and cut sort the corners,
 * size the buffer and fill it cell by cell, then go back to the pen; the stamp reads the same
 * buffer and extents later, so it writes whatever was put there last. The extents are highest
 * offsets, one less than the cell counts, so the loops include them.
 */
#include "designer/block_copy.h"

#include "designer/program_state.h"
#include "grid/grid_model.h"

#include <algorithm>

namespace designer {

namespace {

struct Rectangle {
    int left, top, right, bottom;
};

Rectangle normalised(int X, int Y, int AX1, int AY1) {
    return {std::min(X, AX1), std::min(Y, AY1), std::max(X, AX1), std::max(Y, AY1)};
}

// Sets the extents and, unless the rectangle is a single cell, empties the buffer at its size.
bool start_block(const Rectangle& r) {
    // Corners (5, 5) and (3, 2) sort to left 3, top 2, right 5, bottom 5, which gives extents 2
    // and 3 for a block of 3 by 4 cells.
    Motif_Width = r.right - r.left;
    Motif_Height = r.bottom - r.top;
    if (Motif_Width == 0 && Motif_Height == 0) return false;
    Motif_Buffer.reset(Motif_Width, Motif_Height);
    return true;
}

void finish_block(const Window_Hooks& hooks) {
    Current_Tool = tool::Pen;
    hooks.enable_motif_buttons(true);
}

} // namespace

bool Crea_Copiar(const grid::Grid_Model& grid, int X, int Y, int AX1, int AY1,
                 const Window_Hooks& hooks) {
    const Rectangle r = normalised(X, Y, AX1, AY1);
    // Tested before the panel is made and before the buffer is reset, so a single cell shows no
    // panel and keeps the old entries.
    if (r.left == r.right && r.top == r.bottom) {
        Motif_Width = 0;
        Motif_Height = 0;
        return false;
    }
    const Wait_Panel panel(hooks, block_text::Copying);
    start_block(r);
    // The minimum of -1 keeps the range from being empty for a one-column block, which runs -1..0
    // and reports the value 0.
    hooks.range(-1, Motif_Width);
    for (int i = 0; i <= Motif_Width; ++i) {
        for (int j = 0; j <= Motif_Height; ++j) {
            std::uint8_t* entry = Motif_Buffer.cell(i, j);
            for (int k = 1; k <= Block_Buffer::Kinds; ++k)
                entry[k - 1] = grid.Lee_Punto(k, r.left + i, r.top + j);
        }
        hooks.progress(i);
    }
    finish_block(hooks);
    return true;
}

bool Crea_Cortar(grid::Grid_Model& grid, int X, int Y, int AX1, int AY1,
                 const Window_Hooks& hooks) {
    const Rectangle r = normalised(X, Y, AX1, AY1);
    if (r.left == r.right && r.top == r.bottom) {
        Motif_Width = 0;
        Motif_Height = 0;
        return false;
    }
    const Wait_Panel panel(hooks, block_text::Cutting);
    start_block(r);
    hooks.range(-1, Motif_Width);
    // Comes before the first removal, so that one undo brings back this cut and nothing older.
    grid.Undo_Reset();
    for (int i = 0; i <= Motif_Width; ++i) {
        const int column = r.left + i;
        for (int j = 0; j <= Motif_Height; ++j) {
            const int row = r.top + j;
            // Skipping is enough, because start_block has already set these entries to 0.
            if (grid.Punto_Free(column, row)) continue; // nothing to take or remove
            std::uint8_t* entry = Motif_Buffer.cell(i, j);
            // Each stitch goes before the next kind is read: removing a half changes how the
            // cell's other half reads.
            for (int k = 1; k <= Block_Buffer::Kinds; ++k) {
                const std::uint8_t colour = grid.Lee_Punto(k, column, row);
                if (colour == 0) continue;
                entry[k - 1] = colour;
                grid.ADD_Punto_FAST(k, column, row, 0);
            }
        }
        hooks.progress(i);
    }
    hooks.refresh();
    finish_block(hooks);
    return true;
}

bool Pegar(grid::Grid_Model& grid, int X, int Y, const Window_Hooks& hooks) {
    // Only both extents at 0 mean no block; a single row of ten cells has extents 9 and 0 and is
    // stamped.
    if (Motif_Width == 0 && Motif_Height == 0) return false;
    const Wait_Panel panel(hooks, block_text::Stamping);
    hooks.range(0, Motif_Width + 1);
    // Columns left or right of the grid hold nothing the grid keeps (it would drop every write),
    // and entries outside the buffer are empty; neither is read.
    const int first = std::max(0, 1 - X);
    // Grid columns start at 1. With X = -2, first is 3, which lands on column 1; with X = 18 on a
    // grid 20 wide, last is at most 2, which lands on column 20.
    const int last = std::min({Motif_Width, grid.Ancho() - X, Motif_Buffer.columns() - 1});
    const int last_row = std::min(Motif_Height, Motif_Buffer.rows() - 1);
    for (int i = 0; i <= Motif_Width; ++i) {
        if (i >= first && i <= last) {
            for (int j = 0; j <= last_row; ++j) {
                const std::uint8_t* entry = Motif_Buffer.cell(i, j);
                for (int k = Block_Buffer::Kinds; k >= 1; --k)
                    if (entry[k - 1] != 0) grid.ADD_Punto_FAST(k, X + i, Y + j, entry[k - 1]);
            }
        }
        // Reported for skipped columns too, so the bar advances evenly over the whole block.
        hooks.progress(i);
    }
    hooks.refresh();
    return true;
}

QString Block_Label(int X, int Y) {
    return QStringLiteral("%1 , %2 (%3 X %4)").arg(X).arg(Y).arg(Motif_Width).arg(Motif_Height);
}

} // namespace designer
