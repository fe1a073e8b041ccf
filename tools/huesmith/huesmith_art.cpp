/*
 * Draws the icons of five buttons on a small square canvas. Each picture starts with the same
 * palette and gets its sign painted over it, so the order of drawing decides what stays visible.
 * Four signs sit on a white disc in the corner; the cross of Clear lies across the palette without
 * one.
 */
#include "huesmith_art.h"

#include "common/icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace huesmith::art {

namespace {

// The coordinates in button_icon are written for this size and do not scale with it.
constexpr int Size = 32;

// A painter's palette with three dabs of colour, the ground of every picture.
void draw_palette(QPainter& p, const QRectF& r) {
    QPainterPath board;
    board.addEllipse(r);
    QPainterPath thumb;
    thumb.addEllipse(QRectF(r.left() + r.width() * 0.52, r.top() + r.height() * 0.55,
                            r.width() * 0.2, r.height() * 0.2));
    p.setPen(QPen(QColor(140, 100, 50), 1.2));
    p.setBrush(QColor(226, 190, 130));
    // The thumb hole is cut out, not painted, so what lies beneath shows through.
    p.drawPath(board.subtracted(thumb));
    const QColor dabs[] = {QColor(200, 30, 40), QColor(40, 120, 200), QColor(240, 190, 30),
                           QColor(40, 150, 70)};
    const QPointF at[] = {{0.28, 0.32}, {0.5, 0.22}, {0.72, 0.32}, {0.26, 0.6}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        // Both radii come from the width, which keeps the dabs round on an oval board.
        p.drawEllipse(QPointF(r.left() + r.width() * at[i].x(), r.top() + r.height() * at[i].y()),
                      r.width() * 0.09, r.width() * 0.09);
    }
}

// A sign in the lower right corner on a white disc, so it reads over the palette.
void corner_disc(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    // Spans 14.5 to 31.5, and the outline reaches 32, the canvas edge.
    p.drawEllipse(QPointF(23, 23), 8.5, 8.5);
}

} // namespace

QIcon button_icon(Button button) {
    common::art::Canvas canvas(QSize(Size, Size));
    QPainter& p = canvas.painter();
    draw_palette(p, QRectF(1, 2, 24, 20));
    switch (button) {
    case Button::Save: {
        corner_disc(p);
        // Replaces the grey pen that corner_disc leaves set.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPath(common::art::block_arrow(23, 16, 22, 28, 2, 5));
        break;
    }
    case Button::Open: {
        corner_disc(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPath(common::art::block_arrow(23, 29, 23, 17, 2, 5));
        break;
    }
    case Button::Merge:
        corner_disc(p);
        p.setPen(QPen(QColor(20, 140, 60), 3, Qt::SolidLine, Qt::RoundCap));
        common::art::plus_sign(p, QPointF(23, 23), 5);
        break;
    case Button::Delete:
        corner_disc(p);
        p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        common::art::minus_sign(p, QPointF(23, 23), 5);
        break;
    case Button::Clear:
        p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
        common::art::cross_sign(p, QPointF(17, 17), 11);
        break;
    }
    return QIcon(canvas.take());
}

} // namespace huesmith::art
