#include "designer/design_io.h"

#include "common/barra.h"
#include "designer/program_state.h"
#include "formats/design_file.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "platform/parallel.h"

#include <QDate>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <vector>

namespace designer {

namespace {

constexpr int First_Slot = 1;
constexpr int Last_Slot = formats::Highest_Palette_Slot;
// The reader lets the progress bar change its picture every so many records, so that a long load
// visibly moves.
constexpr qsizetype Records_Per_Bar_Step = 5000;
// The most parts a load splits its walk over the records into (see Records_For_Parallel_Load).
constexpr int Most_Load_Parts = 8;

formats::Palette_Record& colour_slot(int slot) {
    return Current_Header.Colours[static_cast<std::size_t>(slot)];
}

// Slots 1..126 blank: no colour, no count; the chart symbol stays with its slot.
void clear_header_palette() {
    for (int slot = First_Slot; slot <= Last_Slot; ++slot) {
        formats::Palette_Record& r = colour_slot(slot);
        const std::int16_t symbol = r.Caracter;
        r = formats::Palette_Record();
        r.Caracter = symbol;
    }
}

void take_colour_from(formats::Palette_Record& r, const palette::Palette_Control& palette,
                      int slot) {
    r.R = static_cast<std::uint8_t>(palette.Pal_Rojo(slot));
    r.G = static_cast<std::uint8_t>(palette.Pal_Verde(slot));
    r.B = static_cast<std::uint8_t>(palette.Pal_Azul(slot));
    r.Codigo = palette.Pal_Codigo(slot);
    r.Nombre = palette.Pal_Nombre(slot);
    r.Marca = palette.Pal_Marca(slot);
}

// File slot -> colour of the grid, 0..126 (0: the slot has no colour, and its stitches erase).
using Slot_Map = std::array<std::uint8_t, Last_Slot + 1>;

// The columns that the records of one block of the list name.
struct Block_Columns {
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min();
};

// The progress bar's picture changed, a step of a long load.
void step_bar(common::Barra* bar) {
    if (!bar) return;
    bar->Modelo(QRandomGenerator::global()->bounded(1, 6));
    bar->Refresh();
}

// A long list loaded in stretches of the list, one part of the work each, when its columns allow:
// the stretches end where the column changes, and a part writes only the columns from its
// stretch's first to the next stretch's first, less one. Where every record of the grid's columns
// lies in the stretch of the part owning its column, as in a file written column by column, each
// column's records are written by one part in file order and two parts share no cell: the grid is
// the one a walk in file order leaves, after a single reading of the list. Otherwise (a record in
// another part's columns, or a closing record with records after it) false, with the grid to be
// emptied and loaded again.
bool load_stretches(QByteArrayView file, grid::Grid_Model& grid, const Slot_Map& slot_map,
                    common::Barra* bar, int parts, qsizetype listed) {
    constexpr qsizetype Block = Records_Per_Bar_Step;
    // A valid design's column holds at most 9000 records (nine kinds in each of 1000 cells): a
    // longer run of one column is no such file, and not worth looking for its end.
    constexpr qsizetype Longest_Column = 9000;
    const platform::Byte_Reader bytes(file);
    const auto x_at = [&bytes](qsizetype record) {
        return static_cast<int>(
            bytes.i16(formats::Design_Records_Offset + record * formats::Stitch_Record_Size));
    };
    const int width = grid.Ancho();
    // Stretch k holds the records start[k] to start[k + 1] - 1, and writes columns first[k] to
    // first[k + 1] - 1.
    std::vector<qsizetype> start(static_cast<std::size_t>(parts + 1), listed);
    std::vector<int> first(static_cast<std::size_t>(parts + 1), width + 1);
    start[0] = 0;
    first[0] = 1;
    for (int k = 1; k < parts; ++k) {
        qsizetype at = std::max(start[static_cast<std::size_t>(k - 1)], listed * k / parts);
        const qsizetype from = at;
        while (at > 0 && at < listed && x_at(at) == x_at(at - 1))
            if (++at - from > Longest_Column) return false;
        start[static_cast<std::size_t>(k)] = at;
        if (at < listed) first[static_cast<std::size_t>(k)] = std::clamp(x_at(at), 1, width + 1);
        // Columns that go back are no list by column, and two parts could share a column.
        if (first[static_cast<std::size_t>(k)] < first[static_cast<std::size_t>(k - 1)])
            return false;
    }
    std::vector<std::uint8_t> strayed(static_cast<std::size_t>(parts), 0);
    std::vector<std::uint8_t> closed(static_cast<std::size_t>(parts), 0);
    platform::run_parts(parts, [&](int part) {
        const auto k = static_cast<std::size_t>(part);
        const int low = first[k], high = first[k + 1] - 1;
        const grid::Grid_Model::Column_Band band = grid.column_band(low, high);
        formats::Stitch_Record_Reader reader(file, formats::Design_Records_Offset +
                                                       start[k] * formats::Stitch_Record_Size);
        bool stray = false;
        for (qsizetype left = start[k + 1] - start[k]; left > 0; left -= Block) {
            reader.take(std::min(left, Block), [&](const formats::Stitch_Record& r) {
                if (r.Paleta < First_Slot || r.Paleta > Last_Slot) return;
                if (r.X >= low && r.X <= high)
                    band.Load_Punto(r.Punto, r.X, r.Y, slot_map[r.Paleta]);
                else if (r.X >= 1 && r.X <= width)
                    stray = true;
            });
            if (reader.reached_closing_record()) {
                closed[k] = 1;
                break;
            }
            if (part == 0) step_bar(bar);
        }
        strayed[k] = stray;
    });
    for (int k = 0; k < parts; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (strayed[at]) return false;
        // Records after a closing record were written, and must not be.
        if (closed[at] && start[at + 1] < listed) return false;
    }
    return true;
}

// The stitch records to the grid, a block of Records_Per_Bar_Step at a time. A long list goes in
// stretches where its columns allow (load_stretches), which reads it once; otherwise in
// bands of columns, one part of the work each, every part walking the list and keeping the records
// of its own band: within a column they keep the file's order and two bands share no cell, so the
// grid ends as one walk in file order would leave it, whatever the order of the records. A first
// walk, split over the list, finds the columns each block names and the closing record, so that a
// part passes over the blocks that name none of its columns: in a file written column by column
// that is most of them, and a part reads little more than its share of the list.
//
// Part 0 runs on this thread and alone moves the progress bar, a step a block, so that the walk
// calls nothing else in between. A short list stays on this thread: handing it over would cost
// more than it saves.
void load_stitches(QByteArrayView file, grid::Grid_Model& grid, const Slot_Map& slot_map,
                   common::Barra* bar) {
    constexpr qsizetype Block = Records_Per_Bar_Step;
    const auto block_at = [&file](qsizetype block) {
        return formats::Stitch_Record_Reader(file, formats::Design_Records_Offset +
                                                       block * Block * formats::Stitch_Record_Size);
    };
    const qsizetype listed = formats::design_stitch_records(file).records_left();
    const int parts =
        listed < Records_For_Parallel_Load ? 1 : platform::parallel_parts(Most_Load_Parts);
    if (parts > 1) {
        if (load_stretches(file, grid, slot_map, bar, parts, listed)) return;
        grid.set_Size(grid.Ancho(), grid.Alto()); // emptied again, for the bands below
    }
    qsizetype blocks = (listed + Block - 1) / Block;

    std::vector<Block_Columns> named(static_cast<std::size_t>(parts > 1 ? blocks : 0));
    if (parts > 1) {
        std::vector<qsizetype> closed_at(static_cast<std::size_t>(parts), listed);
        platform::run_parts(parts, [&](int part) {
            for (qsizetype b = blocks * part / parts; b < blocks * (part + 1) / parts; ++b) {
                Block_Columns& c = named[static_cast<std::size_t>(b)];
                formats::Stitch_Record_Reader records = block_at(b);
                records.pass_over(Block, c.low, c.high);
                if (records.reached_closing_record()) {
                    closed_at[static_cast<std::size_t>(part)] = b * Block + records.records_read();
                    return;
                }
            }
        });
        // The list ends at the first closing record; the bands' walks stop there.
        const qsizetype end = *std::min_element(closed_at.begin(), closed_at.end());
        blocks = (end + Block - 1) / Block;
        file = file.first(formats::Design_Records_Offset + end * formats::Stitch_Record_Size);
    }

    const int width = grid.Ancho();
    platform::run_parts(parts, [&](int part) {
        const int first = width * part / parts + 1;
        const int last = width * (part + 1) / parts;
        const grid::Grid_Model::Column_Band band = grid.column_band(first, last);
        for (qsizetype b = 0; b < blocks; ++b) {
            const bool mine = parts == 1 || (named[static_cast<std::size_t>(b)].low <= last &&
                                             named[static_cast<std::size_t>(b)].high >= first);
            if (mine) {
                formats::Stitch_Record_Reader records = block_at(b);
                records.take(Block, [&](const formats::Stitch_Record& r) {
                    // A slot outside the file's palette has no colour to map to.
                    if (r.Paleta >= First_Slot && r.Paleta <= Last_Slot)
                        band.Load_Punto(r.Punto, r.X, r.Y, slot_map[r.Paleta]);
                });
                if (records.reached_closing_record()) return;
            }
            if (part == 0 && b + 1 < blocks) step_bar(bar);
        }
    });
}

} // namespace

bool Save_Design_File(const QString& Path, const grid::Grid_Model& grid,
                      const palette::Palette_Control& palette, common::Barra* bar) {
    const int width = grid.Ancho();
    const int height = grid.Alto();
    Current_Header.Width = static_cast<std::int16_t>(width);
    Current_Header.Height = static_cast<std::int16_t>(height);
    if (bar) {
        bar->Modelo(4);
        bar->Max(width);
    }
    clear_header_palette();

    // Column by column, each column from the top; a cell gives one record for every kind that
    // holds a colour, in ascending kind order.
    formats::Design_File_Writer writer;
    const grid::Cell_Grid& cells = grid.cells();
    const int stored_columns = std::min(width, cells.columns());
    const int stored_rows = std::min(height, cells.rows());
    for (int x = 1; x <= width; ++x) {
        if (x <= stored_columns && stored_rows > 0) {
            const std::uint8_t* cell = cells.column_data(x);
            for (int y = 1; y <= stored_rows; ++y, cell += grid::Cell_Bytes) {
                if (grid::cell_is_free(cell)) continue;
                // The kinds the cell holds, found without a jump per kind: the halves' answers
                // and their mask from the grid's table, the lines' bytes beside them.
                const std::uint8_t* halves = grid::half_answers_of(cell);
                const std::uint8_t colour[formats::Highest_Stitch_Kind] = {
                    halves[0],
                    halves[1],
                    halves[2],
                    halves[3],
                    halves[4],
                    cell[grid::cell_byte::Left_Edge],
                    cell[grid::cell_byte::Top_Edge],
                    cell[grid::cell_byte::Back_Diagonal],
                    cell[grid::cell_byte::Forward_Diagonal]};
                unsigned held = halves[5] | (colour[5] != 0) << 5 | (colour[6] != 0) << 6 |
                                (colour[7] != 0) << 7 | (colour[8] != 0) << 8;
                for (; held != 0; held &= held - 1) {
                    const int k = std::countr_zero(held);
                    writer.add(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                               colour[k], static_cast<std::uint8_t>(k + 1));
                }
            }
        }
        if (bar && x % 10 == 0) bar->Value(x);
    }

    for (int slot = First_Slot; slot <= Last_Slot; ++slot) {
        formats::Palette_Record& r = colour_slot(slot);
        take_colour_from(r, palette, slot);
        r.Color = formats::palette_color(r.R, r.G, r.B);
        r.Puntos = writer.stitches_in_slot(slot);
    }
    Current_Header.Reserved_B = 0;

    const QByteArray file =
        writer.finish(static_cast<std::int16_t>(Program_Format_Version), Current_Header);
    const bool written = platform::files::save_atomic(Path, file) == 0;
    if (bar) bar->Modelo(1);
    return written;
}

bool Load_Design_File(const QString& Path, grid::Grid_Model& grid,
                      palette::Palette_Control& palette, common::Barra* bar,
                      const std::function<void()>& colours_ready) {
    const std::optional<QByteArray> file = formats::read_design_file_bytes(Path);
    if (!file) return false;
    return Load_Design_Bytes(*file, grid, palette, bar, colours_ready);
}

bool Load_Design_Bytes(QByteArrayView file, grid::Grid_Model& grid,
                       palette::Palette_Control& palette, common::Barra* bar,
                       const std::function<void()>& colours_ready) {
    std::optional<formats::Design_Header> header = formats::read_design_file_header(file);
    if (!header) return false;
    Current_Header = std::move(*header);

    grid.BORRA_Paletas();
    // Writing the size empties the grid. A size the grid would not take is held to 10..1000 there,
    // and the header follows, so that the next save describes the grid it writes. Both sizes are
    // written at once, so the storage is emptied once.
    const int width = Current_Header.Width, height = Current_Header.Height;

    // File slot -> palette slot. Añade_Color takes the first free slot, so the colours close up;
    // a code met before gives its slot + 1000; an empty code adds nothing (0: no stitch).
    Slot_Map slot_map{};
    const auto rebuild_palette = [&] {
        palette.Borra_todos(); // shown empty at once
        if (bar) {
            bar->Min(0);
            bar->Max(10);
            bar->Value(10);
        }
        for (int i = First_Slot; i <= Last_Slot; ++i) {
            const formats::Palette_Record& r = colour_slot(i);
            int slot = palette.Añade_Color(r.R, r.G, r.B, r.Codigo, r.Nombre, r.Marca);
            if (slot > 1000) slot -= 1000;
            if (slot < First_Slot || slot > Last_Slot) slot = 0;
            slot_map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(slot);
            if (slot != 0) palette.Guarda_Puntos(slot, r.Puntos);
        }
        palette.Refresh();
    };
    // Emptying a large grid takes about as long as rebuilding the palette, which needs nothing of
    // the grid: the grid is emptied on another processor meanwhile, or after the palette on this
    // thread when none comes at once. The palette's windows stay on this thread, in part 0.
    platform::run_parts(2, [&](int part) {
        if (part == 0)
            rebuild_palette();
        else
            grid.set_Size(width, height);
    });
    Current_Header.Width = static_cast<std::int16_t>(grid.Ancho());
    Current_Header.Height = static_cast<std::int16_t>(grid.Alto());
    if (colours_ready) colours_ready();

    if (bar) bar->Modelo(2);
    load_stitches(file, grid, slot_map, bar);
    grid.Undo_Reset();

    if (bar) {
        bar->Value(0);
        bar->Modelo(1);
    }
    Current_Header.Reserved_B = 0;
    return true;
}

qsizetype Stitches_Outside_Grid(QByteArrayView file, const grid::Grid_Model& grid) {
    const std::optional<formats::Design_Header> header = formats::read_design_file_header(file);
    if (!header) return 0;
    qsizetype outside = 0;
    formats::Stitch_Record_Reader records = formats::design_stitch_records(file);
    formats::Stitch_Record r;
    while (records.next(r)) {
        // Only a record that would be a stitch inside a big enough grid counts.
        constexpr int Anywhere = std::numeric_limits<std::int16_t>::max();
        if (!formats::fits_design(r, Anywhere, Anywhere) ||
            header->Colours[static_cast<std::size_t>(r.Paleta)].Codigo.isEmpty())
            continue;
        if (!formats::fits_design(r, grid.Ancho(), grid.Alto())) ++outside;
    }
    return outside;
}

QString Settings_File_Path() {
    return Program_Folder + QStringLiteral("entorno/Cvd2.ini");
}

QString Short_Date_Today() {
    // The header keeps ten characters: a locale whose short date spells the month or runs longer
    // (the C locale gives "17 Dec 2026") would lose the year's last digit, so it gets the numeric
    // day/month/year form instead.
    const QDate today = QDate::currentDate();
    const QString text = QLocale::system().toString(today, QLocale::ShortFormat);
    const bool numeric =
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (numeric && text.size() <= 10) return text;
    return today.toString(QStringLiteral("dd/MM/yyyy"));
}

void Load_Settings(grid::Grid_Model& grid, palette::Palette_Control& palette) {
    const QByteArray record =
        platform::files::read_at(Settings_File_Path(), 0, formats::Design_Header_Size)
            .value_or(QByteArray());
    Current_Header = formats::decode_design_header(record);
    formats::Design_Header& h = Current_Header;

    if (h.Width < 10 || h.Width > 1000) h.Width = 100;
    if (h.Height < 10 || h.Height > 1000) h.Height = 100;
    if (h.Thick_Step < 2 || h.Thick_Step > 100) h.Thick_Step = 10;
    if (h.Start_Zoom < 7 || h.Start_Zoom > 20) h.Start_Zoom = 7;
    if (h.Fine_Colour <= 1) h.Fine_Colour = formats::palette_color(128, 128, 128);
    if (h.Thick_Colour == 0) h.Thick_Colour = formats::palette_color(1, 1, 1);
    if (h.Background_Colour == 0 || h.Background_Colour == formats::palette_color(255, 255, 255))
        h.Background_Colour = formats::palette_color(254, 254, 254);
    if (h.Fabric_Colour == 0) h.Fabric_Colour = formats::palette_color(255, 255, 255);
    // A text never written reads as empty and is written back as blanks, as one blank would be.
    // Only the date needs to know whether it was ever written: a blank date stays blank.
    const qsizetype date_at = formats::design_header_offset::Save_Date;
    if (record.size() <= date_at || record.at(date_at) == '\0') h.Save_Date = Short_Date_Today();

    for (int slot = First_Slot; slot <= Last_Slot; ++slot) {
        const formats::Palette_Record& r = colour_slot(slot);
        palette.Añade_Color(r.R, r.G, r.B, r.Codigo, r.Nombre, r.Marca);
        grid.ADD_Color(slot, r.R, r.G, r.B);
    }
}

bool Save_Settings(const palette::Palette_Control& palette) {
    for (int slot = 0; slot <= Last_Slot; ++slot)
        take_colour_from(colour_slot(slot), palette, slot);
    return platform::files::save_atomic(Settings_File_Path(),
                                        formats::encode_design_header(Current_Header)) == 0;
}

} // namespace designer
