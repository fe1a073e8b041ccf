#pragma once

#include "common/program_start.h"
#include "common/tool_splash.h"

#include <QStringList>
#include <functional>

namespace frames {

class Marcos;

// framesmith's data folders, created under the program folder at every start in this order.
QStringList frames_data_folders();
// The frame file type (.mrk), registered once per user and remembered by "Reg_MRK".
common::File_Type frame_file_type();
// The registration bookkeeping of frame_file_type; every failure is passed over.
void Register_Frame_Type();

// What framesmith's splash looks like and what it hands over to: the editor Marcos, loaded hidden
// while the splash shows (its load opens the frame named on the command line), then shown.
// `shown` runs once the editor is on screen (the program reports what a test needs there).
common::Tool_Splash_Setup splash_setup(std::function<void(Marcos&)> shown = {});

// framesmith's start: names the program, fixes Program_Folder, creates the data folders, keeps the
// frame type registered and shows the splash. Returns false when another framesmith is running:
// the user has been told, no window is open and the program ends at once.
bool Main(std::function<void(Marcos&)> shown = {});

} // namespace frames
