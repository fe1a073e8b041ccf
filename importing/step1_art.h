#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures of zaduduzi's step 1 and splash, drawn in code: every button shows one of these
// and no caption.
namespace zaduduzi::art {

enum class Picture {
    Open_Picture, // Abrir_Imagen: a framed landscape and a folder
    Paste,        // Command7: a clipboard holding a picture
    Keep_Ratio,   // Proporcion: a chain link
    Histogram,    // Command11: bars of a histogram
    Accept,       // B_Aceptar, Command12: a green tick and an arrow on
    Reset_One,    // the sliders' reset buttons: a small turning arrow
    Auto_Enhance, // Command4: a magic wand with sparks
    Reset_All,    // Command6: a picture with a turning arrow
    Soft_Edge,    // soft unchecked: a swatch with a graded edge
    Hard_Edge,    // soft checked: the swatch with a hard edge
    Stitches,     // Image2: a few cross stitches on fabric
};

QPixmap picture(Picture which, QSize size);
// A button picture with a greyed copy for its disabled state.
QIcon button_icon(Picture which, QSize size);
// Mask button n (0..8): a small portrait cut to mask n's shape (0 the whole portrait).
QIcon mask_icon(int mask, QSize size);

QPixmap splash_background(QSize size);
// The window's busy pointer: an arrow with a needle and thread.
QCursor busy_pointer();
QIcon program_icon();

} // namespace zaduduzi::art
