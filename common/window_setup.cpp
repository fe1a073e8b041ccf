/*
 * Gives windows a fixed size and a chosen set of title-bar buttons, and builds picture buttons.
 */
#include "window_setup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace common {

void make_tool_window(QWidget& window, QSize size) {
    // Changing the flags hides a visible window, so call this before showing it.
    window.setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(size);
}

void make_fixed_window(QWidget& window, QSize size) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(size);
    // Without a screen the window stays where it is. On a free area of 1920 x 1080 at the origin,
    // a 400 x 240 window moves to (959 - 199, 539 - 119) = (760, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

QToolButton* picture_button(QWidget* parent, const QIcon& icon, QSize icon_size, const QRect& place,
                            bool checkable) {
    // The parent owns the button.
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(icon_size);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    return button;
}

} // namespace common
