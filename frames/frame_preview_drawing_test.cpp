#include "frames/frame_preview_drawing.h"

#include <gtest/gtest.h>

using namespace frames;

namespace {

constexpr QRgb Paper = 0xFFEEEEEE;
constexpr QRgb Red = 0xFFC80000;
constexpr QRgb Blue = 0xFF000096;

struct PreviewDrawing : ::testing::Test {
    formats::Frame_Grid grid;
    Preview_Frame frame;
    QImage picture{Preview_Size, Preview_Size, QImage::Format_RGB32};
    std::array<bool, piece::Count> hidden{};

    void SetUp() override {
        frame.grid = &grid;
        frame.colours[1] = Red;
        frame.colours[2] = Blue;
    }
    void draw() {
        picture.fill(Paper);
        Draw_Preview(picture, frame, hidden);
    }
    QRgb at(int x, int y) const { return picture.pixel(x, y); }
};

} // namespace

TEST_F(PreviewDrawing, TheCornerIsMirroredIntoTheFourCornersAndOnlyFullCrossesShow) {
    grid.set(1, 3, 5, 1);
    grid.set(2, 4, 5, 2); // a triangle
    grid.set(6, 5, 5, 2); // a line
    draw();
    EXPECT_EQ(at(3, 5), Red);
    EXPECT_EQ(at(397, 5), Red);
    EXPECT_EQ(at(397, 395), Red);
    EXPECT_EQ(at(3, 395), Red);
    EXPECT_EQ(at(4, 5), Paper);
    EXPECT_EQ(at(5, 5), Paper);

    hidden[piece::Bottom_Right] = true;
    draw();
    EXPECT_EQ(at(397, 395), Paper);
    EXPECT_EQ(at(3, 395), Red);
    EXPECT_EQ(at(397, 5), Red);
}

TEST_F(PreviewDrawing, HorizontalHalvesRepeatTheTileFromEachCornerToTheMiddle) {
    frame.W = 25;
    frame.horizontal_length = 10;
    for (int t = 26; t <= 35; ++t) grid.set(1, t, 2, t == 30 ? 2 : 1);
    draw();
    // Left half: tile columns 26..35 at x = 26..35, again at 36..45, ...; x = 200 takes 30.
    EXPECT_EQ(at(26, 2), Red);
    EXPECT_EQ(at(30, 2), Blue);
    EXPECT_EQ(at(40, 2), Blue);
    EXPECT_EQ(at(200, 2), Blue);
    // Right half: tile column 26 at x = 374, 27 at 373, ...; it reaches x = 200 with 30 too.
    EXPECT_EQ(at(370, 2), Blue);
    EXPECT_EQ(at(374, 2), Red);
    EXPECT_EQ(at(375, 2), Paper);
    // Bottom halves are the top ones mirrored about the middle row.
    EXPECT_EQ(at(30, 398), Blue);
    EXPECT_EQ(at(370, 398), Blue);

    hidden[piece::Top_Right_Half] = true;
    hidden[piece::Bottom_Left_Half] = true;
    draw();
    EXPECT_EQ(at(370, 2), Paper);
    EXPECT_EQ(at(200, 2), Blue); // drawn by the left half
    EXPECT_EQ(at(30, 398), Paper);
    EXPECT_EQ(at(370, 398), Blue);
}

TEST_F(PreviewDrawing, AWideCornerStartsTheHalvesNextToIt) {
    frame.W = 90;
    frame.horizontal_length = 1;
    grid.set(1, 91, 1, 1);
    draw();
    EXPECT_EQ(at(90, 1), Paper);
    EXPECT_EQ(at(91, 1), Red);
    EXPECT_EQ(at(309, 1), Red);
    EXPECT_EQ(at(310, 1), Paper);
    EXPECT_EQ(at(200, 1), Red);
}

TEST_F(PreviewDrawing, VerticalHalvesRepeatTheVerticalSidePieceDownAndUpToTheMiddle) {
    frame.W = 20;
    frame.H = 30;
    frame.vertical_length = 4;
    grid.set(1, 2, 31, 1); // the vertical piece's first row, column 2
    grid.set(1, 2, 33, 2); // its third row
    draw();
    // Left upper half: row 31 + k, tile row k mod 4.
    EXPECT_EQ(at(2, 31), Red);
    EXPECT_EQ(at(2, 33), Blue);
    EXPECT_EQ(at(2, 35), Red);
    EXPECT_EQ(at(2, 32), Paper);
    // Right upper half, mirrored across: column 400 - 2.
    EXPECT_EQ(at(398, 31), Red);
    // Lower halves go up from the bottom corners: row 369 - k.
    EXPECT_EQ(at(2, 369), Red);
    EXPECT_EQ(at(2, 367), Blue);
    EXPECT_EQ(at(398, 369), Red);
    // The two halves of an edge meet at row 200 and mirror each other about it.
    for (int y = 31; y <= 200; ++y) EXPECT_EQ(at(2, y), at(2, 400 - y)) << y;

    hidden[piece::Left_Lower_Half] = true;
    hidden[piece::Right_Upper_Half] = true;
    draw();
    EXPECT_EQ(at(2, 369), Paper);
    EXPECT_EQ(at(398, 31), Paper);
    EXPECT_EQ(at(398, 369), Red);
    EXPECT_EQ(at(2, 31), Red);
}

TEST_F(PreviewDrawing, ASideOfLengthZeroDrawsNoHalves) {
    frame.horizontal_length = 0;
    frame.vertical_length = -4;
    grid.set(1, 26, 1, 1);
    grid.set(1, 1, 26, 1);
    draw();
    EXPECT_EQ(at(26, 1), Paper);
    EXPECT_EQ(at(1, 26), Paper);
    EXPECT_EQ(at(374, 1), Paper);
}
