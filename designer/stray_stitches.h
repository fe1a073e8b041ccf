#pragma once

#include "designer/window_hooks.h"

namespace grid {
class Grid_Model;
}

namespace designer {

namespace stray_text {
inline constexpr int Wait = 85;    // wait panel while the clean-up runs
inline constexpr int Changed = 87; // follows the count of changed cells on the progress bar
} // namespace stray_text

// The isolated-stitch clean-up of the button Elimina_PS, over the whole design in one pass and one
// undo step. Every interior cell whose four edge neighbours hold one full-cross colour and whose
// four corner neighbours hold one full-cross colour c (0 for no full cross) becomes a full cross
// of c (c = 0 empties its halves; its lines stay). The scan goes column by column, each from the
// top, and reads cells already changed with their new colour.
//
// Around it: the wait panel with text 85 and the busy pointer; the bar from 0 to Ancho, after
// every tenth column at that column with the caption "<count> " + text 87; the undo journal
// emptied and the Undo button enabled before the scan, also when nothing changes; Design_Saved
// cleared when a cell changes; the grid redrawn once at the end when something changed. Returns
// the number of cells changed. Does nothing while a fill runs.
//
// The main window's click handler is one line:
//     Elimina_Puntos_Sueltos(grid_model, busy_hooks);
int Elimina_Puntos_Sueltos(grid::Grid_Model& grid, const Window_Hooks& hooks = {});

} // namespace designer
