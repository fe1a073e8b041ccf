#pragma once

#include "designer/window_hooks.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace grid {
class Grid_Model;
}
namespace palette {
class Palette_Control;
}

// The main window's colour commands without the window: recolouring the stitches of one palette
// colour by dragging it onto another, the highlights of the palette's popup panel, deleting a
// palette colour with its stitches and removing every colour that no stitch uses.
namespace designer {

namespace colour_text {
inline constexpr int Remove_Unused_Wait = 84;
inline constexpr int Delete_Question_1 = 100;
inline constexpr int Delete_Question_2 = 101;
inline constexpr int Delete_Question_Title = 102;
inline constexpr int Delete_Wait = 115;
inline constexpr int Delete_Caption = 117;
inline constexpr int Recolour_Question_1 = 444;
inline constexpr int Recolour_Question_2 = 445;
inline constexpr int Recolour_Question_Title = 446;
inline constexpr int Recolour_Wait = 447;
inline constexpr int Recolour_Caption = 448;
} // namespace colour_text

// The highlight mark of the popup's colours.
inline constexpr int Highlight_Mark = 11;

// Colour Origen dragged onto colour Destino (two different slots): after a Yes to the question,
// every stitch of Origen becomes Destino as one undo step, Destino becomes the current and last
// colour, Undo is enabled and the design counts as changed. The palette keeps slot Origen. Returns
// whether the stitches were recoloured; a No changes nothing.
bool Recolour_Stitches(grid::Grid_Model& grid, int Origen, int Destino, const Window_Hooks& hooks);

// The popup panel's highlights, on the palette's selected slot s: option 1 gives s its true colour
// back and takes its mark off, options 2 to 5 mark it and show its stitches in white, red, green
// or light blue; option 10 gives every slot its true colour back. The grid is redrawn. Returns
// false for the options it does not handle (6 to 9, and any other number).
bool Highlight_Colour(int Opcion, palette::Palette_Control& palette, grid::Grid_Model& grid,
                      const Window_Hooks& hooks);
// The signal colour of a highlight option 2..5.
std::array<std::uint8_t, 3> Highlight_RGB(int Opcion);

// Deletes the palette's selected colour with all its stitches after a Yes to the question. The
// deletion cannot be undone: the journal is emptied and Undo disabled. The first used slot becomes
// the selected, current and last colour, and the design counts as changed. Returns whether a
// colour was deleted; with no selected colour nothing is asked.
bool Delete_Palette_Colour(grid::Grid_Model& grid, palette::Palette_Control& palette,
                           const Window_Hooks& hooks);

// The stitches of each colour 1..126 in the grid: each stitch kind a cell holds counts once (a
// full cross 1, two halves 2, each line 1). `progress` is told every tenth column.
std::array<std::int32_t, 127> Count_Stitches(const grid::Grid_Model& grid,
                                             const std::function<void(int)>& progress = {});

// Removes every palette colour without stitches: the counts go into Current_Header's colours and
// the palette, the colours counting 0 are emptied, the grid takes the palette's colours again and
// the first used slot becomes the selected, current and last colour. Since Undo could otherwise
// bring back stitches of a removed colour, the journal is emptied and Undo disabled. Design_Saved
// is left as it was. Returns the number of colours removed.
int Remove_Unused_Colours(grid::Grid_Model& grid, palette::Palette_Control& palette,
                          const Window_Hooks& hooks);

} // namespace designer
