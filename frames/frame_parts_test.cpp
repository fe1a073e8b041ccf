#include "frames/frame_parts.h"

#include "grid/grid_model.h"

#include <gtest/gtest.h>

using namespace frames;

TEST(FrameParts, EachPieceHasItsCanvasAndItsCells) {
    const struct {
        int part, W, H;
        Part_Place place;
        Cell_Range cells;
    } cases[] = {
        {part::Corner, 25, 30, {25, 30, 0, 0}, {1, 25, 1, 30}},
        {part::Horizontal_Side, 25, 30, {75, 30, 25, 0}, {26, 100, 1, 30}},
        {part::Vertical_Side, 25, 30, {25, 70, 0, 30}, {1, 25, 31, 100}},
        {part::Horizontal_Side, 95, 20, {5, 20, 95, 0}, {96, 100, 1, 20}},
    };
    for (const auto& c : cases) {
        const Part_Place place = part_place(c.part, c.W, c.H);
        EXPECT_EQ(place.width, c.place.width) << c.part;
        EXPECT_EQ(place.height, c.place.height) << c.part;
        EXPECT_EQ(place.column_offset, c.place.column_offset) << c.part;
        EXPECT_EQ(place.row_offset, c.place.row_offset) << c.part;
        const Cell_Range cells = part_cells(c.part, c.W, c.H);
        EXPECT_EQ(cells.first_column, c.cells.first_column) << c.part;
        EXPECT_EQ(cells.last_column, c.cells.last_column) << c.part;
        EXPECT_EQ(cells.first_row, c.cells.first_row) << c.part;
        EXPECT_EQ(cells.last_row, c.cells.last_row) << c.part;
    }
}

TEST(FrameParts, APieceGoesToTheCanvasAndBackCellForCell) {
    formats::Frame_Grid grid;
    grid.set(1, 26, 1, 4);   // the horizontal side's first cell
    grid.set(2, 100, 25, 5); // its last
    grid.set(5, 100, 25, 6); // the other triangle of that cell
    grid.set(8, 60, 10, 7);
    grid.set(1, 10, 10, 9); // the corner: not part of the side

    grid::Grid_Model canvas;
    Show_Part(part::Horizontal_Side, grid, canvas, 25, 25);
    EXPECT_EQ(canvas.Ancho(), 75);
    EXPECT_EQ(canvas.Alto(), 25);
    EXPECT_EQ(canvas.Lee_Punto(1, 1, 1), 4);
    EXPECT_EQ(canvas.Lee_Punto(2, 75, 25), 5);
    EXPECT_EQ(canvas.Lee_Punto(5, 75, 25), 6);
    EXPECT_EQ(canvas.Lee_Punto(8, 35, 10), 7);
    EXPECT_EQ(canvas.Lee_Punto(1, 10, 10), 0);

    // A stitch drawn in the canvas's last column lands in frame column 100; what the canvas
    // erased goes from the grid; the corner is left alone.
    canvas.ADD_Punto_FAST(9, 75, 3, 8);
    canvas.ADD_Punto_FAST(1, 1, 1, 0);
    formats::Frame_Grid stored = grid;
    Store_Part(part::Horizontal_Side, canvas, stored, 25, 25);
    EXPECT_EQ(stored.at(9, 100, 3), 8);
    EXPECT_EQ(stored.at(1, 26, 1), 0);
    EXPECT_EQ(stored.at(2, 100, 25), 5);
    EXPECT_EQ(stored.at(5, 100, 25), 6);
    EXPECT_EQ(stored.at(1, 10, 10), 9);
}

TEST(FrameParts, ASideCanvasNeverNarrowerThanTenStoresOnlyFrameCells) {
    formats::Frame_Grid grid;
    grid::Grid_Model canvas;
    Show_Part(part::Horizontal_Side, grid, canvas, 95, 25);
    EXPECT_EQ(canvas.Ancho(), 10);
    for (int c = 1; c <= 10; ++c) canvas.ADD_Punto_FAST(1, c, 1, 3);
    Store_Part(part::Horizontal_Side, canvas, grid, 95, 25);
    for (int x = 96; x <= 100; ++x) EXPECT_EQ(grid.at(1, x, 1), 3) << x;
    EXPECT_EQ(grid.at(1, 95, 1), 0);
    int entries = 0;
    for (const std::uint8_t v : grid.bytes()) entries += v != 0;
    EXPECT_EQ(entries, 5);

    // A corner canvas shown at 10 x 10 for a corner of 10 stores exactly its cells.
    formats::Frame_Grid corner;
    corner.set(1, 11, 1, 2);
    Show_Part(part::Corner, corner, canvas, 10, 10);
    Store_Part(part::Corner, canvas, corner, 10, 10);
    EXPECT_EQ(corner.at(1, 11, 1), 2);
}

TEST(FrameParts, TheSideCopyMirrorsAcrossTheCornersDiagonal) {
    formats::Frame_Grid grid;
    // The horizontal side with the corner's last column (20) for a corner of 20 x 20.
    grid.set(2, 20, 1, 3);  // corner's last column, an upper-right triangle
    grid.set(6, 20, 20, 4); // the corner's inner cell, a left edge line
    grid.set(2, 20, 20, 5); // and an upper-right triangle there
    grid.set(1, 45, 7, 6);
    grid.set(7, 100, 20, 7);
    // Whatever the vertical side held is overwritten, empty entries included.
    grid.set(1, 3, 60, 9);
    grid.set(1, 7, 45, 9);

    Copy_Side_Transposed(part::Horizontal_Side, grid, 20, 20);
    EXPECT_EQ(grid.at(5, 1, 20), 3);
    EXPECT_EQ(grid.at(7, 20, 20), 4);
    EXPECT_EQ(grid.at(5, 20, 20), 5);
    EXPECT_EQ(grid.at(6, 20, 20), 0);
    EXPECT_EQ(grid.at(2, 20, 20), 0);
    EXPECT_EQ(grid.at(1, 7, 45), 6);
    EXPECT_EQ(grid.at(6, 20, 100), 7);
    EXPECT_EQ(grid.at(1, 3, 60), 0);
    // The source stays.
    EXPECT_EQ(grid.at(1, 45, 7), 6);

    // And back from the vertical side: the horizontal side is as it was, its corner cell too.
    Copy_Side_Transposed(part::Vertical_Side, grid, 20, 20);
    EXPECT_EQ(grid.at(2, 20, 1), 3);
    EXPECT_EQ(grid.at(6, 20, 20), 4);
    EXPECT_EQ(grid.at(2, 20, 20), 5);
    EXPECT_EQ(grid.at(7, 20, 20), 0);
    EXPECT_EQ(grid.at(1, 45, 7), 6);
    EXPECT_EQ(grid.at(7, 100, 20), 7);
}

TEST(FrameParts, TheTransposeMapSwapsTheMirroredKinds) {
    const std::uint8_t expected[10] = {0, 1, 5, 3, 4, 2, 7, 6, 8, 9};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Transpose_Kinds[static_cast<std::size_t>(k)], expected[k]) << k;
        EXPECT_EQ(Transpose_Kinds[Transpose_Kinds[static_cast<std::size_t>(k)]], k) << k;
    }
}
