#include "clothsmith_art.h"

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
    QPainterPath piece;
    piece.moveTo(r.left(), r.top());
    piece.lineTo(r.right() - r.width() * 0.28, r.top());
    piece.lineTo(r.right(), r.top() + r.height() * 0.28);
    piece.lineTo(r.right(), r.bottom());
    piece.lineTo(r.left(), r.bottom());
    piece.closeSubpath();
    p.fillPath(piece, colour);
    p.save();
    p.setClipPath(piece);
    p.setPen(QPen(colour.darker(115), 1));
    for (double x = r.left() + 3; x < r.right(); x += 4)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top() + 3; y < r.bottom(); y += 4)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
    p.setPen(QPen(Cloth_Edge, 1.2));
    p.drawPath(piece);
    // The turned corner.
    QPainterPath corner;
    corner.moveTo(r.right() - r.width() * 0.28, r.top());
    corner.lineTo(r.right() - r.width() * 0.28, r.top() + r.height() * 0.28);
    corner.lineTo(r.right(), r.top() + r.height() * 0.28);
    p.setPen(QPen(Cloth_Edge, 1));
    p.drawPath(corner);
}

void draw_lock(QPainter& p, const QRectF& r, bool locked) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width();
    const double h = r.height();
    const QRectF body(r.left() + w * 0.16, r.top() + h * 0.45, w * 0.68, h * 0.5);
    // The shackle: closed into the body, or lifted and turned aside.
    p.setPen(QPen(QColor(110, 110, 120), std::max(1.5, w * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double sw = w * 0.44;
    const double sx = locked ? r.left() + (w - sw) / 2 : r.left() + w * 0.46;
    const double sy = locked ? r.top() + h * 0.1 : r.top() + h * 0.02;
    QPainterPath shackle;
    shackle.moveTo(sx, body.top() - (locked ? 0 : h * 0.06));
    shackle.lineTo(sx, sy + sw / 2);
    shackle.arcTo(QRectF(sx, sy, sw, sw), 180, -180);
    shackle.lineTo(sx + sw, locked ? body.top() : sy + sw * 0.7);
    p.drawPath(shackle);
    const QColor metal = locked ? QColor(200, 40, 40) : QColor(40, 150, 70);
    p.setPen(QPen(metal.darker(150), 1));
    p.setBrush(metal);
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    // The keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    const double k = w * 0.09;
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - k * 0.4), k, k);
    p.drawRect(QRectF(body.center().x() - k * 0.45, body.center().y(), k * 0.9, k * 2));
}

QPixmap blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon button_icon(Button button) {
    QPixmap pixmap = blank(Icon_Size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cloth(3, 3, 22, 24);
    switch (button) {
    case Button::Open: {
        draw_cloth(p, cloth);
        // An eye over the cloth: look at the fabric.
        QPainterPath eye;
        eye.moveTo(12, 22);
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
        QPainterPath arrow;
        arrow.moveTo(18, 12);
        arrow.lineTo(24, 12);
        arrow.lineTo(24, 20);
        arrow.lineTo(29, 20);
        arrow.lineTo(21, 28);
        arrow.lineTo(13, 20);
        arrow.lineTo(18, 20);
        arrow.closeSubpath();
        p.drawPath(arrow);
        p.setPen(QPen(QColor(30, 110, 200), 2));
        p.drawLine(QPointF(12, 30), QPointF(30, 30));
        break;
    }
    case Button::Delete: {
        draw_cloth(p, cloth);
        p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 16), QPointF(28, 29));
        p.drawLine(QPointF(28, 16), QPointF(15, 29));
        break;
    }
    case Button::New: {
        draw_cloth(p, cloth, QColor(250, 246, 236));
        p.setPen(QPen(QColor(20, 140, 60), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 15), QPointF(22, 29));
        p.drawLine(QPointF(15, 22), QPointF(29, 22));
        break;
    }
    case Button::Lock:
        draw_lock(p, QRectF(4, 2, 24, 28), true);
        break;
    case Button::Accept: {
        QPainterPath tick;
        tick.moveTo(6, 17);
        tick.lineTo(13, 25);
        tick.lineTo(27, 8);
        p.setPen(QPen(QColor(20, 140, 60), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        break;
    }
    case Button::Cancel:
        p.setPen(QPen(QColor(200, 30, 30), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    }
    p.end();
    return QIcon(pixmap);
}

QPixmap lock_picture(bool locked, int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    draw_lock(p, QRectF(size * 0.1, size * 0.04, size * 0.8, size * 0.92), locked);
    return pixmap;
}

QCursor locked_pointer() {
    QPixmap pixmap = blank(32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 18);
    arrow.lineTo(5, 14);
    arrow.lineTo(8, 21);
    arrow.lineTo(11, 20);
    arrow.lineTo(8, 13);
    arrow.lineTo(13, 13);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    draw_lock(p, QRectF(15, 14, 14, 17), true);
    p.end();
    return QCursor(pixmap, 1, 1);
}

QPixmap cloth_picture(const QColor& colour, int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw_cloth(p, QRectF(1, 1, size - 2, size - 2), colour);
    return pixmap;
}

} // namespace clothsmith::art
