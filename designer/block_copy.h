#pragma once

#include "designer/window_hooks.h"

#include <QString>

namespace grid {
class Grid_Model;
}

// Moving stitches between the grid and the program-wide block buffer (Motif_Buffer with
// Motif_Width and Motif_Height): the block-selection tool's copy and cut, and the stamp.
namespace designer {

namespace block_text {
inline constexpr int Copying = 97;  // wait panel while a block is copied
inline constexpr int Cutting = 98;  // ... cut
inline constexpr int Stamping = 99; // ... stamped
} // namespace block_text

// Takes the rectangle with corners (X, Y) and (AX1, AY1), in any order, into the block buffer:
// entry (k, i, j) is what the grid's Lee_Punto reports for kind k at (left + i, top + j), 0 outside
// the grid. The extents become the rectangle's width and height less one. The grid is neither
// changed nor redrawn. Afterwards Current_Tool is 0 and the motif buttons are on.
//
// A one-cell rectangle takes nothing: both extents become 0 (the buffer counts as empty, so a
// stamp writes nothing), its entries stay, and the tool and the buttons are left alone. Returns
// whether a block was taken.
bool Crea_Copiar(const grid::Grid_Model& grid, int X, int Y, int AX1, int AY1,
                 const Window_Hooks& hooks = {});

// As Crea_Copiar, and removes every stitch taken from the grid as one undo step (the journal is
// emptied first), then redraws the grid.
bool Crea_Cortar(grid::Grid_Model& grid, int X, int Y, int AX1, int AY1,
                 const Window_Hooks& hooks = {});

// Stamps the block with its top-left cell at (X, Y): every non-empty entry becomes a stitch of its
// kind, kinds 9 down to 1 so that a full cross is written last, merged with what the cell holds
// by the grid's stitch rules; stitches outside the grid are dropped. The writes are added to the
// undo journal without emptying it (the stamp tool empties it at the press), and the grid is
// redrawn once. Nothing happens while both extents are 0. Returns whether it stamped.
bool Pegar(grid::Grid_Model& grid, int X, int Y, const Window_Hooks& hooks = {});

// The stamp tool's label: X " , " Y " (" Motif_Width " X " Motif_Height ")", the extents being
// the highest offsets (a block of 10 by 5 cells reads "(9 X 4)").
QString Block_Label(int X, int Y);

} // namespace designer
