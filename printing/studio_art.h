#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>

// The pictures of rudavevi's windows, drawn in code: the faces of the buttons, check boxes and
// option buttons, the splash's background and the needle pointer of the preview area.
namespace printing::art {

enum class Face {
    Open_Design,    // the main window's Command1 and the open dialog's file button
    Fabric,         // Command2
    Key_Page,       // Command3
    Chart_Page,     // Command4
    Chart_Page_Lit, // Command4 pressed while it blinks
    Print,          // Command5 and the print run's start
    Accept,         // every Aceptar
    Font,           // font dialogs
    Symbols,        // the symbol-set editor
    Grid_Lines,     // the grid-line dialog
    Square_Style,   // the square-style dialog
    Reset,          // the symbol-set editor's reset buttons
    Portrait,       // an unticked orientation box
    Landscape,      // a ticked one
    Sheet_Output,   // the print run's outputs: the preview sheet,
    Printer_Output, // the printer,
    Files_Output,   // picture files
    Cover,          // the cover page box
    All_Pages,      // the boxes that tick all
    Page_Done,      // a ticked page box
    Page_To_Do,     // a clear page box
    Folder,         // the open dialog's label pictures
};

QPixmap face(Face which, QSize size);
// The square-style dialog's three options: colour alone, colour and symbol, symbol alone.
QPixmap square_style(int style, QSize size);
// The footer-type options: numbers alone (0) and the two ornaments.
QPixmap footer_type(int type, QSize size);
// The corner options: the plain frame (0) and the five ornament sets.
QPixmap corner_option(int set, QSize size);
// Backgrounds: the splash (with the program's name) and the dialogs' panels.
QPixmap splash_background(QSize size);
QPixmap panel_background(QSize size);
// A needle pointing up and left: the pointer over the preview area.
QCursor needle_pointer();

} // namespace printing::art
