/*
 * Draws a picture enlarged by a whole-number scale around a chosen centre. show_picture, the two
 * position setters and the zoom methods change the stored state and ask for a repaint only while
 * redraw is on. paintEvent works from that state alone and finds its origin through place_of, so
 * callers of place_of and the painting agree on where a pixel lies.
 */
#include "designer/lettering_view.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace designer {

namespace {

// Must stay in ascending order: fitting_scale stops at the first scale beyond its limit, and the
// zoom steps use binary search.
constexpr std::array<int, 10> Scales = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
// From this scale on a grid shows where one stitch ends and the next begins.
constexpr int Grid_Scale = 6;
const QColor Surround(150, 150, 156);
const QColor Grid_Colour(210, 210, 216);

} // namespace

Lettering_View::Lettering_View(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the view before painting, so paintEvent has to cover all of it, which
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Lettering_View::set_redraw(bool on) {
    redraw_ = on;
    setUpdatesEnabled(on);
    if (on) update();
}

void Lettering_View::show_picture(const QImage& picture) {
    picture_ = picture;
    // Later pictures keep the current scale, so a new picture does not undo a zoom.
    if (!scaled_) {
        scaled_ = true;
        scale_ = fitting_scale();
    }
    if (redraw_) update();
}

void Lettering_View::set_horizontal(double column) {
    column_ = column;
    if (redraw_) update();
}

void Lettering_View::set_vertical(double row_from_bottom) {
    row_ = row_from_bottom;
    if (redraw_) update();
}

int Lettering_View::fitting_scale() const {
    if (picture_.isNull()) return 1;
    // Stays 1 when even that is too large. A 200 x 70 picture in a 700 x 300 view gets 3, since 4
    // would need 800 columns.
    int best = 1;
    for (int s : Scales) {
        if (s > Largest_Starting_Scale) break;
        if (picture_.width() * s <= width() && picture_.height() * s <= height()) best = s;
    }
    return best;
}

void Lettering_View::zoom_in() {
    // Finds the first step above the current scale; at 32 there is none and the scale stays.
    const auto next = std::upper_bound(Scales.begin(), Scales.end(), scale_);
    if (next != Scales.end()) scale_ = *next;
    if (redraw_) update();
}

void Lettering_View::zoom_out() {
    const auto at = std::lower_bound(Scales.begin(), Scales.end(), scale_);
    if (at != Scales.begin()) scale_ = *(at - 1);
    if (redraw_) update();
}

void Lettering_View::reset_zoom() {
    scale_ = fitting_scale();
    if (redraw_) update();
}

QPoint Lettering_View::place_of(int column, int row_from_top) const {
    // Turns the row counted from the bottom into one from the top: height 60 and row 20 give 40.
    const double row_top = picture_.height() - row_;
    const double x0 = width() / 2.0 - column_ * scale_;
    const double y0 = height() / 2.0 - row_top * scale_;
    // Only the origin is rounded, so all squares keep the same size. floor is needed because the
    // origin is often negative, where a cast would round the other way.
    return QPoint(static_cast<int>(std::floor(x0)) + column * scale_,
                  static_cast<int>(std::floor(y0)) + row_from_top * scale_);
}

void Lettering_View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Surround);
    if (picture_.isNull()) return;

    // Only the part of the picture inside the view is drawn: a large picture at a large scale
    // would otherwise be enlarged whole.
    const QPoint origin = place_of(0, 0);
    const int s = scale_;
    // An origin of -40 at scale 8 hides five columns, so drawing starts at column 5.
    const int first_column = std::max(0, (-origin.x()) / s);
    const int first_row = std::max(0, (-origin.y()) / s);
    const int last_column = std::min(picture_.width() - 1, (width() - origin.x()) / s);
    const int last_row = std::min(picture_.height() - 1, (height() - origin.y()) / s);
    // The centre can lie so far out that no part of the picture is in view.
    if (first_column > last_column || first_row > last_row) return;

    const QRect source(first_column, first_row, last_column - first_column + 1,
                       last_row - first_row + 1);
    const QRect target(origin.x() + first_column * s, origin.y() + first_row * s,
                       source.width() * s, source.height() * s);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture_, source);

    if (s >= Grid_Scale) {
        painter.setPen(Grid_Colour);
        // One line more than there are columns, to close the last square.
        for (int c = first_column; c <= last_column + 1; ++c) {
            const int x = origin.x() + c * s;
            painter.drawLine(x, target.top(), x, target.bottom());
        }
        for (int r = first_row; r <= last_row + 1; ++r) {
            const int y = origin.y() + r * s;
            painter.drawLine(target.left(), y, target.right(), y);
        }
    }
}

} // namespace designer
