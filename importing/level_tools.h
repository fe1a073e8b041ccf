#pragma once

#include "importing/work_picture.h"

#include <array>
#include <cstdint>
#include <functional>

namespace palette {
class Palette_Control;
}

namespace zaduduzi {

// The dark threshold's level from its entry (0..49): entry x 2.55 to the nearest whole number,
// a half going to the even one (15 gives 38); 0 does nothing.
int Dark_Level(int entry);
// The light threshold's level from its entry (0..49): 255 - entry; an entry of 0 does nothing.
int Light_Level(int entry);
// The level filter's strength from its entry (1..100): entry x 2.55 to the nearest whole number.
int Filter_Level(int entry);

// Pixels whose red, green and blue all lie below `level` become black. Progress every 20th column.
void Dark_Threshold(Work_Picture& remaining, int level, const Work_Hooks& hooks);
// Pixels whose red, green and blue all lie above `level` become white: they leave the picture.
void Light_Threshold(Work_Picture& remaining, int level, const Work_Hooks& hooks);

// The level filter: the imaging kit's single-level filter over the picture still to convert (each
// pixel evened out with its near-coloured neighbours; white pixels neither change nor count).
void Level_Filter(Work_Picture& remaining, int level);

// The grey-level histogram: 256 counts by the kit's grey level, as the histogram window draws it.
using Level_Counts = std::array<std::int32_t, 256>;
Level_Counts Grey_Histogram(const Work_Picture& picture);
// The top of the histogram's scale: the largest count of the levels 1 to 254 (pure black and the
// white of converted pixels would flatten the curve), held to 10..32000.
int Histogram_Scale(const Level_Counts& counts);

// The isolated-stitch clean-up: a stitch whose eight neighbours all hold one other colour C takes
// C (white C: the stitch is removed); an empty cell is never filled, and cells of the outermost
// columns and rows are never examined. Changes are seen by the cells examined after them. The
// palette counts follow: the old slot loses one (and leaves the palette when none is left), C's
// slot gains one. `progress` gets the column and the changes so far after every tenth column.
// Returns the number of stitches changed.
int Remove_Isolated_Stitches(Work_Picture& stitch, palette::Palette_Control& palette,
                             const std::function<void(int column, int changes)>& progress);

} // namespace zaduduzi
