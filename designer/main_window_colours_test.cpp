/*
 * Drives the window's colour handling through clicks, drags, popup options and keys, then checks
 * the palette, the grid and the program state together. Replies to questions are queued in
 * env.dialogs.answers before the action that asks, and the questions asked collect in
 * env.dialogs.messages. Current_Colour, Last_Colour and Design_Saved are shared program state, so
 * a test sets Design_Saved itself where it must see a fresh change. Dialogs that block are handled
 * by a when_modal callback registered before the click or option that opens them.
 */
#include "designer/main_window_test_support.h"

#include "designer/colour_card_dialog.h"
#include "designer/grid_line_dialog.h"
#include "designer/palette_commands.h"

#include <QLabel>
#include <QToolButton>

using namespace designer;
using namespace designer::window_testing;

namespace {

class ColoursTest : public Window_Test {
protected:
    // The grid's colour table entry of a slot.
    QColor drawn(int slot) {
        // Reads the grid's table and not the palette's, because highlighting changes the colour
        // the grid draws with while the palette slot only gets a mark.
        const grid::Grid_Model& m = w->Pantalla->model();
        return QColor(m.Lee_PAL_R(slot), m.Lee_PAL_G(slot), m.Lee_PAL_B(slot));
    }
};

} // namespace

TEST_F(ColoursTest, AClickOnAColourMakesItCurrentAndEndsTheEraserAndPipette) {
    w->Borrado->setChecked(true);
    key(Qt::Key_W);
    click_colour(2);
    // The ticked eraser had made the current colour 0. Getting 2 here also proves that Last_Colour
    // was set before the eraser was cleared.
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_EQ(Last_Colour, 2);
    EXPECT_FALSE(w->Borrado->isChecked());
    EXPECT_FALSE(w->Pipeta->isChecked());
    EXPECT_EQ(Current_Tool, tool::Pen);
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(ColoursTest, DraggingAColourOntoAnotherRecoloursItsStitchesAsOneUndoStep) {
    draw({{2, 2}, {5, 5}}, 1);
    draw({{3, 3}}, 2);
    // The last argument is the colour. This stitch is read back with Lee_Punto, to show that
    // recolouring and Undo reach more than the stitches full() reads.
    w->Pantalla->ADD_Punto_FAST(6, 4, 4, 1);
    // Forgets the steps of the set-up, so that an enabled Undo button later can come only from the
    // recolouring.
    w->Pantalla->Undo_Reset();

    env.dialogs.answers = {platform::Answer::No};
    drag_colour(1, 2);
    EXPECT_EQ(full(2, 2), 1);
    EXPECT_TRUE(Design_Saved);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, w->Idioma.Lee(446));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);

    env.dialogs.answers = {platform::Answer::Yes};
    drag_colour(1, 2);
    EXPECT_EQ(full(2, 2), 2);
    EXPECT_EQ(full(5, 5), 2);
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 4, 4), 2);
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_EQ(Last_Colour, 2);
    EXPECT_TRUE(w->Button_Undo->isEnabled());
    EXPECT_FALSE(Design_Saved);
    // The slot dragged from stays in the palette although its stitches have moved to slot 2.
    EXPECT_TRUE(w->Paletero->table().in_use(1));
    EXPECT_FALSE(w->Picture2->isVisible());
    w->Button_Undo->click();
    EXPECT_EQ(full(2, 2), 1);
    // This stitch had colour 2 before the drag, so Undo must not turn it into 1 along with the
    // recoloured ones.
    EXPECT_EQ(full(3, 3), 2);
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 4, 4), 1);
}

TEST_F(ColoursTest, ThePopupHighlightsColoursUntilTheyAreSynchronised) {
    popup(2, 5);
    EXPECT_EQ(drawn(2), QColor(0, 128, 255));
    EXPECT_EQ(w->Paletero->Lee_Marca(2), Highlight_Mark);
    popup(1, 2);
    EXPECT_EQ(drawn(1), QColor(255, 255, 255));
    // Only slot 2 goes back; slot 1 keeps its white highlight until option 10.
    popup(2, 1); // one slot back
    EXPECT_EQ(drawn(2), QColor(0, 0, 150));
    EXPECT_EQ(w->Paletero->Lee_Marca(2), 0);
    EXPECT_EQ(drawn(1), QColor(255, 255, 255));
    popup(2, 4);
    popup(2, 10); // every slot back
    EXPECT_EQ(drawn(1), QColor(200, 0, 0));
    EXPECT_EQ(drawn(2), QColor(0, 0, 150));
    EXPECT_EQ(w->Paletero->Lee_Marca(1), 0);

    // Without a selected colour there is nothing to highlight: the fabric keeps its colour.
    const QColor fabric = drawn(0);
    // Ticking the eraser selects slot 0, which makes option 3 stop at the guard in
    // Paletero_SubMenu.
    w->Borrado->setChecked(true);
    w->Paletero_SubMenu(3);
    EXPECT_EQ(drawn(0), fabric);
}

TEST_F(ColoursTest, OptionsSixAndNineDoNothingInTheWindow) {
    popup(2, 3);
    const QColor highlighted = drawn(2);
    // Neither option has a case of its own: both fall to the default branch and reach
    // Highlight_Colour, which must change nothing.
    Q_EMIT w->Paletero->SubMenu(6);
    Q_EMIT w->Paletero->SubMenu(9);
    EXPECT_EQ(drawn(2), highlighted);
    EXPECT_EQ(w->Paletero->Lee_Marca(2), Highlight_Mark);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_TRUE(Design_Saved);
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(ColoursTest, OptionSevenOpensTheColourCardsToReplaceTheSelectedColour) {
    bool replace_dialog = false;
    // Registered first, because popup() does not return until the modal dialog is closed, and this
    // callback closes it.
    when_modal([&replace_dialog](QWidget* modal) {
        replace_dialog = qobject_cast<AddCol*>(modal) != nullptr && Replace_Mode;
        modal->close();
    });
    popup(2, 7);
    EXPECT_TRUE(replace_dialog);
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_FALSE(platform::event_loop::is_busy());
}

TEST_F(ColoursTest, DeletingTheOnlyColourLeavesNoColourAndNoUndo) {
    // Leaves slot 2 as the only colour, so that deleting it empties the palette.
    w->Paletero->Borra_color(1);
    click_colour(2);
    stroke({{3, 3}, {4, 3}});
    EXPECT_TRUE(w->Button_Undo->isEnabled());

    env.dialogs.answers = {platform::Answer::No};
    popup(2, 8);
    EXPECT_TRUE(w->Paletero->table().in_use(2));
    EXPECT_EQ(full(3, 3), 2);

    env.dialogs.answers = {platform::Answer::Yes};
    // The stroke had already cleared the flag; setting it lets the check below prove that the
    // deletion itself marks the design as changed.
    Design_Saved = true;
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(w->Paletero->table().in_use(2));
    EXPECT_TRUE(used_cells().empty());
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 0);
    EXPECT_EQ(Current_Colour, 0);
    EXPECT_EQ(Last_Colour, 0);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    EXPECT_FALSE(Design_Saved);
    EXPECT_FALSE(w->Picture2->isVisible());
    // One question for the refused deletion and one for the accepted one; the last Delete must not
    // add a third.
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].title, w->Idioma.Lee(102));

    // Nothing selected: Delete asks nothing.
    key(Qt::Key_Delete);
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
}

TEST_F(ColoursTest, RemovingUnusedColoursKeepsEveryUsedOneAndEndsUndo) {
    stroke({{3, 3}});
    click_colour(2);
    stroke({{4, 4}});
    w->Command17->click();
    EXPECT_TRUE(w->Paletero->table().in_use(1));
    EXPECT_TRUE(w->Paletero->table().in_use(2));
    EXPECT_EQ(w->Paletero->Lee_Puntos(2), 1);
    // Slot 2 was selected before the clean-up, and the selection moves to slot 1 even though both
    // colours stay.
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    EXPECT_FALSE(Design_Saved); // left as the strokes made it
    EXPECT_FALSE(w->Picture2->isVisible());

    // Without the colour's stitches, Undo cannot bring them back on an emptied slot.
    w->Pantalla->BORRA_Grafico();
    key(Qt::Key_A);
    EXPECT_FALSE(w->Paletero->table().in_use(1));
    EXPECT_FALSE(w->Paletero->table().in_use(2));
    // With both slots emptied no colour is left to select, and 0 stands for none.
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 0);
    EXPECT_EQ(Current_Colour, 0);
}

TEST_F(ColoursTest, TheStrayStitchCleanUpRunsFromItsButton) {
    draw({{10, 10}}, 2);
    key(Qt::Key_F2);
    w->Elimina_PS->click();
    EXPECT_TRUE(used_cells().empty());
    EXPECT_FALSE(Design_Saved);
    EXPECT_TRUE(w->Button_Undo->isEnabled());
    // Unlike the removal of unused colours, this clean-up can be undone.
    w->Button_Undo->click();
    EXPECT_EQ(full(10, 10), 2);
}

TEST_F(ColoursTest, TheGridLineButtonOpensItsDialogAndAppliesTheHeader) {
    // Set in the header only; the grid can show 7 later only if the dialog passes the header on,
    // even when it is simply closed.
    Current_Header.Thick_Step = 7;
    bool opened = false;
    when_modal([&opened](QWidget* modal) {
        opened = qobject_cast<Lineas_Conf*>(modal) != nullptr;
        modal->close();
    });
    key(Qt::Key_F4);
    w->Command3->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->Pantalla->linea_Paso(), 7);
    EXPECT_FALSE(platform::event_loop::is_busy());
}
