/*
 * Defines the globals that the import's windows share. reset_import_state repeats their starting
 * values by hand, so a new global or a changed default has to be entered in both places.
 */
#include "importing/import_state.h"

#include "importing/wizard_moves.h"

namespace zaduduzi {

QString Program_Folder;
std::uint8_t Wizard_State = Wizard_Splash;
bool Histogram_Open = false;
platform::imaging::Picture Histogram_Picture;
formats::Design_Header Current_Header;
bool Abort_Flag = false;

QString work_path(const QString& name) {
    return Program_Folder + QStringLiteral("entorno/") + name;
}

void Return_To_Step1() {
    Open_New_Step1();
}

void reset_import_state() {
    Program_Folder.clear();
    Wizard_State = Wizard_Splash;
    Histogram_Open = false;
    Histogram_Picture = {};
    Current_Header = {};
    Abort_Flag = false;
}

} // namespace zaduduzi
