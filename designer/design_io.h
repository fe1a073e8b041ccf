#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace common {
class Barra;
}
namespace grid {
class Grid_Model;
}
namespace palette {
class Palette_Control;
}

// The designer's documents: the design file (.cvd) and the settings record entorno/Cvd2.ini.
// They work on the grid model and the palette of the main window (Pantalla's model and Paletero),
// so they run and test without a window; the main window adds its redraws around them.
namespace designer {

// Writes the design held by `grid` and `palette` with Current_Header to `Path`: the version word,
// one stitch record per stitch, column by column, a closing record and, last, the header carrying
// the palette and the stitch count of each slot. Current_Header takes the grid's size and the
// palette with fresh counts whether or not the file could be written. `bar` (the save dialog's
// progress bar, may be null) follows the columns every tenth one.
//
// The file is replaced through a temporary file, so a failed save leaves the previous file as it
// was. Returns false when the file could not be written.
bool Save_Design_File(const QString& Path, const grid::Grid_Model& grid,
                      const palette::Palette_Control& palette, common::Barra* bar);

// Replaces Current_Header by the file's header, empties and sizes the grid, rebuilds the palette
// from the file's colours (gaps close up; a repeated code maps to its first slot) and adds every
// stitch record to the grid. `colours_ready` runs once the palette is in place and before the
// stitches come: the main window gives the grid the new colours and fabric there and centres it.
// `bar` is the main window's progress bar (may be null). The undo journal is emptied afterwards,
// so no Undo can take loaded stitches away.
//
// A file that is missing, cannot be read or ends inside its header is refused: false, and nothing
// of the open design changes. The version word is the caller's to judge. Reading never creates a
// file.
bool Load_Design_File(const QString& Path, grid::Grid_Model& grid,
                      palette::Palette_Control& palette, common::Barra* bar,
                      const std::function<void()>& colours_ready = {});
// The same for a file already read into memory (Carga_CVD reads it once for its version check).
bool Load_Design_Bytes(QByteArrayView file, grid::Grid_Model& grid,
                       palette::Palette_Control& palette, common::Barra* bar,
                       const std::function<void()>& colours_ready = {});
// A list of at least this many records (a file's bytes after the header, 6 a record) is loaded in
// parts at once, on the processors there are; a shorter one on the calling thread alone.
inline constexpr qsizetype Records_For_Parallel_Load = 100'000;

// The stitches of a design file that name a cell outside `grid` once it is loaded (a file wider or
// higher than a grid can be, or a damaged one): the load cannot place them, and the user is told.
// Only records that would be stitches count: a kind 1..9 in a slot whose colour the file holds.
qsizetype Stitches_Outside_Grid(QByteArrayView file, const grid::Grid_Model& grid);

// The settings record: Program_Folder + "entorno/Cvd2.ini".
QString Settings_File_Path();

// Reads the settings record into Current_Header, repairs every field out of range with its
// default, adds the record's colours to `palette` and copies their RGB into the grid's colour
// table by record slot (the main window synchronises both afterwards). A missing or short record
// gives the defaults and an empty palette. No file is created.
void Load_Settings(grid::Grid_Model& grid, palette::Palette_Control& palette);

// Takes the colours and texts of slots 0..126 from `palette` into Current_Header (their count,
// `Color` and symbol stay) and writes Current_Header as the settings record. False when it could
// not be written; the previous record then stays.
bool Save_Settings(const palette::Palette_Control& palette);

// Today's date as the settings loader and the save dialog write it: the system's short form, at
// most 10 characters.
QString Short_Date_Today();

} // namespace designer
