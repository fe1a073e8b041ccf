/*
 * Draws the strip's colour buttons on one widget and turns mouse events into signals about slots.
 * Painting, clicking and tooltips all use the same button records, and a hit test maps a point to
 * a slot, with 0 for none. A left press opens a drag that moves follow and the release settles;
 * right and middle presses are remembered separately. The owner fills in the buttons and must ask
 * for a repaint after changing one.
 */
#include "colour_sheet.h"

#include "palette_art.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace palette {

Colour_Sheet::Colour_Sheet(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, Height);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the exposed area
    // itself, which it does with the background picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive only while a button is held, which is all that dragging needs.
    setMouseTracking(false);
}

// Starts at 1 because slot 0 is the spare. Where buttons overlap, the lowest slot wins.
int Colour_Sheet::slot_at(QPoint point) const {
    for (int k = 1; k < static_cast<int>(buttons_.size()); ++k)
        if (button(k).shown && button_rect(k).contains(point)) return k;
    return 0;
}

void Colour_Sheet::paint_button(QPainter& p, int slot) const {
    const Button& b = button(slot);
    const QRect r = button_rect(slot);
    if (b.border) {
        p.fillRect(r, QColor(60, 56, 50));
        // The dark fill shows as a frame one pixel wide around this inner rectangle.
        const QRect inner = r.adjusted(1, 1, -1, -1);
        p.fillRect(inner, b.colour);
        // A slight bevel so the colour reads as a button on any ground.
        p.setPen(QColor(255, 255, 255, 140));
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
        p.setPen(QColor(0, 0, 0, 90));
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
    } else {
        p.fillRect(r, b.colour);
    }
    if (b.mark > 0) {
        const QPixmap mark = art::mark_picture(b.mark);
        p.drawPixmap(r.left() + (r.width() - mark.width()) / 2,
                     r.top() + (r.height() - mark.height()) / 2, mark);
    }
    // The dotted outline falls one pixel outside the button on each side, so repaints that add or
    // remove it must cover a rectangle that much larger.
    if (slot == hover_target_ && drag_source_ != 0) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-1, -1, 0, 0));
    }
}

void Colour_Sheet::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, art::sheet_background());
    for (int k = 1; k < static_cast<int>(buttons_.size()); ++k)
        if (button(k).shown && event->region().intersects(button_rect(k).adjusted(-1, -1, 1, 1)))
            paint_button(p, k);
}

void Colour_Sheet::mousePressEvent(QMouseEvent* event) {
    const int slot = slot_at(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        // A press on the bare background stores 0, which means no drag; the flag below remembers
        // it as a possible background click.
        drag_source_ = slot;
        hover_target_ = slot;
        pressed_background_ = slot == 0;
    } else if (slot != 0 &&
               (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)) {
        pressed_slot_ = slot;
        pressed_button_ = event->button();
    }
}

void Colour_Sheet::mouseMoveEvent(QMouseEvent* event) {
    if (drag_source_ == 0) return;
    setCursor(Qt::DragMoveCursor);
    const int target = slot_at(event->position().toPoint());
    // Repaints only when the pointer changes target: the old button loses its outline and the new
    // one gains it.
    if (target != hover_target_) {
        const int before = hover_target_;
        hover_target_ = target;
        if (before) update(button_rect(before).adjusted(-1, -1, 1, 1));
        if (target) update(button_rect(target).adjusted(-1, -1, 1, 1));
    }
}

void Colour_Sheet::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const int source = drag_source_;
        const int hovered = hover_target_;
        // The drag is cleared before the repaint and the signals, so neither the painting nor a
        // receiver still sees it.
        drag_source_ = hover_target_ = 0;
        if (hovered) update(button_rect(hovered).adjusted(-1, -1, 1, 1));
        unsetCursor();
        if (source != 0) {
            // Without an accepts_drop function every release counts as inside. A refused one
            // leaves the target at 0 and emits nothing.
            const bool inside = !accepts_drop || accepts_drop(mapToGlobal(point));
            const int target = inside ? slot_at(point) : 0;
            // A press and release on slot 5 emits dropped(5, 5), which is how a plain click is
            // reported.
            if (target != 0) Q_EMIT dropped(source, target);
        } else if (pressed_background_ && rect().contains(point) && slot_at(point) == 0) {
            pressed_background_ = false;
            Q_EMIT background_clicked();
        }
        pressed_background_ = false;
    } else if (event->button() == pressed_button_ && pressed_slot_ != 0) {
        const int slot = pressed_slot_;
        // The pending press is forgotten before the signal goes out, so code run by the signal
        // starts with a clean state.
        pressed_slot_ = 0;
        pressed_button_ = Qt::NoButton;
        Q_EMIT released(slot, event->button());
    }
}

bool Colour_Sheet::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int slot = slot_at(help->pos());
        if (slot != 0) {
            // Given the button's rectangle, Qt hides the tip once the pointer leaves that button.
            QToolTip::showText(help->globalPos(), button(slot).tooltip, this, button_rect(slot));
            return true;
        }
        // Between the buttons the strip's own tooltip shows.
        event->ignore();
        return false;
    }
    return QWidget::event(event);
}

} // namespace palette
