/*
 * Paints the pictures that a Picture value describes. draw_picture chooses the painter by kind,
 * and picture_image runs the same path on a fresh image. Symbols, corners and markers move the
 * painter so that a unit square fills the target box, which means their coordinates and pen widths
 * are fractions of the box; the footer ornaments work in box units instead. Each of these painters
 * saves the painter's state and restores it, so callers get their pen, brush and transform back.
 * Symbol outlines are built once, on first use, and shared by all later calls.
 */
#include "printing/page_art.h"

#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>

namespace printing {

namespace {

// Fourteen shapes in nine styles make the 126 symbols of Symbol_Count; changing one number means
// changing the others.
constexpr int Shape_Count = 14;

// Corners of a regular polygon around (0.5, 0.5). Angles start at the right and y grows downwards,
// so a turn of -90 puts the first corner on top. With 6 corners, radius 0.43 and turn 0, the first
// one is (0.93, 0.5).
QPolygonF regular(int corners, double radius, double turn_degrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = qDegreesToRadians(turn_degrees + 360.0 * i / corners);
        polygon << QPointF(0.5 + radius * std::cos(angle), 0.5 + radius * std::sin(angle));
    }
    return polygon;
}

QPainterPath closed(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    // addPolygon leaves the path open when the last point differs from the first; without this, a
    // stroked shape would lack its last edge.
    path.closeSubpath();
    return path;
}

// The fourteen outlines of the symbols, in a unit square.
QPainterPath make_shape(int shape) {
    QPainterPath path;
    switch (shape) {
    case 0:
        path.addEllipse(QPointF(0.5, 0.5), 0.4, 0.4);
        return path;
    case 1:
        path.addRect(QRectF(0.14, 0.14, 0.72, 0.72));
        return path;
    case 2:
        return closed({{0.5, 0.07}, {0.93, 0.5}, {0.5, 0.93}, {0.07, 0.5}});
    case 3:
        return closed({{0.5, 0.1}, {0.92, 0.87}, {0.08, 0.87}});
    case 4:
        return closed({{0.08, 0.13}, {0.92, 0.13}, {0.5, 0.9}});
    case 5:
        return closed({{0.1, 0.5}, {0.87, 0.08}, {0.87, 0.92}});
    case 6:
        return closed({{0.13, 0.08}, {0.9, 0.5}, {0.13, 0.92}});
    case 7:
        return closed(regular(6, 0.43, 0));
    case 8: {
        QPolygonF star;
        // Ten points 36 degrees apart, starting at the top, switch between the outer radius 0.46
        // and the inner 0.19. The centre sits at 0.53 because the lower tips reach less far than
        // the top one: the star spans about 0.07 to 0.90.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 0.19 : 0.46;
            const double angle = qDegreesToRadians(-90 + 36.0 * i);
            star << QPointF(0.5 + r * std::cos(angle), 0.53 + r * std::sin(angle));
        }
        return closed(star);
    }
    // The heart. Corner set 3 draws it too, through shape_path(9), so its number must stay.
    case 9:
        path.moveTo(0.5, 0.9);
        path.cubicTo(0.05, 0.6, 0.02, 0.3, 0.22, 0.17);
        path.cubicTo(0.37, 0.08, 0.48, 0.18, 0.5, 0.3);
        path.cubicTo(0.52, 0.18, 0.63, 0.08, 0.78, 0.17);
        path.cubicTo(0.98, 0.3, 0.95, 0.6, 0.5, 0.9);
        path.closeSubpath();
        return path;
    case 10:
        return closed({{0.36, 0.08},
                       {0.64, 0.08},
                       {0.64, 0.36},
                       {0.92, 0.36},
                       {0.92, 0.64},
                       {0.64, 0.64},
                       {0.64, 0.92},
                       {0.36, 0.92},
                       {0.36, 0.64},
                       {0.08, 0.64},
                       {0.08, 0.36},
                       {0.36, 0.36}});
    case 11: {
        QPolygonF cross;
        const double a = 0.13, b = 0.5;
        // An upright cross with arms 0.26 wide, turned by 45 degrees into an X. The factor 0.9
        // keeps the turned tips between about 0.10 and 0.90.
        for (QPointF p : {QPointF(-a, -b), QPointF(a, -b), QPointF(a, -a), QPointF(b, -a),
                          QPointF(b, a), QPointF(a, a), QPointF(a, b), QPointF(-a, b),
                          QPointF(-a, a), QPointF(-b, a), QPointF(-b, -a), QPointF(-a, -a)}) {
            const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
            cross << QPointF(0.5 + (p.x() * c - p.y() * s) * 0.9,
                             0.5 + (p.x() * s + p.y() * c) * 0.9);
        }
        return closed(cross);
    }
    case 12:
        return closed(regular(5, 0.44, -90));
    // Shape 13, a crescent: the disc minus a second disc that lies up and to the right.
    default: {
        QPainterPath moon;
        moon.addEllipse(QPointF(0.5, 0.5), 0.41, 0.41);
        QPainterPath bite;
        bite.addEllipse(QPointF(0.68, 0.4), 0.33, 0.33);
        return moon.subtracted(bite);
    }
    }
}

// The table is filled on the first call and lives until the program ends, so the reference stays
// valid. The index is not checked: callers must pass 0 to 13.
const QPainterPath& shape_path(int shape) {
    static const std::array<QPainterPath, Shape_Count> shapes = [] {
        std::array<QPainterPath, Shape_Count> all;
        for (int i = 0; i < Shape_Count; ++i) all[static_cast<std::size_t>(i)] = make_shape(i);
        return all;
    }();
    return shapes[static_cast<std::size_t>(shape)];
}

// Symbol n: shape (n - 1) mod 14 in style (n - 1) div 14, so the first fourteen colours get the
// plainest symbols, solid shapes. Drawn in the grey level `grey`; the dot that some styles punch
// out of a solid shape takes the opposite grey, so it shows on dark and light threads alike.
void draw_symbol(QPainter& p, int n, const QRectF& box, int grey) {
    // Keeps the table index in range: n = 0 would give shape -1. For example, n = 20 gives 19 mod
    // 14 = 5 and 19 div 14 = 1, the left-pointing triangle as an outline.
    if (n < 1 || n > Symbol_Count) return;
    const int shape = (n - 1) % Shape_Count;
    const int style = (n - 1) / Shape_Count;
    const QPainterPath& path = shape_path(shape);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    // QColor accepts only 0 to 255, and the opposite grey below relies on the same range.
    grey = std::clamp(grey, 0, 255);
    const QColor ink(grey, grey, grey);
    const QColor punched(255 - grey, 255 - grey, 255 - grey);
    // The width is a fraction of the box, since the painter is scaled: in a box 20 units wide it
    // comes to 1.7. Mitred joins keep the corners pointed.
    const QPen outline(ink, 0.085, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    auto stroke = [&] {
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // Fills only the part of the shape inside `part`. The inner save and restore lift the clip
    // again, or the stroke that follows would be cut to the same half.
    auto fill_part = [&](const QRectF& part) {
        p.save();
        p.setClipRect(part);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(path);
        p.restore();
    };
    switch (style) {
    case 0:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(path);
        break;
    case 1:
        stroke();
        break;
    case 2:
        stroke();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0.5, 0.53), 0.11, 0.11);
        break;
    case 3:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(path);
        // The pen is still off, so the dot gets no rim.
        p.setBrush(punched);
        p.drawEllipse(QPointF(0.5, 0.53), 0.12, 0.12);
        break;
    // Styles 4 to 7 fill the left, top, right and bottom half. The outline comes last so that the
    // whole contour lies over the fill.
    case 4:
        fill_part(QRectF(0, 0, 0.5, 1));
        stroke();
        break;
    case 5:
        fill_part(QRectF(0, 0, 1, 0.5));
        stroke();
        break;
    case 6:
        fill_part(QRectF(0.5, 0, 0.5, 1));
        stroke();
        break;
    case 7:
        fill_part(QRectF(0, 0.5, 1, 0.5));
        stroke();
        break;
    // Style 8: the outline with a half-size copy inside it. The three transforms shrink around the
    // centre (0.5, 0.5), and the pen of 0.17 halves to 0.085, matching the outer line. The brush
    // is still off from stroke().
    default: {
        stroke();
        p.translate(0.5, 0.5);
        p.scale(0.5, 0.5);
        p.translate(-0.5, -0.5);
        p.setPen(QPen(ink, 0.17));
        p.drawPath(path);
        break;
    }
    }
    p.restore();
}

// orla(0): a ribbon with swallow-tail ends; orla(1): a band with a row of crosses along each edge.
void draw_footer_ornament(QPainter& p, int index, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = box.width(), h = box.height();
    // The painter is only moved here, not scaled, so the line grows with the height but never
    // drops below 1 unit.
    const double pen = std::max(1.0, h / 40);
    p.translate(box.topLeft());
    if (index == 0) {
        // The cut in the ribbon's ends follows the height but is held to a tenth of the width, so
        // short ribbons keep their body: 14 for a 400 x 40 box, 10 for 100 x 40.
        const double notch = std::min(h * 0.35, w * 0.1);
        QPolygonF ribbon;
        ribbon << QPointF(0, h * 0.12) << QPointF(w, h * 0.12) << QPointF(w - notch, h * 0.5)
               << QPointF(w, h * 0.88) << QPointF(0, h * 0.88) << QPointF(notch, h * 0.5);
        p.setPen(QPen(QColor(150, 40, 60), pen));
        p.setBrush(QColor(252, 232, 236));
        p.drawPolygon(ribbon);
        p.setPen(QPen(QColor(150, 40, 60), pen, Qt::DashLine));
        p.drawLine(QPointF(notch, h * 0.22), QPointF(w - notch, h * 0.22));
        p.drawLine(QPointF(notch, h * 0.78), QPointF(w - notch, h * 0.78));
    } else {
        p.setPen(QPen(QColor(40, 110, 70), pen));
        p.setBrush(QColor(232, 246, 236));
        // The sides are set in by one pen width so the border stays within the box.
        p.drawRoundedRect(QRectF(pen, h * 0.1, w - 2 * pen, h * 0.8), h * 0.3, h * 0.3);
        const double cross = h * 0.1;
        p.setPen(QPen(QColor(40, 110, 70), pen));
        // Crosses are added while a whole one fits before the right end. In a 100 x 40 box they
        // start at 14, step by 8.8 and must end by 88, which gives eight. The step is above zero
        // because draw_picture turns away empty boxes; with height 0 this loop would not end.
        for (double x = h * 0.35; x + cross <= w - h * 0.3; x += cross * 2.2) {
            for (double y : {h * 0.16, h * 0.74}) {
                p.drawLine(QPointF(x, y), QPointF(x + cross, y + cross));
                p.drawLine(QPointF(x + cross, y), QPointF(x, y + cross));
            }
        }
    }
    p.restore();
}

// A top-left corner ornament of set `set`, in a unit square; the other corners mirror it.
void draw_corner_design(QPainter& p, int set) {
    switch (set) {
    case 0: { // crosses along both edges
        p.setPen(QPen(QColor(170, 30, 50), 0.035, Qt::SolidLine, Qt::RoundCap));
        const double c = 0.1;
        // Nine cells of 0.1 run along the top and down the left edge, ending at 0.92; the 0.015
        // inset keeps neighbouring crosses apart.
        for (int i = 0; i < 9; ++i) {
            for (QPointF at : {QPointF(0.02 + i * c, 0.02), QPointF(0.02, 0.02 + i * c)}) {
                if (i == 0 && at.y() > 0.02) continue;
                p.drawLine(at + QPointF(0.015, 0.015), at + QPointF(c - 0.015, c - 0.015));
                p.drawLine(at + QPointF(c - 0.015, 0.015), at + QPointF(0.015, c - 0.015));
            }
        }
        p.drawLine(QPointF(0.17, 0.17), QPointF(0.27, 0.27));
        p.drawLine(QPointF(0.27, 0.17), QPointF(0.17, 0.27));
        break;
    }
    case 1: { // quarter rings
        p.setBrush(Qt::NoBrush);
        const QColor blue(30, 70, 160);
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(blue, 0.05 - i * 0.012));
            const double r = 0.35 + i * 0.25;
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right.
            // Starting at -90 and sweeping 90 draws the lower right quarter, the part that faces
            // into the page. The radii are 0.35, 0.6 and 0.85, with thinner lines further out.
            p.drawArc(QRectF(0.05 - r, 0.05 - r, 2 * r, 2 * r), -90 * 16, 90 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QPointF(0.12, 0.12), 0.08, 0.08);
        break;
    }
    case 2: { // a staircase of squares
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 70));
        const double c = 0.12;
        // Row 0 has seven cells and each later row one fewer, which forms the steps; only cells
        // with an even row + col are painted, as on a chessboard.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7 - row; ++col)
                if ((row + col) % 2 == 0) p.drawRect(QRectF(col * c + 0.02, row * c + 0.02, c, c));
        break;
    }
    case 3: { // a heart with two tendrils
        p.setPen(QPen(QColor(160, 40, 70), 0.04, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath tendril;
        tendril.moveTo(0.3, 0.12);
        tendril.cubicTo(0.55, 0.02, 0.8, 0.1, 0.97, 0.04);
        QPainterPath other;
        other.moveTo(0.12, 0.3);
        other.cubicTo(0.02, 0.55, 0.1, 0.8, 0.04, 0.97);
        p.drawPath(tendril);
        p.drawPath(other);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 70));
        // The heart is shrunk into the corner and painted after the tendrils, so it lies on top
        // where they overlap.
        p.save();
        p.translate(0.02, 0.02);
        p.scale(0.36, 0.36);
        p.drawPath(shape_path(9));
        p.restore();
        break;
    }
    default: { // a flower of four petals
        p.setPen(QPen(QColor(120, 60, 10), 0.02));
        p.setBrush(QColor(240, 170, 40));
        for (int i = 0; i < 4; ++i) {
            // Each petal is turned about (0.25, 0.25) from the same starting state; without the
            // restore the angles would add up.
            p.save();
            p.translate(0.25, 0.25);
            p.rotate(45 + 90 * i);
            p.drawEllipse(QRectF(0.03, -0.07, 0.24, 0.14));
            p.restore();
        }
        // Painted after the petals to cover their inner ends.
        p.setBrush(QColor(120, 60, 10));
        p.drawEllipse(QPointF(0.25, 0.25), 0.06, 0.06);
        p.setPen(QPen(QColor(60, 120, 40), 0.03));
        p.drawLine(QPointF(0.5, 0.06), QPointF(0.98, 0.06));
        p.drawLine(QPointF(0.06, 0.5), QPointF(0.06, 0.98));
        break;
    }
    }
}

void draw_corner(QPainter& p, int corner, int set, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    // Esquina2 top right, Esquina3 bottom right, Esquina4 bottom left: mirrors of the first.
    const bool right = corner == 2 || corner == 3;
    // Corner 3 is in both tests, so it is mirrored both ways; corner 1 is in neither and stays as
    // drawn.
    const bool bottom = corner == 3 || corner == 4;
    // Moving by 1 and then scaling by -1 turns x into 1 - x, so the mirror image stays inside the
    // unit square: for corner 3, (0.02, 0.02) lands on (0.98, 0.98).
    p.translate(right ? 1 : 0, bottom ? 1 : 0);
    p.scale(right ? -1 : 1, bottom ? -1 : 1);
    // An unknown set falls back to the nearest one: 7 draws set 4, and -1 draws set 0.
    draw_corner_design(p, std::clamp(set, 0, Corner_Sets - 1));
    p.restore();
}

// A white disc with a black rim keeps the triangle readable over whatever lies beneath it.
void draw_marker(QPainter& p, bool points_up, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    p.setPen(QPen(Qt::black, 0.09));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.5, 0.5), 0.44, 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (points_up)
        p.drawPolygon(QPolygonF{{0.5, 0.2}, {0.76, 0.68}, {0.24, 0.68}});
    else
        p.drawPolygon(QPolygonF{{0.2, 0.5}, {0.68, 0.24}, {0.68, 0.76}});
    p.restore();
}

} // namespace

void draw_picture(QPainter& painter, const Picture& picture, const QRectF& box) {
    // Nothing is drawn in an empty or inverted box; the painters below count on positive sizes.
    if (box.width() <= 0 || box.height() <= 0) return;
    switch (picture.kind) {
    case Picture::Kind::None:
        return;
    case Picture::Kind::Symbol:
        draw_symbol(painter, picture.index, box, picture.grey);
        return;
    case Picture::Kind::Footer_Ornament:
        draw_footer_ornament(painter, picture.index, box);
        return;
    case Picture::Kind::Corner:
        draw_corner(painter, picture.index, picture.set, box);
        return;
    case Picture::Kind::Centre_Column:
        draw_marker(painter, true, box);
        return;
    case Picture::Kind::Centre_Row:
        draw_marker(painter, false, box);
        return;
    case Picture::Kind::Image:
        // A null image leaves the box untouched.
        if (!picture.image.isNull()) painter.drawImage(box, picture.image);
        return;
    }
}

QImage picture_image(const Picture& picture, QSize size, QColor background) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill must come before painting. The format has
    // an alpha channel, so a transparent background also works.
    image.fill(background);
    QPainter p(&image);
    draw_picture(p, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace printing
