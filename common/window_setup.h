#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>

class QToolButton;
class QWidget;

namespace common {

// A tool window of `size` that cannot be resized: a close box only, no task-bar entry.
void make_tool_window(QWidget& window, QSize size);

// A main window of `size` that cannot be resized: a minimise and a close box, no maximise box;
// centred on the primary screen.
void make_fixed_window(QWidget& window, QSize size);

// A button showing `icon` at `icon_size` and no caption, at `place`; it takes no focus.
QToolButton* picture_button(QWidget* parent, const QIcon& icon, QSize icon_size, const QRect& place,
                            bool checkable = false);

} // namespace common
