/*
 * Checks the isolated-stitch clean-up from two sides: what it does to the cells, and what it tells
 * the window. The first test runs a table of small pictures, each on a new 10 by 10 model, and
 * compares picture, count, saved flag and journal, then undoes the change. The second fills the
 * window hooks with lambdas that append to one log, so the order of the calls is tested along with
 * their values. Both touch program-wide state such as Design_Saved and reset it at their end.
 */
#include "designer/stray_stitches.h"

#include "designer/fill_test_support.h"
#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace designer;
using namespace designer::fill_testing;

namespace {

using Picture = std::vector<std::string>;

// An initializer_list only refers to its elements. The array behind this one lives as long as the
// program, so a Case can copy the list without copying the rows.
const std::initializer_list<const char*> All_Four = {
    "4444444444", "4444444444", "4444444444", "4444444444", "4444444444",
    "4444444444", "4444444444", "4444444444", "4444444444", "4444444444"};

// One row of the table. The design lists rows from the top and may stop early or hold short rows,
// the rest staying empty, while the expected picture spells out the full ten by ten. The extra
// step runs after the drawing and may be empty, as may the final check.
struct Case {
    const char* name;
    std::initializer_list<const char*> design;
    std::function<void(grid::Grid_Model&)> extra; // stitches a picture cannot show
    Picture after;
    int changed;
    std::function<void(const grid::Grid_Model&)> check; // what the picture cannot show
};

} // namespace

// Edges and corners need not share a colour. In the faulty checkerboard the 3 at (5, 5) has four
// 2s at its edges and four 7s at its corners, so it becomes 7; in the intact one the centre is
// already 7 and nothing is written. Of two touching strays each has the other as an edge
// neighbour, 3 against three 4s, so neither qualifies. A half stitch reads as 0 in the full-cross
// layer: among 4s that differs from the corners and is filled, among empty cells it equals them
// and stays.
TEST(Stray_Stitches, CleansTheDesignInOnePass) {
    const Case cases[] = {
        {"crosses and holes on the border are never changed",
         {"...3......", "..........", "..........", "..........", "3........3", "..........",
          "..........", "..........", "..........", "......3..."},
         {},
         {"...3......", "..........", "..........", "..........", "3........3", "..........",
          "..........", "..........", "..........", "......3..."},
         0,
         {}},
        {"a hole on the border of an area is not filled",
         All_Four,
         [](grid::Grid_Model& m) {
             // One hole on each side, as x then y counted from 1: left, right, top and bottom. The
             // first element names the pair type, which lets the others be bare braces.
             for (const auto& [x, y] : {std::pair{1, 5}, {10, 6}, {4, 1}, {7, 10}})
                 m.ADD_Punto_FAST(grid::Full, x, y, 0);
         },
         {"444.444444", "4444444444", "4444444444", "4444444444", ".444444444", "444444444.",
          "4444444444", "4444444444", "4444444444", "444444.444"},
         0,
         {}},
        {"a lone cross is removed",
         {"", "", "", "", "....3"},
         {},
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         1,
         {}},
        {"a hole in an area of one colour is filled",
         {"", "", "", "...444", "...4.4", "...444"},
         {},
         {"..........", "..........", "..........", "...444....", "...444....", "...444....",
          "..........", "..........", "..........", ".........."},
         1,
         {}},
        {"a cell breaking a checkerboard takes the corners' colour",
         {"", "", "..72727", "..27272", "..72327", "..27272", "..72727"},
         {},
         {"..........", "..........", "..72727...", "..27272...", "..72727...", "..27272...",
          "..72727...", "..........", "..........", ".........."},
         1,
         {}},
        {"a checkerboard without a fault is left alone",
         {"", "", "..72727", "..27272", "..72727", "..27272", "..72727"},
         {},
         {"..........", "..........", "..72727...", "..27272...", "..72727...", "..27272...",
          "..72727...", "..........", "..........", ".........."},
         0,
         {}},
        {"two touching strays are both kept",
         {"4444444444", "4444444444", "4444444444", "4444444444", "4444334444", "4444444444",
          "4444444444", "4444444444", "4444444444", "4444444444"},
         {},
         {"4444444444", "4444444444", "4444444444", "4444444444", "4444334444", "4444444444",
          "4444444444", "4444444444", "4444444444", "4444444444"},
         0,
         {}},
        {"a half stitch inside an area becomes a cross of the area",
         All_Four,
         [](grid::Grid_Model& m) { m.ADD_Punto_FAST(grid::Upper_Left, 5, 5, 6); },
         {"4444444444", "4444444444", "4444444444", "4444444444", "4444444444", "4444444444",
          "4444444444", "4444444444", "4444444444", "4444444444"},
         1,
         [](const grid::Grid_Model& m) { EXPECT_EQ(m.Lee_Punto(grid::Upper_Left, 5, 5), 0); }},
        {"a half stitch alone in an empty area stays",
         {},
         [](grid::Grid_Model& m) { m.ADD_Punto_FAST(grid::Upper_Left, 5, 5, 6); },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         0,
         [](const grid::Grid_Model& m) { EXPECT_EQ(m.Lee_Punto(grid::Upper_Left, 5, 5), 6); }},
        {"lines are neither tested nor removed",
         {"", "", "", "", "....3"},
         [](grid::Grid_Model& m) {
             // The three lines lie on the stray itself, on an empty cell away from it, and on the
             // cell just below it. That last one would keep the stray in place if lines counted as
             // neighbours.
             m.ADD_Punto_FAST(grid::Top_Edge_Line, 5, 5, 2);
             m.ADD_Punto_FAST(grid::Back_Diagonal, 7, 7, 9);
             m.ADD_Punto_FAST(grid::Left_Edge_Line, 5, 6, 8);
         },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         1,
         [](const grid::Grid_Model& m) {
             EXPECT_EQ(m.Lee_Punto(grid::Top_Edge_Line, 5, 5), 2);
             EXPECT_EQ(m.Lee_Punto(grid::Back_Diagonal, 7, 7), 9);
             EXPECT_EQ(m.Lee_Punto(grid::Left_Edge_Line, 5, 6), 8);
         }},
        // Cells changed earlier in the scan are read with their new colour: once the left pair is
        // gone, the centre no longer has four equal corners.
        {"the scan works in place",
         {"", "", "", "....1.1", "", "....1.1"},
         {},
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         4,
         {}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid::Grid_Model m;
        fresh_design(m, 10, 10);
        draw(m, c.design);
        if (c.extra) c.extra(m);
        // Drops the entries of the drawing, so that the journal starts empty for the call under
        // test.
        m.Undo_Reset();
        // Taken after the extra stitches, since this is the state a later Undo must bring back.
        const Picture before = picture(m, 10, 10);

        // In the in-place case the strays at (5, 4) and (5, 6) go first. At (6, 5) the corners
        // then read 0 on the left and 1 on the right, so it is skipped, and the two strays of
        // column 7 make the count 4. Reading the old colours would give 5, as the centre would see
        // four corners of 1.
        EXPECT_EQ(Elimina_Puntos_Sueltos(m), c.changed);
        EXPECT_EQ(picture(m, 10, 10), c.after);
        // Holds for unchanged designs only if the flag was true before the call, because the
        // clean-up clears it but never sets it.
        EXPECT_EQ(Design_Saved, c.changed == 0);
        // Each changed cell leaves exactly one journal entry, also when its new colour is 0.
        EXPECT_EQ(m.journal().length(), static_cast<std::size_t>(c.changed));
        if (c.check) c.check(m);
        if (c.changed != 0) {
            // A single Undo must take back the whole pass, for instance all four cells of the
            // in-place case.
            m.Undo();
            EXPECT_EQ(picture(m, 10, 10), before);
        }
    }
    reset_program_state();
}

TEST(Stray_Stitches, ShowsItsProgressAndRedrawsOnlyWhenSomethingChanged) {
    grid::Grid_Model m;
    // With 25 columns the scan covers 2 to 24, so progress is due at columns 10 and 20 only.
    fresh_design(m, 25, 10);
    std::vector<std::string> log;
    Window_Hooks hooks;
    hooks.Espera_Visible = [&](bool visible, int text) {
        // Notes whether the pointer is busy at the moment of the call. The expected entries carry
        // no " busy", which pins the order: the panel shows before the pointer turns busy and
        // hides after it is normal again.
        log.push_back("wait " + std::to_string(visible) + " " + std::to_string(text) +
                      (platform::event_loop::is_busy() ? " busy" : ""));
    };
    hooks.Barra_Range = [&](int min, int max) {
        log.push_back("range " + std::to_string(min) + " " + std::to_string(max));
    };
    hooks.Barra_Value = [&](int v) { log.push_back("value " + std::to_string(v)); };
    hooks.Barra_Caption = [&](const QString& c) { log.push_back("caption " + c.toStdString()); };
    // Answers with the caption word for number 87 alone, so asking for another text would show up
    // as "?" in the log.
    hooks.Lee = [](int n) { return n == 87 ? QStringLiteral("corrected") : QStringLiteral("?"); };
    hooks.Enable_Undo = [&](bool) { log.push_back("undo on"); };
    hooks.Refresh = [&] { log.push_back("refresh"); };

    // Nothing to clean: the journal is emptied all the same and Undo enabled, but no redraw.
    m.ADD_Punto_FAST(grid::Full, 1, 1, 5);
    // The cross at (1, 1) is on the border and is not visited. For (2, 2) it is one corner of 5
    // against three of 0, so that cell is skipped too.
    EXPECT_EQ(Elimina_Puntos_Sueltos(m, hooks), 0);
    EXPECT_EQ(m.journal().length(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"wait 1 85", "range 0 25", "value 1", "undo on",
                                             "value 10", "caption 0 corrected", "value 20",
                                             "caption 0 corrected", "caption ", "wait 0 0"}));
    EXPECT_TRUE(Design_Saved);
    EXPECT_FALSE(platform::event_loop::is_busy());

    // Strays in columns 5 and 15: the counts after columns 10 and 20.
    log.clear();
    m.ADD_Punto_FAST(grid::Full, 5, 5, 3);
    m.ADD_Punto_FAST(grid::Full, 15, 5, 3);
    EXPECT_EQ(Elimina_Puntos_Sueltos(m, hooks), 2);
    // The empty caption clears the bar before the panel hides, and the redraw follows once the
    // panel is gone.
    EXPECT_EQ(log,
              (std::vector<std::string>{"wait 1 85", "range 0 25", "value 1", "undo on", "value 10",
                                        "caption 1 corrected", "value 20", "caption 2 corrected",
                                        "caption ", "wait 0 0", "refresh"}));
    EXPECT_FALSE(Design_Saved);
    reset_program_state();
}
