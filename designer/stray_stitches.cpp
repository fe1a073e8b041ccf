/*
 * Makes one pass over the interior cells and writes the corner colour into a cell whose edge
 * neighbours agree and whose corner neighbours agree. Panel, busy pointer and undo journal are set
 * up before the scan, and one lambda takes panel and pointer down on both the normal and the
 * exception path. The redraw comes last, after a normal end with a change.
 */
#include "designer/stray_stitches.h"

#include "designer/flood_fill.h"
#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "platform/event_loop.h"

namespace designer {

int Elimina_Puntos_Sueltos(grid::Grid_Model& grid, const Window_Hooks& hooks) {
    // Leaves before the first hook or Undo_Reset, so a running fill keeps its panel and journal.
    if (Fill_Running()) return 0;

    hooks.wait(true, stray_text::Wait);
    platform::event_loop::set_busy(true);
    const int width = grid.Ancho();
    const int height = grid.Alto();
    hooks.range(0, width);
    hooks.progress(1);
    const QString changed_text = hooks.text(stray_text::Changed);
    int changed = 0;
    grid.Undo_Reset();
    hooks.enable_undo();

    // The panel and the pointer go away however the scan ends.
    const auto finish = [&hooks] {
        platform::event_loop::set_busy(false);
        hooks.caption(QString());
        hooks.wait(false, 0);
    };
    try {
        const auto colour = [&grid](int x, int y) { return grid.Lee_Punto(grid::Full, x, y); };
        // Cells count from 1, so 2 to width - 1 keeps all eight neighbours on the grid.
        for (int i = 2; i <= width - 1; ++i) {
            for (int j = 2; j <= height - 1; ++j) {
                const int edge = colour(i, j - 1);
                if (colour(i + 1, j) != edge || colour(i, j + 1) != edge ||
                    colour(i - 1, j) != edge)
                    continue;
                const int corner = colour(i - 1, j - 1);
                if (colour(i + 1, j - 1) != corner || colour(i + 1, j + 1) != corner ||
                    colour(i - 1, j + 1) != corner)
                    continue;
                // A cell that already matches gets no write, hence no journal entry.
                if (colour(i, j) != corner) {
                    grid.ADD_Punto_FAST(grid::Full, i, j, corner);
                    Design_Saved = false;
                    ++changed;
                }
            }
            if (i % 10 == 0) {
                hooks.progress(i);
                hooks.caption(QString::number(changed) + QLatin1Char(' ') + changed_text);
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (changed != 0) hooks.refresh();
    return changed;
}

} // namespace designer
