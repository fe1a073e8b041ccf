/*
 * Opens a window maximised and, if it has a normal size, attaches a filter that waits for the
 * window to be restored. The filter lives as long as the window and acts on each restore.
 */
#include "common/maximised_window.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace common {

namespace {

// Brings a window restored from maximised back to its normal size, centred.
class Normal_Size : public QObject {
public:
    Normal_Size(QWidget& window, QSize normal) : QObject(&window), normal_(normal) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = window->windowState();
        const Qt::WindowStates other =
            Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        // Only a change from maximised to a plain window counts. Minimising a maximised window
        // must not resize it.
        if (was.testFlag(Qt::WindowMaximized) && !(now & other)) {
            window->resize(normal_);
            if (const QScreen* screen = window->screen())
                window->move(screen->availableGeometry().center() -
                             QPoint(normal_.width() / 2, normal_.height() / 2));
        }
        // The event is only observed, so the window still handles it.
        return false;
    }

private:
    QSize normal_;
};

} // namespace

void maximise(QWidget& window, QSize normal) {
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (!normal.isEmpty()) new Normal_Size(window, normal);
}

} // namespace common
