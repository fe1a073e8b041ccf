/*
 * Checks saving and loading of designs and of the settings record against real files in a test
 * folder. The tests work from two sides: some fill the fixture's grid and palette, save, and
 * inspect the bytes; others build a file by hand with design_file, load it, and inspect the grid,
 * the palette and the header. Both share Current_Header and Program_Folder, which belong to the
 * whole program, so SetUp resets the program state before each test. Save failures are simulated
 * with fail_saves_with, which goes back to 0 after use.
 */
#include "designer/design_io.h"

#include "common/barra.h"
#include "designer/program_state.h"
#include "formats/design_file.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using formats::Stitch_Record;
using platform::testing::write_file;

namespace {

// One open design without a window: the grid, the palette and a folder to save into. Loads go back
// into the same grid and palette that a save read from, so a test that checks a load must first
// change or empty them, or leftovers could pass for loaded data.
class DesignIoTest : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    grid::Grid_Model grid;
    // Declared before palette, which takes it in its constructor: members are built in the order
    // of their declaration.
    palette::Palette_Table table;
    palette::Palette_Control palette{table};

    // The settings path is Program_Folder directly followed by "entorno/Cvd2.ini", so the folder
    // must be set before any settings call. Several tests count on the 30 x 20 grid set here.
    void SetUp() override {
        designer::reset_program_state();
        designer::Program_Folder = env.folder();
        QDir().mkpath(env.path(QStringLiteral("entorno")));
        QDir().mkpath(env.path(QStringLiteral("trabajos")));
        grid.set_Ancho(30);
        grid.set_Alto(20);
    }

    QString design(const QString& name = QStringLiteral("d.cvd")) {
        return env.path(QStringLiteral("trabajos/") + name);
    }

    // The colour takes the first free slot, so in a fresh fixture the first call fills slot 1 and
    // the second slot 2. Tests pass those numbers straight to ADD_Punto_FAST as colours.
    int add(const QString& code, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return palette.Añade_Color(r, g, b, code, QStringLiteral("Name ") + code,
                                   QStringLiteral("DMC"));
    }

    // Uses EXPECT_TRUE because a fatal ASSERT cannot stand in a function that returns a value. A
    // file that cannot be read gives an empty array, which then fails the caller's own checks.
    QByteArray saved(const QString& path) {
        EXPECT_TRUE(designer::Save_Design_File(path, grid, palette, nullptr));
        return platform::files::read_all(path).value_or(QByteArray());
    }

    // Reads the list back in file order, up to the closing record or the last whole record.
    static std::vector<Stitch_Record> records_of(QByteArrayView file) {
        std::vector<Stitch_Record> out;
        formats::Stitch_Record_Reader reader = formats::design_stitch_records(file);
        Stitch_Record r;
        while (reader.next(r)) out.push_back(r);
        return out;
    }

    // The version word is not judged on this path, so files with any version reach the loader.
    bool load(const QString& path, common::Barra* bar = nullptr) {
        return designer::Load_Design_File(path, grid, palette, bar);
    }
};

// A design file made by hand: a header with the given colours, then the records as given, then
// the closing record unless told otherwise.
QByteArray design_file(const formats::Design_Header& header,
                       const std::vector<Stitch_Record>& records, bool closed = true) {
    // Building the bytes here instead of through Save_Design_File allows lists the saver does not
    // write: records out of order, outside the grid, in slots without a colour, or with no closing
    // record.
    platform::Byte_Writer w;
    w.i16(2600).seek(formats::Design_Header_Offset);
    formats::write_design_header(w, header);
    w.seek(formats::Design_Records_Offset);
    for (const Stitch_Record& r : records) formats::write_stitch_record(w, r);
    // A record of zeros has kind 0, which is what ends a list.
    if (closed) w.zeros(formats::Stitch_Record_Size);
    return w.take();
}

// The palette stays blank, so a file made from this header alone has no colour for its stitches.
// Sizes outside 10..1000 are kept as given, for the tests of the loader's limits.
formats::Design_Header header_of_size(int width, int height) {
    formats::Design_Header h;
    h.Width = static_cast<std::int16_t>(width);
    h.Height = static_cast<std::int16_t>(height);
    return h;
}

// The code is what makes a slot count as a colour: the loader adds nothing for a slot whose code
// is empty. Green and blue are left as they were, so red alone tells the colours apart.
void set_code(formats::Design_Header& h, int slot, const QString& code, std::uint8_t r,
              std::int32_t puntos = 0) {
    formats::Palette_Record& c = h.Colours[static_cast<std::size_t>(slot)];
    c.Codigo = code;
    c.Nombre = QStringLiteral("Colour ") + code;
    c.R = r;
    c.Puntos = puntos;
}

} // namespace

TEST_F(DesignIoTest, EmptyGridSavesVersionHeaderAndClosingRecord) {
    const QByteArray file = saved(design());
    // 14999 bytes come before the records, and the closing record adds 6.
    ASSERT_EQ(file.size(), 15005);
    EXPECT_EQ(formats::read_design_version(file), 2600);
    EXPECT_TRUE(records_of(file).empty());
    EXPECT_EQ(designer::Current_Header.Width, 30);
    EXPECT_EQ(designer::Current_Header.Height, 20);
}

TEST_F(DesignIoTest, CellRecordsComeColumnByColumnInKindOrder) {
    add(QStringLiteral("310"), 1, 2, 3);
    add(QStringLiteral("321"), 200, 0, 0);
    // (3, 2): a full cross with all four lines; (3, 1) two triangles; (1, 5) one line.
    grid.ADD_Punto_FAST(1, 3, 2, 1);
    // The stitches go in against the expected order: kinds 9 down to 6, kind 4 before 3, and
    // column 1 last. A saver that followed the order of drawing would fail; the one that walks
    // columns, then rows, then the bits of the held kinds from the lowest gives the list below.
    for (int kind = 9; kind >= 6; --kind) grid.ADD_Punto_FAST(kind, 3, 2, 2);
    grid.ADD_Punto_FAST(4, 3, 1, 2);
    grid.ADD_Punto_FAST(3, 3, 1, 1);
    grid.ADD_Punto_FAST(8, 1, 5, 1);

    const std::vector<Stitch_Record> expected = {
        {1, 5, 1, 8}, {3, 1, 1, 3}, {3, 1, 2, 4}, {3, 2, 1, 1},
        {3, 2, 2, 6}, {3, 2, 2, 7}, {3, 2, 2, 8}, {3, 2, 2, 9},
    };
    // Each expected record reads column, row, colour slot, kind: {3, 2, 2, 6} is the left edge
    // line of cell (3, 2) in colour 2.
    EXPECT_EQ(records_of(saved(design())), expected);
}

TEST_F(DesignIoTest, HeaderCarriesThePaletteWithItsStitchCounts) {
    add(QStringLiteral("310"), 10, 20, 30);
    add(QStringLiteral("666"), 200, 0, 5);
    // A stale colour and a chart symbol from an earlier design in slot 5 of the header.
    set_code(designer::Current_Header, 5, QStringLiteral("OLD"), 9, 77);
    // The symbol is the one part of a slot that the saver keeps when it blanks the header's
    // palette; it does not come from the palette control. Code, count and red must go, since slot
    // 5 holds no colour now.
    designer::Current_Header.Colours[5].Caracter = 42;
    designer::Current_Header.Reserved_B = 3.5;
    // Four full crosses in colour 1 and one line in colour 2: the counts 4 and 1 expected below
    // come from the records written, not from any count held in the palette.
    for (int y = 1; y <= 4; ++y) grid.ADD_Punto_FAST(1, 2, y, 1);
    grid.ADD_Punto_FAST(6, 2, 1, 2);

    const QByteArray file = saved(design());
    const formats::Design_Header h = *formats::read_design_file_header(file);
    // The saver updates Current_Header in memory too, so the header decoded from the file must
    // equal it field by field.
    EXPECT_EQ(h, designer::Current_Header);
    EXPECT_EQ(h.Colours[1].Puntos, 4);
    EXPECT_EQ(h.Colours[1].Codigo, QStringLiteral("310"));
    EXPECT_EQ(h.Colours[1].Nombre, QStringLiteral("Name 310"));
    EXPECT_EQ(h.Colours[1].Marca, QStringLiteral("DMC"));
    // Red is the lowest byte of the packed colour: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(h.Colours[1].Color, 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(h.Colours[2].Puntos, 1);
    EXPECT_EQ(h.Colours[5].Codigo, QString());
    EXPECT_EQ(h.Colours[5].Puntos, 0);
    EXPECT_EQ(h.Colours[5].R, 0);
    EXPECT_EQ(h.Colours[5].Caracter, 42);
    EXPECT_EQ(h.Reserved_B, 0.0);
    // Unused slots are written as blanks, not NULs.
    const qsizetype code_of_slot_5 = 9 + 748 + 5 * 85 + 3;
    // The header starts at byte 9 and its palette 748 bytes further on. Slot 0 has a record too,
    // so slot 5 lies five records of 85 bytes in, and its code follows the three RGB bytes: 757 +
    // 425 + 3 = 1185.
    EXPECT_EQ(file.mid(code_of_slot_5, 8), QByteArray(8, ' '));
}

TEST_F(DesignIoTest, SavingOverALongerFileReadsBackAsTheNewDesign) {
    add(QStringLiteral("310"), 10, 20, 30);
    // All 600 cells get a stitch, so the first file is far longer than the second with its single
    // stitch. Bytes left over from it would show up as extra stitches after the load.
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 20; ++y) grid.ADD_Punto_FAST(2, x, y, 1);
    const QString path = design();
    const QByteArray longer = saved(path);

    grid.set_Ancho(12); // empties the grid
    grid.ADD_Punto_FAST(1, 4, 4, 1);
    const QByteArray shorter = saved(path);
    EXPECT_LT(shorter.size(), longer.size());

    // Neither the width of the open grid nor its contents may explain the result: the 12 columns
    // checked next have to come from the file.
    grid.set_Ancho(50);
    ASSERT_TRUE(load(path));
    EXPECT_EQ(grid.Ancho(), 12);
    EXPECT_EQ(grid.Alto(), 20);
    for (int x = 1; x <= 12; ++x)
        for (int y = 1; y <= 20; ++y)
            EXPECT_EQ(grid.Punto_Free(x, y), !(x == 4 && y == 4)) << x << "," << y;
    EXPECT_EQ(grid.Lee_Punto(1, 4, 4), 1);
}

TEST_F(DesignIoTest, ProgressBarFollowsEveryTenthColumn) {
    grid.set_Ancho(25);
    common::Barra bar;
    std::vector<double> values;
    QObject::connect(&bar, &common::Barra::PropertyChanged, [&](const QString& name) {
        if (name == QStringLiteral("Value")) values.push_back(bar.Value());
    });
    ASSERT_TRUE(designer::Save_Design_File(design(), grid, palette, &bar));
    // The saver reports columns divisible by 10, so 25 columns give 10 and 20 and no final step to
    // 25. Picture 1 is the bar at rest.
    EXPECT_EQ(values, (std::vector<double>{10, 20}));
    EXPECT_EQ(bar.Max(), 25);
    EXPECT_EQ(bar.Modelo(), 1);
}

TEST_F(DesignIoTest, FailedSaveKeepsThePreviousFileAndSaysSo) {
    add(QStringLiteral("310"), 10, 20, 30);
    const QString path = design();
    const QByteArray before = saved(path);
    grid.ADD_Punto_FAST(1, 1, 1, 1);
    // Any result other than 0 from the save counts as a failure. The stitch added just before
    // makes the new bytes differ from the old ones, so an overwritten file would be noticed.
    platform::files::fail_saves_with(61);
    EXPECT_FALSE(designer::Save_Design_File(path, grid, palette, nullptr));
    // Put back before the next save, which must fail because of its path and not because of the
    // simulated error.
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::read_all(path), before);
    // Into a folder that cannot exist (its parent is a file).
    EXPECT_FALSE(
        designer::Save_Design_File(path + QStringLiteral("/x.cvd"), grid, palette, nullptr));
}

TEST_F(DesignIoTest, LoadClosesPaletteGapsAndDropsStitchesOfEmptySlots) {
    // The file's slots map like this: 1 to palette slot 1; 2 has no code and maps to 0; 3 takes
    // the next free slot, 2; 4 repeats code 310, for which the palette answers 1001, and the
    // loader takes off 1000 to get slot 1.
    formats::Design_Header h = header_of_size(40, 30);
    set_code(h, 1, QStringLiteral("310"), 11, 2);
    set_code(h, 3, QStringLiteral("321"), 33, 1);
    set_code(h, 4, QStringLiteral("310"), 44, 5); // a code met before maps to its first slot
    h.Design_Title = QStringLiteral("Rosa");
    const std::vector<Stitch_Record> records = {
        {1, 1, 1, 1}, {2, 1, 3, 1}, {3, 1, 2, 1}, {4, 1, 4, 1}, {5, 1, 1, 6},
    };
    write_file(design(), design_file(h, records));
    add(QStringLiteral("999"), 1, 1, 1); // the open design's palette goes

    ASSERT_TRUE(load(design()));
    EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("310"));
    EXPECT_EQ(palette.Pal_Rojo(1), 11);
    EXPECT_EQ(palette.Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_EQ(palette.Pal_Codigo(3), QString());
    // Slot 1 first stores its own count 2, then file slot 4 overwrites it with 5. Only the count
    // is replaced: red stays 11, not 44.
    EXPECT_EQ(palette.Lee_Puntos(1), 5); // the later slot with the same code counted last
    EXPECT_EQ(palette.Lee_Puntos(2), 1);
    EXPECT_EQ(grid.Lee_Punto(1, 1, 1), 1);
    EXPECT_EQ(grid.Lee_Punto(1, 2, 1), 2);
    EXPECT_TRUE(grid.Punto_Free(3, 1)); // file slot 2 had no code
    EXPECT_EQ(grid.Lee_Punto(1, 4, 1), 1);
    EXPECT_EQ(grid.Lee_Punto(6, 5, 1), 1);
    EXPECT_EQ(designer::Current_Header.Design_Title, QStringLiteral("Rosa"));
    EXPECT_EQ(grid.Ancho(), 40);
    EXPECT_EQ(grid.Alto(), 30);
}

// A large grid is emptied while the palette is rebuilt: the open design's stitches are gone and
// the file's colours and stitches are in, as for a small one.
TEST_F(DesignIoTest, LoadReplacesTheOpenDesignSmallOrLarge) {
    for (const int side : {40, 600}) {
        SCOPED_TRACE(side);
        grid.set_Size(side, side);
        // The old stitches lie in cells that the new design leaves empty, so one that survived
        // would raise the count of stitched cells above 2.
        grid.ADD_Punto_FAST(1, side - 1, side, 7);
        grid.ADD_Punto_FAST(7, 2, 2, 7);
        add(QStringLiteral("999"), 1, 1, 1);
        formats::Design_Header h = header_of_size(side, side);
        set_code(h, 1, QStringLiteral("310"), 11, 1);
        set_code(h, 2, QStringLiteral("321"), 33, 1);
        const auto far = static_cast<std::int16_t>(side);
        write_file(design(), design_file(h, {{1, 1, 1, 1}, {far, far, 2, 1}}));

        ASSERT_TRUE(load(design()));
        EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("310"));
        EXPECT_EQ(palette.Pal_Codigo(2), QStringLiteral("321"));
        EXPECT_EQ(grid.Lee_Punto(1, 1, 1), 1);
        EXPECT_EQ(grid.Lee_Punto(1, side, side), 2);
        int stitched = 0;
        for (int x = 1; x <= side; ++x)
            for (int y = 1; y <= side; ++y) stitched += !grid.Punto_Free(x, y);
        EXPECT_EQ(stitched, 2);
    }
}

TEST_F(DesignIoTest, LoadSkipsRecordsThatNameNoStitchOfTheGrid) {
    formats::Design_Header h = header_of_size(10, 10);
    set_code(h, 1, QStringLiteral("310"), 11);
    // In order: a kind past 9, a column and a row past the edge, columns 0 and -1, and slots 127
    // and 255. The slot has to be tested before it indexes the slot map, whose last entry is 126.
    // The valid line at the end shows that reading goes on after refused records.
    const std::vector<Stitch_Record> records = {
        {2, 2, 1, 10}, {11, 2, 1, 1},  {2, 11, 1, 1},  {0, 3, 1, 1},
        {-1, 3, 1, 1}, {3, 3, 127, 1}, {3, 3, 255, 1}, {4, 4, 1, 9},
    };
    write_file(design(), design_file(h, records));
    ASSERT_TRUE(load(design()));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            EXPECT_EQ(grid.Punto_Free(x, y), !(x == 4 && y == 4)) << x << "," << y;
}

TEST_F(DesignIoTest, FileWithoutClosingRecordLoadsToItsEnd) {
    formats::Design_Header h = header_of_size(10, 10);
    set_code(h, 1, QStringLiteral("310"), 11);
    QByteArray file = design_file(h, {{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}}, false);
    // Three of a record's six bytes: column 4 and the first byte of a row. Such a tail must be
    // left out, not completed with made-up bytes, so cell (4, 4) stays empty.
    file.append("\x04\x00\x04", 3); // half a record at the end
    write_file(design(), file);
    ASSERT_TRUE(load(design()));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(grid.Lee_Punto(1, i, i), 1);
    EXPECT_TRUE(grid.Punto_Free(4, 4));
}

TEST_F(DesignIoTest, ListLoadsAsRecordByRecordInFileOrder) {
    // The cells are few, so most are written many times, and a column takes more records than a
    // step of the progress bar. Triangles come in pairs of one colour, which merge; lines, kinds
    // past 9, cells outside the grid and slots outside the palette are mixed in. Slots 101..126
    // hold no colour, so their stitches write colour 0 and erase.
    constexpr int Width = 12, Height = 200, Coloured = 100;
    formats::Design_Header h = header_of_size(Width, Height);
    // The codes are distinct and leave no gap, so each file slot from 1 to 100 keeps its number in
    // the palette. The expected grid below can therefore use the record's slot as its colour.
    for (int slot = 1; slot <= Coloured; ++slot) set_code(h, slot, QString::number(slot), 1);
    QRandomGenerator random(11);
    // The upper limit of bounded is exclusive; the 1 added makes both ends possible.
    const auto number = [&random](int low, int high) { return random.bounded(low, high + 1); };
    std::vector<Stitch_Record> records;
    // Columns run over 18 values, -2 to 15, so 120,000 records give about 6,700 to a column: more
    // than one block of 5,000, yet under the 9,000 at which the loader gives up looking for the
    // end of a column.
    while (std::ssize(records) < designer::Records_For_Parallel_Load + 20'000) {
        const auto x = static_cast<std::int16_t>(number(-2, Width + 3));
        const auto y = static_cast<std::int16_t>(number(-2, Height + 3));
        const std::uint8_t odd_slots[] = {0, 127, 200, 255};
        const auto slot = static_cast<std::uint8_t>(number(0, 20) == 0 ? odd_slots[number(0, 3)]
                                                                       : number(1, 126));
        if (number(0, 2) == 0) {
            records.push_back({x, y, slot, static_cast<std::uint8_t>(number(2, 5))});
            records.push_back({x, y, slot, static_cast<std::uint8_t>(number(2, 5))});
        } else {
            records.push_back({x, y, slot, static_cast<std::uint8_t>(number(1, 12))});
        }
    }

    // Where the list ends: at a closing record two thirds of the way (records follow it), at a
    // closing record after the last one, or cut inside a last record, without a closing one.
    enum End { Closed_In_The_Middle, Closed_At_The_End, Cut };
    struct Case {
        const char* name;
        bool long_list; // long enough to be loaded in parts
        bool by_column; // as the designer writes them, or in any order
        End end;
    };
    // When several processors share the work, the cases take different routes. By column with
    // nothing after the closing record, or cut, the list loads in one reading by stretches. By
    // column but closed in the middle, the stretches are given up because records follow the
    // closing one, and the emptied grid is loaded again in bands. Lists in any order end in bands
    // too, as their columns go back. The short list stays on the calling thread.
    for (const Case& c : {Case{"any order, closed", true, false, Closed_In_The_Middle},
                          Case{"any order, cut", true, false, Cut},
                          Case{"by column, closed", true, true, Closed_In_The_Middle},
                          Case{"by column, closed at the end", true, true, Closed_At_The_End},
                          Case{"by column, cut", true, true, Cut},
                          Case{"short, closed", false, false, Closed_In_The_Middle}}) {
        SCOPED_TRACE(c.name);
        std::vector<Stitch_Record> listed = records;
        // Below the limit for a parallel load, but still three blocks of 5,000, so the walk has to
        // carry on from block to block.
        if (!c.long_list) listed.resize(12'000);
        // The stable sort keeps the records of one column in their earlier order, so the two
        // triangles of a pair stay next to each other and can still merge.
        if (c.by_column)
            std::stable_sort(
                listed.begin(), listed.end(),
                [](const Stitch_Record& a, const Stitch_Record& b) { return a.X < b.X; });
        // About record 80,000 of a long list. In the short one it is record 8,000, inside the
        // second block, so the walk must stop without going on to the third.
        const auto closing = static_cast<std::ptrdiff_t>(listed.size() * 2 / 3);
        if (c.end == Closed_In_The_Middle) listed.insert(listed.begin() + closing, {5, 5, 1, 0});
        QByteArray file = design_file(h, listed, c.end == Closed_At_The_End);
        if (c.end == Cut) file.append("\x05\x00\x05", 3);
        write_file(design(), file);
        ASSERT_TRUE(load(design()));

        // The reference grid: a plain walk on one thread that stops at the first kind 0. Slots
        // above 100 write colour 0 here because the loader's slot map gives 0 for them.
        grid::Grid_Model expected;
        expected.set_Size(Width, Height);
        for (const Stitch_Record& r : listed) {
            if (r.Punto == 0) break;
            if (r.Paleta >= 1 && r.Paleta <= 126)
                expected.Load_Punto(r.Punto, r.X, r.Y, r.Paleta <= Coloured ? r.Paleta : 0);
        }
        int differing = 0;
        for (int x = 1; x <= Width; ++x) {
            for (int y = 1; y <= Height; ++y) {
                const std::uint8_t* got = grid.cells().cell(x, y);
                const std::uint8_t* want = expected.cells().cell(x, y);
                // Whole cells are compared byte for byte, which also catches a difference in how
                // merged triangles are stored. The first differing cell is named and the rest are
                // counted, to keep a failure readable.
                if (std::equal(got, got + grid::Cell_Bytes, want)) continue;
                if (differing++ == 0) ADD_FAILURE() << "first differing cell " << x << "," << y;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(DesignIoTest, SizeOutsideTheGridsRangeIsHeldAndTheHeaderFollows) {
    // The width is below the lowest size and the height above the highest, so both limits of
    // 10..1000 are met in one load.
    write_file(design(), design_file(header_of_size(5, 2000), {}));
    ASSERT_TRUE(load(design()));
    EXPECT_EQ(grid.Ancho(), 10);
    EXPECT_EQ(grid.Alto(), 1000);
    EXPECT_EQ(designer::Current_Header.Width, 10);
    EXPECT_EQ(designer::Current_Header.Height, 1000);
}

TEST_F(DesignIoTest, UndoAfterALoadTakesNoLoadedStitchAway) {
    grid.ADD_Punto_FAST(1, 1, 1, 0); // something in the journal before
    formats::Design_Header h = header_of_size(10, 10);
    set_code(h, 1, QStringLiteral("310"), 11);
    std::vector<Stitch_Record> records;
    // The 12,000 records pass over the 100 cells 120 times and fill three blocks. Record 99 is the
    // first for cell (10, 10): 99 % 10 + 1 = 10 and 99 / 10 % 10 + 1 = 10.
    for (int i = 0; i < 12000; ++i)
        records.push_back({static_cast<std::int16_t>(i % 10 + 1),
                           static_cast<std::int16_t>(i / 10 % 10 + 1), 1, 1});
    write_file(design(), design_file(h, records));
    ASSERT_TRUE(load(design()));
    EXPECT_EQ(grid.journal().length(), 0u);
    // With an empty journal this has nothing to take back, neither a loaded stitch nor the change
    // made before the load.
    grid.Undo();
    EXPECT_EQ(grid.Lee_Punto(1, 10, 10), 1);
}

TEST_F(DesignIoTest, ColoursReadyComesBetweenPaletteAndStitches) {
    formats::Design_Header h = header_of_size(10, 10);
    // File slot 2 becomes palette slot 1, so finding the code in slot 1 inside the callback proves
    // that the palette was already rebuilt from the file.
    set_code(h, 2, QStringLiteral("310"), 11);
    write_file(design(), design_file(h, {{1, 1, 2, 1}}));
    bool called = false;
    ASSERT_TRUE(designer::Load_Design_File(design(), grid, palette, nullptr, [&] {
        called = true;
        EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("310"));
        EXPECT_TRUE(grid.Punto_Free(1, 1));
    }));
    // Without this, a callback that never ran would skip the two checks inside it and the test
    // would still pass.
    EXPECT_TRUE(called);
}

TEST_F(DesignIoTest, LoadShowsProgressAndLeavesTheBarAtRest) {
    formats::Design_Header h = header_of_size(10, 10);
    write_file(design(), design_file(h, {}));
    common::Barra bar;
    // A picture other than the resting one, so that finding 1 at the end shows that the loader set
    // it.
    bar.Modelo(3);
    ASSERT_TRUE(load(design(), &bar));
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.Modelo(), 1);
    // The loader sets this limit while it rebuilds the palette and leaves it there; the value
    // alone goes back to 0.
    EXPECT_EQ(bar.Max(), 10);
}

TEST_F(DesignIoTest, EveryHeaderFieldIsReadFromItsOffset) {
    // File offsets: the header starts at 9.
    platform::Byte_Writer w;
    // The offsets are written out as numbers, not taken from the header writer: if writer and
    // reader shared a wrong offset, a round trip would hide it, and this test does not.
    w.i16(2600);
    w.seek(9).i16(321).i16(123).i16(7).i16(-8);
    w.seek(17).i32(0x010203).i32(0x040506).i32(0x070809).i16(12).u8(15);
    w.seek(32).text(QStringLiteral("Notas"), 255);
    w.seek(287).text(QStringLiteral("Autora"), 80);
    w.seek(367).text(QStringLiteral("01/02/2024"), 10);
    w.seek(377).text(QStringLiteral("Extra"), 32);
    w.seek(409).f64(9.25);
    w.seek(417).text(QStringLiteral("Aida"), 80);
    w.seek(497).text(QStringLiteral("Zweigart"), 80);
    w.seek(577).text(QStringLiteral("Algodón"), 80);
    w.seek(657).i32(0x0A141E).f64(45.5).f64(22.25);
    w.seek(677).text(QStringLiteral("Título"), 80);
    // Palette records start at 9 + 748 = 757 and take 85 bytes each, so slot 3 starts at 1012. Its
    // count lies 81 bytes in, at 1093.
    w.seek(757 + 85 * 3).u8(9).u8(8).u8(7).text(QStringLiteral("B5200"), 8);
    w.seek(757 + 85 * 3 + 81).i32(1234);
    // The last two bytes of the header, which covers bytes 9 to 11553.
    w.seek(11552).i16(37);
    w.seek(14999).zeros(6);
    write_file(design(), w.take());

    ASSERT_TRUE(load(design()));
    const formats::Design_Header& h = designer::Current_Header;
    EXPECT_EQ(h.Width, 321);
    EXPECT_EQ(h.Height, 123);
    EXPECT_EQ(h.Reserved_A[0], 7);
    EXPECT_EQ(h.Reserved_A[1], -8);
    EXPECT_EQ(h.Fine_Colour, 0x010203);
    EXPECT_EQ(h.Thick_Colour, 0x040506);
    EXPECT_EQ(h.Background_Colour, 0x070809);
    EXPECT_EQ(h.Thick_Step, 12);
    EXPECT_EQ(h.Start_Zoom, 15);
    EXPECT_EQ(h.Notes, QStringLiteral("Notas"));
    EXPECT_EQ(h.Author, QStringLiteral("Autora"));
    EXPECT_EQ(h.Save_Date, QStringLiteral("01/02/2024"));
    EXPECT_EQ(h.Extra, QStringLiteral("Extra"));
    EXPECT_EQ(h.Reserved_B, 0.0); // read, then reset by the loader
    EXPECT_EQ(h.Fabric_Name, QStringLiteral("Aida"));
    EXPECT_EQ(h.Fabric_Maker, QStringLiteral("Zweigart"));
    EXPECT_EQ(h.Fabric_Material, QStringLiteral("Algodón"));
    EXPECT_EQ(h.Fabric_Colour, 0x0A141E);
    EXPECT_EQ(h.Width_Cm, 45.5);
    EXPECT_EQ(h.Height_Cm, 22.25);
    EXPECT_EQ(h.Design_Title, QStringLiteral("Título"));
    EXPECT_EQ(h.Colours[3].Codigo, QStringLiteral("B5200"));
    EXPECT_EQ(h.Colours[3].R, 9);
    EXPECT_EQ(h.Colours[3].Puntos, 1234);
    EXPECT_EQ(h.Colour_Count, 37);
    // The colour of file slot 3 is the only one, so it closes up to palette slot 1 and takes its
    // count along.
    EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("B5200"));
    EXPECT_EQ(palette.Lee_Puntos(1), 1234);
}

TEST_F(DesignIoTest, UnreadableOrCutOffFilesAreRefusedWithNothingChanged) {
    add(QStringLiteral("310"), 10, 20, 30);
    grid.ADD_Punto_FAST(1, 5, 5, 1);
    designer::Current_Header.Design_Title = QStringLiteral("Open");
    QByteArray cut = design_file(header_of_size(10, 10), {});
    // One byte short of the 11545 that the header needs: the longest file that must still be
    // refused.
    cut.truncate(9 + 11544);
    write_file(design(QStringLiteral("cut.cvd")), cut);
    write_file(design(QStringLiteral("empty.cvd")), QByteArray());

    for (const QString& name :
         {QStringLiteral("cut.cvd"), QStringLiteral("empty.cvd"), QStringLiteral("missing.cvd")}) {
        EXPECT_FALSE(load(design(name))) << name.toStdString();
        // The loader decodes the header into a local value and returns before it touches
        // Current_Header, the grid or the palette. Moving any of those changes ahead of that check
        // would break these expectations.
        EXPECT_EQ(grid.Ancho(), 30);
        EXPECT_EQ(grid.Lee_Punto(1, 5, 5), 1);
        EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("310"));
        EXPECT_EQ(designer::Current_Header.Design_Title, QStringLiteral("Open"));
    }
    // Trying to load a file that is not there must not leave an empty one behind.
    EXPECT_FALSE(platform::files::exists(design(QStringLiteral("missing.cvd"))));
    EXPECT_FALSE(load(env.folder() + QStringLiteral("trabajos"))); // a folder
}

TEST_F(DesignIoTest, DamagedFilesNeverReadOutsideTheirBytes) {
    formats::Design_Header h = header_of_size(1000, 1000);
    for (int slot = 1; slot <= 126; ++slot) set_code(h, slot, QString::number(slot), 1);
    const QByteArray good = design_file(h, {{1, 1, 1, 1}, {1000, 1000, 126, 9}});
    QRandomGenerator random(8);
    for (int round = 0; round < 30; ++round) {
        QByteArray file = good;
        // Random lengths cut anywhere, random bytes over the header and records, or a tail of
        // random records.
        if (round % 3 == 0) file.truncate(random.bounded(static_cast<int>(good.size())));
        if (file.isEmpty()) continue;
        for (int i = 0; i < 200; ++i)
            file[random.bounded(static_cast<int>(file.size()))] =
                static_cast<char>(random.bounded(256));
        if (round % 3 == 2) {
            // Takes off the closing record so that the tail is read as part of the list: 6,000
            // bytes make 1,000 random records.
            file.chop(6);
            for (int i = 0; i < 6000; ++i) file.append(static_cast<char>(random.bounded(256)));
        }
        write_file(design(), file);
        const bool loaded = load(design());
        // Length alone decides: a file that holds the whole header loads, however wrong its
        // contents, and a random size in it is held to the grid's range.
        EXPECT_EQ(loaded, file.size() >= 9 + formats::Design_Header_Size);
        EXPECT_GE(grid.Ancho(), 10);
        EXPECT_LE(grid.Ancho(), 1000);
    }
}

TEST_F(DesignIoTest, FirstRunSettingsAreTheDefaults) {
    designer::Load_Settings(grid, palette);
    const formats::Design_Header& h = designer::Current_Header;
    EXPECT_EQ(h.Width, 100);
    EXPECT_EQ(h.Height, 100);
    EXPECT_EQ(h.Thick_Step, 10);
    EXPECT_EQ(h.Start_Zoom, 7);
    EXPECT_EQ(h.Fine_Colour, 128 + 256 * 128 + 65536 * 128);
    EXPECT_EQ(h.Thick_Colour, 1 + 256 + 65536);
    EXPECT_EQ(h.Background_Colour, 254 + 256 * 254 + 65536 * 254);
    EXPECT_EQ(h.Fabric_Colour, 0xFFFFFF);
    EXPECT_EQ(h.Save_Date, designer::Short_Date_Today());
    EXPECT_LE(h.Save_Date.size(), 10);
    // Short date forms may write the year with two digits or four, so the last two are looked for.
    EXPECT_TRUE(h.Save_Date.contains(QString::number(QDate::currentDate().year() % 100)));
    EXPECT_FALSE(h.Save_Date.isEmpty());
    EXPECT_EQ(h.Notes, QString());
    EXPECT_EQ(palette.BUSCA_FLASH(), 0);
    EXPECT_FALSE(platform::files::exists(designer::Settings_File_Path()));
}

TEST_F(DesignIoTest, SettingsOutOfRangeAreRepairedFieldByField) {
    // One change to a sound record and the check that belongs to it. The checks cover the field
    // that was changed.
    struct Case {
        const char* what;
        std::function<void(formats::Design_Header&)> set;
        std::function<void(const formats::Design_Header&)> check;
    };
    const std::vector<Case> cases = {
        {"white background", [](auto& h) { h.Background_Colour = 0xFFFFFF; },
         [](const auto& h) { EXPECT_EQ(h.Background_Colour, 0xFEFEFE); }},
        {"fine colour 1", [](auto& h) { h.Fine_Colour = 1; },
         [](const auto& h) { EXPECT_EQ(h.Fine_Colour, 0x808080); }},
        {"fine colour 2 stays", [](auto& h) { h.Fine_Colour = 2; },
         [](const auto& h) { EXPECT_EQ(h.Fine_Colour, 2); }},
        {"size 9 x 1001",
         [](auto& h) {
             h.Width = 9;
             h.Height = 1001;
         },
         [](const auto& h) {
             EXPECT_EQ(h.Width, 100);
             EXPECT_EQ(h.Height, 100);
         }},
        {"size 10 x 1000 stays",
         [](auto& h) {
             // Both limits belong to the allowed range; the case before goes one past each of
             // them.
             h.Width = 10;
             h.Height = 1000;
         },
         [](const auto& h) {
             EXPECT_EQ(h.Width, 10);
             EXPECT_EQ(h.Height, 1000);
         }},
        {"step 101", [](auto& h) { h.Thick_Step = 101; },
         [](const auto& h) { EXPECT_EQ(h.Thick_Step, 10); }},
        {"zoom 21", [](auto& h) { h.Start_Zoom = 21; },
         [](const auto& h) { EXPECT_EQ(h.Start_Zoom, 7); }},
        {"zoom 20 stays", [](auto& h) { h.Start_Zoom = 20; },
         [](const auto& h) { EXPECT_EQ(h.Start_Zoom, 20); }},
        {"blank date stays blank", [](auto& h) { h.Save_Date = QStringLiteral(" "); },
         [](const auto& h) { EXPECT_EQ(h.Save_Date, QString()); }},
    };
    for (const Case& c : cases) {
        // Each value here lies within its range, so a repair seen below is due to the one field
        // the case changes. The record is built anew for each case so that no change carries over.
        formats::Design_Header h = header_of_size(50, 60);
        h.Fine_Colour = h.Thick_Colour = h.Background_Colour = h.Fabric_Colour = 0x102030;
        h.Thick_Step = 5;
        h.Start_Zoom = 9;
        h.Save_Date = QStringLiteral("1/1/99");
        c.set(h);
        write_file(designer::Settings_File_Path(), formats::encode_design_header(h));
        designer::Load_Settings(grid, palette);
        SCOPED_TRACE(c.what);
        c.check(designer::Current_Header);
    }
}

TEST_F(DesignIoTest, SettingsRoundTripTheHeaderAndThePalette) {
    add(QStringLiteral("310"), 10, 20, 30);
    add(QStringLiteral("666"), 200, 0, 5);
    // This replaces the header's colours with blanks as well; Save_Settings then fills in code,
    // name, maker and RGB from the palette. Count and symbol are not taken from it, so they are
    // set by hand below.
    designer::Current_Header = header_of_size(120, 80);
    designer::Current_Header.Start_Zoom = 12;
    designer::Current_Header.Fabric_Colour = 0x0A141E;
    designer::Current_Header.Design_Title = QStringLiteral("Rosa");
    designer::Current_Header.Colours[1].Puntos = 99;
    designer::Current_Header.Colours[2].Caracter = 5;
    ASSERT_TRUE(designer::Save_Settings(palette));
    const QByteArray record = *platform::files::read_all(designer::Settings_File_Path());
    // The settings file is the bare header, with neither the version word nor the gap in front of
    // it that a design file has.
    EXPECT_EQ(record.size(), 11545);

    // Empties the palette and the program state, so that what is checked afterwards can come from
    // the record alone. The folder has to be set again before the settings path is used.
    table.clear_all();
    designer::reset_program_state();
    designer::Program_Folder = env.folder();
    designer::Load_Settings(grid, palette);
    const formats::Design_Header& h = designer::Current_Header;
    EXPECT_EQ(h.Width, 120);
    EXPECT_EQ(h.Height, 80);
    EXPECT_EQ(h.Start_Zoom, 12);
    EXPECT_EQ(h.Fabric_Colour, 0x0A141E);
    EXPECT_EQ(h.Design_Title, QStringLiteral("Rosa"));
    EXPECT_EQ(h.Colours[1].Puntos, 99); // counts stay as the header held them
    EXPECT_EQ(h.Colours[2].Caracter, 5);
    EXPECT_EQ(h.Colours[2].Codigo, QStringLiteral("666"));
    EXPECT_EQ(palette.Pal_Codigo(2), QStringLiteral("666"));
    EXPECT_EQ(palette.Pal_Rojo(2), 200);
    EXPECT_EQ(grid.Lee_PAL_R(2), 200);
    EXPECT_EQ(grid.Lee_PAL_B(1), 30);
}

TEST_F(DesignIoTest, SettingsWithPaletteGapsFillTheGridTableByRecordSlot) {
    formats::Design_Header h = header_of_size(50, 50);
    set_code(h, 2, QStringLiteral("310"), 77);
    write_file(designer::Settings_File_Path(), formats::encode_design_header(h));
    designer::Load_Settings(grid, palette);
    // The two tables number the same colour differently here: the palette closes the gap and puts
    // it in slot 1, while the grid's table keeps record slot 2. The caller has to bring them into
    // line afterwards.
    EXPECT_EQ(palette.Pal_Codigo(1), QStringLiteral("310"));
    EXPECT_EQ(grid.Lee_PAL_R(2), 77);
}

TEST_F(DesignIoTest, FailedSettingsSaveKeepsThePreviousRecord) {
    designer::Current_Header = header_of_size(50, 50);
    ASSERT_TRUE(designer::Save_Settings(palette));
    const QByteArray before = *platform::files::read_all(designer::Settings_File_Path());
    // Makes the record to be written differ from the one on disk, so that the comparison at the
    // end would notice a write.
    designer::Current_Header.Width = 70;
    platform::files::fail_saves_with(61);
    EXPECT_FALSE(designer::Save_Settings(palette));
    platform::files::fail_saves_with(0);
    EXPECT_EQ(platform::files::read_all(designer::Settings_File_Path()), before);
}
