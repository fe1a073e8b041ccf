/*
 * Paints a picture so that a chosen point of it lies at the middle of the widget, and turns mouse
 * positions back into picture coordinates. Painting and reporting both go through origin(), which
 * keeps the reported pixel the one on screen.
 */
#include "cards/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace chartsmith {

Picture_View::Picture_View(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture_View::set_picture(const QImage& picture) {
    picture_ = picture;
    if (drawing_) update();
}

void Picture_View::set_drawing(bool on) {
    drawing_ = on;
    if (drawing_) update();
}

void Picture_View::set_position(double column, double row_from_bottom) {
    column_ = column;
    row_from_bottom_ = row_from_bottom;
    if (drawing_) update();
}

QPoint Picture_View::origin() const {
    const double row_from_top = picture_.height() - row_from_bottom_;
    // In a view 200 wide, column 30 puts the left edge at 100 - 30 = 70.
    return QPoint(width() / 2 - static_cast<int>(std::lround(column_)),
                  height() / 2 - static_cast<int>(std::lround(row_from_top)));
}

QPoint Picture_View::view_point(int column, int row) const {
    return origin() + QPoint(column, row - 1);
}

void Picture_View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(96, 96, 104));
    if (!picture_.isNull()) p.drawImage(origin(), picture_);
}

void Picture_View::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed();
    QWidget::mousePressEvent(event);
}

void Picture_View::mouseMoveEvent(QMouseEvent* event) {
    if (has_picture()) {
        const QPointF at = event->position() - QPointF(origin());
        // Flooring keeps a point just outside outside: -0.5 becomes column -1, where truncation
        // would give 0.
        Q_EMIT pointer_moved(std::floor(at.x()), std::floor(at.y()) + 1);
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace chartsmith
