/*
 * Checks the point stack, the four- and eight-neighbour fills, the run wrapped round them and the
 * fifth tool against small drawn grids. A typical test draws a pattern, sets Current_Colour, lets
 * Relleno work from one cell and then compares crosses, lines and the undo journal with what is
 * expected. Current_Colour, Current_Header, Stop_Requested and the event loop's slice are shared
 * by the whole program, so the fixture resets them around each test. A slice of zero makes a fill
 * yield between one point and the next, which lets a Yield hook stop or inspect it at an exact
 * cell.
 */
#include "designer/flood_fill.h"

#include "designer/fill_test_support.h"
#include "designer/program_state.h"
#include "designer/stray_stitches.h"
#include "grid/grid_model.h"
#include "platform/call_error.h"
#include "platform/event_loop.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace designer;
using namespace designer::fill_testing;
using std::chrono::milliseconds;

namespace {

// slice_before is read while the fixture is being built, before a test body has had a chance to
// change the slice.
struct Fill : ::testing::Test {
    grid::Grid_Model m;
    milliseconds slice_before = platform::event_loop::slice();

    void SetUp() override { fresh_design(m, 10, 10); }
    // The slice outlives this fixture. Left at 0, it would make the fills of later tests yield at
    // every point.
    void TearDown() override {
        platform::event_loop::set_slice(slice_before);
        reset_program_state();
    }

    // A colour of 0 means no full cross, so a cell holding just triangles or lines is not counted.
    // Columns and rows run from 1 up to and including Ancho() and Alto().
    int full_crosses() const {
        int n = 0;
        for (int x = 1; x <= m.Ancho(); ++x)
            for (int y = 1; y <= m.Alto(); ++y) n += m.Lee_Punto(grid::Full, x, y) != 0;
        return n;
    }
    bool all_free() const {
        for (int x = 1; x <= m.Ancho(); ++x)
            for (int y = 1; y <= m.Alto(); ++y)
                if (!m.Punto_Free(x, y)) return false;
        return true;
    }
};

// (kind, column, row, colour) of every edge and diagonal line in the grid.
using Line = std::tuple<int, int, int, int>;
// Walks the line kinds as consecutive numbers, so it depends on the order of that enumeration.
// Being a set, the result compares equal whatever order the lines were drawn in.
std::set<Line> lines_in(const grid::Grid_Model& m) {
    std::set<Line> out;
    for (int x = 1; x <= m.Ancho(); ++x)
        for (int y = 1; y <= m.Alto(); ++y)
            for (int kind = grid::Left_Edge_Line; kind <= grid::Forward_Diagonal; ++kind)
                if (const int c = m.Lee_Punto(kind, x, y)) out.insert({kind, x, y, c});
    return out;
}

} // namespace

// --- the point stack ---

TEST(Fill_Stack, RefusesPointsOutsideTheBoundsAndPointsAlreadyWaiting) {
    Fill_Stack s;
    // Columns 1 to 10 and rows 1 to 8 are now valid; the four points tried next each lie one step
    // beyond a different side.
    s.Reset(10, 8);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {11, 1}, {1, 9}})
        EXPECT_FALSE(s.Push_Fill_Point(x, y)) << x << "," << y;
    EXPECT_TRUE(s.Push_Fill_Point(1, 1));
    EXPECT_TRUE(s.Push_Fill_Point(10, 8));
    EXPECT_FALSE(s.Push_Fill_Point(1, 1));
    EXPECT_EQ(s.Fill_Top(), 2);

    // Last in, first out; a point taken off may wait again.
    const int top = s.Pop_Fill_Point();
    // Popping hands back a slot number, not a point, and the slot can still be read afterwards:
    // slot 2 holds (10, 8) until the next push reuses it.
    EXPECT_EQ(top, 2);
    EXPECT_EQ(s.Entry(top).X, 10);
    EXPECT_EQ(s.Entry(top).Y, 8);
    EXPECT_TRUE(s.Push_Fill_Point(10, 8));
    EXPECT_EQ(s.Pop_Fill_Point(), 2);
    EXPECT_EQ(s.Pop_Fill_Point(), 1);
    // An empty stack answers 0 and stays empty. Slots are numbered from 1, so 0 cannot be mistaken
    // for a point.
    EXPECT_EQ(s.Pop_Fill_Point(), 0);
    EXPECT_EQ(s.Fill_Top(), 0);
}

// 200 by 200 gives 40,000 points. As a point may wait just once at a time, this is the fullest the
// stack can get for these bounds.
TEST(Fill_Stack, HoldsFarMoreThanTenThousandPoints) {
    Fill_Stack s;
    s.Reset(200, 200);
    for (int x = 1; x <= 200; ++x)
        for (int y = 1; y <= 200; ++y) ASSERT_TRUE(s.Push_Fill_Point(x, y));
    EXPECT_EQ(s.Fill_Top(), 40000);
    // The points went in column by column, so they must come out from (200, 200) back to (1, 1).
    for (int x = 200; x >= 1; --x)
        for (int y = 200; y >= 1; --y) {
            const Fill_Point p = s.Entry(s.Pop_Fill_Point());
            ASSERT_EQ(p.X, x);
            ASSERT_EQ(p.Y, y);
        }
}

TEST(Fill_Stack, ResetForgetsThePointsLeftWaiting) {
    Fill_Stack s;
    s.Reset(10, 10);
    s.Push_Fill_Point(3, 4);
    s.Push_Fill_Point(5, 6);
    s.Reset(10, 10); // same bounds: a stopped run's points must not stay marked as waiting
    EXPECT_EQ(s.Fill_Top(), 0);
    EXPECT_TRUE(s.Push_Fill_Point(3, 4));
    EXPECT_TRUE(s.Push_Fill_Point(5, 6));
    // The new bounds count at once: column 12 would have been refused under the width of 10.
    s.Reset(12, 10);
    EXPECT_EQ(s.Fill_Top(), 0);
    EXPECT_TRUE(s.Push_Fill_Point(12, 10));
}

// --- the flood fills ---

TEST_F(Fill, FillingAnAreaWithItsOwnColourChangesNothing) {
    // Both starting cells already have colour 3. Without a check for this, painted cells would
    // still match the colour being sought and the fill would keep finding work.
    draw(m, {"333", "3.3", "333"});
    Current_Colour = 3;
    Relleno r(m);
    r.Fill_4_Neighbours(1, 1);
    r.Fill_8_Neighbours(2, 1);
    Current_Colour = 0; // the eraser on empty cells
    r.Fill_4_Neighbours(2, 2);
    r.Fill_8_Neighbours(5, 5);
    // An empty journal is the stricter test: even rewriting a cell with the colour it already has
    // would show up here.
    EXPECT_EQ(m.journal().length(), 0u);
    EXPECT_EQ(picture(m, 3, 3), (std::vector<std::string>{"333", "3.3", "333"}));
}

// The area of colour 3 reached from (2, 2) has five cells, (1, 3) among them by way of (1, 2).
// Both lines sit on erased cells, so they show that erasing a cross leaves the lines of its cell
// alone.
TEST_F(Fill, TheEraserRemovesTheAreasCrossesAndKeepsTheirLines) {
    draw(m, {"3344", "3344", "3..."});
    m.ADD_Punto_FAST(grid::Top_Edge_Line, 1, 1, 8);
    m.ADD_Punto_FAST(grid::Back_Diagonal, 1, 3, 9);
    Current_Colour = 0;
    Relleno(m).Fill_4_Neighbours(2, 2);
    EXPECT_EQ(picture(m, 4, 3), (std::vector<std::string>{"..44", "..44", "...."}));
    EXPECT_EQ(lines_in(m),
              (std::set<Line>{{grid::Top_Edge_Line, 1, 1, 8}, {grid::Back_Diagonal, 1, 3, 9}}));
}

// The starting cell reads 0 as its full cross, and so do cells with triangles or lines, so the 16
// inner cells form one area. The new cross replaces the triangles of a cell but not its lines.
TEST_F(Fill, FromACellWithoutACrossItSpreadsOverEmptyTriangleAndLineCells) {
    draw(m, {"1111111111", "1........1", "1........1", "1111111111"});
    m.ADD_Punto_FAST(grid::Upper_Left, 3, 2, 5); // a triangle alone
    m.ADD_Punto_FAST(grid::Lower_Right, 4, 2, 6);
    m.ADD_Punto_FAST(grid::Upper_Right, 5, 3, 2); // two triangles of a cut cell
    m.ADD_Punto_FAST(grid::Lower_Left, 5, 3, 7);
    m.ADD_Punto_FAST(grid::Left_Edge_Line, 7, 2, 9); // a line alone
    m.ADD_Punto_FAST(grid::Forward_Diagonal, 8, 3, 4);
    Current_Colour = 8;
    Relleno(m).Fill_4_Neighbours(2, 2);
    EXPECT_EQ(picture(m, 10, 5), (std::vector<std::string>{"1111111111", "1888888881", "1888888881",
                                                           "1111111111", ".........."}));
    for (int kind = grid::Upper_Right; kind <= grid::Lower_Left; ++kind)
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 2}, {4, 2}, {5, 3}})
            EXPECT_EQ(m.Lee_Punto(kind, x, y), 0) << kind << " at " << x << "," << y;
    EXPECT_EQ(lines_in(m),
              (std::set<Line>{{grid::Left_Edge_Line, 7, 2, 9}, {grid::Forward_Diagonal, 8, 3, 4}}));
}

// The ring's eight crosses meet just at their corners. Moving through shared sides, the fill is
// held to the five inner cells; moving diagonally, it slips out, for example from (3, 2) to (2,
// 1).
TEST_F(Fill, ARingClosedThroughCornersHoldsTheFourFillAndLetsTheEightFillPass) {
    const std::initializer_list<const char*> ring = {"..2.......", ".2.2......", "2...2.....",
                                                     ".2.2......", "..2......."};
    Current_Colour = 5;
    draw(m, ring);
    Relleno(m).Fill_4_Neighbours(3, 3);
    EXPECT_EQ(picture(m, 10, 5), (std::vector<std::string>{"..2.......", ".252......", "25552.....",
                                                           ".252......", "..2......."}));

    // The first fill has already coloured the inside of the ring, so the second form needs a new
    // grid.
    fresh_design(m, 10, 10);
    Current_Colour = 5;
    draw(m, ring);
    Relleno(m).Fill_8_Neighbours(3, 3);
    EXPECT_EQ(full_crosses(), 100); // 92 new ones of colour 5 beside the ring's 8
    EXPECT_EQ(m.Lee_Punto(grid::Full, 1, 1), 5);
    EXPECT_EQ(m.Lee_Punto(grid::Full, 10, 10), 5);
}

// The grid is 10 by 12 so that bounds applied to the wrong direction would leave cells out. With
// 120 crosses and 120 journal entries, each cell was written exactly once.
TEST_F(Fill, ReachesEveryEdgeAndCornerOfTheGrid) {
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{1, 1}, {10, 10}, {10, 1}, {5, 10}}) {
        fresh_design(m, 10, 12);
        Current_Colour = 4;
        Relleno(m).Fill_4_Neighbours(x, y);
        EXPECT_EQ(full_crosses(), 120) << "from " << x << "," << y;
        EXPECT_EQ(m.journal().length(), 120u);
    }
}

// Two limits hold together, the header's size and the grid's, and the smaller one decides. The
// first half makes the header too large, the second makes it smaller than the grid.
TEST_F(Fill, StaysInsideTheDesignSizeAndTheGrid) {
    // A wall cuts the grid in two; a header larger than the grid must not let the fill walk
    // round it through cells that do not exist.
    draw(m, {"....1", "....1", "....1", "....1", "....1", "....1", "....1", "....1", "....1",
             "....1"});
    Current_Header.Width = 20;
    Current_Header.Height = 20;
    Current_Colour = 6;
    Relleno(m).Fill_4_Neighbours(1, 1);
    // Four columns of ten cells lie left of the wall, and the wall itself has ten crosses.
    EXPECT_EQ(full_crosses(), 40 + 10);
    EXPECT_EQ(m.Lee_Punto(grid::Full, 6, 1), 0);

    // The design's size bounds the fill when the grid is larger.
    fresh_design(m, 10, 10);
    Current_Header.Width = 4;
    Current_Header.Height = 3;
    Current_Colour = 6;
    Relleno r(m);
    r.Fill_4_Neighbours(2, 2);
    // 4 columns by 3 rows, although the grid has 100 empty cells connected to the start.
    EXPECT_EQ(full_crosses(), 12);
    r.Fill_4_Neighbours(5, 5); // outside the bounds: nothing
    EXPECT_EQ(full_crosses(), 12);
}

// The fill visits its cells in the order of the stack searched point by point: the bitmap only
// answers faster. Checked against that plain form on an irregular pattern, both forms, from a
// cell with and one without a cross.
TEST_F(Fill, VisitsCellsInThePlainStackOrder) {
    constexpr int W = 14, H = 11;
    // One extra column and row let the pattern use the grid's coordinates, which start at 1; index
    // 0 stays unused.
    std::vector<std::vector<int>> pattern(W + 1, std::vector<int>(H + 1, 0));
    std::uint32_t seed = 12345;
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            // Unsigned arithmetic wraps round, so the fixed seed gives the same pattern on every
            // run. A cell gets colour 2 when the remainder is 0, about one time in three.
            seed = seed * 1103515245u + 12345u;
            pattern[x][y] = (seed >> 16) % 3 == 0 ? 2 : 0;
        }

    // The reference form of the fill: it searches its stack from end to end instead of asking a
    // bitmap, and returns the cells in the order it coloured them. It works on its own copy of the
    // pattern, so runs do not affect each other.
    const auto plain_order = [&](int x0, int y0, int colour, bool eight) {
        auto region = pattern;
        // Outside the grid this gives 0, the same as an empty cell. When the fill spreads over
        // empty cells, such a neighbour passes the colour test and it is the bounds check in push
        // that turns it away.
        const auto colour_at = [&](int x, int y) {
            return x < 1 || y < 1 || x > W || y > H ? 0 : region[x][y];
        };
        std::vector<std::pair<int, int>> stack{{x0, y0}}, order;
        const int target = colour_at(x0, y0);
        const auto push = [&](int x, int y) {
            if (x < 1 || y < 1 || x > W || y > H) return;
            // A point already waiting keeps its old place instead of moving to the top, and that
            // affects the visiting order.
            if (std::find(stack.begin(), stack.end(), std::make_pair(x, y)) != stack.end()) return;
            stack.emplace_back(x, y);
        };
        for (;;) {
            // The point is copied because a reference into the stack would dangle after pop_back.
            const auto [x, y] = stack.back();
            stack.pop_back();
            if (colour_at(x, y) == target && target != colour) {
                region[x][y] = colour;
                order.emplace_back(x, y);
                // Neighbours come off in the reverse of this order, so the left one, last in both
                // lists, is visited first: on open ground (5, 5) is followed by (4, 5).
                const std::vector<std::pair<int, int>> around =
                    eight ? std::vector<std::pair<int, int>>{{x - 1, y - 1}, {x, y - 1},
                                                             {x + 1, y - 1}, {x + 1, y},
                                                             {x + 1, y + 1}, {x, y + 1},
                                                             {x - 1, y + 1}, {x - 1, y}}
                          : std::vector<std::pair<int, int>>{
                                {x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}};
                for (const auto& [nx, ny] : around)
                    if (colour_at(nx, ny) == target) push(nx, ny);
            }
            if (stack.empty()) return order;
        }
    };

    std::size_t longest = 0;
    for (const bool eight : {false, true})
        for (int x0 = 1; x0 <= W; ++x0)
            for (int y0 = 1; y0 <= H; ++y0) {
                fresh_design(m, W, H);
                for (int x = 1; x <= W; ++x)
                    for (int y = 1; y <= H; ++y)
                        if (pattern[x][y]) m.ADD_Punto_FAST(grid::Full, x, y, pattern[x][y]);
                // Drawing the pattern filled the journal too. Emptying it makes entry 1 the first
                // cell of the fill.
                m.Undo_Reset();
                Current_Colour = 9;
                Relleno r(m);
                if (eight)
                    r.Fill_8_Neighbours(x0, y0);
                else
                    r.Fill_4_Neighbours(x0, y0);
                const auto expected = plain_order(x0, y0, 9, eight);
                longest = std::max(longest, expected.size());
                std::vector<std::pair<int, int>> visited;
                // Journal entries are numbered from 1 and follow the order of writing, so they
                // serve as the record of the visits.
                for (std::size_t n = 1; n <= m.journal().length(); ++n)
                    visited.emplace_back(m.journal().entry(n).x, m.journal().entry(n).y);
                ASSERT_EQ(visited, expected) << (eight ? "8" : "4") << " from " << x0 << "," << y0;
            }
    // Guards the test itself: if the pattern broke up into tiny areas, there would be hardly any
    // order to compare.
    EXPECT_GT(longest, 50u);
}

TEST_F(Fill, CoversAnAreaThatKeepsTensOfThousandsOfPointsWaiting) {
    fresh_design(m, 400, 400);
    platform::event_loop::set_slice(milliseconds(0));
    Current_Colour = 3;
    int most_waiting = 0;
    Relleno r(m);
    // With a slice of 0 this samples the stack between points, so the maximum is close to the true
    // peak.
    r.hooks().Yield = [&] { most_waiting = std::max(most_waiting, r.stack().Fill_Top()); };
    r.Fill_4_Neighbours(200, 200);
    // On open ground a step can leave up to three neighbours waiting while the fill moves on to
    // the fourth, which is how the stack grows so deep.
    EXPECT_GT(most_waiting, 10000);
    EXPECT_EQ(full_crosses(), 400 * 400);
}

TEST_F(Fill, EscStopsALongFillAfterThePointInProgressAndOneUndoTakesItBack) {
    fresh_design(m, 300, 300);
    platform::event_loop::set_slice(milliseconds(0));
    Current_Colour = 5;
    m.ADD_Punto_FAST(grid::Full, 1, 1, 7); // an earlier operation: not part of the fill's step
    int yields = 0;
    Relleno r(m);
    r.hooks().Yield = [&] {
        if (++yields == 50) Stop_Requested = true; // Esc seen in the 50th yield
    };
    r.Fill_Run(Fill_Kind::Four_Neighbours, 150, 150);
    EXPECT_EQ(yields, 50);
    // A cell is finished before the yield that follows it, so the 50th yield comes with 50 cells
    // filled; the cross at (1, 1) makes 51.
    EXPECT_EQ(full_crosses(), 1 + 50);
    EXPECT_FALSE(Stop_Requested);

    // Fill_Run began a new undo step, so this removes the 50 cells and leaves the earlier cross.
    m.Undo();
    EXPECT_EQ(full_crosses(), 1);
    EXPECT_EQ(m.Lee_Punto(grid::Full, 1, 1), 7);
}

TEST_F(Fill, EscReachesTheFillThroughTheEventLoop) {
    fresh_design(m, 300, 300);
    platform::event_loop::set_slice(milliseconds(0));
    Current_Colour = 5;
    // A timer of 0 ms fires when events are next processed. No Yield hook is set here, so that
    // happens in the fill's own first yield, after one cell.
    QTimer::singleShot(0, [] { Stop_Requested = true; });
    Relleno(m).Fill_4_Neighbours(1, 1);
    EXPECT_EQ(full_crosses(), 1);
}

// A fill lowers the flag when it starts, so a key press left over from earlier cannot cut it
// short; all 100 cells are filled.
TEST_F(Fill, AnEscPressedBeforeTheFillDoesNotStopIt) {
    Stop_Requested = true;
    Current_Colour = 2;
    Relleno(m).Fill_4_Neighbours(4, 4);
    EXPECT_EQ(full_crosses(), 100);
}

TEST_F(Fill, YieldsDuringALongFillAtTheDefaultSlice) {
    fresh_design(m, 300, 300);
    platform::event_loop::set_slice(milliseconds(10));
    Current_Colour = 5;
    int yields = 0;
    Relleno r(m);
    r.hooks().Yield = [&] { ++yields; };
    r.Fill_8_Neighbours(1, 1);
    // The number of yields depends on the speed of the machine. The test just relies on 90,000
    // cells taking longer than one slice of 10 ms.
    EXPECT_GT(yields, 0);
    EXPECT_EQ(full_crosses(), 300 * 300);
}

// --- the run around a fill ---

TEST_F(Fill, TheRunFramesTheFillWithTheWindowsStepsAndIsOneUndoStep) {
    platform::event_loop::set_slice(milliseconds(0));
    std::vector<std::string> log;
    Window_Hooks hooks;
    hooks.Espera_Visible = [&](bool visible, int text) {
        log.push_back("wait " + std::to_string(visible) + " " + std::to_string(text));
    };
    hooks.Lee = [](int n) { return QStringLiteral("text %1").arg(n); };
    hooks.Barra_Caption = [&](const QString& c) { log.push_back("caption " + c.toStdString()); };
    hooks.Enable_Controls = [&](bool on) { log.push_back("controls " + std::to_string(on)); };
    hooks.Refresh = [&] { log.push_back("refresh"); };
    hooks.Sincroniza_Paletas = [&] { log.push_back("sync"); };
    bool seen_running = false;
    // Yield has to call r, so r must exist before that hook can be written; the complete set is
    // assigned to r afterwards.
    Relleno r(m, hooks);
    hooks.Yield = [&] {
        seen_running = Fill_Running() && platform::event_loop::is_busy();
        // Nothing else may start under a running fill.
        r.Fill_Run(Fill_Kind::Four_Neighbours, 9, 9);
        // Cell (9, 9) has a cross of colour 3. If a nested call got through, that cross would be
        // recoloured, and a nested run would add its own steps to the log.
        r.Fill_4_Neighbours(9, 9);
        EXPECT_EQ(Elimina_Puntos_Sueltos(m), 0);
    };
    r.hooks() = hooks;

    draw(m, {"1"});
    m.ADD_Punto_FAST(grid::Full, 9, 9, 3); // left in the journal by an earlier operation
    Current_Colour = 4;
    Stop_Requested = true;
    r.Fill_Run(Fill_Kind::Four_Neighbours, 5, 5);
    EXPECT_TRUE(seen_running);
    // The opening steps are taken back in the same order, and the refresh comes last, when the
    // controls are usable again.
    EXPECT_EQ(log, (std::vector<std::string>{"wait 1 111", "caption text 112", "controls 0",
                                             "wait 0 0", "caption ", "controls 1", "refresh"}));
    EXPECT_FALSE(Fill_Running());
    EXPECT_FALSE(platform::event_loop::is_busy());
    EXPECT_FALSE(Stop_Requested);
    EXPECT_EQ(m.journal().length(), 98u); // the fill's cells alone
    // The 98 entries are the 100 cells less (1, 1) and (9, 9), which already had other colours.
    // Those two are what remains after the undo.
    m.Undo();
    EXPECT_EQ(full_crosses(), 2);
    EXPECT_EQ(m.Lee_Punto(grid::Full, 9, 9), 3);

    log.clear();
    // The fifth tool gets the same frame with another panel text, 103 instead of 111, and the
    // palette is synchronised inside it, between the opening and the ending steps.
    r.Fill_Run(Fill_Kind::Tool_Five, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"wait 1 103", "caption text 112", "controls 0", "sync",
                                             "wait 0 0", "caption ", "controls 1", "refresh"}));
}

TEST_F(Fill, TheRunsEndingStepsRunWhenTheFillFails) {
    bool controls_on = true, panel_shown = false;
    Window_Hooks hooks;
    hooks.Enable_Controls = [&](bool on) { controls_on = on; };
    hooks.Espera_Visible = [&](bool visible, int) { panel_shown = visible; };
    Relleno r(m, hooks);
    Current_Colour = 200; // no such colour: the grid refuses the write
    // Catching the error by hand lets the test check its number as well as its type.
    try {
        r.Fill_Run(Fill_Kind::Eight_Neighbours, 2, 2);
        ADD_FAILURE() << "the grid's error was lost";
    } catch (const platform::Call_Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
    // The ending steps ran while the error was on its way to the caller, so the window is not left
    // locked.
    EXPECT_TRUE(controls_on);
    EXPECT_FALSE(panel_shown);
    EXPECT_FALSE(Fill_Running());
    EXPECT_FALSE(platform::event_loop::is_busy());
}

// --- the fifth tool ---

TEST_F(Fill, TheFifthToolOutlinesASingleCrossWithFourLines) {
    // Empty strings are rows without crosses; they put the single cross at column 5, row 5.
    draw(m, {"", "", "", "", "....3"});
    m.ADD_Color(126, 10, 20, 30);
    Current_Colour = 7;
    int synced = 0;
    Relleno r(m);
    r.hooks().Sincroniza_Paletas = [&] { ++synced; };
    r.Fill_Tool_Five(5, 5);
    EXPECT_EQ(synced, 1);
    // A cell stores just its left and top edges. The right side of (5, 5) is therefore the left
    // edge of (6, 5), and its bottom side the top edge of (5, 6).
    EXPECT_EQ(lines_in(m), (std::set<Line>{{grid::Left_Edge_Line, 5, 5, 7},
                                           {grid::Top_Edge_Line, 5, 5, 7},
                                           {grid::Left_Edge_Line, 6, 5, 7},
                                           {grid::Top_Edge_Line, 5, 6, 7}}));
    EXPECT_EQ(full_crosses(), 1);
    EXPECT_EQ(m.Lee_Punto(grid::Full, 5, 5), 3);
    EXPECT_EQ(Current_Colour, 7);
    // The colour table is the palette's, as Sincroniza_Paletas left it.
    EXPECT_EQ(m.Lee_PAL_R(126), 10);
    EXPECT_EQ(m.Lee_PAL_B(126), 30);

    // The four lines form one undo step.
    m.Undo();
    EXPECT_TRUE(lines_in(m).empty());
    EXPECT_EQ(m.Lee_Punto(grid::Full, 5, 5), 3);
}

// A right or bottom side is stored in the next column or row. At column 10 or row 10 there is no
// such cell, so the line is left out: (10, 10) gets two lines instead of four, while cells on the
// left and top borders still get all four.
TEST_F(Fill, TheFifthToolGivesNoLinesToSidesOnTheRightAndBottomBorder) {
    struct Case {
        int x, y;
        std::set<Line> lines;
    };
    const Case cases[] = {
        {1,
         4,
         {{grid::Left_Edge_Line, 1, 4, 7},
          {grid::Top_Edge_Line, 1, 4, 7},
          {grid::Left_Edge_Line, 2, 4, 7},
          {grid::Top_Edge_Line, 1, 5, 7}}},
        {4,
         1,
         {{grid::Left_Edge_Line, 4, 1, 7},
          {grid::Top_Edge_Line, 4, 1, 7},
          {grid::Left_Edge_Line, 5, 1, 7},
          {grid::Top_Edge_Line, 4, 2, 7}}},
        {10,
         4,
         {{grid::Left_Edge_Line, 10, 4, 7},
          {grid::Top_Edge_Line, 10, 4, 7},
          {grid::Top_Edge_Line, 10, 5, 7}}},
        {4,
         10,
         {{grid::Left_Edge_Line, 4, 10, 7},
          {grid::Top_Edge_Line, 4, 10, 7},
          {grid::Left_Edge_Line, 5, 10, 7}}},
        {10, 10, {{grid::Left_Edge_Line, 10, 10, 7}, {grid::Top_Edge_Line, 10, 10, 7}}},
    };
    for (const Case& c : cases) {
        fresh_design(m, 10, 10);
        m.ADD_Punto_FAST(grid::Full, c.x, c.y, 3);
        Current_Colour = 7;
        Relleno(m).Fill_Tool_Five(c.x, c.y);
        EXPECT_EQ(lines_in(m), c.lines) << "cross at " << c.x << "," << c.y;
    }
}

// An area with a hole, a cell of the same colour touching it only at a corner, one cut off by
// colour 126, cells of the design's own colour 126 and lines already there. Every side of the
// area that borders a cell without its colour gets a line; nothing else changes, and the
// colour-126 stitches survive.
TEST_F(Fill, TheFifthToolOutlinesEverySideOfTheAreaAndKeepsEveryColour) {
    draw(m, {"..........", ".3333.....", ".3..3#....", ".3333#3...", "....3##...", "....333...",
             ".......3..", "..........", "..#.......", ".........."});
    // Marks the cells to be outlined. (7, 4) and (8, 7) also have colour 3 but stay out: the first
    // is cut off, the second touches the area at a corner.
    const char* area[] = {"..........", ".AAAA.....", ".A..A.....",
                          ".AAAA.....", "....A.....", "....AAA..."};
    m.ADD_Punto_FAST(grid::Back_Diagonal, 3, 3, 2);
    m.ADD_Punto_FAST(grid::Top_Edge_Line, 9, 9, 5);
    m.Undo_Reset();
    const auto before = picture(m, 10, 10);
    // Starting from the lines already drawn makes the final comparison cover them as well.
    std::set<Line> expected = lines_in(m);

    Current_Colour = 8;
    Relleno(m).Fill_Tool_Five(2, 2);

    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 10; ++x) {
            if (area[y - 1][x - 1] != 'A') continue;
            // A neighbour of colour 3 that shares a side belongs to the area by definition, so its
            // colour alone decides. The area stays clear of the grid's borders, so these reads
            // stay inside.
            const auto other = [&](int nx, int ny) { return m.Lee_Punto(grid::Full, nx, ny) != 3; };
            if (other(x - 1, y)) expected.insert({grid::Left_Edge_Line, x, y, 8});
            if (other(x + 1, y)) expected.insert({grid::Left_Edge_Line, x + 1, y, 8});
            if (other(x, y - 1)) expected.insert({grid::Top_Edge_Line, x, y, 8});
            if (other(x, y + 1)) expected.insert({grid::Top_Edge_Line, x, y + 1, 8});
        }
    EXPECT_EQ(picture(m, 10, 10), before);
    EXPECT_EQ(lines_in(m), expected);
    EXPECT_TRUE(expected.count({grid::Left_Edge_Line, 6, 3, 8})) << "the side facing colour 126";

    // An area of colour 126 is outlined like any other.
    Current_Colour = 4;
    // The four cells of colour 126 share an edge with the first area at (6, 3), so the line there
    // changes from colour 8 to 4.
    Relleno(m).Fill_Tool_Five(6, 4);
    EXPECT_EQ(picture(m, 10, 10), before);
    EXPECT_TRUE(lines_in(m).count({grid::Left_Edge_Line, 6, 3, 4}));
    EXPECT_TRUE(lines_in(m).count({grid::Left_Edge_Line, 8, 5, 4}));
}

// Neither a triangle nor an empty cell counts as a cross to outline. The journal proves that
// nothing was written, while the palette is synchronised once per call.
TEST_F(Fill, TheFifthToolFromACellWithoutACrossOnlySynchronisesThePalette) {
    m.ADD_Punto_FAST(grid::Upper_Left, 3, 3, 4);
    m.Undo_Reset();
    int synced = 0;
    Relleno r(m);
    r.hooks().Sincroniza_Paletas = [&] { ++synced; };
    Current_Colour = 7;
    r.Fill_Tool_Five(3, 3);
    r.Fill_Tool_Five(6, 6);
    EXPECT_EQ(synced, 2);
    EXPECT_EQ(m.journal().length(), 0u);
    EXPECT_EQ(m.Lee_Punto(grid::Upper_Left, 3, 3), 4);
}

// Stops the tool in its first pass, at the end of that pass and during the second, and checks each
// time that the crosses keep their colours.
TEST_F(Fill, EscDuringTheFifthToolLeavesTheAreaAsItWas) {
    platform::event_loop::set_slice(milliseconds(0));
    // Columns 2 to 5 of rows 3 to 5. With the extra cross at (8, 8) the grid holds 13.
    const std::initializer_list<const char*> block = {"", "", ".3333", ".3333", ".3333"};
    struct Case {
        int stop_at_yield;
        bool some_lines;
    };
    // 12 cells: the marking pass yields 11 times, then the tracing pass begins.
    for (const Case c : {Case{1, false}, Case{11, false}, Case{13, true}}) {
        fresh_design(m, 10, 10);
        draw(m, block);
        m.ADD_Punto_FAST(grid::Full, 8, 8, 126);
        m.Undo_Reset();
        Current_Colour = 7;
        int yields = 0;
        Relleno r(m);
        r.hooks().Yield = [&] {
            if (++yields == c.stop_at_yield) Stop_Requested = true;
        };
        r.Fill_Tool_Five(3, 4);
        EXPECT_EQ(picture(m, 10, 10)[3], ".3333.....") << "stopped at yield " << c.stop_at_yield;
        EXPECT_EQ(full_crosses(), 13);
        EXPECT_EQ(m.Lee_Punto(grid::Full, 8, 8), 126);
        // Yields 1 and 11 come before any line is drawn; by yield 13 the tracing has begun, and
        // its lines go back in one undo.
        EXPECT_EQ(!lines_in(m).empty(), c.some_lines);
        if (c.some_lines) {
            m.Undo();
            EXPECT_TRUE(lines_in(m).empty());
            EXPECT_EQ(full_crosses(), 13);
        }

        // The next run starts afresh and outlines the whole area.
        Stop_Requested = false;
        r.hooks().Yield = {};
        m.Undo_Reset();
        r.Fill_Tool_Five(3, 4);
        // Four lines each along the top and bottom, three each along the left and right.
        EXPECT_EQ(lines_in(m).size(), 4u + 4u + 3u + 3u);
    }
}
