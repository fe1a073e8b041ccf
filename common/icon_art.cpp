/*
 * Provides the drawing steps that icons are put together from, and a few complete pictures. Canvas
 * and the functions returning a pixmap or icon own their painting from start to end, while the
 * others draw on a painter the caller has already begun. Of those, the signs, the tick and the
 * grid use the caller's pen, whereas magnifier, stitch_cross, weave_dots and arrow_pointer set
 * their own and leave it set. A caller that draws on after one of them must choose its pen, and
 * where needed its brush, again.
 */
#include "icon_art.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace common::art {

QPen round_pen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pixmap is cleared before the painter begins on it. It is also declared before the painter,
// so the painter is destroyed first and never outlives what it paints on. Each axis is scaled by
// itself: 64 x 32 pixels on a design of 32 gives 2 pixels a unit across and 1 down.
Canvas::Canvas(QSize size, double design) : pixmap_(size) {
    pixmap_.fill(Qt::transparent);
    painter_.begin(&pixmap_);
    painter_.setRenderHint(QPainter::Antialiasing);
    if (design > 0) painter_.scale(size.width() / design, size.height() / design);
}

// Painting must be over before the pixmap is copied out. The painter is inactive afterwards, so
// this is the last call on a canvas that is drawn on.
QPixmap Canvas::take() {
    painter_.end();
    return pixmap_;
}

QPixmap button_picture(QSize size, const std::function<void(QPainter&)>& draw) {
    Canvas canvas(size, Button_Design);
    draw(canvas.painter());
    return canvas.take();
}

QIcon with_greyed_disabled(const QPixmap& normal) {
    // This format keeps colour apart from alpha, so the two can be changed independently below.
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Greys land between 150 for black and 235 for white, which keeps the disabled copy
            // pale. Alpha is halved in whole numbers, so an opaque 255 becomes 127.
            const int v = 150 + qGray(line[x]) / 3;
            line[x] = qRgba(v, v, v, qAlpha(line[x]) / 2);
        }
    }
    QIcon icon(normal);
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

// Draws in two passes over the bare cell: kinds 1 to 5 fill an area without a pen, kinds 6 to 9
// draw a thick line. Each kind matches in one switch only, and an unknown kind in neither.
QPixmap stitch_kind_picture(int kind, QSize size, const Stitch_Kind_Colours& colours) {
    Canvas canvas(size, Button_Design);
    QPainter& p = canvas.painter();
    const QRectF cell(6, 6, 20, 20);
    p.setPen(round_pen(colours.outline, 1));
    p.setBrush(colours.cloth);
    p.drawRect(cell);
    const QPointF tl = cell.topLeft(), tr = cell.topRight(), bl = cell.bottomLeft(),
                  br = cell.bottomRight();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.stitch);
    switch (kind) {
    case 1:
        p.drawRect(cell.adjusted(2, 2, -2, -2));
        break;
    case 2:
        // Each triangle is half the cell, cut along a diagonal. Here the corners top left, top
        // right and bottom right cover the upper and right quarters.
        p.drawPolygon(QPolygonF() << tl << tr << br);
        break;
    case 3:
        p.drawPolygon(QPolygonF() << tl << tr << bl);
        break;
    case 4:
        p.drawPolygon(QPolygonF() << tr << br << bl);
        break;
    case 5:
        p.drawPolygon(QPolygonF() << tl << br << bl);
        break;
    default:
        break;
    }
    p.setPen(round_pen(colours.line, 2.6));
    switch (kind) {
    case 6:
        p.drawLine(tl, bl);
        break;
    case 7:
        p.drawLine(tl, tr);
        break;
    case 8:
        p.drawLine(tl, br);
        break;
    case 9:
        p.drawLine(tr, bl);
        break;
    default:
        break;
    }
    return canvas.take();
}

void plus_sign(QPainter& p, QPointF centre, double arm, First first) {
    // The upright stroke is drawn either before or after the across one, never twice; the later
    // stroke lies on top where they meet.
    const auto upright = [&] { p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm)); };
    if (first == First::Upright) upright();
    minus_sign(p, centre, arm);
    if (first == First::Across) upright();
}

void minus_sign(QPainter& p, QPointF centre, double arm) {
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
}

void cross_sign(QPainter& p, QPointF centre, double arm) {
    p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    p.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
}

void tick(QPainter& p, QPointF start, QPointF corner, QPointF end) {
    QPainterPath path;
    path.moveTo(start);
    path.lineTo(corner);
    path.lineTo(end);
    // Without this, a brush left on the painter would fill the area between the tick's two
    // strokes. The brush stays cleared after the call.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void grid_lines(QPainter& p, const QRectF& r, int cells) {
    // The loop includes `cells` itself to draw the closing edge: 4 cells over a span from 6 to 26
    // put lines at 6, 11, 16, 21 and 26. `cells` must be at least 1, as it is the divisor.
    for (int i = 0; i <= cells; ++i) {
        const double x = r.left() + r.width() * i / cells;
        const double y = r.top() + r.height() * i / cells;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void magnifier(QPainter& p, const Magnifier& look, bool plus) {
    // The sign reaches 4 units from here, from 9 to 17, so the lens radius has to be larger than
    // that to enclose it. The handle is drawn after the lens and covers the rim where they
    // overlap.
    const QPointF centre(13, 13);
    p.setPen(look.rim);
    p.setBrush(look.glass);
    p.drawEllipse(centre, look.radius, look.radius);
    p.setPen(look.handle);
    p.drawLine(look.handle_from, look.handle_to);
    p.setPen(look.sign);
    if (plus)
        plus_sign(p, centre, 4, First::Across);
    else
        minus_sign(p, centre, 4);
}

QPainterPath polygon_path(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    for (const QPointF& corner : corners) {
        // The first corner has to start the path with a move; a line from an empty path would
        // begin at (0, 0).
        if (path.elementCount() == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath block_arrow(double centre_x, double from_y, double neck_y, double tip_y,
                         double shaft_half, double head_half) {
    // Goes round from one end corner of the shaft to the other. With (16, 4, 18, 28, 3, 9) the
    // shaft spans x 13 to 19 from y 4 to 18, and the head spans 7 to 25 and ends at (16, 28). An
    // upward arrow needs no special case, since only the y values change order.
    return polygon_path({{centre_x - shaft_half, from_y},
                         {centre_x + shaft_half, from_y},
                         {centre_x + shaft_half, neck_y},
                         {centre_x + head_half, neck_y},
                         {centre_x, tip_y},
                         {centre_x - head_half, neck_y},
                         {centre_x - shaft_half, neck_y}});
}

void stitch_cross(QPainter& p, const QRectF& cell, const QColor& colour, double width) {
    p.setPen(round_pen(colour, width));
    // One margin, taken from the width, serves both directions, so the arms follow the diagonals
    // exactly only in a square cell. A cell 20 wide gives a margin of 4; the round ends reach half
    // the pen width further.
    const double m = cell.width() * 0.2;
    p.drawLine(cell.topLeft() + QPointF(m, m), cell.bottomRight() - QPointF(m, m));
    p.drawLine(cell.topRight() + QPointF(-m, m), cell.bottomLeft() + QPointF(m, -m));
}

void weave_dots(QPainter& p, QSize size, const QColor& colour, int step) {
    p.setPen(colour);
    // Half a step is a whole-number division: a step of 5 puts dots at 2, 7, 12 and so on. The
    // step must be positive, or the loops would not advance.
    for (int y = step / 2; y < size.height(); y += step)
        for (int x = step / 2; x < size.width(); x += step) p.drawPoint(x, y);
}

QPixmap graded_ground(QSize size, Grade grade, const QColor& start, const QColor& end) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    // The gradient's end point sets its direction: a zero x makes it run straight down, a zero y
    // straight across, and neither being zero sends it to the far corner. The fill must cover the
    // whole pixmap, whose contents are undefined until then.
    QLinearGradient shade(0, 0, grade == Grade::Down ? 0 : size.width(),
                          grade == Grade::Across ? 0 : size.height());
    shade.setColorAt(0, start);
    shade.setColorAt(1, end);
    p.fillRect(pixmap.rect(), shade);
    p.end();
    return pixmap;
}

QPixmap woven_ground(QSize size, Grade grade, const QColor& start, const QColor& end,
                     const QColor& holes, int step) {
    QPixmap pixmap = graded_ground(size, grade, start, end);
    // A second painter can begin here because graded_ground has ended its own. Smoothing is not
    // switched on, so the dots stay crisp.
    QPainter p(&pixmap);
    weave_dots(p, size, holes, step);
    p.end();
    return pixmap;
}

void arrow_pointer(QPainter& p) {
    // The outline starts at the tip, (1, 1), in the painter's own units, so the hot spot is at
    // that pixel only on an unscaled painter.
    const QPolygonF arrow({QPointF(1, 1), QPointF(1, 17), QPointF(5, 13), QPointF(8, 19),
                           QPointF(10, 18), QPointF(7, 12), QPointF(12, 12)});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
}

} // namespace common::art
