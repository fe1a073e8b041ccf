/*
 * Sizes and clears a design's cell block, settling both sides before anything is stored.
 */
#include "grid/cell_grid.h"

#include <algorithm>

namespace grid {

void Cell_Grid::create(int columns, int rows) {
    columns = std::min(columns, Max_Side);
    rows = std::min(rows, Max_Side);
    // One empty side empties both, so `contains` then rejects every cell.
    if (columns < 1 || rows < 1) {
        columns = 0;
        rows = 0;
    }
    columns_ = columns;
    rows_ = rows;
    bytes_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * Cell_Bytes,
                  0);
}

} // namespace grid
