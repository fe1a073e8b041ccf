/*
 * Drives a real editor window with mouse and key events and checks the result on the canvas, in
 * the program-wide frame state and in the files written. Constructing the window loads the kept
 * palette and the command-line frame, so a test prepares these before open_window. Message and
 * file dialogs take their replies from queues in env.dialogs, which have to be filled before the
 * click that opens them; true modal windows are handled by a timer set beforehand. Canvas cells
 * count from the piece shown, while Grid cells count from the whole frame, so the same stitch can
 * have two positions.
 */
#include "formats/motif_file.h"
#include "formats/palette_file.h"
#include "frames/frame_editor.h"
#include "frames/frame_measures.h"
#include "frames/frame_model.h"
#include "frames/frames_test_support.h"
#include "grid/pantalla.h"
#include "grid/sheet_mouse_test_support.h"
#include "palette/colour_sheet.h"
#include "palette/paletero.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace frames;
using frames::testing::colour;
using platform::Answer;
namespace word = formats::frame_word;

namespace {

// Joins the test environment of Frames_Test with the cell-based mouse helpers of Sheet_Mouse.
// Those helpers act on the control that mouse_control returns, which exists only once open_window
// has run.
class EditorTest : public frames::testing::Frames_Test, public grid::testing::Sheet_Mouse {
protected:
    grid::Pantalla& mouse_control() override { return *w->Pantalla; }

    // `window` owns the editor; `w` is a plain pointer to the same object and must not be used
    // after `window` is reset.
    std::unique_ptr<Marcos> window;
    Marcos* w = nullptr;

    // The base class comes first because it sets up the environment whose paths are used here. The
    // file has to exist before the window does, since loading the window reads it.
    void SetUp() override {
        Frames_Test::SetUp();
        // The palette of the last run: two colours.
        formats::Palette_File palette{};
        palette[1] = colour(QStringLiteral("321"), 200);
        palette[2] = colour(QStringLiteral("820"), 0, 0, 150);
        platform::testing::write_file(env.path(QStringLiteral("entorno/pal_marco.tmp")),
                                      formats::write_palette_file(palette));
    }
    // The frame is marked saved so that a test ending with unsaved stitches leaves nothing to ask
    // about. The window goes before the base class takes down the environment it works in; a test
    // that never opened one skips this.
    void TearDown() override {
        if (window) {
            Frame_Saved = true;
            window.reset();
        }
        Frames_Test::TearDown();
    }

    void open_window() {
        window = std::make_unique<Marcos>();
        w = window.get();
        platform::testing::show_active(*w);
    }

    // Goes through a real click on the palette sheet, so the choice also reaches Current_Colour
    // through the window's own connections.
    void click_colour(int slot) {
        QTest::mouseClick(w->Paletero->sheet(), Qt::LeftButton, {},
                          w->Paletero->button_rect(slot).center());
    }
    // Reads the colour slot from the canvas, 0 meaning no stitch. Stitches drawn on a side reach
    // Grid only when the piece is stored, so checks on Grid need a change of piece or another
    // storing command first.
    int stitch(int kind, int x, int y) { return w->Pantalla->Lee_Punto(kind, x, y); }

    // Runs `step` on the modal window that the next action opens.
    static void when_modal(std::function<void(QWidget*)> step) {
        // The timer fires in the event loop of the modal window, because exec blocks the click
        // that opened it. Hence the call must come before that click, and `step` must close the
        // window or the click never returns. The function is moved into the lambda because it runs
        // after this call has ended.
        QTimer::singleShot(0, [step = std::move(step)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            step(modal);
        });
    }

    QString frame_path(const char* name) const {
        return env.path(QStringLiteral("marcos/") + QString::fromLatin1(name));
    }
    // A frame file of corner W x H with colour "550" (slot 1) at the given cells and kinds.
    void write_frame(const char* name, int W, int H,
                     const std::vector<std::array<int, 3>>& stitches) const {
        formats::Frame_File file;
        file.Header[word::Corner_Width] = static_cast<std::int16_t>(W);
        file.Header[word::Corner_Height] = static_cast<std::int16_t>(H);
        file.Colours[1] = colour(QStringLiteral("550"), 90, 20, 120);
        // Cells are frame cells: with a corner 60 wide, x = 70 lies in the tenth column of the
        // horizontal side.
        for (const auto& [kind, x, y] : stitches) file.Grid.set(kind, x, y, 1);
        ASSERT_EQ(formats::save_frame_file(frame_path(name), file), 0);
    }
};

} // namespace

TEST_F(EditorTest, TheFirstStartShowsAnEmptyCornerOfTwentyFiveAtZoomFourteen) {
    // Removes the palette that SetUp wrote, to get a start with no earlier run.
    QFile::remove(env.path(QStringLiteral("entorno/pal_marco.tmp")));
    open_window();
    EXPECT_EQ(w->TextAidaxy->text(), QStringLiteral("25,25 Z=14"));
    EXPECT_EQ(w->Pantalla->Ancho(), 25);
    EXPECT_EQ(w->Pantalla->Alto(), 25);
    EXPECT_EQ(w->Pantalla->Zoom(), 14);
    // Half of 25, with the fraction dropped.
    EXPECT_EQ(w->Pantalla->CentroX(), 12);
    EXPECT_EQ(w->Paletero->Numero_Colores(), 0);
    EXPECT_EQ(Current_Colour, 0);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->Check1->isEnabled());
    EXPECT_TRUE(w->Check1->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    EXPECT_TRUE(w->Parte[0]->isChecked());
    EXPECT_TRUE(w->Puntada[1]->isChecked());
    EXPECT_EQ(w->Pantalla->Lee_PAL_R(0), 255);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tramesol, diseño de marcos"));
    EXPECT_EQ(w->Zoom[1]->toolTip(), QStringLiteral("Acercar [NUM +]"));
    for (QWidget* child : w->findChildren<QWidget*>())
        EXPECT_FALSE(child->toolTip().contains(QStringLiteral("##")))
            << child->toolTip().toStdString();
    EXPECT_EQ(w->size(), QSize(Marcos::Window_Width, Marcos::Window_Height));
}

TEST_F(EditorTest, ThePaletteOfTheLastRunComesBackAndIsKeptForTheNext) {
    open_window();
    EXPECT_EQ(w->Paletero->Numero_Colores(), 2);
    EXPECT_EQ(w->Paletero->Color_Seleccionado(), 1);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_EQ(w->Pantalla->Lee_PAL_R(1), 200);
    EXPECT_EQ(w->Pantalla->Lee_PAL_B(2), 150);

    // Slot 2 must keep its place after slot 1 is emptied: the kept file has a gap and is not
    // closed up. Nothing was painted, so closing asks no question.
    w->Paletero->Borra_color(1);
    w->close();
    const formats::Palette_File kept = formats::read_palette_file(
        platform::files::read_all(env.path(QStringLiteral("entorno/pal_marco.tmp"))).value());
    EXPECT_FALSE(kept[1].in_use());
    EXPECT_EQ(kept[2].Codigo, QStringLiteral("820"));
}

TEST_F(EditorTest, PaintingOnASquareCornerMirrorsAcrossItsDiagonal) {
    open_window();
    QTest::mouseClick(w->Puntada[2], Qt::LeftButton);
    // The mirror swaps x and y and also turns the stitch kind: kind 2 at (3, 7) comes with kind 5
    // at (7, 3).
    click(3, 7);
    EXPECT_EQ(stitch(2, 3, 7), 1);
    EXPECT_EQ(stitch(5, 7, 3), 1);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("3 , 7"));
    EXPECT_FALSE(Frame_Saved);
    EXPECT_TRUE(w->Button_Undo->isEnabled());

    // A stroke over several cells, in the second colour, with an edge line.
    click_colour(2);
    EXPECT_EQ(Current_Colour, 2);
    QTest::mouseClick(w->Puntada[6], Qt::LeftButton);
    press(10, 1);
    move(11, 1);
    move(12, 1);
    release(12, 1);
    // Row 1, columns 10 to 12, mirrors to column 1, rows 10 to 12, and kind 6 becomes kind 7. All
    // cells between press and release must be covered.
    for (int x : {10, 11, 12}) {
        EXPECT_EQ(stitch(6, x, 1), 2) << x;
        EXPECT_EQ(stitch(7, 1, x), 2) << x;
    }

    // Symmetric drawing off: nothing is mirrored.
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    EXPECT_FALSE(w->Symmetric_Drawing());
    QTest::mouseClick(w->Puntada[1], Qt::LeftButton);
    click(20, 2);
    EXPECT_EQ(stitch(1, 20, 2), 2);
    // With mirroring on, the stitch at (20, 2) would also have appeared here.
    EXPECT_EQ(stitch(1, 2, 20), 0);
}

TEST_F(EditorTest, ASideShowsItsOwnCellsWithoutMirrorAndGoesBackIntoTheGrid) {
    open_window();
    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    EXPECT_EQ(w->Current_Part(), 1);
    EXPECT_EQ(w->Pantalla->Ancho(), 75);
    EXPECT_EQ(w->Pantalla->Alto(), 25);
    EXPECT_FALSE(w->Check1->isVisible());
    EXPECT_TRUE(w->Command3->isVisible());

    // The last column of the side's canvas: far to the right, out of view until scrolled.
    w->HS->setValue(70);
    click(75, 3);
    click(3, 7);
    EXPECT_EQ(stitch(1, 75, 3), 1);
    // Where the mirror of (3, 7) would fall; a side is drawn without it although symmetric drawing
    // is still on.
    EXPECT_EQ(stitch(1, 7, 3), 0);
    EXPECT_TRUE(w->Button_Undo->isEnabled());

    QTest::mouseClick(w->Parte[0], Qt::LeftButton);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    // Going back to the corner stored the side. The side begins after the 25 columns of the
    // corner, so canvas column 75 is frame column 100 and canvas column 3 is frame column 28.
    EXPECT_EQ(Grid.at(1, 100, 3), 1);
    EXPECT_EQ(Grid.at(1, 28, 7), 1);
    EXPECT_EQ(w->TextAidaxy->text(), QStringLiteral("75 <> 0"));
    EXPECT_TRUE(w->Check1->isVisible());
    EXPECT_EQ(w->Pantalla->Ancho(), 25);
    // The same canvas position now shows a corner cell, so the side's stitch must not be left
    // behind on the canvas.
    EXPECT_EQ(stitch(1, 3, 7), 0);
}

TEST_F(EditorTest, TheRightButtonErasesForOneStroke) {
    open_window();
    click(5, 5);
    ASSERT_EQ(stitch(1, 5, 5), 1);
    // Erasing is painting with colour 0. The press switches Current_Colour to 0 and the release
    // over the canvas brings back slot 1.
    click(5, 5, Qt::RightButton);
    EXPECT_EQ(stitch(1, 5, 5), 0);
    EXPECT_EQ(stitch(1, 5, 5), 0);
    EXPECT_EQ(Current_Colour, 1);

    // Released outside the canvas, the stroke goes on erasing until a colour is chosen.
    press(6, 6, Qt::RightButton);
    QTest::mouseRelease(&hoja(), Qt::RightButton, Qt::NoModifier, QPoint(500, 390));
    EXPECT_EQ(Current_Colour, 0);
    click_colour(2);
    EXPECT_EQ(Current_Colour, 2);
}

TEST_F(EditorTest, UndoTakesBackTheLastStrokeAndASecondUndoRedoesIt) {
    open_window();
    // Without mirroring, a stroke changes just the cells it passes over.
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    click(4, 4);
    press(8, 8);
    move(9, 8);
    release(9, 8);
    // Press, move and release form one undo step, so both cells of the last stroke go while the
    // earlier stroke at (4, 4) stays.
    QTest::mouseClick(w->Button_Undo, Qt::LeftButton);
    EXPECT_EQ(stitch(1, 8, 8), 0);
    EXPECT_EQ(stitch(1, 9, 8), 0);
    EXPECT_EQ(stitch(1, 4, 4), 1);
    QTest::mouseClick(w->Button_Undo, Qt::LeftButton);
    EXPECT_EQ(stitch(1, 8, 8), 1);
    EXPECT_EQ(stitch(1, 9, 8), 1);
}

TEST_F(EditorTest, TheKeypadZoomsWithinTwoToTwenty) {
    open_window();
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 15);
    EXPECT_EQ(w->TextAidaxy->text(), QStringLiteral("25,25 Z=15"));
    // Ten steps from 15 would give 25; the zoom stops at 20 and the button for zooming in goes
    // off.
    for (int i = 0; i < 10; ++i) QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 20);
    EXPECT_FALSE(w->Zoom[1]->isEnabled());
    // Sent to the palette with Shift held: the zoom keys work wherever the focus is in this case,
    // and the modifier does not stop them. Twenty steps down from 20 end at 2.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w->Paletero, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->Pantalla->Zoom(), 2);
    EXPECT_FALSE(w->Zoom[0]->isEnabled());
    EXPECT_TRUE(w->Zoom[1]->isEnabled());
    // The plus key of the main keyboard is no zoom key.
    QTest::keyClick(w, Qt::Key_Plus);
    EXPECT_EQ(w->Pantalla->Zoom(), 2);
}

TEST_F(EditorTest, OpeningAFrameShowsItsCornerCentredWithItsColours) {
    write_frame("ancho.mrk", 60, 40, {{1, 1, 1}, {2, 60, 40}, {1, 70, 5}});
    open_window();
    click(3, 3); // unsaved now
    // Answers the question about unsaved changes. After Cancel no file dialog may be requested and
    // the stitch must still be there.
    env.dialogs.answers.push_back(Answer::Cancel);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_TRUE(env.dialogs.file_requests.empty());
    EXPECT_EQ(stitch(1, 3, 3), 1);

    // Opening starts from a side this time, to check that the corner comes back on show. The frame
    // is still unsaved, so the question needs its own answer before the file is chosen.
    QTest::mouseClick(w->Parte[2], Qt::LeftButton);
    env.dialogs.answers.push_back(Answer::Ok);
    env.dialogs.files.push_back(frame_path("ancho.mrk"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.file_requests.size(), 1u);
    const platform::File_Request& request = env.dialogs.file_requests[0];
    EXPECT_EQ(request.initial_folder, env.path(QStringLiteral("marcos/")));
    EXPECT_EQ(request.filter, QStringLiteral("Marcos (*.mrk)|*.mrk|Motivos (*.mmk)|*.mmk"));
    EXPECT_TRUE(request.initial_name.isEmpty());

    EXPECT_EQ(w->Current_Part(), 0);
    EXPECT_TRUE(w->Parte[0]->isChecked());
    EXPECT_EQ(Corner_Width, 60);
    EXPECT_EQ(w->Pantalla->Ancho(), 60);
    EXPECT_EQ(w->Pantalla->Alto(), 40);
    // Half of the new width of 60, which the scroll bar below has to agree with.
    EXPECT_EQ(w->Pantalla->CentroX(), 30);
    EXPECT_EQ(w->HS->maximum(), 60);
    EXPECT_EQ(w->HS->value(), 30);
    EXPECT_EQ(stitch(1, 1, 1), 1);
    EXPECT_EQ(stitch(2, 60, 40), 1);
    EXPECT_EQ(stitch(1, 3, 3), 0);
    EXPECT_EQ(w->Paletero->Pal_Codigo(1), QStringLiteral("550"));
    EXPECT_EQ(w->Pantalla->Lee_PAL_B(1), 120);
    EXPECT_EQ(Current_Colour, 1);
    EXPECT_TRUE(Frame_Saved);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    // Not square: no symmetric drawing.
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check1->isEnabled());
}

TEST_F(EditorTest, AFileOfAnotherKindEmptiesTheFrameAndAnUnreadableOneChangesNothing) {
    open_window();
    click(5, 5);
    // Set by hand so that the open command goes straight to the file dialog without asking.
    Frame_Saved = true;
    platform::testing::write_file(frame_path("notas.txt"), "texto");
    env.dialogs.files.push_back(frame_path("notas.txt"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Both the canvas and the grid are emptied, while the measures and the palette stay. This
    // counts as a successful open, so no message appears.
    EXPECT_EQ(stitch(1, 5, 5), 0);
    EXPECT_EQ(Grid.at(1, 5, 5), 0);
    EXPECT_EQ(w->Pantalla->Ancho(), 25);
    EXPECT_EQ(w->Paletero->Numero_Colores(), 2);
    EXPECT_TRUE(env.dialogs.messages.empty());

    click(6, 6);
    Frame_Saved = true;
    // This file was never written, so reading it fails. The stitch at (6, 6) is on the canvas
    // alone and survives because the failure returns before the canvas is cleared.
    env.dialogs.files.push_back(frame_path("perdido.mrk"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Archivo no leído"));
    EXPECT_TRUE(env.dialogs.messages[0].text.endsWith(frame_path("perdido.mrk")));
    EXPECT_EQ(stitch(1, 6, 6), 1);
    EXPECT_EQ(w->Paletero->Numero_Colores(), 2);
    EXPECT_FALSE(QFile::exists(frame_path("perdido.mrk")));
}

TEST_F(EditorTest, SavingStoresThePieceShownAndNeverOffersAMotifsName) {
    formats::Motif_File motif;
    motif.Colours[1] = colour(QStringLiteral("310"), 10, 10, 10);
    motif.Stitches = {{2, 2, 1, 1}};
    ASSERT_EQ(formats::save_motif_file(env.path(QStringLiteral("motivos/flor.mmk")), motif), 0);
    open_window();
    env.dialogs.files.push_back(env.path(QStringLiteral("motivos/flor.mmk")));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(stitch(1, 3, 3), 1);
    EXPECT_EQ(w->Paletero->Pal_Codigo(1), QStringLiteral("310"));

    // The side is on the canvas when save is clicked, so its stitch gets into the file only if
    // saving stores the piece first.
    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    click(1, 1);
    env.dialogs.files.push_back(frame_path("flor.mrk"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.file_requests.size(), 2u);
    const platform::File_Request& request = env.dialogs.file_requests[1];
    // The dialog name was the motif's .mmk path, which the save command clears before making its
    // request.
    EXPECT_TRUE(request.initial_name.isEmpty());
    EXPECT_EQ(request.filter, QStringLiteral("Marcos (*.mrk)|*.mrk"));
    EXPECT_TRUE(request.confirm_overwrite);
    EXPECT_EQ(w->Current_Part(), 0);
    EXPECT_TRUE(Frame_Saved);
    const formats::Frame_File file = formats::load_frame_file(frame_path("flor.mrk")).value();
    EXPECT_EQ(file.Grid.at(1, 3, 3), 1);
    // Canvas cell (1, 1) of the side, after the 25 corner columns. Together with the motif's
    // stitch at (3, 3) it makes the two stitches counted for slot 1 below.
    EXPECT_EQ(file.Grid.at(1, 26, 1), 1);
    EXPECT_EQ(file.Colours[1].Puntos, 2);
    EXPECT_EQ(file.Header[word::Horizontal_Side_Length], 1);

    // The next save offers the frame's name; a failed one says so and keeps the frame unsaved.
    click(9, 9);
    // Makes saving fail with error 61, the number expected in the message. It is set back to 0
    // right after the click so that later writes work again.
    platform::files::fail_saves_with(61);
    env.dialogs.files.push_back(frame_path("flor.mrk"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    platform::files::fail_saves_with(0);
    EXPECT_EQ(env.dialogs.file_requests.back().initial_name, frame_path("flor.mrk"));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QStringLiteral("No se ha podido guardar el marco (61)"));
    EXPECT_FALSE(Frame_Saved);
    // The earlier file must still be readable and without the new stitch after the failed save.
    EXPECT_EQ(formats::load_frame_file(frame_path("flor.mrk")).value().Grid.at(1, 9, 9), 0);
}

TEST_F(EditorTest, TheSideCopyNeedsASquareCornerAndAConfirmation) {
    // With a corner of 20, frame cell (45, 7) is column 25 of the horizontal side. Kind 2 at (20,
    // 1) sits in the last corner column and is expected to be copied as well, as kind 5 at (1,
    // 20).
    write_frame("cuadro.mrk", 20, 20, {{2, 20, 1}, {1, 45, 7}});
    write_frame("oblongo.mrk", 20, 30, {});
    open_window();
    ASSERT_TRUE(w->Open_File(frame_path("oblongo.mrk")));
    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::Information);

    ASSERT_TRUE(w->Open_File(frame_path("cuadro.mrk")));
    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    env.dialogs.answers.push_back(Answer::Cancel);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(Grid.at(5, 1, 20), 0);

    click(2, 2); // canvas cell (2, 2) is frame cell (22, 2)
    env.dialogs.answers.push_back(Answer::Ok);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // The refusal for the oblong corner, the cancelled question and the accepted one. Open_File
    // itself asks nothing.
    EXPECT_EQ(env.dialogs.messages.size(), 3u);
    EXPECT_EQ(Grid.at(5, 1, 20), 1);
    EXPECT_EQ(Grid.at(1, 7, 45), 1);
    EXPECT_EQ(Grid.at(1, 2, 22), 1);
    EXPECT_FALSE(w->Button_Undo->isEnabled());
    EXPECT_EQ(w->Current_Part(), 1);
    QTest::mouseClick(w->Parte[2], Qt::LeftButton);
    // Frame cell (7, 45) less the 20 corner rows: the copy made in the grid shows up when the
    // other side is put on the canvas.
    EXPECT_EQ(stitch(1, 7, 25), 1);
}

TEST_F(EditorTest, ClosingAnUnsavedFrameAsksFirst) {
    open_window();
    click(2, 2);
    env.dialogs.answers.push_back(Answer::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    // The second button, Cancel, is the default, so closing by habit does not drop the frame.
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    env.dialogs.answers.push_back(Answer::Ok);
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(EditorTest, TheMarkToolMarksTheColoursOfOneCellForOneStroke) {
    open_window();
    // Mirroring is off so that the cell gets exactly the two stitches placed below: kind 2 in slot
    // 1 and kind 8 in slot 2. Different kinds share one cell.
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    QTest::mouseClick(w->Puntada[2], Qt::LeftButton);
    click(4, 4);
    click_colour(2);
    QTest::mouseClick(w->Puntada[8], Qt::LeftButton);
    click(4, 4);

    QTest::mouseClick(w->Pinta[1], Qt::LeftButton);
    EXPECT_EQ(Current_Tool, tool::Mark);
    press(4, 4);
    // The mark on a colour is the stitch kind it has in that cell, so slot 1 carries 2 and slot 2
    // carries 8.
    EXPECT_EQ(w->Paletero->Lee_Marca(1), 2);
    EXPECT_EQ(w->Paletero->Lee_Marca(2), 8);
    release(4, 4);
    EXPECT_EQ(Current_Tool, tool::Paint);
    EXPECT_TRUE(w->Pinta[0]->isChecked());
    // The marks stay until the next marking; an empty cell marks nothing.
    QTest::mouseClick(w->Pinta[1], Qt::LeftButton);
    click(9, 9);
    // Marking an empty cell clears the earlier marks, and the mark tool paints nothing itself.
    EXPECT_EQ(w->Paletero->Lee_Marca(1), 0);
    EXPECT_EQ(stitch(1, 9, 9), 0);
}

TEST_F(EditorTest, NewMeasuresReCutThePiecesWithoutLosingAStitch) {
    // One stitch in each piece for a 25 x 25 corner: (27, 3) in the horizontal side, (3, 27) in
    // the vertical side and (24, 24) in the corner.
    write_frame("m.mrk", 25, 25, {{1, 27, 3}, {1, 3, 27}, {1, 24, 24}});
    open_window();
    ASSERT_TRUE(w->Open_File(frame_path("m.mrk")));
    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    click(10, 10); // frame cell (35, 10)

    // Set up before the click on Command4, which does not return until the measures window has
    // closed.
    when_modal([](QWidget* modal) {
        auto* measures = qobject_cast<Medidas*>(modal);
        ASSERT_NE(measures, nullptr);
        measures->HS->setValue(30);
        QTest::mouseClick(measures->Aceptar, Qt::LeftButton);
    });
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(Corner_Width, 30);
    EXPECT_EQ(Corner_Height, 25);
    EXPECT_FALSE(Frame_Saved);
    EXPECT_EQ(w->Current_Part(), 0);
    EXPECT_EQ(w->Pantalla->Ancho(), 30);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check1->isEnabled());
    // The side's stitches stay where they were: one is in the larger corner now.
    EXPECT_EQ(Grid.at(1, 27, 3), 1);
    EXPECT_EQ(Grid.at(1, 35, 10), 1);
    EXPECT_EQ(stitch(1, 27, 3), 1);
    EXPECT_EQ(stitch(1, 24, 24), 1);

    QTest::mouseClick(w->Parte[1], Qt::LeftButton);
    // Frame column 35 less the new corner width of 30. The same stitch was in canvas column 10
    // while the corner was 25 wide; its place in the frame has not moved.
    EXPECT_EQ(stitch(1, 5, 10), 1);
    QTest::mouseClick(w->Parte[0], Qt::LeftButton);
    EXPECT_FALSE(w->Check1->isEnabled());

    // Cancelled, the measures and the pieces stay.
    when_modal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(Corner_Width, 30);
    EXPECT_EQ(Grid.at(1, 35, 10), 1);
}

TEST_F(EditorTest, TheCommandLineNamesAFrameFileToOpen) {
    write_frame("de la abuela.mrk", 40, 40, {{1, 40, 40}});
    // Must be set before the window is built. The path has spaces in the file name and is given
    // without quotes, so it has to be taken as one name.
    platform::program::set_command_line(frame_path("de la abuela.mrk"));
    open_window();
    EXPECT_EQ(Corner_Width, 40);
    EXPECT_EQ(stitch(1, 40, 40), 1);
    EXPECT_TRUE(Frame_Saved);
    // A 40 x 40 corner is square, so symmetric drawing stays available.
    EXPECT_TRUE(w->Check1->isEnabled());
    EXPECT_EQ(w->Dialog_File_Name(), frame_path("de la abuela.mrk"));
}
