#pragma once

#include "designer/block_buffer.h"
#include "formats/design_header.h"

#include <QString>
#include <cstdint>

// The designer's program-wide state, shared by its main window, its dialogs and its modules
// under the names they all use.
namespace designer {

// Tool codes of Current_Tool.
namespace tool {
inline constexpr int Pen = 0;
inline constexpr int Fill = 10;
inline constexpr int Rectangle = 20;
inline constexpr int Line = 30;
inline constexpr int Ellipse = 40;
inline constexpr int Fifth = 50;
inline constexpr int Pipette = 150;
inline constexpr int Copy_Cut = 160;
inline constexpr int Stamp = 170;
inline constexpr int Recentre = 200;
} // namespace tool

inline constexpr int Program_Format_Version_Default = 2600;

// The program folder with a trailing '/', set once at start.
inline QString Program_Folder;
// The design-file format version this program writes.
inline int Program_Format_Version = Program_Format_Version_Default;
// The open design's header; also the settings record.
inline formats::Design_Header Current_Header;
// True when nothing is unsaved.
inline bool Design_Saved = true;
// Full path and file name of the current design, set by opening through the file dialog or from
// the command line (never for the import's hand-over file) and by saving under a new name.
inline QString Design_Path;
inline QString Design_File_Title;
// The slot the tools paint with (0: eraser), the last one that was not the eraser, and the one
// offered by the pipette or the colour-harmony dialog (0: none).
inline int Current_Colour = 0;
inline int Last_Colour = 0;
inline int Picked_Colour = 0;
inline int Current_Tool = tool::Pen;
inline int Current_Stitch_Kind = 1;
// The colour-card dialog replaces the selected colour instead of adding.
inline bool Replace_Mode = false;
// The lettering dialog has filled the block buffer.
inline bool Motif_Ready = false;
// Set by Esc, polled by the fills.
inline bool Stop_Requested = false;

// The block buffer and its highest column and row indices (both 0: no block).
inline Block_Buffer Motif_Buffer;
inline int Motif_Width = 0;
inline int Motif_Height = 0;

// Puts every value back as at the start of the program (tests start each case from here).
void reset_program_state();

} // namespace designer
