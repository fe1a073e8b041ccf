#pragma once

namespace zaduduzi {

// zaduduzi's start: names the program, fixes Program_Folder, creates "entorno" and "paletas"
// under it and shows the splash. Returns false when another zaduduzi is running: nothing is
// shown or said, and the program ends at once. Otherwise the splash is showing (it deletes
// itself when it closes) and the program lives on in its windows.
bool Main();

} // namespace zaduduzi
