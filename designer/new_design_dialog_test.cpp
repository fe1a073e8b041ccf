/*
 * Drives the dialog that picks a fabric and sets the size of a design, and checks what it does to
 * the grid, the shared program state and its own labels. The tests prepare stitches, fabric files
 * and the stored fabric name as needed, then open the dialog and work its list, entries and
 * buttons with simulated keys and clicks. The dialog changes the fixture's own grid and reaches
 * the main window through hooks, so results are read from the grid, Current_Header, Design_Saved
 * and the hook counters. Opening comes after the preparation because the stored name decides what
 * is selected from the start.
 */
#include "designer/new_design_dialog.h"

#include "common/barra.h"
#include "common/entrada.h"
#include "common/fabric_list.h"
#include "common/idioma.h"
#include "common/language_editor_shortcut.h"
#include "common/program_name.h"
#include "designer/block_copy.h"
#include "designer/program_state.h"
#include "formats/fabric_record.h"
#include "grid/grid_model.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <tuple>

using designer::Content_Bounds;
using designer::Nuevo;
using platform::testing::Test_Environment;

namespace {

using Cell = std::tuple<int, int>;

// A fresh fixture is built for each test, so the grid and the counters start anew, but the program
// state and the default locale belong to the whole process. The constructor sets them up and the
// destructor puts them back, so that one test does not influence the next.
class NewDesignTest : public ::testing::Test {
protected:
    NewDesignTest() {
        env.install_languages();
        common::set_program_name(common::Program_Designer);
        designer::reset_program_state();
        // Set after the reset, so that the reset cannot undo it.
        designer::Program_Folder = env.folder();
        idioma.Inicia(255);
        // The labels are compared with decimal commas, as Spanish writes them: 12.5 shows as
        // 12,50.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        size(100, 80);
        // The two block hooks run the real cut and paste on the fixture's grid, so a move can be
        // judged by the stitches it leaves; the other two just count calls. They capture this, so
        // a dialog must not outlive the fixture. Keeping it in a local pointer inside the test
        // ensures that.
        hooks.Crea_Cortar = [this](int x, int y, int ax1, int ay1) {
            designer::Crea_Cortar(grid, x, y, ax1, ay1);
        };
        hooks.Pegar = [this](int x, int y) { designer::Pegar(grid, x, y); };
        hooks.Centrar_Click = [this] { ++centred; };
        hooks.Refresh = [this] { ++refreshed; };
    }
    ~NewDesignTest() override {
        QLocale::setDefault(QLocale::c());
        designer::reset_program_state();
    }

    // Sets the grid and the header together so that they agree before the dialog opens. The header
    // takes its sizes in 16 bits, so they must not exceed 32767.
    void size(int columns, int rows) {
        grid.set_Ancho(columns);
        grid.set_Alto(rows);
        designer::Current_Header.Width = static_cast<std::int16_t>(columns);
        designer::Current_Header.Height = static_cast<std::int16_t>(rows);
    }

    // Writes one fabric file into the tejidos folder, which the tests do before opening the dialog
    // that lists it. The stitches in puntos span the given centimetres, so 10 and 4 make 0.4 cm a
    // stitch. The colour has red in its lowest byte: the default 0xD0E0F0 is red F0, green E0,
    // blue D0.
    void fabric(const QString& file, const QString& name, int puntos, int centimetros,
                std::int32_t colour = 0xD0E0F0) {
        formats::Fabric_Record f;
        f.Nombre = name;
        f.Fabricante = QStringLiteral("Zweigart");
        f.Materia_prima = QStringLiteral("Lino");
        f.Puntos = puntos;
        f.Centimetros = centimetros;
        f.Color = colour;
        platform::testing::write_file(env.path(QStringLiteral("tejidos/") + file),
                                      formats::encode_fabric_record(f));
    }

    // A rectangle of full crosses, colour 5.
    void block(int left, int top, int right, int bottom) {
        for (int x = left; x <= right; ++x)
            for (int y = top; y <= bottom; ++y) grid.ADD_Punto_FAST(grid::Full, x, y, 5);
    }

    // Collects the occupied cells as column and row, counted from 1, without their colours or
    // stitch kinds. Cells beyond the present size are not looked at, so after a shrink the set
    // shows what still lies inside.
    std::set<Cell> stitched() const {
        std::set<Cell> cells;
        for (int x = 1; x <= grid.Ancho(); ++x)
            for (int y = 1; y <= grid.Alto(); ++y)
                if (!grid.Punto_Free(x, y)) cells.insert({x, y});
        return cells;
    }

    // Returns while the dialog is still open, so that the test can go on to send it keys and
    // clicks. The caller owns it and can read its controls and its result even after it has
    // closed.
    std::unique_ptr<Nuevo> open() {
        auto dialog = std::make_unique<Nuevo>(grid, hooks);
        platform::testing::show_active(*dialog);
        return dialog;
    }

    // Opens on a listed fabric: 10 stitches over 4 cm.
    std::unique_ptr<Nuevo> open_on_fabric() {
        // The file and the stored name have to be in place before open(), since the stored name
        // selects the fabric and a selected fabric enables the buttons. The fixture's 100 by 80
        // stitches then make 40 by 32 cm.
        fabric(QStringLiteral("aida.tjk"), QStringLiteral("Aida"), 10, 4);
        common::store_fabric(QStringLiteral("Aida"));
        return open();
    }

    QString text(int number) const { return idioma.Lee(number); }

    // Declared first, so it is built before the other members and destroyed after them.
    Test_Environment env;
    common::Idioma idioma;
    grid::Grid_Model grid;
    designer::Nuevo_Hooks hooks;
    int centred = 0;
    int refreshed = 0;
};

} // namespace

// With a stored name that matches neither file, the dialog shows the fabric and centimetres of
// Current_Header and keeps its controls off. Choosing a fabric in the list turns them on, and the
// centimetres are then computed from the stitches instead.
TEST_F(NewDesignTest, UnknownStoredFabricSelectsNothingAndDisablesEverything) {
    fabric(QStringLiteral("a.tjk"), QStringLiteral("Aida"), 10, 4, 0x112233);
    fabric(QStringLiteral("b.tjk"), QStringLiteral("Lino"), 12, 5);
    common::store_fabric(QStringLiteral("Etamina"));
    // The trailing blanks must not reach the label, which is expected to end in Etamina.
    designer::Current_Header.Fabric_Name = QStringLiteral("Etamina  ");
    designer::Current_Header.Width_Cm = 12.5;
    designer::Current_Header.Height_Cm = 3;

    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), text(298));
    EXPECT_EQ(dialog->List1->count(), 2);
    EXPECT_TRUE(dialog->List1->selectedItems().isEmpty());
    EXPECT_EQ(dialog->List1->Fabric_Index(), -1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             dialog->Aceptar, dialog->Command1, dialog->Command2, dialog->Command3,
             dialog->Command4, dialog->Command5, dialog->EMX, dialog->EMY})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(dialog->EMX->Value(), 100);
    EXPECT_EQ(dialog->EMY->Value(), 80);
    EXPECT_EQ(dialog->Label1->text(), text(290) + QStringLiteral(" Etamina"));
    EXPECT_EQ(dialog->Label5->text(),
              QStringLiteral("12,50 ") + text(293) + QStringLiteral(" 3,00 ") + text(294));
    // Enter does nothing while no fabric is chosen.
    QTest::keyClick(dialog->List1, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());

    // The items are drawn in the list's viewport and visualItemRect gives viewport coordinates, so
    // the click has to go there and not to the list itself.
    const QRect first = dialog->List1->visualItemRect(dialog->List1->item(0));
    QTest::mouseClick(dialog->List1->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(dialog->Aceptar->isEnabled());
    EXPECT_TRUE(dialog->Command5->isEnabled());
    EXPECT_TRUE(dialog->EMX->isEnabled());
    EXPECT_EQ(dialog->Label1->text(), text(295) + QStringLiteral(" Aida"));
    EXPECT_EQ(dialog->Label2->text(), text(296) + QStringLiteral(" Zweigart"));
    EXPECT_EQ(dialog->Shape1->palette().color(QPalette::Window), QColor(0x33, 0x22, 0x11));
    // The choice is stored on the click, before the dialog is accepted.
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("Aida"));
    // 100 stitches over 10 per 4 cm: 40 cm; 80 stitches: 32 cm.
    EXPECT_EQ(dialog->Label5->text(),
              QStringLiteral("40,00 ") + text(288) + QStringLiteral(" 32,00 ") + text(289));
    for (int n : {288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 301,
                  303, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 329, 330})
        EXPECT_FALSE(text(n).startsWith(QStringLiteral("##"))) << n;
}

TEST_F(NewDesignTest, ListsTheShippedFabricsAndSizesTheDesignOnOne) {
    env.install_catalogues();
    auto dialog = open();
    ASSERT_EQ(dialog->List1->count(), 31);
    EXPECT_EQ(dialog->List1->item(0)->text(), QStringLiteral("AIDA 11 BLACK"));
    const QList<QListWidgetItem*> items =
        dialog->List1->findItems(QStringLiteral("AIDA 14 WHITE"), Qt::MatchExactly);
    // Ends the test here if the name is missing or doubled, since items[0] is used next.
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(dialog->List1->viewport(), Qt::LeftButton, {},
                      dialog->List1->visualItemRect(items[0]).center());
    EXPECT_TRUE(dialog->Aceptar->isEnabled());
    EXPECT_EQ(dialog->Label1->text(), text(295) + QStringLiteral(" AIDA 14 WHITE"));
    EXPECT_EQ(dialog->Label2->text(), text(296) + QStringLiteral(" Generic"));
    EXPECT_EQ(dialog->Shape1->palette().color(QPalette::Window), QColor(255, 255, 255));
    // 55 stitches to 10 cm: 100 stitches make 18.18 cm, 80 make 14.55 cm.
    EXPECT_EQ(dialog->Label5->text(),
              QStringLiteral("18,18 ") + text(288) + QStringLiteral(" 14,55 ") + text(289));
}

// The stored name is matched without regard to case or outer blanks, so it fits both the first and
// the third file, and the later one, row 2, wins. Opening also writes the name back in the
// spelling of the chosen record. The third file's colour, red, tells which record was taken.
TEST_F(NewDesignTest, TheLaterOfTwoMatchingFabricsIsSelected) {
    fabric(QStringLiteral("a.tjk"), QStringLiteral("AIDA 14"), 14, 5);
    fabric(QStringLiteral("b.tjk"), QStringLiteral("Lino"), 12, 5);
    fabric(QStringLiteral("c.tjk"), QStringLiteral("Aida 14"), 14, 5, 0x0000FF);
    common::store_fabric(QStringLiteral(" aida 14"));
    auto dialog = open();
    EXPECT_EQ(dialog->List1->currentRow(), 2);
    EXPECT_EQ(dialog->List1->Fabric_Index(), 2);
    EXPECT_TRUE(dialog->Aceptar->isEnabled());
    EXPECT_EQ(common::stored_fabric(), QStringLiteral("Aida 14"));
    EXPECT_EQ(dialog->Shape1->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(NewDesignTest, CentringPutsTheContentInTheMiddle) {
    block(3, 7, 12, 9); // 10 x 3
    designer::Design_Saved = true;
    auto dialog = open_on_fabric();
    QTest::mouseClick(dialog->Command4, Qt::LeftButton);

    // The left column is 1 + (100 - 10) / 2 = 46, and ten columns end at 55. For the rows, 77 / 2
    // is cut to 38, so the odd spare row ends up below the content.
    std::set<Cell> expected;
    for (int x = 46; x <= 55; ++x)
        for (int y = 39; y <= 41; ++y) expected.insert({x, y}); // 1 + (80 - 3) / 2 = 39
    EXPECT_EQ(stitched(), expected);
    EXPECT_EQ(grid.Lee_Punto(grid::Full, 46, 39), 5);
    // Content still holds the bounds found before the move.
    EXPECT_EQ(dialog->Content, (Content_Bounds{3, 7, 12, 9}));
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_EQ(centred, 1);
    EXPECT_TRUE(dialog->Barra->FontBold());
    EXPECT_EQ(dialog->Barra->Caption(), QString());
    EXPECT_TRUE(dialog->isVisible());
    // The journal no longer reaches back before the move.
    grid.Undo();
    EXPECT_EQ(stitched(), expected);
    // The block buffer holds what was moved.
    EXPECT_EQ(designer::Motif_Width, 9);
    EXPECT_EQ(designer::Motif_Height, 2);
}

// A command that finds nothing to do must leave Design_Saved as it was. Both values are tried,
// because a command that wrongly set the mark would go unnoticed with true alone, and one that
// wrongly cleared it with false alone.
TEST_F(NewDesignTest, NothingToCentreOrCropLeavesTheSavedMarkAlone) {
    // The content is the rectangle to fill, as left, top, right and bottom. In the second case one
    // column is spare, and (11 - 10) / 2 is 0 in whole cells, so there is no margin to shift by.
    struct Case {
        const char* what;
        int columns, rows;
        Content_Bounds content;
    };
    // Content touching all four edges; content 10 wide on a grid 11 wide and 10 high, which
    // does not move either.
    for (const Case& c : {Case{"whole grid", 20, 15, {1, 1, 20, 15}},
                          Case{"one spare cell", 11, 10, {2, 1, 11, 10}}}) {
        size(c.columns, c.rows);
        block(c.content.Left, c.content.Top, c.content.Right, c.content.Bottom);
        const std::set<Cell> before = stitched();
        for (bool saved : {true, false}) {
            designer::Design_Saved = saved;
            auto dialog = open_on_fabric();
            dialog->Command4->click();
            // Cropping is tried just for content that reaches all four edges; content starting at
            // column 2 would leave a column to remove.
            if (c.content.touches_all_edges(c.columns, c.rows)) dialog->Command5->click();
            EXPECT_EQ(stitched(), before) << c.what;
            EXPECT_EQ(designer::Design_Saved, saved) << c.what;
            EXPECT_EQ(grid.Ancho(), c.columns) << c.what;
        }
    }
    EXPECT_EQ(centred, 0);
}

// Cropping brings the content's first cell, 30, 40, to 1, 1 and shrinks the grid around it, but
// not below 10 cells a side, so 4 by 3 stitches end up on a 10 by 10 grid.
TEST_F(NewDesignTest, CroppingKeepsTheContentAtTheTopLeft) {
    block(30, 40, 33, 42); // 4 x 3
    grid.ADD_Punto_FAST(grid::Top_Edge_Line, 31, 41, 7);
    auto dialog = open_on_fabric();
    const QString label = dialog->Label5->text();
    QTest::mouseClick(dialog->Command5, Qt::LeftButton);

    EXPECT_EQ(grid.Ancho(), 10);
    EXPECT_EQ(grid.Alto(), 10);
    std::set<Cell> expected;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) expected.insert({x, y});
    EXPECT_EQ(stitched(), expected);
    // The line moves with its cell: 31 - 30 + 1 = 2 and 41 - 40 + 1 = 2.
    EXPECT_EQ(grid.Lee_Punto(grid::Top_Edge_Line, 2, 2), 7);
    EXPECT_EQ(dialog->EMX->Value(), 10);
    EXPECT_EQ(dialog->EMY->Value(), 10);
    EXPECT_EQ(designer::Current_Header.Width, 10);
    EXPECT_EQ(designer::Current_Header.Height, 10);
    EXPECT_EQ(dialog->Applied_Width, 10);
    EXPECT_FALSE(designer::Design_Saved);
    EXPECT_EQ(centred, 1);
    // The entries were set without announcing it: the centimetres still show the old size.
    EXPECT_EQ(dialog->Label5->text(), label);
}

// Content of one cell has equal first and last bounds, which must not be taken for an empty grid.
// The cell holds three stitch kinds in three colours, so it is compared whole through Read_Cell.
TEST_F(NewDesignTest, CroppingASingleCellKeepsItsStitchesAtTheFirstCell) {
    grid.ADD_Punto_FAST(grid::Upper_Left, 60, 50, 3);
    grid.ADD_Punto_FAST(grid::Lower_Right, 60, 50, 4);
    grid.ADD_Punto_FAST(grid::Forward_Diagonal, 60, 50, 6);
    const designer::Cell_Stitches cell = designer::Read_Cell(grid, 60, 50);
    auto dialog = open_on_fabric();
    dialog->Command5->click();
    EXPECT_EQ(grid.Ancho(), 10);
    EXPECT_EQ(grid.Alto(), 10);
    EXPECT_EQ(stitched(), (std::set<Cell>{{1, 1}}));
    EXPECT_EQ(designer::Read_Cell(grid, 1, 1), cell);
    EXPECT_FALSE(designer::Design_Saved);

    // Centring a single cell moves it too.
    dialog->Command4->click();
    // On the cropped grid 1 + (10 - 1) / 2 is 5, with 4.5 cut to 4.
    EXPECT_EQ(stitched(), (std::set<Cell>{{5, 5}}));
    EXPECT_EQ(designer::Read_Cell(grid, 5, 5), cell);
}

// Accepting changed entries cuts the grid to 60 by 35: stitches inside keep their cells, and the
// one at 100, 80 is lost.
TEST_F(NewDesignTest, AcceptingResizesKeepingTheStitchesAndRecordsTheFabric) {
    block(1, 1, 2, 2);
    block(100, 80, 100, 80); // only stitch of the last column
    grid.ADD_Punto_FAST(grid::Full, 50, 30, 9);
    designer::Design_Saved = true;
    auto dialog = open_on_fabric();
    dialog->EMX->Value(60);
    dialog->EMY->Value(35);
    QTest::mouseClick(dialog->Aceptar, Qt::LeftButton);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(grid.Ancho(), 60);
    EXPECT_EQ(grid.Alto(), 35);
    EXPECT_EQ(stitched(), (std::set<Cell>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {50, 30}}));
    EXPECT_EQ(grid.Lee_Punto(grid::Full, 50, 30), 9);
    EXPECT_FALSE(designer::Design_Saved);
    const formats::Design_Header& h = designer::Current_Header;
    EXPECT_EQ(h.Width, 60);
    EXPECT_EQ(h.Height, 35);
    EXPECT_EQ(h.Fabric_Name, QStringLiteral("Aida"));
    EXPECT_EQ(h.Fabric_Maker, QStringLiteral("Zweigart"));
    EXPECT_EQ(h.Fabric_Material, QStringLiteral("Lino"));
    EXPECT_EQ(h.Fabric_Colour, 0xD0E0F0);
    // 60 stitches at 4 cm per 10 make 24 cm, and 35 make 14 cm. Value() leaves the centimetre
    // label alone, so accepting has to work these out from the new size.
    EXPECT_DOUBLE_EQ(h.Width_Cm, 24.0);
    EXPECT_DOUBLE_EQ(h.Height_Cm, 14.0);
}

// With unchanged entries the fabric is still recorded, but the design goes on counting as saved.
// The stitches sit in the last column, where a needless cut or shift would show.
TEST_F(NewDesignTest, AcceptingTheSameSizeMovesNothing) {
    block(100, 5, 100, 6);
    const std::set<Cell> before = stitched();
    designer::Design_Saved = true;
    auto dialog = open_on_fabric();
    // Enter accepts.
    QTest::keyClick(dialog->List1, Qt::Key_Enter);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stitched(), before);
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_EQ(designer::Current_Header.Fabric_Name, QStringLiteral("Aida"));
    EXPECT_DOUBLE_EQ(designer::Current_Header.Width_Cm, 40.0);
    EXPECT_EQ(designer::Motif_Width, 0); // no cut happened
}

// With no stitches to lose, going from 100 to 15 columns leaves the design marked as saved, unlike
// the resize of a stitched grid.
TEST_F(NewDesignTest, ResizingAnEmptyGridOnlySizesIt) {
    designer::Design_Saved = true;
    auto dialog = open_on_fabric();
    dialog->EMX->Value(15);
    dialog->Aceptar->click();
    EXPECT_EQ(grid.Ancho(), 15);
    EXPECT_TRUE(stitched().empty());
    EXPECT_TRUE(designer::Design_Saved);
}

// Return follows the digits with no change of focus in between, so accepting has to take the 250
// just typed and not the 100 the entry held before.
TEST_F(NewDesignTest, ASizeTypedAndEnteredAtOnceIsTheOneApplied) {
    auto dialog = open_on_fabric();
    dialog->EMX->box()->setFocus();
    // Selected first, so that the digits replace the old number instead of joining it.
    dialog->EMX->box()->selectAll();
    QTest::keyClicks(dialog->EMX->box(), QStringLiteral("250"));
    QTest::keyClick(dialog->EMX->box(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(grid.Ancho(), 250);
    EXPECT_EQ(designer::Current_Header.Width, 250);
}

// Command3 empties the grid at the entered size and marks the design as saved, even though it was
// not before; the path of the old file stays.
TEST_F(NewDesignTest, NewEmptyDesignOfTheChosenSize) {
    block(10, 10, 20, 20);
    designer::Design_Saved = false;
    designer::Design_Path = QStringLiteral("/somewhere/old.cvd");
    auto dialog = open_on_fabric();
    dialog->EMX->Value(40);
    dialog->EMY->Value(25);
    dialog->Command3->click();
    EXPECT_EQ(grid.Ancho(), 40);
    EXPECT_EQ(grid.Alto(), 25);
    EXPECT_TRUE(stitched().empty());
    EXPECT_TRUE(designer::Design_Saved);
    EXPECT_EQ(designer::Current_Header.Width, 40);
    EXPECT_EQ(designer::Design_Path, QStringLiteral("/somewhere/old.cvd"));
    EXPECT_FALSE(dialog->Command4->isEnabled());
    EXPECT_FALSE(dialog->Command5->isEnabled());
    EXPECT_TRUE(dialog->Aceptar->isEnabled());
    EXPECT_GE(refreshed, 1);
    // Undo must not bring back the old block of 11 by 11 stitches.
    grid.Undo();
    EXPECT_TRUE(stitched().empty());

    // Esc keeps what was done and records no fabric.
    QTest::keyClick(dialog->EMX->box(), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(dialog->isVisible());
    // The fabric enters the header on accepting, so closing with Esc leaves the name empty.
    EXPECT_TRUE(designer::Current_Header.Fabric_Name.isEmpty());
    EXPECT_EQ(grid.Ancho(), 40);
    EXPECT_TRUE(designer::Design_Saved);
}

// A chosen fabric enables the buttons even over an empty grid. It is the click on Command4 that
// looks for stitches, finds none and turns the three grid commands off, without calling the
// centring hook.
TEST_F(NewDesignTest, AnEmptyScanDisablesTheGridCommands) {
    auto dialog = open_on_fabric();
    dialog->Command4->click();
    EXPECT_TRUE(dialog->Content.empty());
    EXPECT_FALSE(dialog->Command3->isEnabled());
    EXPECT_FALSE(dialog->Command4->isEnabled());
    EXPECT_FALSE(dialog->Command5->isEnabled());
    EXPECT_TRUE(dialog->Aceptar->isEnabled());
    EXPECT_EQ(centred, 0);
}

// Command1 derives the height from the width and Command2 the width from the height, both
// multiplying by about 1.618, rounding to whole stitches and stopping at 1000. Values set by the
// program do not announce a change, so the label stays as it was.
TEST_F(NewDesignTest, GoldenRatioClampsAndLeavesTheCentimetres) {
    auto dialog = open_on_fabric();
    const QString label = dialog->Label5->text();
    dialog->EMX->Value(700);
    dialog->Command1->click();
    EXPECT_EQ(dialog->EMY->Value(), 1000); // 1133 held to the entry's limit
    EXPECT_EQ(dialog->Label5->text(), label);
    dialog->EMY->Value(100);
    dialog->Command2->click();
    EXPECT_EQ(dialog->EMX->Value(), 162); // 161.8; the width too is multiplied
    // An arrow of the entry announces the change.
    QTest::mouseClick(dialog->EMX->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(dialog->Shown_Width, 163);
    // 16.18 rounds down to 16, while 618 gives 999.9, which rounds up to 1000.
    EXPECT_EQ(designer::new_design::Golden_Side(10), 16);
    EXPECT_EQ(designer::new_design::Golden_Side(618), 1000);
}

// Ten stitches over 0 cm give no usable measure, so the dialog shows zeroes and accepting records
// 0.0 for both sides.
TEST_F(NewDesignTest, AFabricWithoutCentimetresGivesZeroes) {
    fabric(QStringLiteral("x.tjk"), QStringLiteral("Sin medida"), 10, 0);
    common::store_fabric(QStringLiteral("Sin medida"));
    // The C locale writes numbers with a point, so the commas expected below show that this text
    // does not follow the locale.
    QLocale::setDefault(QLocale::c());
    auto dialog = open();
    EXPECT_EQ(dialog->Label5->text(),
              QStringLiteral("0,00 ") + text(288) + QStringLiteral(" 0,00 ") + text(289));
    dialog->Aceptar->click();
    EXPECT_EQ(designer::Current_Header.Width_Cm, 0.0);
    EXPECT_EQ(designer::Current_Header.Height_Cm, 0.0);
}

TEST_F(NewDesignTest, KeysAndCentimetreTexts) {
    auto dialog = open_on_fabric();
    QTest::keyClick(dialog->List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    // An ASSERT, because the next check reads the first entry.
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_TRUE(
        env.started[0].program_path.endsWith(QString::fromLatin1(common::Language_Editor_Program)));
    EXPECT_TRUE(dialog->isVisible());

    // Comma and point are both read as the decimal sign, so either way of writing gives the same
    // number.
    EXPECT_DOUBLE_EQ(designer::new_design::Centimetres(QStringLiteral("12,34")), 12.34);
    EXPECT_DOUBLE_EQ(designer::new_design::Centimetres(QStringLiteral("12.34")), 12.34);
    EXPECT_DOUBLE_EQ(designer::new_design::Centimetres(QStringLiteral("0,00")), 0.0);
    EXPECT_EQ(designer::new_design::Centimetres_Text(2.5), QStringLiteral("2,50"));
}
