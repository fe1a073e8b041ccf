#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// The main window's keyboard as a table, without the window: the key codes and shift state the
// window works with, taken from Qt's keys in one place, and what each key does.
namespace designer {

// Key codes, as the window system of the designer's origins numbers its keys. Letters and digits
// are their upper-case character codes ('A' 65, '0' 48).
namespace key {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int Caps_Lock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Page_Up = 33;
inline constexpr int Page_Down = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Keypad_0 = 96; // keypad digits 96..105
inline constexpr int Keypad_Multiply = 106;
inline constexpr int Keypad_Add = 107;
inline constexpr int Keypad_Subtract = 109;
inline constexpr int Keypad_Decimal = 110;
inline constexpr int Keypad_Divide = 111;
inline constexpr int F1 = 112; // F1..F24 112..135
inline constexpr int Num_Lock = 144;
inline constexpr int Scroll_Lock = 145;
constexpr int letter(char c) {
    return c;
}
} // namespace key

// The shift state of a key: Shift 1, Ctrl 2 and Alt 4 added.
namespace shift {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace shift

// The key code of a key press. Keypad keys give their keypad codes whether NumLock is on (Qt's
// digits) or off (Qt's arrows, Home, End, ... with the keypad modifier), so the keypad always
// chooses stitch kinds. Keys without a code give key::None.
int Key_Code(int qt_key, Qt::KeyboardModifiers modifiers);
int Key_Code(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4 of Qt's modifiers; the keypad and Meta flags do not count.
int Shift_State(Qt::KeyboardModifiers modifiers);

// What a key does in the main window.
enum class Key_Command {
    Nothing,
    Stop,            // Stop_Requested: ends a running fill
    Scroll_Across,   // HS by `argument` (-1, +1, -10, +10)
    Scroll_Down,     // VS by `argument`
    Delete_Colour,   // Delete_Palette_Colour
    Open,            // as Abrir
    Remove_Unused,   // as Command17
    Copy,            // tick Check1
    Cut,             // tick Check2
    Stamp,           // tick Tampon when it is enabled
    Centre,          // Centrar_Click
    Tool,            // select Pinta(argument)
    Language_Editor, // start doruva; the designer goes on
    Frame,           // as Command2
    Toggle_Filled,   // toggle Relleno
    Toggle_Eraser,   // toggle Borrado
    Save,            // as Guardar
    Take_Picked,     // Select_Picked_Colour
    Lettering,       // as Command7
    Preview,         // as Command16
    Pipette,         // tick Pipeta
    Undo,            // as Button_Undo when it is enabled
    Stitch_Kind,     // select Puntada(argument)
    Zoom,            // Zoom(argument) when it is enabled
    Panel_Only,      // the side-panel switch alone (F1..F4)
};

struct Key_Action {
    Key_Command command = Key_Command::Nothing;
    // The side panel MMINI(panel) switched to before the command; -1 for none.
    int panel = -1;
    int argument = 0;

    bool operator==(const Key_Action&) const = default;
};

// The action of a key code with a shift state. A key held with another combination of Shift,
// Ctrl and Alt than its rows name does nothing.
Key_Action Find_Key_Action(int KeyCode, int Shift);

// What Textxy shows after every key: the shift state, "-", the key code ("2-65" for Ctrl+A).
QString Key_Label(int Shift, int KeyCode);

} // namespace designer
