/*
 * Carries out the colour commands on a grid and its palette, reaching the window through hooks.
 * The commands that ask first return before touching anything unless the answer is Yes, and the
 * long ones show the waiting panel while they work. Grid and palette hold their own copies of the
 * colours, so a change in one has to be carried to the other. Current_Colour, Last_Colour,
 * Design_Saved and the header's colours are shared program state, updated here so that they fit
 * the result.
 */
#include "designer/palette_commands.h"

#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/dialogs.h"

namespace designer {

namespace {

// Slot 0 stands for no selected colour, so the arrays indexed by slot have 127 entries and leave
// the first unused.
constexpr int First_Slot = 1;
constexpr int Last_Slot = 126;
// The progress bar's pictures: the plain bar, and the one of the colour operations.
constexpr int Plain_Bar = 1;
constexpr int Colour_Bar = 3;

// Joins the two texts as two lines of one question. Button 2, the No, is the default, and any
// answer other than Yes counts as a refusal.
bool asked_yes(const Window_Hooks& hooks, int first, int second, int title) {
    const platform::Answer answer = platform::message_box(
        hooks.text(first) + QLatin1Char('\n') + hooks.text(second), hooks.text(title),
        platform::Icon::Question, platform::Buttons::YesNo, 2, hooks.parent);
    return answer == platform::Answer::Yes;
}

// The selected slot of a palette control: what Color_Seleccionado reads after `slot` was written.
int select(palette::Palette_Control& palette, int slot) {
    palette.Color_Seleccionado(slot);
    return palette.Color_Seleccionado();
}

} // namespace

bool Recolour_Stitches(grid::Grid_Model& grid, int Origen, int Destino, const Window_Hooks& hooks) {
    if (!asked_yes(hooks, colour_text::Recolour_Question_1, colour_text::Recolour_Question_2,
                   colour_text::Recolour_Question_Title))
        return false;
    hooks.model(Colour_Bar);
    // Emptied before the change, so that the journal then holds the recolouring alone and Undo can
    // take it back. Delete_Palette_Colour empties it afterwards instead, which leaves nothing to
    // undo.
    grid.Undo_Reset();
    hooks.wait(true, colour_text::Recolour_Wait);
    hooks.caption(hooks.text(colour_text::Recolour_Caption));
    grid.Cambia_Color(Origen, Destino);
    hooks.model(Plain_Bar);
    hooks.refresh();
    hooks.wait(false, 0);
    Current_Colour = Last_Colour = Destino;
    hooks.enable_undo(true);
    Design_Saved = false;
    return true;
}

// Numbers outside 2 to 5 give black; Highlight_Colour passes none of them.
std::array<std::uint8_t, 3> Highlight_RGB(int Opcion) {
    switch (Opcion) {
    case 2:
        return {255, 255, 255};
    case 3:
        return {255, 0, 0};
    case 4:
        return {0, 255, 0};
    case 5:
        return {0, 128, 255};
    default:
        return {0, 0, 0};
    }
}

bool Highlight_Colour(int Opcion, palette::Palette_Control& palette, grid::Grid_Model& grid,
                      const Window_Hooks& hooks) {
    const int s = palette.Color_Seleccionado();
    switch (Opcion) {
    case 1:
        palette.Marcar(s, 0);
        // The highlights write their signal colour to the grid alone, so the palette still has the
        // true one to copy back here.
        grid.ADD_Color(s, static_cast<std::uint8_t>(palette.Pal_Rojo(s)),
                       static_cast<std::uint8_t>(palette.Pal_Verde(s)),
                       static_cast<std::uint8_t>(palette.Pal_Azul(s)));
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        const std::array<std::uint8_t, 3> rgb = Highlight_RGB(Opcion);
        palette.Marcar(s, Highlight_Mark);
        grid.ADD_Color(s, rgb[0], rgb[1], rgb[2]);
        break;
    }
    case 10:
        hooks.sync_palettes();
        break;
    default:
        return false;
    }
    hooks.refresh();
    return true;
}

bool Delete_Palette_Colour(grid::Grid_Model& grid, palette::Palette_Control& palette,
                           const Window_Hooks& hooks) {
    const int s = palette.Color_Seleccionado();
    if (s == 0) return false;
    if (!asked_yes(hooks, colour_text::Delete_Question_1, colour_text::Delete_Question_2,
                   colour_text::Delete_Question_Title))
        return false;
    hooks.model(Colour_Bar);
    hooks.wait(true, colour_text::Delete_Wait);
    hooks.caption(hooks.text(colour_text::Delete_Caption));
    palette.Borra_color(s);
    grid.Borra_Color(s);
    hooks.caption(QString());
    hooks.progress(0);
    hooks.model(Plain_Bar);
    hooks.wait(false, 0);

    // Placed after the deletion, so that anything it wrote to the journal goes too.
    grid.Undo_Reset();
    palette.Refresh();
    hooks.refresh();
    hooks.enable_undo(false);
    // Searched for after the deletion, so that the slot just emptied is not chosen again.
    Current_Colour = Last_Colour = select(palette, palette.BUSCA_FLASH());
    Design_Saved = false;
    return true;
}

std::array<std::int32_t, 127> Count_Stitches(const grid::Grid_Model& grid,
                                             const std::function<void(int)>& progress) {
    std::array<std::int32_t, 127> counts{};
    const int width = grid.Ancho();
    const int height = grid.Alto();
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (grid.Punto_Free(x, y)) continue;
            for (int kind = 1; kind <= 9; ++kind) {
                const int c = grid.Lee_Punto(kind, x, y);
                // The range check also guards the array: a stored 127 would index past the last
                // entry, 126.
                if (c >= First_Slot && c <= Last_Slot) ++counts[static_cast<std::size_t>(c)];
            }
        }
        // A grid 25 columns wide reports 10 and 20, and its last five columns go unreported.
        if (x % 10 == 0 && progress) progress(x);
    }
    return counts;
}

int Remove_Unused_Colours(grid::Grid_Model& grid, palette::Palette_Control& palette,
                          const Window_Hooks& hooks) {
    hooks.wait(true, colour_text::Remove_Unused_Wait);
    // The bar runs up to the grid's width, so the column numbers from Count_Stitches serve
    // directly as positions.
    hooks.range(0, grid.Ancho());
    hooks.progress(1);
    hooks.caption(QString());

    const std::array<std::int32_t, 127> counts =
        Count_Stitches(grid, [&hooks](int column) { hooks.progress(column); });
    int removed = 0;
    for (int slot = First_Slot; slot <= Last_Slot; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        Current_Header.Colours[index].Puntos = counts[index];
        palette.Guarda_Puntos(slot, counts[index]);
        // Emptied in the table and shown once below: Borra_color would repaint the strip for
        // every colour.
        if (palette.Lee_Puntos(slot) == 0 && palette.table().in_use(slot)) {
            // The in_use check keeps slots that were already empty out of the total: with colours
            // in slots 1 to 4 and stitches in 2 and 4, the result is 2.
            palette.table().clear_slot(slot);
            ++removed;
        }
    }
    palette.Refresh();
    hooks.sync_palettes();
    Current_Colour = Last_Colour = select(palette, palette.BUSCA_FLASH());

    // Undo would bring back the stitches of a colour that is gone.
    grid.Undo_Reset();
    hooks.enable_undo(false);
    hooks.refresh();
    hooks.wait(false, 0);
    return removed;
}

} // namespace designer
