#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The pictures of the fabric editor, drawn in code: its five buttons, the two lock pictures and
// the pointer shown over a locked fabric.
namespace clothsmith::art {

enum class Button { Open, Save, Delete, New, Lock, Accept, Cancel };
QIcon button_icon(Button button);

// The lock of the lock-state picture, closed (locked) or open (free), `size` pixels square.
QPixmap lock_picture(bool locked, int size);

// The window's own pointer while a locked fabric is chosen: the arrow with a small closed lock.
QCursor locked_pointer();

// A small piece of woven cloth in `colour`, as the new-fabric dialog shows.
QPixmap cloth_picture(const QColor& colour, int size);

} // namespace clothsmith::art
