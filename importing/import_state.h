#pragma once

#include "formats/design_header.h"
#include "platform/imaging.h"

#include <QString>
#include <cstdint>

// What the windows of the picture import share while it runs: one user-interface thread, one
// import at a time. The splash, step 1, step 2 and the histogram window read and write these
// directly; step 1 hands its result to step 2 only through the work file import_tmp.bmp and
// Current_Header.
namespace zaduduzi {

// The program folder, ending in '/', fixed once by the start routine.
extern QString Program_Folder;

// Which window leads the wizard: 0 while the splash is up, 1 while step 1 is the current window,
// 2 while step 2 is.
enum : std::uint8_t { Wizard_Splash = 0, Wizard_Step1 = 1, Wizard_Step2 = 2 };
extern std::uint8_t Wizard_State;

// The histogram window is open (set by the buttons that open it, cleared when it closes), and
// the picture it draws. Both steps feed it through histogram_window.h.
extern bool Histogram_Open;
extern platform::imaging::Picture Histogram_Picture;

// The header of the design being made: step 1's accept fills it, step 2 completes and writes it.
extern formats::Design_Header Current_Header;

// Esc was pressed in step 2; its long tools poll it and clear it when they end.
extern bool Abort_Flag;

// The designer, started again when the import ends.
inline const QString Designer_Program = QStringLiteral("corvinda");

// Work files under Program_Folder + "entorno/", overwritten without asking, never deleted.
inline const QString Working_Copy_File = QStringLiteral("tmpbmp.bmp");         // step 1's preview
inline const QString Pasted_Picture_File = QStringLiteral("tmpppp.bmp");       // a paste, full size
inline const QString Accepted_Picture_File = QStringLiteral("import_tmp.bmp"); // step 1 -> 2
inline const QString Mask_Picture_File = QStringLiteral("mascara_tmp.bmp");
// Program_Folder + "entorno/" + name.
QString work_path(const QString& name);

// Step 2 closed without its accept: a new step 1 window, in its first state (no picture, the
// size entries at 100 by 100, the remembered fabric selected), becomes the current window.
void Return_To_Step1();

// Everything as at the program's start (tests).
void reset_import_state();

} // namespace zaduduzi
