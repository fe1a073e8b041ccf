/*
 * Reads a design file into memory in two stages. First the header, a palette without gaps and the
 * stitch grid are built in local objects, with a map leading from the file's colour slots to the
 * new ones. Only when the last record has been accepted are they moved into the design and the
 * palette control, so the early returns leave both untouched.
 */
#include "printing/design_reader.h"

#include "common/barra.h"
#include "formats/design_file.h"
#include "formats/design_header.h"
#include "palette/palette_control.h"
#include "palette/palette_table.h"
#include "platform/event_loop.h"

#include <QRandomGenerator>

namespace printing {

namespace {

// Puts the bar back to rest. Once the range has been set below, both remaining ways out call this.
void bar_done(common::Barra* barra) {
    if (!barra) return;
    barra->Value(0);
    barra->Modelo(1);
    barra->Caption(QString());
}

} // namespace

int Read_Design(const QString& path, const QString& title, Print_Design& design,
                palette::Palette_Control& paletero, common::Barra* barra) {
    if (barra) barra->Caption(QString());
    const std::optional<QByteArray> file = formats::read_design_file_bytes(path);
    if (!file) return Design_Unreadable;
    platform::event_loop::yield();

    formats::Design_Header header =
        formats::read_design_header(platform::Byte_Reader(*file), formats::Design_Header_Offset);
    const std::int16_t version = formats::read_design_version(*file);
    // Tested before the length, so a file too short for a version counts as too old, not as
    // unreadable.
    if (version < formats::Oldest_Format_Version) return Design_Too_Old;
    // A file that ends inside its header is cut: what is missing would read as a design of no
    // size and no colours.
    if (file->size() < formats::Design_Header_Offset + formats::Design_Header_Size)
        return Design_Unreadable;
    const int result = version > formats::Designer_Format_Version ? Design_Newer : Design_Read;
    // A size no design has would ask for a grid of gigabytes.
    if (header.Width < 0 || header.Width > Largest_Design_Side || header.Height < 0 ||
        header.Height > Largest_Design_Side)
        return Design_Unreadable;

    if (barra) {
        barra->Min(0);
        barra->Max(10);
        barra->Value(5);
    }

    // The palette is built aside and handed to the control only once the whole file was read.
    palette::Palette_Table table;
    // Starts at zero, so stitches of a colour that gets no slot are stored as 0, no stitch.
    std::array<std::uint8_t, 127> colour_map{};
    for (int i = 1; i <= 126; ++i) {
        const formats::Palette_Record& c = header.Colours[static_cast<std::size_t>(i)];
        if (c.Puntos == 0) continue;
        int slot = table.Añade_Color(c.R, c.G, c.B, c.Codigo, c.Nombre, c.Marca);
        // An answer above 1000 holds the slot in the rest: 1001 means slot 1.
        if (slot > 1000) slot -= 1000;
        if (slot <= 0) continue; // an empty code: its stitches are dropped
        table.Guarda_Puntos(slot, c.Puntos);
        colour_map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(slot);
    }
    // A loop of its own, because it overwrites header entries that the loop above still has to
    // read. Slots past the last colour are cleared, or the file's old entries would remain there.
    for (int i = 1; i <= 126; ++i) {
        formats::Palette_Record& c = header.Colours[static_cast<std::size_t>(i)];
        const std::int32_t count = table.Lee_Puntos(i);
        if (count != 0) {
            c.R = static_cast<std::uint8_t>(table.Pal_Rojo(i));
            c.G = static_cast<std::uint8_t>(table.Pal_Verde(i));
            c.B = static_cast<std::uint8_t>(table.Pal_Azul(i));
            c.Nombre = table.Pal_Nombre(i);
            c.Codigo = table.Pal_Codigo(i);
            c.Marca = table.Pal_Marca(i);
            c.Puntos = count;
            c.Color = formats::palette_color(c.R, c.G, c.B);
        } else {
            c.R = c.G = c.B = 0;
            c.Nombre.clear();
            c.Codigo.clear();
            c.Marca.clear();
            c.Puntos = 0;
            c.Color = 0;
        }
    }

    if (barra) barra->Modelo(2);
    Design_Grid grid;
    grid.create(header.Width, header.Height);
    formats::Stitch_Record_Reader records = formats::design_stitch_records(*file);
    formats::Stitch_Record record;
    qsizetype counter = 1;
    while (records.next(record)) {
        ++counter;
        // Must come before the map is indexed: it refuses palette numbers outside 1 to 126.
        // Grid.set would merely ignore a bad position.
        if (!formats::fits_design(record, header.Width, header.Height)) {
            bar_done(barra);
            return Design_Unreadable;
        }
        grid.set(record.Punto, record.X - 1, record.Y - 1, colour_map[record.Paleta]);
        // The counter starts at 1, so the first update follows the 999th record. The number shown
        // is random, from 1 to below 6, and says nothing about progress.
        if (counter % 1000 == 0 && barra) {
            barra->Modelo(QRandomGenerator::global()->generateDouble() * 5 + 1);
            barra->Refresh();
        }
    }

    design.Current_Header = std::move(header);
    design.Grid = std::move(grid);
    design.Design_File_Title = title;
    paletero.Borra_todos();
    paletero.table().replace_all(table.records());
    paletero.Refresh();
    bar_done(barra);
    return result;
}

} // namespace printing
