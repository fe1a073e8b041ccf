/*
 * Fills a design header from the chosen fabric, the size in stitches and the given date,
 * overwriting whatever those fields held before.
 */
#include "importing/accepted_header.h"

#include "common/tejidos.h"
#include "importing/picture_sizes.h"

#include <QLocale>

namespace zaduduzi {

void Fill_Accepted_Header(formats::Design_Header& header, const common::Tejidos& fabric, int width,
                          int height, const QDate& today) {
    // The header stores 16-bit sizes, so callers must pass at most 32767 to keep the value intact.
    header.Width = static_cast<std::int16_t>(width);
    header.Height = static_cast<std::int16_t>(height);
    header.Reserved_A = {1, 1};
    // Step 2 sets the grid lines' colours before it writes the design.
    header.Fine_Colour = 1;
    header.Thick_Colour = 1;
    header.Background_Colour = fabric.Color();
    header.Thick_Step = 10;
    header.Start_Zoom = 8;
    header.Notes.clear();
    header.Author = Import_Author;
    // The short date format depends on the system locale; a longer text is cut to ten characters,
    // a shorter one stays whole.
    header.Save_Date = QLocale::system().toString(today, QLocale::ShortFormat).left(10);
    header.Extra.clear();
    header.Reserved_B = 0;
    header.Fabric_Name = fabric.Nombre();
    header.Fabric_Maker = fabric.Fabricante();
    header.Fabric_Material = fabric.Materia_prima();
    header.Fabric_Colour = fabric.Color();
    header.Width_Cm = centimetres(fabric.Calcula(width));
    header.Height_Cm = centimetres(fabric.Calcula(height));
}

} // namespace zaduduzi
