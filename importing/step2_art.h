#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the conversion window's buttons and its two decorations, drawn in code.
namespace zaduduzi::step2_art {

enum class Button {
    Histogram,     // Command5
    Zoom_In,       // Command11
    Zoom_Out,      // Command8
    Undo,          // Undea
    Restart,       // Command7: back to the accepted picture
    Centre,        // Centra_todos
    Invert,        // Command2: selection operation A
    Grow,          // Command16: selection operation B
    Shrink,        // Command17: selection operation C
    Paint,         // Command6
    Mean,          // Command9
    Discard,       // Command15
    Convert_Area,  // Command10
    Sweep,         // Command12
    Move_Colour,   // Paso_a_paleta
    Group_Tones,   // Agrupa_Tono
    Level_Filter,  // Command20
    Dark,          // Command1
    Light,         // Command4
    Auto,          // Paso_Automatico
    Auto_Current,  // Command13
    Give_All_Back, // Command18
    Remove_Colour, // Boton_Menos
    Give_Back,     // Command3
    Clean_Up,      // Command14
    Accept,        // B_Aceptar
};
QIcon button_icon(Button button, int size = 28);

// The card frame's picture (a fan of thread colours) and the stitch page's (a few crosses).
QPixmap card_picture(int width, int height);
QPixmap stitches_picture(int width, int height);

} // namespace zaduduzi::step2_art
