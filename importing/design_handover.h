#pragma once

#include "formats/design_header.h"
#include "importing/work_picture.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace palette {
class Palette_Control;
}

namespace zaduduzi {

// The converted picture as a grid of palette slots: width x height bytes, row 0 the picture's TOP
// row, one slot 1..126 per stitch and 0 for an empty cell.
struct Slot_Grid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> slots;

    std::uint8_t at(int column, int row_from_top) const {
        return slots[static_cast<std::size_t>(row_from_top) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column)];
    }
};

// Finds each stitch's slot by its exact RGB (the lowest slot in use holding it, black included);
// a white pixel, or a colour no slot holds, gives no stitch. `progress` gets each column done.
Slot_Grid Build_Slot_Grid(const Work_Picture& stitch, const palette::Palette_Control& palette,
                          const std::function<void(int)>& progress = {});

// The grid-line colours the designer opens the import with.
inline constexpr std::int32_t Handover_Fine_Colour = 128 + 256 * 128 + 65536 * 128;
inline constexpr std::int32_t Handover_Thick_Colour = 1 + 256 * 1 + 65536 * 1;

// The design file of an import: version 2000, `header` completed with the design's size, the
// palette's colour count and the colours that stitches use (each slot's count being its records;
// slots without stitches written empty, every symbol 99, slot 0 the fabric colour), and one full
// cross per stitch, column by column from the left, each column from the top. `progress` gets
// each column written (1..width).
QByteArray Imported_Design_Bytes(const Slot_Grid& grid, formats::Design_Header header,
                                 const palette::Palette_Control& palette,
                                 const std::function<void(int)>& progress = {});

// Writes that file as `path` through a temporary file; 0 or the run-time error number.
int Write_Imported_Design(const QString& path, const Slot_Grid& grid,
                          const formats::Design_Header& header,
                          const palette::Palette_Control& palette,
                          const std::function<void(int)>& progress = {});

// The hand-over file: the folder "entorno" of the program folder, a number 0..1965 for a name,
// no extension.
QString Handover_Path(int number);
int Random_Handover_Number();

} // namespace zaduduzi
