#pragma once

#include "importing/work_picture.h"
#include "platform/imaging.h"

#include <optional>

namespace zaduduzi {

// The repainting tools over a magic-wand selection of the remaining picture. A pixel counts when
// it is selected and still to convert (not white); the discard takes every selected pixel. Each
// walks the selection column by column with progress every 20th column. A selection of another
// size than the picture counts as none.

// Every counted pixel takes `colour`. Returns the pixels painted.
int Paint_Selection(Work_Picture& remaining, const platform::imaging::Selection& selection,
                    Rgb colour, const Work_Hooks& hooks);

// The mean colour of the counted pixels, each channel the whole-number quotient of its sum by
// their number; nothing when no pixel counts.
std::optional<Rgb> Selection_Mean(const Work_Picture& remaining,
                                  const platform::imaging::Selection& selection,
                                  const Work_Hooks& hooks);

// Every selected pixel becomes white: it leaves the picture and will not be stitched.
int Discard_Selection(Work_Picture& remaining, const platform::imaging::Selection& selection,
                      const Work_Hooks& hooks);

// Every counted pixel moves into the stitch picture in `thread` (the palette slot's colour).
// Returns the pixels moved.
int Convert_Selection(Work_Picture& remaining, Work_Picture& stitch,
                      const platform::imaging::Selection& selection, Rgb thread,
                      const Work_Hooks& hooks);

} // namespace zaduduzi
