#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRect;

// framesmith's pictures, drawn in code: the buttons of its windows, its busy pointer, the paper
// behind the preview and the measures sketch, and its splash picture.
namespace frames::art {

enum class Picture {
    Save,            // Command2, save the frame
    Open,            // Command1, open a frame or a motif
    Zoom_Out,        // Zoom(0)
    Zoom_In,         // Zoom(1)
    Undo,            // Button_Undo
    Colour_Cards,    // Paletas
    Preview,         // Command16
    Measures,        // Command4
    Paint,           // Pinta(0)
    Mark,            // Pinta(1)
    Corner,          // Parte(0)
    Horizontal_Side, // Parte(1)
    Vertical_Side,   // Parte(2)
    Symmetric,       // Check1
    Side_Copy,       // Command3
    Centre,          // Centrar, between the scroll bars
    Accept,          // Aceptar
    Cancel,          // Command3 of the measures dialog
    Reset_Measures,  // Centrar of the measures dialog
    Palette_Save,    // the card dialog's palette buttons
    Palette_Load,
    Palette_Merge,
    Colour_Remove,
    Palette_Clear,
};

QPixmap picture(Picture which, QSize size);
// The stitch kind 1..9 of a Puntada button.
QPixmap stitch_kind(int kind, QSize size);
// The pointer the windows show while they work or wait for a modal window.
QCursor busy_pointer();
// The light grey paper behind the preview and the beige paper behind the measures sketch.
QPixmap grey_paper(QSize size);
QPixmap beige_paper(QSize size);
// The samples of the measures sketch, painted into `area`: a corner, and the bands of a
// horizontal and a vertical side repeated along it, in crosses of 8 pixels.
void paint_sketch_corner(QPainter& painter, const QRect& area);
void paint_sketch_horizontal_side(QPainter& painter, const QRect& area);
void paint_sketch_vertical_side(QPainter& painter, const QRect& area);
// The splash picture.
QPixmap splash_picture(QSize size);

} // namespace frames::art
