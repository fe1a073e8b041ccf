#pragma once

#include "designer/window_hooks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grid {
class Grid_Model;
}

// The module Relleno: the designer's area operations started by a release over the grid. The
// flood fill in its 4- and 8-neighbour forms paints the area of one full-cross colour around a
// cell in the current colour; the fifth tool draws edge lines around such an area and leaves its
// stitches as they were. They write through ADD_Punto_FAST, so the caller empties the undo journal
// before and redraws after (Fill_Run does both), and a whole run is one undo step.
namespace designer {

struct Fill_Point {
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

// The points waiting to be visited, last in first out, inside the fill bounds 1..width by
// 1..height. A point already waiting is not pushed again: one byte of marks a point of the bounds,
// kept in step with the stack, answers that in constant time. Since a point waits at most once at
// a time, the stack has room for every point of the bounds, so a fill always reaches its whole
// area.
//
// The Waiting bit of the marks is the stack's own; the low seven bits are free for the fill that
// uses the stack (what it knows about a point), and are cleared with the stack by Reset.
class Fill_Stack {
public:
    static constexpr std::uint8_t Waiting = 128;

    // Empties the stack, takes new fill bounds (each 0..1000) and clears every mark.
    void Reset(int width, int height);

    bool Inside(int X, int Y) const { return X >= 1 && Y >= 1 && X <= width_ && Y <= height_; }
    // The marks of a point inside the bounds.
    std::uint8_t& Marks(int X, int Y) { return marks_[index_of(X, Y)]; }

    // Puts (X, Y) on top; refused (false) outside the bounds or while the point is waiting.
    bool Push_Fill_Point(int X, int Y) {
        if (!Inside(X, Y)) return false;
        std::uint8_t& marks = Marks(X, Y);
        if (marks & Waiting) return false;
        marks |= Waiting;
        entries_[top_++] = {static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)};
        return true;
    }
    // The number of the top entry, which is taken off the stack (0 when it is empty). The entry
    // itself stays readable through Entry until the next push.
    int Pop_Fill_Point() {
        if (top_ == 0) return 0;
        const Fill_Point& point = entries_[top_ - 1];
        Marks(point.X, point.Y) &= static_cast<std::uint8_t>(~Waiting);
        return static_cast<int>(top_--);
    }
    // The point kept at entry `number` (1 at the bottom); a point (0, 0) beyond the stack's room.
    Fill_Point Entry(int number) const {
        if (number < 1 || static_cast<std::size_t>(number) > entries_.size()) return {};
        return entries_[static_cast<std::size_t>(number) - 1];
    }
    int Fill_Top() const { return static_cast<int>(top_); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    // The flood fill walks the stack and the marks directly.
    friend class Relleno;

    std::size_t index_of(int X, int Y) const {
        return static_cast<std::size_t>(X - 1) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(Y - 1);
    }

    std::vector<Fill_Point> entries_; // room for every point of the bounds
    std::size_t top_ = 0;
    std::vector<std::uint8_t> marks_; // one byte a point of the bounds, column after column
    int width_ = 0;
    int height_ = 0;
};

// Which operation a fill run does.
enum class Fill_Kind {
    Four_Neighbours,  // the fill tool with the Relleno box clear
    Eight_Neighbours, // the fill tool with the Relleno box ticked
    Tool_Five,        // the fifth tool
};

// The fills of one grid. The main window keeps one and starts a run from its grid's release:
//
//     Relleno relleno(grid_model, busy_hooks);
//     relleno.Fill_Run(Fill_Kind::Four_Neighbours, X, Y);
//
// A run paints in Current_Colour (0: the eraser) within the fill bounds, the size Width by Height
// of Current_Header as far as the grid reaches. Between points it yields through the hooks' Yield
// (platform::event_loop::yield when empty): after every point when the event loop's slice is 0,
// otherwise after every few hundred points, a few microseconds of work, and the event loop itself
// runs once a slice. It clears Stop_Requested when it starts, and when a yield has set it (Esc)
// the run stops right there; what it has written stays. While a run is going on, Fill_Running()
// is true and a second run, or the clean-up, does nothing.
class Relleno {
public:
    explicit Relleno(grid::Grid_Model& grid, Window_Hooks hooks = {});

    // The fill run of a release over the grid: empties the undo journal, shows the wait panel
    // (text 111, or 103 for the fifth tool) with the bar's caption 112, switches the window's
    // controls off, runs the fill, then hides the panel, switches the controls on, clears
    // Stop_Requested and redraws the grid, also when the fill failed. The caller selects the pen
    // before.
    void Fill_Run(Fill_Kind kind, int X, int Y);

    // The fills themselves, without the window's steps around them. From a cell outside the fill
    // bounds nothing happens.
    void Fill_8_Neighbours(int X, int Y);
    void Fill_4_Neighbours(int X, int Y);
    // Edge lines in Current_Colour around the 4-connected area of the full-cross colour of (X, Y),
    // on every side that borders a cell without that colour; sides on the grid's right and bottom
    // border get none. Starts with the hooks' Sincroniza_Paletas; from a cell without a full cross
    // that is all it does. The area's stitches and the colour table are left as they are.
    void Fill_Tool_Five(int X, int Y);

    Fill_Stack& stack() { return stack_; }
    grid::Grid_Model& grid() { return grid_; }
    Window_Hooks& hooks() { return hooks_; }

private:
    void run(Fill_Kind kind, int X, int Y);
    template <bool Eight> void flood(int X0, int Y0);
    void tool_five(int X0, int Y0);
    bool reset_stack();
    void start_yielding();
    // Counts a point; true when the run is to yield now.
    bool yield_due() {
        if (--until_yield_ != 0) return false;
        until_yield_ = yield_stride_;
        return true;
    }
    void yield();

    grid::Grid_Model& grid_;
    Window_Hooks hooks_;
    Fill_Stack stack_;
    int yield_stride_ = 1;
    int until_yield_ = 1;
};

// True while a fill runs: the main window then ignores every key but Esc, and stops the fill
// before it closes.
bool Fill_Running();

} // namespace designer
