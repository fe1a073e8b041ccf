#include "shown_window.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform::testing {

void release_mouse_buttons() {
    // The release goes to a widget of its own, so that no window under test sees it.
    QWidget nobody;
    for (const Qt::MouseButton button :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
        if (QApplication::mouseButtons().testFlag(button)) QTest::mouseRelease(&nobody, button);
}

bool show_active(QWidget& widget, int timeout_ms) {
    release_mouse_buttons();
    // A control is shown with its window; a window is shown by itself.
    widget.show();
    QWidget* window = widget.window();
    window->show();
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window, timeout_ms);
    if (!active)
        ADD_FAILURE() << "the window " << window->metaObject()->className()
                      << " did not become active";
    return active;
}

} // namespace platform::testing
