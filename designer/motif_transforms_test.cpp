/*
 * Checks the transforms in three ways: single stitches with known targets, laws that hold between
 * transforms on random blocks, and the remap tables by themselves. Most tests work on a local
 * Motif through transformed(); the last one runs the functions that change the program-wide block.
 * Edge lines need special care because a line pushed over the border is dropped, so a transform
 * cannot always be undone.
 */
#include "designer/motif_transforms.h"

#include "designer/program_state.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace designer;

namespace {

// A block with its extents, as Transform_Block takes them, so that the tests need no program-wide
// state.
struct Motif {
    Block_Buffer buffer;
    int width = 0;
    int height = 0;

    Motif(int w, int h) : width(w), height(h) { buffer.reset(w, h); }
    // Compares the buffer and both extents, so a wrong swap of the extents fails even on an empty
    // block.
    bool operator==(const Motif&) const = default;
};

// Takes the motif by value, so the caller's block stays as it was and can be compared with the
// result.
Motif transformed(Motif m, Motif_Transform t) {
    Transform_Block(t, m.buffer, m.width, m.height);
    return m;
}

// Every entry filled at random (about one in three), edge lines too unless left out.
Motif random_motif(int w, int h, bool edge_lines, unsigned seed) {
    Motif m(w, h);
    // A fixed seed gives the same block on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y)
            for (int k = 1; k <= 9; ++k) {
                // Kinds 6 and 7 are the left and top edge lines.
                if (!edge_lines && (k == 6 || k == 7)) continue;
                if (random() % 3 == 0)
                    m.buffer.set(k, x, y, static_cast<std::uint8_t>(1 + random() % 126));
            }
    return m;
}

struct One_Stitch {
    const char* name;
    Motif_Transform transform;
    int w, h;          // extents before
    int kind, x, y;    // the stitch
    int to_kind, to_x; // where it lands; to_kind 0: dropped
    int to_y;
};

class OneStitchTest : public ::testing::TestWithParam<One_Stitch> {};

// Sets one stitch, transforms the block and searches all entries of the result, which catches a
// stitch in the wrong place as well as one that was doubled or lost.
TEST_P(OneStitchTest, LandsWhereTheTableSays) {
    const One_Stitch& c = GetParam();
    Motif m(c.w, c.h);
    m.buffer.set(c.kind, c.x, c.y, 42);
    const Motif out = transformed(m, c.transform);

    // Only the quarter turns swap width and height.
    const bool quarter = c.transform == Motif_Transform::Rotate_Clockwise ||
                         c.transform == Motif_Transform::Rotate_Anticlockwise;
    EXPECT_EQ(out.width, quarter ? c.h : c.w);
    EXPECT_EQ(out.height, quarter ? c.w : c.h);
    int found = 0;
    for (int x = 0; x <= out.width; ++x)
        for (int y = 0; y <= out.height; ++y)
            for (int k = 1; k <= 9; ++k)
                if (out.buffer.at(k, x, y) != 0) {
                    ++found;
                    EXPECT_EQ(out.buffer.at(k, x, y), 42);
                    EXPECT_EQ(k, c.to_kind);
                    EXPECT_EQ(x, c.to_x);
                    EXPECT_EQ(y, c.to_y);
                }
    EXPECT_EQ(found, c.to_kind == 0 ? 0 : 1);
}

using T = Motif_Transform;
// The targets follow from cell map plus offset. MirrorXLeftEdge: column 5 - 2 = 3, plus 1 for the
// edge line, gives 4. MirrorXLeftEdgeInColumn0: 5 - 0 + 1 = 6 lies beyond the highest column 5, so
// the line is dropped. AnticlockwiseLeftEdge: the new row is 2 - 1 = 1, plus 1 gives 2, and the
// left edge has become a top edge.
INSTANTIATE_TEST_SUITE_P(
    Transforms, OneStitchTest,
    ::testing::Values(
        // Left-right mirror of a 6 by 4 block.
        One_Stitch{"MirrorXFull", T::Mirror_X, 5, 3, 1, 1, 2, 1, 4, 2},
        One_Stitch{"MirrorXUpperRight", T::Mirror_X, 5, 3, 2, 1, 2, 3, 4, 2},
        One_Stitch{"MirrorXLowerLeft", T::Mirror_X, 5, 3, 5, 0, 0, 4, 5, 0},
        One_Stitch{"MirrorXLeftEdge", T::Mirror_X, 5, 3, 6, 2, 1, 6, 4, 1},
        One_Stitch{"MirrorXLeftEdgeInColumn0", T::Mirror_X, 5, 3, 6, 0, 1, 0, 0, 0},
        One_Stitch{"MirrorXTopEdge", T::Mirror_X, 5, 3, 7, 0, 0, 7, 5, 0},
        One_Stitch{"MirrorXBackDiagonal", T::Mirror_X, 5, 3, 8, 3, 3, 9, 2, 3},
        One_Stitch{"MirrorXForwardDiagonal", T::Mirror_X, 5, 3, 9, 3, 3, 8, 2, 3},
        // Top-bottom mirror.
        One_Stitch{"MirrorYUpperRight", T::Mirror_Y, 5, 3, 2, 1, 0, 4, 1, 3},
        One_Stitch{"MirrorYUpperLeft", T::Mirror_Y, 5, 3, 3, 1, 1, 5, 1, 2},
        One_Stitch{"MirrorYTopEdge", T::Mirror_Y, 5, 3, 7, 1, 1, 7, 1, 3},
        One_Stitch{"MirrorYTopEdgeInRow0", T::Mirror_Y, 5, 3, 7, 1, 0, 0, 0, 0},
        One_Stitch{"MirrorYLeftEdge", T::Mirror_Y, 5, 3, 6, 0, 1, 6, 0, 2},
        One_Stitch{"MirrorYForwardDiagonal", T::Mirror_Y, 5, 3, 9, 0, 0, 8, 0, 3},
        // Half turn: halves to the opposite corner, diagonals keep their direction.
        One_Stitch{"HalfTurnUpperRight", T::Half_Turn, 5, 3, 2, 1, 1, 5, 4, 2},
        One_Stitch{"HalfTurnUpperLeft", T::Half_Turn, 5, 3, 3, 1, 1, 4, 4, 2},
        One_Stitch{"HalfTurnBackDiagonal", T::Half_Turn, 5, 3, 8, 1, 1, 8, 4, 2},
        One_Stitch{"HalfTurnForwardDiagonal", T::Half_Turn, 5, 3, 9, 1, 1, 9, 4, 2},
        One_Stitch{"HalfTurnLeftEdge", T::Half_Turn, 5, 3, 6, 2, 1, 6, 4, 2},
        One_Stitch{"HalfTurnTopEdge", T::Half_Turn, 5, 3, 7, 2, 1, 7, 3, 3},
        // Quarter turn clockwise of a 3 by 2 block (W 2, H 1).
        One_Stitch{"ClockwiseFull", T::Rotate_Clockwise, 2, 1, 1, 2, 0, 1, 1, 2},
        One_Stitch{"ClockwiseUpperRight", T::Rotate_Clockwise, 2, 1, 2, 0, 0, 4, 1, 0},
        One_Stitch{"ClockwiseUpperLeft", T::Rotate_Clockwise, 2, 1, 3, 0, 0, 2, 1, 0},
        One_Stitch{"ClockwiseLowerLeft", T::Rotate_Clockwise, 2, 1, 5, 0, 1, 3, 0, 0},
        One_Stitch{"ClockwiseLeftEdge", T::Rotate_Clockwise, 2, 1, 6, 1, 1, 7, 0, 1},
        One_Stitch{"ClockwiseTopEdge", T::Rotate_Clockwise, 2, 1, 7, 1, 1, 6, 1, 1},
        One_Stitch{"ClockwiseTopEdgeInRow0", T::Rotate_Clockwise, 2, 1, 7, 1, 0, 0, 0, 0},
        One_Stitch{"ClockwiseBackDiagonal", T::Rotate_Clockwise, 2, 1, 8, 0, 0, 9, 1, 0},
        // Quarter turn anticlockwise of the same block.
        One_Stitch{"AnticlockwiseFull", T::Rotate_Anticlockwise, 2, 1, 1, 2, 0, 1, 0, 0},
        One_Stitch{"AnticlockwiseUpperRight", T::Rotate_Anticlockwise, 2, 1, 2, 2, 1, 3, 1, 0},
        One_Stitch{"AnticlockwiseLowerRight", T::Rotate_Anticlockwise, 2, 1, 4, 0, 0, 2, 0, 2},
        One_Stitch{"AnticlockwiseLeftEdge", T::Rotate_Anticlockwise, 2, 1, 6, 1, 0, 7, 0, 2},
        One_Stitch{"AnticlockwiseLeftEdgeInColumn0", T::Rotate_Anticlockwise, 2, 1, 6, 0, 1, 0, 0,
                   0},
        One_Stitch{"AnticlockwiseTopEdge", T::Rotate_Anticlockwise, 2, 1, 7, 1, 1, 6, 1, 1},
        One_Stitch{"AnticlockwiseForwardDiagonal", T::Rotate_Anticlockwise, 2, 1, 9, 1, 1, 8, 1,
                   1}),
    [](const ::testing::TestParamInfo<One_Stitch>& info) { return std::string(info.param.name); });

// Holds with edge lines too, because each route drops the same ones: left edges in column 0 and
// top edges in row 0.
TEST(MotifTransforms, HalfTurnIsBothMirrorsAndTwoQuarterTurnsEdgeLinesIncluded) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const Motif m = random_motif(4, 2, true, seed);
        const Motif half = transformed(m, T::Half_Turn);
        EXPECT_EQ(transformed(transformed(m, T::Mirror_X), T::Mirror_Y), half);
        EXPECT_EQ(transformed(transformed(m, T::Mirror_Y), T::Mirror_X), half);
        EXPECT_EQ(transformed(transformed(m, T::Rotate_Clockwise), T::Rotate_Clockwise), half);
        EXPECT_EQ(transformed(transformed(m, T::Rotate_Anticlockwise), T::Rotate_Anticlockwise),
                  half);
    }
}

// Edge lines are left out because a dropped line does not come back: a left edge in column 0 is
// lost in the first mirror and missing after the second.
TEST(MotifTransforms, TurnsAndMirrorsUndoThemselvesOnAMotifWithoutEdgeLines) {
    const Motif m = random_motif(5, 2, false, 7);
    EXPECT_EQ(transformed(transformed(m, T::Rotate_Anticlockwise), T::Rotate_Clockwise), m);
    EXPECT_EQ(transformed(transformed(m, T::Rotate_Clockwise), T::Rotate_Anticlockwise), m);
    EXPECT_EQ(transformed(transformed(m, T::Mirror_X), T::Mirror_X), m);
    EXPECT_EQ(transformed(transformed(m, T::Mirror_Y), T::Mirror_Y), m);
    Motif turned = m;
    // Width and height differ (5 and 2), so they swap at each turn and are back in place only
    // after an even number of turns.
    for (int i = 0; i < 4; ++i) turned = transformed(turned, T::Rotate_Clockwise);
    EXPECT_EQ(turned, m);
}

TEST(MotifTransforms, KindTablesAreConsistent) {
    // The half turn's kinds are the two mirrors' one after the other, and every table is a
    // permutation of the kinds.
    for (int k = 1; k <= 9; ++k) {
        // For example kind 2 becomes 3 in the left-right mirror and 3 becomes 5 in the top-bottom
        // one; the half turn takes 2 straight to 5.
        EXPECT_EQ(Half_Turn_Kinds[k].kind, Mirror_Y_Kinds[Mirror_X_Kinds[k].kind].kind) << k;
        // The turns undo each other: clockwise takes kind 2 to 4, anticlockwise takes 4 back to 2.
        EXPECT_EQ(Rotate_Anticlockwise_Kinds[Rotate_Clockwise_Kinds[k].kind].kind, k) << k;
    }
    for (const Kind_Table* table :
         {&Identity_Kinds, &Mirror_X_Kinds, &Mirror_Y_Kinds, &Half_Turn_Kinds,
          &Rotate_Clockwise_Kinds, &Rotate_Anticlockwise_Kinds}) {
        // Counts how often each kind is a target. One hit for each of 1 to 9 means that no two
        // kinds merge, and index 0 stays at zero because no kind maps to nothing.
        std::vector<int> seen(10, 0);
        for (int k = 1; k <= 9; ++k) ++seen[(*table)[k].kind];
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    }
}

TEST(MotifTransforms, ProgramWideMotifIsTransformedInPlaceWithAProgressPerColumn) {
    reset_program_state();
    // A one-cell selection leaves the buffer larger than the extents: only they are read.
    Motif_Buffer.reset(4, 4);
    // Lies in column 3, outside the width of 2 set below, so it must not appear in the result.
    Motif_Buffer.set(1, 3, 0, 9);
    Motif_Buffer.set(1, 2, 0, 5);
    Motif_Width = 2;
    Motif_Height = 0;
    std::vector<int> columns;

    Rotate_Motif_Clockwise([&](int x) { columns.push_back(x); });

    EXPECT_EQ(Motif_Width, 0);
    EXPECT_EQ(Motif_Height, 2);
    EXPECT_EQ(Motif_Buffer.columns(), 1);
    EXPECT_EQ(Motif_Buffer.rows(), 3);
    // The cross at (2, 0) goes to column 0 - 0 = 0 and row 2.
    EXPECT_EQ(Motif_Buffer.at(1, 0, 2), 5);
    // Progress is reported by source column, 0 to the old width, although the turned block has
    // only one column.
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2}));

    // The cross then goes from row 2 to row 2 - 2 = 0, stays at (0, 0) through the anticlockwise
    // turn, which makes the block three columns wide again, and the last mirror takes it to column
    // 2 - 0 = 2, where it began.
    Mirror_Motif_Y();
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 5);
    Rotate_Motif_Anticlockwise();
    EXPECT_EQ(Motif_Width, 2);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 5);
    Mirror_Motif_X();
    EXPECT_EQ(Motif_Buffer.at(1, 2, 0), 5);
    // This test has no fixture, so it puts the program-wide state back itself.
    reset_program_state();
}

} // namespace
