/*
 * Implements a widget that keeps its drawing in an image and lays movable shapes over it. Callers
 * paint into picture() and then ask for a repaint; paintEvent() copies the exposed part of the
 * image and draws the overlays on top, so overlays never alter the stored pixels. Every use of the
 * image goes through fit_picture() first, which keeps it at the widget's size. Packed colours,
 * picture loading and the conversion of Qt mouse events to the controls' masks are handled here as
 * well.
 */
#include "surface.h"

#include "call_error.h"
#include "files.h"
#include "picture_files.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace platform {

namespace {

// Follows the current palette at the time of the call; a colour resolved earlier does not change
// with a later theme. Indexes without a case fall back to the window colour.
QColor system_colour(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window background
    case 7:                                   // menu text
    case 8:
        return palette.color(QPalette::Text); // window text
    case 9:
        return palette.color(QPalette::HighlightedText); // caption text
    case 12:
        return palette.color(QPalette::Mid); // application workspace
    case 13:
        return palette.color(QPalette::Highlight); // highlight
    case 14:
        return palette.color(QPalette::HighlightedText); // highlight text
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return palette.color(QPalette::ButtonText); // button text
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 21:
        return palette.color(QPalette::Shadow); // 3D dark shadow
    case 22:
        return palette.color(QPalette::Midlight); // 3D light
    case 23:
        return palette.color(QPalette::ToolTipText); // tooltip text
    case 24:
        return palette.color(QPalette::ToolTipBase); // tooltip background
    default:
        return palette.color(QPalette::Window);
    }
}

// Works for one button as well as for a set: left and right together give 3.
int button_mask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shift_mask(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

QRgb resolve_colour(std::int32_t packed) {
    // Unsigned, so that the test of the high bit and the shifts are not disturbed by the sign.
    const auto bits = static_cast<std::uint32_t>(packed);
    if (bits & 0x80000000u) return system_colour(static_cast<int>(bits & 0xFFu)).rgb();
    // Red is in the lowest byte, the reverse of QRgb: 33023 is 0x0080FF and gives red 255, green
    // 128, blue 0.
    return qRgb(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}

QImage Hoja::load_picture(const QString& path) {
    if (path.trimmed().isEmpty()) throw Call_Error(Error_Bad_File_Name);
    const QFileInfo info(path);
    // A folder is not a file either and is reported as not found.
    if (!info.isFile()) throw Call_Error(Error_File_Not_Found);
    // The reader refuses pictures whose size would need more memory than its allocation limit,
    // so a damaged header cannot ask for an enormous image.
    QImageReader reader(path);
    // A file turned down here gets the same error as one that Qt cannot decode.
    if (imaging::ends_before_its_pixels(path, reader.format()))
        throw Call_Error(Error_Invalid_Picture);
    QImage image = reader.read();
    if (image.isNull()) throw Call_Error(Error_Invalid_Picture);
    return image;
}

Hoja::Hoja(QWidget* parent)
    : QWidget(parent), background_(resolve_colour(System_Window_Background)) {
    // Promises Qt that paintEvent() covers the whole exposed area, so Qt does not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

// Const because reading the picture may have to resize it first; picture_ is mutable for this.
void Hoja::fit_picture() const {
    const QSize wanted(std::max(width(), 0), std::max(height(), 0));
    if (picture_.size() == wanted && !picture_.isNull()) return;
    // A surface without width or height holds no picture, so its content is gone when it grows
    // again.
    if (wanted.isEmpty()) {
        picture_ = QImage();
        return;
    }
    QImage resized(wanted, QImage::Format_RGB32);
    resized.fill(background_);
    if (!picture_.isNull()) {
        QPainter p(&resized);
        // Keeps the top left part. Going from 100 x 50 to 80 x 60 loses the right 20 columns and
        // adds 10 rows of background. The painter ends with this block, before the image it paints
        // on is moved.
        p.drawImage(0, 0, picture_);
    }
    picture_ = std::move(resized);
}

// Painting through this reference does not repaint the widget; show_picture() must follow. A
// resize replaces the image behind the reference, so no painter may stay open on it across one.
QImage& Hoja::picture() {
    fit_picture();
    return picture_;
}

const QImage& Hoja::picture() const {
    fit_picture();
    return picture_;
}

void Hoja::clear() {
    fit_picture();
    // Only the stored picture changes; the screen follows at the next repaint.
    if (!picture_.isNull()) picture_.fill(background_);
}

int Hoja::save_bmp(const QString& path) const {
    fit_picture();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failure here, as with an empty surface, leaves
    // the file on disk untouched.
    if (!picture_.save(&buffer, "BMP")) return Error_Path_Access;
    return files::save_atomic(path, bytes);
}

int Hoja::add_overlay(Overlay::Shape shape) {
    Overlay overlay;
    overlay.shape = shape;
    overlays_.push_back(std::move(overlay));
    // The id is the index in the list. Overlays are never removed, so an id stays good for the
    // life of the surface. A new overlay starts hidden.
    return static_cast<int>(overlays_.size()) - 1;
}

QRect Hoja::bounds(const Overlay& overlay) {
    if (!overlay.visible) return {};
    // Half the pen lies outside the outline, and 2 pixels more cover round caps and rounding: a
    // width of 3 gives 3.5.
    const qreal margin = overlay.width / 2.0 + 2;
    QRectF area;
    switch (overlay.shape) {
    case Overlay::Shape::Line:
        area = QRectF(overlay.from, overlay.to).normalized();
        break;
    case Overlay::Shape::Oval:
        area = overlay.box.normalized();
        break;
    case Overlay::Shape::Picture:
        area = overlay.box.normalized();
        break;
    }
    // Rounds outwards to whole pixels. A line of width 1 from (10, 10) to (20, 10) spans 7.5 to
    // 22.5 across and 7.5 to 12.5 down, which becomes 16 x 6 pixels at (7, 7).
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// An unknown id throws std::out_of_range. The callback must not add overlays, because a growing
// list would invalidate the reference it works on.
void Hoja::change_overlay(int id, const std::function<void(Overlay&)>& change) {
    Overlay& overlay = overlays_.at(static_cast<std::size_t>(id));
    // Taken before the callback runs, since that may move or hide the shape.
    const QRect before = bounds(overlay);
    change(overlay);
    // A hidden overlay has null bounds, which a union ignores, so showing or hiding repaints just
    // the one place. Parts outside the widget are cut off.
    last_overlay_repaint_ = (before | bounds(overlay)) & rect();
    if (!last_overlay_repaint_.isEmpty()) update(last_overlay_repaint_);
}

void Hoja::paint_overlays(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawn in the order of adding, so later overlays cover earlier ones.
    for (const Overlay& o : overlays_) {
        if (!o.visible) continue;
        switch (o.shape) {
        case Overlay::Shape::Picture:
            if (!o.picture.isNull()) painter.drawImage(o.box.normalized(), o.picture);
            break;
        case Overlay::Shape::Line:
            painter.setPen(QPen(o.colour, o.width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(o.from, o.to);
            break;
        case Overlay::Shape::Oval:
            painter.setPen(QPen(o.colour, o.width));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(o.box.normalized());
            break;
        }
    }
}

QImage Hoja::rendered() const {
    fit_picture();
    // A deep copy, so that the overlays do not end up in the retained picture.
    QImage shown = picture_.copy();
    // An empty surface has no image to paint on.
    if (shown.isNull()) return shown;
    QPainter painter(&shown);
    paint_overlays(painter);
    return shown;
}

void Hoja::paintEvent(QPaintEvent* event) {
    fit_picture();
    QPainter painter(this);
    const QRect area = event->rect();
    if (!picture_.isNull()) painter.drawImage(area.topLeft(), picture_, area);
    // Overlays are drawn whole but show only inside the area whose picture was just restored.
    painter.setClipRect(area);
    paint_overlays(painter);
}

void Hoja::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Fitted at each resize, so a shrink cuts the picture even if the surface grows back before
    // its next use.
    fit_picture();
}

void Hoja::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The one button that was pressed, not all that are held.
    Q_EMIT Mouse_Down(button_mask(event->button()), shift_mask(event->modifiers()),
                      static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void Hoja::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // A move has no button of its own, so the mask holds all that are down: left and middle give
    // 5.
    Q_EMIT Mouse_Move(button_mask(event->buttons()), shift_mask(event->modifiers()),
                      static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void Hoja::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The button just let go; it is no longer among the held ones.
    Q_EMIT Mouse_Up(button_mask(event->button()), shift_mask(event->modifiers()),
                    static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace platform
