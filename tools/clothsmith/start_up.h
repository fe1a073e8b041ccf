#pragma once

#include "common/program_start.h"
#include "common/tool_splash.h"

class QWidget;

namespace clothsmith {

class Nuevos;

// The executable, also the name of its running-instance lock.
inline const QString Executable = QStringLiteral("clothsmith");

// The fabric file type (.tjk), registered once and remembered by "Reg_TJK".
common::File_Type fabric_file_type();
// Registers the fabric type unless "Reg_TJK" says it is registered; every failure is passed
// over.
void Register_Fabric_Type();

// The splash: its picture and lines, loading the editor window hidden while it shows and showing
// it when the wait ends.
common::Tool_Splash_Setup splash_setup();
// The editor window the splash loaded (null before, and once it has closed).
Nuevos* main_window();

// The start: names the program, fixes Program_Folder, creates "tejidos", registers the fabric type
// and shows the splash. False when another clothsmith is running: the user has been told, no
// window is open and the program ends at once.
bool Main();

} // namespace clothsmith
