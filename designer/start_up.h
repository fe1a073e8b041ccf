#pragma once

#include "common/program_start.h"

namespace designer {

// The designer's data folders, created under the program folder at every start in this order.
QStringList designer_data_folders();
// The design file type (.cvd) and how the designer keeps it registered: on the first start and
// again on every tenth, counted in "Reg_CVD_CONTA", with "Reg_CVD" set once it is registered.
common::File_Type design_file_type();

// The designer's start: names the program, fixes Program_Folder, creates the data folders, keeps
// the design file type registered and loads the splash. Returns false when another designer is
// running: the user has been told, no window is open and the program ends at once. Otherwise the
// splash is showing (it deletes itself when it closes) and the program lives on in its windows.
bool Main();

// The file-type registration bookkeeping (see design_file_type); every failure is passed over.
void Register_Design_Type();

} // namespace designer
