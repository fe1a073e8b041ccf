#pragma once

#include <QStringList>

namespace printing {

// rudavevi's data folders, created under the program folder at every start in this order.
QStringList print_data_folders();

// rudavevi's start: names the program, fixes the program folder, creates its data folders, points
// the PDF printer at "trabajos" and shows the splash. Returns false when another rudavevi is
// running: the user has been told, no window is open and the program ends at once.
bool Main();

} // namespace printing
