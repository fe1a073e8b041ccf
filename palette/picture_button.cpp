/*
 * Draws a button from one of two pictures, choosing the face from the button's state at each
 * repaint.
 */
#include "picture_button.h"

#include <QPainter>

namespace palette {

Picture_Button::Picture_Button(const QPixmap& up, const QPixmap& down, QWidget* parent)
    : QAbstractButton(parent), up_(up), down_(down) {
    setFocusPolicy(Qt::NoFocus);
}

void Picture_Button::set_pictures(const QPixmap& up, const QPixmap& down) {
    up_ = up;
    down_ = down;
    update();
}

QSize Picture_Button::sizeHint() const {
    return up_.size();
}

void Picture_Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown() || isChecked();
    // Opacity affects only what is drawn afterwards, so it has to be set before the picture.
    if (!isEnabled()) p.setOpacity(0.4);
    // The picture is stretched to fill the button's rectangle.
    p.drawPixmap(rect(), pressed ? down_ : up_);
}

} // namespace palette
