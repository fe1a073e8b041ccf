#pragma once

class QWidget;

namespace platform::testing {

// Opens `widget` and its window as a user meets them: with no mouse button held, shown, made the
// active window and waited for until it is. Activation gives the focus to the window's first
// control, so whatever a focus change runs (a list making its first entry current, a box
// committing its text as it loses the focus) has run when this returns, as it has for a user.
// Fails the running test, and returns false, when the window does not become active.
bool show_active(QWidget& widget, int timeout_ms = 5000);

// Lets go of every mouse button that an earlier press left held, as a user's hand is off the
// mouse when a window opens; a button still held changes what a list or a grid makes of the
// next event.
void release_mouse_buttons();

} // namespace platform::testing
