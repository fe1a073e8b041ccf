#pragma once

#include <QString>

namespace palette {
class Palette_Control;
}

// Motif files (.mmk): the program-wide block buffer with the thread data of the colours it uses.
namespace designer {

// Results of Load_Motif_File besides 0 (loaded) and the -1 of Añade_Color (no free palette slot).
inline constexpr int Motif_Not_Readable = -10;

// Writes the block buffer and the palette data of every slot it uses (with the number of entries
// holding each) to `path`, through a temporary file, so a failed save keeps the previous file.
// Returns 0, or the run-time error number of the failure.
int Save_Motif_File(const QString& path, const palette::Palette_Control& palette);

// Reads a motif file into the block buffer, adding its colours to the palette through Añade_Color
// (a colour whose code the palette holds already takes that slot). Results:
//   0    loaded: the buffer and its extents are the file's;
//   -10  the file is missing, unreadable, older than version 2000, too short to hold its header
//        and palette, or has an extent outside 0..999: nothing has changed;
//   -1   a colour found no free palette slot: colours added before it stay, the previous block
//        is lost (its entries are emptied) and the extents stay, the buffer covering them.
// The caller copies the palette into the grid and redraws the preview.
int Load_Motif_File(const QString& path, palette::Palette_Control& palette);

// True when the last four characters of `name` are ".mmk" in any letter case.
bool Is_Motif_File_Name(const QString& name);

} // namespace designer
