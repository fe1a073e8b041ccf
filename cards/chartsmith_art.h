#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures of chartsmith, drawn in code: every button shows one of these and no caption.
namespace chartsmith::art {

enum class Picture {
    Open_Card,     // Abre_paleta
    Save_Card,     // Guarda_paleta
    Delete_Card,   // Command4 of the editor
    New_Card,      // Command5
    Lock,          // Bloqueo
    Sample_Chart,  // Command6
    Change_Colour, // Command3
    Delete_Colour, // Command2
    Add_Colour,    // Command1
    Picker,        // the colour dialogs' picture colour
    Accept,
    Cancel,
    Open_Picture, // the picker's Abrir_Imagen
    Monitor_Test, // the picker's Command1
    Centre,       // the picker's corner button
    Sample_31,    // Tma(0)
    Sample_19,    // Tma(1)
    Sample_1,     // Tma(2)
};

// The picture at `size` (the button's size less a small margin suits best).
QPixmap picture(Picture which, QSize size);
// A button picture with a greyed copy for its disabled state.
QIcon button_icon(Picture which, QSize size);

// The editor window's pointer over a locked card: an arrow with a padlock.
QCursor lock_pointer();
// The picker's pointer for a sample size (0: 31 x 31, 1: 19 x 19, 2: one pixel), its hot spot in
// the middle of the square it outlines.
QCursor sample_pointer(int size);

// Window backgrounds.
QPixmap editor_background(QSize size);
QPixmap dialog_background(QSize size);
QPixmap chart_background(QSize size);
QPixmap toolbar_background(QSize size);
QPixmap splash_background(QSize size);

// The program's icon: a fan of three thread colours.
QIcon program_icon();

} // namespace chartsmith::art
