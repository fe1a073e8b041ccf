/*
 * Checks entry numbers for the colour table's reads and writes.
 */
#include "grid/colour_table.h"

#include "platform/call_error.h"

namespace grid {

const Colour_Table::Rgb& Colour_Table::at(int index) const {
    if (index < 0 || index >= Colour_Count) throw platform::Call_Error(platform::Error_Subscript);
    return entries_[static_cast<std::size_t>(index)];
}

void Colour_Table::ADD_Color(int Paleta, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // Called only for its range check, which throws before the entry is written.
    at(Paleta);
    entries_[static_cast<std::size_t>(Paleta)] = Rgb{R, G, B};
}

} // namespace grid
