/*
 * Draws a checkable button with a flag on it and reports a double click as a signal of its own.
 * The checked and held-down states choose both the bevel colours and the position of the flag, and
 * the flag area, when one is set, decides where it is centred.
 */
#include "tools/doruva/flag_option.h"

#include "common/flag_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace doruva {

namespace {

constexpr int Flag_Size = 32;

} // namespace

Flag_Option::Flag_Option(int language, QWidget* parent)
    : QAbstractButton(parent), language_(language) {
    setCheckable(true);
    // Among buttons of the same parent, checking one releases the others.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Flag_Option::set_flag_area(const QRect& area) {
    flag_area_ = area;
    update();
}

QSize Flag_Option::sizeHint() const {
    return {48, 36};
}

void Flag_Option::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isChecked() || isDown();
    p.fillRect(r, sunken ? palette().color(QPalette::Midlight) : palette().color(QPalette::Button));
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const QRect area = flag_area_.isValid() ? flag_area_ : r;
    const int shift = sunken ? 1 : 0;
    // In a 48 by 36 button the flag lands at (8, 2), and at (9, 3) while sunken.
    const QPoint at(area.left() + (area.width() - Flag_Size) / 2 + shift,
                    area.top() + (area.height() - Flag_Size) / 2 + shift);
    p.drawPixmap(at, common::flag_picture(language_, Flag_Size, !isEnabled()));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// The base class would take the second press as an ordinary one, and its release would click
// again.
void Flag_Option::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        Q_EMIT doubleClicked();
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

} // namespace doruva
