#include "designer/flood_fill.h"

#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "platform/event_loop.h"

#include <algorithm>

namespace designer {

namespace {

namespace fill_text {
constexpr int Tool_Five_Wait = 103; // wait panel of the fifth tool
constexpr int Fill_Wait = 111;      // wait panel of the flood fill
constexpr int Bar_Caption = 112;    // progress-bar caption during both
} // namespace fill_text

// Between yields the fills visit this many points (a few microseconds of work), so that asking
// the clock is not what a large fill spends its time on.
constexpr int Points_Per_Yield = 256;

bool running = false;

// What a fill knows about a point, beside the stack's Waiting bit. Each fill has its own marks.
namespace mark {
// The flood fill has painted the point, or found it outside the area: it is not read again
// during the run. Painting never gives a cell the area's colour, so neither can change.
constexpr std::uint8_t Settled = 1;
// The fifth tool: the point belongs to the area and has not been traced yet.
constexpr std::uint8_t In_Area = 1;
// The fifth tool: the point's cell lacks the area's colour and is not read again.
constexpr std::uint8_t Outside = 2;
} // namespace mark

// Marks a run as going on for its lifetime.
class Running_Guard {
public:
    Running_Guard() { running = true; }
    ~Running_Guard() { running = false; }
    Running_Guard(const Running_Guard&) = delete;
    Running_Guard& operator=(const Running_Guard&) = delete;
};

// The colour the fills look at: that of the cell's full cross, 0 for a cell without one and for
// one outside the grid.
int region_of(const grid::Grid_Model& grid, int x, int y) {
    return grid.Lee_Punto(grid::Full, x, y);
}

} // namespace

bool Fill_Running() {
    return running;
}

void Fill_Stack::Reset(int width, int height) {
    width_ = std::clamp(width, 0, 1000);
    height_ = std::clamp(height, 0, 1000);
    top_ = 0;
    const std::size_t points = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    marks_.assign(points, 0);
    if (entries_.size() < points) entries_.resize(points);
}

Relleno::Relleno(grid::Grid_Model& grid, Window_Hooks hooks)
    : grid_(grid), hooks_(std::move(hooks)) {}

void Relleno::Fill_Run(Fill_Kind kind, int X, int Y) {
    if (Fill_Running()) return;
    const Running_Guard guard;

    platform::event_loop::set_busy(true);
    grid_.Undo_Reset();
    hooks_.wait(true,
                kind == Fill_Kind::Tool_Five ? fill_text::Tool_Five_Wait : fill_text::Fill_Wait);
    hooks_.caption(hooks_.text(fill_text::Bar_Caption));
    hooks_.enable_controls(false);

    // The ending steps always run, so the window never stays disabled behind a failed fill.
    const auto finish = [this] {
        hooks_.wait(false, 0);
        hooks_.caption(QString());
        hooks_.enable_controls(true);
        Stop_Requested = false;
        platform::event_loop::set_busy(false);
        hooks_.refresh();
    };
    try {
        run(kind, X, Y);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Relleno::Fill_8_Neighbours(int X, int Y) {
    if (Fill_Running()) return;
    const Running_Guard guard;
    run(Fill_Kind::Eight_Neighbours, X, Y);
}

void Relleno::Fill_4_Neighbours(int X, int Y) {
    if (Fill_Running()) return;
    const Running_Guard guard;
    run(Fill_Kind::Four_Neighbours, X, Y);
}

void Relleno::Fill_Tool_Five(int X, int Y) {
    if (Fill_Running()) return;
    const Running_Guard guard;
    run(Fill_Kind::Tool_Five, X, Y);
}

void Relleno::run(Fill_Kind kind, int X, int Y) {
    // An Esc pressed before the run belongs to no fill.
    Stop_Requested = false;
    start_yielding();
    switch (kind) {
    case Fill_Kind::Four_Neighbours:
        flood<false>(X, Y);
        break;
    case Fill_Kind::Eight_Neighbours:
        flood<true>(X, Y);
        break;
    case Fill_Kind::Tool_Five:
        tool_five(X, Y);
        break;
    }
}

// The fill bounds are the design's size; a header larger than the grid must not let a fill
// wander through cells that do not exist and come back into the grid elsewhere.
bool Relleno::reset_stack() {
    stack_.Reset(std::min<int>(Current_Header.Width, grid_.Ancho()),
                 std::min<int>(Current_Header.Height, grid_.Alto()));
    return stack_.width() > 0 && stack_.height() > 0;
}

void Relleno::start_yielding() {
    yield_stride_ = platform::event_loop::slice().count() <= 0 ? 1 : Points_Per_Yield;
    until_yield_ = yield_stride_;
}

void Relleno::yield() {
    if (hooks_.Yield)
        hooks_.Yield();
    else
        platform::event_loop::yield();
}

// Depth first from (X0, Y0): every cell of the start cell's full-cross colour that is connected
// to it through 4 (or 8) neighbours becomes a full cross of Current_Colour. A point waits only
// while it holds the area's colour, and each waits once, so every point taken off the stack is
// painted.
//
// This is the stack's Push_Fill_Point and Pop_Fill_Point with the colour of a neighbour read only
// when its marks do not already settle it, written out over local copies of the stack and the
// marks: a large fill spends its time here.
template <bool Eight> void Relleno::flood(int X0, int Y0) {
    const int colour = Current_Colour;
    const int target = region_of(grid_, X0, Y0);
    // Painting an area in its own colour changes nothing.
    if (target == colour || !reset_stack() || !stack_.Push_Fill_Point(X0, Y0)) return;

    const int width = stack_.width_, height = stack_.height_;
    // The cells are read in place; the bounds lie inside the grid's storage, or the grid refuses
    // this read of their far corner as it would refuse any of them.
    region_of(grid_, width, height);
    const grid::Cell_Grid& cells = grid_.cells();
    const std::uint8_t* const cell_1_1 = cells.cell(1, 1);
    const std::size_t stored_rows = static_cast<std::size_t>(cells.rows());
    std::uint8_t* const marks = stack_.marks_.data();
    Fill_Point* const entries = stack_.entries_.data();
    std::size_t top = stack_.top_;

    // (x, y) is inside the bounds and `at` the index of its marks.
    const auto consider = [&](int x, int y, std::size_t at) {
        std::uint8_t& m = marks[at];
        if (m != 0) return; // waiting or settled
        const std::uint8_t* cell = cell_1_1 + (static_cast<std::size_t>(x - 1) * stored_rows +
                                               static_cast<std::size_t>(y - 1)) *
                                                  grid::Cell_Bytes;
        if (grid::read_stitch(cell, grid::Full) == target) {
            m = Fill_Stack::Waiting;
            entries[top++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        } else {
            m = mark::Settled;
        }
    };
    const std::size_t column = static_cast<std::size_t>(height);
    for (;;) {
        const Fill_Point point = entries[--top];
        const int x = point.X, y = point.Y;
        const std::size_t at =
            static_cast<std::size_t>(x - 1) * column + static_cast<std::size_t>(y - 1);
        grid_.ADD_Punto_FAST(grid::Full, x, y, colour);
        marks[at] = mark::Settled; // no longer waiting, and painted
        const bool up = y > 1;
        const bool down = y < height;
        const bool left = x > 1;
        const bool right = x < width;
        if constexpr (Eight) {
            if (left && up) consider(x - 1, y - 1, at - column - 1);
            if (up) consider(x, y - 1, at - 1);
            if (right && up) consider(x + 1, y - 1, at + column - 1);
            if (right) consider(x + 1, y, at + column);
            if (right && down) consider(x + 1, y + 1, at + column + 1);
            if (down) consider(x, y + 1, at + 1);
            if (left && down) consider(x - 1, y + 1, at - column + 1);
            if (left) consider(x - 1, y, at - column);
        } else {
            if (up) consider(x, y - 1, at - 1);
            if (right) consider(x + 1, y, at + column);
            if (down) consider(x, y + 1, at + 1);
            if (left) consider(x - 1, y, at - column);
        }
        if (top == 0) break;
        if (yield_due()) {
            stack_.top_ = top;
            yield();
            if (Stop_Requested) break;
        }
    }
    stack_.top_ = top;
}

// Two passes over the area of the start cell's full-cross colour. The first marks the area
// (4-connected) in the stack's marks; the second walks it again from the start cell, writes an
// edge line on every side where the neighbour lacks the area's colour and takes each point's mark
// off as it goes. Nothing of the design stands in for the marks, so the design's own stitches of
// every colour survive, and a run stopped during either pass leaves no trace but the lines
// already written.
void Relleno::tool_five(int X0, int Y0) {
    const int line = Current_Colour;
    hooks_.sync_palettes();
    const int region = region_of(grid_, X0, Y0);
    if (region == 0 || !reset_stack()) return;

    // Marking pass: a 4-neighbour fill that marks instead of painting.
    if (!stack_.Push_Fill_Point(X0, Y0)) return;
    const auto consider_unmarked = [&](int x, int y) {
        if (!stack_.Inside(x, y)) return;
        std::uint8_t& marks = stack_.Marks(x, y);
        if (marks != 0) return; // waiting, marked or outside the area
        if (region_of(grid_, x, y) == region)
            stack_.Push_Fill_Point(x, y);
        else
            marks = mark::Outside;
    };
    for (;;) {
        const Fill_Point point = stack_.Entry(stack_.Pop_Fill_Point());
        const int x = point.X, y = point.Y;
        stack_.Marks(x, y) |= mark::In_Area;
        consider_unmarked(x, y - 1);
        consider_unmarked(x + 1, y);
        consider_unmarked(x, y + 1);
        consider_unmarked(x - 1, y);
        if (stack_.Fill_Top() == 0) break;
        if (yield_due()) {
            yield();
            if (Stop_Requested) return;
        }
    }

    // Tracing pass, on the stack the marking pass has emptied. Every marked cell holds the area's
    // colour, so a side needs a line exactly where the neighbour's full cross is not of that
    // colour.
    stack_.Push_Fill_Point(X0, Y0);
    const auto marked = [&](int x, int y) {
        return stack_.Inside(x, y) && (stack_.Marks(x, y) & mark::In_Area) != 0;
    };
    const auto consider_marked = [&](int x, int y) {
        if (marked(x, y)) stack_.Push_Fill_Point(x, y);
    };
    const auto outside = [&](int x, int y) { return region_of(grid_, x, y) != region; };
    for (;;) {
        const Fill_Point point = stack_.Entry(stack_.Pop_Fill_Point());
        const int x = point.X, y = point.Y;
        if (outside(x - 1, y)) grid_.ADD_Punto_FAST(grid::Left_Edge_Line, x, y, line);
        if (outside(x + 1, y)) grid_.ADD_Punto_FAST(grid::Left_Edge_Line, x + 1, y, line);
        if (outside(x, y - 1)) grid_.ADD_Punto_FAST(grid::Top_Edge_Line, x, y, line);
        if (outside(x, y + 1)) grid_.ADD_Punto_FAST(grid::Top_Edge_Line, x, y + 1, line);
        if (marked(x, y)) {
            stack_.Marks(x, y) &= static_cast<std::uint8_t>(~mark::In_Area);
            consider_marked(x, y - 1);
            consider_marked(x + 1, y);
            consider_marked(x, y + 1);
            consider_marked(x - 1, y);
        }
        if (stack_.Fill_Top() == 0) return;
        if (yield_due()) {
            yield();
            if (Stop_Requested) return;
        }
    }
}

} // namespace designer
