/*
 * Drives a real main window with keys, clicks and drags, then checks the grid cells, tool buttons,
 * status text and the globals for the current tool and motif. A test draws a small design, picks a
 * tool by key or button, uses it with the mouse and compares the cells. File names and answers for
 * dialogs are queued in `env` before the action that asks for them. Two tests act while a fill is
 * still running, with steps posted into the event loop. Motif_Width and Motif_Height are the last
 * column and row of a block, so 2 and 1 mean three by two cells.
 */
#include "designer/main_window_test_support.h"

#include "designer/colour_card_dialog.h"
#include "designer/flood_fill.h"
#include "designer/grid_line_dialog.h"
#include "designer/motif_preview.h"
#include "designer/palette_commands.h"
#include "platform/files.h"

#include <QLabel>
#include <QToolButton>

using namespace designer;
using namespace designer::window_testing;
using namespace std::chrono_literals;

namespace {

class WiringTest : public Window_Test {
protected:
    // Runs `step` once a fill is running: the fills run inside the event loop, so the step comes
    // from there, as a key or a close from the user would.
    static void during_fill(std::function<void()> step) {
        // The timer posts itself again until a fill runs, so it is armed before the click that
        // starts the fill. The lambda is mutable so that the step can be moved on to the next
        // attempt.
        QTimer::singleShot(0, [step = std::move(step)]() mutable {
            if (Fill_Running())
                step();
            else
                during_fill(std::move(step));
        });
    }

    // One control left disabled after a fill is enough to make this false.
    bool controls_enabled() {
        return w->Menu->isEnabled() && w->MMINI[3]->isEnabled() && w->Fondo->isEnabled() &&
               w->Paletero->Enabled();
    }
};

// A ring closed only through its diagonal corners, around the five cells of a plus sign.
const Cells Diamond = {{10, 8}, {11, 9}, {12, 10}, {11, 11}, {10, 12}, {9, 11}, {8, 10}, {9, 9}};
// Side steps from these cells meet the ring, but a diagonal step gets out: (10, 9) to (11, 8)
// passes between (10, 8) and (11, 9).
const Cells Inside = {{10, 9}, {9, 10}, {10, 10}, {11, 10}, {10, 11}};

} // namespace

TEST_F(WiringTest, AClickWithTheFillToolFillsAndIsOneUndoStep) {
    draw(Diamond, 2);
    w->Pinta[1]->click();
    EXPECT_EQ(Current_Tool, tool::Fill);
    click(10, 10);
    Cells ones;
    // The ring has colour 2 and the fill draws with colour 1, so the colour alone separates filled
    // cells from the ring.
    for (const auto& cell : used_cells())
        if (full(cell.first, cell.second) == 1) ones.insert(cell);
    EXPECT_EQ(ones, Inside);
    EXPECT_TRUE(w->Pinta[0]->isChecked()); // a one-shot tool
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_TRUE(controls_enabled());
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_FALSE(platform::event_loop::is_busy());
    EXPECT_FALSE(Design_Saved);
    w->Button_Undo->click();
    EXPECT_EQ(used_cells(), Diamond);

    // The eight-neighbour fill passes the diagonal corners.
    key(Qt::Key_O);
    key(Qt::Key_F);
    click(10, 10);
    // The fill leaks out and reaches the whole 40 by 30 design; the ring counts among the used
    // cells but keeps its colour 2.
    EXPECT_EQ(used_cells().size(), 40u * 30u);
    for (const auto& [x, y] : Diamond) EXPECT_EQ(full(x, y), 2);
}

TEST_F(WiringTest, AClickWithTheFifthToolOutlinesTheCross) {
    draw({{20, 15}}, 2);
    key(Qt::Key_I);
    click(20, 15);
    EXPECT_EQ(full(20, 15), 2);
    // The outline of one cell is kind 6 at x and x + 1 and kind 7 at y and y + 1. Two of its four
    // lines are therefore stored in the neighbours (21, 15) and (20, 16), which become used cells.
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 20, 15), 1);
    EXPECT_EQ(w->Pantalla->Lee_Punto(7, 20, 15), 1);
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 21, 15), 1);
    EXPECT_EQ(w->Pantalla->Lee_Punto(7, 20, 16), 1);
    EXPECT_EQ(used_cells(), (Cells{{20, 15}, {21, 15}, {20, 16}}));
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_EQ(Current_Colour, 1);
}

TEST_F(WiringTest, EscStopsALongFillAndEveryOtherKeyWaits) {
    open(300, 300, 2);
    // A zero slice lets the event loop in while the fill is still at work, which the posted keys
    // depend on.
    platform::event_loop::set_slice(0ms);
    key(Qt::Key_F);
    // Esc comes last, so the three keys before it arrive while the fill is still running.
    during_fill([this] {
        key(Qt::Key_R);
        key(Qt::Key_Q);
        key(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
        key(Qt::Key_Escape);
    });
    click(150, 150);
    const std::size_t filled = used_cells().size();
    // How far the fill gets depends on timing, so the bounds are loose: at least one cell, and
    // less than half of the 90000.
    EXPECT_GE(filled, 1u);
    EXPECT_LT(filled, 300u * 300u / 2);
    EXPECT_FALSE(Stop_Requested);
    EXPECT_TRUE(w->Pinta[0]->isChecked());
    // Borrado, the started programs and the status text show that the keys pressed before Esc had
    // no effect, then or later.
    EXPECT_FALSE(w->Borrado->isChecked());
    EXPECT_TRUE(env.started.empty());
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("0-27"));
    EXPECT_TRUE(controls_enabled());
    // Keys work again once the fill is over; the part filled is one undo step.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(used_cells().empty());
}

TEST_F(WiringTest, ClosingDuringAFillStopsItAndClosesAfterIt) {
    open(300, 300, 2);
    platform::event_loop::set_slice(0ms);
    // With the old settings file gone, finding one at the end proves that the close wrote it.
    platform::files::remove(Settings_File_Path());
    key(Qt::Key_F);
    // Starts as true so that the test also fails if the posted step never runs.
    bool closed_at_once = true;
    during_fill([this, &closed_at_once] { closed_at_once = w->close(); });
    // Queued before the click, because the window asks its question and closes before the click
    // returns.
    env.dialogs.answers = {platform::Answer::Yes};
    click(150, 150);
    EXPECT_FALSE(closed_at_once);
    EXPECT_LT(used_cells().size(), 300u * 300u / 2);
    // The close came after the fill, with its question about the changes and the settings.
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, w->Idioma.Lee(93));
    EXPECT_TRUE(platform::files::exists(Settings_File_Path()));
}

TEST_F(WiringTest, ABlockCopiedByDraggingIsStampedByClicks) {
    draw({{2, 2}}, 1);
    draw({{3, 3}}, 2);
    // A stitch of kind 2 in the block's corner column shows that a copy takes more than full
    // stitches.
    w->Pantalla->ADD_Punto_FAST(2, 4, 2, 1);
    // The setup must not count as undo steps of the test.
    w->Pantalla->Undo_Reset();
    const Cells design = used_cells();

    key(Qt::Key_C, Qt::ControlModifier);
    press(2, 2);
    EXPECT_TRUE(w->Pantalla->preview(grid::Pantalla::Preview::Line1).visible);
    move(3, 3);
    move(4, 3);
    // The status text counts cells, 3 by 2, while the motif extents below are 2 and 1.
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("4 , 3 (3,2)"));
    release(4, 3);
    EXPECT_FALSE(w->Pantalla->preview(grid::Pantalla::Preview::Line1).visible);
    EXPECT_EQ(Motif_Width, 2);
    EXPECT_EQ(Motif_Height, 1);
    // Indexes are kind, column and row, counted from the block's top left cell: (3, 3) in the grid
    // is (1, 1) here, and (4, 2) is (2, 0).
    EXPECT_EQ(Motif_Buffer.at(1, 0, 0), 1);
    EXPECT_EQ(Motif_Buffer.at(1, 1, 1), 2);
    EXPECT_EQ(Motif_Buffer.at(2, 2, 0), 1);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_TRUE(w->Tampon->isEnabled());
    EXPECT_TRUE(platform::files::exists(Motif_Preview_Path()));
    EXPECT_EQ(used_cells(), design);

    w->Tampon->click();
    EXPECT_EQ(Current_Tool, tool::Stamp);
    press(10, 10);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("10 , 10 (2 X 1)"));
    EXPECT_TRUE(w->Pantalla->preview(grid::Pantalla::Preview::Image1).visible);
    move(12, 12);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("12 , 12 (2 X 1)"));
    // The stamp lands where the button is released, not where it was pressed, with the block's top
    // left cell under the pointer: its (1, 1) goes to (13, 13).
    release(12, 12);
    EXPECT_FALSE(w->Pantalla->preview(grid::Pantalla::Preview::Image1).visible);
    EXPECT_FALSE(w->Pantalla->preview(grid::Pantalla::Preview::Line1).visible);
    EXPECT_EQ(full(12, 12), 1);
    EXPECT_EQ(full(13, 13), 2);
    EXPECT_EQ(w->Pantalla->Lee_Punto(2, 14, 12), 1);
    // Unlike the fill, the stamp tool stays chosen after use.
    EXPECT_TRUE(w->Tampon->isChecked());
    EXPECT_EQ(Current_Tool, tool::Stamp);

    // Each stamp is its own undo step.
    click(20, 20);
    EXPECT_EQ(full(20, 20), 1);
    w->Button_Undo->click();
    EXPECT_EQ(full(20, 20), 0);
    EXPECT_EQ(full(12, 12), 1);
}

TEST_F(WiringTest, ABlockCutByDraggingLeavesItsCellsEmptyUntilUndo) {
    draw({{2, 2}, {3, 3}, {9, 9}}, 2);
    key(Qt::Key_X, Qt::ControlModifier);
    // The drag takes (2, 2) and (3, 3) into the buffer and off the grid; (9, 9) lies outside and
    // stays.
    stroke({{2, 2}, {3, 3}});
    EXPECT_EQ(used_cells(), (Cells{{9, 9}}));
    EXPECT_EQ(Motif_Buffer.at(1, 1, 1), 2);
    EXPECT_FALSE(w->Check2->isChecked());
    w->Button_Undo->click();
    EXPECT_EQ(used_cells(), (Cells{{2, 2}, {3, 3}, {9, 9}}));
}

TEST_F(WiringTest, MotifButtonsTransformSaveAndOpenTheBlock) {
    draw({{2, 2}}, 1);
    draw({{4, 3}}, 2);
    key(Qt::Key_C, Qt::ControlModifier);
    stroke({{2, 2}, {4, 3}});

    w->Command14->click(); // mirror left-right
    // With last column 2, a column x moves to 2 - x: the stitch at (0, 0) goes to (2, 0), and the
    // one at (2, 1) to (0, 1).
    EXPECT_EQ(Motif_Buffer.at(1, 2, 0), 1);
    EXPECT_EQ(Motif_Buffer.at(1, 0, 1), 2);
    w->Command18->click(); // a quarter turn clockwise
    // A quarter turn swaps the extents, from 2 and 1 to 1 and 2.
    EXPECT_EQ(Motif_Width, 1);
    EXPECT_EQ(Motif_Height, 2);
    EXPECT_FALSE(w->Picture2->isVisible());
    const Block_Buffer turned = Motif_Buffer;

    const QString file = env.path(QStringLiteral("motivos/bloque.mmk"));
    env.dialogs.files = {file};
    w->Command10->click();
    EXPECT_TRUE(platform::files::exists(file));

    // A highlight lasts until the palette goes to the grid again, as after opening a motif.
    popup(2, 3);
    EXPECT_EQ(w->Pantalla->model().Lee_PAL_R(2), 255);
    EXPECT_EQ(w->Paletero->Lee_Marca(2), Highlight_Mark);
    // Emptied so that the block found after opening can only come from the file.
    Motif_Buffer = Block_Buffer();
    Motif_Width = Motif_Height = 0;
    w->Enable_Motif_Buttons(false);
    env.dialogs.files = {file};
    w->Command11->click();
    EXPECT_EQ(Motif_Buffer, turned);
    EXPECT_EQ(Motif_Height, 2);
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_EQ(w->Pantalla->model().Lee_PAL_R(2), 0);
    EXPECT_EQ(w->Pantalla->model().Lee_PAL_B(2), 150);
    EXPECT_EQ(w->Paletero->Lee_Marca(2), 0);

    // A file that is not a motif: the message, and the motif buttons go off.
    const QString other = env.path(QStringLiteral("motivos/viejo.mmk"));
    platform::testing::write_file(other, QByteArray(20, '\0'));
    env.dialogs.files = {other};
    w->Command11->click();
    EXPECT_FALSE(w->Command10->isEnabled());
    EXPECT_FALSE(w->Tampon->isEnabled());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, w->Idioma.Lee(75));
}
