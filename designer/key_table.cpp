/*
 * Turns a key press into an action of the designer. Key_Code reduces Qt's key and modifiers to one
 * number for the physical key, and Shift_State reduces the modifiers to a mask of Shift, Ctrl and
 * Alt. Find_Key_Action takes these two numbers and looks them up in a constant table. Because the
 * shifted and unshifted symbols of a key share a code, Shift is seen only through the mask.
 * Key_Label writes the same pair as text.
 */
#include "designer/key_table.h"

#include <QKeyEvent>
#include <array>

namespace designer {

namespace {

// Which combinations of Shift, Ctrl and Alt a row answers to.
enum class Held { None, Ctrl, Ctrl_Alt, Any };

struct Key_Row {
    int code;
    Held held;
    Key_Action action;
};

using C = Key_Command;

constexpr int Drawing_Panel = 3;
constexpr int Block_Panel = 0;
constexpr int Colour_Panel = 1;

// The first row that matches wins, so a Held::Any row placed above other rows for the same key
// would hide them. At present a key with an Any row has no other row. After the command come a
// panel number and a further value: E alone selects tool 4 with panel 3, and -1 stands in the
// panel's place where a row needs only the value.
constexpr Key_Row Rows[] = {
    {key::Escape, Held::Any, {C::Stop}},
    {key::Left, Held::None, {C::Scroll_Across, -1, -1}},
    {key::Left, Held::Ctrl, {C::Scroll_Across, -1, -10}},
    {key::Right, Held::None, {C::Scroll_Across, -1, 1}},
    {key::Right, Held::Ctrl, {C::Scroll_Across, -1, 10}},
    {key::Up, Held::None, {C::Scroll_Down, -1, -1}},
    {key::Up, Held::Ctrl, {C::Scroll_Down, -1, -10}},
    {key::Down, Held::None, {C::Scroll_Down, -1, 1}},
    {key::Down, Held::Ctrl, {C::Scroll_Down, -1, 10}},
    {key::Delete, Held::Any, {C::Delete_Colour}},
    {key::letter('A'), Held::Ctrl, {C::Open}},
    {key::letter('A'), Held::None, {C::Remove_Unused, Colour_Panel}},
    {key::letter('C'), Held::Ctrl, {C::Copy, Block_Panel}},
    {key::letter('C'), Held::None, {C::Centre}},
    {key::letter('E'), Held::None, {C::Tool, Drawing_Panel, 4}},
    {key::letter('F'), Held::None, {C::Tool, Drawing_Panel, 1}},
    {key::letter('I'), Held::None, {C::Tool, Drawing_Panel, 5}},
    {key::letter('L'), Held::Ctrl_Alt, {C::Language_Editor}},
    {key::letter('L'), Held::None, {C::Tool, Drawing_Panel, 3}},
    {key::letter('M'), Held::Any, {C::Frame, Drawing_Panel}},
    {key::letter('O'), Held::None, {C::Toggle_Filled, Drawing_Panel}},
    {key::letter('P'), Held::Any, {C::Tool, Drawing_Panel, 0}},
    {key::letter('Q'), Held::None, {C::Toggle_Eraser, Drawing_Panel}},
    {key::letter('R'), Held::None, {C::Tool, Drawing_Panel, 2}},
    {key::letter('S'), Held::Ctrl, {C::Save}},
    {key::letter('S'), Held::None, {C::Take_Picked}},
    {key::letter('T'), Held::Any, {C::Lettering, Drawing_Panel}},
    {key::letter('V'), Held::None, {C::Preview, Drawing_Panel}},
    {key::letter('V'), Held::Ctrl, {C::Stamp, Block_Panel}},
    {key::letter('W'), Held::Any, {C::Pipette, Colour_Panel}},
    {key::letter('X'), Held::Ctrl, {C::Cut, Block_Panel}},
    {key::letter('Z'), Held::Ctrl, {C::Undo}},
    // The keypad repeats the 3 x 3 block of the stitch-kind buttons.
    {key::Keypad_0 + 1, Held::Any, {C::Stitch_Kind, -1, 5}},
    {key::Keypad_0 + 2, Held::Any, {C::Stitch_Kind, -1, 9}},
    {key::Keypad_0 + 3, Held::Any, {C::Stitch_Kind, -1, 4}},
    {key::Keypad_0 + 4, Held::Any, {C::Stitch_Kind, -1, 6}},
    {key::Keypad_0 + 5, Held::Any, {C::Stitch_Kind, -1, 1}},
    {key::Keypad_0 + 6, Held::Any, {C::Stitch_Kind, -1, 8}},
    {key::Keypad_0 + 7, Held::Any, {C::Stitch_Kind, -1, 3}},
    {key::Keypad_0 + 8, Held::Any, {C::Stitch_Kind, -1, 7}},
    {key::Keypad_0 + 9, Held::Any, {C::Stitch_Kind, -1, 2}},
    {key::Keypad_Add, Held::Any, {C::Zoom, -1, 1}},
    {key::Keypad_Subtract, Held::Any, {C::Zoom, -1, 0}},
    // The panel buttons from the top: 0, 1, 3, 2.
    {key::F1, Held::Any, {C::Panel_Only, 0}},
    {key::F1 + 1, Held::Any, {C::Panel_Only, 1}},
    {key::F1 + 2, Held::Any, {C::Panel_Only, 3}},
    {key::F1 + 3, Held::Any, {C::Panel_Only, 2}},
};

// The mask must match exactly, not merely contain the key asked for. Ctrl+Shift+S therefore does
// not answer to the Held::Ctrl row for S, and Shift+Left does not answer to Held::None.
bool answers(Held held, int Shift) {
    switch (held) {
    case Held::None:
        return Shift == shift::None;
    case Held::Ctrl:
        return Shift == shift::Ctrl;
    case Held::Ctrl_Alt:
        return Shift == (shift::Ctrl | shift::Alt);
    case Held::Any:
        return true;
    }
    return false;
}

// Keypad keys by their Qt key: with NumLock on the digits, with it off the navigation keys.
int keypad_code(int qt_key) {
    // Both NumLock states lead to the same code, so keypad 8 picks its stitch kind even when Qt
    // reports it as Up, and does not scroll. Enter and Delete are the exceptions: they share the
    // codes of the main keys.
    switch (qt_key) {
    case Qt::Key_0:
    case Qt::Key_Insert:
        return key::Keypad_0;
    case Qt::Key_1:
    case Qt::Key_End:
        return key::Keypad_0 + 1;
    case Qt::Key_2:
    case Qt::Key_Down:
        return key::Keypad_0 + 2;
    case Qt::Key_3:
    case Qt::Key_PageDown:
        return key::Keypad_0 + 3;
    case Qt::Key_4:
    case Qt::Key_Left:
        return key::Keypad_0 + 4;
    case Qt::Key_5:
    case Qt::Key_Clear:
        return key::Keypad_0 + 5;
    case Qt::Key_6:
    case Qt::Key_Right:
        return key::Keypad_0 + 6;
    case Qt::Key_7:
    case Qt::Key_Home:
        return key::Keypad_0 + 7;
    case Qt::Key_8:
    case Qt::Key_Up:
        return key::Keypad_0 + 8;
    case Qt::Key_9:
    case Qt::Key_PageUp:
        return key::Keypad_0 + 9;
    case Qt::Key_Asterisk:
        // This code, like those for the decimal key, the divide key and keypad 0, is named by no
        // row of the table, so the key gets a code of its own but no entry there.
        return key::Keypad_Multiply;
    case Qt::Key_Plus:
        return key::Keypad_Add;
    case Qt::Key_Minus:
        return key::Keypad_Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return key::Keypad_Decimal;
    case Qt::Key_Slash:
        return key::Keypad_Divide;
    case Qt::Key_Enter:
        return key::Return;
    case Qt::Key_Delete:
        return key::Delete;
    default:
        return key::None;
    }
}

// The other keys. Punctuation takes the code of its key on a US keyboard.
int main_code(int qt_key) {
    // Letters, digits and function keys are consecutive in Qt, so the offset from the first of the
    // range carries over. The table counts on the same for the function keys when it writes F4 as
    // key::F1 + 3.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return key::letter('A') + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return key::F1 + (qt_key - Qt::Key_F1);
    switch (qt_key) {
    case Qt::Key_Backspace:
        return key::Backspace;
    // Qt reports Shift+Tab as Backtab; both are one physical key, and Shift is already in the
    // mask.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key::Return;
    case Qt::Key_Shift:
        return key::Shift;
    case Qt::Key_Control:
        return key::Control;
    case Qt::Key_Alt:
        return key::Alt;
    case Qt::Key_Pause:
        return key::Pause;
    case Qt::Key_CapsLock:
        return key::Caps_Lock;
    case Qt::Key_Escape:
        return key::Escape;
    case Qt::Key_Space:
        return key::Space;
    case Qt::Key_PageUp:
        return key::Page_Up;
    case Qt::Key_PageDown:
        return key::Page_Down;
    case Qt::Key_End:
        return key::End;
    case Qt::Key_Home:
        return key::Home;
    case Qt::Key_Left:
        return key::Left;
    case Qt::Key_Up:
        return key::Up;
    case Qt::Key_Right:
        return key::Right;
    case Qt::Key_Down:
        return key::Down;
    case Qt::Key_Insert:
        return key::Insert;
    case Qt::Key_Delete:
        return key::Delete;
    case Qt::Key_NumLock:
        return key::Num_Lock;
    case Qt::Key_ScrollLock:
        return key::Scroll_Lock;
    // Shifted digits of a US keyboard.
    case Qt::Key_ParenRight:
        // With Shift held, Qt names the symbol rather than the digit: Shift+1 arrives as
        // Key_Exclam and must still give '1'.
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    // On the main keys the asterisk is Shift+8, while on the keypad it is a key of its own. Plus
    // and minus differ in the same way, and only their keypad codes have zoom rows. This is why
    // Key_Code has to ask keypad_code first.
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return key::None;
    }
}

} // namespace

int Key_Code(int qt_key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is the only thing that tells the two groups of keys apart, as Qt uses the
    // same key values for both.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        const int code = keypad_code(qt_key);
        // A key that carries the flag but is not in the keypad list is still looked up among the
        // main keys instead of being lost.
        if (code != key::None) return code;
    }
    return main_code(qt_key);
}

int Key_Code(const QKeyEvent& event) {
    return Key_Code(event.key(), event.modifiers());
}

// Modifiers other than these three are left out, including the keypad flag. If that flag reached
// the mask, the exact comparisons in answers would fail for keypad keys.
int Shift_State(Qt::KeyboardModifiers modifiers) {
    int state = shift::None;
    if (modifiers.testFlag(Qt::ShiftModifier)) state |= shift::Shift;
    if (modifiers.testFlag(Qt::ControlModifier)) state |= shift::Ctrl;
    if (modifiers.testFlag(Qt::AltModifier)) state |= shift::Alt;
    return state;
}

Key_Action Find_Key_Action(int KeyCode, int Shift) {
    for (const Key_Row& row : Rows)
        if (row.code == KeyCode && answers(row.held, Shift)) return row.action;
    // No row fits, either because the key is unknown or because the wrong modifiers are held, as
    // with Alt+S. The caller then gets a default Key_Action, not an error.
    return {};
}

QString Key_Label(int Shift, int KeyCode) {
    // The mask comes first and the key code second, the reverse of the argument order of
    // Find_Key_Action: a mask of 2 with code 65 gives "2-65".
    return QStringLiteral("%1-%2").arg(Shift).arg(KeyCode);
}

} // namespace designer
