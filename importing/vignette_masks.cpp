/*
 * Draws grey vignette masks from formulas and lays a mask over a picture. mask_picture() has
 * draw_mask() paint the outline from unit_shape() in black and turn the distance from it into a
 * grey rim; the result is kept for later calls. lay_mask() shares nothing with that path: it takes
 * two kit pictures, so the caller converts and stretches the mask beforehand. Mask numbers start
 * at 1, the array indexes at 0.
 */
#include "importing/vignette_masks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zaduduzi {

namespace imaging = platform::imaging;

namespace {

constexpr double Pi = std::numbers::pi;

const std::array<QSize, Mask_Count> Sizes = {
    QSize(501, 468), QSize(501, 470), QSize(326, 501), QSize(501, 501),
    QSize(501, 470), QSize(501, 469), QSize(501, 470), QSize(501, 469),
};

// Sets 2 * points corners, alternately on the outer and the inner radius, starting with an outer
// one. With y downwards, sine for x and minus cosine for y make angle 0 point up and growing
// angles run clockwise.
QPolygonF star_polygon(QPointF centre, double outer, double inner, int points, double turn) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn + i * Pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        polygon << QPointF(centre.x() + r * std::sin(angle), centre.y() - r * std::cos(angle));
    }
    return polygon;
}

// Each shape in a unit box (0..1 both ways, y downwards), stretched to the mask later.
QPainterPath unit_shape(int mask) {
    QPainterPath path;
    // Shapes 3 and 8 are built from overlapping parts. The default odd-even rule would cut holes
    // where two parts overlap; winding fill joins them as long as the parts run the same way
    // round, as they do here (clockwise).
    path.setFillRule(Qt::WindingFill);
    const QPointF centre(0.5, 0.5);
    switch (mask) {
    case 1:
        path.addRoundedRect(QRectF(0, 0, 1, 1), 0.14, 0.14);
        break;
    case 2:
        path.addPolygon(QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
        break;
    case 3: // a disc above a trapezoid widening downwards
        path.addEllipse(QPointF(0.5, 0.3), 0.42, 0.3);
        path.addPolygon(QPolygonF({{0.32, 0.4}, {0.68, 0.4}, {1, 1}, {0, 1}}));
        break;
    case 4:
        path.addEllipse(QRectF(0, 0, 1, 1));
        break;
    case 5: { // the classic heart curve, point down, stretched to the box
        QPolygonF heart;
        for (int i = 0; i < 360; ++i) {
            const double t = i * Pi / 180;
            const double x = 16 * std::pow(std::sin(t), 3);
            const double y =
                13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // The formula has y upwards, the unit box downwards, hence the minus sign.
            heart << QPointF(x, -y);
        }
        // Measured before the loop, which overwrites the points it was measured from. Afterwards
        // the curve touches all four sides of the unit box.
        const QRectF bounds = heart.boundingRect();
        for (QPointF& p : heart)
            p = QPointF((p.x() - bounds.left()) / bounds.width(),
                        (p.y() - bounds.top()) / bounds.height());
        path.addPolygon(heart);
        break;
    }
    case 6: { // a hexagon with a point at each corner, each point hooked to one side
        QPolygonF star;
        for (int k = 0; k < 6; ++k) {
            const double a = k * Pi / 3;
            const auto at = [&](double r, double angle) {
                return QPointF(0.5 + r * std::sin(angle), 0.5 - r * std::cos(angle));
            };
            // The tip lies at radius 0.5, turned 0.12 radians past the corner direction, while the
            // two base points lie evenly at 0.38 to each side; that offset gives the hook.
            star << at(0.3, a - 0.38) << at(0.5, a + 0.12) << at(0.36, a + 0.2)
                 << at(0.3, a + 0.38);
        }
        path.addPolygon(star);
        break;
    }
    case 7:
        // 24 points make 48 corners, 7.5 degrees apart.
        path.addPolygon(star_polygon(centre, 0.5, 0.44, 24, 0));
        break;
    case 8: { // three round leaves on a short stem
        const double r = 0.2;
        path.addEllipse(QPointF(0.5, 0.22), r, r);
        path.addEllipse(QPointF(0.27, 0.55), r, r);
        path.addEllipse(QPointF(0.73, 0.55), r, r);
        // Fills the gap in the middle, which the three leaves leave open, and ties them to the
        // stem.
        path.addEllipse(QPointF(0.5, 0.48), 0.18, 0.18);
        path.addRect(QRectF(0.44, 0.5, 0.12, 0.5));
        break;
    }
    default:
        break;
    }
    return path;
}

// Draws the shape black on white and lets the rim rise by distance to the shape (a two-pass
// chamfer distance, 3 for a side step and 4 for a diagonal one).
QImage draw_mask(int mask) {
    const QSize size = Sizes[static_cast<std::size_t>(mask - 1)];
    QImage shape(size, QImage::Format_Grayscale8);
    shape.fill(255);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&shape);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // One pixel more than the rim, so the grey can reach 255 before the picture's edge: where
        // the shape touches its box at x = 31, column 0 is 31 pixels away.
        const double margin = Mask_Rim + 1;
        painter.translate(margin, margin);
        painter.scale(size.width() - 2 * margin, size.height() - 2 * margin);
        painter.drawPath(unit_shape(mask));
    }
    const int w = size.width();
    const int h = size.height();
    // Larger than any real distance here, yet small enough that adding 3 or 4 cannot overflow an
    // int.
    constexpr int Far = 1 << 28;
    std::vector<int> d(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            d[static_cast<std::size_t>(y) * w + x] = shape.constScanLine(y)[x] < 128 ? 0 : Far;
    const auto at = [&](int x, int y) -> int& { return d[static_cast<std::size_t>(y) * w + x]; };
    // The first pass carries distances right and down. It works in place and looks only at
    // neighbours already visited, so the scan order matters.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) {
                v = std::min(v, at(x, y - 1) + 3);
                if (x > 0) v = std::min(v, at(x - 1, y - 1) + 4);
                if (x + 1 < w) v = std::min(v, at(x + 1, y - 1) + 4);
            }
        }
    // The second pass runs backwards and brings in distances from the right and from below;
    // without it, pixels above or to the left of the shape would mostly stay at Far.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (x + 1 < w) v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < h) {
                v = std::min(v, at(x, y + 1) + 3);
                if (x + 1 < w) v = std::min(v, at(x + 1, y + 1) + 4);
                if (x > 0) v = std::min(v, at(x - 1, y + 1) + 4);
            }
        }
    QImage grey(size, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // A side step counts 3, so dividing by 3 gives pixels. The grey then rises by 8.5 a
            // pixel: 1 pixel gives 9, 10 give 85, and 30 or more give 255.
            const double pixels = at(x, y) / 3.0;
            line[x] = static_cast<uchar>(std::min(255L, std::lround(pixels * 255 / Mask_Rim)));
        }
    }
    return grey;
}

} // namespace

QSize mask_size(int mask) {
    // For an unknown number the result is an invalid QSize (-1, -1), not 0 x 0.
    if (mask < 1 || mask > Mask_Count) return {};
    return Sizes[static_cast<std::size_t>(mask - 1)];
}

QImage mask_picture(int mask) {
    if (mask < 1 || mask > Mask_Count) return {};
    // Filled on demand, one mask at a time. The QImage returned shares its pixels with the kept
    // one until somebody writes to it, so a caller's changes do not reach the cache.
    static std::array<QImage, Mask_Count> drawn;
    QImage& image = drawn[static_cast<std::size_t>(mask - 1)];
    if (image.isNull()) image = draw_mask(mask);
    return image;
}

void lay_mask(imaging::Picture& target, const imaging::Picture& mask, Mask_Rule rule,
              const std::function<void(int column)>& after_column) {
    const int columns = std::min(mask.width(), target.width());
    const int rows = std::min(mask.height(), target.height());
    // Column blocks [0], [1..20], [21..40] ... walked row by row inside the block, which gives
    // the column walk's result while reading the rows in memory order.
    for (int first = 0; first < columns;) {
        // A width of 50 gives the blocks 0, 1..20, 21..40 and 41..49.
        const int last = first == 0 ? 0 : std::min(columns - 1, first + 19);
        for (int y = 0; y < rows; ++y) {
            const std::uint8_t* m = mask.row(y);
            std::uint8_t* p = target.row(y);
            for (int x = first; x <= last; ++x) {
                // One channel is enough, as a grey mask holds the same value in all three.
                const int grey = m[3 * x];
                std::uint8_t* pixel = p + 3 * x;
                if (rule == Mask_Rule::Threshold) {
                    // On a mask at its drawn size, 28 pixels straight out from the shape give 238
                    // and leave the pixel alone; 29 give 247 and turn it white.
                    if (grey > 240) pixel[0] = pixel[1] = pixel[2] = 255;
                } else {
                    // The sum is an int and is capped before narrowing: 200 + 85 gives 255, where
                    // a bare cast would wrap to 29.
                    for (int c = 0; c < 3; ++c)
                        pixel[c] = static_cast<std::uint8_t>(std::min(255, pixel[c] + grey));
                }
            }
        }
        // A last block cut short by the picture's edge makes no call unless it ends on a multiple
        // of 20: with 50 columns the calls are 0, 20 and 40.
        if (after_column && last % 20 == 0) after_column(last);
        first = last + 1;
    }
}

} // namespace zaduduzi
