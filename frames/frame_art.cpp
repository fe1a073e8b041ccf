/*
 * Draws button pictures, a busy pointer, two paper backgrounds, the samples of a measures sketch
 * and a splash picture. Buttons take one path: picture() hands draw() to the shared button
 * painter, and draw() picks a case that paints on a square of about 32 units with the small
 * helpers above it. The sketch functions paint straight into the caller's painter instead, and
 * they all ask band_stitch() which cells carry a cross, so corner and sides match. arrow(),
 * frame_piece() and palette_card() leave their own pen and brush set, so whatever is painted after
 * them has to choose its own.
 */
#include "frames/frame_art.h"

#include "common/icon_art.h"
#include "common/tool_splash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace frames::art {

namespace {

using common::art::round_pen;

const QColor Ink(40, 48, 72);
const QColor Blue(40, 90, 180);
const QColor Red(176, 32, 56);
const QColor Green(38, 116, 72);
const QColor Gold(214, 160, 40);
const QColor Paper(252, 249, 240);

// The last argument grows with the cell, so a cross keeps its proportions at any size: 2.5 for a
// cell of 8, 4.375 for one of 14.
void cross(QPainter& p, double x, double y, double cell, const QColor& colour) {
    common::art::stitch_cross(p, QRectF(x, y, cell, cell), colour, cell / 3.2);
}

// A small frame of crosses: `pattern` rows of '#' (a cross) and '.' (cloth).
void crosses(QPainter& p, const char* const* pattern, int rows, double x, double y, double cell,
             const QColor& colour) {
    // A row runs to its terminating zero, so rows may differ in length, but `rows` must not be
    // more than the number of strings in `pattern`.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; pattern[r][c] != '\0'; ++c)
            if (pattern[r][c] == '#') cross(p, x + c * cell, y + r * cell, cell, colour);
}

// `from` and `to` must differ, because the direction is found by dividing by the distance between
// them. The head reaches 2.5 past `to` and starts 4 before it: from (16, 6) to (28, 6) the tip is
// at (30.5, 6) and the back corners are at (24, 10) and (24, 2).
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(round_pen(colour, 2.4));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
    // `n` is `d` turned by a right angle; it spreads the back of the head 4 units to either side
    // of the shaft.
    const QPointF n(-d.y(), d.x());
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF() << to + d * 2.5 << to - d * 4 + n * 4 << to - d * 4 - n * 4);
}

void magnifier(QPainter& p, bool plus) {
    common::art::magnifier(p,
                           {round_pen(Ink, 2.2), QColor(220, 236, 250), 8, round_pen(Ink, 3.5),
                            QPointF(19, 19), QPointF(27, 27), round_pen(Blue, 2.2)},
                           plus);
}

// The frame's pieces as the part buttons show them: the whole frame outline with one piece
// filled.
void frame_piece(QPainter& p, int part) {
    // The outer square spans 3..29 and the inner one 10..22, which leaves a band 7 units wide for
    // the pieces to fill.
    p.setPen(round_pen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(3, 3, 26, 26));
    p.setBrush(QColor(230, 222, 204));
    p.drawRect(QRectF(10, 10, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    // The sides start where the corner ends, at 10, and run on to the outer edge at 29, through
    // the neighbouring corner. Any part other than 0 and 1 shows the vertical side.
    switch (part) {
    case 0:
        p.drawRect(QRectF(3, 3, 7, 7));
        break;
    case 1:
        p.drawRect(QRectF(10, 3, 19, 7));
        break;
    default:
        p.drawRect(QRectF(3, 10, 7, 19));
        break;
    }
}

void palette_card(QPainter& p) {
    p.setPen(round_pen(Ink, 1));
    const QColor swatches[6] = {Red, Green, Blue, Gold, QColor(140, 60, 150), QColor(60, 160, 170)};
    // Three swatches to a row: i = 4 is column 1 of row 1, so its corner is at (12, 15). The card
    // ends at y = 23, and the palette pictures put their arrow or sign over its lower part, so the
    // card has to be painted first.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(swatches[i]);
        p.drawRect(QRectF(4 + (i % 3) * 8, 6 + (i / 3) * 9, 7, 8));
    }
}

void draw(QPainter& p, Picture which) {
    // There is no default on purpose of the result: a Picture without a case would leave the
    // button blank. Within a case the order counts, as later shapes cover earlier ones.
    switch (which) {
    case Picture::Save:
        p.setPen(round_pen(Ink, 1.4));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(200, 204, 212));
        p.drawRect(QRectF(10, 18, 12, 9));
        break;
    case Picture::Open:
        p.setPen(round_pen(Ink, 1.4));
        p.setBrush(Gold.lighter(120));
        p.drawPolygon(QPolygonF() << QPointF(3, 9) << QPointF(12, 9) << QPointF(14, 12)
                                  << QPointF(28, 12) << QPointF(28, 26) << QPointF(3, 26));
        p.setBrush(Gold);
        p.drawPolygon(QPolygonF() << QPointF(7, 15) << QPointF(30, 15) << QPointF(26, 26)
                                  << QPointF(3, 26));
        break;
    case Picture::Zoom_Out:
        magnifier(p, false);
        break;
    case Picture::Zoom_In:
        magnifier(p, true);
        break;
    case Picture::Undo: {
        p.setPen(round_pen(Blue, 3));
        // QPainter fills an open path as if it were closed, so the curve is drawn without a brush.
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(10, 12));
        path.cubicTo(QPointF(20, 6), QPointF(30, 14), QPointF(24, 24));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawPolygon(QPolygonF() << QPointF(4, 12) << QPointF(13, 6) << QPointF(13, 18));
        break;
    }
    case Picture::Colour_Cards:
        palette_card(p);
        break;
    case Picture::Preview: {
        static const char* const ring[] = {"#######", "#.....#", "#.....#", "#.....#",
                                           "#.....#", "#.....#", "#######"};
        // Seven cells of 27/7 span exactly 27 units, so the ring runs from 2.5 to 29.5 and is
        // centred on 16, where the eye is drawn.
        crosses(p, ring, 7, 2.5, 2.5, 27.0 / 7, Red);
        p.setPen(round_pen(Ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 5, 3.5);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(16, 16), 1.5, 1.5);
        break;
    }
    case Picture::Measures:
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Gold.lighter(130));
        p.drawRect(QRectF(3, 11, 26, 10));
        for (int x = 6; x <= 26; x += 4) p.drawLine(QPointF(x, 11), QPointF(x, x % 8 ? 15 : 17));
        // Two arrows from the same middle point make one line with a head at both ends.
        arrow(p, QPointF(16, 6), QPointF(28, 6), Blue);
        arrow(p, QPointF(16, 6), QPointF(4, 6), Blue);
        break;
    case Picture::Paint:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Gold);
        p.drawPolygon(QPolygonF() << QPointF(22, 4) << QPointF(28, 10) << QPointF(12, 26)
                                  << QPointF(6, 20));
        p.setBrush(Red);
        // The tip shares the edge from (6, 20) to (12, 26) with the body, so the two shapes join
        // without a gap; move those points in both.
        p.drawPolygon(QPolygonF() << QPointF(6, 20) << QPointF(12, 26) << QPointF(3, 29));
        break;
    case Picture::Mark:
        cross(p, 4, 12, 14, Green);
        p.setPen(round_pen(Ink, 1.5));
        p.setBrush(QColor(255, 240, 120));
        p.drawPolygon(QPolygonF() << QPointF(21, 3) << QPointF(29, 11) << QPointF(22, 18)
                                  << QPointF(14, 10));
        break;
    case Picture::Corner:
        frame_piece(p, 0);
        break;
    case Picture::Horizontal_Side:
        frame_piece(p, 1);
        break;
    case Picture::Vertical_Side:
        frame_piece(p, 2);
        break;
    case Picture::Symmetric:
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(4, 4, 24, 24));
        p.setPen(QPen(Blue, 1.4, Qt::DashLine));
        p.drawLine(QPointF(4, 4), QPointF(28, 28));
        // The two crosses mirror each other across the dashed diagonal: swapping x and y turns
        // (16, 6) into (6, 16).
        cross(p, 16, 6, 8, Red);
        cross(p, 6, 16, 8, Red);
        break;
    case Picture::Side_Copy:
        frame_piece(p, 1);
        // The arrow leads from below the filled horizontal side to beside the vertical one, and
        // its end points are mirror images across the frame's diagonal.
        arrow(p, QPointF(22, 13), QPointF(13, 22), Green);
        break;
    case Picture::Centre:
        p.setPen(round_pen(Ink, 2));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.setBrush(Red);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        break;
    case Picture::Accept:
        p.setPen(round_pen(Green, 4));
        common::art::tick(p, QPointF(6, 17), QPointF(13, 24), QPointF(26, 8));
        break;
    case Picture::Cancel:
        p.setPen(round_pen(Red, 4));
        common::art::cross_sign(p, QPointF(16, 16), 8);
        break;
    case Picture::Reset_Measures:
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(5, 5, 22, 22));
        p.setBrush(Red);
        p.drawRect(QRectF(5, 5, 9, 9));
        break;
    case Picture::Palette_Save:
        palette_card(p);
        // y grows downwards, so this arrow points up, into the swatches; the one of Palette_Load
        // points down, away from them.
        arrow(p, QPointF(20, 31), QPointF(20, 24), Ink);
        break;
    case Picture::Palette_Load:
        palette_card(p);
        arrow(p, QPointF(20, 22), QPointF(20, 30), Ink);
        break;
    case Picture::Palette_Merge:
        palette_card(p);
        p.setPen(round_pen(Green, 3));
        common::art::plus_sign(p, QPointF(24, 25), 5);
        break;
    case Picture::Colour_Remove:
        palette_card(p);
        p.setPen(round_pen(Red, 3));
        common::art::minus_sign(p, QPointF(24, 25), 5);
        break;
    case Picture::Palette_Clear:
        palette_card(p);
        p.setPen(round_pen(Red, 2.6));
        common::art::cross_sign(p, QPointF(23, 25), 5);
        break;
    }
}

// Paper: a flat colour with a faint fibre of random specks, the same every time.
QPixmap paper(QSize size, const QColor& base) {
    QPixmap pixmap(size);
    pixmap.fill(base);
    QPainter p(&pixmap);
    QRandomGenerator random(1965);
    // One speck for every 12 pixels: 120 x 100 gets 1000. An empty size gets no speck, so
    // bounded() is not called with a width or height of 0.
    for (int i = 0; i < size.width() * size.height() / 12; ++i) {
        // bounded(14) gives 0..13, so the shade runs from -7 to 6 and a channel of 226 becomes
        // 219..232. One shade serves all three channels, which keeps the tint, and the clamp keeps
        // a very light or dark base within QColor's range.
        const int shade = static_cast<int>(random.bounded(14)) - 7;
        p.setPen(QColor(std::clamp(base.red() + shade, 0, 255),
                        std::clamp(base.green() + shade, 0, 255),
                        std::clamp(base.blue() + shade, 0, 255)));
        p.drawPoint(static_cast<int>(random.bounded(size.width())),
                    static_cast<int>(random.bounded(size.height())));
    }
    return pixmap;
}

// One band of a side piece, across 7 cells: a border line of crosses, a row of small flowers and a
// scattered row, as the rows (horizontal side) or columns (vertical side) of the band.
constexpr int Sketch_Cell = 8;
constexpr int Band_Cells = 7;
constexpr int Band_Repeat = 4;
bool band_stitch(int across, int along) {
    switch (across) {
    case 0:
        return true;
    case 2:
        return along % Band_Repeat == 2;
    case 3:
        return along % Band_Repeat == 1 || along % Band_Repeat == 3;
    case 4:
        return along % Band_Repeat == 2;
    default:
        return false;
    }
}

void sketch_cloth(QPainter& p, const QRect& area) {
    p.fillRect(area, QColor(246, 238, 220));
}

} // namespace

QPixmap picture(Picture which, QSize size) {
    // draw() never learns `size`; its coordinates are fixed, so fitting them to the button is left
    // to button_picture().
    return common::art::button_picture(size, [which](QPainter& p) { draw(p, which); });
}

QPixmap stitch_kind(int kind, QSize size) {
    return common::art::stitch_kind_picture(kind, size, {Ink.lighter(160), Paper, Blue, Red});
}

QCursor busy_pointer() {
    // An hourglass of thread: two triangles of crosses' colour with a needle's eye between.
    common::art::Canvas canvas(QSize(32, 32));
    QPainter& p = canvas.painter();
    p.setPen(round_pen(Ink, 1.5));
    p.setBrush(Gold);
    p.drawPolygon(QPolygonF() << QPointF(8, 4) << QPointF(24, 4) << QPointF(16, 16));
    p.setBrush(Red);
    p.drawPolygon(QPolygonF() << QPointF(16, 16) << QPointF(24, 28) << QPointF(8, 28));
    p.setPen(round_pen(Ink, 2.2));
    // The bars come last, so they cover the outer edges of both triangles.
    p.drawLine(QPointF(6, 4), QPointF(26, 4));
    p.drawLine(QPointF(6, 28), QPointF(26, 28));
    // The hot spot (16, 16) is the point where the two triangles meet.
    return QCursor(canvas.take(), 16, 16);
}

QPixmap grey_paper(QSize size) {
    return paper(size, QColor(226, 226, 224));
}

QPixmap beige_paper(QSize size) {
    return paper(size, QColor(238, 226, 200));
}

void paint_sketch_corner(QPainter& p, const QRect& area) {
    p.save();
    // The last column and row may reach past `area`, and the clip cuts them off. The restore() at
    // the end gives the caller back its own clip and hints.
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    sketch_cloth(p, area);
    // The two bands meet in the corner, with a flower inside them.
    const int columns = area.width() / Sketch_Cell + 1;
    // The extra cell covers the remainder of the division: a height of 100 gives 13 rows, 104
    // pixels, of which the clip keeps 100.
    const int rows = area.height() / Sketch_Cell + 1;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            // Swapping the arguments turns the top band into the left one, so the corner is
            // symmetric about its diagonal, and where the bands overlap a cross of either is
            // enough. The flower is cell (9, 9) and its four neighbours, clear of the bands, which
            // end at cell 6. The colour test below picks the same five cells for gold.
            const bool stitched = (r < Band_Cells && band_stitch(r, c)) ||
                                  (c < Band_Cells && band_stitch(c, r)) ||
                                  (std::abs(c - 9) + std::abs(r - 9) <= 1);
            if (stitched)
                cross(p, area.left() + c * Sketch_Cell, area.top() + r * Sketch_Cell, Sketch_Cell,
                      (c - 9) * (c - 9) + (r - 9) * (r - 9) <= 1 ? Gold : Red);
        }
    p.restore();
}

void paint_sketch_horizontal_side(QPainter& p, const QRect& area) {
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    sketch_cloth(p, area);
    // The pattern starts anew at the left of `area` and repeats every 4 cells, 32 pixels. The band
    // is 56 pixels high, and a taller area shows bare cloth below it.
    for (int c = 0; c <= area.width() / Sketch_Cell; ++c)
        for (int r = 0; r < Band_Cells; ++r)
            if (band_stitch(r, c))
                cross(p, area.left() + c * Sketch_Cell, area.top() + r * Sketch_Cell, Sketch_Cell,
                      Red);
    p.restore();
}

void paint_sketch_vertical_side(QPainter& p, const QRect& area) {
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    sketch_cloth(p, area);
    // The horizontal side with the roles exchanged: columns now count across the band and rows
    // along it.
    for (int r = 0; r <= area.height() / Sketch_Cell; ++r)
        for (int c = 0; c < Band_Cells; ++c)
            if (band_stitch(c, r))
                cross(p, area.left() + c * Sketch_Cell, area.top() + r * Sketch_Cell, Sketch_Cell,
                      Red);
    p.restore();
}

QPixmap splash_picture(QSize size) {
    return common::stitched_splash_picture(size, QStringLiteral("Tramesol"), Red, Green);
}

} // namespace frames::art
