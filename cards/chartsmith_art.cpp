#include "cards/chartsmith_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace chartsmith::art {

namespace {

const QColor Ink(40, 40, 48);
const QColor Red(196, 40, 48);
const QColor Green(34, 140, 70);
const QColor Blue(40, 90, 200);
const QColor Gold(222, 170, 40);

// Every picture is drawn on a 32 x 32 canvas and scaled to the size asked for.
class Canvas {
public:
    explicit Canvas(QSize size) : pixmap_(size) {
        pixmap_.fill(Qt::transparent);
        painter_.begin(&pixmap_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(size.width() / 32.0, size.height() / 32.0);
    }
    QPainter& p() { return painter_; }
    QPixmap take() {
        painter_.end();
        return pixmap_;
    }

private:
    QPixmap pixmap_;
    QPainter painter_;
};

QPen pen(const QColor& colour, double width = 1.5) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A colour card: a white card with three thread colours and a punched hole at the top.
void card(QPainter& p, const QRectF& r, double angle = 0) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(c, 2, 2);
    const QColor stripes[] = {Red, Gold, Blue};
    const double band = (c.height() - 6) / 3;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(stripes[i]);
        p.drawRect(QRectF(c.left() + 2, c.top() + 4 + i * band, c.width() - 4, band - 1));
    }
    p.setBrush(QColor(252, 250, 244));
    p.setPen(pen(Ink, 0.8));
    p.drawEllipse(QPointF(0, c.top() + 2.2), 1.1, 1.1);
    p.restore();
}

void plus(QPainter& p, const QPointF& at, double arm, const QColor& colour) {
    p.setPen(pen(colour, 3));
    p.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    p.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
}

void minus(QPainter& p, const QPointF& at, double arm, const QColor& colour) {
    p.setPen(pen(colour, 3));
    p.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
}

void cross(QPainter& p, const QPointF& at, double arm, const QColor& colour, double width = 3) {
    p.setPen(pen(colour, width));
    p.drawLine(at + QPointF(-arm, -arm), at + QPointF(arm, arm));
    p.drawLine(at + QPointF(arm, -arm), at + QPointF(-arm, arm));
}

void tick(QPainter& p, const QColor& colour) {
    QPainterPath path;
    path.moveTo(5, 17);
    path.lineTo(12, 24);
    path.lineTo(27, 8);
    p.setPen(pen(colour, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A square swatch of thread colour with a frame, the subject of the colour buttons.
void swatch(QPainter& p, const QRectF& r, const QColor& colour) {
    p.setPen(pen(Ink, 1));
    p.setBrush(colour);
    p.drawRoundedRect(r, 3, 3);
}

void padlock(QPainter& p, const QRectF& body, const QColor& metal) {
    p.setPen(pen(Ink, 2));
    p.setBrush(Qt::NoBrush);
    const double w = body.width();
    QPainterPath shackle;
    shackle.moveTo(body.left() + w * 0.22, body.top());
    shackle.lineTo(body.left() + w * 0.22, body.top() - w * 0.3);
    shackle.arcTo(QRectF(body.left() + w * 0.22, body.top() - w * 0.6, w * 0.56, w * 0.6), 180,
                  -180);
    shackle.lineTo(body.left() + w * 0.78, body.top());
    p.drawPath(shackle);
    p.setPen(pen(Ink, 1));
    p.setBrush(metal);
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - 1), 1.4, 1.4);
    p.drawRect(QRectF(body.center().x() - 0.6, body.center().y(), 1.2, body.height() * 0.25));
}

void pipette(QPainter& p, const QColor& drop) {
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-3.5, -15, 7, 8), 3, 3); // the bulb
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(-4.5, -7.5, 9, 2));
    p.setBrush(QColor(225, 240, 250));
    QPainterPath tube;
    tube.moveTo(-2.5, -5.5);
    tube.lineTo(2.5, -5.5);
    tube.lineTo(2.5, 7);
    tube.lineTo(0.6, 12);
    tube.lineTo(-0.6, 12);
    tube.lineTo(-2.5, 7);
    tube.closeSubpath();
    p.drawPath(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(drop);
    p.drawRect(QRectF(-1.8, 1, 3.6, 6));
    p.restore();
    p.setBrush(drop);
    p.setPen(pen(Ink, 0.8));
    p.drawEllipse(QPointF(5, 28), 2.5, 2.5);
}

void folder(QPainter& p) {
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(232, 190, 90));
    QPainterPath back;
    back.moveTo(3, 9);
    back.lineTo(11, 9);
    back.lineTo(13, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.drawPath(back);
}

void folder_front(QPainter& p) {
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(246, 212, 120));
    QPainterPath front;
    front.moveTo(3, 27);
    front.lineTo(6, 16);
    front.lineTo(30, 16);
    front.lineTo(27, 27);
    front.closeSubpath();
    p.drawPath(front);
}

void draw(QPainter& p, Picture which) {
    switch (which) {
    case Picture::Open_Card:
        folder(p);
        card(p, QRectF(12, 3, 11, 17), 12);
        folder_front(p);
        break;
    case Picture::Save_Card: {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(60, 90, 160));
        QPainterPath disk;
        disk.moveTo(4, 4);
        disk.lineTo(24, 4);
        disk.lineTo(28, 8);
        disk.lineTo(28, 28);
        disk.lineTo(4, 28);
        disk.closeSubpath();
        p.drawPath(disk);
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
            p.drawRect(QRectF(10, 18 + i * 3.2, 12, 2.2));
        }
        break;
    }
    case Picture::Delete_Card:
        card(p, QRectF(7, 4, 14, 22), -8);
        cross(p, QPointF(22, 22), 6, Red, 3.5);
        break;
    case Picture::New_Card:
        card(p, QRectF(6, 4, 14, 22), -8);
        plus(p, QPointF(23, 22), 6, Green);
        break;
    case Picture::Lock:
        padlock(p, QRectF(8, 15, 16, 13), Gold);
        break;
    case Picture::Sample_Chart: {
        const QColor shades[] = {QColor(120, 30, 60), QColor(170, 50, 90), QColor(210, 90, 130),
                                 QColor(235, 150, 180)};
        p.setPen(pen(Ink, 0.8));
        p.setBrush(QColor(192, 192, 192));
        p.drawRoundedRect(QRectF(3, 2, 26, 28), 2, 2);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(128, 128, 128));
            p.drawRect(QRectF(5, 4.5 + i * 6.5, 6, 4));
            p.setBrush(shades[i]);
            p.drawRect(QRectF(13, 4 + i * 6.5, 14, 5));
        }
        break;
    }
    case Picture::Change_Colour: {
        swatch(p, QRectF(3, 6, 18, 18), QColor(80, 150, 200));
        p.save();
        p.translate(22, 14);
        p.rotate(40);
        p.setPen(pen(Ink, 1));
        p.setBrush(Gold);
        p.drawRect(QRectF(-2.5, -11, 5, 16));
        p.setBrush(QColor(240, 200, 170));
        QPainterPath nib;
        nib.moveTo(-2.5, 5);
        nib.lineTo(2.5, 5);
        nib.lineTo(0, 10);
        nib.closeSubpath();
        p.drawPath(nib);
        p.restore();
        break;
    }
    case Picture::Delete_Colour:
        swatch(p, QRectF(3, 3, 20, 20), QColor(80, 150, 200));
        minus(p, QPointF(23, 25), 6, Red);
        break;
    case Picture::Add_Colour:
        swatch(p, QRectF(3, 3, 20, 20), QColor(80, 150, 200));
        plus(p, QPointF(23, 23), 6, Green);
        break;
    case Picture::Picker:
        pipette(p, QColor(200, 60, 120));
        break;
    case Picture::Accept:
        tick(p, Green);
        break;
    case Picture::Cancel:
        cross(p, QPointF(16, 16), 9, Red, 4.5);
        break;
    case Picture::Open_Picture: {
        p.setPen(pen(Ink, 1));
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
        QPolygonF hills(
            {QPointF(6, 24), QPointF(12, 15), QPointF(17, 20), QPointF(20, 17), QPointF(26, 24)});
        p.drawPolygon(hills);
        break;
    }
    case Picture::Monitor_Test: {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(70, 70, 78));
        p.drawRoundedRect(QRectF(2, 4, 28, 20), 2, 2);
        const QColor bands[] = {QColor(220, 30, 30), QColor(30, 180, 60), QColor(40, 80, 220),
                                QColor(127, 127, 127)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bands[i]);
            p.drawRect(QRectF(4.5, 6.5 + i * 4, 23, 3.4));
        }
        p.setBrush(QColor(70, 70, 78));
        p.drawRect(QRectF(14, 24, 4, 3));
        p.drawRoundedRect(QRectF(9, 27, 14, 2.5), 1, 1);
        break;
    }
    case Picture::Centre:
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 9, 9);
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
                p.setBrush(QColor(150 + 12 * x, 90 + 10 * y, 160 - 8 * x));
                p.drawRect(QRectF(2 + x * 4, 2 + y * 4, 4, 4));
            }
        const double half = which == Picture::Sample_31 ? 12 : which == Picture::Sample_19 ? 7 : 2;
        p.setBrush(Qt::NoBrush);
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

void weave(QPainter& p, QSize size, const QColor& dots, int step) {
    p.setPen(dots);
    for (int y = step / 2; y < size.height(); y += step)
        for (int x = step / 2; x < size.width(); x += step) p.drawPoint(x, y);
}

} // namespace

QPixmap picture(Picture which, QSize size) {
    Canvas canvas(size);
    draw(canvas.p(), which);
    return canvas.take();
}

QIcon button_icon(Picture which, QSize size) {
    const QPixmap normal = picture(which, size);
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = 150 + qGray(line[x]) / 3;
            line[x] = qRgba(v, v, v, qAlpha(line[x]) / 2);
        }
    }
    QIcon icon(normal);
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

QCursor lock_pointer() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow({QPointF(1, 1), QPointF(1, 17), QPointF(5, 13), QPointF(8, 19), QPointF(10, 18),
                     QPointF(7, 12), QPointF(12, 12)});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    padlock(p, QRectF(16, 20, 12, 10), Gold);
    p.end();
    return QCursor(pixmap, 1, 1);
}

QCursor sample_pointer(int size) {
    if (size == 0 || size == 1) {
        const int side = size == 0 ? 31 : 19;
        const int extent = side + 2;
        const QPixmap pixmap = rimmed(QSize(extent, extent), [side](QPainter& p) {
            p.drawRect(1, 1, side - 1, side - 1);
            const int c = side / 2 + 1;
            p.drawLine(c, c - 3, c, c + 3);
            p.drawLine(c - 3, c, c + 3, c);
        });
        return QCursor(pixmap, extent / 2, extent / 2);
    }
    const QPixmap pixmap = rimmed(QSize(21, 21), [](QPainter& p) {
        p.drawLine(10, 1, 10, 7);
        p.drawLine(10, 13, 10, 19);
        p.drawLine(1, 10, 7, 10);
        p.drawLine(13, 10, 19, 10);
        p.drawPoint(10, 10);
    });
    return QCursor(pixmap, 10, 10);
}

QPixmap editor_background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient paper(0, 0, 0, size.height());
    paper.setColorAt(0, QColor(248, 246, 240));
    paper.setColorAt(1, QColor(230, 226, 214));
    p.fillRect(pixmap.rect(), paper);
    weave(p, size, QColor(220, 214, 198), 6);
    return pixmap;
}

QPixmap dialog_background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient paper(0, 0, size.width(), size.height());
    paper.setColorAt(0, QColor(246, 247, 250));
    paper.setColorAt(1, QColor(224, 228, 236));
    p.fillRect(pixmap.rect(), paper);
    weave(p, size, QColor(214, 218, 228), 6);
    return pixmap;
}

QPixmap chart_background(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    weave(p, size, QColor(178, 178, 178), 4);
    return pixmap;
}

QPixmap toolbar_background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient bar(0, 0, 0, size.height());
    bar.setColorAt(0, QColor(236, 238, 244));
    bar.setColorAt(1, QColor(200, 204, 216));
    p.fillRect(pixmap.rect(), bar);
    p.setPen(QColor(160, 164, 178));
    p.drawLine(0, 0, size.width(), 0);
    return pixmap;
}

QPixmap splash_background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient night(0, 0, size.width(), size.height());
    night.setColorAt(0, QColor(24, 52, 72));
    night.setColorAt(1, QColor(10, 24, 36));
    p.fillRect(pixmap.rect(), night);
    weave(p, size, QColor(38, 70, 92), 6);

    // A fan of thread colour cards at the left, above the band that holds the second line.
    const QColor threads[] = {QColor(170, 20, 40), QColor(230, 110, 30), QColor(240, 200, 40),
                              QColor(60, 160, 70), QColor(30, 120, 190), QColor(110, 60, 170),
                              QColor(200, 80, 150)};
    const double reach = size.height() * 0.58;
    const QPointF pivot(size.width() * 0.24, size.height() * 0.74);
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(-62 + i * 14);
        const QRectF blade(-12, -reach, 24, reach * 0.92);
        p.setPen(QPen(QColor(20, 20, 20, 140), 1));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(blade, 4, 4);
        const double step = (blade.height() - 12) / 4;
        for (int k = 0; k < 4; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(threads[i].lighter(100 + k * 22));
            p.drawRect(
                QRectF(blade.left() + 4, blade.top() + 6 + k * step, blade.width() - 8, step - 3));
        }
        p.setBrush(QColor(60, 50, 40));
        p.drawEllipse(QPointF(0, blade.bottom() - 4), 2.5, 2.5);
        p.restore();
    }
    QLinearGradient band(0, size.height() - 70, 0, size.height());
    band.setColorAt(0, QColor(6, 16, 26, 0));
    band.setColorAt(0.35, QColor(6, 16, 26, 220));
    band.setColorAt(1, QColor(6, 16, 26, 240));
    p.fillRect(QRectF(0, size.height() - 70, size.width(), 70), band);

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(size.height() / 6);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    const QRectF place(size.width() * 0.46, size.height() * 0.3, size.width() * 0.52,
                       size.height() * 0.3);
    p.drawText(place.translated(2, 2), Qt::AlignCenter, QStringLiteral("chartsmith"));
    p.setPen(QColor(250, 236, 200));
    p.drawText(place, Qt::AlignCenter, QStringLiteral("chartsmith"));
    return pixmap;
}

QIcon program_icon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    card(p, QRectF(4, 6, 12, 22), -20);
    card(p, QRectF(10, 4, 12, 22), 0);
    card(p, QRectF(16, 6, 12, 22), 20);
    p.end();
    return QIcon(pixmap);
}

} // namespace chartsmith::art
