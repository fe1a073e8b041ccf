/*
 * Paints the pictures of the printing windows in code: button faces, option pictures, backgrounds
 * and a pointer. The helpers in the unnamed namespace draw one motif each into a given rectangle,
 * mostly by fractions of its size, so the same motif serves several faces and sizes. The option
 * pictures are drawn on a canvas inside a small margin and handed out through take(), while the
 * two backgrounds begin with a ready-made ground. Helpers can leave the painter's pen and brush
 * changed, so code that draws after calling one sets its own.
 */
#include "printing/studio_art.h"

#include "common/icon_art.h"
#include "printing/page_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace printing::art {

namespace {

const QColor Ink(40, 40, 60);
const QColor Paper(252, 252, 248);
const QColor Rose(190, 40, 70);
const QColor Leaf(40, 130, 80);
const QColor Sky(50, 100, 190);

// The last argument is a quarter of the cell's width but at least 1: a cell 20 wide gives 5, and
// one 3 wide gives 1 instead of 0.75.
void cross(QPainter& p, QRectF cell, const QColor& colour) {
    common::art::stitch_cross(p, cell, colour, std::max(1.0, cell.width() / 4));
}

// A sheet of paper with a folded corner, in the unit square scaled to the picture.
void page(QPainter& p, QRectF r) {
    const double fold = r.width() * 0.25;
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawPath(common::art::polygon_path({r.topLeft(),
                                          {r.right() - fold, r.top()},
                                          {r.right(), r.top() + fold},
                                          r.bottomRight(),
                                          r.bottomLeft()}));
    // Together with the slanted edge of the outline these two lines close a triangle, which makes
    // the cut corner look folded over.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void folder(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(140, 100, 20), 1.2));
    p.setBrush(QColor(240, 200, 90));
    p.drawPath(
        common::art::polygon_path({{r.left(), r.top() + r.height() * 0.15},
                                   {r.left() + r.width() * 0.4, r.top() + r.height() * 0.15},
                                   {r.left() + r.width() * 0.48, r.top() + r.height() * 0.28},
                                   {r.right(), r.top() + r.height() * 0.28},
                                   r.bottomRight(),
                                   r.bottomLeft()}));
    // The lighter front begins at 40% of the height and is painted over the back, whose tab and
    // upper strip stay visible above it.
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.6));
}

// Works from back to front: the body, from 30% to 75% of the height, hides the lower end of the
// feed sheet, and the printed sheet, from 62% down, is then laid over the body. Changing the order
// would change what hides what.
void printer(QPainter& p, QRectF r) {
    const double w = r.width(), h = r.height();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.4));
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.45), 3, 3);
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.62, w * 0.6, h * 0.38));
    // The crosses start at 27%, 43% and 59% of the width and the last ends at 73%, inside the
    // printed sheet, which spans 20% to 80%.
    for (int i = 0; i < 3; ++i)
        cross(p, QRectF(r.left() + w * (0.27 + i * 0.16), r.top() + h * 0.72, w * 0.14, w * 0.14),
              i == 1 ? Leaf : Rose);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 220, 120));
    p.drawEllipse(QPointF(r.right() - w * 0.12, r.top() + h * 0.42), w * 0.04, w * 0.04);
}

// The stroke is a seventh of the width but never thinner than 2, so rectangles up to 14 wide get
// the minimum.
void tick(QPainter& p, QRectF r, const QColor& colour) {
    p.setPen(common::art::round_pen(colour, std::max(2.0, r.width() / 7)));
    common::art::tick(p, QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55),
                      QPointF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.82),
                      QPointF(r.left() + r.width() * 0.9, r.top() + r.height() * 0.2));
}

// Draws six divisions each way. With thick_step a second pass with two divisions falls on every
// third line of the first, and it comes last so that the thick lines lie on top.
void grid_lines(QPainter& p, QRectF r, bool thick_step) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    common::art::grid_lines(p, r, 6);
    if (!thick_step) return;
    // Every third line thick.
    p.setPen(QPen(Ink, 2.5));
    common::art::grid_lines(p, r, 2);
}

void chart_page(QPainter& p, QRectF r, bool lit) {
    page(p, r);
    const QRectF inner =
        r.adjusted(r.width() * 0.15, r.height() * 0.3, -r.width() * 0.15, -r.height() * 0.12);
    // The highlight has to be filled before the grid and the symbols, or it would cover them.
    if (lit) p.fillRect(inner, QColor(255, 230, 120));
    grid_lines(p, inner, true);
    // The symbols sit in single cells of the six-part grid, counted from 0: this one in column 1,
    // row 1, the next in column 4, row 3. With an inner width of 60 they start 10 and 40 from its
    // left edge.
    draw_picture(p, Picture::symbol(1),
                 QRectF(inner.left() + inner.width() / 6, inner.top() + inner.height() / 6,
                        inner.width() / 6, inner.height() / 6));
    draw_picture(p, Picture::symbol(4),
                 QRectF(inner.left() + inner.width() * 4 / 6, inner.top() + inner.height() * 3 / 6,
                        inner.width() / 6, inner.height() / 6));
}

void key_page(QPainter& p, QRectF r) {
    page(p, r);
    const QColor swatches[] = {Rose, Leaf, Sky, QColor(230, 160, 40)};
    for (int i = 0; i < 4; ++i) {
        // The four rows start at 30%, 46%, 62% and 78% of the height; a swatch is 11% high, so the
        // last ends at 89% and stays on the page.
        const double y = r.top() + r.height() * (0.3 + i * 0.16);
        const double s = r.height() * 0.11;
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(swatches[i]);
        p.drawRect(QRectF(r.left() + r.width() * 0.14, y, s, s));
        p.drawLine(QPointF(r.left() + r.width() * 0.14 + s * 1.6, y + s / 2),
                   QPointF(r.right() - r.width() * 0.14, y + s / 2));
    }
}

void fabric(QPainter& p, QRectF r) {
    QPainterPath cloth;
    cloth.moveTo(r.left(), r.top() + r.height() * 0.1);
    cloth.cubicTo(r.left() + r.width() * 0.3, r.top(), r.left() + r.width() * 0.6,
                  r.top() + r.height() * 0.2, r.right(), r.top() + r.height() * 0.08);
    cloth.lineTo(r.right(), r.bottom() - r.height() * 0.1);
    cloth.cubicTo(r.left() + r.width() * 0.6, r.bottom(), r.left() + r.width() * 0.3,
                  r.bottom() - r.height() * 0.2, r.left(), r.bottom() - r.height() * 0.05);
    cloth.closeSubpath();
    p.setPen(QPen(QColor(150, 120, 80), 1.2));
    p.setBrush(QColor(245, 232, 205));
    p.drawPath(cloth);
    // The clip ends the threads at the wavy outline. Restoring removes it again, so the cross
    // below and later drawing on this painter are not cut.
    p.save();
    p.setClipPath(cloth);
    p.setPen(QPen(QColor(200, 180, 140), 1));
    for (double x = r.left(); x < r.right(); x += r.width() / 8)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top(); y < r.bottom(); y += r.height() / 8)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
    // The offset of 0.18 is half the size of 0.36, which centres the cross on the cloth.
    cross(p, QRectF(r.center() - QPointF(r.width() * 0.18, r.height() * 0.18), r.size() * 0.36),
          Rose);
}

// The part of a picture of `size` the option pictures draw in: all but a margin of 2 pixels.
QRectF inside_margin(QSize size) {
    return QRectF(QPoint(0, 0), size).adjusted(2, 2, -2, -2);
}

} // namespace

// Draws the picture for one button face. Faces that share a motif share a case, and a face
// matching no case would come back with nothing drawn on its canvas.
QPixmap face(Face which, QSize size) {
    common::art::Canvas canvas(size);
    QPainter& p = canvas.painter();
    const QRectF r = inside_margin(size);
    // An upright area for page motifs: 72% of the width with 14% left free on either side.
    const QRectF tall(r.left() + r.width() * 0.14, r.top(), r.width() * 0.72, r.height());
    switch (which) {
    case Face::Open_Design:
        folder(p, r.adjusted(0, r.height() * 0.1, 0, 0));
        // Step and width are both 20% of the width, so the crosses touch and form a row from 20%
        // to 80%.
        for (int i = 0; i < 3; ++i)
            cross(p,
                  QRectF(r.left() + r.width() * (0.2 + i * 0.2), r.top() + r.height() * 0.58,
                         r.width() * 0.2, r.width() * 0.2),
                  i == 1 ? Leaf : Rose);
        break;
    case Face::Fabric:
        fabric(p, r);
        break;
    case Face::Key_Page:
        key_page(p, tall);
        break;
    case Face::Chart_Page:
    case Face::Chart_Page_Lit:
        chart_page(p, tall, which == Face::Chart_Page_Lit);
        break;
    case Face::Print:
    case Face::Printer_Output:
        printer(p, r);
        break;
    case Face::Accept:
        tick(p, r, QColor(30, 140, 60));
        break;
    case Face::Font: {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(static_cast<int>(r.height() * 0.8));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Aa"));
        break;
    }
    case Face::Symbols:
        // Gives the symbols 1, 4, 21 and 24: for i = 2 the sum is 1 + 6 + 14. The remainder i % 2
        // picks the column and the integer quotient i / 2 the row.
        for (int i = 0; i < 4; ++i)
            draw_picture(p, Picture::symbol(1 + i * 3 + (i > 1 ? 14 : 0)),
                         QRectF(r.left() + (i % 2) * r.width() / 2 + 1,
                                r.top() + (i / 2) * r.height() / 2 + 1, r.width() / 2 - 2,
                                r.height() / 2 - 2));
        break;
    case Face::Grid_Lines:
        grid_lines(p, r, true);
        break;
    case Face::Square_Style:
        // Style 1 shows fill and symbol together. square_style opens its own canvas, so this
        // returns directly instead of taking the one above.
        return square_style(1, size);
    case Face::Reset: {
        p.setPen(QPen(Sky, std::max(2.0, r.width() / 8), Qt::SolidLine, Qt::RoundCap));
        const QRectF ring =
            r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc runs from 60 to 350 degrees and leaves a gap of 70 at the upper right for the
        // arrowhead.
        p.drawArc(ring, 60 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Sky);
        // This is the arc's start at 60 degrees: the cosine 0.5 gives the x offset, and 1 minus
        // the sine, about 0.134 of the radius, is roughly 0.07 of the ring's height. If the start
        // angle changes, both factors must follow. The triangle is built around this point.
        const QPointF tip(ring.center().x() + ring.width() / 2 * 0.5,
                          ring.top() + ring.height() * 0.07);
        p.drawPolygon(QPolygonF{tip + QPointF(-r.width() * 0.2, -r.height() * 0.12),
                                tip + QPointF(r.width() * 0.12, r.height() * 0.02),
                                tip + QPointF(-r.width() * 0.12, r.height() * 0.2)});
        break;
    }
    case Face::Portrait:
        page(p, tall);
        break;
    case Face::Landscape:
        page(p, QRectF(r.left(), r.top() + r.height() * 0.14, r.width(), r.height() * 0.72));
        break;
    case Face::Sheet_Output: {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(210, 225, 245));
        p.drawRoundedRect(r.adjusted(0, 0, 0, -r.height() * 0.2), 3, 3);
        page(p, QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.1, r.width() * 0.4,
                       r.height() * 0.55));
        // The stand starts at 80% of the height, just where the rounded box above ends.
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(r.center().x(), r.bottom() - r.height() * 0.2),
                   QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.left() + r.width() * 0.3, r.bottom()),
                   QPointF(r.right() - r.width() * 0.3, r.bottom()));
        break;
    }
    case Face::Files_Output:
        // The folder comes first so that the page, which reaches down to 60% of the height,
        // overlaps it.
        folder(p, r.adjusted(0, r.height() * 0.25, 0, 0));
        page(p, QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.45, r.height() * 0.6));
        break;
    case Face::Cover:
        page(p, tall);
        p.fillRect(tall.adjusted(tall.width() * 0.15, tall.height() * 0.3, -tall.width() * 0.15,
                                 -tall.height() * 0.15),
                   QColor(220, 120, 140));
        break;
    case Face::All_Pages:
        // Counts down so that the page with no offset is drawn last and lies on top, with the
        // others showing behind it to the right and below.
        for (int i = 2; i >= 0; --i)
            page(p, QRectF(r.left() + i * r.width() * 0.12, r.top() + i * r.height() * 0.08,
                           r.width() * 0.6, r.height() * 0.8));
        tick(p, r.adjusted(r.width() * 0.35, r.height() * 0.35, 0, 0), QColor(30, 140, 60));
        break;
    case Face::Page_Done:
        p.setPen(QPen(QColor(30, 120, 60), 1));
        p.setBrush(QColor(200, 240, 210));
        p.drawRoundedRect(r, 3, 3);
        break;
    case Face::Page_To_Do:
        p.setPen(QPen(QColor(120, 120, 140), 1));
        p.setBrush(QColor(250, 250, 252));
        p.drawRoundedRect(r, 3, 3);
        break;
    case Face::Folder:
        folder(p, r);
        break;
    }
    return canvas.take();
}

// Draws a two by two miniature of a style. The two tests on style follow the same rule as
// Draw_Square_Sample: 0 is fill alone, 1 both, 2 symbol alone. Change them together, or the
// buttons will no longer match the sample.
QPixmap square_style(int style, QSize size) {
    common::art::Canvas canvas(size);
    QPainter& p = canvas.painter();
    const QRectF r = inside_margin(size);
    const QColor colours[] = {Rose, Leaf, Sky, QColor(230, 160, 40)};
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(r.left() + (i % 2) * r.width() / 2, r.top() + (i / 2) * r.height() / 2,
                          r.width() / 2, r.height() / 2);
        if (style != 2) p.fillRect(cell, colours[i]);
        // The symbols are 1, 3, 5 and 7, each in the middle 60% of its cell.
        if (style != 0)
            draw_picture(p, Picture::symbol(1 + i * 2),
                         cell.adjusted(cell.width() * 0.2, cell.height() * 0.2, -cell.width() * 0.2,
                                       -cell.height() * 0.2));
    }
    p.setPen(QPen(Ink, 1));
    // drawRect also fills with the current brush, so a brush left over from earlier drawing would
    // paint over the cells.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    return canvas.take();
}

QPixmap footer_type(int type, QSize size) {
    common::art::Canvas canvas(size);
    QPainter& p = canvas.painter();
    const QRectF r = inside_margin(size);
    const QRectF band(r.left(), r.center().y() - r.height() * 0.22, r.width(), r.height() * 0.44);
    // Types and ornament numbers run opposite ways here: type 1 takes ornament 1 and type 2 takes
    // ornament 0. Other types show the page number alone.
    if (type == 1) draw_picture(p, Picture::footer_ornament(1), band);
    if (type == 2) draw_picture(p, Picture::footer_ornament(0), band);
    QFont font(QStringLiteral("Liberation Sans"));
    // A picture 36 high has a band of about 14, which gives 8 pixels; at 20 high the result would
    // be 4, so the minimum of 6 applies.
    font.setPixelSize(std::max(6, static_cast<int>(band.height() * 0.6)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("1 / 9"));
    return canvas.take();
}

// Set 0 means no ornaments and gets a plain frame. Higher sets map to picture index set - 1, so
// set 1 uses index 0.
QPixmap corner_option(int set, QSize size) {
    common::art::Canvas canvas(size);
    QPainter& p = canvas.painter();
    const QRectF r = inside_margin(size);
    p.fillRect(r, Qt::white);
    if (set == 0) {
        p.setPen(QPen(Ink, 1));
        p.drawRect(
            r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1));
        return canvas.take();
    }
    const double c = r.width() * 0.45;
    // Corner numbers run clockwise from the top left. The size c comes from the width for both
    // directions, so the corners stay square, and its 45% leaves a tenth of the width free between
    // them.
    draw_picture(p, Picture::corner(1, set - 1), QRectF(r.left(), r.top(), c, c));
    draw_picture(p, Picture::corner(2, set - 1), QRectF(r.right() - c, r.top(), c, c));
    draw_picture(p, Picture::corner(3, set - 1), QRectF(r.right() - c, r.bottom() - c, c, c));
    draw_picture(p, Picture::corner(4, set - 1), QRectF(r.left(), r.bottom() - c, c, c));
    return canvas.take();
}

QPixmap panel_background(QSize size) {
    return common::art::woven_ground(size, common::art::Grade::Down, QColor(238, 240, 248),
                                     QColor(214, 220, 236), QColor(226, 230, 242), 6);
}

QPixmap splash_background(QSize size) {
    QPixmap pixmap = common::art::graded_ground(size, common::art::Grade::Diagonal,
                                                QColor(250, 250, 255), QColor(222, 230, 246));
    QPainter p(&pixmap);
    // This painter is made directly on the pixmap, so smoothing has to be switched on here; the
    // tilted lines need it most.
    p.setRenderHint(QPainter::Antialiasing);
    // A chart page seen at an angle: a grid with a few symbols, and a key beside it.
    p.save();
    // Moving before rotating makes the sheet turn about its own top left corner, and the negative
    // angle tilts it counter-clockwise. The save and restore around it keep the title and the line
    // level.
    p.translate(size.width() * 0.08, size.height() * 0.2);
    p.rotate(-6);
    // Both sides come from the height, so the sheet keeps its proportions when just the width
    // changes; a height of 281 gives about 135 by 174.
    const QRectF sheet(0, 0, size.height() * 0.48, size.height() * 0.62);
    p.setPen(QPen(QColor(120, 130, 160), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    grid_lines(p, sheet.adjusted(8, 12, -8, -10), true);
    const QRectF inner = sheet.adjusted(8, 12, -8, -10);
    // Symbols 1, 3, 5, 7, 9 and 11 fill two rows of three.
    for (int i = 0; i < 6; ++i)
        draw_picture(p, Picture::symbol(1 + i * 2),
                     QRectF(inner.left() + (i % 3) * inner.width() / 3 + 4,
                            inner.top() + (i / 3) * inner.height() / 2 + 6, inner.width() / 6,
                            inner.height() / 6));
    p.restore();
    QFont title(QStringLiteral("Liberation Serif"));
    // Integer division: a height of 281 gives 46 pixels.
    title.setPixelSize(size.height() / 6);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(30, 60, 140));
    p.drawText(
        QRectF(size.width() * 0.36, size.height() * 0.28, size.width() * 0.6, size.height() * 0.25),
        Qt::AlignCenter, QStringLiteral("Corvesta"));
    // The title's box ends at 53% of the height, so this line at 55% runs just beneath it.
    p.setPen(QPen(Rose, 2));
    p.drawLine(QPointF(size.width() * 0.45, size.height() * 0.55),
               QPointF(size.width() * 0.9, size.height() * 0.55));
    return pixmap;
}

QCursor needle_pointer() {
    common::art::Canvas canvas(QSize(32, 32));
    QPainter& p = canvas.painter();
    p.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 1.5), QPointF(24, 24));
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(25.5, 25.5), 3.5, 2);
    p.setPen(QPen(Rose, 1.5));
    QPainterPath thread;
    thread.moveTo(27, 27);
    thread.cubicTo(31, 20, 20, 31, 30, 31);
    p.drawPath(thread);
    // The hot spot is pixel (1, 1), where the needle's point is drawn at (1.5, 1.5). If the point
    // moves, the hot spot has to move with it, or clicks will land beside the tip.
    return QCursor(canvas.take(), 1, 1);
}

} // namespace printing::art
