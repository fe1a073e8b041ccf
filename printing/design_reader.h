#pragma once

#include "printing/design_grid.h"

#include <QString>

namespace common {
class Barra;
}
namespace palette {
class Palette_Control;
}

namespace printing {

// What Read_Design answers.
inline constexpr int Design_Read = 0;
// Newer than the designer writes: read all the same; the caller warns.
inline constexpr int Design_Newer = 81;
// Older than 2000 (or too short to hold a version): refused, nothing read.
inline constexpr int Design_Too_Old = 91;
// Missing, unreadable or damaged (a file that ends inside its header, a header whose size is no
// design's, a stitch record outside the design): nothing read. The caller ends the open attempt
// without a message.
inline constexpr int Design_Unreadable = -1;

// Reads a design file into `design` (header with its palette rebuilt, grid, file title) and the
// palette control of the open-design dialog, showing its progress on `barra` (may be null).
//
// The file's colours that have stitches go into the palette in slot order, a repeated code
// keeping the place of its first slot (with the later slot's count); the header's colours are
// then rebuilt from the palette, so slots 1..N are exactly the design's colours, and every stitch
// record is stored in the grid under its colour's new slot.
//
// The design in memory changes only when the whole file was read: a refused, unreadable or
// damaged file leaves header, grid, title and palette as they were, so the design shown before
// stays whole and printable.
int Read_Design(const QString& path, const QString& title, Print_Design& design,
                palette::Palette_Control& paletero, common::Barra* barra);

// The largest design side a file may claim.
inline constexpr int Largest_Design_Side = 1000;

} // namespace printing
