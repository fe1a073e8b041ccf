#pragma once

#include "designer/window_hooks.h"

#include <QImage>
#include <QString>

namespace palette {
class Palette_Control;
}

// The picture of the block that the stamp tool stretches over the cells it is about to fill.
namespace designer {

// The block buffer as a picture of one pixel a cell, (Motif_Width + 1) by (Motif_Height + 1),
// white where the cell holds no full cross and the colour of the full cross's slot (Pal_Color,
// as the palette holds it now) elsewhere. Halves, lines and diagonals are not drawn.
QImage Motif_Preview_Picture(const palette::Palette_Control& palette);

// The picture's file: Program_Folder + "entorno/mot_tmp.bmp".
QString Motif_Preview_Path();

// Writes the picture as a 24-bit bitmap to Motif_Preview_Path() and hands the path to the grid
// (hooks.Img_DiBU); returns the path. A block of one row or one column is not drawn: nothing is
// written, the grid keeps its previous picture and the result is empty. When the file cannot be
// written the grid also keeps its previous picture and the result is empty.
QString Draw_Motif_Preview(const palette::Palette_Control& palette, const Window_Hooks& hooks = {});

} // namespace designer
