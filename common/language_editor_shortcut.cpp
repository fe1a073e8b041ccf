/*
 * Gives a window a key filter that starts the language editor on Ctrl+Alt+L.
 */
#include "language_editor_shortcut.h"

#include "common/key_preview.h"
#include "platform/program.h"

#include <QKeyEvent>

namespace common {

void react_to_language_editor_key(QWidget* window) {
    if (!window) return;
    // The window owns the filter as its child and deletes it.
    new Key_Preview(window, [](QKeyEvent& key) {
        if (!is_language_editor_key(key)) return false;
        // Holding the keys down starts the editor once.
        if (!key.isAutoRepeat()) start_language_editor();
        // Repeats are taken too, or a held key would reach the focused control.
        return true;
    });
}

bool is_language_editor_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_L && modifiers == (Qt::ControlModifier | Qt::AltModifier);
}

bool start_language_editor() {
    return platform::program::start(QString::fromLatin1(Language_Editor_Program), QString());
}

} // namespace common
