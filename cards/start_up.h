#pragma once

#include "common/program_start.h"

namespace chartsmith {

// The colour card file type (.cck), registered once per user and remembered by "Reg_CCK".
common::File_Type card_file_type();

// chartsmith's start: names the program, fixes Program_Folder, creates the folder of the cards,
// keeps the card file type registered and loads the splash. Returns false when another
// chartsmith is running: the user has been told, no window is open and the program ends at once.
// Otherwise the splash is showing (it deletes itself when it closes) and the program lives on in
// its windows.
bool Main();

// Registers the card file type unless "Reg_CCK" says it is registered already.
void Register_Card_Type();

} // namespace chartsmith
