#pragma once

class QWidget;

namespace zaduduzi {

class Importa_paso_2;

// Step 1's accept goes on here: the step 2 window loads (reading the accepted picture
// entorno/import_tmp.bmp and Current_Header as step 1 left them) and is shown maximised. The
// window deletes itself when it closes; closed without its accept it brings back a new step 1
// (Return_To_Step1), accepted it hands the design to the designer and the import ends. `step1`
// is the window that accepted; it closes itself once this returns.
Importa_paso_2* open_step2(QWidget* step1);

} // namespace zaduduzi
