#include "designer/frame_laying.h"

#include "grid/grid_model.h"
#include "grid/stitch.h"
#include "palette/palette_control.h"
#include "palette/palette_table.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace designer;
using grid::Stitch_Kind;

namespace {

// A frame with the given measures; its colour slots map to the same design slots.
struct Frame_Fixture {
    formats::Frame_File frame;
    Frame_Laying laying;
    grid::Grid_Model design;

    Frame_Fixture(int Wd, int Hd, int W, int H, int Sh, int Sv) {
        namespace word = formats::frame_word;
        frame.Header[word::Corner_Width] = static_cast<std::int16_t>(W);
        frame.Header[word::Corner_Height] = static_cast<std::int16_t>(H);
        frame.Header[word::Horizontal_Side_Length] = static_cast<std::int16_t>(Sh);
        frame.Header[word::Vertical_Side_Length] = static_cast<std::int16_t>(Sv);
        laying.frame = &frame;
        for (int slot = 0; slot <= 126; ++slot)
            laying.colour_map[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(slot);
        laying.design_width = Wd;
        laying.design_height = Hd;
        design.set_Ancho(Wd);
        design.set_Alto(Hd);
    }
    void put(int kind, int x, int y, int slot) {
        frame.Grid.set(kind, x, y, static_cast<std::uint8_t>(slot));
    }
    int at(int kind, int x, int y) const { return design.Lee_Punto(kind, x, y); }
    // The design's cells that hold anything.
    std::set<std::pair<int, int>> used() const {
        std::set<std::pair<int, int>> out;
        for (int x = 1; x <= design.Ancho(); ++x)
            for (int y = 1; y <= design.Alto(); ++y)
                if (!design.Punto_Free(x, y)) out.insert({x, y});
        return out;
    }
    // The colour of the full crosses along row `y`, column by column (0 where none).
    std::vector<int> row(int y) const {
        std::vector<int> out;
        for (int x = 1; x <= design.Ancho(); ++x) out.push_back(at(grid::Full, x, y));
        return out;
    }
};

} // namespace

TEST(FrameLaying, ACornerStitchIsMirroredIntoEachCornerOfTheDesign) {
    Frame_Fixture f(30, 20, 5, 4, 0, 0);
    f.put(grid::Upper_Right, 1, 1, 7);
    f.put(grid::Back_Diagonal, 3, 2, 8);
    for (int n = 0; n < 4; ++n) Lay_Corner(f.design, f.laying, n);
    EXPECT_EQ(f.at(grid::Upper_Right, 1, 1), 7);
    EXPECT_EQ(f.at(grid::Upper_Left, 30, 1), 7);
    EXPECT_EQ(f.at(grid::Lower_Left, 30, 20), 7);
    EXPECT_EQ(f.at(grid::Lower_Right, 1, 20), 7);
    // The diagonals swap under one mirror and stay under both.
    EXPECT_EQ(f.at(grid::Back_Diagonal, 3, 2), 8);
    EXPECT_EQ(f.at(grid::Forward_Diagonal, 28, 2), 8);
    EXPECT_EQ(f.at(grid::Back_Diagonal, 28, 19), 8);
    EXPECT_EQ(f.at(grid::Forward_Diagonal, 3, 19), 8);
    EXPECT_EQ(f.used().size(), 8u);
}

TEST(FrameLaying, EdgeLinesMoveOneCellWhenMirroredAndFallOffTheDesignAtItsBorder) {
    Frame_Fixture f(30, 20, 5, 4, 0, 0);
    f.put(grid::Left_Edge_Line, 2, 1, 3);
    f.put(grid::Left_Edge_Line, 1, 2, 4);
    f.put(grid::Top_Edge_Line, 1, 1, 5);
    for (int n = 0; n < 4; ++n) Lay_Corner(f.design, f.laying, n);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 1}, {2, 20}, {30, 1}, {30, 20}})
        EXPECT_EQ(f.at(grid::Left_Edge_Line, x, y), 3) << x << "," << y;
    // The same line in the first column would go to column 31 on the right.
    EXPECT_EQ(f.at(grid::Left_Edge_Line, 1, 2), 4);
    EXPECT_EQ(f.at(grid::Left_Edge_Line, 1, 19), 4);
    // A top edge in the first row would go to row 21 at the bottom.
    EXPECT_EQ(f.at(grid::Top_Edge_Line, 1, 1), 5);
    EXPECT_EQ(f.at(grid::Top_Edge_Line, 30, 1), 5);
    EXPECT_EQ(f.used(), (std::set<std::pair<int, int>>{
                            {1, 1}, {2, 1}, {30, 1}, {1, 2}, {2, 20}, {30, 20}, {1, 19}}));
}

TEST(FrameLaying, HalfSidesRepeatTheTileFromTheCornersToTheMiddleOfEachSide) {
    // Wd = 100, W = 10, Sh = 7: tile columns 11..17, each a cross of its own colour.
    Frame_Fixture f(100, 60, 10, 2, 7, 3);
    for (int t = 11; t <= 17; ++t) f.put(grid::Full, t, 1, t);
    for (int r = 3; r <= 5; ++r) f.put(grid::Full, 2, r, 20 + r);
    for (int n = 0; n < 8; ++n) Lay_Half_Side(f.design, f.laying, n);

    const std::vector<int> top = f.row(1);
    for (int x = 1; x <= 100; ++x) {
        int expected = 0;
        if (x >= 11 && x <= 50) expected = 11 + (x - 11) % 7; // left half: columns 11..50
        if (x >= 51 && x <= 90) expected = 11 + (90 - x) % 7; // right half: 90 down to 51
        EXPECT_EQ(top[static_cast<std::size_t>(x - 1)], expected) << x;
    }
    EXPECT_EQ(f.row(60), top); // the bottom side mirrors the top one row for row
    // The vertical halves fill rows 3..58 once: rows 3..30 from the top, 58 up to 31 from the
    // bottom, each in column 2 and, mirrored, in column 99.
    for (int y = 1; y <= 60; ++y) {
        int expected = 0;
        if (y >= 3 && y <= 30) expected = 23 + (y - 3) % 3;
        if (y >= 31 && y <= 58) expected = 23 + (58 - y) % 3;
        EXPECT_EQ(f.at(grid::Full, 2, y), expected) << y;
        EXPECT_EQ(f.at(grid::Full, 99, y), expected) << y;
    }
}

TEST(FrameLaying, NarrowDesignsMeetAtTheMiddleOverTheCorners) {
    // Wd = 2W: each half lays one column, the left half at W + 1, the right half at W.
    Frame_Fixture twice(20, 20, 10, 1, 4, 0);
    twice.put(grid::Back_Diagonal, 11, 1, 9);
    Lay_Half_Side(twice.design, twice.laying, 0);
    Lay_Half_Side(twice.design, twice.laying, 1);
    EXPECT_EQ(twice.used(), (std::set<std::pair<int, int>>{{10, 1}, {11, 1}}));
    EXPECT_EQ(twice.at(grid::Back_Diagonal, 11, 1), 9);
    EXPECT_EQ(twice.at(grid::Forward_Diagonal, 10, 1), 9);

    // Wd = 2W + 1: both halves lay the middle column W + 1.
    Frame_Fixture odd(21, 20, 10, 1, 4, 0);
    odd.put(grid::Back_Diagonal, 11, 1, 9);
    Lay_Half_Side(odd.design, odd.laying, 0);
    Lay_Half_Side(odd.design, odd.laying, 1);
    EXPECT_EQ(odd.used(), (std::set<std::pair<int, int>>{{11, 1}}));
    EXPECT_EQ(odd.at(grid::Back_Diagonal, 11, 1), 9);
    EXPECT_EQ(odd.at(grid::Forward_Diagonal, 11, 1), 9);
}

TEST(FrameLaying, EmptySidePiecesLayNothingAndStillEnd) {
    Frame_Fixture f(300, 300, 3, 3, 0, 0);
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y) f.put(grid::Full, x, y, 1);
    for (int n = 0; n < 8; ++n) Lay_Half_Side(f.design, f.laying, n);
    EXPECT_TRUE(f.used().empty());
}

TEST(FrameLaying, APieceSwitchedOffLeavesItsCellsAsTheyWereAndTheFrameErasesNothing) {
    Frame_Fixture f(30, 30, 4, 4, 2, 2);
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 4; ++y) f.put(grid::Full, x, y, 2);
    f.put(grid::Full, 1, 5, 2);
    f.put(grid::Full, 1, 6, 2);
    f.design.ADD_Punto_FAST(grid::Forward_Diagonal, 28, 2, 5); // in the top-right corner
    f.design.ADD_Punto_FAST(grid::Back_Diagonal, 2, 2, 6);     // under the top-left corner
    f.laying.corner_off[1] = true;
    Lay_Frame(f.design, f.laying);
    EXPECT_EQ(f.at(grid::Forward_Diagonal, 28, 2), 5);
    EXPECT_EQ(f.at(grid::Full, 28, 2), 0);
    // The frame's cross lies over the design's line, which stays.
    EXPECT_EQ(f.at(grid::Full, 2, 2), 2);
    EXPECT_EQ(f.at(grid::Back_Diagonal, 2, 2), 6);
    // The top side's right half still runs up to the switched-off corner.
    EXPECT_EQ(f.at(grid::Full, 26, 1), 2);
    EXPECT_EQ(f.at(grid::Full, 27, 1), 0);
}

TEST(FrameLaying, ANonSquareCornerGivesSidesOfItsOwnHeightAndWidth) {
    Frame_Fixture f(40, 40, 3, 5, 1, 1);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 6; ++y) f.put(grid::Full, x, y, 1);
    Lay_Frame(f.design, f.laying);
    // Every cell of the ring is laid: 5 rows top and bottom, 3 columns left and right.
    std::set<std::pair<int, int>> ring;
    for (int x = 1; x <= 40; ++x)
        for (int y = 1; y <= 40; ++y)
            if (y <= 5 || y >= 36 || x <= 3 || x >= 38) ring.insert({x, y});
    EXPECT_EQ(f.used(), ring);
}

TEST(FrameLaying, StitchesOfAColourThatFoundNoSlotAreLeftOut) {
    Frame_Fixture f(30, 30, 2, 2, 0, 0);
    f.put(grid::Full, 1, 1, 4);
    f.put(grid::Top_Edge_Line, 1, 1, 5);
    f.laying.colour_map[4] = 0;
    f.design.ADD_Punto_FAST(grid::Full, 1, 1, 9);
    Lay_Corner(f.design, f.laying, 0);
    EXPECT_EQ(f.at(grid::Full, 1, 1), 9);
    EXPECT_EQ(f.at(grid::Top_Edge_Line, 1, 1), 5);
}

TEST(FrameLaying, TheMeasuresComeFromTheHeaderAndTheFitIsTwiceTheCorner) {
    formats::Frame_Header header{};
    header[20] = 10;
    header[21] = 12;
    header[27] = 30;
    header[28] = 40;
    const Frame_Measures m = frame_measures(header);
    EXPECT_EQ(std::tie(m.W, m.H, m.Sh, m.Sv), std::make_tuple(10, 12, 30, 40));
    EXPECT_TRUE(measures_inside_grid(m));
    EXPECT_TRUE(frame_fits(m, 20, 24));
    EXPECT_FALSE(frame_fits(m, 19, 24));
    EXPECT_FALSE(frame_fits(m, 20, 23));
    for (const Frame_Measures& bad :
         {Frame_Measures{101, 1, 0, 0}, Frame_Measures{50, 1, 51, 0}, Frame_Measures{1, 60, 0, 41},
          Frame_Measures{-1, 1, 0, 0}, Frame_Measures{1, 1, -3, 0}})
        EXPECT_FALSE(measures_inside_grid(bad)) << bad.W << " " << bad.Sh;
}

TEST(FrameLaying, MergingAddsTheFramesColoursAndMapsKnownCodesToTheDesignsSlots) {
    palette::Palette_Table table;
    palette::Palette_Control palette(table);
    palette.Añade_Color(1, 2, 3, QStringLiteral("310"), QStringLiteral("Negro"), QString());
    formats::Frame_File frame;
    const auto colour = [&frame](int slot, int r, const char* code) {
        formats::Palette_Record& c = frame.Colours[static_cast<std::size_t>(slot)];
        c.R = static_cast<std::uint8_t>(r);
        c.Codigo = QString::fromLatin1(code);
        c.Nombre = QStringLiteral("marco");
    };
    colour(2, 200, "666");
    colour(5, 100, "310"); // the design's own colour
    colour(9, 50, "");     // no code: not a colour
    grid::Grid_Model grid;
    const Merged_Colours merged = Merge_Frame_Colours(palette, grid, frame);
    EXPECT_FALSE(merged.palette_full);
    EXPECT_EQ(merged.map[2], 2);
    EXPECT_EQ(merged.map[5], 1);
    EXPECT_EQ(merged.map[9], 0);
    EXPECT_EQ(palette.Pal_Rojo(1), 1); // keeps its own colour and name
    EXPECT_EQ(palette.Pal_Nombre(1), QStringLiteral("Negro"));
    EXPECT_EQ(palette.Pal_Rojo(2), 200);
    EXPECT_EQ(grid.Lee_PAL_R(2), 200);
    EXPECT_EQ(grid.Lee_PAL_R(1), 1);
}

TEST(FrameLaying, AFullPaletteTakesNoMoreColoursButStillMapsTheCodesItHolds) {
    palette::Palette_Table table;
    palette::Palette_Control palette(table);
    for (int i = 1; i <= 125; ++i)
        palette.Añade_Color(static_cast<std::uint8_t>(i), 0, 0, QString::number(1000 + i),
                            QString(), QString());
    formats::Frame_File frame;
    const auto colour = [&frame](int slot, const QString& code) {
        frame.Colours[static_cast<std::size_t>(slot)].Codigo = code;
    };
    colour(1, QStringLiteral("A"));    // the last free slot
    colour(2, QStringLiteral("B"));    // no room
    colour(3, QStringLiteral("1007")); // held by slot 7
    grid::Grid_Model grid;
    const Merged_Colours merged = Merge_Frame_Colours(palette, grid, frame);
    EXPECT_TRUE(merged.palette_full);
    EXPECT_EQ(merged.map[1], 126);
    EXPECT_EQ(merged.map[2], 0);
    EXPECT_EQ(merged.map[3], 7);
    EXPECT_EQ(palette.Pal_Codigo(126), QStringLiteral("A"));
}
