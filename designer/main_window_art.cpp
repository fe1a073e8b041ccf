/*
 * Draws the designer's button pictures as vector shapes when they are asked for, so no image files
 * are read here. picture() hands a drawing callback to the shared button_picture, and draw() picks
 * the shapes for the requested value, calling small helpers for motifs that several pictures
 * share. Coordinates belong to a design square with its middle at (16, 16), whatever pixel size is
 * requested. The helpers share the painter's pen and brush and mostly leave them changed, so each
 * step sets what it needs, and later shapes cover earlier ones.
 */
#include "designer/main_window_art.h"

#include "common/icon_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace designer::art {

namespace {

using common::art::round_pen;

const QColor Ink(40, 40, 48);
const QColor Blue(40, 90, 190);
const QColor Red(200, 40, 40);
const QColor Green(40, 150, 70);
const QColor Gold(230, 170, 40);
const QColor Paper(250, 250, 245);
const QColor Shade(200, 205, 215);

// The angle gives the direction the arrow points, in degrees growing clockwise because y runs
// downwards: 0 is right, 90 down, 180 left. The base lies 5 units behind the tip and 3 to each
// side. Tip (6, 9) at 180 gives back (-1, 0) and base corners (11, 6) and (11, 12). The pen is off
// afterwards, so a caller that goes on to draw lines must set it again.
void arrow_head(QPainter& p, QPointF tip, double angle_degrees, const QColor& colour) {
    const double a = angle_degrees * M_PI / 180.0;
    const QPointF back(std::cos(a), std::sin(a));
    const QPointF side(-back.y(), back.x());
    QPolygonF head;
    head << tip << tip - back * 5 + side * 3 << tip - back * 5 - side * 3;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void floppy(QPainter& p) {
    p.setPen(round_pen(Ink, 1.2));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 5, 14, 8));
    p.setBrush(Shade);
    p.drawRect(QRectF(9, 18, 14, 9));
    // fillRect paints with the colour passed to it and uses neither pen nor brush, so this slot
    // has no outline.
    p.fillRect(QRectF(19, 6.5, 2.5, 5), Ink);
}

void folder(QPainter& p) {
    p.setPen(round_pen(Ink, 1.2));
    // darker(115) divides the brightness by 1.15, taking Gold from 230 to 200. The back is painted
    // first so that the brighter front flap covers its lower part.
    p.setBrush(Gold.darker(115));
    QPolygonF back;
    back << QPointF(4, 9) << QPointF(12, 9) << QPointF(14, 11) << QPointF(27, 11) << QPointF(27, 25)
         << QPointF(4, 25);
    p.drawPolygon(back);
    p.setBrush(Gold);
    QPolygonF front;
    front << QPointF(4, 25) << QPointF(8, 15) << QPointF(30, 15) << QPointF(27, 25);
    p.drawPolygon(front);
}

void dashed_box(QPainter& p, QRectF r) {
    QPen d = round_pen(Ink, 1.2);
    d.setStyle(Qt::DashLine);
    p.setPen(d);
    // With no brush, the box can be laid over a finished picture, as the two motif pictures do,
    // without hiding it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void magnifier(QPainter& p, bool plus) {
    // The qualified name reaches the shared function of the same name; this one just supplies the
    // pens, the lens colour and the handle's ends.
    common::art::magnifier(p,
                           {round_pen(Ink, 2.4), QColor(220, 235, 250), 8, round_pen(Ink, 2.4),
                            QPointF(19, 19), QPointF(27, 27), round_pen(Blue, 2.2)},
                           plus);
}

void curved_arrow(QPainter& p, bool clockwise) {
    p.setPen(round_pen(Blue, 2.4));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(7, 7, 18, 18);
    if (clockwise) {
        // drawArc counts in sixteenths of a degree from three o'clock, positive values running
        // anticlockwise. This arc starts at 150 degrees and sweeps 250 clockwise, to -100.
        p.drawArc(circle, 150 * 16, -250 * 16);
        arrow_head(p, QPointF(24, 22), 110, Blue);
    } else {
        // The mirror image of the other branch about x = 16: the start 150 becomes 180 - 150 = 30,
        // the sweep changes sign, the tip's x goes from 24 to 8 and its angle from 110 to 70.
        // Change both branches together.
        p.drawArc(circle, 30 * 16, 250 * 16);
        arrow_head(p, QPointF(8, 22), 70, Blue);
    }
}

// Scales radius, arms and line width about the fixed middle (16, 16). At 1.0 the arms run from 3
// to 29; at 0.7 they reach 9.1 units from the middle, from 6.9 to 25.1, and stay inside the grid
// of the Auto_Centre picture.
void crosshair(QPainter& p, double scale) {
    p.setPen(round_pen(Red, 1.6 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 9 * scale, 9 * scale);
    p.drawLine(QPointF(16, 16 - 13 * scale), QPointF(16, 16 + 13 * scale));
    p.drawLine(QPointF(16 - 13 * scale, 16), QPointF(16 + 13 * scale, 16));
}

void swatches(QPainter& p, double y) {
    const QColor colours[] = {Red, Gold, Green, Blue};
    for (int i = 0; i < 4; ++i) {
        p.setPen(round_pen(Ink, 1));
        p.setBrush(colours[i]);
        // Boxes 5.2 wide at steps of 6.2 leave a gap of one unit. The last starts at 4 + 3 * 6.2 =
        // 22.6 and ends at 27.8, so a fifth would not fit in the square.
        p.drawRect(QRectF(4 + i * 6.2, y, 5.2, 10));
    }
}

void small_grid(QPainter& p, QRectF r, int cells) {
    p.setPen(round_pen(Shade.darker(130), 0.8));
    common::art::grid_lines(p, r, cells);
}

void pencil(QPainter& p) {
    // save and restore bracket the move and rotation as well as the pen and brush, so nothing
    // drawn later is turned.
    p.save();
    p.translate(16, 16);
    // The pencil is laid out upright around the origin with its point downwards. Turning it 45
    // degrees clockwise brings the point (0, 12) to about (7.5, 24.5), at the lower left.
    p.rotate(45);
    p.setPen(round_pen(Ink, 1.2));
    p.setBrush(Gold);
    p.drawRect(QRectF(-3, -13, 6, 18));
    p.setBrush(QColor(240, 210, 170));
    QPolygonF tip;
    tip << QPointF(-3, 5) << QPointF(3, 5) << QPointF(0, 12);
    p.drawPolygon(tip);
    p.setBrush(Red);
    p.drawRect(QRectF(-3, -15, 6, 3));
    p.restore();
}

void bucket(QPainter& p) {
    p.setPen(round_pen(Ink, 1.4));
    p.setBrush(Shade);
    QPolygonF body;
    body << QPointF(7, 12) << QPointF(19, 6) << QPointF(26, 18) << QPointF(14, 24);
    p.drawPolygon(body);
    p.setBrush(Blue);
    p.setPen(Qt::NoPen);
    QPainterPath drop;
    // The drop starts at the bucket's corner (26, 18), and its second curve returns there, which
    // closes the outline.
    drop.moveTo(26, 18);
    drop.cubicTo(30, 22, 30, 27, 27, 28);
    drop.cubicTo(24, 28, 24, 23, 26, 18);
    p.drawPath(drop);
}

void stamp(QPainter& p) {
    p.setPen(round_pen(Ink, 1.2));
    p.setBrush(QColor(150, 100, 60));
    p.drawRoundedRect(QRectF(12, 4, 8, 10), 3, 3);
    p.drawRect(QRectF(8, 14, 16, 5));
    p.setBrush(Red);
    p.drawRect(QRectF(6, 19, 20, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Red.lighter(140));
    // The paler print begins at y = 25 while the pad ends at 22, so the stamp looks lifted off its
    // mark.
    p.drawRect(QRectF(6, 25, 20, 3));
}

void draw(QPainter& p, Picture which) {
    // Pictures that set just a pen, such as Ellipse, Rectangle and Frame, rely on this to stay
    // hollow. The pen has no such reset, so a new case must choose its own. A value matched by no
    // case draws nothing.
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case Picture::Centre:
        crosshair(p, 1.0);
        break;
    case Picture::Save:
        floppy(p);
        break;
    case Picture::Open:
        folder(p);
        break;
    case Picture::Zoom_Out:
        magnifier(p, false);
        break;
    case Picture::Zoom_In:
        magnifier(p, true);
        break;
    case Picture::Undo:
        p.setPen(round_pen(Blue, 2.6));
        p.drawArc(QRectF(9, 9, 17, 15), 90 * 16, -200 * 16);
        // Carries the arc on from its top point (17.5, 9) to the left. It stops at x = 10, inside
        // the head, whose base is at x = 11, so no gap shows.
        p.drawLine(QPointF(17.5, 9), QPointF(10, 9));
        arrow_head(p, QPointF(6, 9), 180, Blue);
        break;
    case Picture::Auto_Centre:
        small_grid(p, QRectF(4, 4, 24, 24), 4);
        crosshair(p, 0.7);
        break;
    case Picture::Panel_Block:
        dashed_box(p, QRectF(6, 6, 20, 20));
        p.fillRect(QRectF(10, 10, 6, 6), Blue);
        p.fillRect(QRectF(16, 16, 6, 6), Red);
        break;
    case Picture::Panel_Colours:
        swatches(p, 11);
        break;
    case Picture::Panel_Design:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(7, 4, 18, 24));
        small_grid(p, QRectF(10, 8, 12, 12), 3);
        break;
    case Picture::Panel_Drawing:
        pencil(p);
        break;
    case Picture::Motif_Save:
        floppy(p);
        dashed_box(p, QRectF(1.5, 1.5, 29, 29));
        break;
    case Picture::Motif_Open:
        folder(p);
        dashed_box(p, QRectF(1.5, 1.5, 29, 29));
        break;
    case Picture::Mirror_Left_Right:
        p.setPen(round_pen(Ink, 1.2));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF() << QPointF(13, 8) << QPointF(13, 24) << QPointF(4, 24));
        p.setBrush(Blue.lighter(160));
        // Each corner is the blue triangle's with x replaced by 32 - x, for example 13 to 19 and 4
        // to 28, in a paler blue.
        p.drawPolygon(QPolygonF() << QPointF(19, 8) << QPointF(19, 24) << QPointF(28, 24));
        break;
    case Picture::Mirror_Top_Bottom:
        p.setPen(round_pen(Ink, 1.2));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF() << QPointF(8, 13) << QPointF(24, 13) << QPointF(24, 4));
        p.setBrush(Blue.lighter(160));
        p.drawPolygon(QPolygonF() << QPointF(8, 19) << QPointF(24, 19) << QPointF(24, 28));
        break;
    case Picture::Turn_Anticlockwise:
        curved_arrow(p, false);
        break;
    case Picture::Turn_Clockwise:
        curved_arrow(p, true);
        break;
    case Picture::Copy:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(5, 5, 14, 16));
        p.setBrush(QColor(220, 235, 250));
        p.drawRect(QRectF(13, 11, 14, 16));
        break;
    case Picture::Cut:
        p.setPen(round_pen(Ink, 2));
        p.drawLine(QPointF(10, 4), QPointF(20, 20));
        p.drawLine(QPointF(22, 4), QPointF(12, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(round_pen(Red, 2));
        p.drawEllipse(QPointF(10, 24), 4, 4);
        p.drawEllipse(QPointF(22, 24), 4, 4);
        break;
    case Picture::Stamp:
        stamp(p);
        break;
    // The braces are needed because the case declares an initialised array, and C++ forbids
    // jumping past it to a later case label.
    case Picture::Harmony: {
        const QColor wheel[] = {Red, Gold, Green, QColor(40, 170, 200), Blue, QColor(150, 60, 170)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(wheel[i]);
            // Pie angles are also sixteenths of a degree, so six slices of 60 * 16 = 960 make the
            // full 5760. They run anticlockwise from three o'clock, and the disc drawn next turns
            // the wheel into a ring.
            p.drawPie(QRectF(4, 4, 24, 24), i * 60 * 16, 60 * 16);
        }
        p.setBrush(Paper);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        break;
    }
    case Picture::Colour_Cards:
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(5, 3, 22, 26));
        swatches(p, 7);
        p.setPen(round_pen(Ink, 1));
        for (double y : {21.0, 24.5}) p.drawLine(QPointF(8, y), QPointF(24, y));
        break;
    case Picture::Unused_Colours:
        swatches(p, 11);
        p.setPen(round_pen(Red, 2.6));
        common::art::cross_sign(p, QPointF(16, 16), 10);
        break;
    case Picture::Stray_Stitches:
        small_grid(p, QRectF(4, 4, 24, 24), 3);
        // Three cells across 24 units are 8 wide and start at 4, 12 and 20. Squares of 6 starting
        // at 5, 13 and 21 leave a one-unit margin, which keeps the grid lines visible.
        p.fillRect(QRectF(5, 5, 6, 6), Blue);
        p.fillRect(QRectF(21, 5, 6, 6), Blue);
        p.fillRect(QRectF(5, 21, 6, 6), Blue);
        p.fillRect(QRectF(21, 21, 6, 6), Blue);
        p.fillRect(QRectF(13, 13, 6, 6), Red);
        p.setPen(round_pen(Ink, 2));
        p.drawLine(QPointF(12, 20), QPointF(20, 12));
        break;
    case Picture::Pipette:
        p.save();
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Shade);
        p.drawRect(QRectF(-2, -6, 4, 16));
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(-4, -14, 8, 8), 2, 2);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        // Drawn after restore, so the drop's position is in plain square coordinates, just below
        // the turned tube's end at about (8.9, 23.1).
        p.drawEllipse(QPointF(7, 26), 3, 3);
        break;
    case Picture::Grid_Lines:
        small_grid(p, QRectF(4, 4, 24, 24), 6);
        p.setPen(round_pen(Ink, 1.8));
        p.drawRect(QRectF(4, 4, 24, 24));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        break;
    case Picture::New_Design:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 4, 18, 24));
        p.setPen(round_pen(Green, 2.4));
        common::art::plus_sign(p, QPointF(22, 25), 5);
        break;
    case Picture::Frame:
        // A pen is centred on its path, so this 4-unit moulding covers 4 to 8 on the left and 24
        // to 28 on the right, clear of the gold inner line at 10.
        p.setPen(round_pen(QColor(150, 100, 60), 4));
        p.drawRect(QRectF(6, 6, 20, 20));
        p.setPen(round_pen(Gold, 1.2));
        p.drawRect(QRectF(10, 10, 12, 12));
        break;
    case Picture::Print:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(Shade);
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        p.setBrush(Paper);
        // The printed sheet comes after the body because it must cover the body's lower edge, from
        // y = 19 down.
        p.drawRect(QRectF(9, 19, 14, 10));
        p.fillRect(QRectF(23, 15, 3, 2), Green);
        break;
    case Picture::Import:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(QColor(190, 220, 250));
        p.drawRect(QRectF(4, 6, 24, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawPolygon(QPolygonF() << QPointF(5, 25) << QPointF(13, 14) << QPointF(20, 25));
        p.setBrush(Gold);
        p.drawEllipse(QPointF(22, 11), 3, 3);
        break;
    case Picture::Preview:
        p.setPen(round_pen(Ink, 1.4));
        p.setBrush(Paper);
        p.drawEllipse(QRectF(4, 9, 24, 14));
        p.setBrush(Blue);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        break;
    case Picture::Lettering: {
        QFont f(QStringLiteral("Liberation Serif"));
        // A pixel size follows the painter's own units, whereas a point size would make the letter
        // depend on the screen's resolution. Qt substitutes another font when the named family is
        // not installed.
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        // Text is drawn with the pen, not the brush.
        p.setPen(Blue);
        p.drawText(QRectF(0, 0, common::art::Button_Design, common::art::Button_Design),
                   Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Picture::Fill_Five:
        p.setPen(Qt::NoPen);
        p.setBrush(Blue.lighter(150));
        p.drawRect(QRectF(8, 8, 16, 16));
        p.setPen(round_pen(Red, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(8, 8, 16, 16));
        break;
    case Picture::Fill:
        bucket(p);
        break;
    case Picture::Ellipse:
        p.setPen(round_pen(Ink, 2));
        p.drawEllipse(QRectF(4, 8, 24, 16));
        break;
    case Picture::Rectangle:
        p.setPen(round_pen(Ink, 2));
        p.drawRect(QRectF(5, 8, 22, 16));
        break;
    case Picture::Line:
        p.setPen(round_pen(Ink, 2.4));
        p.drawLine(QPointF(5, 26), QPointF(27, 6));
        break;
    case Picture::Pen:
        pencil(p);
        break;
    case Picture::Filled_Shapes:
        p.setPen(round_pen(Ink, 1.4));
        p.setBrush(Blue);
        p.drawRect(QRectF(4, 6, 14, 12));
        p.setBrush(Red);
        p.drawEllipse(QRectF(13, 13, 15, 13));
        break;
    case Picture::Eraser:
        p.save();
        p.translate(16, 16);
        // A negative angle turns anticlockwise. The two blocks meet at x = 2 in turned
        // coordinates, so moving that edge means changing both rectangles.
        p.rotate(-35);
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(QColor(240, 150, 170));
        p.drawRoundedRect(QRectF(-11, -6, 13, 12), 2, 2);
        p.setBrush(Paper);
        p.drawRoundedRect(QRectF(2, -6, 9, 12), 2, 2);
        p.restore();
        break;
    }
}

} // namespace

// The callback captures the picture's value by copy. Like the other functions here that return a
// QPixmap, it needs the GUI application object to exist first.
QPixmap picture(Picture which, QSize size) {
    return common::art::button_picture(size, [which](QPainter& p) { draw(p, which); });
}

// The kind is passed on unchecked, and the four colours go by position, so their order must match
// what the shared function expects.
QPixmap stitch_kind(int kind, QSize size) {
    return common::art::stitch_kind_picture(kind, size, {Shade.darker(140), Paper, Blue, Red});
}

QPixmap panel_background(QSize size) {
    return common::art::graded_ground(size, common::art::Grade::Across, QColor(226, 230, 238),
                                      QColor(204, 210, 224));
}

} // namespace designer::art
