/*
 * Gives the shared variables back the initial values their declarations carry. Program_Folder is
 * emptied as well, so a caller must set it again before building paths from it.
 */
#include "designer/program_state.h"

namespace designer {

void reset_program_state() {
    Program_Folder.clear();
    Program_Format_Version = Program_Format_Version_Default;
    Current_Header = formats::Design_Header();
    Design_Saved = true;
    Design_Path.clear();
    Design_File_Title.clear();
    Current_Colour = 0;
    Last_Colour = 0;
    Picked_Colour = 0;
    Current_Tool = tool::Pen;
    Current_Stitch_Kind = 1;
    Replace_Mode = false;
    Motif_Ready = false;
    Stop_Requested = false;
    Motif_Buffer = Block_Buffer();
    Motif_Width = 0;
    Motif_Height = 0;
}

} // namespace designer
