/*
 * Paints the step 1 button pictures, the mask buttons' portraits, the splash ground, the busy
 * pointer and the program icon with QPainter. The button figures are laid out on a square of 32 by
 * 32 units; picture() hands draw() to the common helper as a callback, and button_icon() and
 * program_icon() build on picture(). The small helpers set their own pen and brush and do not
 * restore them, so whoever calls one must set both again before painting on. mask_icon() works on
 * pixels instead: it paints an opaque portrait and then turns a vignette mask into its
 * transparency.
 */
#include "importing/step1_art.h"

#include "common/icon_art.h"

#include "importing/vignette_masks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace zaduduzi::art {

namespace {

using common::art::round_pen;

const QColor Ink(40, 40, 52);
const QColor Red(200, 48, 52);
const QColor Green(36, 150, 72);
const QColor Blue(44, 96, 204);
const QColor Gold(226, 172, 44);
const QColor Sky(150, 200, 240);
const QColor Paper(252, 250, 244);

// A small framed landscape: sky, a sun and two hills.
void landscape(QPainter& p, const QRectF& r) {
    // Leaves the painter with the thin Ink pen and no brush, so a caller that goes on drawing has
    // to choose its own.
    p.setPen(round_pen(Ink, 1.2));
    p.setBrush(Sky);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // Both radii come from the width, which keeps the sun round in a frame that is not square. In
    // the 20 by 16 frame at (10, 3) its centre is (24.4, 7.8) and its radius 2.4.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3),
                  r.width() * 0.12, r.width() * 0.12);
    p.setBrush(Green);
    // Two curves that meet at 60% of the width, a quarter of the height above the bottom; the
    // outline then runs down the right side and closes along the bottom edge.
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left(), r.bottom() - r.height() * 0.3);
    hills.quadTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35,
                 r.left() + r.width() * 0.6, r.bottom() - r.height() * 0.25);
    hills.quadTo(r.right() - r.width() * 0.15, r.bottom() - r.height() * 0.5, r.right(),
                 r.bottom() - r.height() * 0.2);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.drawPath(hills);
    // The frame is drawn a second time because the pen-less hills reach the frame's edges and
    // paint over the inner half of its line.
    p.setBrush(Qt::NoBrush);
    p.setPen(round_pen(Ink, 1.2));
    p.drawRect(r);
}

// Qt counts arc angles in sixteenths of a degree, from three o'clock and counter-clockwise. The
// arc covers 280 degrees from 100 round to 20, which leaves a gap at the upper right, and the head
// sits at the 100 degree end pointing right, so the arrow reads as turning clockwise.
void turning_arrow(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    p.setPen(round_pen(colour, 2.6));
    p.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, 100 * 16, 280 * 16);
    // The head at the arc's end, pointing along it.
    const double a = 100 * std::numbers::pi / 180;
    // The sine is subtracted because y grows downwards. With centre (16, 17) and radius 9 the
    // point is about (14.4, 8.1), just left of the top. The head's offsets below are fixed, so it
    // keeps its size whatever the radius.
    const QPointF end(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(
        QPolygonF({end + QPointF(-4.5, -3.5), end + QPointF(3, 0.5), end + QPointF(-3, 4.5)}));
}

void cross_stitch(QPainter& p, const QPointF& at, double half, const QColor& colour) {
    p.setPen(round_pen(colour, 2.2));
    common::art::cross_sign(p, at, half);
}

// Each case sets its own pen and brush or calls a helper that does, so no case depends on the
// painter's starting state. There is no default: a new Picture value without a case here gives an
// empty picture.
void draw(QPainter& p, Picture which) {
    switch (which) {
    case Picture::Open_Picture: {
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Gold);
        p.drawRoundedRect(QRectF(2, 12, 22, 17), 2, 2);
        landscape(p, QRectF(10, 3, 20, 16));
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Gold.lighter(120));
        // The folder's front comes after the landscape and covers its lowest two units, from 17 to
        // 19, so the picture seems to stand inside the folder.
        p.drawPolygon(QPolygonF({{2, 29}, {7, 17}, {29, 17}, {24, 29}}));
        break;
    }
    case Picture::Paste: {
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(QColor(170, 120, 70));
        p.drawRoundedRect(QRectF(5, 4, 22, 26), 3, 3);
        p.setBrush(QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(11, 2, 10, 5), 1.5, 1.5);
        landscape(p, QRectF(8, 10, 16, 16));
        break;
    }
    case Picture::Keep_Ratio: {
        p.setBrush(Qt::NoBrush);
        p.setPen(round_pen(Ink, 3));
        p.drawRoundedRect(QRectF(3, 11, 15, 10), 5, 5);
        p.setPen(round_pen(Blue, 3));
        p.drawRoundedRect(QRectF(14, 11, 15, 10), 5, 5);
        break;
    }
    case Picture::Histogram: {
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Paper);
        p.drawRect(QRectF(2, 3, 28, 26));
        const int heights[] = {4, 9, 16, 21, 13, 8, 12, 5};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            // Bars 0 to 2 are blue, 3 to 5 green, 6 and 7 red. They stand on y = 27 and grow
            // upwards, so the tallest, 21, starts at y = 6, and the last ends at x = 28.3, inside
            // the paper.
            p.setBrush(i < 3 ? Blue : i < 6 ? Green : Red);
            p.drawRect(QRectF(4 + i * 3.1, 27 - heights[i], 2.6, heights[i]));
        }
        break;
    }
    case Picture::Accept: {
        p.setPen(round_pen(Green.darker(110), 4.5));
        common::art::tick(p, QPointF(4, 17), QPointF(11, 24), QPointF(22, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(
            QPolygonF({{20, 19}, {26, 19}, {26, 15}, {31, 22}, {26, 29}, {26, 25}, {20, 25}}));
        break;
    }
    case Picture::Reset_One:
        turning_arrow(p, QPointF(16, 17), 9, Blue);
        break;
    case Picture::Auto_Enhance: {
        p.setPen(round_pen(Ink, 3.5));
        p.drawLine(QPointF(5, 28), QPointF(20, 13));
        // A thin pale stroke over the end of the dark stick makes the wand's tip.
        p.setPen(round_pen(Paper, 1.5));
        p.drawLine(QPointF(18, 15), QPointF(20, 13));
        p.setPen(round_pen(Gold, 1.8));
        const QPointF spark(24, 8);
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            // Even rays reach 6 units from the centre and odd ones 3.5, so the long rays lie along
            // the axes and the short ones on the diagonals. Starting 2 units out keeps the middle
            // open.
            const double r = i % 2 ? 3.5 : 6;
            p.drawLine(spark + QPointF(2 * std::cos(a), 2 * std::sin(a)),
                       spark + QPointF(r * std::cos(a), r * std::sin(a)));
        }
        break;
    }
    case Picture::Reset_All: {
        landscape(p, QRectF(2, 2, 22, 18));
        p.setPen(Qt::NoPen);
        // A paper disc clears the landscape behind the arrow so that the red stands out. It ends
        // at 31.5, still inside the square.
        p.setBrush(Paper);
        p.drawEllipse(QPointF(22, 22), 9.5, 9.5);
        turning_arrow(p, QPointF(22, 22), 6, Red);
        break;
    }
    case Picture::Soft_Edge:
    case Picture::Hard_Edge: {
        const bool hard = which == Picture::Hard_Edge;
        // A dark disc whose edge fades into the paper, or stops short.
        QRadialGradient glow(QPointF(16, 16), 13);
        glow.setColorAt(0, Ink);
        // Hard keeps Ink to 0.8 of the radius and turns to Paper by 0.81, a step of 0.13 units;
        // soft keeps Ink to 0.3, 3.9 units, and fades over the rest. Past the radius the gradient
        // goes on in its last colour, so the corners are Paper.
        glow.setColorAt(hard ? 0.8 : 0.3, Ink);
        glow.setColorAt(hard ? 0.81 : 1, Paper);
        glow.setColorAt(1, Paper);
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(2, 2, 28, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        // Inset by half the pen's width, so the fill does not cover the border.
        p.drawRect(QRectF(2.5, 2.5, 27, 27));
        break;
    }
    case Picture::Stitches: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 234, 218));
        p.drawRect(QRectF(0, 0, 32, 32));
        p.setPen(QPen(QColor(210, 200, 178), 0.6));
        for (int i = 0; i <= 32; i += 4) {
            p.drawLine(QPointF(i, 0), QPointF(i, 32));
            p.drawLine(QPointF(0, i), QPointF(32, i));
        }
        const QColor colours[] = {Red, Red, Green, Blue, Gold, Red};
        // Each point is the middle of a 4-unit square of the weave, and the arms' 1.6 stays clear
        // of its lines. The two arrays are read side by side, so they must keep the same length as
        // the loop.
        const QPointF cells[] = {{10, 10}, {14, 10}, {6, 22}, {18, 18}, {22, 26}, {26, 14}};
        for (int i = 0; i < 6; ++i) cross_stitch(p, cells[i], 1.6, colours[i]);
        break;
    }
    }
}

// A small portrait: a face with hair on a blue ground.
QImage portrait(QSize size) {
    // mask_icon() writes qRgba values straight into these scan lines, which needs 32-bit pixels
    // with alpha that is not premultiplied.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(120, 170, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 32.0, size.height() / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawEllipse(QPointF(16, 14), 10, 11);
    p.setBrush(QColor(240, 200, 170));
    p.drawEllipse(QPointF(16, 16), 7, 8.5);
    p.setBrush(Red);
    // The shoulders' ellipse runs down to y = 40, so the picture's edge cuts it at 32.
    p.drawEllipse(QRectF(4, 26, 24, 14));
    p.setBrush(Ink);
    p.drawEllipse(QPointF(13.3, 15), 1, 1);
    p.drawEllipse(QPointF(18.7, 15), 1, 1);
    p.setPen(round_pen(Red.darker(120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13, 17, 6, 4), 200 * 16, 140 * 16);
    return image;
}

} // namespace

QPixmap picture(Picture which, QSize size) {
    return common::art::button_picture(size, [which](QPainter& p) { draw(p, which); });
}

QIcon button_icon(Picture which, QSize size) {
    return common::art::with_greyed_disabled(picture(which, size));
}

QIcon mask_icon(int mask, QSize size) {
    QImage image = portrait(size);
    // Mask 0, or a number out of range, leaves the portrait whole and opaque.
    if (mask >= 1 && mask <= Mask_Count) {
        // The mask's grey becomes the picture's transparency: the shape solid, the rim fading.
        const QImage grey =
            mask_picture(mask).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Read as one byte per pixel, so the scaled mask has to be an 8-bit grey image.
            const uchar* m = grey.constScanLine(y);
            // The mask is inverted: black 0 gives alpha 255, white 255 gives 0, and a rim grey of
            // 128 gives 127.
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - m[x]);
        }
    }
    return common::art::with_greyed_disabled(QPixmap::fromImage(image));
}

QPixmap splash_background(QSize size) {
    QPixmap pixmap = common::art::graded_ground(size, common::art::Grade::Diagonal,
                                                QColor(250, 248, 240), QColor(222, 232, 246));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The weave of the fabric.
    p.setPen(QPen(QColor(226, 222, 208), 1));
    for (int x = 0; x < size.width(); x += 8) p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 8) p.drawLine(0, y, size.width(), y);
    // A picture on the left turning into stitches on the right.
    const QRectF frame(size.width() * 0.08, size.height() * 0.25, size.width() * 0.3,
                       size.height() * 0.45);
    landscape(p, frame);
    p.setPen(round_pen(Ink, 2));
    const double mid = size.height() * 0.47;
    // The shaft runs from 12 pixels past the frame, which ends at 38% of the width, to 56%, so it
    // needs a splash wider than about 67 pixels to point right.
    p.drawLine(QPointF(frame.right() + 12, mid), QPointF(size.width() * 0.56, mid));
    p.drawLine(QPointF(size.width() * 0.56 - 8, mid - 6), QPointF(size.width() * 0.56, mid));
    p.drawLine(QPointF(size.width() * 0.56 - 8, mid + 6), QPointF(size.width() * 0.56, mid));
    // The stitches have a fixed pitch while their corner follows the splash size. The 14 columns
    // take 112 pixels and the 10 rows 80, so they fit from about 280 by 107 pixels upwards.
    const double step = 8;
    const double left = size.width() * 0.6;
    const double top = size.height() * 0.25;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 14; ++col) {
            // Row and column become fractions so that the stitches repeat the landscape: rows 0 to
            // 5 are sky and 6 to 9 green. The sun has the same centre as in landscape(), 0.72
            // across and 0.3 down; row 3, column 10 gives (0.714, 0.3) and turns gold. The gold
            // test comes last because it overrides the sky.
            const double fy = row / 10.0;
            const double fx = col / 14.0;
            QColor colour = fy < 0.55 ? Sky : Green;
            if (std::hypot(fx - 0.72, fy - 0.3) < 0.12) colour = Gold;
            cross_stitch(p, QPointF(left + col * step + 4, top + row * step + 4), 2.6, colour);
        }
    return pixmap;
}

QCursor busy_pointer() {
    common::art::Canvas canvas(QSize(32, 32));
    QPainter& p = canvas.painter();
    common::art::arrow_pointer(p);
    // A needle with its thread.
    p.setPen(round_pen(QColor(90, 90, 100), 2));
    p.drawLine(QPointF(16, 30), QPointF(29, 17));
    p.setPen(round_pen(Red, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath thread;
    // The thread starts on the needle's own line, one unit from its upper end, and is painted
    // after it so that it lies on top.
    thread.moveTo(28, 18);
    thread.cubicTo(22, 10, 30, 8, 24, 26);
    p.drawPath(thread);
    // The hot spot is pixel (1, 1), so the arrow's tip has to stay at the top left for clicks to
    // land where it points.
    return QCursor(canvas.take(), 1, 1);
}

QIcon program_icon() {
    QIcon icon;
    // Each side is painted afresh, which gives Qt three renderings to choose from instead of one
    // to scale.
    for (int side : {16, 32, 64}) icon.addPixmap(picture(Picture::Open_Picture, QSize(side, side)));
    return icon;
}

} // namespace zaduduzi::art
