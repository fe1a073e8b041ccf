#pragma once

#include "formats/design_header.h"

#include <QString>

namespace common {
class Tejidos;
}

namespace printing {

// The number in a length that Tejidos::Calcula gives ("18,18" or "18.18"); 0 for anything else.
double calcula_number(const QString& text);

// Gives the design the fabric facts of `tejidos`' current fabric: its name, material and colour,
// and the design's size in centimetres on it.
void apply_fabric(const common::Tejidos& tejidos, formats::Design_Header& header);

// Finds the fabric stored as the current one ("Configuracion", "Tejido") among the fabric files
// (names trimmed and upper-cased on both sides, the last match winning) and applies it to the
// design. False, with the header unchanged, when the setting is empty or names no fabric file.
bool Find_Current_Fabric(common::Tejidos& tejidos, formats::Design_Header& header);

} // namespace printing
