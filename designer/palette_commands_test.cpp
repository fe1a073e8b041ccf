/*
 * Runs the colour commands on a real grid and palette, with scripted answers to their questions
 * and hooks that record what the window would be told. Four colours are loaded before each test; a
 * test then adds stitches, calls a command and compares the grid, the palette and the shared
 * program state. The recorded calls show whether a command got past its question and whether it
 * left Undo enabled.
 */
#include "designer/palette_commands.h"

#include "designer/program_state.h"
#include "grid/grid_model.h"
#include "palette/palette_control.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using namespace designer;

namespace {

// The palette table and the program state outlive a test, so both are cleared before it and again
// after it.
class PaletteCommandsTest : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    grid::Grid_Model grid;
    palette::Palette_Control palette;
    Window_Hooks hooks;
    std::vector<std::pair<bool, int>> waits;
    // Starts as true, so that a false afterwards proves that a command disabled Undo.
    bool undo_enabled = true;

    void SetUp() override {
        reset_program_state();
        palette::palette_table().clear_all();
        grid.set_Ancho(20);
        grid.set_Alto(20);
        // Slots 1 to 4 get the reds 10, 20, 30 and 40 with no green or blue, so a slot's true
        // colour can be told from its number.
        for (int k = 1; k <= 4; ++k)
            palette.Añade_Color(static_cast<std::uint8_t>(10 * k), 0, 0,
                                QStringLiteral("C%1").arg(k), QStringLiteral("N"),
                                QStringLiteral("M"));
        hooks.Espera_Visible = [this](bool visible, int text) { waits.push_back({visible, text}); };
        hooks.Enable_Undo = [this](bool enabled) { undo_enabled = enabled; };
        hooks.Lee = [](int number) { return QStringLiteral("t%1").arg(number); };
    }
    void TearDown() override {
        palette::palette_table().clear_all();
        reset_program_state();
    }
};

} // namespace

// The stitches at 1, 1 and 20, 20 check that the scan includes both ends of the grid. Cell 2, 1
// holds kind 2 in colour 2 and kinds 5, 6 and 9 in colour 3, which gives the counts 1 and 3.
TEST_F(PaletteCommandsTest, EveryStitchKindOfACellCountsOnce) {
    grid.ADD_Punto_FAST(grid::Full, 1, 1, 1);
    grid.ADD_Punto_FAST(2, 2, 1, 2); // two halves of one colour
    grid.ADD_Punto_FAST(5, 2, 1, 3);
    grid.ADD_Punto_FAST(6, 2, 1, 3); // and two lines
    grid.ADD_Punto_FAST(9, 2, 1, 3);
    grid.ADD_Punto_FAST(grid::Full, 20, 20, 1);
    grid.ADD_Punto_FAST(grid::Full, 5, 5, 127); // an index without a palette slot
    std::vector<int> told;
    const auto counts = Count_Stitches(grid, [&told](int column) { told.push_back(column); });
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[3], 3);
    EXPECT_EQ(counts[4], 0);
    EXPECT_EQ(told, (std::vector<int>{10, 20}));
}

// Stitches in colours 2 and 4 leave slots 1 and 3 to be removed. Slot 2 is then the first one in
// use, so it becomes the selected, current and last colour.
TEST_F(PaletteCommandsTest, RemovingUnusedColoursKeepsTheUsedOnesAndEndsUndo) {
    grid.ADD_Punto_FAST(grid::Full, 3, 3, 2);
    grid.ADD_Punto_FAST(7, 4, 4, 4);
    // Set to false beforehand to show that the command does not mark the design as saved.
    Design_Saved = false;
    EXPECT_EQ(Remove_Unused_Colours(grid, palette, hooks), 2);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(palette.table().in_use(slot), slot == 2 || slot == 4) << slot;
    EXPECT_EQ(palette.Lee_Puntos(2), 1);
    EXPECT_EQ(Current_Header.Colours[4].Puntos, 1);
    EXPECT_EQ(palette.Color_Seleccionado(), 2);
    EXPECT_EQ(Current_Colour, 2);
    EXPECT_EQ(Last_Colour, 2);
    EXPECT_EQ(grid.journal().length(), 0u);
    EXPECT_FALSE(undo_enabled);
    EXPECT_FALSE(Design_Saved);
    EXPECT_EQ(waits, (std::vector<std::pair<bool, int>>{{true, 84}, {false, 0}}));

    // A design that uses every colour loses none.
    EXPECT_EQ(Remove_Unused_Colours(grid, palette, hooks), 0);
    EXPECT_TRUE(palette.table().in_use(2));
}

// The two queued answers serve the two questions in turn. The empty list of waits shows that both
// commands stopped before their work began.
TEST_F(PaletteCommandsTest, AnsweringNoChangesNothing) {
    grid.ADD_Punto_FAST(grid::Full, 3, 3, 1);
    grid.Undo_Reset();
    palette.Color_Seleccionado(1);
    // Colour 3 is neither the selected slot nor the target of the recolouring, so a stray write to
    // the current colour would show.
    Current_Colour = Last_Colour = 3;
    env.dialogs.answers = {platform::Answer::No, platform::Answer::No};
    EXPECT_FALSE(Recolour_Stitches(grid, 1, 2, hooks));
    EXPECT_FALSE(Delete_Palette_Colour(grid, palette, hooks));
    EXPECT_EQ(grid.Lee_Punto(grid::Full, 3, 3), 1);
    EXPECT_TRUE(palette.table().in_use(1));
    EXPECT_EQ(Current_Colour, 3);
    EXPECT_TRUE(Design_Saved);
    EXPECT_TRUE(waits.empty());
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("t444\nt445"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("t446"));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    EXPECT_EQ(env.dialogs.messages[1].text, QStringLiteral("t100\nt101"));
    EXPECT_EQ(env.dialogs.messages[1].icon, platform::Icon::Question);

    // Nothing selected: nothing to delete, nothing asked.
    palette.Color_Seleccionado(0);
    EXPECT_FALSE(Delete_Palette_Colour(grid, palette, hooks));
    EXPECT_EQ(env.dialogs.messages.size(), 2u);
}

// Slot 3 has the true colour 30, 0, 0. Options 2 to 5 replace it in the grid and mark the slot,
// and option 1 then has to bring back the 30 and clear the mark.
TEST_F(PaletteCommandsTest, HighlightsWriteSignalColoursForTheSelectedSlotOnly) {
    palette.Color_Seleccionado(3);
    int syncs = 0;
    hooks.Sincroniza_Paletas = [&syncs] { ++syncs; };
    for (int opcion : {2, 3, 4, 5}) {
        ASSERT_TRUE(Highlight_Colour(opcion, palette, grid, hooks));
        const auto rgb = Highlight_RGB(opcion);
        EXPECT_EQ(grid.Lee_PAL_R(3), rgb[0]) << opcion;
        EXPECT_EQ(grid.Lee_PAL_G(3), rgb[1]) << opcion;
        EXPECT_EQ(grid.Lee_PAL_B(3), rgb[2]) << opcion;
        EXPECT_EQ(palette.Lee_Marca(3), Highlight_Mark);
    }
    EXPECT_EQ(Highlight_RGB(5), (std::array<std::uint8_t, 3>{0, 128, 255}));
    ASSERT_TRUE(Highlight_Colour(1, palette, grid, hooks));
    EXPECT_EQ(grid.Lee_PAL_R(3), 30);
    EXPECT_EQ(grid.Lee_PAL_B(3), 0);
    EXPECT_EQ(palette.Lee_Marca(3), 0);
    EXPECT_TRUE(Highlight_Colour(10, palette, grid, hooks));
    // Option 10 alone calls the synchronising hook, so one call is expected after all the options
    // before it.
    EXPECT_EQ(syncs, 1);
    // The numbers on both sides of the handled options, and the gap from 6 to 9, must be refused.
    for (int opcion : {0, 6, 7, 8, 9, 11})
        EXPECT_FALSE(Highlight_Colour(opcion, palette, grid, hooks));
}
