#pragma once

#include "common/program_start.h"
#include "common/tool_splash.h"

namespace huesmith {

class Tonalario;

// The executable, also the name of its running-instance lock.
inline const QString Executable = QStringLiteral("huesmith");

// The palette file type (.pck), registered once and remembered by "Reg_PCK".
common::File_Type palette_file_type();
// Registers the palette type unless "Reg_PCK" says it is registered; every failure is passed
// over.
void Register_Palette_Type();

// The splash: its picture and lines, loading the builder window hidden while it shows and showing
// it when the wait ends.
common::Tool_Splash_Setup splash_setup();
// The builder window the splash loaded (null before, and once it has closed).
Tonalario* main_window();

// The start: names the program, fixes Program_Folder, creates "paletas", registers the palette
// type and shows the splash. False when another huesmith is running: the user has been told, no
// window is open and the program ends at once.
bool Main();

} // namespace huesmith
