#include "grid/grid_model.h"
#include "grid/grid_test_support.h"

#include <gtest/gtest.h>

using namespace grid;
using namespace grid::testing;

namespace {

struct Undo : ::testing::Test {
    Grid_Model m;
    Event_Log log;
    void SetUp() override {
        m.set_Ancho(100);
        m.set_Alto(100);
        log.attach(m);
    }
};

} // namespace

TEST_F(Undo, TogglesBetweenBeforeAndAfter) {
    m.ADD_Punto_FAST(Full, 3, 3, 5);
    m.ADD_Punto_FAST(Full, 3, 3, 6); // the same cell twice in one operation
    m.ADD_Punto_FAST(Top_Edge_Line, 4, 3, 2);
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
    m.Undo_Reset();
    log.events.clear();
    m.Undo();
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(m.Punto_Free(1, 1));
}

TEST_F(Undo, ReportsProgressEveryHundredEntriesThenRedrawsAndEnds) {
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
    for (int i = 0; i <= 200'000; ++i) m.ADD_Punto_FAST(Full, 1 + i / 1000, 1 + i % 1000, 3);
    EXPECT_EQ(m.journal().length(), 200'001u);
    m.Undo();
    EXPECT_TRUE(m.Punto_Free(201, 1));
    EXPECT_TRUE(m.Punto_Free(1, 1));
}

TEST_F(Undo, EntriesOutsideAResizedGridArePassedOver) {
    m.ADD_Punto_FAST(Full, 5, 5, 1);
    m.ADD_Punto_FAST(Full, 90, 90, 2);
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
    EXPECT_EQ(m.journal().length(), 1u);
}

// A copied or moved model undoes its own journal, and the one it came from keeps its own.
TEST_F(Undo, CopiesAndMovesKeepTheirOwnJournal) {
    m.ADD_Punto_FAST(Full, 3, 3, 5);
    Grid_Model copy = m;
    copy.ADD_Punto_FAST(Full, 4, 4, 6);
    copy.Undo();
    EXPECT_EQ(copy.Lee_Punto(Full, 3, 3), 0);
    EXPECT_EQ(copy.Lee_Punto(Full, 4, 4), 0);
    EXPECT_EQ(m.journal().length(), 1u);
    EXPECT_EQ(m.Lee_Punto(Full, 3, 3), 5);

    Grid_Model moved = std::move(copy);
    moved.Undo();
    EXPECT_EQ(moved.Lee_Punto(Full, 3, 3), 5);
    EXPECT_EQ(moved.Lee_Punto(Full, 4, 4), 6);
    copy = m; // a moved-from model takes a new value
    copy.Undo();
    EXPECT_EQ(copy.Lee_Punto(Full, 3, 3), 0);
    EXPECT_EQ(m.Lee_Punto(Full, 3, 3), 5);
}
