/*
 * Paints each flag with QPainter as plain shapes scaled to the requested size. flag_picture makes
 * a transparent square, works out the 3:2 field inside it, and lets draw_flag paint that field
 * through the stripe and band helpers. The helpers rely on the painter state flag_picture sets up:
 * no pen, smoothing on, and a clip to the field that cuts off whatever they draw beyond it. The
 * border comes after the flag, once the clip is lifted, and the grey version is made last from the
 * finished image.
 */
#include "common/flag_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace common {

namespace {

// Horizontal stripes of equal height, top to bottom.
void horizontal_stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours) {
    // Heights stay fractional: nine stripes on a field 20 high are 2.22 each, and smoothing blends
    // the shared edges rather than leaving stripes of uneven height.
    const double h = r.height() / static_cast<double>(colours.size());
    double y = r.top();
    for (const QColor& c : colours) {
        p.fillRect(QRectF(r.left(), y, r.width(), h), c);
        y += h;
    }
}

void vertical_stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours) {
    const double w = r.width() / static_cast<double>(colours.size());
    double x = r.left();
    for (const QColor& c : colours) {
        p.fillRect(QRectF(x, r.top(), w, r.height()), c);
        x += w;
    }
}

// A band of the given width along the line from a to b, long enough to leave the flag.
void band(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour) {
    // The line is lengthened by its own length at both ends, so the flat ends of a diagonal fall
    // outside the field and its corners are filled; the caller's clip removes the excess. The pen
    // goes back to none afterwards because shapes drawn later, such as ellipses and rectangles,
    // would otherwise get an outline.
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    const QPointF d = b - a;
    p.drawLine(a - d, b + d);
    p.setPen(Qt::NoPen);
}

// Nine equal stripes that begin and end with yellow leave four red ones between them. Cases 3 and
// 4 both start from this field.
void senyera(QPainter& p, const QRectF& r) {
    const QColor yellow(252, 221, 9), red(218, 18, 26);
    horizontal_stripes(p, r, {yellow, red, yellow, red, yellow, red, yellow, red, yellow});
}

void draw_flag(QPainter& p, int language, const QRectF& r) {
    const double w = r.width(), h = r.height();
    switch (language) {
    case 0: { // Spain: red, yellow twice as high, red
        const QColor red(170, 21, 27), yellow(241, 191, 0);
        // Naming yellow twice gives it two of four equal shares: on a field 20 high, red takes 5,
        // yellow 10 and red 5.
        horizontal_stripes(p, r, {red, yellow, yellow, red});
        break;
    }
    case 1: // Galicia: a light blue band from corner to corner on white
        p.fillRect(r, Qt::white);
        band(p, r.topLeft(), r.bottomRight(), h / 4, QColor(0, 153, 204));
        break;
    case 2: // the Basque Country: green saltire and white cross on red
        p.fillRect(r, QColor(213, 43, 30));
        // Later bands cover earlier ones, so the green diagonals must come before the white cross.
        band(p, r.topLeft(), r.bottomRight(), h / 7, QColor(0, 150, 57));
        band(p, r.bottomLeft(), r.topRight(), h / 7, QColor(0, 150, 57));
        band(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), h / 8,
             Qt::white);
        band(p, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), h / 8,
             Qt::white);
        break;
    case 3: // Catalonia: four red stripes on yellow
        senyera(p, r);
        break;
    case 4: // the Valencian Community: the stripes with a blue band at the hoist
        senyera(p, r);
        p.fillRect(QRectF(r.left(), r.top(), w / 4, h), QColor(0, 85, 164));
        // The red edge is kept at least one pixel wide; w / 30 drops below that once the field is
        // narrower than 30 pixels.
        p.fillRect(QRectF(r.left() + w / 4, r.top(), std::max(1.0, w / 30), h),
                   QColor(218, 18, 26));
        break;
    case 5: { // Portugal: green and red with a yellow sphere and a small shield
        p.fillRect(QRectF(r.left(), r.top(), w * 2 / 5, h), QColor(0, 102, 0));
        p.fillRect(QRectF(r.left() + w * 2 / 5, r.top(), w * 3 / 5, h), QColor(255, 0, 0));
        // The sphere is centred on the line where green meets red. Its radii and the shield's
        // sides all derive from the height, so they keep their proportions to each other, and the
        // shapes go from largest to smallest because each covers the one before.
        const QPointF c(r.left() + w * 2 / 5, r.center().y());
        p.setBrush(QColor(255, 221, 0));
        p.drawEllipse(c, h / 4, h / 4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - h / 9, c.y() - h / 8, h * 2 / 9, h / 4));
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(c.x() - h / 14, c.y() - h / 12, h / 7, h / 6));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case 6: // Italy
        vertical_stripes(p, r, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)});
        break;
    case 7: // Germany
        horizontal_stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)});
        break;
    case 8: // France
        vertical_stripes(p, r, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)});
        break;
    case 9: { // the United Kingdom
        const QColor blue(1, 33, 105), red(200, 16, 46);
        p.fillRect(r, blue);
        // The order builds the layers: white diagonals, thinner red ones on them, then the white
        // upright cross over both, and its red core last. With h = 20 the upright cross is 6.67
        // wide and its core 4, leaving a white edge of 1.33 on each side.
        band(p, r.topLeft(), r.bottomRight(), h / 5, Qt::white);
        band(p, r.bottomLeft(), r.topRight(), h / 5, Qt::white);
        band(p, r.topLeft(), r.bottomRight(), h / 15, red);
        band(p, r.bottomLeft(), r.topRight(), h / 15, red);
        const QPointF top(r.center().x(), r.top()), bottom(r.center().x(), r.bottom());
        const QPointF left(r.left(), r.center().y()), right(r.right(), r.center().y());
        band(p, top, bottom, h / 3, Qt::white);
        band(p, left, right, h / 3, Qt::white);
        band(p, top, bottom, h / 5, red);
        band(p, left, right, h / 5, red);
        break;
    }
    case 10: { // Greece: nine blue and white stripes, a white cross on a blue canton
        const QColor blue(13, 94, 175);
        horizontal_stripes(
            p, r, {blue, Qt::white, blue, Qt::white, blue, Qt::white, blue, Qt::white, blue});
        // The canton is as high as five of the nine stripes, and each arm of its cross is a fifth
        // of that, exactly one stripe.
        const double side = h * 5 / 9;
        const QRectF canton(r.left(), r.top(), side, side);
        p.fillRect(canton, blue);
        p.fillRect(QRectF(canton.left(), canton.top() + side * 2 / 5, side, side / 5), Qt::white);
        p.fillRect(QRectF(canton.left() + side * 2 / 5, canton.top(), side / 5, side), Qt::white);
        break;
    }
    default: // a language of the user's own: a blank field
        p.fillRect(r, Qt::white);
        break;
    }
}

// Works on unpremultiplied ARGB32, where a grey can be written without regard to the pixel's
// alpha; the alpha is kept, so the margin stays transparent.
QImage faded(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Squeezes the contrast to a third and lifts it: black becomes 134, mid grey 128
            // becomes 176 and white 218.
            const int grey = 128 + (qGray(c) - 128) / 3 + 48;
            line[x] = qRgba(grey, grey, grey, qAlpha(c));
        }
    }
    return out;
}

} // namespace

QPixmap flag_picture(int language, int size, bool grey) {
    size = std::max(size, 4);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // One pixel on each side is left for the border. Rounding the height and flooring the top put
    // the field on whole pixels: size 32 gives a field 30 x 20 at (1, 6), size 48 one of 46 x 31
    // at (1, 8).
    const double width = size - 2;
    const double height = std::round(width * 2 / 3);
    const QRectF flag(1, std::floor((size - height) / 2), width, height);
    {
        // The inner block ends the painter before the image is read or converted below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setClipRect(flag);
        draw_flag(p, language, flag);
        // The border runs one pixel outside the field, where the clip would hide it. Without
        // smoothing its lines are sharp: at size 32 they take columns 0 and 31 and rows 5 and 26.
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::NoBrush);
        p.drawRect(flag.adjusted(-1, -1, 0, 0));
    }
    return QPixmap::fromImage(grey ? faded(image) : image);
}

} // namespace common
