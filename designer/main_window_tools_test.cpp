/*
 * Drives the tools of the main window with mouse strokes and button clicks, then checks the grid,
 * the labels and the program state they leave behind. Each test starts from the fixture's empty 40
 * x 30 grid at zoom 10 with colour 1 current, and some open another window. A stroke passes
 * through the window's press, move and release handlers, which pick the tool from Current_Tool +
 * Current_Stitch_Kind, so a test chooses its tool before the stroke. The pipette and the re-centre
 * hand back to the pen on release.
 */
#include "designer/main_window.h"
#include "designer/main_window_test_support.h"

#include "common/program_name.h"
#include "designer/design_io.h"
#include "designer/program_state.h"
#include "formats/design_header.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

using designer::Cvd;
using designer::window_testing::Cells;

namespace {

class ToolsTest : public designer::window_testing::Window_Test {};

} // namespace

// The press resets the journal before it writes its first cell, and the moves only add to it. One
// Undo therefore takes back all three cells of the stroke but leaves 9,9, which was written before
// the reset.
TEST_F(ToolsTest, PenStrokeIsOneUndoStep) {
    w->Pantalla->ADD_Punto_FAST(1, 9, 9, 2); // an earlier operation in the journal
    stroke({{3, 3}, {4, 3}, {5, 4}});
    EXPECT_EQ(used_cells(), (Cells{{3, 3}, {4, 3}, {5, 4}, {9, 9}}));
    EXPECT_EQ(full(4, 3), 1);
    EXPECT_TRUE(w->Button_Undo->isEnabled());
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("5 , 4"));
    w->Button_Undo->click();
    EXPECT_EQ(used_cells(), (Cells{{9, 9}}));
    w->Button_Undo->click(); // a second Undo redoes the stroke
    EXPECT_EQ(used_cells().size(), 4u);
}

// The stitch kinds of a cell are stored apart: after a stroke in kind 6, reading kind 1 at the
// same cell still gives 0.
TEST_F(ToolsTest, PenWritesTheChosenStitchKind) {
    w->Puntada[6]->click();
    EXPECT_EQ(designer::Current_Stitch_Kind, 6);
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
    stroke({{2, 2}, {2, 3}});
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 2, 2), 1);
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 2, 3), 1);
    EXPECT_EQ(full(2, 2), 0);
}

// The press ticks the eraser box before the pen runs, so even the first cell, 3,3, is written with
// colour 0. The release unticks it after the tool has finished. Cell 4,3 loses its full cross but
// still counts as used because of its stitch of kind 6.
TEST_F(ToolsTest, RightButtonErasesForItsStrokeOnly) {
    stroke({{3, 3}, {4, 3}, {5, 3}});
    w->Pantalla->ADD_Punto_FAST(6, 4, 3, 2);
    press(3, 3, Qt::RightButton);
    EXPECT_TRUE(w->Borrado->isChecked());
    EXPECT_EQ(designer::Current_Colour, 0);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 0);
    move(4, 3, Qt::RightButton);
    release(4, 3, Qt::RightButton);
    EXPECT_FALSE(w->Borrado->isChecked());
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 1);
    EXPECT_EQ(used_cells(), (Cells{{4, 3}, {5, 3}}));
    EXPECT_EQ(w->Pantalla->Lee_Punto(6, 4, 3), 2); // the pen erased the full cross only

    // With the eraser ticked before the press, the release still unticks it.
    w->Borrado->setChecked(true);
    stroke({{5, 3}}, Qt::RightButton);
    EXPECT_FALSE(w->Borrado->isChecked());
    EXPECT_EQ(designer::Current_Colour, designer::Last_Colour);
}

// With no move in between, the shapes work from the press position alone. The line then has no
// length and writes nothing, while the rectangle and the ellipse, filled or not, write the one
// cell.
TEST_F(ToolsTest, OneCellPressAndReleaseWithTheShapes) {
    struct Case {
        int pinta;
        bool filled;
        Cells cells;
    };
    for (const Case& c : {Case{3, false, {}}, Case{2, false, {{6, 7}}}, Case{2, true, {{6, 7}}},
                          Case{4, false, {{6, 7}}}, Case{4, true, {{6, 7}}}}) {
        SCOPED_TRACE(testing::Message() << c.pinta << (c.filled ? " filled" : ""));
        w->Pantalla->set_Ancho(40); // empties the grid
        w->Relleno->setChecked(c.filled);
        w->Pinta[static_cast<std::size_t>(c.pinta)]->click();
        // Steps of ten leave room for the stitch kind, 1 to 9, in the sum that selects the
        // handler: the rectangle is 20, and with kind 3 the sum is 23.
        EXPECT_EQ(designer::Current_Tool, 10 * c.pinta);
        stroke({{6, 7}});
        EXPECT_EQ(used_cells(), c.cells);
        EXPECT_EQ(w->Textxy->text(), QStringLiteral("6 , 7"));
    }
}

// The filled square from 2,2 to 4,4 gives 3 x 3 = 9 full crosses although kind 3 is chosen,
// because plot_full_cross passes kind 1. The right-button line along row 3 writes colour 0 by the
// same route; that also empties the half of kind 4 at 3,3 but leaves the stitch of kind 7.
TEST_F(ToolsTest, ShapesAreFullCrossesAndTheRightButtonClearsCrossesAndHalves) {
    w->Puntada[3]->click(); // a half-stitch kind: shapes ignore it
    w->Pinta[2]->click();
    w->Relleno->setChecked(true);
    stroke({{2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(used_cells().size(), 9u);
    EXPECT_EQ(full(3, 3), 1);
    w->Pantalla->ADD_Punto_FAST(4, 3, 3, 2); // a half of another colour
    w->Pantalla->ADD_Punto_FAST(7, 3, 3, 2); // and a line
    w->Pinta[3]->click();
    stroke({{2, 3}, {4, 3}}, Qt::RightButton);
    EXPECT_TRUE(w->Pantalla->Punto_Free(2, 3));
    EXPECT_EQ(w->Pantalla->Lee_Punto(4, 3, 3), 0);
    EXPECT_EQ(w->Pantalla->Lee_Punto(3, 3, 3), 0);
    EXPECT_EQ(w->Pantalla->Lee_Punto(7, 3, 3), 2);
    EXPECT_EQ(full(2, 2), 1);
}

// From 1,1 to 5,3 the line climbs half a row per column. Column 2 falls on 1.5 and goes to row 2,
// column 4 falls on 2.5 and goes to row 2 as well, since ties go to the even row. Rounding halves
// up would put column 4 on row 3.
TEST_F(ToolsTest, LineGoesToTheNearestRowsWithHalvesToEven) {
    w->Pinta[3]->click();
    stroke({{1, 1}, {3, 2}, {5, 3}});
    EXPECT_EQ(used_cells(), (Cells{{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}));
    w->Button_Undo->click();
    EXPECT_TRUE(used_cells().empty());
    stroke({{5, 3}, {1, 1}}); // reversed
    EXPECT_EQ(used_cells(), (Cells{{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}));
}

// Until the release only the preview changes and the grid stays empty. The rectangle's label adds
// the distance from the start, 14 - 10 = 4 and 9 - 7 = 2; the ellipse's label shows start minus
// current cell, hence -4 and -2.
TEST_F(ToolsTest, DragsShowPreviewsAndTheirLabels) {
    w->Pinta[2]->click();
    press(10, 7);
    EXPECT_TRUE(w->Pantalla->preview(grid::Pantalla::Preview::Line1).visible);
    move(14, 9);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("14 , 9 (4,2)"));
    EXPECT_TRUE(used_cells().empty());
    release(14, 9);
    EXPECT_FALSE(w->Pantalla->preview(grid::Pantalla::Preview::Line1).visible);
    // 15 cells less the 3 inside the outline.
    EXPECT_EQ(used_cells().size(), 12u); // the outline of 5 x 3 cells

    w->Pinta[4]->click();
    press(10, 7);
    EXPECT_TRUE(w->Pantalla->preview(grid::Pantalla::Preview::Shape2).visible);
    move(13, 8); // the grid reports a move only into another cell than the last one
    move(14, 9);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("-4 , -2"));
    release(14, 9);
    EXPECT_FALSE(w->Pantalla->preview(grid::Pantalla::Preview::Shape2).visible);

    w->Pinta[3]->click();
    press(10, 7);
    // Reported even though the press was in this very cell, because the last move ended at 14,9.
    // The added (0,0) shows that the line tool handled it, as the press alone sets the plain cell
    // label.
    move(10, 7);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("10 , 7 (0,0)"));
    move(11, 7);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("11 , 7 (1,0)"));
    release(11, 7);

    // A move with no button held only follows the pointer.
    const Cells before = used_cells();
    move(20, 20, Qt::NoButton);
    EXPECT_EQ(w->Textxy->text(), QStringLiteral("20 , 20"));
    EXPECT_EQ(used_cells(), before);
}

// The zoom runs from 2 to 20, and a button goes off on the click that reaches its limit, not on
// the one after. Start_Zoom in the header follows each change, so the settings saved on closing
// hold the current zoom.
TEST_F(ToolsTest, ZoomStopsAtItsLimitsAndDisablesItsButton) {
    open(40, 30, 7);
    while (w->Pantalla->Zoom() > 3) w->Zoom[0]->click();
    EXPECT_TRUE(w->Zoom[0]->isEnabled());
    w->Zoom[0]->click();
    EXPECT_EQ(w->Pantalla->Zoom(), 2);
    EXPECT_FALSE(w->Zoom[0]->isEnabled());
    EXPECT_EQ(designer::Current_Header.Start_Zoom, 2);
    EXPECT_EQ(w->TextAidaxy->text(), QStringLiteral("40,30 Z=2"));
    while (w->Pantalla->Zoom() < 19) w->Zoom[1]->click();
    EXPECT_TRUE(w->Zoom[0]->isEnabled());
    EXPECT_TRUE(w->Zoom[1]->isEnabled());
    w->Zoom[1]->click();
    EXPECT_EQ(w->Pantalla->Zoom(), 20);
    EXPECT_FALSE(w->Zoom[1]->isEnabled());
    EXPECT_EQ(designer::Current_Header.Start_Zoom, 20);
    w->Autocentrado->setChecked(true);
    w->Zoom_Click(0);
    EXPECT_FALSE(w->Autocentrado->isChecked());
}

// Each palette mark holds the stitch kind that uses the colour: the full cross marks slot 2 with
// 1, the stitch of kind 8 marks slot 1 with 8. Every press or move clears the old marks first, but
// only the press sets Picked_Colour.
TEST_F(ToolsTest, PipetteMarksTheColoursOfACellAndOffersItsFullCross) {
    w->Pantalla->ADD_Punto_FAST(1, 4, 4, 2);
    w->Pantalla->ADD_Punto_FAST(8, 4, 4, 1);
    w->Pipeta->setChecked(true);
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pipette);
    press(4, 4);
    EXPECT_EQ(designer::Picked_Colour, 2);
    EXPECT_EQ(w->Paletero->Lee_Marca(2), 1);
    EXPECT_EQ(w->Paletero->Lee_Marca(1), 8);
    move(5, 5); // an empty cell: the marks go, the picked colour stays
    EXPECT_EQ(w->Paletero->Lee_Marca(2), 0);
    EXPECT_EQ(designer::Picked_Colour, 2);
    release(5, 5);
    EXPECT_FALSE(w->Pipeta->isChecked());
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
    EXPECT_TRUE(w->Pinta[0]->isChecked());
    EXPECT_EQ(designer::Current_Colour, 1); // taken over only by Select_Picked_Colour
    w->Select_Picked_Colour();
    EXPECT_EQ(designer::Current_Colour, 2);
    EXPECT_EQ(designer::Last_Colour, 2);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 2);

    // A press on an empty cell does replace the picked colour, with 0, unlike the move onto one
    // above.
    w->Pipeta->setChecked(true);
    stroke({{9, 9}});
    EXPECT_EQ(designer::Picked_Colour, 0);
    for (int slot = 1; slot <= 126; ++slot) EXPECT_EQ(w->Paletero->Lee_Marca(slot), 0) << slot;
}

// The eraser makes colour 0 current while Last_Colour keeps 1 for its return. Selecting with
// nothing picked must leave both, and the ticked box, as they are.
TEST_F(ToolsTest, SelectPickedColourWithNothingPickedChangesNothing) {
    w->Borrado->setChecked(true);
    w->Select_Picked_Colour();
    EXPECT_EQ(designer::Current_Colour, 0);
    EXPECT_EQ(designer::Last_Colour, 1);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 0);
    EXPECT_TRUE(w->Borrado->isChecked());
}

// Each scroll bar change could redraw the grid, so recentre_on switches the grid inactive around
// both and refreshes once at the end. The tool has no press or move handler, so the stroke writes
// no stitches.
TEST_F(ToolsTest, RecentreCentresOnTheReleasedCellWithOneRedraw) {
    w->Autocentrado->setChecked(true);
    EXPECT_EQ(designer::Current_Tool, designer::tool::Recentre);
    QSignalSpy redraws(w->Pantalla, &grid::Pantalla::Ocupado);
    stroke({{7, 8}});
    EXPECT_EQ(w->Pantalla->CentroX(), 7);
    EXPECT_EQ(w->Pantalla->CentroY(), 8);
    EXPECT_EQ(w->HS->value(), 7);
    EXPECT_EQ(w->VS->value(), 8);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_FALSE(w->Autocentrado->isChecked());
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
    EXPECT_TRUE(used_cells().empty());
}

// A million cells are written without drawing, then one Refresh shows them. Emitting the grid's
// signals directly lets the drag run from corner to corner without both cells being on screen.
TEST_F(ToolsTest, AWholeGridRectangleRedrawsOnce) {
    open(1000, 1000, 7);
    w->Pinta[2]->click();
    w->Relleno->setChecked(true);
    QSignalSpy redraws(w->Pantalla, &grid::Pantalla::Ocupado);
    Q_EMIT w->Pantalla->MouseDown(1, 0, 1, 1);
    Q_EMIT w->Pantalla->MouseMove(1, 0, 1000, 1000);
    Q_EMIT w->Pantalla->MouseUp(1, 0, 1000, 1000);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(full(1, 1), 1);
    EXPECT_EQ(full(1000, 1000), 1);
    EXPECT_EQ(full(500, 731), 1);
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_FALSE(platform::event_loop::is_busy());
}

// Right-button strokes rely on this behaviour, as the press and release handlers only tick and
// untick this box.
TEST_F(ToolsTest, TheEraserBoxSelectsNoColourAndGivesTheLastOneBack) {
    w->Borrado->click();
    EXPECT_EQ(designer::Current_Colour, 0);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 0);
    w->Borrado->click();
    EXPECT_EQ(designer::Current_Colour, 1);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 1);
}

// Copy and cut share one tool, and end_block_selection looks at the boxes on release to tell them
// apart. Changing the side panel has to clear the box as well as bring back the pen.
TEST_F(ToolsTest, SwitchingSidePanelsEndsTheToolBoxesAndKeepsThePen) {
    w->Menu_Lateral[0]->click();
    EXPECT_TRUE(w->MMINI[0]->isVisible());
    EXPECT_FALSE(w->MMINI[3]->isVisible());
    w->Check2->click();
    EXPECT_EQ(designer::Current_Tool, designer::tool::Copy_Cut);
    w->Check1->click(); // copy and cut exclude each other
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(designer::Current_Tool, designer::tool::Copy_Cut);
    w->Check1->setChecked(false);
    w->Check2->click();
    w->Menu_Lateral[1]->click();
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->MMINI[1]->isVisible());
    EXPECT_TRUE(w->Pinta[0]->isChecked());
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
    w->Pipeta->click();
    w->Menu_Lateral[2]->click();
    EXPECT_FALSE(w->Pipeta->isChecked());
    EXPECT_EQ(designer::Current_Tool, designer::tool::Pen);
}

TEST_F(ToolsTest, ClosingAsksAboutUnsavedChangesAndAlwaysSavesTheSettings) {
    stroke({{2, 2}});
    env.dialogs.answers.push_back(platform::Answer::No);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_FALSE(env.dialogs.messages[0].text.contains(QStringLiteral("##")));
    EXPECT_TRUE(platform::files::exists(designer::Settings_File_Path()));

    // Removed so that the record read below can only come from the second close, not from open().
    // One zoom click takes 10 to 11, which that record must show.
    platform::files::remove(designer::Settings_File_Path());
    w->Zoom[1]->click();
    env.dialogs.answers.push_back(platform::Answer::Yes);
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    const formats::Design_Header saved = formats::decode_design_header(
        platform::files::read_all(designer::Settings_File_Path()).value_or(QByteArray()));
    EXPECT_EQ(saved.Start_Zoom, 11);
    EXPECT_EQ(saved.Colours[1].Codigo, QStringLiteral("321"));

    // Nothing unsaved: no question.
    open(40, 30, 10);
    // The earlier question is still recorded and would spoil the check for no messages.
    env.dialogs.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(env.dialogs.messages.empty());
}

// The grid's background takes the window width less 125. At 129 the layout is skipped and the 175
// from width 300 stays; at 130 it runs again and gives 5. The grid itself is 17 narrower, which
// would be -12 there, so its width stops at 0.
TEST_F(ToolsTest, NarrowWindowsKeepTheLastLayout) {
    w->resize(300, 400);
    EXPECT_EQ(w->Fondo->width(), 300 - 125);
    w->resize(129, 400);
    EXPECT_EQ(w->Fondo->width(), 300 - 125);
    EXPECT_EQ(w->Pantalla->width(), 300 - 125 - 17);
    w->resize(130, 400);
    EXPECT_EQ(w->Fondo->width(), 5);
    EXPECT_EQ(w->Pantalla->width(), 0);
    EXPECT_EQ(w->Centrar->x(), 0);
    EXPECT_EQ(w->Pantalla->height(), 400 - 87 - 17);
    EXPECT_EQ(w->Paletero->width(), 130);
    EXPECT_EQ(w->Menu->x(), 130 - 87);
}
