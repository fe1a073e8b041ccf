/*
 * Turns a converted picture into a design file for the designer to open. Build_Slot_Grid replaces
 * each pixel's colour by the palette slot that holds it, Imported_Design_Bytes writes the grid as
 * stitch records with a completed header, and Write_Imported_Design saves those bytes. The same
 * palette state has to serve both steps, since the grid keeps just slot numbers and the colours
 * and codes are read again by number. The last two functions give a number and a path for the
 * file.
 */
#include "importing/design_handover.h"

#include "formats/design_file.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QRandomGenerator>
#include <unordered_map>

namespace zaduduzi {

namespace {

constexpr std::int16_t Symbol = 99;

// Slot by packed RGB, the lowest slot in use winning; white holds none.
std::unordered_map<std::int32_t, std::uint8_t>
slots_by_colour(const palette::Palette_Control& palette) {
    std::unordered_map<std::int32_t, std::uint8_t> map;
    const palette::Palette_Table& table = palette.table();
    for (int slot = palette::First_Colour_Slot; slot <= palette::Last_Colour_Slot; ++slot) {
        const formats::Palette_Record& record = table.at(slot);
        // An emptied slot reads 0, 0, 0, so without this test it could claim the black stitches.
        if (!record.in_use()) continue;
        const Rgb colour{record.R, record.G, record.B};
        if (colour.is_white()) continue;
        // emplace keeps an entry that exists, and the slots come in rising order, so of slots 3
        // and 7 with one colour 3 stays. Assigning through [] would let 7 win.
        map.emplace(colour.packed(), static_cast<std::uint8_t>(slot));
    }
    return map;
}

} // namespace

Slot_Grid Build_Slot_Grid(const Work_Picture& stitch, const palette::Palette_Control& palette,
                          const std::function<void(int)>& progress) {
    Slot_Grid grid;
    grid.width = stitch.width;
    grid.height = stitch.height;
    // The grid starts with every cell empty, so the loop below writes just the stitches it can
    // place. A negative size counts as 0, and the product is taken in size_t so that it cannot
    // overflow an int.
    grid.slots.assign(static_cast<std::size_t>(std::max(stitch.width, 0)) *
                          static_cast<std::size_t>(std::max(stitch.height, 0)),
                      0);
    const auto map = slots_by_colour(palette);
    const std::size_t W = static_cast<std::size_t>(grid.width);
    for (int x = 0; x < stitch.width; ++x) {
        for (int y = 0; y < stitch.height; ++y) {
            if (stitch.is_white(x, y)) continue;
            const auto found = map.find(stitch.rgb(x, y));
            if (found == map.end()) continue;
            // The picture's y counts from the bottom and the grid's rows from the top: at a height
            // of 2, y = 1 goes to row 0 and y = 0 to row 1.
            const std::size_t row = static_cast<std::size_t>(stitch.height - 1 - y);
            grid.slots[row * W + static_cast<std::size_t>(x)] = found->second;
        }
        // Columns are reported from 0 here, but from 1 in Imported_Design_Bytes.
        if (progress) progress(x);
    }
    return grid;
}

// The header comes by value: its author, fabric colour and other settings pass through to the
// file, and the caller's copy stays unchanged.
QByteArray Imported_Design_Bytes(const Slot_Grid& grid, formats::Design_Header header,
                                 const palette::Palette_Control& palette,
                                 const std::function<void(int)>& progress) {
    // The file keeps sizes as 16-bit numbers, so a side must not exceed 32767.
    header.Width = static_cast<std::int16_t>(grid.width);
    header.Height = static_cast<std::int16_t>(grid.height);
    // This counts the palette's colours, including those no stitch uses, so it can exceed the
    // number of filled records below.
    header.Colour_Count = static_cast<std::int16_t>(palette.Numero_Colores());

    // The writer is told the number of stitches at the start, so they are counted before the first
    // is added.
    qsizetype stitches = 0;
    for (std::uint8_t s : grid.slots) stitches += s != 0;
    formats::Design_File_Writer writer(stitches);
    for (int X = 1; X <= grid.width; ++X) {
        for (int Y = 1; Y <= grid.height; ++Y) {
            const std::uint8_t s = grid.at(X - 1, Y - 1);
            if (s != 0)
                writer.add(static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y), s, 1);
        }
        if (progress) progress(X);
    }

    // This must follow the stitches, because the counts come from what the writer has received. A
    // slot with no stitches keeps the blank record apart from its symbol.
    for (int i = palette::First_Colour_Slot; i <= palette::Last_Colour_Slot; ++i) {
        formats::Palette_Record record;
        record.Puntos = writer.stitches_in_slot(i);
        if (record.Puntos != 0) {
            record.R = static_cast<std::uint8_t>(palette.Pal_Rojo(i));
            record.G = static_cast<std::uint8_t>(palette.Pal_Verde(i));
            record.B = static_cast<std::uint8_t>(palette.Pal_Azul(i));
            record.Marca = palette.Pal_Marca(i);
            record.Codigo = palette.Pal_Codigo(i);
            record.Nombre = palette.Pal_Nombre(i);
        }
        record.Caracter = Symbol;
        header.Colours[static_cast<std::size_t>(i)] = record;
    }
    formats::Palette_Record fabric;
    // Red is in the lowest byte: 0x30201A gives R 0x1A, G 0x20 and B 0x30.
    fabric.R = static_cast<std::uint8_t>(header.Fabric_Colour & 0xFF);
    fabric.G = static_cast<std::uint8_t>((header.Fabric_Colour >> 8) & 0xFF);
    fabric.B = static_cast<std::uint8_t>((header.Fabric_Colour >> 16) & 0xFF);
    fabric.Caracter = Symbol;
    header.Colours[0] = fabric;

    return writer.finish(formats::Import_Format_Version, header);
}

int Write_Imported_Design(const QString& path, const Slot_Grid& grid,
                          const formats::Design_Header& header,
                          const palette::Palette_Control& palette,
                          const std::function<void(int)>& progress) {
    return platform::files::save_atomic(path,
                                        Imported_Design_Bytes(grid, header, palette, progress));
}

QString Handover_Path(int number) {
    // The folder name is joined without a separator, so the program folder must end in one.
    return platform::program::folder() + QStringLiteral("entorno/") + QString::number(number);
}

int Random_Handover_Number() {
    // The bound is exclusive, so 1965 is the highest number. A number can come up again, and
    // saving then replaces the earlier file.
    return static_cast<int>(QRandomGenerator::global()->bounded(1966));
}

} // namespace zaduduzi
