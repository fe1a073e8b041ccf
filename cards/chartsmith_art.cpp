/*
 * Paints the program's button pictures, pointers, window backgrounds and icon with QPainter, so
 * that no image files are read here. A button picture goes from button_icon to picture, which
 * hands draw to the shared button_picture helper as a callback; draw then picks the shapes for the
 * wanted Picture. Small helpers such as card, swatch and padlock are reused between buttons, the
 * lock pointer and the program icon. The drawing order matters throughout, since later shapes
 * cover earlier ones.
 */
#include "cards/chartsmith_art.h"

#include "common/icon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace chartsmith::art {

namespace {

using common::art::cross_sign;
using common::art::minus_sign;
using common::art::plus_sign;
using common::art::polygon_path;
using common::art::round_pen;
using common::art::tick;

const QColor Ink(40, 40, 48);
const QColor Red(196, 40, 48);
const QColor Green(34, 140, 70);
const QColor Blue(40, 90, 200);
const QColor Gold(222, 170, 40);

// A colour card: a white card with three thread colours and a punched hole at the top.
void card(QPainter& p, const QRectF& r, double angle = 0) {
    // With the origin moved to the card's centre, rotate turns the card about its own middle, and
    // everything below is placed relative to c. The save and restore pair keeps this transform
    // from reaching the caller's later shapes.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(round_pen(Ink, 1));
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(c, 2, 2);
    const QColor stripes[] = {Red, Gold, Blue};
    // Six units of the height stay free, 4 above the stripes for the hole and 2 below. A card 22
    // high gets bands of 16 / 3 = 5.33, and each stripe is drawn 1 shorter to leave a gap.
    const double band = (c.height() - 6) / 3;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(stripes[i]);
        p.drawRect(QRectF(c.left() + 2, c.top() + 4 + i * band, c.width() - 4, band - 1));
    }
    p.setBrush(QColor(252, 250, 244));
    p.setPen(round_pen(Ink, 0.8));
    p.drawEllipse(QPointF(0, c.top() + 2.2), 1.1, 1.1);
    p.restore();
}

// A square swatch of thread colour with a frame, the subject of the colour buttons.
void swatch(QPainter& p, const QRectF& r, const QColor& colour) {
    p.setPen(round_pen(Ink, 1));
    p.setBrush(colour);
    p.drawRoundedRect(r, 3, 3);
}

// The rectangle given is the lock's body alone. The shackle rises above it by 0.6 of the width, so
// the caller must leave room there: a body 16 wide with its top at y = 15 has a shackle reaching
// up to y = 5.4.
void padlock(QPainter& p, const QRectF& body, const QColor& metal) {
    p.setPen(round_pen(Ink, 2));
    p.setBrush(Qt::NoBrush);
    const double w = body.width();
    QPainterPath shackle;
    shackle.moveTo(body.left() + w * 0.22, body.top());
    shackle.lineTo(body.left() + w * 0.22, body.top() - w * 0.3);
    // Qt counts angles anticlockwise from three o'clock, so starting at 180 and sweeping -180 runs
    // from the left end over the top to the right end. The arc's box is 0.6 w high, which puts its
    // middle at the height where the straight side stops, so the two join without a step.
    shackle.arcTo(QRectF(body.left() + w * 0.22, body.top() - w * 0.6, w * 0.56, w * 0.6), 180,
                  -180);
    shackle.lineTo(body.left() + w * 0.78, body.top());
    p.drawPath(shackle);
    p.setPen(round_pen(Ink, 1));
    // The body is painted after the shackle and covers the lower ends of its thick line.
    p.setBrush(metal);
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - 1), 1.4, 1.4);
    p.drawRect(QRectF(body.center().x() - 0.6, body.center().y(), 1.2, body.height() * 0.25));
}

// The tool is drawn upright around the origin and turned 45 degrees clockwise about (16, 16),
// which sends the bulb to the upper right and the tip to about (7.5, 24.5). The falling drop is
// drawn after restore, in plain coordinates, so it has to be moved by hand if the tool moves.
void pipette(QPainter& p, const QColor& drop) {
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(round_pen(Ink, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-3.5, -15, 7, 8), 3, 3); // the bulb
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(-4.5, -7.5, 9, 2));
    p.setBrush(QColor(225, 240, 250));
    p.drawPath(
        polygon_path({{-2.5, -5.5}, {2.5, -5.5}, {2.5, 7}, {0.6, 12}, {-0.6, 12}, {-2.5, 7}}));
    p.setPen(Qt::NoPen);
    p.setBrush(drop);
    p.drawRect(QRectF(-1.8, 1, 3.6, 6));
    p.restore();
    p.setBrush(drop);
    p.setPen(round_pen(Ink, 0.8));
    p.drawEllipse(QPointF(5, 28), 2.5, 2.5);
}

// This is the back of the folder. It is separate from folder_front so that a card can be painted
// between the two and seem to stand inside.
void folder(QPainter& p) {
    p.setPen(round_pen(Ink, 1));
    p.setBrush(QColor(232, 190, 90));
    p.drawPath(polygon_path({{3, 9}, {11, 9}, {13, 11}, {27, 11}, {27, 27}, {3, 27}}));
}

void folder_front(QPainter& p) {
    p.setPen(round_pen(Ink, 1));
    p.setBrush(QColor(246, 212, 120));
    p.drawPath(polygon_path({{3, 27}, {6, 16}, {30, 16}, {27, 27}}));
}

// The coordinates are fixed and centred on about (16, 16); the wanted size never reaches this
// function, only button_picture. The switch has no default, so a new Picture value without a case
// of its own would leave the button blank.
void draw(QPainter& p, Picture which) {
    switch (which) {
    case Picture::Open_Card:
        folder(p);
        card(p, QRectF(12, 3, 11, 17), 12);
        folder_front(p);
        break;
    case Picture::Save_Card: {
        p.setPen(round_pen(Ink, 1));
        p.setBrush(QColor(60, 90, 160));
        p.drawPath(polygon_path({{4, 4}, {24, 4}, {28, 8}, {28, 28}, {4, 28}}));
        p.setBrush(QColor(235, 235, 240));
        p.drawRect(QRectF(9, 4, 13, 8));
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(QRectF(17, 5.5, 3, 5));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(8, 16, 16, 12));
        const QColor stripes[] = {Red, Gold, Green};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(stripes[i]);
            // Rows 3.2 apart and 2.2 high end at 18 + 6.4 + 2.2 = 26.6, inside the label, which
            // ends at 28.
            p.drawRect(QRectF(10, 18 + i * 3.2, 12, 2.2));
        }
        break;
    }
    case Picture::Delete_Card:
        card(p, QRectF(7, 4, 14, 22), -8);
        p.setPen(round_pen(Red, 3.5));
        cross_sign(p, QPointF(22, 22), 6);
        break;
    case Picture::New_Card:
        card(p, QRectF(6, 4, 14, 22), -8);
        p.setPen(round_pen(Green, 3));
        plus_sign(p, QPointF(23, 22), 6, common::art::First::Across);
        break;
    case Picture::Lock:
        padlock(p, QRectF(8, 15, 16, 13), Gold);
        break;
    case Picture::Sample_Chart: {
        const QColor shades[] = {QColor(120, 30, 60), QColor(170, 50, 90), QColor(210, 90, 130),
                                 QColor(235, 150, 180)};
        p.setPen(round_pen(Ink, 0.8));
        p.setBrush(QColor(192, 192, 192));
        p.drawRoundedRect(QRectF(3, 2, 26, 28), 2, 2);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(128, 128, 128));
            // Each row is a grey box beside a thread shade. The shade is 1 higher and starts 0.5
            // earlier, so both share one centre line; the last row ends at 28.5, inside the
            // frame's 30.
            p.drawRect(QRectF(5, 4.5 + i * 6.5, 6, 4));
            p.setBrush(shades[i]);
            p.drawRect(QRectF(13, 4 + i * 6.5, 14, 5));
        }
        break;
    }
    case Picture::Change_Colour: {
        swatch(p, QRectF(3, 6, 18, 18), QColor(80, 150, 200));
        p.save();
        // The pencil is drawn upright and turned about (22, 14). Its point at (0, 10) lands near
        // (15.6, 21.7), on the swatch it is meant to colour.
        p.translate(22, 14);
        p.rotate(40);
        p.setPen(round_pen(Ink, 1));
        p.setBrush(Gold);
        p.drawRect(QRectF(-2.5, -11, 5, 16));
        p.setBrush(QColor(240, 200, 170));
        p.drawPath(polygon_path({{-2.5, 5}, {2.5, 5}, {0, 10}}));
        p.restore();
        break;
    }
    case Picture::Delete_Colour:
        swatch(p, QRectF(3, 3, 20, 20), QColor(80, 150, 200));
        p.setPen(round_pen(Red, 3));
        minus_sign(p, QPointF(23, 25), 6);
        break;
    case Picture::Add_Colour:
        swatch(p, QRectF(3, 3, 20, 20), QColor(80, 150, 200));
        p.setPen(round_pen(Green, 3));
        plus_sign(p, QPointF(23, 23), 6, common::art::First::Across);
        break;
    case Picture::Picker:
        pipette(p, QColor(200, 60, 120));
        break;
    case Picture::Accept:
        p.setPen(round_pen(Green, 4.5));
        tick(p, QPointF(5, 17), QPointF(12, 24), QPointF(27, 8));
        break;
    case Picture::Cancel:
        p.setPen(round_pen(Red, 4.5));
        cross_sign(p, QPointF(16, 16), 9);
        break;
    case Picture::Open_Picture: {
        p.setPen(round_pen(Ink, 1));
        p.setBrush(QColor(150, 110, 70));
        p.drawRect(QRectF(3, 5, 26, 22));
        QLinearGradient sky(0, 8, 0, 24);
        sky.setColorAt(0, QColor(120, 180, 240));
        sky.setColorAt(1, QColor(210, 235, 255));
        p.setBrush(sky);
        p.drawRect(QRectF(6, 8, 20, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(21, 12), 2.5, 2.5);
        p.setBrush(QColor(60, 140, 70));
        // The outline begins and ends on y = 24, the lower edge of the sky, so the hills stand on
        // the frame.
        QPolygonF hills(
            {QPointF(6, 24), QPointF(12, 15), QPointF(17, 20), QPointF(20, 17), QPointF(26, 24)});
        p.drawPolygon(hills);
        break;
    }
    case Picture::Monitor_Test: {
        p.setPen(round_pen(Ink, 1));
        p.setBrush(QColor(70, 70, 78));
        p.drawRoundedRect(QRectF(2, 4, 28, 20), 2, 2);
        const QColor bands[] = {QColor(220, 30, 30), QColor(30, 180, 60), QColor(40, 80, 220),
                                QColor(127, 127, 127)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bands[i]);
            // Bands 4 apart and 3.4 high leave thin dark gaps; the last one ends at 21.9, above
            // the screen's lower edge at 24.
            p.drawRect(QRectF(4.5, 6.5 + i * 4, 23, 3.4));
        }
        p.setBrush(QColor(70, 70, 78));
        p.drawRect(QRectF(14, 24, 4, 3));
        p.drawRoundedRect(QRectF(9, 27, 14, 2.5), 1, 1);
        break;
    }
    case Picture::Centre:
        p.setPen(round_pen(Ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 9, 9);
        // Each line crosses the ring, whose radius is 9, and stops 5 units short of the centre,
        // which keeps the red dot clear.
        p.drawLine(QPointF(16, 3), QPointF(16, 11));
        p.drawLine(QPointF(16, 21), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(11, 16));
        p.drawLine(QPointF(21, 16), QPointF(29, 16));
        p.setBrush(Red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        break;
    case Picture::Sample_31:
    case Picture::Sample_19:
    case Picture::Sample_1: {
        // A patch of pixels with the sampled square outlined.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                p.setPen(Qt::NoPen);
                // Red and green rise and blue falls across the patch. At the far corner the colour
                // is (222, 150, 112), so the components stay within 0 to 255 for a 7 by 7 patch; a
                // larger patch needs smaller steps.
                p.setBrush(QColor(150 + 12 * x, 90 + 10 * y, 160 - 8 * x));
                p.drawRect(QRectF(2 + x * 4, 2 + y * 4, 4, 4));
            }
        // The outlines are 24, 14 and 4 units wide. They tell the three sizes apart and are not
        // the pixel counts themselves.
        const double half = which == Picture::Sample_31 ? 12 : which == Picture::Sample_19 ? 7 : 2;
        p.setBrush(Qt::NoBrush);
        // The same square is drawn twice, wide in white and then narrow in dark ink, which leaves
        // a white edge of 0.6 on either side of the line.
        p.setPen(QPen(Qt::white, 2.4));
        p.drawRect(QRectF(16 - half, 16 - half, 2 * half, 2 * half));
        p.setPen(QPen(Ink, 1.2));
        p.drawRect(QRectF(16 - half, 16 - half, 2 * half, 2 * half));
        break;
    }
    }
}

// A pointer picture: a shape drawn in black with a white rim, readable on any picture.
QPixmap rimmed(QSize size, const std::function<void(QPainter&)>& shape) {
    // The shape is called twice, with a white pen 3 wide and then a black pen 1 wide, leaving a
    // rim of one pixel on each side. It must therefore draw the same thing both times and set no
    // pen of its own.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3));
    shape(p);
    p.setPen(QPen(Qt::black, 1));
    shape(p);
    return pixmap;
}

} // namespace

// The Picture value is captured by copy, so the callback depends on nothing but the painter it is
// given.
QPixmap picture(Picture which, QSize size) {
    return common::art::button_picture(size, [which](QPainter& p) { draw(p, which); });
}

QIcon button_icon(Picture which, QSize size) {
    return common::art::with_greyed_disabled(picture(which, size));
}

// The hot spot is at (1, 1), in the top left corner. The padlock sits at the lower right, its
// shackle reaching up to about y = 12.8, so it stays well away from the point that clicks.
QCursor lock_pointer() {
    common::art::Canvas canvas(QSize(32, 32));
    common::art::arrow_pointer(canvas.painter());
    padlock(canvas.painter(), QRectF(16, 20, 12, 10), Gold);
    return QCursor(canvas.take(), 1, 1);
}

// Sizes 0 and 1 give an outlined square with a small cross in it; any other value gives the
// one-pixel cross hairs.
QCursor sample_pointer(int size) {
    if (size == 0 || size == 1) {
        const int side = size == 0 ? 31 : 19;
        // One extra pixel on each side makes room for the white rim.
        const int extent = side + 2;
        const QPixmap pixmap = rimmed(QSize(extent, extent), [side](QPainter& p) {
            // A one-pixel outline covers one pixel more than the width given to drawRect, hence
            // side - 1: for 31 the square covers pixels 1 to 31. Its middle is 31 / 2 + 1 = 16,
            // the same pixel as the hot spot 33 / 2 = 16. For 19 both come to 10.
            p.drawRect(1, 1, side - 1, side - 1);
            const int c = side / 2 + 1;
            p.drawLine(c, c - 3, c, c + 3);
            p.drawLine(c - 3, c, c + 3, c);
        });
        return QCursor(pixmap, extent / 2, extent / 2);
    }
    const QPixmap pixmap = rimmed(QSize(21, 21), [](QPainter& p) {
        // The four arms stop short of the middle, so the single dot at (10, 10), which is also the
        // hot spot, can be seen by itself.
        p.drawLine(10, 1, 10, 7);
        p.drawLine(10, 13, 10, 19);
        p.drawLine(1, 10, 7, 10);
        p.drawLine(13, 10, 19, 10);
        p.drawPoint(10, 10);
    });
    return QCursor(pixmap, 10, 10);
}

QPixmap editor_background(QSize size) {
    return common::art::woven_ground(size, common::art::Grade::Down, QColor(248, 246, 240),
                                     QColor(230, 226, 214), QColor(220, 214, 198), 6);
}

QPixmap dialog_background(QSize size) {
    return common::art::woven_ground(size, common::art::Grade::Diagonal, QColor(246, 247, 250),
                                     QColor(224, 228, 236), QColor(214, 218, 228), 6);
}

QPixmap chart_background(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    common::art::weave_dots(p, size, QColor(178, 178, 178), 4);
    return pixmap;
}

QPixmap toolbar_background(QSize size) {
    QPixmap pixmap = common::art::graded_ground(size, common::art::Grade::Down,
                                                QColor(236, 238, 244), QColor(200, 204, 216));
    QPainter p(&pixmap);
    p.setPen(QColor(160, 164, 178));
    // The line runs along the top edge of the bar; the point at x = width lies just outside the
    // pixmap and is clipped.
    p.drawLine(0, 0, size.width(), 0);
    return pixmap;
}

QPixmap splash_background(QSize size) {
    QPixmap pixmap =
        common::art::woven_ground(size, common::art::Grade::Diagonal, QColor(24, 52, 72),
                                  QColor(10, 24, 36), QColor(38, 70, 92), 6);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A fan of thread colour cards at the left, above the band that holds the second line.
    const QColor threads[] = {QColor(170, 20, 40), QColor(230, 110, 30), QColor(240, 200, 40),
                              QColor(60, 160, 70), QColor(30, 120, 190), QColor(110, 60, 170),
                              QColor(200, 80, 150)};
    // Sizes and places follow the window's height and width. The upright position would reach from
    // 0.74 of the height up to 0.16 of it.
    const double reach = size.height() * 0.58;
    const QPointF pivot(size.width() * 0.24, size.height() * 0.74);
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(pivot);
        // The seven blades turn about the shared pivot in steps of 14 degrees, from -62 to 22. The
        // fan thus leans to the left and leaves the right side to the title.
        p.rotate(-62 + i * 14);
        const QRectF blade(-12, -reach, 24, reach * 0.92);
        p.setPen(QPen(QColor(20, 20, 20, 140), 1));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(blade, 4, 4);
        // The fields share the blade's height less a margin of 6 at each end, and each is drawn 3
        // shorter than its step.
        const double step = (blade.height() - 12) / 4;
        for (int k = 0; k < 4; ++k) {
            p.setPen(Qt::NoPen);
            // A factor of 100 leaves the colour as it is; the next fields use 122, 144 and 166,
            // growing lighter towards the pivot.
            p.setBrush(threads[i].lighter(100 + k * 22));
            p.drawRect(
                QRectF(blade.left() + 4, blade.top() + 6 + k * step, blade.width() - 8, step - 3));
        }
        p.setBrush(QColor(60, 50, 40));
        p.drawEllipse(QPointF(0, blade.bottom() - 4), 2.5, 2.5);
        p.restore();
    }
    // The band is 70 pixels high whatever the window size. Its top is fully transparent, so it
    // fades into the picture and is nearly opaque from about a third of the way down.
    QLinearGradient band(0, size.height() - 70, 0, size.height());
    band.setColorAt(0, QColor(6, 16, 26, 0));
    band.setColorAt(0.35, QColor(6, 16, 26, 220));
    band.setColorAt(1, QColor(6, 16, 26, 240));
    p.fillRect(QRectF(0, size.height() - 70, size.width(), 70), band);

    QFont title(QStringLiteral("Liberation Serif"));
    // The letters scale with the window: a height of 300 gives 50 pixels. The division is between
    // integers, so a height below 6 would give 0, which QFont does not accept.
    title.setPixelSize(size.height() / 6);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    // The half-transparent black copy goes first, 2 pixels down and right, so that it shows as a
    // shadow behind the light text.
    p.setPen(QColor(0, 0, 0, 120));
    const QRectF place(size.width() * 0.46, size.height() * 0.3, size.width() * 0.52,
                       size.height() * 0.3);
    p.drawText(place.translated(2, 2), Qt::AlignCenter, QStringLiteral("chartsmith"));
    p.setPen(QColor(250, 236, 200));
    p.drawText(place, Qt::AlignCenter, QStringLiteral("chartsmith"));
    return pixmap;
}

// The cards overlap by 6 units and are drawn from left to right, each lying over the one before.
// The canvas is taken only after the last card is drawn.
QIcon program_icon() {
    common::art::Canvas canvas(QSize(64, 64), common::art::Button_Design);
    card(canvas.painter(), QRectF(4, 6, 12, 22), -20);
    card(canvas.painter(), QRectF(10, 4, 12, 22), 0);
    card(canvas.painter(), QRectF(16, 6, 12, 22), 20);
    return QIcon(canvas.take());
}

} // namespace chartsmith::art
