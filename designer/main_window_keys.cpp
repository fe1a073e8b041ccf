// The main window's keyboard: every key pressed in the window goes through the key table before
// the control that has the focus sees it, and Textxy shows the last key.

#include "designer/main_window.h"

#include "common/language_editor_shortcut.h"
#include "designer/flood_fill.h"
#include "designer/key_table.h"
#include "designer/program_state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace designer {

bool Cvd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QWidget::eventFilter(watched, event);
    // No control of the window takes keys of its own: the table has the last word on each.
    const auto* key = static_cast<QKeyEvent*>(event);
    Key_Down(Key_Code(*key), Shift_State(key->modifiers()), key->isAutoRepeat());
    return true;
}

void Cvd::Key_Down(int KeyCode, int Shift, bool Repeated) {
    const Key_Action action = Find_Key_Action(KeyCode, Shift);
    if (action.command == Key_Command::Stop) {
        Stop_Requested = true;
    } else if (!Fill_Running()) {
        // A fill runs inside the event loop, with this window's keys arriving meanwhile: nothing
        // may start under it.
        run_key_action(action, Repeated);
    }
    Textxy->setText(Key_Label(Shift, KeyCode));
}

void Cvd::run_key_action(const Key_Action& action, bool repeated) {
    if (action.panel >= 0) select_panel(action.panel);
    const auto index = static_cast<std::size_t>(std::max(action.argument, 0));
    switch (action.command) {
    case Key_Command::Nothing:
    case Key_Command::Stop:
    case Key_Command::Panel_Only:
        break;
    case Key_Command::Scroll_Across:
        scroll_by(HS, action.argument);
        break;
    case Key_Command::Scroll_Down:
        scroll_by(VS, action.argument);
        break;
    case Key_Command::Delete_Colour:
        Delete_Palette_Colour();
        break;
    case Key_Command::Open:
        Abrir->click();
        break;
    case Key_Command::Remove_Unused:
        Command17->click();
        break;
    case Key_Command::Copy:
        Check1->setChecked(true);
        break;
    case Key_Command::Cut:
        Check2->setChecked(true);
        break;
    case Key_Command::Stamp:
        if (Tampon->isEnabled()) Tampon->setChecked(true);
        break;
    case Key_Command::Centre:
        Centrar_Click();
        break;
    case Key_Command::Tool:
        Pinta.at(index)->setChecked(true);
        break;
    case Key_Command::Language_Editor:
        // Holding the keys down starts the editor once; when it cannot start, the designer goes
        // on as before.
        if (!repeated) common::start_language_editor();
        break;
    case Key_Command::Frame:
        Command2->click();
        break;
    case Key_Command::Toggle_Filled:
        Relleno->toggle();
        break;
    case Key_Command::Toggle_Eraser:
        Borrado->toggle();
        break;
    case Key_Command::Save:
        Guardar->click();
        break;
    case Key_Command::Take_Picked:
        Select_Picked_Colour();
        break;
    case Key_Command::Lettering:
        Command7->click();
        break;
    case Key_Command::Preview:
        Command16->click();
        break;
    case Key_Command::Pipette:
        Pipeta->setChecked(true);
        break;
    case Key_Command::Undo:
        Button_Undo->click();
        break;
    case Key_Command::Stitch_Kind:
        Puntada.at(index)->setChecked(true);
        break;
    case Key_Command::Zoom:
        Zoom.at(index)->click();
        break;
    }
}

// Pressing a panel button as the user does: the switch runs when the panel changes.
void Cvd::select_panel(int Index) {
    Menu_Lateral.at(static_cast<std::size_t>(Index))->setChecked(true);
}

void Cvd::scroll_by(QScrollBar* bar, int step) {
    bar->setValue(std::clamp(bar->value() + step, bar->minimum(), bar->maximum()));
}

} // namespace designer
