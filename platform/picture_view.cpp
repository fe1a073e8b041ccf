/*
 * Shows a picture with its selection laid over it in a scrolling viewport. What is in view follows
 * from a zoom and a centre point in picture pixels, rows counted from the bottom; scroll bar
 * ranges and values are worked out from these, and a user's scroll is turned back into a new
 * centre. Methods that move the view first change that state, then refit the bars, then ask for a
 * redraw, which does nothing while redrawing is switched off. Screen painting and the frozen
 * snapshot share one drawing routine, so both look alike.
 */
#include "platform/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace platform::imaging {

namespace {

const QColor Ground(128, 128, 128);
// Out of 255, so the picture still shows through marked pixels.
constexpr int Marker_Alpha = 150;

} // namespace

Picture_View::Picture_View(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::StyledPanel);
    // paint_into covers the whole viewport itself, so a background filled beforehand would only be
    // painted over.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void Picture_View::Show(const Picture& picture) {
    // A picture of a new size comes into view centred.
    if (picture.width() != picture_.width() || picture.height() != picture_.height()) {
        centre_x_ = picture.width() / 2.0;
        centre_y_ = picture.height() / 2.0;
    }
    // Assigned after the size test above, which needs the old picture. A new picture of the same
    // size keeps the centre, so the user stays at the same place.
    picture_ = picture;
    centre_x_ = std::clamp(centre_x_, 0.0, static_cast<double>(picture_.width()));
    centre_y_ = std::clamp(centre_y_, 0.0, static_cast<double>(picture_.height()));
    // The overlay is laid on pixel for pixel, so it only fits a picture of its own size; with an
    // equal size the selection survives the change.
    if (selection_.width() != picture_.width() || selection_.height() != picture_.height())
        clear_selection();
    update_scroll_bars();
    redraw();
}

void Picture_View::set_redraw(bool on) {
    if (on == redraw_on_) return;
    // Taken while the view is still live; paintEvent shows it until redrawing resumes. The early
    // return above keeps a second "off" from replacing it with a later state.
    if (!on) frozen_ = rendered();
    redraw_on_ = on;
    if (on) {
        frozen_ = QImage();
        viewport()->update();
    }
}

void Picture_View::redraw() {
    if (redraw_on_) viewport()->update();
}

void Picture_View::set_zoom(double zoom) {
    // Written as a negation so that NaN is refused too; std::clamp would let it through.
    if (!(zoom > 0)) return;
    zoom_ = std::clamp(zoom, Min_Zoom, Max_Zoom);
    update_scroll_bars();
    redraw();
}

void Picture_View::zoom_in() {
    set_zoom(zoom_ * 2);
}

void Picture_View::zoom_out() {
    set_zoom(zoom_ / 2);
}

void Picture_View::fit_whole() {
    if (picture_.empty()) return;
    const QSize area = viewport()->size();
    // The tighter side decides: a 400 x 300 picture in a 200 x 200 view gives 0.5 and 0.67, so
    // 0.5. A small picture is enlarged.
    const double zoom = std::min(static_cast<double>(area.width()) / picture_.width(),
                                 static_cast<double>(area.height()) / picture_.height());
    centre_x_ = picture_.width() / 2.0;
    centre_y_ = picture_.height() / 2.0;
    set_zoom(zoom);
}

void Picture_View::fit_reduce_only() {
    if (picture_.empty()) return;
    const QSize area = viewport()->size();
    // The 1.0 keeps a picture smaller than the view at its own size.
    const double zoom = std::min({1.0, static_cast<double>(area.width()) / picture_.width(),
                                  static_cast<double>(area.height()) / picture_.height()});
    centre_x_ = picture_.width() / 2.0;
    centre_y_ = picture_.height() / 2.0;
    set_zoom(zoom);
}

void Picture_View::set_centre(double column, double row_from_bottom) {
    if (std::isnan(column) || std::isnan(row_from_bottom)) return;
    centre_x_ = std::clamp(column, 0.0, static_cast<double>(picture_.width()));
    centre_y_ = std::clamp(row_from_bottom, 0.0, static_cast<double>(picture_.height()));
    update_scroll_bars();
    redraw();
}

void Picture_View::set_centre_column(double column) {
    set_centre(column, centre_y_);
}

void Picture_View::set_centre_row(double row_from_bottom) {
    set_centre(centre_x_, row_from_bottom);
}

void Picture_View::set_marker_colour(const QColor& colour) {
    marker_ = colour;
    if (!overlay_.isNull()) {
        // Marked pixels hold index 1, so changing that table entry recolours them all without
        // rebuilding the overlay.
        overlay_.setColor(1, qRgba(marker_.red(), marker_.green(), marker_.blue(), Marker_Alpha));
        redraw();
    }
}

void Picture_View::show_selection(const Selection& selection) {
    selection_ = selection;
    rebuild_overlay();
    redraw();
}

void Picture_View::clear_selection() {
    selection_ = Selection();
    overlay_ = QImage();
    redraw();
}

void Picture_View::rebuild_overlay() {
    // Dropped first, so a selection that is absent or of another size leaves no overlay behind.
    overlay_ = QImage();
    if (!selection_.exists() || selection_.width() != picture_.width() ||
        selection_.height() != picture_.height())
        return;
    QImage overlay(selection_.width(), selection_.height(), QImage::Format_Indexed8);
    if (overlay.isNull()) return;
    overlay.setColorTable(
        {qRgba(0, 0, 0, 0), qRgba(marker_.red(), marker_.green(), marker_.blue(), Marker_Alpha)});
    const int h = selection_.height();
    for (int y = 0; y < h; ++y) {
        uchar* line = overlay.scanLine(h - 1 - y);
        const std::uint8_t* bytes =
            selection_.bytes().data() + static_cast<std::size_t>(y) * selection_.width();
        for (int x = 0; x < selection_.width(); ++x) line[x] = bytes[x] ? 1 : 0;
    }
    overlay_ = overlay;
}

// With a 200 x 100 view, centre (50, 50) and zoom 2, column 60 and row 60 land at (120, 30): a
// higher row means a smaller y.
QPointF Picture_View::to_view(double column, double row_from_bottom) const {
    const QSize area = viewport()->size();
    return {area.width() / 2.0 + (column - centre_x_) * zoom_,
            area.height() / 2.0 - (row_from_bottom - centre_y_) * zoom_};
}

// The inverse of to_view. The result is not clamped, so a point beside the picture gives a
// position outside it.
QPointF Picture_View::to_picture(const QPointF& point) const {
    const QSize area = viewport()->size();
    return {centre_x_ + (point.x() - area.width() / 2.0) / zoom_,
            centre_y_ - (point.y() - area.height() / 2.0) / zoom_};
}

void Picture_View::paint_into(QPainter& painter, const QSize& area, const Picture& picture,
                              const QImage& overlay, double zoom, double cx, double cy) const {
    painter.fillRect(QRect(QPoint(0, 0), area), Ground);
    if (picture.empty()) return;
    const int w = picture.width();
    const int h = picture.height();
    // The picture's top-left corner in the view; image rows run from the top.
    const double left = area.width() / 2.0 - cx * zoom;
    const double top = area.height() / 2.0 - (h - cy) * zoom;

    // The part of the picture inside the view, in whole pixels.
    const int x0 = std::clamp(static_cast<int>(std::floor(-left / zoom)), 0, w);
    const int x1 = std::clamp(static_cast<int>(std::ceil((area.width() - left) / zoom)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(-top / zoom)), 0, h);
    const int y1 = std::clamp(static_cast<int>(std::ceil((area.height() - top) / zoom)), 0, h);
    if (x1 <= x0 || y1 <= y0) return;
    const QRect source(x0, y0, x1 - x0, y1 - y0);
    // Starts on a whole picture pixel, so it may begin outside the view. With a view 100 wide, a
    // picture 1000 wide, centre 500 and zoom 3, columns 483 to 516 are drawn from x = -1, 102
    // wide.
    const QRectF target(left + x0 * zoom, top + y0 * zoom, source.width() * zoom,
                        source.height() * zoom);

    if (zoom < 1) {
        Reduced& reduced = reduced_;
        // Smooth scaling of the whole picture is costly, so the result is kept until the picture
        // or the zoom changes; scrolling reuses it.
        if (reduced.key != picture.image().cacheKey() || reduced.zoom != zoom) {
            const int rw = std::max(1, static_cast<int>(std::lround(w * zoom)));
            // A picture one row high at zoom 0.25 would round to no rows, and scaling to that
            // gives a null image.
            const int rh = std::max(1, static_cast<int>(std::lround(h * zoom)));
            reduced.image = picture.image()
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(rw, rh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            reduced.key = picture.image().cacheKey();
            reduced.zoom = zoom;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Drawn at the exact size, not the rounded one, to stay in line with the overlay: 101
        // columns at 0.5 are reduced to 51 but drawn 50.5 wide.
        painter.drawImage(QRectF(left, top, w * zoom, h * zoom), reduced.image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Cropping before converting keeps the work to the visible part; without smoothing,
        // enlarged pixels stay sharp squares.
        painter.drawImage(target,
                          picture.image().copy(source).convertToFormat(QImage::Format_RGB32));
    }
    if (!overlay.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(
            target, overlay.copy(source).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

QImage Picture_View::rendered() const {
    QImage image(viewport()->size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    QPainter painter(&image);
    paint_into(painter, image.size(), picture_, overlay_, zoom_, centre_x_, centre_y_);
    return image;
}

void Picture_View::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // A snapshot taken when the viewport had no area is null; the live state is painted then.
    if (!redraw_on_ && !frozen_.isNull()) {
        // The view may have grown since the snapshot, which would leave the rest unpainted.
        painter.fillRect(viewport()->rect(), Ground);
        painter.drawImage(0, 0, frozen_);
        return;
    }
    paint_into(painter, viewport()->size(), picture_, overlay_, zoom_, centre_x_, centre_y_);
}

void Picture_View::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_bars();
}

void Picture_View::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || picture_.empty()) return;
    const QPointF point = to_picture(event->position());
    Q_EMIT Pressed(point.x(), point.y());
}

void Picture_View::update_scroll_bars() {
    // Setting ranges and values calls scrollContentsBy, which would otherwise overwrite the centre
    // from half-updated bars.
    updating_bars_ = true;
    const QSize area = viewport()->size();
    const double content_w = picture_.width() * zoom_;
    const double content_h = picture_.height() * zoom_;
    const int range_w = std::max(0, static_cast<int>(std::ceil(content_w - area.width())));
    const int range_h = std::max(0, static_cast<int>(std::ceil(content_h - area.height())));
    horizontalScrollBar()->setRange(0, range_w);
    verticalScrollBar()->setRange(0, range_h);
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    // For 1000 columns at zoom 2 in a view 500 wide, the range is 1500 and centre 500 gives 750.
    // Near an edge the bar stops at its limit while the centre keeps its value.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(centre_x_ * zoom_ - area.width() / 2.0)));
    // The vertical bar counts from the top, the centre from the bottom, hence the subtraction.
    verticalScrollBar()->setValue(static_cast<int>(
        std::lround((picture_.height() - centre_y_) * zoom_ - area.height() / 2.0)));
    updating_bars_ = false;
}

void Picture_View::scrollContentsBy(int, int) {
    if (updating_bars_) return;
    hold_centre();
    redraw();
}

// The user moved a scroll bar: the centre follows it.
void Picture_View::hold_centre() {
    const QSize area = viewport()->size();
    // A bar without range stays at 0 and tells nothing of the centre: 100 columns at zoom 1 in a
    // view 500 wide would give 250, beyond the picture.
    if (horizontalScrollBar()->maximum() > 0)
        centre_x_ = (horizontalScrollBar()->value() + area.width() / 2.0) / zoom_;
    if (verticalScrollBar()->maximum() > 0)
        centre_y_ =
            picture_.height() - (verticalScrollBar()->value() + area.height() / 2.0) / zoom_;
    centre_x_ = std::clamp(centre_x_, 0.0, static_cast<double>(picture_.width()));
    centre_y_ = std::clamp(centre_y_, 0.0, static_cast<double>(picture_.height()));
}

} // namespace platform::imaging
