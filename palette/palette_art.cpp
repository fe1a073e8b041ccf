/*
 * Paints the small pictures of a thread-colour palette (backgrounds, button faces, column
 * headings, marks) with QPainter. Each public function turns its arguments into a text key and
 * hands cached() that key, a size and a drawing lambda; the lambda runs once per key and later
 * calls get the stored pixmap. The lambdas paint back to front, usually a face or ground first and
 * the symbol over it. The helpers share the caller's painter, and apart from face() they leave
 * their pen or brush set on it, so each step sets what it needs before drawing.
 */
#include "palette_art.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace palette::art {

namespace {

// Looks the key up in one table that lives as long as the program and never drops an entry. On a
// hit both size and draw are ignored, so the key must carry every value that changes the picture;
// leave one out and the first variant drawn is returned for all of them. Keys of different
// functions share the table, hence the distinct word each begins with.
QPixmap cached(const QString& key, QSize size, const std::function<void(QPainter&)>& draw) {
    static QHash<QString, QPixmap> cache;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, so it is cleared first; shapes that don't cover the
    // whole area, such as the marks, rely on the transparent ground.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is stored and returned; a pixmap
        // should not be copied while a painter is still active on it.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

// A raised face, or a sunken one when pressed.
void face(QPainter& p, QRectF r, const QColor& colour, bool pressed) {
    // The save and restore pair gives the caller back its pen and its antialiasing, which is
    // switched off here so that the one-pixel edges at whole coordinates stay sharp.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? colour.darker(115) : colour.lighter(112));
    g.setColorAt(1, pressed ? colour.darker(105) : colour.darker(108));
    p.fillRect(r, g);
    const QColor light(255, 255, 255, 220), dark(70, 60, 40, 200);
    // One pixel is taken off the right and bottom so the edge lines fall on the last pixels inside
    // the face: a 25 by 25 face gets its lines at 0 and 24.
    const QRectF e = r.adjusted(0, 0, -1, -1);
    p.setPen(pressed ? dark : light);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    // The bottom and right edges use the opposite tone, and swapping the two tones is what turns
    // raised into sunken. Drawn second, they also cover the corners shared with the first pair.
    p.setPen(pressed ? light : dark);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
    p.restore();
}

const QColor panel_yellow(255, 255, 192);

// Leaves its grey pen and the swatch colour as brush on the painter; whatever is drawn next has to
// set its own.
void swatch(QPainter& p, QRectF r, const QColor& colour) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(colour);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Two diagonals through c, each reaching half to every side; the round caps add half the pen width
// beyond that. Only the pen is changed.
void cross(QPainter& p, QPointF c, double half, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

// A small circular arrow: "back to how it was".
void restore_arrow(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // therefore runs from 60 to 330 degrees and leaves a quarter-turn gap at the right.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 270 * 16);
    const double a = 60 * M_PI / 180;
    // The point where the arc starts, with the sine subtracted because y grows downwards. For r =
    // 4.5 it lies about 2.25 right of and 3.9 above the centre. The arrowhead offsets around it
    // are fixed pixels and don't scale with r.
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(
        QPolygonF({tip + QPointF(-3.2, -1.2), tip + QPointF(1.2, -2.8), tip + QPointF(0.8, 2.0)}));
}

// Corner points are fractions of a square of side s whose top left is o, so one outline serves
// every size. With o = (0.5, 0.3) and s = 10.4 it spans y from 0.3 to 10.7, just inside an
// 11-pixel mark.
QPainterPath bolt(QPointF o, double s) {
    QPainterPath path;
    path.moveTo(o + QPointF(0.62, 0.0) * s);
    path.lineTo(o + QPointF(0.18, 0.55) * s);
    path.lineTo(o + QPointF(0.48, 0.55) * s);
    path.lineTo(o + QPointF(0.32, 1.0) * s);
    path.lineTo(o + QPointF(0.84, 0.40) * s);
    path.lineTo(o + QPointF(0.54, 0.40) * s);
    path.lineTo(o + QPointF(0.74, 0.0) * s);
    path.closeSubpath();
    return path;
}

// Outlines are laid out for an 11 by 11 picture centred on (5.5, 5.5), with a little room at the
// rim for the pen. Polygons repeat their first point because addPolygon doesn't close the subpath.
// An unknown forma gives an empty path.
QPainterPath mark_path(int forma) {
    QPainterPath path;
    const QPointF c(5.5, 5.5);
    switch (forma) {
    case 1:
        path.addEllipse(c, 3.2, 3.2);
        break;
    case 2:
        path.addPolygon(QPolygonF({{5.5, 1.0}, {10.0, 9.5}, {1.0, 9.5}, {5.5, 1.0}}));
        break;
    case 3:
        path.addRect(QRectF(2.0, 2.0, 7.0, 7.0));
        break;
    case 4:
        path.addPolygon(QPolygonF({{5.5, 0.8}, {10.2, 5.5}, {5.5, 10.2}, {0.8, 5.5}, {5.5, 0.8}}));
        break;
    case 5: { // a stitch cross
        QPainterPath line;
        line.moveTo(1.8, 1.8);
        line.lineTo(9.2, 9.2);
        line.moveTo(1.8, 9.2);
        line.lineTo(9.2, 1.8);
        // The stroker turns the two lines into an area with an outline, so this mark can be filled
        // and edged by the same drawPath call as the others.
        QPainterPathStroker stroker;
        stroker.setWidth(2.6);
        stroker.setCapStyle(Qt::RoundCap);
        path = stroker.createStroke(line);
        break;
    }
    case 6:
        path.addRect(QRectF(4.2, 1.0, 2.6, 9.0));
        path.addRect(QRectF(1.0, 4.2, 9.0, 2.6));
        // Merges the two bars into one outline. Without it the default odd-even rule would leave
        // the overlapping middle unfilled, and the pen would trace the bars' edges across it.
        path = path.simplified();
        break;
    case 7: {
        QPolygonF star;
        // Even steps lie on the outer radius, odd ones on the inner, 36 degrees apart starting
        // straight up: i = 0 gives (5.5, 0.3). Step 10 comes back to that point and closes the
        // star.
        for (int i = 0; i <= 10; ++i) {
            const double r = (i % 2 == 0) ? 5.2 : 2.2;
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        path.addPolygon(star);
        break;
    }
    case 8: // heart
        path.moveTo(5.5, 10.0);
        path.cubicTo(0.0, 6.0, 0.5, 1.0, 3.2, 1.2);
        path.cubicTo(4.5, 1.3, 5.5, 2.6, 5.5, 3.2);
        path.cubicTo(5.5, 2.6, 6.5, 1.3, 7.8, 1.2);
        path.cubicTo(10.5, 1.0, 11.0, 6.0, 5.5, 10.0);
        break;
    case 9: // ring
        // Under the default odd-even rule the inner circle cuts a hole in the outer one, so the
        // background shows through the ring.
        path.addEllipse(c, 4.4, 4.4);
        path.addEllipse(c, 2.2, 2.2);
        break;
    case 10: { // tick
        QPainterPath line;
        line.moveTo(1.6, 5.8);
        line.lineTo(4.4, 8.8);
        line.lineTo(9.6, 2.0);
        QPainterPathStroker stroker;
        stroker.setWidth(2.6);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        path = stroker.createStroke(line);
        break;
    }
    case 11:
        path = bolt(QPointF(0.5, 0.3), 10.4);
        break;
    default:
        break;
    }
    return path;
}

} // namespace

QPixmap sheet_background() {
    return cached(QStringLiteral("sheet"), QSize(761, 65), [](QPainter& p) {
        // cached() switches antialiasing on; the weave needs it off to keep lines and holes
        // exactly one pixel wide.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Even-weave cloth: a warm ground with the holes of the weave every three pixels.
        p.fillRect(0, 0, 761, 65, QColor(246, 240, 222));
        p.setPen(QColor(232, 224, 200));
        // Lines start at 1 and step by 3, so the last ones fall on x = 760 and y = 64, the final
        // column and row. The holes are drawn afterwards because they sit on the crossings and
        // must cover them.
        for (int x = 1; x < 761; x += 3) p.drawLine(x, 0, x, 64);
        for (int y = 1; y < 65; y += 3) p.drawLine(0, y, 760, y);
        p.setPen(QColor(214, 204, 178));
        for (int x = 1; x < 761; x += 3)
            for (int y = 1; y < 65; y += 3) p.drawPoint(x, y);
    });
}

QPixmap side_picture() {
    return cached(QStringLiteral("side"), QSize(206, 77), [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 77);
        g.setColorAt(0, QColor(255, 252, 232));
        g.setColorAt(1, QColor(240, 230, 200));
        p.setPen(QPen(QColor(190, 175, 140), 1));
        p.setBrush(g);
        // The half-pixel offset centres the one-pixel border on whole pixels and keeps it inside
        // the 206 by 77 picture.
        p.drawRoundedRect(QRectF(0.5, 0.5, 205, 76), 6, 6);
        // A row of thread skeins with their paper bands.
        const QColor threads[] = {QColor(190, 30, 45), QColor(235, 130, 30), QColor(240, 200, 40),
                                  QColor(60, 150, 70), QColor(40, 110, 180), QColor(110, 60, 150),
                                  QColor(120, 80, 50), QColor(30, 30, 30)};
        for (int i = 0; i < 8; ++i) {
            // Skeins are 16 wide at a pitch of 23.5: the first starts at x = 12 and the eighth at
            // 176.5, ending at 192.5. Changing the number of threads means refitting the pitch and
            // the loop bound.
            const QRectF body(12 + i * 23.5, 10, 16, 56);
            QLinearGradient shade(body.topLeft(), body.topRight());
            shade.setColorAt(0, threads[i].darker(125));
            shade.setColorAt(0.45, threads[i].lighter(118));
            shade.setColorAt(1, threads[i].darker(140));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            p.drawRoundedRect(body, 7, 7);
            p.setPen(QPen(threads[i].darker(160), 0.6));
            // Slanted strokes suggest the twist of the thread. They start at y = 14 and the last
            // at 62, ending at 63.5, which is short of the skein's rounded foot at 66.
            for (double y = body.top() + 4; y < body.bottom() - 3; y += 3)
                p.drawLine(QPointF(body.left() + 3, y), QPointF(body.right() - 3, y + 1.5));
            p.setPen(QPen(QColor(150, 140, 120), 0.8));
            p.setBrush(QColor(250, 248, 240));
            // Painted after the twist lines so the paper hides them, and one pixel wider than the
            // skein on both sides so it appears wrapped around it.
            p.drawRect(QRectF(body.left() - 1, body.center().y() - 6, body.width() + 2, 12));
            p.setPen(QPen(threads[i], 2));
            p.drawLine(QPointF(body.left() + 3, body.center().y()),
                       QPointF(body.right() - 3, body.center().y()));
        }
    });
}

QPixmap check_picture(bool ticked) {
    // The bool goes into the key as 0 or 1, so the ticked and plain pictures are stored
    // separately.
    return cached(QStringLiteral("check%1").arg(ticked), QSize(25, 25), [ticked](QPainter& p) {
        face(p, QRectF(0, 0, 25, 25), QColor(236, 233, 216), ticked);
        // Three swatches in slot order, with a tick when the strip keeps that order.
        const QColor colours[] = {QColor(200, 40, 40), QColor(60, 150, 70), QColor(40, 100, 190)};
        for (int i = 0; i < 3; ++i) swatch(p, QRectF(4.5 + i * 5.5, 4.5, 4.5, 9), colours[i]);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.drawLine(QPointF(4, 17.5), QPointF(20, 17.5));
        p.drawLine(QPointF(17, 15.5), QPointF(20, 17.5));
        p.drawLine(QPointF(17, 19.5), QPointF(20, 17.5));
        // Comes last so the tick lies over the arrow and the face.
        if (ticked) {
            p.setPen(QPen(QColor(20, 130, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({{13.5, 19.5}, {16.5, 22.5}, {22.5, 14.0}}));
        }
    });
}

QPixmap info_picture(bool down) {
    return cached(QStringLiteral("info%1").arg(down), QSize(25, 25), [down](QPainter& p) {
        face(p, QRectF(0, 0, 25, 25), QColor(236, 233, 216), down);
        // A little table: swatch and text lines per row.
        const QColor colours[] = {QColor(230, 160, 40), QColor(70, 140, 200), QColor(150, 60, 120),
                                  QColor(90, 160, 80)};
        for (int i = 0; i < 4; ++i) {
            // Rows are 4.2 apart and 3 high, so the fourth starts at 17.1 and ends at 20.1, inside
            // the 25-pixel face. Odd rows get a text bar 3 pixels shorter, 7.5 instead of 10.5.
            const double y = 4.5 + i * 4.2;
            p.setPen(Qt::NoPen);
            p.setBrush(colours[i]);
            p.drawRect(QRectF(4.5, y, 4, 3));
            p.setBrush(QColor(80, 80, 80));
            p.drawRect(QRectF(10, y + 0.8, 10.5 - (i % 2) * 3, 1.4));
        }
    });
}

// An opcion outside 1 to 10 still yields a picture, the bare face, and is stored under its own
// key.
QPixmap menu_picture(int opcion, bool down) {
    const QString key = QStringLiteral("menu%1-%2").arg(opcion).arg(down);
    return cached(key, QSize(24, 24), [opcion, down](QPainter& p) {
        face(p, QRectF(0, 0, 24, 24), panel_yellow.darker(104), down);
        const QRectF big(5.5, 5.5, 13, 13);
        switch (opcion) {
        case 1: // mark off: the colour as it is, with the arrow back
            swatch(p, QRectF(3.5, 3.5, 11, 11), QColor(120, 150, 200));
            restore_arrow(p, QPointF(15, 15), 4.5, QColor(40, 40, 40));
            break;
        case 2:
        case 3:
        case 4:
        case 5: { // show the colour's stitches in a signal colour
            const QColor signal[] = {QColor(255, 255, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                                     QColor(0, 128, 255)};
            // The case labels 2 to 5 keep this index within 0 to 3; another signal colour needs
            // both a label and an array entry.
            swatch(p, big, signal[opcion - 2]);
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(QColor(255, 220, 0));
            p.drawPath(bolt(QPointF(7.5, 6.5), 11));
            break;
        }
        case 6: { // edit name and maker: a pencil over a label
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 13.5, 17, 6));
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.drawLine(QPointF(5, 16.5), QPointF(12, 16.5));
            p.save();
            // Moving first and turning second makes (13, 10) the point the pencil rotates about,
            // so its parts can be given along a straight axis. The restore below undoes both.
            p.translate(13, 10);
            p.rotate(-45);
            p.setPen(QPen(QColor(60, 60, 60), 0.8));
            p.setBrush(QColor(250, 190, 40));
            p.drawRect(QRectF(-8, -2, 12, 4));
            p.setBrush(QColor(240, 200, 160));
            p.drawPolygon(QPolygonF({{4, -2}, {7.5, 0}, {4, 2}}));
            p.setBrush(QColor(230, 120, 140));
            p.drawRect(QRectF(-10, -2, 2, 4));
            p.restore();
            break;
        }
        case 7: { // replace with a colour of a card: two swatches and the exchange arrows
            swatch(p, QRectF(3.5, 3.5, 8, 8), QColor(200, 60, 60));
            swatch(p, QRectF(12.5, 12.5, 8, 8), QColor(60, 120, 200));
            p.setPen(QPen(QColor(40, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13, 5), QPointF(19, 5));
            p.drawLine(QPointF(19, 5), QPointF(19, 10));
            p.drawLine(QPointF(17, 8), QPointF(19, 10.5));
            p.drawLine(QPointF(21, 8), QPointF(19, 10.5));
            p.drawLine(QPointF(11, 19), QPointF(5, 19));
            p.drawLine(QPointF(5, 19), QPointF(5, 14));
            p.drawLine(QPointF(3, 16), QPointF(5, 13.5));
            p.drawLine(QPointF(7, 16), QPointF(5, 13.5));
            break;
        }
        case 8: // remove the colour
            swatch(p, big, QColor(160, 170, 190));
            cross(p, big.center(), 4.5, QColor(200, 0, 0), 2.6);
            break;
        case 9:
            swatch(p, big, QColor(200, 200, 200));
            break;
        case 10: // every colour back to itself
            swatch(p, QRectF(3.5, 3.5, 6, 6), QColor(255, 0, 0));
            swatch(p, QRectF(10.5, 3.5, 6, 6), QColor(0, 200, 0));
            swatch(p, QRectF(3.5, 10.5, 6, 6), QColor(0, 128, 255));
            restore_arrow(p, QPointF(15.5, 15.5), 4.5, QColor(40, 40, 40));
            break;
        default:
            break;
        }
    });
}

QPixmap mark_picture(int forma) {
    // Returns a null pixmap for numbers without a mark and stores nothing. The range must match
    // the cases of mark_path(); a new shape has to be added in both places.
    if (forma < 1 || forma > 11) return QPixmap();
    return cached(QStringLiteral("mark%1").arg(forma), QSize(11, 11), [forma](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(forma == 11 ? QColor(255, 220, 0) : QColor(255, 255, 255));
        p.drawPath(mark_path(forma));
    });
}

// Size is part of the key, so every new width or height of a heading adds another stored pixmap.
// An unknown column gives a face without a symbol.
QPixmap heading_picture(int column, QSize size, bool pressed) {
    const QString key = QStringLiteral("heading%1-%2x%3-%4")
                            .arg(column)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(pressed);
    return cached(key, size, [column, size, pressed](QPainter& p) {
        const QRectF r(0, 0, size.width(), size.height());
        face(p, r, pressed ? QColor(250, 226, 160) : QColor(236, 230, 210), pressed);
        const QColor ink(50, 45, 40);
        const double cy = r.center().y();
        // A pressed heading wider than 40 moves its symbol 4 pixels left to make room for the sort
        // arrow. At width 60 the centre goes from 30 to 26 while the arrow spans 48.5 to 55.5. The
        // arrow at the end tests the same width limit, so change both together.
        const double cx = pressed && r.width() > 40 ? r.center().x() - 4 : r.center().x();
        p.setPen(QPen(ink, 1.1));
        p.setBrush(Qt::NoBrush);
        switch (column) {
        case 5: // "#": list position
            p.drawLine(QPointF(cx - 1.5, cy - 5), QPointF(cx - 2.5, cy + 5));
            p.drawLine(QPointF(cx + 2.5, cy - 5), QPointF(cx + 1.5, cy + 5));
            p.drawLine(QPointF(cx - 5, cy - 1.8), QPointF(cx + 5, cy - 1.8));
            p.drawLine(QPointF(cx - 5.5, cy + 1.8), QPointF(cx + 4.5, cy + 1.8));
            break;
        case 4: { // light to dark
            QLinearGradient g(cx - 12, 0, cx + 12, 0);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, Qt::black);
            p.setPen(QPen(ink, 0.8));
            p.setBrush(g);
            p.drawRect(QRectF(cx - 12, cy - 4.5, 24, 9));
            break;
        }
        case 3: { // thread maker: a spool
            p.setPen(QPen(ink, 0.8));
            p.setBrush(QColor(190, 150, 100));
            p.drawRect(QRectF(cx - 6, cy - 5.5, 12, 2));
            p.drawRect(QRectF(cx - 6, cy + 3.5, 12, 2));
            p.setBrush(QColor(60, 110, 190));
            p.drawRect(QRectF(cx - 4.5, cy - 3.5, 9, 7));
            p.setPen(QPen(QColor(30, 60, 120), 0.7));
            // Three slanted threads, starting at cy - 2.5, cy - 0.5 and cy + 1.5; the last ends at
            // cy + 2.5, within the wound part of the spool.
            for (double y = cy - 2.5; y < cy + 3.5; y += 2)
                p.drawLine(QPointF(cx - 4.5, y), QPointF(cx + 4.5, y + 1));
            break;
        }
        case 2: { // thread code: a numbered tag
            QPainterPath tag;
            tag.moveTo(cx - 11, cy - 5);
            tag.lineTo(cx + 7, cy - 5);
            tag.lineTo(cx + 12, cy);
            tag.lineTo(cx + 7, cy + 5);
            tag.lineTo(cx - 11, cy + 5);
            tag.closeSubpath();
            p.setPen(QPen(ink, 0.8));
            p.setBrush(Qt::white);
            p.drawPath(tag);
            p.setPen(QPen(ink, 1));
            for (int i = 0; i < 7; ++i) {
                // Seven bars from cx - 9 to cx + 4.2, which leaves the pointed end free for the
                // hole at cx + 7.5.
                const double x = cx - 9 + i * 2.2;
                p.drawLine(QPointF(x, cy - 3), QPointF(x, cy + 3));
            }
            p.setBrush(ink);
            p.drawEllipse(QPointF(cx + 7.5, cy), 1, 1);
            break;
        }
        case 1: { // colour name: a line of writing on a label
            p.setPen(QPen(ink, 0.8));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(cx - 14, cy - 5, 28, 10), 2, 2);
            p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
            QPainterPath script;
            script.moveTo(cx - 11, cy + 1.5);
            // Six arcs, each starting where the previous one ended on the line cy + 1.5. The
            // control height alternates between cy - 4 and cy - 2, giving tall and low letters;
            // the last arc ends at cx + 10, inside the label's edge at cx + 14.
            for (int i = 0; i < 6; ++i)
                script.quadTo(cx - 9.5 + i * 3.6, cy - 4 + (i % 2) * 2, cx - 8 + i * 3.6, cy + 1.5);
            p.setBrush(Qt::NoBrush);
            p.drawPath(script);
            break;
        }
        case 0: // stitch count: three crosses
            for (int i = 0; i < 3; ++i) cross(p, QPointF(cx - 8 + i * 8, cy), 2.6, ink, 1.3);
            break;
        default:
            break;
        }
        if (pressed && r.width() > 40) { // sorted by this column, ascending
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 60, 20));
            const double x = r.right() - 8;
            p.drawPolygon(QPolygonF({{x - 3.5, cy + 2.5}, {x + 3.5, cy + 2.5}, {x, cy - 3}}));
        }
    });
}

// The bands sit at fixed places and don't scale with the height: tops at 20, 54 and so on to 258,
// each 15 high in a 17-pixel row pitch. Those below a shorter picture are clipped. They start at x
// = 1 and stop 21 pixels before the right edge.
QPixmap list_background(QSize size) {
    const QString key = QStringLiteral("list%1x%2").arg(size.width()).arg(size.height());
    return cached(key, size, [size](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(252, 248, 234));
        g.setColorAt(1, QColor(238, 230, 206));
        p.fillRect(QRect(QPoint(0, 0), size), g);
        // Faint bands behind every other row.
        for (int i = 1; i <= 15; i += 2)
            p.fillRect(QRect(1, 17 * i + 3, size.width() - 22, 15), QColor(255, 255, 255, 110));
    });
}

// Only the face changes when down; the tick stays in the same place.
QPixmap accept_picture(bool down) {
    return cached(QStringLiteral("accept%1").arg(down), QSize(32, 32), [down](QPainter& p) {
        face(p, QRectF(0, 0, 32, 32), QColor(236, 233, 216), down);
        p.setPen(QPen(QColor(20, 130, 40), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{8, 16.5}, {13.5, 22}, {24, 9.5}}));
    });
}

} // namespace palette::art
