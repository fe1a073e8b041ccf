/*
 * Checks the level tools on tiny pictures whose results can be worked out by hand. The thresholds,
 * histogram and filter need only a picture; the clean-up tests also keep a palette, because each
 * changed stitch must show up in the slot counts. The counts are set by hand before a clean-up,
 * since building a picture does not fill them.
 */
#include "importing/level_tools.h"

#include "importing/step2_test_support.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
using zaduduzi::testing::Own_Palette;
using zaduduzi::testing::picture_of;

namespace {

constexpr Rgb W = White;

TEST(LevelThresholds, TurnTheDarkestBlackAndTheLightestWhite) {
    EXPECT_EQ(Dark_Level(15), 38);
    EXPECT_EQ(Dark_Level(10), 26); // 25.5: the half goes to the even neighbour
    EXPECT_EQ(Dark_Level(0), 0);
    EXPECT_EQ(Light_Level(5), 250);
    EXPECT_EQ(Filter_Level(16), 41);

    // At level 38 the first and third pixels have every channel below it. The second fails on blue
    // 40 and the last on red 38, which equals the level.
    Work_Picture picture = picture_of({{{37, 37, 37}, {37, 37, 40}, {0, 1, 2}, {38, 0, 0}}});
    Dark_Threshold(picture, Dark_Level(15), {});
    EXPECT_EQ(picture, picture_of({{{0, 0, 0}, {37, 37, 40}, {0, 0, 0}, {38, 0, 0}}}));

    // At level 250 the middle pixel stays because its blue is exactly 250, not above it.
    picture = picture_of({{{251, 251, 251}, {255, 255, 250}, {254, 253, 252}}});
    Light_Threshold(picture, Light_Level(5), {});
    EXPECT_EQ(picture, picture_of({{W, {255, 255, 250}, W}}));
}

TEST(GreyHistogram, ScalesByTheLevelsBetweenBlackAndWhite) {
    Level_Counts counts{};
    // The two huge counts sit on levels 0 and 255, which the scale ignores. The top is therefore
    // 5, raised to the lower limit of 10.
    counts[0] = 900000;
    counts[255] = 900000;
    counts[17] = 5;
    EXPECT_EQ(Histogram_Scale(counts), 10);
    counts[200] = 100000;
    EXPECT_EQ(Histogram_Scale(counts), 32000);
    counts[200] = 500;
    EXPECT_EQ(Histogram_Scale(counts), 500);

    const Work_Picture picture = picture_of({{W, {0, 0, 0}, {100, 100, 100}, {100, 100, 100}}});
    const Level_Counts grey = Grey_Histogram(picture);
    EXPECT_EQ(grey[255], 1);
    EXPECT_EQ(grey[0], 1);
    EXPECT_EQ(grey[100], 2);
}

TEST(LevelFilter, EvensOutNearColoursAndKeepsEdgesAndWhite) {
    Work_Picture picture = picture_of({{{100, 100, 100}, {110, 100, 100}, {240, 0, 0}, W}});
    Level_Filter(picture, 20);
    // The two near colours meet at their mean, (100 + 110) / 2 = 105 in red. The strong red beside
    // them is too far off to join, and white does not pull it lighter.
    EXPECT_EQ(colour_at(picture, 0, 0), (Rgb{105, 100, 100}));
    EXPECT_EQ(colour_at(picture, 1, 0), (Rgb{105, 100, 100}));
    EXPECT_EQ(colour_at(picture, 2, 0), (Rgb{240, 0, 0}));
    EXPECT_TRUE(picture.is_white(3, 0));
}

class CleanUpTest : public ::testing::Test {
protected:
    CleanUpTest() {
        a_slot = palette.add(a.r, a.g, a.b, QStringLiteral("A"));
        b_slot = palette.add(b.r, b.g, b.b, QStringLiteral("B"));
    }

    const Rgb a{10, 20, 30};
    const Rgb b{200, 100, 0};
    Own_Palette palette;
    int a_slot = 0;
    int b_slot = 0;
};

TEST_F(CleanUpTest, ALoneStitchTakesItsNeighboursColour) {
    Work_Picture stitch = picture_of({{a, a, a, a}, {a, b, a, a}, {a, a, a, a}, {b, a, a, a}});
    // The 16 cells hold 14 of a and 2 of b, so the counts start out true; the single change moves
    // them to 15 and 1.
    palette.control.Guarda_Puntos(a_slot, 14);
    palette.control.Guarda_Puntos(b_slot, 2);
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(Remove_Isolated_Stitches(stitch, palette.control,
                                       [&](int x, int n) { progress.emplace_back(x, n); }),
              1);
    // The border stitch (0, 0) is never examined.
    EXPECT_EQ(stitch, picture_of({{a, a, a, a}, {a, a, a, a}, {a, a, a, a}, {b, a, a, a}}));
    EXPECT_EQ(palette.control.Lee_Puntos(a_slot), 15);
    EXPECT_EQ(palette.control.Lee_Puntos(b_slot), 1);
    EXPECT_TRUE(progress.empty()); // no tenth column in a picture this narrow

    // The last stitch of a colour takes it out of the palette.
    stitch = picture_of({{a, a, a}, {a, b, a}, {a, a, a}});
    // One stitch is counted, so the change brings the count to 0 and the slot is cleared, which
    // the empty code shows.
    palette.control.Guarda_Puntos(b_slot, 1);
    EXPECT_EQ(Remove_Isolated_Stitches(stitch, palette.control, {}), 1);
    EXPECT_EQ(palette.control.Pal_Codigo(b_slot), QString());
}

TEST_F(CleanUpTest, EmptyCellsStayAndPairsOfOddStitchesStay) {
    // All eight neighbours agree on a, yet the white centre belongs to no slot and is passed over.
    Work_Picture stitch = picture_of({{a, a, a}, {a, W, a}, {a, a, a}});
    const Work_Picture empty_centre = stitch;
    EXPECT_EQ(Remove_Isolated_Stitches(stitch, palette.control, {}), 0);
    EXPECT_EQ(stitch, empty_centre);

    // Each b has the other b among its eight neighbours, so neither sees a uniform surrounding.
    stitch = picture_of({{a, a, a, a}, {a, b, b, a}, {a, a, a, a}});
    const Work_Picture pair = stitch;
    EXPECT_EQ(Remove_Isolated_Stitches(stitch, palette.control, {}), 0);
    EXPECT_EQ(stitch, pair);
}

TEST_F(CleanUpTest, ALoneStitchOnEmptyFabricGoesAndRedAndBlackAreCleanedToo) {
    const Rgb red{255, 0, 0}, black{0, 0, 0};
    const int red_slot = palette.add(red.r, red.g, red.b, QStringLiteral("R"));
    const int black_slot = palette.add(0, 0, 0, QStringLiteral("310"));
    // Three are counted for two stitches, so one is left after both changes and the slot can still
    // be read.
    palette.control.Guarda_Puntos(black_slot, 3);
    // The left black stitch lies among white and becomes an empty cell; the right one lies among
    // red and turns red. Only the second raises another slot's count, from 0 to 1.
    Work_Picture stitch = picture_of(
        {{W, W, W, red, red, red}, {W, black, W, red, black, red}, {W, W, W, red, red, red}});
    EXPECT_EQ(Remove_Isolated_Stitches(stitch, palette.control, {}), 2);
    EXPECT_EQ(
        stitch,
        picture_of({{W, W, W, red, red, red}, {W, W, W, red, red, red}, {W, W, W, red, red, red}}));
    EXPECT_EQ(palette.control.Lee_Puntos(black_slot), 1);
    EXPECT_EQ(palette.control.Lee_Puntos(red_slot), 1);
}

} // namespace
