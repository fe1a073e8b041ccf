/*
 * Checks the selection tools on a 4 x 2 picture with three selected pixels, two coloured and one
 * white, so that each count shows whether white was skipped. Every test gets a fresh picture and
 * selection from the fixture and compares the whole picture afterwards, which also proves that
 * unselected pixels stay as they were.
 */
#include "importing/selection_tools.h"

#include "importing/step2_test_support.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
using zaduduzi::testing::picture_of;

namespace {

constexpr Rgb W = White;

class SelectionToolsTest : public ::testing::Test {
protected:
    SelectionToolsTest() {
        // The three left pixels of the bottom row are selected, the white one among them too.
        for (int x = 0; x < 3; ++x) selection.set(x, 0, 1);
    }

    // Rows are listed from the top down while y = 0 is the bottom one, so the selected pixels are
    // the first three of the second list.
    Work_Picture remaining = picture_of(
        {{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {{10, 20, 30}, {11, 20, 31}, W, {5, 5, 5}}});
    platform::imaging::Selection selection{4, 2};
};

TEST_F(SelectionToolsTest, PaintingAndTheMeanTakeOnlyPixelsStillToConvert) {
    const std::optional<Rgb> mean = Selection_Mean(remaining, selection, {});
    ASSERT_TRUE(mean.has_value());
    // Red is (10 + 11) / 2 = 10 and blue (30 + 31) / 2 = 30, both cut down; with the white pixel
    // counted, red would be 92.
    EXPECT_EQ(*mean, (Rgb{10, 20, 30}));
    EXPECT_EQ(Paint_Selection(remaining, selection, *mean, {}), 2);
    EXPECT_EQ(remaining, picture_of({{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}},
                                     {{10, 20, 30}, {10, 20, 30}, W, {5, 5, 5}}}));

    platform::imaging::Selection only_white(4, 2);
    only_white.set(2, 0, 1);
    EXPECT_FALSE(Selection_Mean(remaining, only_white, {}).has_value());
    // A selection of another size is none.
    EXPECT_EQ(Paint_Selection(remaining, platform::imaging::Selection(3, 2), W, {}), 0);
}

TEST_F(SelectionToolsTest, DiscardingWhitensEverySelectedPixel) {
    // Three, not two: the discard counts the white pixel as well.
    EXPECT_EQ(Discard_Selection(remaining, selection, {}), 3);
    EXPECT_EQ(remaining,
              picture_of({{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {W, W, W, {5, 5, 5}}}));
}

TEST_F(SelectionToolsTest, ConvertingMovesTheCountedPixelsIntoTheThread) {
    Work_Picture stitch(4, 2);
    const Rgb thread{7, 8, 9};
    EXPECT_EQ(Convert_Selection(remaining, stitch, selection, thread, {}), 2);
    // The third selected pixel was white already, so it does not become a stitch.
    EXPECT_EQ(stitch, picture_of({{W, W, W, W}, {thread, thread, W, W}}));
    EXPECT_EQ(remaining,
              picture_of({{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {W, W, W, {5, 5, 5}}}));
}

} // namespace
