/*
 * Tests undo through Grid_Model: stitches are written, Undo is called, and the cells, the journal
 * and the logged events are compared with what is expected. The cases cover toggling, progress
 * reports, growth of the journal, resized grids, and copies and moves. Where a test needs prepared
 * cells that must not be undone, it calls Undo_Reset between preparing them and the operation
 * under test.
 */
#include "grid/grid_model.h"
#include "grid/grid_test_support.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace grid;
using namespace grid::testing;

namespace {

struct Undo : ::testing::Test {
    Grid_Model m;
    Event_Log log;
    void SetUp() override {
        m.set_Ancho(100);
        m.set_Alto(100);
        // Attached after the sizes are set, so the log holds only what the test itself causes.
        log.attach(m);
    }
};

} // namespace

TEST_F(Undo, TogglesBetweenBeforeAndAfter) {
    m.ADD_Punto_FAST(Full, 3, 3, 5);
    m.ADD_Punto_FAST(Full, 3, 3, 6); // the same cell twice in one operation
    m.ADD_Punto_FAST(Top_Edge_Line, 4, 3, 2);
    // Cell (3, 3) has two entries, one holding the empty cell and one holding colour 5. Going back
    // newest first passes through 5 and ends empty; going forward oldest first passes through 5
    // and ends at 6. The wrong order would leave 5 behind.
    const int states[][2] = {{6, 2}, {0, 0}, {6, 2}, {0, 0}};
    for (const auto& s : states) {
        EXPECT_EQ(m.Lee_Punto(Full, 3, 3), s[0]);
        EXPECT_EQ(m.Lee_Punto(Top_Edge_Line, 4, 3), s[1]);
        m.Undo();
    }
}

TEST_F(Undo, AnEmptyJournalDoesNothingAndResetEndsTheToggle) {
    m.Undo();
    EXPECT_TRUE(log.events.empty());

    m.ADD_Punto_FAST(Full, 1, 1, 5);
    m.Undo();
    EXPECT_TRUE(m.Punto_Free(1, 1));
    // Without the reset, the next Undo would bring the stitch back, since the entry now holds the
    // written cell.
    m.Undo_Reset();
    log.events.clear();
    m.Undo();
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(m.Punto_Free(1, 1));
}

TEST_F(Undo, ReportsProgressEveryHundredEntriesThenRedrawsAndEnds) {
    // The 250 writes go to different cells, filling rows 1 and 2 and the first 50 columns of row
    // 3.
    for (int i = 0; i < 250; ++i) m.ADD_Punto_FAST(Full, 1 + i % 100, 1 + i / 100, 1);
    m.Undo(); // backwards: entries 200 and 100 are the 51st and 151st done
    EXPECT_EQ(log.events, (std::vector<std::string>{"Ocupado(250,0)", "Ocupado(250,51)",
                                                    "Ocupado(250,151)", "Refresh", "OcupadoFIN"}));
    EXPECT_TRUE(m.journal().undone());
    log.events.clear();
    m.Undo(); // forwards
    EXPECT_EQ(log.events, (std::vector<std::string>{"Ocupado(250,0)", "Ocupado(250,100)",
                                                    "Ocupado(250,200)", "Refresh", "OcupadoFIN"}));
    EXPECT_FALSE(m.journal().undone());
}

TEST_F(Undo, TheJournalHoldsTheWholeOperationHoweverLarge) {
    // Past the 200,000 entries a fixed table would keep, the last change is undone too.
    m.set_Ancho(1000);
    m.set_Alto(1000);
    // The last index, 200,000, lands on column 201, row 1, which is the cell checked after the
    // undo.
    for (int i = 0; i <= 200'000; ++i) m.ADD_Punto_FAST(Full, 1 + i / 1000, 1 + i % 1000, 3);
    EXPECT_EQ(m.journal().length(), 200'001u);
    m.Undo();
    EXPECT_TRUE(m.Punto_Free(201, 1));
    EXPECT_TRUE(m.Punto_Free(1, 1));
}

TEST_F(Undo, EntriesKeepTheirCellAndBytesWhicheverNumbersNameTheCell) {
    // A cell holding all six bytes, then a run long enough to grow the journal several times,
    // whole and real-number coordinates taking turns, ending on that cell again.
    m.set_Ancho(1000);
    m.set_Alto(1000);
    m.ADD_Punto_FAST(Upper_Left, 700, 900, 5);
    m.ADD_Punto_FAST(Lower_Right, 700, 900, 6);
    for (int kind = Left_Edge_Line; kind <= Forward_Diagonal; ++kind)
        m.ADD_Punto_FAST(kind, 700, 900, kind + 10);
    const std::array<int, 6> before = bytes_of(m, 700, 900);
    m.Undo_Reset();
    constexpr int Run = 20'000;
    for (int i = 0; i < Run; ++i) {
        const int x = 1 + i / 1000, y = 1 + i % 1000;
        if (i % 2)
            m.ADD_Punto_FAST(Full, static_cast<float>(x), static_cast<float>(y), 3);
        else
            m.ADD_Punto_FAST(Full, x, y, 3);
    }
    m.ADD_Punto_FAST(Full, 700.0f, 900.0f, 3);
    ASSERT_EQ(m.journal().length(), Run + 1u);
    // Entry 4097 is the first one past the initial room of 4096, so it shows that growing kept the
    // order. It comes from index 4096, which gives column 5, row 97.
    for (std::size_t n : {std::size_t{1}, std::size_t{4097}, std::size_t{Run}}) {
        const Undo_Journal::Entry& e = m.journal().entry(n);
        EXPECT_EQ(e.x, 1 + static_cast<int>(n - 1) / 1000);
        EXPECT_EQ(e.y, 1 + static_cast<int>(n - 1) % 1000);
        EXPECT_EQ(std::vector<int>(e.bytes, e.bytes + 6), std::vector<int>(6, 0));
    }
    const Undo_Journal::Entry& last = m.journal().entry(Run + 1u);
    EXPECT_EQ(last.x, 700);
    EXPECT_EQ(last.y, 900);
    EXPECT_EQ(std::vector<int>(last.bytes, last.bytes + 6),
              std::vector<int>(before.begin(), before.end()));
    m.Undo();
    EXPECT_EQ(bytes_of(m, 700, 900), before);
    EXPECT_TRUE(m.Punto_Free(1, 1));
    EXPECT_TRUE(m.Punto_Free(20, 1000));
}

TEST_F(Undo, EntriesOutsideAResizedGridArePassedOver) {
    m.ADD_Punto_FAST(Full, 5, 5, 1);
    m.ADD_Punto_FAST(Full, 90, 90, 2);
    // The new grid starts empty, so colour 1 is gone from (5, 5) although its entry remains. Both
    // entries for that cell therefore hold an empty cell, and the one for (90, 90) now lies
    // outside.
    m.set_Ancho(20); // the grid is re-created smaller; the journal stays
    m.ADD_Punto_FAST(Full, 5, 5, 3);
    m.Undo();
    EXPECT_EQ(m.Lee_Punto(Full, 5, 5), 0);
    EXPECT_EQ(bytes_of(m, 5, 5), (std::array<int, 6>{}));
    m.Undo();
    EXPECT_EQ(m.Lee_Punto(Full, 5, 5), 3);
}

TEST_F(Undo, AKindThatChangesNothingUndoesToTheSameCell) {
    m.ADD_Punto_FAST(Full, 7, 7, 4);
    m.Undo_Reset();
    m.ADD_Punto_FAST(0, 7, 7, 9);
    m.Undo();
    EXPECT_EQ(m.Lee_Punto(Full, 7, 7), 4);
    // Undo swaps entries in place and removes none, so the length is unchanged.
    EXPECT_EQ(m.journal().length(), 1u);
}

// A copied or moved model undoes its own journal, and the one it came from keeps its own.
TEST_F(Undo, CopiesAndMovesKeepTheirOwnJournal) {
    m.ADD_Punto_FAST(Full, 3, 3, 5);
    // The copy starts with the one entry already recorded and adds its own, so its Undo clears
    // both cells while the source keeps its stitch.
    Grid_Model copy = m;
    copy.ADD_Punto_FAST(Full, 4, 4, 6);
    copy.Undo();
    EXPECT_EQ(copy.Lee_Punto(Full, 3, 3), 0);
    EXPECT_EQ(copy.Lee_Punto(Full, 4, 4), 0);
    EXPECT_EQ(m.journal().length(), 1u);
    EXPECT_EQ(m.Lee_Punto(Full, 3, 3), 5);

    Grid_Model moved = std::move(copy);
    // The undone state moves along with the entries, so this Undo goes forwards and brings both
    // stitches back.
    moved.Undo();
    EXPECT_EQ(moved.Lee_Punto(Full, 3, 3), 5);
    EXPECT_EQ(moved.Lee_Punto(Full, 4, 4), 6);
    copy = m; // a moved-from model takes a new value
    copy.Undo();
    EXPECT_EQ(copy.Lee_Punto(Full, 3, 3), 0);
    EXPECT_EQ(m.Lee_Punto(Full, 3, 3), 5);
}
