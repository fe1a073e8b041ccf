#pragma once

#include <QString>

namespace designer {

class Cvd;

// Whether `path` is the file the picture import hands its design over in: a name of digits, a
// number from 0 to 1965 with no extension, in the folder "entorno" of the program folder.
bool Is_Import_Hand_Over(const QString& path);

// Opens the design named on the command line in `window`, as Carga_CVD opens it. A design the
// user opened (a double-clicked file) then becomes the current design file, as after the open
// command, so that printing hands it on and saving writes into it. The import's hand-over file
// never does: it is a work file that the next import writes over, so the design's first save
// asks for a name.
void Open_Command_Line_Design(Cvd& window, const QString& path);

} // namespace designer
