#pragma once

#include "formats/frame_file.h"

#include <QString>
#include <cstdint>

namespace grid {
class Grid_Model;
}
namespace palette {
class Palette_Control;
}

// framesmith's program-wide state, shared by its editor window and its dialogs, and the routines
// that move a frame between that state and the files.
namespace frames {

// Tool codes of Current_Tool.
namespace tool {
inline constexpr int Paint = 0;
inline constexpr int Mark = 10;
} // namespace tool

inline constexpr int Start_Measure = 25;
// The corner measures a frame file may carry; others read as Start_Measure.
inline constexpr int Lowest_File_Measure = 10;
inline constexpr int Highest_File_Measure = 100;

// The program folder with a trailing '/', set once at start.
inline QString Program_Folder;
// The stitches of the frame: corner, horizontal side and vertical side cut from one grid by the
// corner measures.
inline formats::Frame_Grid Grid;
// The preview flags (words 0..11), the measures (20, 21), the side lengths (27, 28) and the
// format version (40); lives as long as the program.
inline formats::Frame_Header Header{};
// W and H: the corner piece's width and height in cells.
inline int Corner_Width = Start_Measure;
inline int Corner_Height = Start_Measure;
// True when the frame has no unsaved change.
inline bool Frame_Saved = true;
// The palette slot the canvas paints with (0 erases), the stitch kind (1..9) and the tool.
inline std::uint8_t Current_Colour = 0;
inline int Current_Stitch_Kind = 1;
inline int Current_Tool = tool::Paint;

// Puts every value back as at the start of the program (tests start each case from here).
void Reset_Program_State();

// A measure read from a file: outside 10..100 it becomes 25.
int valid_file_measure(int measure);

// Words 27 and 28 of `header`: the lengths of the side pieces. The horizontal side's length is the
// last column from 100 down to W holding a stitch in rows 1..H, less W; the vertical side's the
// last row from 100 down to H holding a stitch in columns 1..W, less H. A scan that finds no stitch
// leaves its word as it was.
void Measure_Sides(const formats::Frame_Grid& grid, formats::Frame_Header& header, int W, int H);
// The same on the program's frame.
void Measure_Sides();

// The frame as Save_Frame writes it: the header with version 2000, W, H and the side lengths
// measured (these are also set in `header`), the grid, and the colours of the palette that the grid
// uses, each in its own slot with its stitch count; unused slots blank.
formats::Frame_File Frame_To_Save(const formats::Frame_Grid& grid, formats::Frame_Header& header,
                                  int W, int H, const palette::Palette_Control& paletero);

// Writes the program's frame to `path` with the colours of `paletero`. Returns 0 and marks the
// frame saved, or returns the run-time error number of the failure and leaves the previous file
// and the unsaved mark as they were.
int Save_Frame(const QString& path, const palette::Palette_Control& paletero);

// Reads the frame file `path` into the program's frame: header, grid, W and H, and its colours into
// `paletero` (emptied first) and the canvas colour table; the grid's slots are renumbered to the
// palette's. Marks the frame saved. False, changing nothing, when the file cannot be read.
bool Load_Frame(const QString& path, palette::Palette_Control& paletero, grid::Grid_Model& canvas);

// Makes the designer's motif file `path` the program's frame: the grid is emptied and takes the
// motif's stitches (cells beyond column or row 100 are dropped), `paletero` (emptied first) and the
// canvas take its colours, and W and H become 25. The header and the unsaved mark stay. False,
// changing nothing, when the file cannot be read.
bool Import_Motif(const QString& path, palette::Palette_Control& paletero,
                  grid::Grid_Model& canvas);

// Gives the canvas colour table the palette's colours of slots 1..126.
void Copy_Palette_To_Canvas(const palette::Palette_Control& paletero, grid::Grid_Model& canvas);

} // namespace frames
