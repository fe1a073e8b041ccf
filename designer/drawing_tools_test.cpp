/*
 * Each shape test makes a drag from two corner cells, commits it through a plot callback and looks
 * at what came out at two levels. The callback keeps the raw float points in call order and also
 * writes them into a real grid model, so what a shape emits and how the grid rounds it can be
 * checked apart. Tests about the area covered go through `draw` and compare sets of cells; those
 * about point counts, order or return values use a canvas directly. The tool table and the label
 * texts are checked without a grid.
 */
#include "designer/drawing_tools.h"

#include "grid/grid_model.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using designer::Drag_Corners;

namespace {

using Cells = std::set<std::pair<int, int>>;

// The cells a shape lands on when written into a grid, as the window writes it.
struct Canvas {
    grid::Grid_Model grid;
    std::vector<std::pair<float, float>> points;
    // The lambda holds this canvas's address, so a canvas must stay where it was built: a copy's
    // `plot` would still write into the first one. That is why `draw` hands back cells and not the
    // canvas.
    designer::Plot plot = [this](float x, float y) {
        points.emplace_back(x, y);
        grid.ADD_Punto_FAST(1, x, y, 3);
    };

    // The side must reach the largest coordinate a test draws; the default 30 covers the drags
    // here up to 29.
    explicit Canvas(int side = 30) {
        grid.set_Ancho(side);
        grid.set_Alto(side);
    }
    // A set forgets order and repeats, so a cell plotted twice counts once; `points` keeps both.
    // Cells are counted from 1, hence the inclusive bounds.
    Cells cells() const {
        Cells out;
        for (int x = 1; x <= grid.Ancho(); ++x)
            for (int y = 1; y <= grid.Alto(); ++y)
                if (!grid.Punto_Free(x, y)) out.insert({x, y});
        return out;
    }
};

// `start` puts both corners on the first cell, so `second` has to follow it or the end corner
// would be lost.
Drag_Corners drag(int x1, int y1, int x2, int y2) {
    Drag_Corners d;
    d.start(x1, y1);
    d.second(x2, y2);
    return d;
}

enum class Shape { Rectangle, Filled_Rectangle, Line, Ellipse, Filled_Ellipse };

// The result of `Commit_Line` is dropped here, so a line on a single cell shows up only as an
// empty set.
Cells draw(Shape shape, int x1, int y1, int x2, int y2, int side = 30) {
    Canvas c(side);
    Drag_Corners d = drag(x1, y1, x2, y2);
    switch (shape) {
    case Shape::Rectangle:
        designer::Commit_Rectangle(d, false, c.plot);
        break;
    case Shape::Filled_Rectangle:
        designer::Commit_Rectangle(d, true, c.plot);
        break;
    case Shape::Line:
        designer::Commit_Line(d, c.plot);
        break;
    case Shape::Ellipse:
        designer::Commit_Ellipse(d, false, c.plot);
        break;
    case Shape::Filled_Ellipse:
        designer::Commit_Ellipse(d, true, c.plot);
        break;
    }
    return c.cells();
}

} // namespace

TEST(ToolTable, DispatchesByDecadeAndIgnoresOthers) {
    designer::Tool_Table table;
    std::vector<std::string> calls;
    const auto record = [&](std::string name) {
        // `name` is captured by value because the parameter is gone once `record` returns, while
        // `calls` is shared by all the handlers.
        return [&calls, name](int button, int x, int y) {
            calls.push_back(name + std::to_string(button) + ":" + std::to_string(x) + "," +
                            std::to_string(y));
        };
    };
    table.set(0, {record("pen-press"), record("pen-move"), {}});
    table.set(200, {{}, {}, record("centre-up")});
    table.dispatch(5, designer::Mouse_Phase::Press, 1, 2, 3);
    table.dispatch(9, designer::Mouse_Phase::Move, 2, 4, 5);
    table.dispatch(9, designer::Mouse_Phase::Release, 1, 4, 5); // the pen has no release
    table.dispatch(201, designer::Mouse_Phase::Release, 1, 6, 7);
    table.dispatch(209, designer::Mouse_Phase::Press, 1, 6, 7);
    // None of these may reach a handler. 0 is refused although the tool with code 0 is registered,
    // since its values begin at 1. -1 needs the same care, as -1 / 10 truncates to 0. 210 has a
    // slot but no tool, and 260 would index past the last slot, 25.
    for (int value : {0, 10, 15, 61, 199, 210, 260, -1})
        table.dispatch(value, designer::Mouse_Phase::Press, 1, 1, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pen-press1:2,3", "pen-move2:4,5", "centre-up1:6,7"}));
    EXPECT_TRUE(table.has(0));
    EXPECT_FALSE(table.has(10));
    table.set(15, {record("bad"), {}, {}}); // not a tool code
    table.dispatch(15, designer::Mouse_Phase::Press, 1, 1, 1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Shapes, OneCellPressAndRelease) {
    const Cells one = {{4, 6}};
    EXPECT_EQ(draw(Shape::Rectangle, 4, 6, 4, 6), one);
    EXPECT_EQ(draw(Shape::Filled_Rectangle, 4, 6, 4, 6), one);
    EXPECT_EQ(draw(Shape::Ellipse, 4, 6, 4, 6), one);
    EXPECT_EQ(draw(Shape::Filled_Ellipse, 4, 6, 4, 6), one);
    Canvas c;
    Drag_Corners d = drag(4, 6, 4, 6);
    EXPECT_FALSE(designer::Commit_Line(d, c.plot));
    EXPECT_TRUE(c.points.empty());
}

TEST(Shapes, LinesTakeTheNearestCellWithHalvesToEven) {
    Canvas c;
    Drag_Corners d = drag(1, 1, 5, 3);
    EXPECT_TRUE(designer::Commit_Line(d, c.plot));
    // The longer axis is X with 4 steps, so Y grows by 2 / 4 = 0.5 a step. Halves are exact in a
    // float, which allows comparing with plain equality.
    const std::vector<std::pair<float, float>> points = {
        {1, 1}, {2, 1.5f}, {3, 2}, {4, 2.5f}, {5, 3}};
    EXPECT_EQ(c.points, points);
    // 1.5 and 2.5 both land on row 2; rounding halves up would put the fourth cell on row 3.
    EXPECT_EQ(c.cells(), (Cells{{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}));
    EXPECT_EQ(draw(Shape::Line, 10, 5, 14, 5),
              (Cells{{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}}));
    EXPECT_EQ(draw(Shape::Line, 3, 3, 6, 6), (Cells{{3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    EXPECT_EQ(draw(Shape::Line, 2, 9, 3, 1).size(), 9u); // mostly vertical: one per row
}

TEST(Shapes, ReversedDragsGiveTheSameCells) {
    for (Shape s : {Shape::Rectangle, Shape::Filled_Rectangle, Shape::Line, Shape::Ellipse,
                    Shape::Filled_Ellipse}) {
        // The second drag runs right and upwards, so its corners must be ordered on each axis
        // separately, not swapped as a pair.
        for (auto [x1, y1, x2, y2] : {std::array{3, 4, 17, 11}, std::array{2, 20, 9, 3},
                                      std::array{5, 5, 25, 6}, std::array{1, 1, 4, 29}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(s) << ": " << x1 << "," << y1
                                            << " - " << x2 << "," << y2);
            EXPECT_EQ(draw(s, x1, y1, x2, y2), draw(s, x2, y2, x1, y1));
            // Without this, two empty results would pass as equal.
            EXPECT_FALSE(draw(s, x1, y1, x2, y2).empty());
        }
    }
}

TEST(Shapes, RectanglesOutlinedOrFilledWithinTheirCorners) {
    const Cells outline = draw(Shape::Rectangle, 2, 3, 5, 6);
    // The box is 4 by 4 cells, 16 in all, less the 2 by 2 inside.
    EXPECT_EQ(outline.size(), 12u);
    EXPECT_FALSE(outline.contains({3, 4}));
    EXPECT_TRUE(outline.contains({5, 6}));
    const Cells filled = draw(Shape::Filled_Rectangle, 2, 3, 5, 6);
    EXPECT_EQ(filled.size(), 16u);
    for (auto [x, y] : filled) {
        EXPECT_GE(x, 2);
        EXPECT_LE(x, 5);
        EXPECT_GE(y, 3);
        EXPECT_LE(y, 6);
    }
}

TEST(Shapes, EllipsesStayInTheirBoxAndTouchItsSides) {
    for (bool filled : {false, true}) {
        const Cells cells = draw(filled ? Shape::Filled_Ellipse : Shape::Ellipse, 3, 4, 13, 10);
        // The starting extremes lie outside the 30-cell grid, so a shape that drew nothing fails
        // the checks below.
        int left = 99, right = 0, top = 99, bottom = 0;
        for (auto [x, y] : cells) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        EXPECT_EQ(left, 3);
        EXPECT_EQ(right, 13);
        EXPECT_EQ(top, 4);
        EXPECT_EQ(bottom, 10);
        EXPECT_EQ(cells.contains({8, 7}), filled); // the centre
    }
}

TEST(Shapes, EllipseAngleStepFollowsTheHeightAlone) {
    struct Case {
        int height;
        int width;
        double step;
    };
    // Heights 200 and 201 sit on either side of a change of step, and the widths vary against them
    // to show that they have no say.
    for (const Case& c : {Case{100, 3, 1.0}, Case{150, 900, 0.5}, Case{200, 10, 0.5},
                          Case{201, 1, 0.25}, Case{201, 600, 0.25}, Case{0, 40, 1.0}}) {
        EXPECT_EQ(designer::Ellipse_Angle_Step(c.height), c.step) << c.height;
        Canvas canvas(1000);
        Drag_Corners d = drag(1, 1, 1 + c.width, 1 + c.height);
        designer::Commit_Ellipse(d, false, canvas.plot);
        // Points are counted, not cells, because neighbouring angles often share a cell. The walk
        // includes both 0 and 360 degrees: a step of 0.5 gives 720 + 1 points.
        EXPECT_EQ(canvas.points.size(), static_cast<std::size_t>(360 / c.step) + 1) << c.height;
    }
}

TEST(Shapes, FilledEllipseFillsOneChordPerAngle) {
    Canvas c;
    Drag_Corners d = drag(1, 1, 5, 5);
    designer::Commit_Ellipse(d, true, c.plot);
    // Angle 0 is the right end: one cell at the centre row; angle 90 the whole middle column.
    EXPECT_EQ(c.points.front(), (std::pair<float, float>{5, 3}));
    EXPECT_EQ(c.cells().count({3, 1}), 1u);
    EXPECT_EQ(c.cells().count({3, 5}), 1u);
    // The corner is about 2.8 cells from the centre (3, 3), beyond the radius of 2.
    EXPECT_EQ(c.cells().count({1, 1}), 0u);
}

TEST(Labels, ReadAsTheWindowShowsThem) {
    EXPECT_EQ(designer::Cell_Label(12, 7), QStringLiteral("12 , 7"));
    EXPECT_EQ(designer::Size_Label(14, 9, 10, 7), QStringLiteral("14 , 9 (4,2)"));
    EXPECT_EQ(designer::Size_Label(10, 7, 10, 7), QStringLiteral("10 , 7 (0,0)"));
    EXPECT_EQ(designer::Count_Label(10, 7, 10, 7), QStringLiteral("10 , 7 (1,1)"));
    // Dragging left still counts upwards, with both end cells included: |6 - 10| + 1 = 5 and |9 -
    // 7| + 1 = 3.
    EXPECT_EQ(designer::Count_Label(6, 9, 10, 7), QStringLiteral("6 , 9 (5,3)"));
    EXPECT_EQ(designer::Offset_Label(14, 9, 10, 7), QStringLiteral("-4 , -2"));
    EXPECT_EQ(designer::Block_Label(3, 4, 9, 4), QStringLiteral("3 , 4 (9 X 4)"));
    EXPECT_EQ(designer::Size_Zoom_Label(120, 80, 9), QStringLiteral("120,80 Z=9"));
}
