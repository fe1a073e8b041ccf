#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the designer's main window, drawn in code: every button, check box and option
// button shows one of these and no caption.
namespace designer::art {

enum class Picture {
    Centre,      // the corner button between the scroll bars
    Save,        // Guardar
    Open,        // Abrir
    Zoom_Out,    // Zoom(0)
    Zoom_In,     // Zoom(1)
    Undo,        // Button_Undo
    Auto_Centre, // Autocentrado
    Panel_Block, // Menu_Lateral(0..3)
    Panel_Colours,
    Panel_Design,
    Panel_Drawing,
    Motif_Save, // MMINI(0)
    Motif_Open,
    Mirror_Left_Right,
    Mirror_Top_Bottom,
    Turn_Anticlockwise,
    Turn_Clockwise,
    Copy,
    Cut,
    Stamp,
    Harmony, // MMINI(1)
    Colour_Cards,
    Unused_Colours,
    Stray_Stitches,
    Pipette,
    Grid_Lines, // MMINI(2)
    New_Design,
    Frame,
    Print,
    Import,
    Preview,
    Lettering,
    Fill_Five, // MMINI(3)
    Fill,
    Ellipse,
    Rectangle,
    Line,
    Pen,
    Filled_Shapes,
    Eraser,
};

// The picture at `size` (the button's size less a small margin suits best).
QPixmap picture(Picture which, QSize size);
// The stitch kind 1..9 of a Puntada button.
QPixmap stitch_kind(int kind, QSize size);
// The background of the side panels and of the view column.
QPixmap panel_background(QSize size);

} // namespace designer::art
