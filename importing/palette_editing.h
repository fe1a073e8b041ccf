#pragma once

#include "importing/work_picture.h"

namespace palette {
class Palette_Control;
}

namespace zaduduzi {

// The palette commands of the conversion: each changes the palette and the pictures together, so
// that every stitch keeps exactly the RGB of a palette colour and every count counts its stitches.
// Pixels of a colour are found by exact equality with the slot's RGB.

// A colour dragged onto another: the stitches of `origen` take the colour of `destino`, whose
// count grows by `origen`'s, and `origen` leaves the palette. False, changing nothing, when the
// two are one slot or either holds no colour. Progress every 20th column.
bool Merge_Colours(Work_Picture& stitch, palette::Palette_Control& palette, int origen, int destino,
                   const Work_Hooks& hooks);

// The colour of `slot` leaves the palette and its stitches become empty cells; the remaining
// picture is not touched, so those cells are neither stitched nor still to convert. Progress
// every 10th column and the width at the end. False, changing nothing, for a slot without colour.
bool Remove_Colour(Work_Picture& stitch, palette::Palette_Control& palette, int slot,
                   const Work_Hooks& hooks);

// As Remove_Colour, but the stitches go back into the remaining picture in their thread colour.
bool Give_Colour_Back(Work_Picture& remaining, Work_Picture& stitch,
                      palette::Palette_Control& palette, int slot, const Work_Hooks& hooks);

// Every stitch goes back into the remaining picture in its thread colour and the palette is
// emptied. False, changing nothing, when the palette holds no colour.
bool Give_All_Back(Work_Picture& remaining, Work_Picture& stitch, palette::Palette_Control& palette,
                   const Work_Hooks& hooks);

} // namespace zaduduzi
