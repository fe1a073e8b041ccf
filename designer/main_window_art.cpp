#include "designer/main_window_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace designer::art {

namespace {

// Every picture is drawn on a 32 x 32 design grid and scaled to the size asked for.
constexpr double Design = 32.0;

const QColor Ink(40, 40, 48);
const QColor Blue(40, 90, 190);
const QColor Red(200, 40, 40);
const QColor Green(40, 150, 70);
const QColor Gold(230, 170, 40);
const QColor Paper(250, 250, 245);
const QColor Shade(200, 205, 215);

QPen pen(const QColor& colour, double width = 1.6) {
    QPen p(colour, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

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
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 5, 14, 8));
    p.setBrush(Shade);
    p.drawRect(QRectF(9, 18, 14, 9));
    p.fillRect(QRectF(19, 6.5, 2.5, 5), Ink);
}

void folder(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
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
    QPen d = pen(Ink, 1.2);
    d.setStyle(Qt::DashLine);
    p.setPen(d);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void magnifier(QPainter& p, bool plus) {
    p.setPen(pen(Ink, 2.4));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(pen(Blue, 2.2));
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    if (plus) p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

void curved_arrow(QPainter& p, bool clockwise) {
    p.setPen(pen(Blue, 2.4));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(7, 7, 18, 18);
    if (clockwise) {
        p.drawArc(circle, 150 * 16, -250 * 16);
        arrow_head(p, QPointF(24, 22), 110, Blue);
    } else {
        p.drawArc(circle, 30 * 16, 250 * 16);
        arrow_head(p, QPointF(8, 22), 70, Blue);
    }
}

void crosshair(QPainter& p, double scale) {
    p.setPen(pen(Red, 1.6 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 9 * scale, 9 * scale);
    p.drawLine(QPointF(16, 16 - 13 * scale), QPointF(16, 16 + 13 * scale));
    p.drawLine(QPointF(16 - 13 * scale, 16), QPointF(16 + 13 * scale, 16));
}

void swatches(QPainter& p, double y) {
    const QColor colours[] = {Red, Gold, Green, Blue};
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(Ink, 1));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(4 + i * 6.2, y, 5.2, 10));
    }
}

void small_grid(QPainter& p, QRectF r, int cells) {
    p.setPen(pen(Shade.darker(130), 0.8));
    for (int i = 0; i <= cells; ++i) {
        const double x = r.left() + r.width() * i / cells;
        const double y = r.top() + r.height() * i / cells;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void pencil(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(pen(Ink, 1.2));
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
    p.setPen(pen(Ink, 1.4));
    p.setBrush(Shade);
    QPolygonF body;
    body << QPointF(7, 12) << QPointF(19, 6) << QPointF(26, 18) << QPointF(14, 24);
    p.drawPolygon(body);
    p.setBrush(Blue);
    p.setPen(Qt::NoPen);
    QPainterPath drop;
    drop.moveTo(26, 18);
    drop.cubicTo(30, 22, 30, 27, 27, 28);
    drop.cubicTo(24, 28, 24, 23, 26, 18);
    p.drawPath(drop);
}

void stamp(QPainter& p) {
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(150, 100, 60));
    p.drawRoundedRect(QRectF(12, 4, 8, 10), 3, 3);
    p.drawRect(QRectF(8, 14, 16, 5));
    p.setBrush(Red);
    p.drawRect(QRectF(6, 19, 20, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Red.lighter(140));
    p.drawRect(QRectF(6, 25, 20, 3));
}

void draw(QPainter& p, Picture which) {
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
        p.setPen(pen(Blue, 2.6));
        p.drawArc(QRectF(9, 9, 17, 15), 90 * 16, -200 * 16);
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
        p.setPen(pen(Ink, 1.2));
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
        p.setPen(pen(Ink, 1.2));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF() << QPointF(13, 8) << QPointF(13, 24) << QPointF(4, 24));
        p.setBrush(Blue.lighter(160));
        p.drawPolygon(QPolygonF() << QPointF(19, 8) << QPointF(19, 24) << QPointF(28, 24));
        break;
    case Picture::Mirror_Top_Bottom:
        p.setPen(pen(Ink, 1.2));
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
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(5, 5, 14, 16));
        p.setBrush(QColor(220, 235, 250));
        p.drawRect(QRectF(13, 11, 14, 16));
        break;
    case Picture::Cut:
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(10, 4), QPointF(20, 20));
        p.drawLine(QPointF(22, 4), QPointF(12, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Red, 2));
        p.drawEllipse(QPointF(10, 24), 4, 4);
        p.drawEllipse(QPointF(22, 24), 4, 4);
        break;
    case Picture::Stamp:
        stamp(p);
        break;
    case Picture::Harmony: {
        const QColor wheel[] = {Red, Gold, Green, QColor(40, 170, 200), Blue, QColor(150, 60, 170)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(wheel[i]);
            p.drawPie(QRectF(4, 4, 24, 24), i * 60 * 16, 60 * 16);
        }
        p.setBrush(Paper);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        break;
    }
    case Picture::Colour_Cards:
        p.setPen(pen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(5, 3, 22, 26));
        swatches(p, 7);
        p.setPen(pen(Ink, 1));
        for (double y : {21.0, 24.5}) p.drawLine(QPointF(8, y), QPointF(24, y));
        break;
    case Picture::Unused_Colours:
        swatches(p, 11);
        p.setPen(pen(Red, 2.6));
        p.drawLine(QPointF(6, 6), QPointF(26, 26));
        p.drawLine(QPointF(26, 6), QPointF(6, 26));
        break;
    case Picture::Stray_Stitches:
        small_grid(p, QRectF(4, 4, 24, 24), 3);
        p.fillRect(QRectF(5, 5, 6, 6), Blue);
        p.fillRect(QRectF(21, 5, 6, 6), Blue);
        p.fillRect(QRectF(5, 21, 6, 6), Blue);
        p.fillRect(QRectF(21, 21, 6, 6), Blue);
        p.fillRect(QRectF(13, 13, 6, 6), Red);
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(12, 20), QPointF(20, 12));
        break;
    case Picture::Pipette:
        p.save();
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Shade);
        p.drawRect(QRectF(-2, -6, 4, 16));
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(-4, -14, 8, 8), 2, 2);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QPointF(7, 26), 3, 3);
        break;
    case Picture::Grid_Lines:
        small_grid(p, QRectF(4, 4, 24, 24), 6);
        p.setPen(pen(Ink, 1.8));
        p.drawRect(QRectF(4, 4, 24, 24));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        break;
    case Picture::New_Design:
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 4, 18, 24));
        p.setPen(pen(Green, 2.4));
        p.drawLine(QPointF(22, 20), QPointF(22, 30));
        p.drawLine(QPointF(17, 25), QPointF(27, 25));
        break;
    case Picture::Frame:
        p.setPen(pen(QColor(150, 100, 60), 4));
        p.drawRect(QRectF(6, 6, 20, 20));
        p.setPen(pen(Gold, 1.2));
        p.drawRect(QRectF(10, 10, 12, 12));
        break;
    case Picture::Print:
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(Shade);
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.fillRect(QRectF(23, 15, 3, 2), Green);
        break;
    case Picture::Import:
        p.setPen(pen(Ink, 1.2));
        p.setBrush(QColor(190, 220, 250));
        p.drawRect(QRectF(4, 6, 24, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawPolygon(QPolygonF() << QPointF(5, 25) << QPointF(13, 14) << QPointF(20, 25));
        p.setBrush(Gold);
        p.drawEllipse(QPointF(22, 11), 3, 3);
        break;
    case Picture::Preview:
        p.setPen(pen(Ink, 1.4));
        p.setBrush(Paper);
        p.drawEllipse(QRectF(4, 9, 24, 14));
        p.setBrush(Blue);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        break;
    case Picture::Lettering: {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Blue);
        p.drawText(QRectF(0, 0, Design, Design), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Picture::Fill_Five:
        p.setPen(Qt::NoPen);
        p.setBrush(Blue.lighter(150));
        p.drawRect(QRectF(8, 8, 16, 16));
        p.setPen(pen(Red, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(8, 8, 16, 16));
        break;
    case Picture::Fill:
        bucket(p);
        break;
    case Picture::Ellipse:
        p.setPen(pen(Ink, 2));
        p.drawEllipse(QRectF(4, 8, 24, 16));
        break;
    case Picture::Rectangle:
        p.setPen(pen(Ink, 2));
        p.drawRect(QRectF(5, 8, 22, 16));
        break;
    case Picture::Line:
        p.setPen(pen(Ink, 2.4));
        p.drawLine(QPointF(5, 26), QPointF(27, 6));
        break;
    case Picture::Pen:
        pencil(p);
        break;
    case Picture::Filled_Shapes:
        p.setPen(pen(Ink, 1.4));
        p.setBrush(Blue);
        p.drawRect(QRectF(4, 6, 14, 12));
        p.setBrush(Red);
        p.drawEllipse(QRectF(13, 13, 15, 13));
        break;
    case Picture::Eraser:
        p.save();
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(pen(Ink, 1.2));
        p.setBrush(QColor(240, 150, 170));
        p.drawRoundedRect(QRectF(-11, -6, 13, 12), 2, 2);
        p.setBrush(Paper);
        p.drawRoundedRect(QRectF(2, -6, 9, 12), 2, 2);
        p.restore();
        break;
    }
}

QPixmap blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap picture(Picture which, QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / Design, size.height() / Design);
    draw(p, which);
    return pixmap;
}

QPixmap stitch_kind(int kind, QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / Design, size.height() / Design);
    const QRectF cell(6, 6, 20, 20);
    p.setPen(pen(Shade.darker(140), 1));
    p.setBrush(Paper);
    p.drawRect(cell);
    const QPointF tl = cell.topLeft(), tr = cell.topRight(), bl = cell.bottomLeft(),
                  br = cell.bottomRight();
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    switch (kind) {
    case 1:
        p.drawRect(cell.adjusted(2, 2, -2, -2));
        break;
    case 2:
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
    p.setPen(pen(Red, 2.6));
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
    return pixmap;
}

QPixmap panel_background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(226, 230, 238));
    g.setColorAt(1, QColor(204, 210, 224));
    p.fillRect(pixmap.rect(), g);
    return pixmap;
}

} // namespace designer::art
