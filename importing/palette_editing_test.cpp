/*
 * Runs each palette command on a picture one row high and checks the stitches, the remaining
 * picture and the palette together. The fixture starts every test from the same consistent state,
 * with two colours and true counts.
 */
#include "importing/palette_editing.h"

#include "importing/step2_test_support.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
using zaduduzi::testing::Own_Palette;
using zaduduzi::testing::picture_of;

namespace {

constexpr Rgb W = White;

class PaletteEditingTest : public ::testing::Test {
protected:
    PaletteEditingTest() {
        a_slot = palette.add(a.r, a.g, a.b, QStringLiteral("A"));
        b_slot = palette.add(b.r, b.g, b.b, QStringLiteral("B"));
        // The counts match the stitch row below: a twice, b once.
        palette.control.Guarda_Puntos(a_slot, 2);
        palette.control.Guarda_Puntos(b_slot, 1);
        // The two rows complement each other: (9, 9, 9) is still to convert exactly where the
        // stitch row is empty, so a command that touches the wrong cell shows up.
        remaining = picture_of({{W, {9, 9, 9}, W, W}});
        stitch = picture_of({{a, W, b, a}});
    }

    const Rgb a{10, 20, 30};
    const Rgb b{200, 100, 0};
    Own_Palette palette;
    int a_slot = 0;
    int b_slot = 0;
    Work_Picture remaining;
    Work_Picture stitch;
};

TEST_F(PaletteEditingTest, DraggingOneColourOntoAnotherMergesThem) {
    EXPECT_FALSE(Merge_Colours(stitch, palette.control, a_slot, a_slot, {}));
    // Nothing was added at slot 50, so it holds no colour and the merge is refused.
    EXPECT_FALSE(Merge_Colours(stitch, palette.control, a_slot, 50, {}));
    EXPECT_EQ(stitch, picture_of({{a, W, b, a}}));

    EXPECT_TRUE(Merge_Colours(stitch, palette.control, a_slot, b_slot, {}));
    EXPECT_EQ(stitch, picture_of({{b, W, b, b}}));
    EXPECT_EQ(palette.control.Lee_Puntos(b_slot), 3);
    EXPECT_EQ(palette.control.Pal_Codigo(a_slot), QString());
    EXPECT_EQ(remaining, picture_of({{W, {9, 9, 9}, W, W}}));
}

TEST_F(PaletteEditingTest, RemovingAColourLeavesItsCellsEmptyInBothPictures) {
    std::vector<int> shown;
    EXPECT_TRUE(
        Remove_Colour(stitch, palette.control, a_slot, {[&](int x) { shown.push_back(x); }, {}}));
    EXPECT_EQ(stitch, picture_of({{W, W, b, W}}));
    EXPECT_EQ(remaining, picture_of({{W, {9, 9, 9}, W, W}}));
    EXPECT_EQ(palette.control.Pal_Codigo(a_slot), QString());
    // Column 0 is the only multiple of 10 in four columns; the 4 is the closing report of the
    // width.
    EXPECT_EQ(shown, (std::vector<int>{0, 4}));
    // The first call cleared the slot, so a second one finds no colour there.
    EXPECT_FALSE(Remove_Colour(stitch, palette.control, a_slot, {}));
}

TEST_F(PaletteEditingTest, GivingAColourBackPutsItsStitchesBackInTheThreadColour) {
    EXPECT_TRUE(Give_Colour_Back(remaining, stitch, palette.control, a_slot, {}));
    EXPECT_EQ(stitch, picture_of({{W, W, b, W}}));
    // Both a cells return, while (9, 9, 9) survives because only cells holding a are written.
    EXPECT_EQ(remaining, picture_of({{a, {9, 9, 9}, W, a}}));
    EXPECT_EQ(palette.control.Pal_Codigo(a_slot), QString());
    EXPECT_EQ(palette.control.Pal_Codigo(b_slot), QStringLiteral("B"));
}

TEST_F(PaletteEditingTest, GivingEverythingBackEmptiesStitchesAndPalette) {
    EXPECT_TRUE(Give_All_Back(remaining, stitch, palette.control, {}));
    // A newly made picture is all white, so it serves as the empty one.
    EXPECT_EQ(stitch, Work_Picture(4, 1));
    EXPECT_EQ(remaining, picture_of({{a, {9, 9, 9}, b, a}}));
    EXPECT_EQ(palette.control.BUSCA_FLASH(), 0);
    EXPECT_EQ(palette.control.Numero_Colores(), 0);
    // Nothing left to give back: nothing happens.
    EXPECT_FALSE(Give_All_Back(remaining, stitch, palette.control, {}));
}

} // namespace
