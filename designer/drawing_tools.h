#pragma once

#include <QString>
#include <array>
#include <functional>

// The drawing tools of the designer's main window without the window: the dispatch of the grid's
// mouse events to the tools, the shapes the rectangle, line and ellipse tools commit, and the
// texts of the cell label. The window (main_window_tools.cpp) fills the table with its handlers.
namespace designer {

enum class Mouse_Phase { Press, Move, Release };

// What one tool does on a press, on a move with a button held and on a release over the grid.
// `Button` is the mouse button (1 left, 2 right, 4 middle); X and Y the cell, counted from 1.
// A phase left empty does nothing.
struct Tool_Handlers {
    std::function<void(int Button, int X, int Y)> Press;
    std::function<void(int Button, int X, int Y)> Move;
    std::function<void(int Button, int X, int Y)> Release;
};

// The tools by their decade: the dispatch value Current_Tool + Current_Stitch_Kind goes to the
// tool whose code is that value's decade (pen 1..9, fill 10..19, ..., re-centre 200..209).
// Values in no registered decade do nothing. Tools of later work plug in with `set`.
class Tool_Table {
public:
    static constexpr int Highest_Code = 250;

    // Registers (or replaces) the tool of `code`, a multiple of 10 from 0 to Highest_Code.
    void set(int code, Tool_Handlers handlers);
    bool has(int code) const;
    void dispatch(int value, Mouse_Phase phase, int Button, int X, int Y) const;

private:
    std::array<Tool_Handlers, Highest_Code / 10 + 1> tools_{};
};

// The corners of a drag: the cell pressed on and the cell the drag is over now or was released
// on. The rectangle, line and ellipse commits reorder them in place.
struct Drag_Corners {
    int Drag_Start_X = 0;
    int Drag_Start_Y = 0;
    int Drag_End_X = 0;
    int Drag_End_Y = 0;

    // Corners set: both corners on the cell.
    void start(int X, int Y) {
        Drag_Start_X = Drag_End_X = X;
        Drag_Start_Y = Drag_End_Y = Y;
    }
    void second(int X, int Y) {
        Drag_End_X = X;
        Drag_End_Y = Y;
    }
    // Start corner top left, end corner bottom right.
    void order();
};

// Where a shape puts a full cross: the cell nearest (X, Y), halves to even, as the grid's
// ADD_Punto_FAST takes it.
using Plot = std::function<void(float X, float Y)>;

// The rectangle from corner to corner, filled or as a one-cell-wide outline with both corner
// cells. Orders the corners first.
void Commit_Rectangle(Drag_Corners& d, bool filled, const Plot& plot);
// The line from start to end: one cross per cell along the longer axis, both ends included, the
// other coordinate unrounded. Nothing for a line that starts and ends on one cell: false, and
// the window does not redraw.
bool Commit_Line(Drag_Corners& d, const Plot& plot);
// The ellipse touching the centres of the outer cells of the box, as an outline walked by angle
// or filled by vertical chords. Orders the corners first.
void Commit_Ellipse(Drag_Corners& d, bool filled, const Plot& plot);
// Degrees between two points of the ellipse walk: finer for taller boxes, whatever the width.
double Ellipse_Angle_Step(int height);

// Texts of the labels Textxy and TextAidaxy.
// "12 , 7": the cell under the pointer.
QString Cell_Label(int X, int Y);
// "14 , 9 (4,2)": rectangle and line drags, the distance between the corners.
QString Size_Label(int X, int Y, int Start_X, int Start_Y);
// "14 , 9 (5,3)": block selection, the cells across and down.
QString Count_Label(int X, int Y, int Start_X, int Start_Y);
// "-4 , -2": ellipse drags, start minus current, signed.
QString Offset_Label(int X, int Y, int Start_X, int Start_Y);
// "14 , 9 (9 X 4)": the stamp, with the block's highest offsets.
QString Block_Label(int X, int Y, int Motif_Width, int Motif_Height);
// "120,80 Z=9": design size and zoom.
QString Size_Zoom_Label(int Ancho, int Alto, int Zoom);

} // namespace designer
