/*
 * Checks how the colours of a picture are moved to palette slots, on pictures small enough to
 * write out pixel by pixel. A converter takes colours out of `remaining`, turning their pixels
 * white, and puts the matched thread's colour at the same places in `stitch`, while the palette
 * keeps the code and stitch count of each slot. The fixture owns all three, and a test fills them
 * before it asks for a converter. The search for the next pixel, the tolerance and the slot lookup
 * are tested on their own.
 */
#include "importing/colour_conversion.h"

#include "importing/step2_test_support.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zaduduzi;
using zaduduzi::testing::card_of;
using zaduduzi::testing::Own_Palette;
using zaduduzi::testing::picture_of;

namespace {

// White has two meanings in the expected pictures: a pixel already moved or never coloured in
// `remaining`, and a cell without a stitch in `stitch`.
constexpr Rgb W = White;

// The fraction is cut, not rounded: 16 gives 40.8 and so 40. For 100 the expected value is 254 and
// not 255, because the double nearest to 2.55 lies slightly below it and the product stays under
// 255.
TEST(ColourTolerance, IsTheWholePartOfPercentTimesTwoPointFiveFive) {
    EXPECT_EQ(Colour_Tolerance(1), 2);
    EXPECT_EQ(Colour_Tolerance(16), 40);
    EXPECT_EQ(Colour_Tolerance(20), 51);
    EXPECT_EQ(Colour_Tolerance(100), 254);
}

// Finding and whitening one pixel after another lists the search's order of first visits.
std::vector<QPoint> search_order(int w, int h) {
    Work_Picture picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.set(x, y, 1, 2, 3);
    std::vector<QPoint> order;
    // Whitening each pixel found is what moves the search on and ends the loop; a pixel left
    // coloured would be found again.
    for (QPoint p = Find_Next_Colour_Pixel(picture); p != No_Pixel;
         p = Find_Next_Colour_Pixel(picture)) {
        order.push_back(p);
        picture.set_white(p.x(), p.y());
    }
    return order;
}

TEST(FindNextColourPixel, GrowsRectanglesFromTheCentre) {
    // The 25 points cover the whole 5 x 5 picture without a repeat, starting at its centre. The
    // exact order matters because it decides which colour gets the next free slot in a full
    // conversion.
    const std::vector<QPoint> expected = {
        {2, 2}, {2, 1}, {3, 2}, {2, 3},                                 // first pass
        {1, 1}, {3, 1}, {3, 0}, {3, 3}, {1, 3}, {4, 3}, {1, 0}, {1, 2}, // second pass
        {1, 4},                                                         //
        {0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 4}, {0, 4}, {2, 4}, // the border
        {3, 4}, {0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(search_order(5, 5), expected);
    EXPECT_EQ(search_order(1, 1), std::vector<QPoint>{QPoint(0, 0)});
    // Every pixel of an odd shape is met exactly once.
    EXPECT_EQ(search_order(7, 2).size(), 14u);
    EXPECT_EQ(search_order(1, 9).size(), 9u);
    // A new picture is all white, so the search has nothing to find.
    EXPECT_EQ(Find_Next_Colour_Pixel(Work_Picture(4, 3)), No_Pixel);
}

// The converter works on the fixture's own pictures and palette, so a test can look at them after
// each call to see what was moved.
class ConverterTest : public ::testing::Test {
protected:
    Colour_Converter converter(const cards::Card_Table& card) {
        return Colour_Converter(remaining, stitch, palette.control, card, QStringLiteral("DMC"));
    }

    Work_Picture remaining;
    Work_Picture stitch;
    Own_Palette palette;
};

// Both a and b are nearest to the card's black, so they end in one slot although they are
// converted by separate calls.
TEST_F(ConverterTest, ColoursWithOneNearestThreadShareItsSlot) {
    const Rgb a{10, 10, 10}, b{12, 12, 12}, c{200, 0, 0};
    remaining = picture_of({{a, b, c}, {a, W, b}});
    stitch = Work_Picture(3, 2);
    const cards::Card_Table card = card_of({{0, 0, 0}, {255, 0, 0}});
    Colour_Converter conv = converter(card);

    // Rows are written from the top but y counts from the bottom, so in this picture of two rows y
    // = 1 is the first row written: (0, 1) is a and (1, 1) is b, not the white pixel below it.
    const Colour_Move first = conv.Convert_Colour_At(0, 1);
    EXPECT_EQ(first.colour, a);
    EXPECT_EQ(first.slot, 1);
    EXPECT_EQ(first.moved, 2);
    const Colour_Move second = conv.Convert_Colour_At(1, 1);
    EXPECT_EQ(second.slot, 1);
    // Two pixels of a and two of b: the second call adds to the slot's count instead of replacing
    // it.
    EXPECT_EQ(palette.control.Lee_Puntos(1), 4);
    EXPECT_EQ(palette.control.Pal_Marca(1), QStringLiteral("DMC"));
    EXPECT_EQ(stitch, picture_of({{{0, 0, 0}, {0, 0, 0}, W}, {{0, 0, 0}, W, {0, 0, 0}}}));
    EXPECT_EQ(remaining, picture_of({{W, W, c}, {W, W, W}}));
}

// Whether a slot can be had must be settled before a pixel is touched; otherwise the colour would
// leave `remaining` without reaching a slot.
TEST_F(ConverterTest, AFullPaletteMovesNothing) {
    palette.fill();
    remaining = picture_of({{{10, 10, 10}}});
    stitch = Work_Picture(1, 1);
    const cards::Card_Table card = card_of({{0, 0, 0}});
    const Colour_Move move = converter(card).Convert_Colour_At(0, 0);
    EXPECT_TRUE(move.palette_full);
    EXPECT_EQ(move.moved, 0);
    EXPECT_EQ(remaining, picture_of({{{10, 10, 10}}}));
    EXPECT_EQ(stitch, Work_Picture(1, 1));
}

// A slot that holds the code already, perhaps from another card with another RGB: its count grows
// and the stitches take the slot's own colour, so the hand-over finds them.
TEST_F(ConverterTest, AColourWhoseCodeIsInThePaletteGoesToThatSlot) {
    // The test card numbers its codes by position from 1, so its only colour also has the code "1"
    // and meets this slot, despite the different RGB.
    const int slot = palette.add(1, 2, 3, QStringLiteral("1"));
    palette.control.Guarda_Puntos(slot, 5);
    remaining = picture_of({{{90, 90, 90}, {90, 90, 90}}});
    stitch = Work_Picture(2, 1);
    const cards::Card_Table card = card_of({{100, 100, 100}});
    const Colour_Move move = converter(card).Convert_Colour_At(1, 0);
    EXPECT_EQ(move.slot, slot);
    // The 5 stitches already there plus the 2 pixels moved now.
    EXPECT_EQ(palette.control.Lee_Puntos(slot), 7);
    EXPECT_EQ(stitch, picture_of({{{1, 2, 3}, {1, 2, 3}}}));
}

// With a tolerance of 2, at2 lies exactly on the limit: the sweep leaves it and the grouping takes
// it. in1 differs by at most 1 in a channel and is taken by both, out3 differs by 3 and by
// neither.
TEST_F(ConverterTest, TheSweepIsStrictAndTheGroupingInclusive) {
    const Rgb c{100, 100, 100};
    const Rgb in1{101, 99, 100}, at2{102, 100, 100}, out3{100, 103, 100};
    // Both operations change `remaining`, so each starts from a new copy of the same row.
    const auto fresh = [&] {
        remaining = picture_of({{c, in1, at2, out3, W}});
        stitch = Work_Picture(5, 1);
    };
    const int A = Colour_Tolerance(1);

    fresh();
    const cards::Card_Table card = card_of({{0, 0, 0}, {100, 100, 100}});
    const Colour_Move move = converter(card).Convert_Colour_With_Tolerance(0, 0, A, {});
    EXPECT_EQ(move.moved, 2);
    EXPECT_EQ(remaining, picture_of({{W, W, at2, out3, W}}));
    // in1 is stitched in the thread found for c, not in a colour of its own.
    EXPECT_EQ(stitch, picture_of({{c, c, W, W, W}}));

    fresh();
    // The count of 3 includes the pixel that already equals the reference.
    EXPECT_EQ(Group_Tones(remaining, c, A, {}), 3);
    EXPECT_EQ(remaining, picture_of({{c, c, c, out3, W}}));
    // A white reference whitens what lies near white: it leaves the picture still to convert.
    remaining = picture_of({{{253, 253, 253}, {252, 255, 255}, {10, 10, 10}}});
    // 253 is 2 away from 255 in each channel and becomes white; 252 in a single channel is 3 away
    // and keeps the pixel as it is.
    Group_Tones(remaining, W, 2, {});
    EXPECT_EQ(remaining, picture_of({{W, {252, 255, 255}, {10, 10, 10}}}));
}

TEST_F(ConverterTest, ThePickedColourIsAddedEvenWithNothingLeftToMove) {
    remaining = picture_of({{{10, 10, 10}, W}});
    stitch = Work_Picture(2, 1);
    const cards::Card_Table card = card_of({{0, 0, 0}, {200, 200, 200}});
    Colour_Converter conv = converter(card);
    std::vector<int> shown;
    // No pixel has this colour, yet its nearest thread, the card's second, takes slot 1 with
    // nothing moved.
    const Colour_Move gone =
        conv.Move_Picked_Colour({190, 190, 190}, {[&](int x) { shown.push_back(x); }, {}});
    EXPECT_EQ(gone.slot, 1);
    EXPECT_EQ(gone.moved, 0);
    EXPECT_EQ(palette.control.Pal_Codigo(1), QStringLiteral("2"));
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(conv.Move_Picked_Colour({10, 10, 10}, {}).moved, 1);
    // White is not a colour to convert, so it gets no slot and the answer is 0.
    EXPECT_EQ(conv.Move_Picked_Colour(White, {}).slot, 0);
}

TEST_F(ConverterTest, ConvertingAllColoursEmptiesTheRemainingPicture) {
    const Rgb red{250, 5, 5}, blue{5, 5, 250}, grey{128, 128, 128};
    remaining = picture_of({{red, red, blue}, {grey, blue, W}, {red, grey, grey}});
    stitch = Work_Picture(3, 3);
    const cards::Card_Table card = card_of({{255, 0, 0}, {0, 0, 255}, {120, 120, 120}});
    Colour_Converter conv = converter(card);
    std::vector<int> shown;
    // The callback gets the number of colours done so far, once after each of the three.
    const Colour_Converter::Run run =
        conv.Convert_All_Colours({[&](int n) { shown.push_back(n); }, {}});
    EXPECT_EQ(run.colours, 3);
    EXPECT_FALSE(run.aborted);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(remaining, Work_Picture(3, 3));
    // The centre's colour first: blue takes slot 1.
    EXPECT_EQ(palette.control.Pal_Codigo(1), QStringLiteral("2"));
    EXPECT_EQ(palette.control.Lee_Puntos(1), 2);
    const Rgb R{255, 0, 0}, B{0, 0, 255}, G{120, 120, 120};
    EXPECT_EQ(stitch, picture_of({{R, R, B}, {G, B, W}, {R, G, G}}));
}

TEST_F(ConverterTest, EscAndAFullPaletteStopTheRunBetweenColours) {
    const Rgb red{250, 5, 5}, blue{5, 5, 250};
    remaining = picture_of({{red, blue, red}});
    stitch = Work_Picture(3, 1);
    const cards::Card_Table card = card_of({{255, 0, 0}, {0, 0, 255}});
    int yields = 0;
    // The stop callback answers false the first time and true the second, so just the centre's
    // blue is converted and both reds stay.
    const Colour_Converter::Run stopped =
        converter(card).Convert_All_Colours({{}, [&] { return ++yields > 1; }});
    EXPECT_TRUE(stopped.aborted);
    EXPECT_EQ(stopped.colours, 1);
    EXPECT_EQ(remaining, picture_of({{red, W, red}}));

    palette.fill();
    const Colour_Converter::Run full = converter(card).Convert_All_Colours({});
    EXPECT_TRUE(full.palette_full);
    // The colour that finds no slot is counted too, though its pixels stay where they are.
    EXPECT_EQ(full.colours, 1);
    EXPECT_EQ(remaining, picture_of({{red, W, red}}));
}

TEST(SlotOfColour, FindsBlackButNeverWhiteOrAnEmptySlot) {
    Own_Palette palette;
    const int black = palette.add(0, 0, 0, QStringLiteral("310"));
    palette.add(255, 255, 255, QStringLiteral("B5200"));
    EXPECT_EQ(Slot_Of_Colour(palette.control, {0, 0, 0}), black);
    // A white thread is in the palette, but white means no stitch, so the lookup must still answer
    // 0.
    EXPECT_EQ(Slot_Of_Colour(palette.control, White), 0);
    palette.control.Borra_color(black);
    // The emptied slot reads 0, 0, 0 but holds no colour.
    EXPECT_EQ(Slot_Of_Colour(palette.control, {0, 0, 0}), 0);
}

} // namespace
