/*
 * Sets up the shared look and keys of the tool windows in the constructor, and leaves placing and
 * the subclass's start-up work to the first show event.
 */
#include "tool_dialog.h"

#include "common/key_preview.h"
#include "common/language_editor_shortcut.h"
#include "common/window_setup.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QScreen>

namespace designer {

Tool_Dialog::Tool_Dialog(QSize size, QColor top, QColor bottom, QWidget* parent) : QDialog(parent) {
    common::make_tool_window(*this, size);
    setAutoFillBackground(true);
    QPalette look = palette();
    // Both x values are 0, so the shade runs straight down over the fixed height.
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    look.setBrush(QPalette::Window, ground);
    setPalette(look);

    new common::Key_Preview(this, [this](QKeyEvent& key) {
        if (key.key() != Qt::Key_Escape) return false;
        reject();
        return true;
    });
    common::react_to_language_editor_key(this);
}

void Tool_Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows keep the position the window was last given.
    if (shown_) return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) {
        // Uses the frame, title bar included, because move() places the frame's top-left corner.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    First_Shown();
}

} // namespace designer
