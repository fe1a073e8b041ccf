#pragma once

#include "formats/design_header.h"

#include <QDate>

namespace common {
class Tejidos;
}

namespace zaduduzi {

// The header step 1's accept prepares for the design: its size in stitches, the fabric read last
// by `fabric` with the size in centimetres on it, the grid's defaults and the date; the design's
// title (set when the picture was opened) and its palette (set when step 2 writes the design)
// are left as they are.
void Fill_Accepted_Header(formats::Design_Header& header, const common::Tejidos& fabric, int width,
                          int height, const QDate& today);

// The author every imported design carries.
inline const QString Import_Author = QStringLiteral("Travesel Corvinda V2");

} // namespace zaduduzi
