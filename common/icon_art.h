#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <functional>
#include <initializer_list>

// The habits the programs' pictures drawn in code share, and the pictures more than one program
// shows; each program keeps its own pictures and its own colours and draws them with these.
namespace common::art {

// A pen with round ends and round joins.
QPen round_pen(const QColor& colour, double width);

// The button pictures are drawn on a design of 32 x 32 units scaled to the size asked for.
inline constexpr double Button_Design = 32;

// A transparent picture being painted with smoothing, in pixels or, with a `design`, on a design
// of `design` x `design` units scaled to the picture's size.
class Canvas {
public:
    explicit Canvas(QSize size, double design = 0);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return painter_; }
    // Ends the painting and hands the picture over.
    QPixmap take();

private:
    QPixmap pixmap_;
    QPainter painter_;
};

// A transparent picture of `size` that `draw` paints on the 32-unit button design.
QPixmap button_picture(QSize size, const std::function<void(QPainter&)>& draw);

// A button picture with a greyed, half-transparent copy of it for the disabled state.
QIcon with_greyed_disabled(const QPixmap& normal);

// The colours of a stitch-kind picture.
struct Stitch_Kind_Colours {
    QColor outline; // the cell's edge
    QColor cloth;   // the cell
    QColor stitch;  // the full and half crosses
    QColor line;    // the back-stitch lines
};
// The picture of stitch kind 1..9 on the stitch buttons, on the 32-unit design: 1 a full cross as
// a square, 2..5 the half crosses as the triangles they fill (top right, top left, bottom right,
// bottom left), 6..9 the back-stitch lines (left side, top side, the falling and the rising
// diagonal). Any other kind shows the bare cell.
QPixmap stitch_kind_picture(int kind, QSize size, const Stitch_Kind_Colours& colours);

// The signs drawn over a picture with the painter's pen, `arm` from `centre` each way: a plus, a
// minus, and a cross of the square's two diagonals (falling first). Which stroke of a plus comes
// first shows where the two cross in a smoothed picture.
enum class First { Upright, Across };
void plus_sign(QPainter& p, QPointF centre, double arm, First first = First::Upright);
void minus_sign(QPainter& p, QPointF centre, double arm);
void cross_sign(QPainter& p, QPointF centre, double arm);
// A tick through its three points with the painter's pen, unfilled.
void tick(QPainter& p, QPointF start, QPointF corner, QPointF end);

// The lines of a grid of `cells` x `cells` over `r`, with the painter's pen.
void grid_lines(QPainter& p, const QRectF& r, int cells);

// A magnifying glass over the top-left of the 32-unit design, with a minus in its lens, or a plus.
struct Magnifier {
    QPen rim;
    QColor glass;
    double radius; // of the lens, centred on (13, 13)
    QPen handle;
    QPointF handle_from, handle_to;
    QPen sign;
};
void magnifier(QPainter& p, const Magnifier& look, bool plus);

// The closed outline through `corners`, in their order.
QPainterPath polygon_path(std::initializer_list<QPointF> corners);
// An upright block arrow centred on `centre_x`: its shaft, `shaft_half` each side, runs from
// `from_y` to `neck_y`, where its head, `head_half` each side, narrows to the point at `tip_y`.
// It points down or up as `tip_y` lies below or above `from_y`.
QPainterPath block_arrow(double centre_x, double from_y, double neck_y, double tip_y,
                         double shaft_half, double head_half);

// One cross stitch in `cell`: its two arms from a fifth of the cell in from each corner.
void stitch_cross(QPainter& p, const QRectF& cell, const QColor& colour, double width);
// The holes of a woven ground: a dot in `colour` every `step` pixels, half a step in.
void weave_dots(QPainter& p, QSize size, const QColor& colour, int step);

// The way a ground's shade runs from its top-left corner: down, across, or to the opposite corner.
enum class Grade { Down, Across, Diagonal };
// An opaque picture of `size` shaded from `start` to `end`.
QPixmap graded_ground(QSize size, Grade grade, const QColor& start, const QColor& end);
// The same ground with the holes of its weave (see weave_dots).
QPixmap woven_ground(QSize size, Grade grade, const QColor& start, const QColor& end,
                     const QColor& holes, int step);

// The arrow pointer at the top-left corner of a pointer picture, black with a white rim; its hot
// spot is (1, 1).
void arrow_pointer(QPainter& p);

} // namespace common::art
