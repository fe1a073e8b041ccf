#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace common {

// A window that sees every key before its controls, whichever has the focus: `handle` gets each
// key press meant for a widget of `window` and returns true when it took the key. It lives as a
// child of the window.
class Key_Preview : public QObject {
public:
    Key_Preview(QWidget* window, std::function<bool(QKeyEvent&)> handle);
    ~Key_Preview() override;

    // The window sees no more keys first (it is closing). Safe from within `handle`.
    void stop();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<bool(QKeyEvent&)> handle_;
};

} // namespace common
