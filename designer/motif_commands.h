#pragma once

#include "designer/motif_transforms.h"
#include "designer/window_hooks.h"

class QWidget;

namespace common {
class Idioma;
}
namespace palette {
class Palette_Control;
}

// The main window's motif commands as plain routines: the four transform buttons and the motif
// open and save buttons. The window passes its language control, its palette control, its hooks
// and itself as the dialogs' parent.
namespace designer {

namespace motif_text {
inline constexpr int Save_Title = 69;
inline constexpr int Save_Filter = 70;
inline constexpr int Save_Wrong_Name = 71;
inline constexpr int Open_Title = 72;
inline constexpr int Open_Filter = 73;
inline constexpr int Open_Wrong_Name = 74;
inline constexpr int Not_A_Motif = 75;
inline constexpr int Palette_Full = 76;
inline constexpr int Rotating_Anticlockwise = 77;
inline constexpr int Mirroring_Y = 79;
inline constexpr int Mirroring_X = 81;
inline constexpr int Rotating_Clockwise = 83;
inline constexpr int Save_Failed = 131;
inline constexpr int Save_Failed_Title = 132;
} // namespace motif_text

// The wait-panel text of a transform command (Half_Turn has no command and no text: 0).
int Transform_Wait_Text(Motif_Transform transform);

// A transform button: the wait panel with the transform's text and a per-column progress, the
// transform of the block buffer, the preview for the grid's stamp picture, the panel hidden.
void Motif_Transform_Command(Motif_Transform transform, const palette::Palette_Control& palette,
                             const Window_Hooks& hooks);

// Save motif: the save dialog in Program_Folder + "motivos/" (starting with the name the motif
// dialogs last held), the ".mmk" test, the write, and the failure message. Returns whether the
// motif was written.
bool Save_Motif_Command(const common::Idioma& idioma, const palette::Palette_Control& palette,
                        QWidget* parent = nullptr);

// Open motif: the open dialog, the ".mmk" test and the load. On success the palette goes to the
// grid (Sincroniza_Paletas), the motif buttons come on and the preview is drawn; on a refused
// file or a full palette the message is shown and the motif buttons go off. Returns
// Load_Motif_File's result, or 1 when no file was read (cancelled or refused by its name).
int Open_Motif_Command(const common::Idioma& idioma, palette::Palette_Control& palette,
                       const Window_Hooks& hooks, QWidget* parent = nullptr);

// Clears the name the motif dialogs remember (tests, and a fresh start).
void Forget_Motif_File_Name();

} // namespace designer
