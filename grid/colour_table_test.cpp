/*
 * Checks the colour table of Grid_Model and the two walks that remove or replace a colour
 * throughout a design. The tests put raw bytes or stitches into cells, run a walk and compare the
 * cells, the events it raised and the undo journal. The first two bytes of a cell hold its left
 * and right halves, and 128 added to one marks it as the upper half.
 */
#include "grid/grid_model.h"
#include "grid/grid_test_support.h"

#include <gtest/gtest.h>

using namespace grid;
using namespace grid::testing;

TEST(ColourTable, EntriesAreSetReadAndClearedWithinTheTable) {
    Grid_Model m;
    m.ADD_Color(0, 250, 240, 230);
    m.ADD_Color(127, 1, 2, 3);
    EXPECT_EQ(m.Lee_PAL_R(0), 250);
    EXPECT_EQ(m.Lee_PAL_G(0), 240);
    EXPECT_EQ(m.Lee_PAL_B(0), 230);
    // Red is the lowest byte: 1 + 512 + 196608 = 197121.
    EXPECT_EQ(m.colours().packed(127), 1u + 256u * 2 + 65536u * 3);
    EXPECT_EQ(error_of([&] { m.ADD_Color(128, 9, 9, 9); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Color(-1, 9, 9, 9); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { (void)m.Lee_PAL_B(128); }), platform::Error_Subscript);
    m.BORRA_Paletas();
    for (int i = 0; i < 128; ++i) EXPECT_EQ(m.Lee_PAL_G(i), 0);
}

namespace {

struct Recolour : ::testing::Test {
    Grid_Model m;
    Event_Log log;
    void SetUp() override {
        m.set_Ancho(25);
        m.set_Alto(12);
        m.ADD_Color(5, 10, 20, 30);
        // Attached last, so the set-up's own calls leave nothing in the log.
        log.attach(m);
    }
};

} // namespace

// Byte 133 is 128 + 5, an upper left half of colour 5. Removing 5 sets that byte to 0 and leaves
// the 7 beside it, still read as a lower right half.
TEST_F(Recolour, BorraColorRemovesTheColourFromHalvesAndLines) {
    set_bytes(m, 1, 1, 133, 7); // upper left 5, lower right 7
    set_bytes(m, 2, 1, 5, 5);
    m.ADD_Punto_FAST(Top_Edge_Line, 2, 1, 5);
    set_bytes(m, 3, 1, 5, 135); // lower left 5, upper right 7
    m.Undo_Reset();
    m.Borra_Color(5);
    EXPECT_EQ(bytes_of(m, 1, 1), (std::array<int, 6>{0, 7, 0, 0, 0, 0}));
    EXPECT_EQ(m.Lee_Punto(Lower_Right, 1, 1), 7);
    // Both halves and the edge line had colour 5, so the cell ends up empty.
    EXPECT_TRUE(m.Punto_Free(2, 1));
    EXPECT_EQ(bytes_of(m, 3, 1), (std::array<int, 6>{0, 135, 0, 0, 0, 0}));
    EXPECT_EQ(m.Lee_PAL_R(5), 0);
    EXPECT_EQ(m.Lee_PAL_B(5), 0);
    // Removal leaves nothing to undo, while Cambia_Color journals the cells it walks.
    EXPECT_EQ(m.journal().length(), 0u);
    EXPECT_EQ(log.events.back(), "OcupadoFIN");
}

TEST_F(Recolour, ColoursOutsideTheDesignRangeDoNothing) {
    set_bytes(m, 1, 1, 0, 0);
    m.ADD_Punto_FAST(Full, 1, 1, 127);
    // The walks accept 1..126. These numbers are ignored without an event or an error, even 127,
    // which a cell can hold.
    for (int n : {0, 127, 200, -1}) {
        m.Borra_Color(n);
        m.Cambia_Color(n, 3);
    }
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(m.Lee_Punto(Full, 1, 1), 127);
    // A replacement that a half cannot hold is refused before anything happens.
    EXPECT_EQ(error_of([&] { m.Cambia_Color(127 - 1, 128); }), platform::Error_Subscript);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(Recolour, CambiaColorReplacesKeepsTheCutAndMerges) {
    // `left` and `right` are the first two bytes. Replacing 5 by 9 turns 133 into 128 + 9 = 137,
    // so the cut survives; replacing it by 7 makes both halves equal, and the mark is dropped to
    // give 7 and 7.
    const struct {
        int left, right, by;
        std::array<int, 6> after;
    } cases[] = {
        {133, 7, 9, {137, 7, 0, 0, 0, 0}}, // the upper left becomes 9
        {133, 7, 7, {7, 7, 0, 0, 0, 0}},   // now equal: a full cross 7
        {5, 135, 7, {7, 7, 0, 0, 0, 0}},   {5, 5, 9, {9, 9, 0, 0, 0, 0}},
        {7, 7, 9, {7, 7, 0, 0, 0, 0}}, // not colour 5: untouched
    };
    int number = 1;
    for (const auto& c : cases) {
        Grid_Model one;
        one.set_Ancho(10);
        one.set_Alto(10);
        set_bytes(one, 1, 1, c.left, c.right);
        one.Cambia_Color(5, c.by);
        EXPECT_EQ(bytes_of(one, 1, 1), c.after) << "case " << number++;
    }
    m.ADD_Punto_FAST(Forward_Diagonal, 1, 2, 5);
    m.Cambia_Color(5, 9);
    EXPECT_EQ(m.Lee_Punto(Forward_Diagonal, 1, 2), 9);
    EXPECT_EQ(m.Lee_PAL_R(5), 10); // the table is left alone
}

TEST_F(Recolour, WalksReportEveryTenthColumn) {
    // The first number is the width, the second the progress: 25 columns give reports at 0, 10 and
    // 20, then the closing event.
    const std::vector<std::string> expected = {"Ocupado(25,0)", "Ocupado(25,10)", "Ocupado(25,20)",
                                               "OcupadoFIN"};
    m.Cambia_Color(5, 7);
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(m.journal().length(), 25u * 12u); // every cell, changed or not
    log.events.clear();
    m.Borra_Color(5);
    EXPECT_EQ(log.events, expected);
}

TEST(RecolourWholeDesign, OneUndoRestoresAMillionCells) {
    Grid_Model m;
    m.set_Ancho(1000);
    m.set_Alto(1000);
    // Cells with an odd x + y get a full cross, the others an upper left half. The last cell has
    // the even sum 2000, so it can take a lower right half of 8 below.
    for (int x = 1; x <= 1000; ++x)
        for (int y = 1; y <= 1000; ++y) m.ADD_Punto_FAST((x + y) % 2 ? Full : Upper_Left, x, y, 5);
    m.ADD_Punto_FAST(Lower_Right, 1000, 1000, 8);
    m.Undo_Reset();
    m.Cambia_Color(5, 8);
    EXPECT_EQ(m.Lee_Punto(Full, 1, 2), 8);
    EXPECT_EQ(m.Lee_Punto(Full, 1000, 1000), 8); // the halves now match: merged
    m.Undo();
    EXPECT_EQ(m.Lee_Punto(Full, 1, 2), 5);
    EXPECT_EQ(m.Lee_Punto(Upper_Left, 1000, 1000), 5);
    EXPECT_EQ(m.Lee_Punto(Lower_Right, 1000, 1000), 8);
    // The row is picked to make x + y odd, so each sample is a full cross: x = 1 gives row 998, x
    // = 38 gives row 999.
    for (int x = 1; x <= 1000; x += 37) EXPECT_EQ(m.Lee_Punto(Full, x, 999 - x % 2), 5) << x;
}

TEST(RecolourWithoutStorage, FailsAfterTheFirstEvent) {
    Grid_Model m;
    Event_Log log;
    log.attach(m);
    // A new model reports a width of 10 although it has no cells, so the opening event goes out
    // before the failure and no closing event follows.
    EXPECT_EQ(error_of([&] { m.Cambia_Color(5, 6); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.Borra_Color(5); }), platform::Error_Subscript);
    EXPECT_EQ(log.events, (std::vector<std::string>{"Ocupado(10,0)", "Ocupado(10,0)"}));
}
