/*
 * Draws the fabric editor's icons, lock pictures, cloth samples and locked pointer with QPainter.
 * Each public function makes a canvas, paints on it and takes the finished picture from it. Two
 * shared helpers, one for the cloth and one for the lock, scale their shapes to the rectangle they
 * are given, so the same drawing serves several sizes.
 */
#include "clothsmith_art.h"

#include "common/icon_art.h"

#include <QPainter>
#include <QPainterPath>

namespace clothsmith::art {

namespace {

constexpr int Icon_Size = 32;

const QColor Cloth(238, 226, 196);
const QColor Cloth_Edge(168, 146, 104);
const QColor Ink(40, 60, 120);

// A folded square of cloth with its weave, the common ground of the button pictures.
void draw_cloth(QPainter& p, const QRectF& r, const QColor& colour = Cloth) {
    // The top right corner is cut off by 28 percent of each side. For the button cloth, 22 by 24
    // from (3, 3), the cut runs from about (18.8, 3) to (25, 9.7).
    const QPainterPath piece = common::art::polygon_path({{r.left(), r.top()},
                                                          {r.right() - r.width() * 0.28, r.top()},
                                                          {r.right(), r.top() + r.height() * 0.28},
                                                          {r.right(), r.bottom()},
                                                          {r.left(), r.bottom()}});
    p.fillPath(piece, colour);
    p.save();
    // The clip keeps the threads out of the cut corner. It is undone before the outline is drawn,
    // or the outer half of that line would be lost.
    p.setClipPath(piece);
    p.setPen(QPen(colour.darker(115), 1));
    // Threads start 3 pixels in and repeat every 4: with the left edge at 3 they fall at 6, 10,
    // 14, 18 and 22.
    for (double x = r.left() + 3; x < r.right(); x += 4)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top() + 3; y < r.bottom(); y += 4)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
    p.setPen(QPen(Cloth_Edge, 1.2));
    // drawPath also fills with the current brush, so callers draw the cloth before they set one; a
    // brush set earlier would cover the weave.
    p.drawPath(piece);
    // The turned corner.
    QPainterPath corner;
    corner.moveTo(r.right() - r.width() * 0.28, r.top());
    corner.lineTo(r.right() - r.width() * 0.28, r.top() + r.height() * 0.28);
    corner.lineTo(r.right(), r.top() + r.height() * 0.28);
    p.setPen(QPen(Cloth_Edge, 1));
    p.drawPath(corner);
}

// Leaves its own pen, brush and antialiasing set on the painter, so a caller that draws on
// afterwards must choose its own.
void draw_lock(QPainter& p, const QRectF& r, bool locked) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width();
    const double h = r.height();
    const QRectF body(r.left() + w * 0.16, r.top() + h * 0.45, w * 0.68, h * 0.5);
    // The shackle: closed into the body, or lifted and turned aside.
    p.setPen(QPen(QColor(110, 110, 120), std::max(1.5, w * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double sw = w * 0.44;
    // For a width of 24 the shackle is 10.56 wide. Closed, it starts 6.72 from the left and is
    // centred; open, it starts at 11.04 and stands to the right.
    const double sx = locked ? r.left() + (w - sw) / 2 : r.left() + w * 0.46;
    const double sy = locked ? r.top() + h * 0.1 : r.top() + h * 0.02;
    QPainterPath shackle;
    shackle.moveTo(sx, body.top() - (locked ? 0 : h * 0.06));
    shackle.lineTo(sx, sy + sw / 2);
    // Qt counts angles anticlockwise from the right, so -180 from 180 runs from the left end over
    // the top to the right end.
    shackle.arcTo(QRectF(sx, sy, sw, sw), 180, -180);
    // The open shackle's right leg stops a little below the arc and hangs free of the body.
    shackle.lineTo(sx + sw, locked ? body.top() : sy + sw * 0.7);
    p.drawPath(shackle);
    const QColor metal = locked ? QColor(200, 40, 40) : QColor(40, 150, 70);
    p.setPen(QPen(metal.darker(150), 1));
    p.setBrush(metal);
    // Painted after the shackle, so the body covers the round ends of the closed legs.
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    // The keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    const double k = w * 0.09;
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - k * 0.4), k, k);
    p.drawRect(QRectF(body.center().x() - k * 0.45, body.center().y(), k * 0.9, k * 2));
}

} // namespace

QIcon button_icon(Button button) {
    common::art::Canvas canvas(QSize(Icon_Size, Icon_Size));
    QPainter& p = canvas.painter();
    // Leaves 7 pixels free at the right and 5 below, where the signs reach past the cloth.
    const QRectF cloth(3, 3, 22, 24);
    switch (button) {
    case Button::Open: {
        draw_cloth(p, cloth);
        // An eye over the cloth: look at the fabric.
        QPainterPath eye;
        eye.moveTo(12, 22);
        // A quadratic curve goes only halfway to its control point: the lids peak at 17.5 and
        // 26.5, which leaves room for the pupil of radius 3.
        eye.quadTo(21, 13, 30, 22);
        eye.quadTo(21, 31, 12, 22);
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(21, 22), 3, 3);
        break;
    }
    case Button::Save: {
        draw_cloth(p, cloth);
        // A downward arrow into a tray: keep the fabric.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPath(common::art::block_arrow(21, 12, 20, 28, 3, 8));
        p.setPen(QPen(QColor(30, 110, 200), 2));
        p.drawLine(QPointF(12, 30), QPointF(30, 30));
        break;
    }
    case Button::Delete: {
        draw_cloth(p, cloth);
        p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
        common::art::cross_sign(p, QPointF(21.5, 22.5), 6.5);
        break;
    }
    case Button::New: {
        draw_cloth(p, cloth, QColor(250, 246, 236));
        p.setPen(QPen(QColor(20, 140, 60), 3.5, Qt::SolidLine, Qt::RoundCap));
        common::art::plus_sign(p, QPointF(22, 22), 7);
        break;
    }
    case Button::Lock:
        draw_lock(p, QRectF(4, 2, 24, 28), true);
        break;
    case Button::Accept:
        p.setPen(common::art::round_pen(QColor(20, 140, 60), 4.5));
        common::art::tick(p, QPointF(6, 17), QPointF(13, 25), QPointF(27, 8));
        break;
    case Button::Cancel:
        p.setPen(QPen(QColor(200, 30, 30), 4.5, Qt::SolidLine, Qt::RoundCap));
        common::art::cross_sign(p, QPointF(16, 16), 8);
        break;
    }
    return QIcon(canvas.take());
}

QPixmap lock_picture(bool locked, int size) {
    common::art::Canvas canvas(QSize(size, size));
    draw_lock(canvas.painter(), QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92), locked);
    return canvas.take();
}

QCursor locked_pointer() {
    common::art::Canvas canvas(QSize(32, 32));
    QPainter& p = canvas.painter();
    // A larger arrow than the usual one, so the lock beside it stays readable.
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPath(common::art::polygon_path(
        {{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {13, 13}}));
    draw_lock(p, QRectF(15, 14, 14, 17), true);
    // The hot spot (1, 1) is the tip of the arrow polygon; the two must move together.
    return QCursor(canvas.take(), 1, 1);
}

QPixmap cloth_picture(const QColor& colour, int size) {
    common::art::Canvas canvas(QSize(size, size));
    // The margin of one pixel keeps the edge line, 1.2 wide, inside the picture.
    draw_cloth(canvas.painter(), QRectF(1, 1, size - 2, size - 2), colour);
    return canvas.take();
}

} // namespace clothsmith::art
