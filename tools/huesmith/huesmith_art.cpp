#include "huesmith_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace huesmith::art {

namespace {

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
    p.drawPath(board.subtracted(thumb));
    const QColor dabs[] = {QColor(200, 30, 40), QColor(40, 120, 200), QColor(240, 190, 30),
                           QColor(40, 150, 70)};
    const QPointF at[] = {{0.28, 0.32}, {0.5, 0.22}, {0.72, 0.32}, {0.26, 0.6}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(QPointF(r.left() + r.width() * at[i].x(), r.top() + r.height() * at[i].y()),
                      r.width() * 0.09, r.width() * 0.09);
    }
}

// A sign in the lower right corner on a white disc, so it reads over the palette.
void corner_disc(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(23, 23), 8.5, 8.5);
}

} // namespace

QIcon button_icon(Button button) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw_palette(p, QRectF(1, 2, 24, 20));
    switch (button) {
    case Button::Save: {
        corner_disc(p);
        QPainterPath arrow;
        arrow.moveTo(21, 16);
        arrow.lineTo(25, 16);
        arrow.lineTo(25, 22);
        arrow.lineTo(28, 22);
        arrow.lineTo(23, 28);
        arrow.lineTo(18, 22);
        arrow.lineTo(21, 22);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPath(arrow);
        break;
    }
    case Button::Open: {
        corner_disc(p);
        QPainterPath arrow;
        arrow.moveTo(21, 29);
        arrow.lineTo(25, 29);
        arrow.lineTo(25, 23);
        arrow.lineTo(28, 23);
        arrow.lineTo(23, 17);
        arrow.lineTo(18, 23);
        arrow.lineTo(21, 23);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPath(arrow);
        break;
    }
    case Button::Merge:
        corner_disc(p);
        p.setPen(QPen(QColor(20, 140, 60), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 18), QPointF(23, 28));
        p.drawLine(QPointF(18, 23), QPointF(28, 23));
        break;
    case Button::Delete:
        corner_disc(p);
        p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 23), QPointF(28, 23));
        break;
    case Button::Clear:
        p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(28, 28));
        p.drawLine(QPointF(28, 6), QPointF(6, 28));
        break;
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace huesmith::art
