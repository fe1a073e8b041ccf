/*
 * Tests the bounds scan, its progress reports, the size helpers, centring and the cell move on
 * small grids built in memory. Stitches are placed with ADD_Punto_FAST, and results are compared
 * with hand-worked rectangles, logs and slots. Each test builds its own grids, so their order does
 * not matter.
 */
#include "designer/content_bounds.h"

#include "grid/grid_model.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using designer::Centred_Start;
using designer::Content_Bounds;
using designer::Find_Content_Bounds;
using designer::Scan_Pass;

namespace {

// The size is set before any stitch is placed, since the scan walks only Ancho by Alto cells.
grid::Grid_Model sized(int columns, int rows) {
    grid::Grid_Model grid;
    grid.set_Ancho(columns);
    grid.set_Alto(rows);
    return grid;
}

} // namespace

TEST(ContentBounds, FindsTheStitchedRectangle) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        int kind;
        Content_Bounds expected;
    };
    const std::vector<Case> cases = {
        {"empty grid", {}, grid::Full, {}},
        {"one cell", {{7, 9}}, grid::Full, {7, 9, 7, 9}},
        {"corners of the grid", {{1, 1}, {40, 30}}, grid::Full, {1, 1, 40, 30}},
        {"only the last column", {{40, 12}, {40, 14}}, grid::Full, {40, 12, 40, 14}},
        {"only the last row", {{3, 30}, {9, 30}}, grid::Full, {3, 30, 9, 30}},
        {"a line is a stitch", {{5, 6}, {20, 21}}, grid::Forward_Diagonal, {5, 6, 20, 21}},
        {"a half is a stitch", {{2, 28}}, grid::Lower_Left, {2, 28, 2, 28}},
    };
    // A new grid for each case keeps one case's stitches out of the next one's bounds.
    for (const Case& c : cases) {
        grid::Grid_Model grid = sized(40, 30);
        // The slot, 3 here, has no bearing on the result: the scan asks only whether a cell is
        // free.
        for (auto [x, y] : c.cells) grid.ADD_Punto_FAST(c.kind, x, y, 3);
        EXPECT_EQ(Find_Content_Bounds(grid), c.expected) << c.what;
    }
}

TEST(ContentBounds, TopAndBottomLookOnlyBetweenTheFoundColumns) {
    // A diagonal: the stitch in the left column is the top one, the right column's the bottom.
    grid::Grid_Model grid = sized(50, 50);
    // The top and bottom stitches sit in the outermost columns. A row scan that left out column 10
    // would give 15 as the top, and one that left out column 30 would give 15 as the bottom.
    grid.ADD_Punto_FAST(grid::Full, 10, 5, 1);
    grid.ADD_Punto_FAST(grid::Full, 20, 15, 1);
    grid.ADD_Punto_FAST(grid::Full, 30, 45, 1);
    EXPECT_EQ(Find_Content_Bounds(grid), (Content_Bounds{10, 5, 30, 45}));
}

TEST(ContentBounds, ReportsEachPassAndEveryTenthEmptyLine) {
    grid::Grid_Model grid = sized(35, 25);
    grid.ADD_Punto_FAST(grid::Full, 22, 13, 1);
    std::vector<std::string> log;
    designer::Scan_Progress progress;
    progress.Pass = [&](Scan_Pass pass, int max) {
        // Indexed by the enum's value, so the names must stay in the order of Scan_Pass.
        static const char* names[] = {"left", "right", "top", "bottom"};
        log.push_back(std::string(names[static_cast<int>(pass)]) + "/" + std::to_string(max));
    };
    progress.Value = [&](int value) { log.push_back(std::to_string(value)); };

    EXPECT_EQ(Find_Content_Bounds(grid, progress), (Content_Bounds{22, 13, 22, 13}));
    // Left: columns 10 and 20 are empty; right: column 30 (35 - 30 = 5); top: row 10; bottom: 20.
    EXPECT_EQ(log, (std::vector<std::string>{"left/35", "10", "20", "right/35", "5", "top/25", "10",
                                             "bottom/25", "5"}));

    // Both callbacks append to this same log, so the first scan's entries have to go.
    log.clear();
    grid::Grid_Model empty = sized(20, 20);
    EXPECT_TRUE(Find_Content_Bounds(empty, progress).empty());
    // No "right/20" follows, as the scan returns once the left pass finds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"left/20", "10", "20"}));
}

TEST(ContentBounds, EdgesAndSizes) {
    const Content_Bounds whole{1, 1, 40, 30};
    EXPECT_TRUE(whole.touches_all_edges(40, 30));
    EXPECT_FALSE(whole.touches_all_edges(41, 30));
    // One edge short, here the top, is enough to fail.
    EXPECT_FALSE((Content_Bounds{1, 2, 40, 30}).touches_all_edges(40, 30));
    EXPECT_EQ(whole.width(), 40);
    EXPECT_EQ(whole.height(), 30);
    EXPECT_TRUE((Content_Bounds{4, 4, 4, 4}).single_cell());
    EXPECT_FALSE((Content_Bounds{4, 4, 5, 4}).single_cell());
    // Without the check for empty, 0 - 0 + 1 would give a width of 1.
    EXPECT_EQ(Content_Bounds{}.width(), 0);
}

TEST(ContentBounds, CentredStart) {
    // 90 cells to spare, so 1 + 90 / 2 = 46.
    EXPECT_EQ(Centred_Start(3, 10, 100), 46); // columns 46 to 55
    EXPECT_EQ(Centred_Start(1, 10, 11), 1);   // one cell to spare: stays
    EXPECT_EQ(Centred_Start(2, 10, 11), 2);
    EXPECT_EQ(Centred_Start(1, 10, 12), 2); // two to spare: one each side
    EXPECT_EQ(Centred_Start(1, 10, 13), 2); // the odd one goes right
    // 999 to spare halves to 499, so the start is 500.
    EXPECT_EQ(Centred_Start(90, 1, 1000), 500);
}

TEST(ContentBounds, MoveCellCarriesEveryStitch) {
    grid::Grid_Model grid = sized(20, 20);
    grid.ADD_Punto_FAST(grid::Upper_Right, 5, 6, 7);
    grid.ADD_Punto_FAST(grid::Lower_Left, 5, 6, 9);
    grid.ADD_Punto_FAST(grid::Top_Edge_Line, 5, 6, 11);
    grid.ADD_Punto_FAST(grid::Back_Diagonal, 5, 6, 12);
    grid.ADD_Punto_FAST(grid::Full, 1, 1, 4); // overwritten by the move
    // The expected values are read back from the grid, so the comparison covers all nine kinds as
    // Lee_Punto reports them, including those that were never written.
    std::vector<int> before;
    for (int kind = 1; kind <= 9; ++kind) before.push_back(grid.Lee_Punto(kind, 5, 6));

    designer::Move_Cell(grid, 5, 6, 1, 1);
    std::vector<int> after;
    for (int kind = 1; kind <= 9; ++kind) after.push_back(grid.Lee_Punto(kind, 1, 1));
    EXPECT_EQ(after, before);
    // A move, not a copy: the source cell must end up free.
    EXPECT_TRUE(grid.Punto_Free(5, 6));

    // Source and target are the same cell here, and its stitches must survive.
    designer::Move_Cell(grid, 1, 1, 1, 1);
    EXPECT_EQ(grid.Lee_Punto(grid::Upper_Right, 1, 1), 7);
}
