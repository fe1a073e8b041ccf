/*
 * Runs copy, cut, stamp and label against a real 20 by 20 grid, with hooks that write their calls
 * to a log, so the order of panel, progress, redraw and buttons can be compared as text. The
 * program state is reset before and after each test, because the block, its extents and the
 * current tool are shared by the whole program. Grid contents are checked cell by cell or by
 * comparing snapshots taken before and after an operation.
 */
#include "designer/block_copy.h"

#include "designer/program_state.h"
#include "grid/grid_model.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace designer;
using grid::Stitch_Kind;

namespace {

class BlockCopyTest : public ::testing::Test {
protected:
    BlockCopyTest() {
        reset_program_state();
        grid.set_Ancho(20);
        grid.set_Alto(20);
        // The hooks capture the fixture itself, so they must not be called after it is gone.
        // Operations called without them log nothing.
        hooks.Espera_Visible = [this](bool visible, int text) {
            log << (visible ? QStringLiteral("wait %1").arg(text) : QStringLiteral("hide"));
        };
        hooks.Barra_Range = [this](int min, int max) {
            log << QStringLiteral("range %1..%2").arg(min).arg(max);
        };
        hooks.Barra_Value = [this](int value) { log << QStringLiteral("value %1").arg(value); };
        hooks.Refresh = [this] { log << QStringLiteral("refresh"); };
        hooks.Enable_Motif_Buttons = [this](bool on) {
            log << (on ? QStringLiteral("buttons on") : QStringLiteral("buttons off"));
        };
    }
    ~BlockCopyTest() override { reset_program_state(); }

    void put(int kind, int x, int y, int colour) { grid.ADD_Punto_FAST(kind, x, y, colour); }

    // Every stitch of the grid, kind by kind, for comparing whole grids.
    std::vector<int> snapshot() const {
        std::vector<int> all;
        // Nine values a cell make 3600 for the 20 by 20 grid, in a fixed order, so two snapshots
        // are equal only when every kind reads the same in every cell.
        for (int x = 1; x <= grid.Ancho(); ++x)
            for (int y = 1; y <= grid.Alto(); ++y)
                for (int k = 1; k <= 9; ++k) all.push_back(grid.Lee_Punto(k, x, y));
        return all;
    }

    grid::Grid_Model grid;
    Window_Hooks hooks;
    QStringList log;
};

// The corners are passed bottom right first. The block starts at (3, 2), so the grid's (4, 3) is
// expected at entry (1, 1) and (5, 5) at entry (2, 3).
TEST_F(BlockCopyTest, CopyTakesEveryKindFromTheNormalisedRectangleAndLeavesTheGrid) {
    put(Stitch_Kind::Full, 3, 2, 5);
    put(Stitch_Kind::Upper_Left, 4, 3, 7);
    put(Stitch_Kind::Lower_Right, 4, 3, 8);
    put(Stitch_Kind::Left_Edge_Line, 5, 5, 9);
    put(Stitch_Kind::Back_Diagonal, 5, 5, 10);
    put(Stitch_Kind::Full, 6, 5, 11); // outside the rectangle
    const std::vector<int> before = snapshot();
    // Compared again after the copy, to show that reading the grid adds nothing to the undo
    // journal.
    const std::size_t journalled = grid.journal().length();
    Current_Tool = tool::Copy_Cut;
    Design_Saved = false;

    EXPECT_TRUE(Crea_Copiar(grid, 5, 5, 3, 2, hooks));

    EXPECT_EQ(Motif_Width, 2);
    EXPECT_EQ(Motif_Height, 3);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 5);
    EXPECT_EQ(Motif_Buffer.at(3, 1, 1), 7);
    EXPECT_EQ(Motif_Buffer.at(4, 1, 1), 8);
    EXPECT_EQ(Motif_Buffer.at(6, 2, 3), 9);
    EXPECT_EQ(Motif_Buffer.at(8, 2, 3), 10);
    // Column 3 is past the highest offset 2, so at() answers 0; the stitch at (6, 5) would have
    // landed here had the rectangle been too wide.
    EXPECT_EQ(Motif_Buffer.at(1, 3, 3), 0);
    EXPECT_TRUE(Motif_Buffer.covers(Motif_Width, Motif_Height));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(grid.journal().length(), journalled);
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_FALSE(Design_Saved);
    // The panel hides last because its destructor runs on return, after the buttons have been
    // switched on.
    EXPECT_EQ(log, (QStringList{"wait 97", "range -1..2", "value 0", "value 1", "value 2",
                                "buttons on", "hide"}));
}

// The rectangle runs from (19, 19) to (22, 21) on a grid that ends at 20. The stitch at (20, 20)
// lands at entry (1, 1), and entry (3, 2) stands for the cell (22, 21) outside.
TEST_F(BlockCopyTest, ARectangleReachingPastTheGridTakesEmptyEntriesThere) {
    put(Stitch_Kind::Full, 20, 20, 4);
    ASSERT_TRUE(Crea_Copiar(grid, 19, 19, 22, 21, hooks));
    EXPECT_EQ(Motif_Width, 3);
    EXPECT_EQ(Motif_Height, 2);
    EXPECT_EQ(Motif_Buffer.at(1, 1, 1), 4);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Motif_Buffer.at(k, 3, 2), 0);
}

TEST_F(BlockCopyTest, ASingleCellTakesNothingAndTheStampThenWritesNothing) {
    put(Stitch_Kind::Full, 2, 2, 3);
    // Fills the buffer first, so the test can tell old entries that stay from a buffer that was
    // emptied. No hooks are passed, which keeps the log empty for the last check.
    ASSERT_TRUE(Crea_Copiar(grid, 2, 2, 3, 3));
    put(Stitch_Kind::Full, 8, 8, 6);
    const std::vector<int> before = snapshot();
    // Set again because the copy above has gone back to the pen; otherwise a changed tool would go
    // unnoticed.
    Current_Tool = tool::Copy_Cut;

    EXPECT_FALSE(Crea_Copiar(grid, 8, 8, 8, 8, hooks));
    EXPECT_FALSE(Crea_Cortar(grid, 8, 8, 8, 8, hooks));

    EXPECT_EQ(Motif_Width, 0);
    EXPECT_EQ(Motif_Height, 0);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 3); // the old entries stay
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Current_Tool, tool::Copy_Cut);
    // The stamp refuses on the extents alone, although the buffer still holds a stitch, and does
    // so before any panel is shown.
    EXPECT_FALSE(Pegar(grid, 10, 10, hooks));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(BlockCopyTest, AOneRowBlockIsStampedNormally) {
    // Each column's colour equals its number, so a shifted or reversed stamp shows up at once.
    for (int x = 1; x <= 10; ++x) put(Stitch_Kind::Full, x, 4, x);
    ASSERT_TRUE(Crea_Copiar(grid, 1, 4, 10, 4));
    EXPECT_EQ(Motif_Width, 9);
    EXPECT_EQ(Motif_Height, 0);

    EXPECT_TRUE(Pegar(grid, 3, 9, hooks));
    // The block began at column 1 and is stamped at 3, so column x moves to x + 2 and the last
    // lands on 12.
    for (int x = 1; x <= 10; ++x) EXPECT_EQ(grid.Lee_Punto(1, x + 2, 9), x) << x;
    EXPECT_EQ(log.first(), QStringLiteral("wait 99"));
    // The maximum is the extent plus one: 9 + 1 = 10.
    EXPECT_EQ(log.at(1), QStringLiteral("range 0..10"));
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"value 9", "refresh", "hide"}));
}

// Two halves in one cell are the case where removing one changes how the other reads, so each must
// be taken in turn. The cell beside it mixes a full cross with an edge line and a diagonal.
TEST_F(BlockCopyTest, CuttingTwoHalvesEmptiesTheCellAndOneUndoBringsThemBack) {
    put(Stitch_Kind::Upper_Left, 6, 6, 3);
    put(Stitch_Kind::Lower_Right, 6, 6, 4);
    put(Stitch_Kind::Full, 7, 6, 5);
    put(Stitch_Kind::Top_Edge_Line, 7, 6, 6);
    put(Stitch_Kind::Forward_Diagonal, 7, 6, 7);
    put(Stitch_Kind::Full, 1, 1, 9); // an earlier step, outside
    const std::vector<int> before = snapshot();
    Current_Tool = tool::Copy_Cut;

    EXPECT_TRUE(Crea_Cortar(grid, 7, 6, 6, 6, hooks));

    EXPECT_EQ(Motif_Width, 1);
    EXPECT_EQ(Motif_Height, 0);
    EXPECT_EQ(Motif_Buffer.at(3, 0, 0), 3);
    EXPECT_EQ(Motif_Buffer.at(4, 0, 0), 4);
    EXPECT_EQ(Motif_Buffer.at(1, 1, 0), 5);
    EXPECT_EQ(Motif_Buffer.at(7, 1, 0), 6);
    EXPECT_EQ(Motif_Buffer.at(9, 1, 0), 7);
    EXPECT_TRUE(grid.Punto_Free(6, 6));
    EXPECT_TRUE(grid.Punto_Free(7, 6));
    EXPECT_EQ(grid.Lee_Punto(1, 1, 1), 9);
    EXPECT_EQ(Current_Tool, tool::Pen);
    // The rectangle is two columns wide, hence the values 0 and 1; the single redraw comes after
    // both.
    EXPECT_EQ(log, (QStringList{"wait 98", "range -1..1", "value 0", "value 1", "refresh",
                                "buttons on", "hide"}));

    grid.Undo();
    EXPECT_EQ(snapshot(), before); // the journal held the removal only
}

TEST_F(BlockCopyTest, StampingPastTheGridEdgesWritesOnlyTheCellsInside) {
    for (int x = 1; x <= 5; ++x) {
        put(Stitch_Kind::Full, x, 1, x);
        put(Stitch_Kind::Left_Edge_Line, x, 2, x);
    }
    ASSERT_TRUE(Crea_Copiar(grid, 1, 1, 5, 2));
    // Empties the grid only; the block lives in its own buffer and can still be stamped.
    grid.BORRA_Grafico();

    Pegar(grid, 18, 19);
    EXPECT_EQ(grid.Lee_Punto(1, 18, 19), 1);
    EXPECT_EQ(grid.Lee_Punto(1, 20, 19), 3);
    EXPECT_EQ(grid.Lee_Punto(6, 20, 20), 3);
    int stitched = 0;
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) stitched += grid.Punto_Free(x, y) ? 0 : 1;
    // Of the five columns, 18, 19 and 20 fit, and both rows 19 and 20 do: 3 * 2 = 6 cells.
    EXPECT_EQ(stitched, 6);

    grid.BORRA_Grafico();
    Pegar(grid, -2, 1); // the left part falls before column 1
    // Offset 3 falls on column -2 + 3 = 1 and holds colour 4, offset 4 falls on column 2 with
    // colour 5, and the block ends there.
    EXPECT_EQ(grid.Lee_Punto(1, 1, 1), 4);
    EXPECT_EQ(grid.Lee_Punto(1, 2, 1), 5);
    EXPECT_EQ(grid.Lee_Punto(6, 2, 2), 5);
    EXPECT_TRUE(grid.Punto_Free(3, 1));
}

TEST_F(BlockCopyTest, StampingMergesWithTheTargetAndKeepsWhatTheBlockLeavesEmpty) {
    // Block: a full cross with halves beside it in one cell, an upper-left half in the next.
    Motif_Buffer.reset(1, 0);
    // reset() sizes the buffer but leaves the extents alone, so a block filled by hand must set
    // them too, or the stamp would go by the old ones.
    Motif_Width = 1;
    Motif_Height = 0;
    Motif_Buffer.set(1, 0, 0, 5);
    Motif_Buffer.set(2, 0, 0, 6);
    Motif_Buffer.set(5, 0, 0, 7);
    Motif_Buffer.set(3, 1, 0, 8);
    // Target: a top edge under the first cell, a full cross of another colour under the second.
    put(Stitch_Kind::Top_Edge_Line, 4, 4, 2);
    put(Stitch_Kind::Full, 5, 4, 9);

    Pegar(grid, 4, 4);

    EXPECT_EQ(grid.Lee_Punto(1, 4, 4), 5); // the full cross is written last
    EXPECT_EQ(grid.Lee_Punto(7, 4, 4), 2); // kept: the block has no top edge there
    // The half of colour 8 takes its side of the full cross of colour 9, and the other side then
    // reads as a half.
    EXPECT_EQ(grid.Lee_Punto(3, 5, 4), 8);
    EXPECT_EQ(grid.Lee_Punto(4, 5, 4), 9); // the complementary half keeps the old colour
}

TEST_F(BlockCopyTest, EachStampOfTheStampToolIsItsOwnUndoStep) {
    put(Stitch_Kind::Full, 1, 1, 3);
    put(Stitch_Kind::Full, 2, 2, 4);
    ASSERT_TRUE(Crea_Copiar(grid, 1, 1, 2, 2));
    grid.BORRA_Grafico();

    grid.Undo_Reset(); // the stamp tool's press
    Pegar(grid, 5, 5);
    // Drops the first stamp from the journal, so the undo below can reach the second only.
    grid.Undo_Reset();
    Pegar(grid, 10, 10);
    grid.Undo();

    EXPECT_EQ(grid.Lee_Punto(1, 5, 5), 3);
    EXPECT_EQ(grid.Lee_Punto(1, 6, 6), 4);
    EXPECT_TRUE(grid.Punto_Free(10, 10));
    EXPECT_TRUE(grid.Punto_Free(11, 11));
}

// Here nothing empties the journal between the single stitch and the stamp, so one undo takes back
// both.
TEST_F(BlockCopyTest, StampingAddsToTheJournalWithoutEmptyingIt) {
    put(Stitch_Kind::Full, 1, 1, 3);
    put(Stitch_Kind::Full, 2, 2, 3);
    ASSERT_TRUE(Crea_Copiar(grid, 1, 1, 2, 2));
    grid.BORRA_Grafico();
    grid.Undo_Reset();
    put(Stitch_Kind::Full, 15, 15, 6);

    Pegar(grid, 5, 5);
    grid.Undo();

    EXPECT_TRUE(grid.Punto_Free(15, 15));
    EXPECT_TRUE(grid.Punto_Free(5, 5));
}

TEST_F(BlockCopyTest, BlockLabelShowsTheHighestOffsets) {
    // The label reads the extents and not the buffer, so setting them is enough.
    Motif_Width = 9;
    Motif_Height = 4;
    EXPECT_EQ(Block_Label(12, 7), QStringLiteral("12 , 7 (9 X 4)"));
}

} // namespace
