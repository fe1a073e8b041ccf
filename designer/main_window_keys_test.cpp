/*
 * Sends key presses and button clicks to the designer's main window, then reads back the tool,
 * colour, panel, scroll bars and dialogs they led to. Each press passes through the window's event
 * filter to Key_Down, which looks the key up, runs its action and rewrites Textxy, so that label
 * shows that a key arrived even when it did nothing. Callbacks for modal dialogs are registered
 * before the key that opens them. The later tests click the print and import buttons and inspect
 * the program starts recorded by the test environment. Steps inside a test build on each other, so
 * their order matters.
 */
#include "designer/main_window_test_support.h"

#include "common/language_editor_shortcut.h"
#include "designer/frame_dialog.h"
#include "designer/lettering_dialog.h"
#include "designer/preview_window.h"
#include "designer/save_dialog.h"
#include "platform/files.h"
#include "platform/program.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

using namespace designer;
using namespace designer::window_testing;

namespace {

class KeysTest : public Window_Test {
protected:
    // The text is the modifier sum, a dash and the key code. Shift counts 1, Ctrl 2 and Alt 4, so
    // Ctrl+P reads 2-80 and Ctrl+Alt+L reads 6-76.
    QString textxy() { return w->Textxy->text(); }
    // Gives the lowest index whose panel is visible, or -1. Qt reports a child of a hidden window
    // as not visible, so the answer means something only while the window is shown.
    int shown_panel() {
        for (int i = 0; i < 4; ++i)
            if (w->MMINI[static_cast<std::size_t>(i)]->isVisible()) return i;
        return -1;
    }
};

} // namespace

TEST_F(KeysTest, LettersActWithTheModifiersOfTheirRowsOnly) {
    key(Qt::Key_R);
    EXPECT_EQ(Current_Tool, tool::Rectangle);
    key(Qt::Key_P, Qt::ControlModifier); // as P
    EXPECT_TRUE(w->Pinta[0]->isChecked());
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_EQ(textxy(), QStringLiteral("2-80"));

    // Leaves the drawing panel first, so that finding panel 3 after the next key proves that the
    // key itself switched to it.
    key(Qt::Key_F1);
    bool frames = false;
    // The dialog opens while the key is being handled, so the callback has to be waiting
    // beforehand; it notes the dialog's type and closes it, which lets key() return.
    when_modal([&frames](QWidget* modal) {
        frames = qobject_cast<Marcos*>(modal) != nullptr;
        modal->close();
    });
    key(Qt::Key_M, Qt::ShiftModifier); // as M: the drawing panel, then the frame dialog
    EXPECT_TRUE(frames);
    EXPECT_EQ(shown_panel(), 3);
    EXPECT_EQ(textxy(), QStringLiteral("1-77"));
    key(Qt::Key_F2);
    bool lettering = false;
    when_modal([&lettering](QWidget* modal) {
        lettering = qobject_cast<Fuentes*>(modal) != nullptr;
        modal->close();
    });
    key(Qt::Key_T, Qt::AltModifier); // as T: the drawing panel, then the lettering dialog
    EXPECT_TRUE(lettering);
    EXPECT_EQ(shown_panel(), 3);
    EXPECT_EQ(textxy(), QStringLiteral("4-84"));
    key(Qt::Key_W, Qt::ControlModifier); // as W
    EXPECT_EQ(shown_panel(), 1);
    EXPECT_TRUE(w->Pipeta->isChecked());
    EXPECT_EQ(Current_Tool, tool::Pipette);

    // Shift+A, Alt+C and Shift+S only show the key.
    key(Qt::Key_A, Qt::ShiftModifier);
    // Slot 1 has to survive here: plain A, further down, removes this same colour, so only the
    // Shift kept it.
    EXPECT_TRUE(w->Paletero->table().in_use(1));
    EXPECT_EQ(textxy(), QStringLiteral("1-65"));
    // Any value away from the centre will do: centring would move the bar, so an unchanged 3 shows
    // that Alt+C did nothing.
    w->HS->setValue(3);
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w->HS->value(), 3);
    EXPECT_EQ(textxy(), QStringLiteral("4-67"));
    // The picked colour must differ from the current colour 1, or taking it would leave no trace.
    Picked_Colour = 2;
    key(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_EQ(textxy(), QStringLiteral("1-83"));

    // Without modifiers: C centres, S takes the picked colour, A removes the unused colours.
    key(Qt::Key_C);
    EXPECT_EQ(w->HS->value(), 20);
    key(Qt::Key_S);
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 2);
    // Neither colour is used by a stitch, so both slots are emptied and the current colour drops
    // from 2 to 0.
    key(Qt::Key_A);
    EXPECT_EQ(textxy(), QStringLiteral("0-65"));
    EXPECT_FALSE(w->Paletero->table().in_use(1));
    EXPECT_FALSE(w->Paletero->table().in_use(2));
    EXPECT_EQ(Current_Colour, 0);

    // Ctrl+A is the open command: its file dialog is asked for (and cancelled).
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(env.dialogs.file_requests.size(), 1u);
    EXPECT_EQ(textxy(), QStringLiteral("2-65"));
}

// The keys go to four different controls. The window's filter takes a key press for any widget
// inside the window and reports it as handled, so a scroll bar, for one, does not act on it
// itself.
TEST_F(KeysTest, KeysReachTheTableWhicheverControlHasTheFocus) {
    key(Qt::Key_E, {}, &hoja());
    EXPECT_EQ(Current_Tool, tool::Ellipse);
    key(Qt::Key_L, {}, w->Paletero->sheet());
    EXPECT_EQ(Current_Tool, tool::Line);
    key(Qt::Key_F, {}, w->HS);
    EXPECT_EQ(Current_Tool, tool::Fill);
    key(Qt::Key_I, {}, w->Textxy);
    EXPECT_EQ(Current_Tool, tool::Fifth);
    EXPECT_EQ(textxy(), QStringLiteral("0-73"));
}

TEST_F(KeysTest, ToolKeysSwitchToTheDrawingPanelFirst) {
    struct Case {
        Qt::Key k;
        int pinta;
    };
    // Pairs each letter with the index of its tool button. The tool number is ten times that
    // index: E ticks Pinta[4] and makes the current tool 40.
    for (const Case& c : {Case{Qt::Key_E, 4}, Case{Qt::Key_F, 1}, Case{Qt::Key_I, 5},
                          Case{Qt::Key_L, 3}, Case{Qt::Key_R, 2}, Case{Qt::Key_P, 0}}) {
        SCOPED_TRACE(c.pinta);
        key(Qt::Key_F1);
        // Ticks the cut box on the block panel, so that the check below can show that moving to a
        // drawing tool clears it.
        w->Check2->click();
        key(c.k);
        EXPECT_EQ(shown_panel(), 3);
        EXPECT_FALSE(w->Check2->isChecked());
        EXPECT_TRUE(w->Pinta[static_cast<std::size_t>(c.pinta)]->isChecked());
        EXPECT_EQ(Current_Tool, 10 * c.pinta);
    }

    // The loop ended on the drawing panel, so O and Q act here without a panel change and each
    // second press simply reverses the first.
    key(Qt::Key_O);
    EXPECT_TRUE(w->Relleno->isChecked());
    key(Qt::Key_O);
    EXPECT_FALSE(w->Relleno->isChecked());
    key(Qt::Key_Q);
    EXPECT_TRUE(w->Borrado->isChecked());
    // The eraser draws with colour 0; unticking it brings back the colour that was current before,
    // here 1.
    EXPECT_EQ(Current_Colour, 0);
    key(Qt::Key_Q);
    EXPECT_FALSE(w->Borrado->isChecked());
    EXPECT_EQ(Current_Colour, 1);
    // From another panel the switch clears the eraser first, so Q ticks it.
    w->Borrado->setChecked(true);
    key(Qt::Key_F2);
    // run_key_action selects the panel before it toggles: the switch clears the box and the toggle
    // ticks it again. In the opposite order the box would end up clear.
    key(Qt::Key_Q);
    EXPECT_TRUE(w->Borrado->isChecked());
}

TEST_F(KeysTest, FunctionKeysFollowThePanelButtonsFromTheTop) {
    // The key numbers do not follow the panel indexes throughout: F4 shows panel 2 and F3 panel 3.
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_F1, 0}, {Qt::Key_F2, 1}, {Qt::Key_F4, 2}, {Qt::Key_F3, 3}};
    for (const auto& [k, panel] : cases) {
        // Shift is held on purpose: the function keys work with it as well.
        key(k, Qt::ShiftModifier);
        EXPECT_EQ(shown_panel(), panel);
        EXPECT_TRUE(w->Menu_Lateral[static_cast<std::size_t>(panel)]->isChecked());
    }
}

TEST_F(KeysTest, BlockKeysTickTheirBoxesOnTheBlockPanel) {
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(shown_panel(), 0);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(Current_Tool, tool::Copy_Cut);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Check1->isChecked());
    // run_key_action tests isEnabled itself, because setChecked ticks a disabled button too,
    // unlike click().
    key(Qt::Key_V, Qt::ControlModifier); // the stamp is disabled while there is no block
    EXPECT_FALSE(w->Tampon->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    // Enables the stamp directly, without cutting or copying a block first.
    w->Enable_Motif_Buttons(true);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w->Tampon->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(Current_Tool, tool::Stamp);
}

TEST_F(KeysTest, ArrowsScrollByOneOrTenAndStopAtTheEnds) {
    QScrollBar* hs = w->HS;
    QScrollBar* vs = w->VS;
    // Three steps from the end, so that a step of ten would overshoot; scroll_by clamps the sum to
    // the bar's range.
    hs->setValue(hs->minimum() + 3);
    // Shift+Left has no action, so the bar must stay where it is.
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(hs->value(), hs->minimum() + 3);
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(hs->value(), hs->minimum());
    key(Qt::Key_Left);
    EXPECT_EQ(hs->value(), hs->minimum());
    key(Qt::Key_Right);
    EXPECT_EQ(hs->value(), hs->minimum() + 1);
    // The grid's centre follows the bar when a key moves it, not only when the user drags it.
    EXPECT_EQ(w->Pantalla->CentroX(), hs->value());
    hs->setValue(hs->maximum() - 4);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(hs->value(), hs->maximum());

    vs->setValue(15);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(vs->value(), 25);
    key(Qt::Key_Up);
    EXPECT_EQ(vs->value(), 24);
    EXPECT_EQ(w->Pantalla->CentroY(), 24);
    // Ctrl and Alt together match no arrow action, although Ctrl alone scrolls by ten. The label
    // still changes: 2 + 4 gives 6, and Up is 38.
    key(Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(vs->value(), 24);
    EXPECT_EQ(textxy(), QStringLiteral("6-38"));
}

TEST_F(KeysTest, TheKeypadChoosesStitchKindsWithOrWithoutNumLock) {
    // The stitch kind for each keypad digit, with digit 1 first: 5 chooses kind 1 and 7 chooses
    // kind 3.
    const int kinds[] = {5, 9, 4, 6, 1, 8, 3, 7, 2};
    // What Qt reports for the same nine keys with Num Lock off, again in digit order; the 5 in the
    // middle arrives as Clear.
    const Qt::Key without_num_lock[] = {Qt::Key_End,  Qt::Key_Down,  Qt::Key_PageDown,
                                        Qt::Key_Left, Qt::Key_Clear, Qt::Key_Right,
                                        Qt::Key_Home, Qt::Key_Up,    Qt::Key_PageUp};
    for (int digit = 1; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        const int kind = kinds[digit - 1];
        // Starts from another kind than the one expected, 2 when that is 1 and 1 otherwise, so the
        // check cannot pass on a leftover choice.
        w->Puntada[kind == 1 ? 2 : 1]->setChecked(true);
        key(static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::KeypadModifier);
        EXPECT_EQ(Current_Stitch_Kind, kind);
        EXPECT_TRUE(w->Puntada[static_cast<std::size_t>(kind)]->isChecked());
        // Keypad digits have their own codes, 96 plus the digit: 97 for 1, where the 1 beside the
        // letters gives 49.
        EXPECT_EQ(textxy(), QStringLiteral("0-%1").arg(96 + digit));
        w->Puntada[kind == 1 ? 2 : 1]->setChecked(true);
        key(without_num_lock[digit - 1], Qt::KeypadModifier | Qt::ShiftModifier);
        EXPECT_EQ(Current_Stitch_Kind, kind);
    }
    // The digits beside the letters choose nothing, and the arrows beside them scroll.
    key(Qt::Key_1);
    // Kind 2 is what keypad 9 chose at the end of the loop; the plain 1 left it alone.
    EXPECT_EQ(Current_Stitch_Kind, 2);
    EXPECT_EQ(textxy(), QStringLiteral("0-49"));
}

TEST_F(KeysTest, KeypadZoomOnlyWhileItsButtonIsEnabled) {
    open(40, 30, 19);
    key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 20);
    // Zoom 20 is the upper limit, where the button turns itself off. Qt ignores click() on a
    // disabled button, so the next press neither zooms nor unticks the centring box.
    EXPECT_FALSE(w->Zoom[1]->isEnabled());
    w->Autocentrado->setChecked(true); // a zoom click would untick it
    key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(w->Autocentrado->isChecked());
    EXPECT_EQ(w->Pantalla->Zoom(), 20);
    EXPECT_EQ(textxy(), QStringLiteral("0-107"));
    key(Qt::Key_Plus); // the + beside the letters is another key
    EXPECT_EQ(w->Pantalla->Zoom(), 20);
    key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 19);
    EXPECT_FALSE(w->Autocentrado->isChecked());

    open(40, 30, 7);
    // Five presses take the zoom from 7 to 2; the last two find the button disabled and change
    // nothing.
    for (int i = 0; i < 7; ++i) key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 2);
    EXPECT_FALSE(w->Zoom[0]->isEnabled());
    // The header keeps step with the zoom.
    EXPECT_EQ(Current_Header.Start_Zoom, 2);
}

TEST_F(KeysTest, CtrlZUndoesOnlyWhileUndoIsEnabled) {
    // With nothing to undo the button is disabled, so its click() has no effect.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(used_cells().empty());
    click(4, 4);
    EXPECT_EQ(used_cells(), (Cells{{4, 4}}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(used_cells().empty());
    key(Qt::Key_Z, Qt::ControlModifier); // a second Undo redoes
    EXPECT_EQ(used_cells(), (Cells{{4, 4}}));
    // Plain Z has no action. Were it an undo, the stitch just brought back would vanish again.
    key(Qt::Key_Z);
    EXPECT_EQ(used_cells(), (Cells{{4, 4}}));
}

TEST_F(KeysTest, CtrlAltLStartsTheLanguageEditorAndTheDesignerGoesOn) {
    key(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_EQ(env.started[0].command_line, QString());
    EXPECT_EQ(Current_Tool, tool::Pen); // not the line tool
    EXPECT_EQ(textxy(), QStringLiteral("6-76"));

    // A failed start is still recorded, hence two entries below, but it shows no message and
    // leaves the window open.
    env.start_succeeds = false;
    key(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(env.started.size(), 2u);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KeysTest, EscAsksAnyRunningFillToStop) {
    // Key_Down handles the stop command ahead of its check for a running fill, so the request is
    // set even with no fill under way and whichever modifiers are held.
    key(Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Stop_Requested);
    EXPECT_EQ(textxy(), QStringLiteral("3-27"));
}

TEST_F(KeysTest, CtrlSOpensTheSaveDialogAsItsButtonDoes) {
    bool opened = false;
    when_modal([&opened](QWidget* modal) {
        opened = qobject_cast<Guarda*>(modal) != nullptr;
        modal->close();
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(opened);
    // Closing the dialog must leave the event loop free again.
    EXPECT_FALSE(platform::event_loop::is_busy());
    EXPECT_EQ(textxy(), QStringLiteral("2-83"));
}

TEST_F(KeysTest, MAndVShowTheDrawingPanelBeforeTheFrameAndPreviewDialogs) {
    for (Qt::Key k : {Qt::Key_M, Qt::Key_V}) {
        key(Qt::Key_F2);
        int panel = -1;
        bool right_dialog = false;
        when_modal([&, k](QWidget* modal) {
            // Read while the dialog is open, which proves that the panel changed before the dialog
            // appeared and not after it closed.
            panel = shown_panel();
            right_dialog = k == Qt::Key_M ? qobject_cast<Marcos*>(modal) != nullptr
                                          : qobject_cast<Visual2*>(modal) != nullptr;
            modal->close();
        });
        key(k);
        EXPECT_TRUE(right_dialog) << k;
        EXPECT_EQ(panel, 3) << k;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(env.dialogs.messages.empty());
}

// ---- Handing the design over to the print and import programs.

TEST_F(KeysTest, PrintHandsOverTheSavedDesignPathBehindTheMarker) {
    // A space and a letter outside ASCII, to show that the path is handed over unchanged.
    Design_Path = env.path(QStringLiteral("trabajos/mi diseño.cvd"));
    // Removed first, so that finding the file at the end proves that the print command wrote it.
    platform::files::remove(Settings_File_Path());
    w->Command1->click();
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.folder() + QStringLiteral("rudavevi"));
    EXPECT_EQ(env.started[0].command_line, QStringLiteral("*") + Design_Path);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_TRUE(platform::files::exists(Settings_File_Path()));
}

TEST_F(KeysTest, PrintOfADesignWithoutAFileOrWithChangesGivesTheMarkerAlone) {
    // A design never saved: no current design path.
    w->Command1->click();
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].command_line, QStringLiteral("*"));

    // Unsaved changes: No keeps the designer; Yes gives the changes up and the marker alone.
    open(40, 30, 10);
    Design_Path = env.path(QStringLiteral("trabajos/d.cvd"));
    // The stitch makes the design unsaved although it has a path, which is what brings up the
    // question.
    click(3, 3);
    env.dialogs.answers = {platform::Answer::No};
    w->Command1->click();
    EXPECT_EQ(env.started.size(), 1u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Design_Saved);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, w->Idioma.Lee(90));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));

    env.dialogs.answers = {platform::Answer::Yes};
    w->Command1->click();
    ASSERT_EQ(env.started.size(), 2u);
    // The path is still set, but the design on the screen had changes that were given up, so only
    // the marker is passed.
    EXPECT_EQ(env.started[1].command_line, QStringLiteral("*"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(env.dialogs.messages.size(), 2u); // closing asked nothing more
}

TEST_F(KeysTest, ImportStartsZaduduziWithTheMarkerAlone) {
    // Print would pass this path on; import leaves it out.
    Design_Path = env.path(QStringLiteral("trabajos/d.cvd"));
    w->Command9->click();
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path, env.folder() + QStringLiteral("zaduduzi"));
    EXPECT_EQ(env.started[0].command_line, QStringLiteral("*"));
    EXPECT_FALSE(w->isVisible());

    open(40, 30, 10);
    click(3, 3);
    env.dialogs.answers = {platform::Answer::No};
    w->Command9->click();
    EXPECT_EQ(env.started.size(), 1u);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KeysTest, AProgramThatCannotStartIsNamedAndTheDesignerStays) {
    // The unsaved stitch has a double use: it brings up the question, and it shows afterwards that
    // the design outlived the failed start.
    click(3, 3);
    env.start_succeeds = false;
    env.dialogs.answers = {platform::Answer::Yes};
    w->Command9->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Design_Saved);
    EXPECT_EQ(used_cells(), (Cells{{3, 3}}));
    // The first message is the question about the changes, the second the failure, with the
    // program's full path at its end.
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].icon, platform::Icon::Critical);
    EXPECT_TRUE(env.dialogs.messages[1].text.startsWith(w->Idioma.Lee(449)));
    EXPECT_TRUE(env.dialogs.messages[1].text.endsWith(env.folder() + QStringLiteral("zaduduzi")));
    EXPECT_FALSE(env.dialogs.messages[1].text.contains(QStringLiteral("##")));
}

TEST_F(KeysTest, AMissingPrintProgramLeavesTheDesignerOpenWithAMessage) {
    platform::program::set_starter(nullptr); // the real start, of a file that is not there
    Design_Path = env.path(QStringLiteral("trabajos/d.cvd"));
    w->Command1->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Design_Saved);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(env.dialogs.messages[0].text.endsWith(env.folder() + QStringLiteral("rudavevi")));
}

TEST_F(KeysTest, TheStartedProgramGetsTheMarkerAndPathAsOneArgument) {
    // A stand-in for the print program that writes down its arguments.
    const QString record = env.path(QStringLiteral("arguments.txt"));
    const QString program = env.path(QStringLiteral("rudavevi"));
    // A shell script that writes its argument count and then its first argument, one to a line.
    platform::testing::write_file(
        program,
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1'\n").arg(record).toUtf8());
    // A newly written file is not executable, so the owner's permission to run it has to be added.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    platform::program::set_starter(nullptr);
    // The space in the name is the point: split there, the path would arrive as two arguments and
    // the count would be 2.
    Design_Path = env.path(QStringLiteral("trabajos/dos palabras.cvd"));
    w->Command1->click();
    // The window stays open when a start fails, so a visible window means that the script could
    // not be run here.
    if (w->isVisible()) GTEST_SKIP() << "programs cannot be run from the temporary folder";

    // The script runs as a separate process, so its file is awaited for up to 20 seconds while
    // events keep being handled.
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(record) && !deadline.hasExpired()) QTest::qWait(20);
    // The shell creates the file before printf fills it, so its existence alone does not mean that
    // the text is there.
    QTest::qWait(50);
    const QByteArray written = platform::files::read_all(record).value_or(QByteArray());
    EXPECT_EQ(QString::fromUtf8(written), QStringLiteral("1\n*") + Design_Path + QLatin1Char('\n'));
}
