/*
 * Paints two small display widgets, a colour swatch and a level histogram, from state that their
 * setters store before asking for a repaint. The histogram keeps its curve as an image, so moving
 * the markers only puts two bars over that image again. A resize draws the curve anew from the
 * kept counts.
 */
#include "importing/step2_widgets.h"

#include <QPainter>
#include <QPainterPath>

namespace zaduduzi {

Colour_Swatch::Colour_Swatch(QWidget* parent) : QWidget(parent) {}

void Colour_Swatch::show_colour(const QColor& colour) {
    colour_ = colour;
    hatched_ = false;
    update();
}

void Colour_Swatch::show_none() {
    colour_ = Qt::black;
    hatched_ = true;
    update();
}

void Colour_Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 128), 1.5));
    p.setBrush(hatched_ ? QBrush(Qt::black, Qt::DiagCrossPattern) : QBrush(colour_));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

Level_Histogram::Level_Histogram(QWidget* parent) : QWidget(parent) {
    // rendered() fills the whole area, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Level_Histogram::draw(const Level_Counts& counts, int scale) {
    counts_ = counts;
    scale_ = scale;
    // At least 1 by 1 pixel, as a painter cannot work on a null image.
    drawing_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    drawing_.fill(Background);
    if (scale_ > 0) {
        QPainter p(&drawing_);
        // 256 units across; the scale's top at the top edge, 0 at the bottom edge.
        const double sx = drawing_.width() / 256.0;
        const double sy = drawing_.height() / static_cast<double>(scale_);
        // Height 100 and scale 200 give sy 0.5, so a count of 50 lands at y 75 and one of 300 at
        // -50, above the edge.
        const auto y_of = [&](std::int32_t count) { return drawing_.height() - count * sy; };
        p.setPen(QPen(Qt::black, 1));
        for (int i = 1; i <= 254; ++i) {
            const double x = i * sx;
            p.drawLine(QPointF(x, y_of(counts_[static_cast<std::size_t>(i - 1)])),
                       QPointF(x, y_of(counts_[static_cast<std::size_t>(i)])));
        }
    }
    update();
}

void Level_Histogram::place_markers(double dark, double light) {
    dark_ = dark;
    light_ = light;
    update();
}

void Level_Histogram::paint_markers(QPainter& painter) const {
    const double sx = width() / 256.0;
    painter.fillRect(QRectF(dark_ * sx - 1, 0, 2, height()), Qt::black);
    painter.fillRect(QRectF(light_ * sx - 1, 0, 2, height()), Qt::white);
}

QImage Level_Histogram::rendered() const {
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Background);
    QPainter p(&image);
    if (!drawing_.isNull()) p.drawImage(0, 0, drawing_);
    paint_markers(p);
    return image;
}

void Level_Histogram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, rendered());
}

void Level_Histogram::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With scale 0 there is no curve to redraw.
    if (scale_ > 0) draw(counts_, scale_);
}

} // namespace zaduduzi
