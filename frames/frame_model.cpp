/*
 * Holds the operations on the program's one frame: resetting it, measuring its sides, saving it,
 * loading it and importing a motif into it. Loading and importing both rebuild the palette from
 * the file's colours, which can change slot numbers, so each stitch is translated through a slot
 * map before it enters the grid. Saving goes the other way, counting the stitches of each slot and
 * writing only the colours in use. Files are read completely before any shared state is touched,
 * which is why a failed read leaves the frame and palette alone.
 */
#include "frames/frame_model.h"

#include "formats/motif_file.h"
#include "formats/stitch_record.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <array>

namespace frames {

namespace {

namespace word = formats::frame_word;
using formats::Frame_Side;
using formats::Palette_Record;

constexpr int Highest_Slot = formats::Frame_Highest_Slot;

// File slot to palette slot, 0 for a slot that gave no colour.
using Slot_Map = std::array<std::uint8_t, Highest_Slot + 1>;

// Empties the palette and adds the colours of `records` (slots 1..126) in slot order, as the
// palette control takes them: a code already present maps to the slot that holds it.
Slot_Map add_colours(const std::array<Palette_Record, Highest_Slot + 1>& records,
                     palette::Palette_Control& paletero) {
    paletero.Borra_todos();
    // Entry 0 stays 0, so empty grid entries pass through the map unchanged, as do slots skipped
    // below.
    Slot_Map map{};
    for (int s = 1; s <= Highest_Slot; ++s) {
        const Palette_Record& record = records[static_cast<std::size_t>(s)];
        if (!record.in_use()) continue;
        int r = paletero.Añade_Color(record.R, record.G, record.B, record.Codigo, record.Nombre,
                                     record.Marca);
        // A result above 1000 still carries a slot: 1003 stands for slot 3.
        if (r > 1000) r -= 1000;
        // Any other result outside 1..126 becomes 0, which empties the stitches of that file slot
        // instead of giving them a wrong colour.
        map[static_cast<std::size_t>(s)] =
            r >= 1 && r <= Highest_Slot ? static_cast<std::uint8_t>(r) : std::uint8_t{0};
    }
    return map;
}

} // namespace

void Reset_Program_State() {
    // The palette and the canvas are not held in these variables, so they are not reset here.
    Program_Folder.clear();
    Grid.clear();
    Header.fill(0);
    Corner_Width = Start_Measure;
    Corner_Height = Start_Measure;
    Frame_Saved = true;
    Current_Colour = 0;
    Current_Stitch_Kind = 1;
    Current_Tool = tool::Paint;
}

int valid_file_measure(int measure) {
    return measure < Lowest_File_Measure || measure > Highest_File_Measure ? Start_Measure
                                                                           : measure;
}

void Measure_Sides(const formats::Frame_Grid& grid, formats::Frame_Header& header, int W, int H) {
    // Held to the grid's side, so the row scan cannot leave the grid when H is larger.
    const int rows = std::min(H, Frame_Side);
    // Column W itself is included, so a stitch there gives length 0, and the lower bound of 1
    // keeps the scan inside the grid when W is 0. With W 25 and the farthest stitch of the top
    // rows in column 40, the length is 15.
    for (int c = Frame_Side; c >= std::max(W, 1); --c) {
        bool used = false;
        for (int r = 1; r <= rows && !used; ++r) used = grid.used(c, r);
        if (used) {
            header[word::Horizontal_Side_Length] = static_cast<std::int16_t>(c - W);
            break;
        }
    }
    const int columns = std::min(W, Frame_Side);
    // The same scan with rows and columns exchanged: with H 25, a stitch in row 60 within the
    // first W columns gives 35.
    for (int r = Frame_Side; r >= std::max(H, 1); --r) {
        bool used = false;
        for (int c = 1; c <= columns && !used; ++c) used = grid.used(c, r);
        if (used) {
            header[word::Vertical_Side_Length] = static_cast<std::int16_t>(r - H);
            break;
        }
    }
}

void Measure_Sides() {
    Measure_Sides(Grid, Header, Corner_Width, Corner_Height);
}

formats::Frame_File Frame_To_Save(const formats::Frame_Grid& grid, formats::Frame_Header& header,
                                  int W, int H, const palette::Palette_Control& paletero) {
    formats::Frame_File file;
    // Each grid entry counts, so a cell with two kinds of stitch in one colour adds 2. The whole
    // grid is counted, including the part that belongs to no piece, since the grid is saved whole
    // and its colours must be found again.
    for (const std::uint8_t v : grid.bytes())
        if (v >= 1 && v <= Highest_Slot) ++file.Colours[v].Puntos;
    for (int s = 1; s <= Highest_Slot; ++s) {
        Palette_Record& record = file.Colours[static_cast<std::size_t>(s)];
        // The counts must be complete before this loop, because they decide which slots get a
        // colour record.
        if (record.Puntos == 0) continue;
        record.R = static_cast<std::uint8_t>(paletero.Pal_Rojo(s));
        record.G = static_cast<std::uint8_t>(paletero.Pal_Verde(s));
        record.B = static_cast<std::uint8_t>(paletero.Pal_Azul(s));
        record.Codigo = paletero.Pal_Codigo(s);
        record.Nombre = paletero.Pal_Nombre(s);
        record.Marca = paletero.Pal_Marca(s);
    }
    header[word::Format_Version] = formats::Frame_Format_Version;
    header[word::Corner_Width] = static_cast<std::int16_t>(W);
    header[word::Corner_Height] = static_cast<std::int16_t>(H);
    // Runs before the header is copied into the file. A side without stitches keeps the length the
    // header already had.
    Measure_Sides(grid, header, W, H);
    file.Header = header;
    file.Grid = grid;
    return file;
}

int Save_Frame(const QString& path, const palette::Palette_Control& paletero) {
    const formats::Frame_File file =
        Frame_To_Save(Grid, Header, Corner_Width, Corner_Height, paletero);
    const int error = formats::save_frame_file(path, file);
    // On failure the mark stays as it was, though Header has by then taken the new measures and
    // version.
    if (error == 0) Frame_Saved = true;
    return error;
}

void Copy_Palette_To_Canvas(const palette::Palette_Control& paletero, grid::Grid_Model& canvas) {
    for (int s = 1; s <= Highest_Slot; ++s)
        canvas.ADD_Color(s, static_cast<std::uint8_t>(paletero.Pal_Rojo(s)),
                         static_cast<std::uint8_t>(paletero.Pal_Verde(s)),
                         static_cast<std::uint8_t>(paletero.Pal_Azul(s)));
}

bool Load_Frame(const QString& path, palette::Palette_Control& paletero, grid::Grid_Model& canvas) {
    std::optional<formats::Frame_File> file = formats::load_frame_file(path);
    if (!file) return false;
    // Header keeps the stored words as read, while Corner_Width and Corner_Height take the checked
    // values: a stored 5 stays 5 in Header and gives a width of 25.
    Header = file->Header;
    Corner_Width = valid_file_measure(Header[word::Corner_Width]);
    Corner_Height = valid_file_measure(Header[word::Corner_Height]);

    // The palette is filled first because the map it yields is needed to renumber the grid.
    const Slot_Map map = add_colours(file->Colours, paletero);
    Copy_Palette_To_Canvas(paletero, canvas);
    // Entries above 126 were read as 0 already; slots that gave no colour become empty too.
    for (std::uint8_t& v : file->Grid.bytes()) v = map[v];
    Grid = std::move(file->Grid);
    Frame_Saved = true;
    return true;
}

bool Import_Motif(const QString& path, palette::Palette_Control& paletero,
                  grid::Grid_Model& canvas) {
    // Only the palette and the records are taken; the version and extents are not read, so any
    // motif the designer wrote imports, whatever its size.
    const qint64 size = platform::files::size(path);
    if (size < 0) return false;
    // The read is capped, so an oversized file does not load whole into memory.
    const std::optional<QByteArray> bytes =
        platform::files::read_at(path, 0, std::min<qint64>(size, formats::Motif_File_Read_Limit));
    if (!bytes) return false;
    const platform::Byte_Reader reader(*bytes);

    std::array<Palette_Record, Highest_Slot + 1> colours{};
    for (int s = 1; s <= Highest_Slot; ++s)
        colours[static_cast<std::size_t>(s)] = formats::read_palette_record(
            reader, formats::Motif_Colours_Offset + (s - 1) * formats::Palette_Record_Size);
    // From here on the program's state changes, so every check that can return false stands above.
    const Slot_Map map = add_colours(colours, paletero);
    paletero.Refresh();
    Copy_Palette_To_Canvas(paletero, canvas);

    Grid.clear();
    formats::Stitch_Record_Reader records(*bytes, formats::Motif_Records_Offset);
    formats::Stitch_Record record;
    while (records.next(record)) {
        // Negative coordinates, kinds outside 1..9 and slots outside 1..126 name no frame entry.
        if (record.X < 0 || record.Y < 0 || record.X >= Frame_Side || record.Y >= Frame_Side ||
            record.Paleta < 1 || record.Paleta > Highest_Slot)
            continue;
        // Motif cells count from 0 and frame cells from 1: X 99 lands in column 100, the last one,
        // and X 100 was skipped above. The slot check above also keeps the map index in range, and
        // a slot without a colour writes 0.
        Grid.set(record.Punto, record.X + 1, record.Y + 1, map[record.Paleta]);
    }
    Corner_Width = Start_Measure;
    Corner_Height = Start_Measure;
    return true;
}

} // namespace frames
