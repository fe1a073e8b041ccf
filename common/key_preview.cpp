/*
 * Filters the events of the whole application and hands on just the key presses aimed at widgets
 * of one window.
 */
#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace common {

Key_Preview::Key_Preview(QWidget* window, std::function<bool(QKeyEvent&)> handle)
    : QObject(window), window_(window), handle_(std::move(handle)) {
    qApp->installEventFilter(this);
}

Key_Preview::~Key_Preview() {
    stop();
}

void Key_Preview::stop() {
    // qApp is null once the application object is gone, and then there is no filter left to
    // remove.
    if (qApp) qApp->removeEventFilter(this);
}

bool Key_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !window_) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    return handle_(*static_cast<QKeyEvent*>(event));
}

} // namespace common
