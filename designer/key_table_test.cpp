/*
 * Pins down the keyboard table from both ends: which key code and shift state come out of Qt's
 * keys, and which command, panel and argument a code and state lead to. The two halves are tested
 * apart, the second with plain numbers, so a failure shows whether the translation or the table is
 * at fault. Many cases sit in arrays walked by a loop, often with a trace that names the failing
 * row. No window is made; a key event is built directly where one is needed.
 */
#include "designer/key_table.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using designer::Find_Key_Action;
using designer::Key_Action;
using designer::Key_Code;
using designer::Key_Command;
using designer::Shift_State;

namespace {

// This flag alone tells a keypad key from its twin: Qt::Key_0 is 48 without it and 96 with it.
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

} // namespace

TEST(KeyTable, QtKeysTakeTheirKeyCodes) {
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Rows that share a Qt key show what decides the code: Key_End is 35 alone and 97 with the
    // keypad flag, even when Shift is held too. Key_Exclam has to give 49, the code of '1', since
    // Qt reports the shifted symbol and not the digit.
    const Case cases[] = {
        {Qt::Key_A, {}, 65},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 65},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        // The keypad digits with NumLock on, and the same keys with it off.
        {Qt::Key_0, Keypad, 96},
        {Qt::Key_1, Keypad, 97},
        {Qt::Key_9, Keypad, 105},
        {Qt::Key_Insert, Keypad, 96},
        {Qt::Key_End, Keypad, 97},
        {Qt::Key_Down, Keypad, 98},
        {Qt::Key_PageDown, Keypad, 99},
        {Qt::Key_Left, Keypad, 100},
        {Qt::Key_Clear, Keypad, 101},
        {Qt::Key_Right, Keypad, 102},
        {Qt::Key_Home, Keypad, 103},
        {Qt::Key_Up, Keypad, 104},
        {Qt::Key_PageUp, Keypad, 105},
        {Qt::Key_End, Keypad | Qt::ShiftModifier, 97},
        {Qt::Key_Plus, Keypad, 107},
        {Qt::Key_Minus, Keypad, 109},
        {Qt::Key_Plus, {}, 187},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Delete, Keypad, 46},
        {Qt::Key_Enter, Keypad, 13},
        // The arrows and navigation keys beside the letters.
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_End, {}, 35},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F4, {}, 115},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const Case& c : cases) {
        // Key and modifiers are printed in hex, the form in which Qt's headers list them.
        SCOPED_TRACE(testing::Message() << std::hex << c.qt_key << " " << c.modifiers.toInt());
        EXPECT_EQ(Key_Code(c.qt_key, c.modifiers), c.code);
        // The event carries just the key and modifiers, without text or a native key code, so this
        // overload has to reach the same answer from those two.
        const QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers);
        EXPECT_EQ(Key_Code(event), c.code);
    }
}

TEST(KeyTable, ShiftStateCountsShiftCtrlAndAltOnly) {
    EXPECT_EQ(Shift_State({}), 0);
    EXPECT_EQ(Shift_State(Qt::ShiftModifier), 1);
    EXPECT_EQ(Shift_State(Qt::ControlModifier), 2);
    EXPECT_EQ(Shift_State(Qt::AltModifier), 4);
    EXPECT_EQ(Shift_State(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(Shift_State(Qt::KeypadModifier | Qt::MetaModifier | Qt::ControlModifier), 2);
    // Key_Label takes the shift state first, Find_Key_Action the key code first. Both are plain
    // ints, so a swap would compile.
    EXPECT_EQ(designer::Key_Label(2, 65), QStringLiteral("2-65"));
    EXPECT_EQ(designer::Key_Label(0, 97), QStringLiteral("0-97"));
}

// Actions are compared whole, so fields left out of a row count as well: a row with just a command
// expects panel -1 and argument 0. That makes {Copy, 0} a different expectation from {Copy}, as 0
// is a panel and -1 is none.
TEST(KeyTable, EachKeyActsOnlyWithTheModifiersOfItsRows) {
    struct Case {
        char letter;
        int shift;
        Key_Action action;
    };
    // Comparing with the default action also proves that a refused combination switches no panel.
    const Key_Action nothing{};
    const Case cases[] = {
        // Rows for any modifiers.
        {'P', 0, {Key_Command::Tool, 3, 0}},
        {'P', 2, {Key_Command::Tool, 3, 0}},
        {'M', 1, {Key_Command::Frame, 3}},
        {'T', 4, {Key_Command::Lettering, 3}},
        {'W', 2, {Key_Command::Pipette, 1}},
        // Rows without modifiers, or with Ctrl alone.
        {'A', 0, {Key_Command::Remove_Unused, 1}},
        {'A', 2, {Key_Command::Open}},
        {'A', 1, nothing},
        {'A', 3, nothing},
        {'C', 0, {Key_Command::Centre}},
        {'C', 2, {Key_Command::Copy, 0}},
        {'C', 4, nothing},
        {'S', 0, {Key_Command::Take_Picked}},
        {'S', 2, {Key_Command::Save}},
        {'S', 1, nothing},
        {'V', 0, {Key_Command::Preview, 3}},
        {'V', 2, {Key_Command::Stamp, 0}},
        {'X', 2, {Key_Command::Cut, 0}},
        {'X', 0, nothing},
        {'Z', 2, {Key_Command::Undo}},
        {'Z', 6, nothing},
        {'L', 0, {Key_Command::Tool, 3, 3}},
        {'L', 6, {Key_Command::Language_Editor}},
        {'L', 2, nothing},
        {'L', 7, nothing},
        {'E', 0, {Key_Command::Tool, 3, 4}},
        {'F', 0, {Key_Command::Tool, 3, 1}},
        {'I', 0, {Key_Command::Tool, 3, 5}},
        {'R', 0, {Key_Command::Tool, 3, 2}},
        {'O', 0, {Key_Command::Toggle_Filled, 3}},
        {'Q', 0, {Key_Command::Toggle_Eraser, 3}},
        {'Q', 2, nothing},
        {'B', 0, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.letter << " with " << c.shift);
        // The letter goes in as its character code: 'L' with 6 (Ctrl 2 plus Alt 4) looks up 76 and
        // has to find Language_Editor.
        EXPECT_EQ(Find_Key_Action(c.letter, c.shift), c.action);
    }
}

TEST(KeyTable, ArrowsKeypadAndFunctionKeys) {
    EXPECT_EQ(Find_Key_Action(37, 0), (Key_Action{Key_Command::Scroll_Across, -1, -1}));
    EXPECT_EQ(Find_Key_Action(37, 2), (Key_Action{Key_Command::Scroll_Across, -1, -10}));
    EXPECT_EQ(Find_Key_Action(37, 1), Key_Action{});
    EXPECT_EQ(Find_Key_Action(39, 2), (Key_Action{Key_Command::Scroll_Across, -1, 10}));
    EXPECT_EQ(Find_Key_Action(38, 0), (Key_Action{Key_Command::Scroll_Down, -1, -1}));
    EXPECT_EQ(Find_Key_Action(40, 2), (Key_Action{Key_Command::Scroll_Down, -1, 10}));
    EXPECT_EQ(Find_Key_Action(40, 6), Key_Action{});
    EXPECT_EQ(Find_Key_Action(27, 7).command, Key_Command::Stop);
    EXPECT_EQ(Find_Key_Action(46, 1).command, Key_Command::Delete_Colour);

    // Indexed by digit - 1, because the keypad does not follow the order of the stitch kinds:
    // keypad 7 is code 103 and selects kinds[6], which is 3.
    const int kinds[] = {5, 9, 4, 6, 1, 8, 3, 7, 2};
    for (int digit = 1; digit <= 9; ++digit)
        for (int shift : {0, 1, 7})
            EXPECT_EQ(Find_Key_Action(96 + digit, shift),
                      (Key_Action{Key_Command::Stitch_Kind, -1, kinds[digit - 1]}))
                << digit;
    EXPECT_EQ(Find_Key_Action(96, 0), Key_Action{});
    EXPECT_EQ(Find_Key_Action(49, 0), Key_Action{}); // the digit 1 beside the letters
    EXPECT_EQ(Find_Key_Action(107, 3), (Key_Action{Key_Command::Zoom, -1, 1}));
    EXPECT_EQ(Find_Key_Action(109, 0), (Key_Action{Key_Command::Zoom, -1, 0}));

    // The last two are crossed: F3 (114) switches to panel 3 and F4 (115) to panel 2.
    const int panels[] = {0, 1, 3, 2};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(Find_Key_Action(112 + f, 5), (Key_Action{Key_Command::Panel_Only, panels[f]}));
    EXPECT_EQ(Find_Key_Action(116, 0), Key_Action{}); // F5
}
