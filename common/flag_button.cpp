/*
 * Paints a checkable button with a flag in it, using one sunken look for both the chosen and the
 * pressed state. Each paint works out the look, the bevel and the flag's place afresh from the
 * current state and palette.
 */
#include "common/flag_button.h"

#include "common/flag_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace common {

namespace {

constexpr int Flag_Size = 32;

} // namespace

Flag_Button::Flag_Button(int language, QSize size, QWidget* parent)
    : QAbstractButton(parent), language_(language), size_(size) {
    setCheckable(true);
    // Choosing one button releases the other auto-exclusive buttons under the same parent.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Flag_Button::set_flag_area(const QRect& area) {
    flag_area_ = area;
    update();
}

QSize Flag_Button::sizeHint() const {
    return size_;
}

void Flag_Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isChecked() || isDown();
    p.fillRect(r, sunken ? palette().color(QPalette::Midlight) : palette().color(QPalette::Button));
    // A bevel: raised while up, sunken while chosen or pressed.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // An area that was never set is not valid, and the flag is then centred in the whole button.
    const QRect area = flag_area_.isValid() ? flag_area_ : r;
    const int shift = sunken ? 1 : 0;
    // In an area 40 wide the flag starts 4 pixels in, or 5 when sunken.
    const QPoint at(area.left() + (area.width() - Flag_Size) / 2 + shift,
                    area.top() + (area.height() - Flag_Size) / 2 + shift);
    p.drawPixmap(at, flag_picture(language_, Flag_Size, !isEnabled()));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so -3 against 2
        // leaves equal margins.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

void Flag_Button::mouseDoubleClickEvent(QMouseEvent* event) {
    // Handled here, a left double click does not reach the base class as another press.
    if (event->button() == Qt::LeftButton && isEnabled()) {
        Q_EMIT doubleClicked();
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

} // namespace common
