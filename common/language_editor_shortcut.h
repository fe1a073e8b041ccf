#pragma once

class QKeyEvent;
class QWidget;

namespace common {

// The language editor's program file. It cannot be called after the program, as the language
// files it edits live in a folder of that name in the same program folder.
inline constexpr const char* Language_Editor_Program = "doruva-editor";

// Ctrl+Alt+L starts the language editor doruva. A window that reacts to it says so once, when it
// is built:
//     common::react_to_language_editor_key(this);
// The window then sees the key before any of its controls, whichever has the focus, starts
// doruva from the program folder with no argument and goes on at once; the key goes no further.
// Splash windows and the few small windows that do not react simply do not call it.
void react_to_language_editor_key(QWidget* window);

// Ctrl+Alt+L exactly: key L with Ctrl and Alt and no other modifier (keypad aside).
bool is_language_editor_key(const QKeyEvent& event);

// Starts doruva as the key does; false when it could not be started.
bool start_language_editor();

} // namespace common
