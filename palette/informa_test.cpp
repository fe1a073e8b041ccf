/*
 * Drives the colour list window with simulated mouse clicks and reads back what its rows,
 * swatches, headings and highlight show. Each test fills a private table and sets the shared strip
 * state where it matters before building the window, because the window takes its opening sort and
 * selection from that state. Clicks then change the shared sort key, display order and picked
 * slot, which the tests check beside the visible rows.
 */
#include "palette/informa.h"
#include "palette/palette_control.h"
#include "palette/palette_table.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using palette::Informa;
using palette::Palette_Table;
using palette::Strip_Shared;

namespace {

// The window is a local of each test, so it is destroyed before the table and the shared state it
// was given.
class ColourList : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    Palette_Table table;
    Strip_Shared shared;

    int add(const QString& code, const QString& name, std::uint8_t r, std::uint8_t g,
            std::uint8_t b, std::int32_t stitches = 0) {
        // Añade_Color picks the slot and takes no stitch count, so the count is stored in a second
        // call under the slot it returned.
        const int slot = table.Añade_Color(r, g, b, code, name, QStringLiteral("DMC"));
        table.Guarda_Puntos(slot, stitches);
        return slot;
    }

    // The codes the first rows show, free rows as "".
    static QStringList codes(const Informa& list, int rows) {
        QStringList out;
        for (int i = 1; i <= rows; ++i) out << list.row_text(i, Informa::Cell_Referencia);
        return out;
    }

    static void sort_by(Informa& list, int column) {
        QTest::mouseClick(list.heading(column), Qt::LeftButton);
    }
};

} // namespace

TEST_F(ColourList, OpensInSlotOrderWithPositionsAndSwatches) {
    add(QStringLiteral("310"), QStringLiteral("Negro"), 10, 20, 30, 5);
    // Freeing slot 1 lets 321 take it again, so 321 and 444 stand in slots 1 and 2, and row 3 is
    // free.
    table.clear_slot(1);
    add(QStringLiteral("321"), QStringLiteral("Rojo"), 200, 0, 0, 7);
    add(QStringLiteral("444"), QStringLiteral("Amarillo"), 250, 250, 0);
    shared.Sort_Key = 5;
    Informa list(table, shared);
    EXPECT_TRUE(list.heading(5)->isChecked());
    EXPECT_EQ(codes(list, 3), (QStringList{QStringLiteral("321"), QStringLiteral("444"), {}}));
    EXPECT_EQ(list.row_text(1, Informa::Cell_Designacion), QStringLiteral("Rojo"));
    EXPECT_EQ(list.row_text(1, Informa::Cell_Marca), QStringLiteral("DMC"));
    EXPECT_EQ(list.row_text(1, Informa::Cell_Puntadas), QStringLiteral("7"));
    EXPECT_TRUE(list.swatch_shown(1));
    EXPECT_EQ(list.swatch_colour(1), QColor(200, 0, 0));
    // A free row shows no swatch and an empty stitch cell rather than a 0.
    EXPECT_FALSE(list.swatch_shown(3));
    EXPECT_EQ(list.row_text(3, Informa::Cell_Puntadas), QString());

    // The number column counts list positions, not slots.
    sort_by(list, 2);
    EXPECT_EQ(list.row_text(1, Informa::Cell_Numero), QStringLiteral("1"));
    // Row i shows position value + i: fifteen rows over 126 positions give a maximum of 111, so
    // the last page runs from 112 to 126.
    list.scroll_bar()->setValue(list.scroll_bar()->maximum());
    EXPECT_EQ(list.scroll_bar()->maximum(), 111);
    EXPECT_EQ(list.row_text(1, Informa::Cell_Numero), QStringLiteral("112"));
    EXPECT_EQ(list.row_text(15, Informa::Cell_Numero), QStringLiteral("126"));
}

TEST_F(ColourList, SortsByEveryColumn) {
    add(QStringLiteral("5200"), QStringLiteral("Blanco"), 255, 255, 255, 120);
    add(QStringLiteral("310"), QStringLiteral("Negro"), 0, 0, 0, 7);
    add(QStringLiteral("ECRU"), QStringLiteral("Crudo"), 240, 230, 200, 0);
    add(QStringLiteral("800"), QStringLiteral("Azul"), 100, 150, 250, 0);
    Informa list(table, shared);

    sort_by(list, 2); // code
    // Numeric codes go by value, so 800 stands before 5200, which text order would reverse; ECRU
    // follows the numbers and free rows come last.
    EXPECT_EQ(codes(list, 5), (QStringList{QStringLiteral("310"),
                                           QStringLiteral("800"),
                                           QStringLiteral("5200"),
                                           QStringLiteral("ECRU"),
                                           {}}));
    EXPECT_EQ(shared.Sort_Key, 2);

    sort_by(list, 0); // stitches, then zero counts by name
    // The counts above zero rise from 7 to 120, then the two colours without stitches follow as
    // Azul (800) and Crudo (ECRU).
    EXPECT_EQ(codes(list, 5), (QStringList{QStringLiteral("310"),
                                           QStringLiteral("5200"),
                                           QStringLiteral("800"),
                                           QStringLiteral("ECRU"),
                                           {}}));

    sort_by(list, 4); // lightest first, free slots after in slot order
    EXPECT_EQ(codes(list, 4), (QStringList{QStringLiteral("5200"), QStringLiteral("ECRU"),
                                           QStringLiteral("800"), QStringLiteral("310")}));
    EXPECT_EQ(shared.Display_Order[5], 5);
    EXPECT_EQ(shared.Display_Order[126], 126);

    sort_by(list, 1); // name
    EXPECT_EQ(codes(list, 4), (QStringList{QStringLiteral("800"), QStringLiteral("5200"),
                                           QStringLiteral("ECRU"), QStringLiteral("310")}));
    EXPECT_EQ(list.heading(1)->isChecked(), true);
    EXPECT_EQ(list.heading(2)->isChecked(), false);
}

TEST_F(ColourList, SameNamesKeepSlotOrder) {
    add(QStringLiteral("B"), QStringLiteral("Verde"), 0, 100, 0);
    add(QStringLiteral("A"), QStringLiteral("verde"), 0, 120, 0);
    add(QStringLiteral("C"), QStringLiteral("Verde"), 0, 140, 0);
    Informa list(table, shared);
    sort_by(list, 1);
    // Names compare without regard to case, so all three are equal and stay in slot order;
    // breaking the tie by code would put A first.
    EXPECT_EQ(codes(list, 3),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
}

TEST_F(ColourList, PickingMovesTheHighlightWhichScrollsWithTheRows) {
    for (int k = 1; k <= 20; ++k)
        add(QStringLiteral("C%1").arg(k), QStringLiteral("N"), static_cast<std::uint8_t>(k), 0, 0);
    shared.Picked_Slot = 0;
    Informa list(table, shared);
    EXPECT_EQ(list.highlight_top(), 1); // above the first row
    QTest::mouseClick(list.sheet(), Qt::LeftButton, {},
                      list.cell_centre(4, Informa::Cell_Designacion));
    EXPECT_EQ(shared.Picked_Slot, 4);
    EXPECT_EQ(list.Pick_Position(), 4);
    // Rows are 17 pixels high and the highlight starts one pixel down, so row 4 gives 69; scrolled
    // by 2, the same pick stands on row 2 at 35.
    EXPECT_EQ(list.highlight_top(), 17 * 4 + 1);
    list.scroll_bar()->setValue(2);
    EXPECT_EQ(list.highlight_top(), 17 * 2 + 1);
    EXPECT_EQ(list.row_text(2, Informa::Cell_Referencia), QStringLiteral("C4"));

    // A picked colour keeps its highlight through a sort.
    sort_by(list, 4);
    // The pick is kept by slot, so its position is looked up in the new order instead of being
    // compared with 4.
    EXPECT_EQ(shared.Display_Order[static_cast<std::size_t>(list.Pick_Position())], 4);
}

TEST_F(ColourList, ASelectionAtOpeningIsHighlightedAndAFreeRowIsNotPicked) {
    add(QStringLiteral("A"), QStringLiteral("a"), 1, 2, 3);
    add(QStringLiteral("B"), QStringLiteral("b"), 1, 2, 4);
    shared.Picked_Slot = 2;
    Informa list(table, shared);
    EXPECT_EQ(list.highlight_top(), 17 * 2 + 1);
    // Row 5 is free with only two colours in the table, so the click leaves both slot and
    // highlight where they were.
    QTest::mouseClick(list.sheet(), Qt::LeftButton, {}, list.cell_centre(5, Informa::Cell_Marca));
    EXPECT_EQ(shared.Picked_Slot, 2);
    EXPECT_EQ(list.Pick_Position(), 2);
}

TEST_F(ColourList, DoubleClickingARowClosesTheWindow) {
    add(QStringLiteral("A"), QStringLiteral("a"), 1, 2, 3);
    shared.Picked_Slot = 0;
    {
        Informa list(table, shared);
        // The window has to be shown first, or the later check that it is hidden would hold
        // without the double click.
        platform::testing::show_active(list);
        // A double click on the free row 7 closes the window but picks nothing; on row 1, below,
        // it also picks slot 1.
        QTest::mouseDClick(list.sheet(), Qt::LeftButton, {},
                           list.cell_centre(7, Informa::Cell_Numero));
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(shared.Picked_Slot, 0);
    }
    {
        Informa list(table, shared);
        platform::testing::show_active(list);
        QTest::mouseDClick(list.sheet(), Qt::LeftButton, {},
                           list.cell_centre(1, Informa::Cell_Puntadas));
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(shared.Picked_Slot, 1);
    }
}
