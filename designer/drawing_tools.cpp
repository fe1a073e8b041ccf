/*
 * Routes mouse events to the handlers of the selected tool, turns finished drags into plotted
 * points, and formats the texts that report positions and sizes. The shape functions take the two
 * corners of a drag and hand each point to a plot callback as floats, some of them fractional, so
 * turning points into cells is left to that callback. They may reorder the caller's corners while
 * doing so. The label functions depend only on their arguments.
 */
#include "designer/drawing_tools.h"

#include "platform/rounding.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace designer {

namespace {

// Degrees to radians as the shapes have always been drawn: with this 15-digit pi, so that the
// cells of a shape do not move between versions.
constexpr double Radians_Per_Degree = 3.14159265358979 / 180.0;

// Integer division drops the units digit: 20 to 29 share slot 2, and 1 to 9 fall in slot 0.
int slot_of(int code) {
    return code / 10;
}

} // namespace

// Only whole tens within range are accepted; other codes are ignored without notice. Setting a
// code again replaces its three handlers together.
void Tool_Table::set(int code, Tool_Handlers handlers) {
    if (code < 0 || code > Highest_Code || code % 10 != 0) return;
    tools_[static_cast<std::size_t>(slot_of(code))] = std::move(handlers);
}

bool Tool_Table::has(int code) const {
    if (code < 0 || code > Highest_Code || code % 10 != 0) return false;
    const Tool_Handlers& h = tools_[static_cast<std::size_t>(slot_of(code))];
    return h.Press || h.Move || h.Release;
}

// The value is a tool code plus an optional units digit, so 23 reaches the handlers registered
// under 20. The upper bound adds 9 to let in the whole decade of the highest code.
void Tool_Table::dispatch(int value, Mouse_Phase phase, int Button, int X, int Y) const {
    // The pen's decade is 1..9: a value of 0 names no stitch kind and no tool.
    if (value <= 0 || value > Highest_Code + 9) return;
    const Tool_Handlers& h = tools_[static_cast<std::size_t>(slot_of(value))];
    const auto& handler = phase == Mouse_Phase::Press  ? h.Press
                          : phase == Mouse_Phase::Move ? h.Move
                                                       : h.Release;
    // A tool may leave out phases it has no use for; their events are dropped here.
    if (handler) handler(Button, X, Y);
}

// Each axis is swapped on its own, so (5,1)-(2,8) becomes (2,1)-(5,8). That is the same rectangle
// but the other diagonal, which is why Commit_Line swaps whole ends instead.
void Drag_Corners::order() {
    if (Drag_End_X < Drag_Start_X) std::swap(Drag_Start_X, Drag_End_X);
    if (Drag_End_Y < Drag_Start_Y) std::swap(Drag_Start_Y, Drag_End_Y);
}

void Commit_Rectangle(Drag_Corners& d, bool filled, const Plot& plot) {
    d.order();
    const auto at = [&](int x, int y) { plot(static_cast<float>(x), static_cast<float>(y)); };
    if (filled) {
        for (int x = d.Drag_Start_X; x <= d.Drag_End_X; ++x)
            for (int y = d.Drag_Start_Y; y <= d.Drag_End_Y; ++y) at(x, y);
        return;
    }
    // Both ends are inclusive, and the corners belong to both loops, so they are plotted twice. A
    // drag one cell wide or high repeats its other cells too.
    for (int y = d.Drag_Start_Y; y <= d.Drag_End_Y; ++y) {
        at(d.Drag_Start_X, y);
        at(d.Drag_End_X, y);
    }
    for (int x = d.Drag_Start_X; x <= d.Drag_End_X; ++x) {
        at(x, d.Drag_Start_Y);
        at(x, d.Drag_End_Y);
    }
}

// A drag that starts and ends on the same cell plots nothing and returns false. That early return
// also keeps the divisor of the slope below from being zero.
bool Commit_Line(Drag_Corners& d, const Plot& plot) {
    if (d.Drag_Start_X == d.Drag_End_X && d.Drag_Start_Y == d.Drag_End_Y) return false;
    const int dx = std::abs(d.Drag_Start_X - d.Drag_End_X);
    const int dy = std::abs(d.Drag_Start_Y - d.Drag_End_Y);
    const auto swap_ends = [&] {
        std::swap(d.Drag_Start_X, d.Drag_End_X);
        std::swap(d.Drag_Start_Y, d.Drag_End_Y);
    };
    // Stepping along the longer axis gives one point per row here, or per column below, so a steep
    // line has no gaps. From (0,0) to (2,4), r is 0.5 and x runs 0, 0.5, 1, 1.5, 2.
    if (dx < dy) {
        if (d.Drag_End_Y < d.Drag_Start_Y) swap_ends();
        const double r = static_cast<double>(d.Drag_End_X - d.Drag_Start_X) /
                         static_cast<double>(d.Drag_End_Y - d.Drag_Start_Y);
        for (int i = 0; i <= d.Drag_End_Y - d.Drag_Start_Y; ++i)
            plot(static_cast<float>(d.Drag_Start_X + r * i),
                 static_cast<float>(d.Drag_Start_Y + i));
        return true;
    }
    // Mostly horizontal, or an exact diagonal.
    if (d.Drag_End_X < d.Drag_Start_X) swap_ends();
    // The slope may be negative, as only X is put in ascending order. A drag from (6,1) to (2,3)
    // is swapped to (2,3)-(6,1), giving r = -0.5 and Y values 3, 2.5, 2, 1.5, 1.
    const double r = static_cast<double>(d.Drag_End_Y - d.Drag_Start_Y) /
                     static_cast<double>(d.Drag_End_X - d.Drag_Start_X);
    for (int i = 0; i <= d.Drag_End_X - d.Drag_Start_X; ++i)
        plot(static_cast<float>(d.Drag_Start_X + i), static_cast<float>(d.Drag_Start_Y + i * r));
    return true;
}

// Taller ellipses get finer steps so that their points stay close together. The limits are
// inclusive: 100 gives 1 degree, 101 and 200 give 0.5, 201 gives 0.25.
double Ellipse_Angle_Step(int height) {
    if (height <= 100) return 1.0;
    if (height <= 200) return 0.5;
    return 0.25;
}

void Commit_Ellipse(Drag_Corners& d, bool filled, const Plot& plot) {
    d.order();
    const double w = d.Drag_End_X - d.Drag_Start_X;
    const double h = d.Drag_End_Y - d.Drag_Start_Y;
    // The centre may fall between cells: corners 2 and 5 give w = 3 and cx = 3.5.
    const double cx = d.Drag_Start_X + w / 2;
    const double cy = d.Drag_Start_Y + h / 2;
    const double step = Ellipse_Angle_Step(d.Drag_End_Y - d.Drag_Start_Y);
    // The steps are binary fractions, so counting them reaches the last angle exactly.
    const int steps = static_cast<int>((filled ? 180.0 : 360.0) / step);
    // The last angle is included, so a step of 0.5 gives 361 columns when filled. An outline comes
    // back to its starting point at 360 degrees.
    for (int i = 0; i <= steps; ++i) {
        const double a = i * step;
        const double x = cx + (w / 2) * std::cos(a * Radians_Per_Degree);
        if (filled) {
            // Half a turn covers the full width, since a - 180 mirrors the sine above the centre.
            // With cy = 5 and h = 10, angle 90 fills rows 0 to 10. The rows are rounded here
            // because they bound an integer loop, while x stays fractional.
            const auto top = static_cast<int>(
                platform::round_half_even(cy + (h / 2) * std::sin((a - 180) * Radians_Per_Degree)));
            const auto bottom = static_cast<int>(
                platform::round_half_even(cy + (h / 2) * std::sin(a * Radians_Per_Degree)));
            for (int y = top; y <= bottom; ++y) plot(static_cast<float>(x), static_cast<float>(y));
        } else {
            plot(static_cast<float>(x),
                 static_cast<float>(cy + (h / 2) * std::sin(a * Radians_Per_Degree)));
        }
    }
}

QString Cell_Label(int X, int Y) {
    return QStringLiteral("%1 , %2").arg(X).arg(Y);
}

QString Size_Label(int X, int Y, int Start_X, int Start_Y) {
    return QStringLiteral("%1 , %2 (%3,%4)")
        .arg(X)
        .arg(Y)
        .arg(std::abs(Start_X - X))
        .arg(std::abs(Start_Y - Y));
}

// Counts cells with both ends included, where Size_Label gives the plain distance: from 3 to 7
// this shows 5 and that one 4.
QString Count_Label(int X, int Y, int Start_X, int Start_Y) {
    return QStringLiteral("%1 , %2 (%3,%4)")
        .arg(X)
        .arg(Y)
        .arg(std::abs(Start_X - X) + 1)
        .arg(std::abs(Start_Y - Y) + 1);
}

// Signed, and measured from the current cell back to the start: starting at 3 and now at 7 shows
// -4.
QString Offset_Label(int X, int Y, int Start_X, int Start_Y) {
    return QStringLiteral("%1 , %2").arg(Start_X - X).arg(Start_Y - Y);
}

QString Block_Label(int X, int Y, int Motif_Width, int Motif_Height) {
    return QStringLiteral("%1 , %2 (%3 X %4)").arg(X).arg(Y).arg(Motif_Width).arg(Motif_Height);
}

QString Size_Zoom_Label(int Ancho, int Alto, int Zoom) {
    return QStringLiteral("%1,%2 Z=%3").arg(Ancho).arg(Alto).arg(Zoom);
}

} // namespace designer
