/*
 * Paints the button icons of step 2 and two decorative pictures in code, so no image files are
 * needed. button_icon passes a small function to the shared icon code, which calls draw with a
 * painter; draw then picks the button's case and puts the icon together from the shape helpers.
 * The fixed coordinates of the icons lie in a square of 32 units, and draw is not told the size
 * asked for. Pen and brush are state shared by whatever is painted in sequence: a helper leaves
 * its own settings behind, so the code after it has to set what it needs.
 */
#include "importing/step2_art.h"

#include "common/icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zaduduzi::step2_art {

namespace {

// Colours shared by the icons so that they look like one set. Grow and Shrink rely on the
// difference between Blue and Red as well as on the direction of their arrows.
const QColor Ink(40, 40, 40);
const QColor Blue(30, 110, 200);
const QColor Red(200, 40, 40);
const QColor Green(40, 150, 70);

// An arrow from `from` to `to` with a filled head.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 2.2) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Two equal points have no direction, and the division below would be by zero, so nothing is
    // drawn.
    if (length <= 0) return;
    const QPointF u = d / length;
    // `u` is one unit along the arrow and `n` one unit across it. From (16, 9) to (16, 1.5) they
    // are (0, -1) and (1, 0), the base lies at (16, 7), and the head's corners at (19.8, 7) and
    // (12.2, 7).
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * 5.5;
    // The shaft ends at the base of the head, not at the tip, where a thick pen with a round cap
    // would blunt the point.
    p.drawLine(from, base);
    // The head is filled without an outline, so its size does not grow with `width`. The painter
    // is left without a pen, and a caller that draws an outline next must set one.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(common::art::polygon_path({to, base + n * 3.8, base - n * 3.8}));
}

// Both zoom buttons use the same sizes and colours and differ in the sign alone, so the lens does
// not shift between them.
void magnifier(QPainter& p, bool plus) {
    common::art::magnifier(p,
                           {QPen(Ink, 2.4), QColor(220, 235, 250), 8.5,
                            QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap), QPointF(19.5, 19.5),
                            QPointF(28, 28), QPen(Blue, 2.4)},
                           plus);
}

// A small picture: a frame with a sky, a sun and a hill.
void portrait(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 40));
    // Places are fractions of the frame, so the picture can be drawn at several sizes. The radius
    // comes from the width in both directions, which keeps the sun round in a frame that is not
    // square: 22 by 18 gives 2.64 both ways.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.3), r.width() * 0.12,
                  r.width() * 0.12);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    // The first point of the curve pulls it upwards without lying on it. The hill ends a tenth of
    // the height above the lower right corner, and the line down to that corner and the closing
    // line along the bottom make it an area that can be filled.
    hill.quadTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35, r.right(),
                r.bottom() - r.height() * 0.1);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.setBrush(Green);
    p.drawPath(hill);
}

// A cross stitch in one cell.
void cross(QPainter& p, const QRectF& cell, const QColor& colour, double width = 2) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // The size is taken from the width alone, so the cell is expected to be square, as those
    // passed in this code are.
    common::art::cross_sign(p, cell.center(), cell.width() / 2);
}

// A patch of selected pixels with a dashed outline.
void selection_patch(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Ink, 1.3, Qt::DashLine));
    // The fill is partly transparent, with 120 of 255, so whatever was painted before shows
    // through. The callers draw the patch first and put their arrows and signs over it.
    p.setBrush(QColor(120, 170, 230, 120));
    p.drawRect(r);
}

// A strip of palette colours.
void palette_strip(QPainter& p, const QRectF& r) {
    const QColor colours[] = {Red, QColor(240, 190, 40), Green, Blue};
    // The 4 here and in the loop is the number of colours in the table; a colour added there needs
    // both changed.
    const double w = r.width() / 4;
    p.setPen(QPen(Ink, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(r.left() + i * w, r.top(), w, r.height()));
    }
}

void star(QPainter& p, QPointF c, double outer, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten corners at steps of 36 degrees, alternating between the outer radius and 0.45 of it,
        // give five points. The start at -90 degrees is straight up because y grows downwards:
        // with centre (23, 9) and radius 8 the first corner is (23, 1).
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rad = i % 2 == 0 ? outer : outer * 0.45;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void draw(QPainter& p, Button button) {
    // There is no default case, so a button added to the enumeration without a drawing here gets
    // an empty icon.
    switch (button) {
    case Button::Histogram: {
        const int heights[] = {6, 12, 20, 26, 18, 10, 14, 8};
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        // The bars stand on y = 29 and their tops are found by subtraction, so the tallest, 26,
        // starts at 3. A step of 3.3 with a width of 2.8 leaves a gap of 0.5, and the last bar
        // ends at 28.9, within the base line.
        for (int i = 0; i < 8; ++i)
            p.drawRect(QRectF(3 + i * 3.3, 29 - heights[i], 2.8, heights[i]));
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(2, 29.5), QPointF(30, 29.5));
        break;
    }
    case Button::Zoom_In:
        magnifier(p, true);
        break;
    case Button::Zoom_Out:
        magnifier(p, false);
        break;
    case Button::Undo: {
        QPainterPath curve;
        curve.moveTo(26, 26);
        curve.cubicTo(28, 12, 18, 6, 8, 12);
        p.setPen(QPen(Blue, 3, Qt::SolidLine, Qt::RoundCap));
        // The brush must be off, since Qt fills an open path as if its ends were joined, which
        // would turn the curve into a solid shape.
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        arrow(p, QPointF(12, 10), QPointF(4, 15), Blue, 3);
        break;
    }
    case Button::Restart:
        portrait(p, QRectF(5, 7, 22, 18));
        break;
    case Button::Centre:
        arrow(p, QPointF(2, 2), QPointF(12, 12), Ink, 2);
        arrow(p, QPointF(30, 2), QPointF(20, 12), Ink, 2);
        arrow(p, QPointF(2, 30), QPointF(12, 20), Ink, 2);
        arrow(p, QPointF(30, 30), QPointF(20, 20), Ink, 2);
        break;
    case Button::Invert:
        p.setPen(QPen(Ink, 1.3, Qt::DashLine));
        p.setBrush(QColor(120, 170, 230, 120));
        p.drawRect(QRectF(3, 3, 26, 26));
        // The circle is painted white over the patch to look like a hole: what lies outside it is
        // selected, what lies inside is not.
        p.setBrush(Qt::white);
        p.setPen(QPen(Ink, 1.3, Qt::DashLine));
        p.drawEllipse(QPointF(16, 16), 7, 7);
        break;
    case Button::Grow:
        selection_patch(p, QRectF(10, 10, 12, 12));
        // The arrows start one unit outside the patch and point away from it. Shrink uses the same
        // patch with arrows that come from the edge of the icon and stop 1.5 short of it.
        arrow(p, QPointF(16, 9), QPointF(16, 1.5), Blue, 2);
        arrow(p, QPointF(16, 23), QPointF(16, 30.5), Blue, 2);
        arrow(p, QPointF(9, 16), QPointF(1.5, 16), Blue, 2);
        arrow(p, QPointF(23, 16), QPointF(30.5, 16), Blue, 2);
        break;
    case Button::Shrink:
        selection_patch(p, QRectF(10, 10, 12, 12));
        arrow(p, QPointF(16, 1), QPointF(16, 8.5), Red, 2);
        arrow(p, QPointF(16, 31), QPointF(16, 23.5), Red, 2);
        arrow(p, QPointF(1, 16), QPointF(8.5, 16), Red, 2);
        arrow(p, QPointF(31, 16), QPointF(23.5, 16), Red, 2);
        break;
    case Button::Paint: {
        selection_patch(p, QRectF(3, 14, 16, 15));
        p.setPen(QPen(QColor(140, 90, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 3), QPointF(18, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QPointF(16.5, 17), 4, 3);
        break;
    }
    case Button::Mean: {
        const QColor shades[] = {QColor(60, 90, 160), QColor(110, 150, 210), QColor(160, 200, 240)};
        p.setPen(QPen(Ink, 1));
        for (int i = 0; i < 3; ++i) {
            p.setBrush(shades[i]);
            p.drawRect(QRectF(2 + i * 5, 4 + i * 8, 8, 8));
        }
        arrow(p, QPointF(16, 16), QPointF(23, 16), Ink, 2);
        // The result takes the middle one of the three shades. The pen is set again because the
        // arrow has switched it off.
        p.setBrush(shades[1]);
        p.setPen(QPen(Ink, 1));
        p.drawRect(QRectF(24, 10, 6, 12));
        break;
    }
    case Button::Discard:
        selection_patch(p, QRectF(3, 3, 20, 20));
        p.setPen(QPen(Red, 3.2, Qt::SolidLine, Qt::RoundCap));
        common::art::cross_sign(p, QPointF(22.5, 22.5), 6.5);
        break;
    case Button::Convert_Area:
        selection_patch(p, QRectF(2, 3, 14, 14));
        arrow(p, QPointF(12, 17), QPointF(19, 22), Ink, 2);
        cross(p, QRectF(20, 20, 9, 9), Blue, 2.4);
        break;
    case Button::Sweep: {
        QPainterPath wave;
        for (int row = 0; row < 3; ++row) {
            // Each row starts with its own moveTo, so one path holds three separate waves, at
            // heights 7, 16 and 25, with no line joining them.
            wave.moveTo(3, 7 + row * 9);
            wave.cubicTo(10, 2 + row * 9, 18, 12 + row * 9, 26, 7 + row * 9);
        }
        p.setPen(QPen(Blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        cross(p, QRectF(22, 22, 8, 8), Red, 2.2);
        break;
    }
    case Button::Move_Colour:
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(180, 80, 140));
        p.drawEllipse(QPointF(8, 8), 6, 6);
        arrow(p, QPointF(12, 12), QPointF(18, 20), Ink, 2);
        palette_strip(p, QRectF(4, 22, 25, 7));
        break;
    case Button::Group_Tones: {
        const QColor tones[] = {QColor(200, 110, 60), QColor(220, 130, 70), QColor(190, 100, 50)};
        const QPointF at[] = {{6, 6}, {26, 8}, {7, 26}};
        p.setPen(QPen(Ink, 1));
        for (int i = 0; i < 3; ++i) {
            p.setBrush(tones[i]);
            p.drawEllipse(at[i], 4.5, 4.5);
            // The arrow covers the middle part of the way to (16, 17), from 35 to 65 percent,
            // which leaves room at both ends. From the tone at (6, 6) it runs from (9.5, 9.85) to
            // (12.5, 13.15).
            arrow(p, at[i] + (QPointF(16, 17) - at[i]) * 0.35,
                  QPointF(16, 17) - (QPointF(16, 17) - at[i]) * 0.35, Ink, 1.6);
            // The arrow has switched the pen off; without this line the later circles would lose
            // their outline.
            p.setPen(QPen(Ink, 1));
        }
        p.setBrush(tones[1]);
        p.drawEllipse(QPointF(19, 20), 6, 6);
        break;
    }
    case Button::Level_Filter: {
        QPainterPath rough;
        rough.moveTo(2, 12);
        // Odd corners go up to 5 and even ones down to 15, at steps of 4 across, ending at x = 30.
        // The jagged red line stands above the even blue one.
        for (int i = 1; i <= 7; ++i) rough.lineTo(2 + i * 4, i % 2 ? 5 : 15);
        QPainterPath smooth;
        smooth.moveTo(2, 24);
        smooth.cubicTo(10, 18, 20, 30, 30, 24);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Red, 1.8));
        p.drawPath(rough);
        p.setPen(QPen(Blue, 2.4));
        p.drawPath(smooth);
        break;
    }
    case Button::Dark:
    case Button::Light: {
        // The gradient runs from 2 to 30, the same span as the bar below, so both pure black and
        // pure white are reached at its ends.
        QLinearGradient ramp(2, 0, 30, 0);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        p.setPen(QPen(Ink, 1));
        p.setBrush(ramp);
        p.drawRect(QRectF(2, 18, 28, 10));
        const bool dark = button == Button::Dark;
        p.setBrush(dark ? Qt::black : Qt::white);
        // The two icons mirror each other about x = 16: 9 and 23 for the circle, 4 and 28 for the
        // tip of the arrow, which points at the black or the white end of the bar.
        p.drawEllipse(QPointF(dark ? 9 : 23, 9), 6, 6);
        arrow(p, QPointF(dark ? 9 : 23, 16), QPointF(dark ? 4 : 28, 19), Red, 1.8);
        break;
    }
    case Button::Auto:
        portrait(p, QRectF(2, 10, 18, 16));
        // The same star in the same place marks both automatic buttons; below it stands a picture
        // here and a strip of colours for Auto_Current.
        star(p, QPointF(23, 9), 8, QColor(250, 210, 40));
        break;
    case Button::Auto_Current:
        palette_strip(p, QRectF(2, 16, 18, 10));
        star(p, QPointF(23, 9), 8, QColor(250, 210, 40));
        break;
    case Button::Give_All_Back:
        cross(p, QRectF(18, 4, 10, 10), Blue, 2.4);
        cross(p, QRectF(18, 18, 10, 10), Red, 2.4);
        arrow(p, QPointF(16, 9), QPointF(3, 9), Ink, 2);
        arrow(p, QPointF(16, 23), QPointF(3, 23), Ink, 2);
        break;
    case Button::Remove_Colour:
        palette_strip(p, QRectF(3, 4, 26, 9));
        p.setPen(QPen(Red, 4, Qt::SolidLine, Qt::RoundCap));
        common::art::minus_sign(p, QPointF(16, 22), 7);
        break;
    case Button::Give_Back:
        palette_strip(p, QRectF(3, 4, 26, 9));
        portrait(p, QRectF(3, 18, 12, 11));
        arrow(p, QPointF(27, 15), QPointF(17, 24), Ink, 2);
        break;
    case Button::Clean_Up: {
        // Nine crosses at steps of 9, with the middle one red among the blue. The green ring is
        // drawn last with no brush, so that the cross inside stays visible.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                cross(p, QRectF(3 + x * 9, 3 + y * 9, 7, 7), x == 1 && y == 1 ? Red : Blue, 1.8);
        p.setPen(QPen(Green, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16.5, 16.5), 6.5, 6.5);
        break;
    }
    case Button::Accept: {
        p.setPen(common::art::round_pen(Green, 4.5));
        common::art::tick(p, QPointF(5, 17), QPointF(13, 26), QPointF(28, 6));
        break;
    }
    }
}

} // namespace

QIcon button_icon(Button button, int size) {
    return QIcon(
        common::art::button_picture(QSize(size, size), [button](QPainter& p) { draw(p, button); }));
}

QPixmap card_picture(int width, int height) {
    // A width or height of zero or less, as before a layout has run, is raised to 1 so that there
    // is a surface to paint on.
    const QSize size(std::max(width, 1), std::max(height, 1));
    common::art::Canvas canvas(size);
    QPainter& p = canvas.painter();
    const int n = 12;
    // The division is made in floating point so the twelve cards share the full width; whole
    // numbers would leave a strip unused at the right.
    const double w = static_cast<double>(size.width()) / n;
    for (int i = 0; i < n; ++i) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        // The hues are 30 degrees apart and end at 330. A card at 360 would repeat the red of the
        // first.
        p.setBrush(QColor::fromHsv(i * 360 / n, 170, 220));
        p.drawRoundedRect(QRectF(i * w + 1, 1, w - 2, size.height() - 2), 2, 2);
    }
    return canvas.take();
}

QPixmap stitches_picture(int width, int height) {
    QPixmap pixmap(std::max(width, 1), std::max(height, 1));
    // A new pixmap has undefined content, so it is filled before anything is drawn on it.
    pixmap.fill(QColor(245, 240, 225));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = 9;
    // A small heart in crosses.
    static const char* const rows[] = {".XX.XX.", "XXXXXXX", "XXXXXXX",
                                       ".XXXXX.", "..XXX..", "...X..."};
    // 7 and 6 are the columns and rows of the pattern above and must change with it. A pixmap 100
    // wide gives (100 - 63) / 2 = 18.5; one narrower than 63 gives a negative start, and the heart
    // is cut equally on both sides.
    const double left = (pixmap.width() - 7 * cell) / 2;
    const double top = (pixmap.height() - 6 * cell) / 2;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            if (rows[y][x] == 'X')
                cross(p, QRectF(left + x * cell + 1.5, top + y * cell + 1.5, cell - 3, cell - 3),
                      Red, 1.6);
    return pixmap;
}

} // namespace zaduduzi::step2_art
