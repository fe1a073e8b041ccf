#include "grid/grid_model.h"
#include "grid/grid_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace grid;
using namespace grid::testing;

namespace {

Grid_Model sized(int w = 20, int h = 20) {
    Grid_Model m;
    m.set_Ancho(w);
    m.set_Alto(h);
    return m;
}

} // namespace

// Each case writes its stitches into cell (3, 3) of an empty grid and checks the six bytes and
// what Lee_Punto answers for each kind afterwards.
TEST(StitchRules, CombineAsTheCellBytesSay) {
    struct Write {
        int kind, colour;
    };
    const struct Case {
        const char* name;
        std::vector<Write> writes;
        std::array<int, 6> bytes;
        std::array<int, 9> reads; // Lee_Punto for kinds 1..9
    } cases[] = {
        {"upper right into empty", {{2, 7}}, {0, 135, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0, 0}},
        {"lower left of same colour merges",
         {{2, 7}, {5, 7}},
         {7, 7, 0, 0, 0, 0},
         {7, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"lower right flags the empty other half",
         {{4, 9}},
         {128, 9, 0, 0, 0, 0},
         {0, 0, 0, 9, 0, 0, 0, 0, 0}},
        {"erasing the lower right leaves nothing", {{4, 9}, {4, 0}}, {0, 0, 0, 0, 0, 0}, {}},
        {"upper left over a full cross",
         {{1, 7}, {3, 9}},
         {137, 7, 0, 0, 0, 0},
         {0, 0, 9, 7, 0, 0, 0, 0, 0}},
        {"upper right turns an upper left into a lower left",
         {{3, 4}, {2, 6}},
         {4, 134, 0, 0, 0, 0},
         {0, 6, 0, 0, 4, 0, 0, 0, 0}},
        {"lower left turns a lower right into an upper right",
         {{4, 9}, {5, 3}},
         {3, 137, 0, 0, 0, 0},
         {0, 9, 0, 0, 3, 0, 0, 0, 0}},
        {"erasing a full cross keeps the lines",
         {{1, 5}, {7, 8}, {1, 0}},
         {0, 0, 0, 8, 0, 0},
         {0, 0, 0, 0, 0, 0, 8, 0, 0}},
        {"erasing the only triangle merges into empty", {{2, 7}, {2, 0}}, {0, 0, 0, 0, 0, 0}, {}},
        {"the four lines have their own bytes",
         {{6, 1}, {7, 2}, {8, 3}, {9, 4}},
         {0, 0, 1, 2, 4, 3},
         {0, 0, 0, 0, 0, 1, 2, 3, 4}},
        {"kinds 0 and 10 change nothing",
         {{1, 5}, {0, 9}, {10, 9}},
         {5, 5, 0, 0, 0, 0},
         {5, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid_Model m = sized();
        for (const Write& w : c.writes) m.ADD_Punto_FAST(w.kind, 3, 3, w.colour);
        EXPECT_EQ(bytes_of(m, 3, 3), c.bytes);
        for (int kind = 1; kind <= 9; ++kind)
            EXPECT_EQ(m.Lee_Punto(kind, 3, 3), c.reads[static_cast<std::size_t>(kind - 1)])
                << "kind " << kind;
        EXPECT_EQ(m.Lee_Punto(11, 3, 3), 0);
    }
}

TEST(StitchRules, AFlaggedEmptyHalfIsNotFree) {
    Grid_Model m = sized();
    m.ADD_Punto_FAST(Lower_Right, 4, 4, 9);
    EXPECT_FALSE(m.Punto_Free(4, 4));
    m.ADD_Punto_FAST(Lower_Right, 4, 4, 0);
    EXPECT_TRUE(m.Punto_Free(4, 4));
    m.ADD_Punto_FAST(Lower_Right, 4, 4, 9);
    m.Borra_Color(9); // leaves an empty half carrying only its flag
    EXPECT_EQ(bytes_of(m, 4, 4)[0], 128);
    EXPECT_FALSE(m.Punto_Free(4, 4));
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(m.Lee_Punto(kind, 4, 4), 0);
}

TEST(StitchRules, CoordinatesAreRealNumbersTakenToTheNearestCell) {
    Grid_Model m = sized(20, 10);
    const struct {
        float x;
        int column; // 0: outside, nothing written
    } cases[] = {{2.5f, 2},
                 {3.5f, 4},
                 {0.6f, 0},
                 {20.4f, 0},
                 {1.0f, 1},
                 {20.0f, 20},
                 {1.4f, 1},
                 {std::nextafter(1.0f, 0.0f), 0},   // just below the first column
                 {std::nextafter(20.0f, 21.0f), 0}, // just past the last
                 {-3.0f, 0},
                 {-0.0f, 0},
                 {std::numeric_limits<float>::infinity(), 0},
                 {-std::numeric_limits<float>::infinity(), 0},
                 {-std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        m.BORRA_Grafico();
        m.Undo_Reset();
        m.ADD_Punto_FAST(Full, c.x, 5, 3);
        EXPECT_EQ(m.journal().length(), c.column ? 1u : 0u);
        for (int column = 1; column <= 20; ++column)
            EXPECT_EQ(m.Lee_Punto(Full, column, 5), column == c.column ? 3 : 0);
    }
    m.Undo_Reset();
    m.ADD_Punto_FAST(Full, 5, 10.6f, 3);
    m.ADD_Punto_FAST(Full, 5, std::numeric_limits<float>::quiet_NaN(), 3);
    EXPECT_EQ(m.journal().length(), 0u);
}

TEST(StitchRules, ReadsOutsideTheGridAnswerNothing) {
    Grid_Model m = sized(20, 10);
    m.ADD_Punto_FAST(Full, 20, 10, 4);
    EXPECT_EQ(m.Lee_Punto(Full, 20, 10), 4);
    for (auto [x, y] : {std::pair{0, 5}, {21, 5}, {5, 0}, {5, 11}, {-32768, 1}}) {
        EXPECT_EQ(m.Lee_Punto(Full, x, y), 0);
        EXPECT_TRUE(m.Punto_Free(x, y));
    }
}

TEST(StitchRules, ABadColourFailsBeforeTheJournal) {
    Grid_Model m = sized();
    m.ADD_Punto_FAST(Full, 2, 2, 5);
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 2, 2, 128); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 2, 2, -1); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Punto(Full, 2, 2, 200); }), platform::Error_Subscript);
    EXPECT_EQ(m.journal().length(), 1u);
    EXPECT_EQ(m.Lee_Punto(Full, 2, 2), 5);
    // A kind that changes nothing is still journalled.
    m.ADD_Punto_FAST(0, 2, 2, 9);
    EXPECT_EQ(m.journal().length(), 2u);
    EXPECT_EQ(m.Lee_Punto(Full, 2, 2), 5);
}

TEST(StitchRules, SizesAreHeldToTheirLimitsAndEveryWriteEmptiesTheGrid) {
    Grid_Model m;
    m.set_Ancho(5);
    EXPECT_EQ(m.Ancho(), 10);
    m.set_Alto(1500);
    EXPECT_EQ(m.Alto(), 1000);
    EXPECT_EQ(m.cells().columns(), 10);
    EXPECT_EQ(m.cells().rows(), 1000);
    m.ADD_Punto_FAST(Full, 10, 1000, 1);
    m.set_Ancho(12);
    EXPECT_TRUE(m.Punto_Free(10, 1000));
    m.ADD_Punto_FAST(Full, 12, 7, 1);
    m.BORRA_Grafico();
    EXPECT_TRUE(m.Punto_Free(12, 7));
    // Both sizes at once: the same limits, the grid empty.
    m.ADD_Punto_FAST(Full, 3, 3, 1);
    m.set_Size(2000, 4);
    EXPECT_EQ(m.Ancho(), 1000);
    EXPECT_EQ(m.Alto(), 10);
    EXPECT_EQ(m.cells().columns(), 1000);
    EXPECT_EQ(m.cells().rows(), 10);
    EXPECT_TRUE(m.Punto_Free(3, 3));
    EXPECT_EQ(m.journal().length(), 3u); // no re-creation touches the journal
}

TEST(StitchRules, CellOperationsBeforeTheStorageExistsFailWithError9) {
    Grid_Model m; // sizes 10 x 10 but no storage yet, as a freshly restored control
    EXPECT_FALSE(m.cells().exists());
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 1, 1, 1); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 1.0f, 1.0, 1); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Punto(Full, 1, 1, 1); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { (void)m.Lee_Punto(Full, 1, 1); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { (void)m.Punto_Free(10, 10); }), platform::Error_Subscript);
    EXPECT_EQ(m.journal().length(), 0u);
    // Outside the grid stays a quiet no-op.
    EXPECT_EQ(m.Lee_Punto(Full, 11, 1), 0);
    m.BORRA_Grafico();
    EXPECT_TRUE(m.Punto_Free(10, 10));

    // Sizes restored beyond what the storage holds: cells past it fail, they are never read.
    Grid_Model restored;
    restored.set_Ancho(10);
    restored.set_Alto(10);
    restored.restore_sizes(5000, -3);
    EXPECT_EQ(error_of([&] { restored.ADD_Punto_FAST(Full, 12, 1, 1); }), 0); // row -3: outside
    EXPECT_EQ(error_of([&] { restored.ADD_Punto_FAST(Full, 12.0f, 1.0f, 1); }), 0);
    restored.restore_sizes(0, 10); // no column at all, not even the first
    EXPECT_EQ(error_of([&] { restored.ADD_Punto_FAST(Full, 1.0f, 1.0f, 1); }), 0);
    EXPECT_EQ(restored.journal().length(), 0u);
    restored.restore_sizes(5000, 10);
    EXPECT_EQ(error_of([&] { restored.ADD_Punto_FAST(Full, 12, 1, 1); }),
              platform::Error_Subscript);
    restored.set_Ancho(2000); // created from restored sizes, still at most 1000 a side
    EXPECT_EQ(restored.cells().columns(), 1000);
    restored.restore_sizes(10, -3);
    restored.set_Ancho(10);
    EXPECT_FALSE(restored.cells().exists());
    restored.restore_sizes(2'000'000'000, 10); // held at the 16-bit end, never past it
    EXPECT_EQ(restored.Ancho(), 32767);
    EXPECT_EQ(error_of([&] { restored.ADD_Punto_FAST(Full, 30000.0f, 1.0f, 1); }),
              platform::Error_Subscript);
}

// While restored sizes reach past the storage, real coordinates still find every stored cell,
// rounding as anywhere else, and fail only where the nearest cell lies beyond the storage.
TEST(StitchRules, RealCoordinatesWhileTheSizesDifferFromTheStorage) {
    Grid_Model m = sized(); // 20 x 20
    m.restore_sizes(30, 20);
    m.ADD_Punto_FAST(Full, 20.4f, 2.0f, 3);
    m.ADD_Punto_FAST(Full, 1.0f, 19.6f, 4);
    EXPECT_EQ(m.Lee_Punto(Full, 20, 2), 3);
    EXPECT_EQ(m.Lee_Punto(Full, 1, 20), 4);
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 20.6f, 2.0f, 3); }), platform::Error_Subscript);
    EXPECT_EQ(error_of([&] { m.ADD_Punto_FAST(Full, 30.6f, 2.0f, 3); }), 0);
    EXPECT_EQ(m.journal().length(), 2u);
    // Sizes short of the storage bound the coordinates.
    m.restore_sizes(5, 20);
    m.ADD_Punto_FAST(Full, 5.4f, 2.0f, 6);
    m.ADD_Punto_FAST(Full, 4.6f, 3.0f, 6);
    EXPECT_EQ(m.Lee_Punto(Full, 5, 2), 0);
    EXPECT_EQ(m.Lee_Punto(Full, 5, 3), 6);
}

TEST(StitchRules, AddPuntoAsksForTheCellToBePainted) {
    Grid_Model m = sized();
    std::vector<std::array<float, 5>> painted;
    m.events().Paint_Cell = [&](float x, float y, int column, int row, int kind) {
        painted.push_back({x, y, float(column), float(row), float(kind)});
    };
    m.ADD_Punto(Back_Diagonal, 2.5f, 3, 4);
    m.ADD_Punto(0, 4, 4, 4); // nothing changes, the cell is still repainted
    m.ADD_Punto_FAST(Full, 5, 5, 4);
    m.ADD_Punto(Full, 0.2f, 5, 4); // outside: nothing at all
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[0], (std::array<float, 5>{2.5f, 3, 2, 3, 8}));
    EXPECT_EQ(painted[1], (std::array<float, 5>{4, 4, 4, 4, 0}));
}

// The design reader writes every stitch of a file through Load_Punto: the same cells as
// ADD_Punto_FAST, the same refusals, and nothing in the journal.
TEST(StitchRules, LoadPuntoFollowsTheRulesWithoutTheJournal) {
    Grid_Model fast = sized();
    Grid_Model load = sized();
    const struct {
        int kind, x, y, colour;
    } writes[] = {{Full, 3, 3, 7},        {Upper_Left, 3, 3, 9},    {Lower_Left, 4, 4, 2},
                  {Upper_Right, 4, 4, 2}, {Top_Edge_Line, 3, 3, 5}, {0, 5, 5, 1},
                  {Full, 0, 3, 1},        {Full, 21, 3, 1},         {Full, 3, 21, 1}};
    for (const auto& w : writes) {
        fast.ADD_Punto_FAST(w.kind, w.x, w.y, w.colour);
        load.Load_Punto(w.kind, w.x, w.y, w.colour);
    }
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            for (int k = 1; k <= 9; ++k)
                ASSERT_EQ(load.Lee_Punto(k, x, y), fast.Lee_Punto(k, x, y));
    EXPECT_EQ(load.journal().length(), 0u);
    EXPECT_EQ(error_of([&] { load.Load_Punto(Full, 2, 2, 128); }), platform::Error_Subscript);
    Grid_Model unsized;
    EXPECT_EQ(error_of([&] { unsized.Load_Punto(Full, 1, 1, 1); }), platform::Error_Subscript);
}
