#pragma once

#include "formats/frame_file.h"

#include <QImage>
#include <QRgb>
#include <array>

// How the frame preview lays the pieces of a frame around a square picture, one pixel per cell:
// the corner mirrored into the four corners, and the side pieces repeated from each corner along
// its edges to the middle. Plain drawing on an image, without the window.
namespace frames {

inline constexpr int Preview_Size = 401; // pixels 0..400; 200 is the middle
inline constexpr int Preview_Middle = 200;

// The twelve pieces in drawing order, numbered as their flag words of the frame header.
namespace piece {
inline constexpr int Top_Left = 0;
inline constexpr int Top_Right = 1;
inline constexpr int Bottom_Right = 2;
inline constexpr int Bottom_Left = 3;
inline constexpr int Top_Left_Half = 4;
inline constexpr int Top_Right_Half = 5;
inline constexpr int Right_Upper_Half = 6;
inline constexpr int Right_Lower_Half = 7;
inline constexpr int Bottom_Right_Half = 8;
inline constexpr int Bottom_Left_Half = 9;
inline constexpr int Left_Lower_Half = 10;
inline constexpr int Left_Upper_Half = 11;
inline constexpr int Count = 12;
} // namespace piece

struct Preview_Frame {
    const formats::Frame_Grid* grid = nullptr;
    int W = 25;
    int H = 25;
    int horizontal_length = 0; // header word 27
    int vertical_length = 0;   // header word 28
    // The colour of each palette slot.
    std::array<QRgb, formats::Frame_Highest_Slot + 1> colours{};
};

// Draws on `picture` (at least 401 x 401) every piece whose entry of `hidden` is false, in the
// order of their numbers, later pieces over earlier ones. Only full crosses are shown, one pixel
// each, in their slot's colour; other kinds and empty cells leave the picture as it was.
//
// The horizontal half sides repeat the horizontal side piece's columns W+1..W+L (L the horizontal
// length) from the column next to their corner up to the middle column; the vertical half sides
// repeat the vertical side piece's rows H+1..H+L (L the vertical length), as the designer lays
// them, from the row next to their corner to the middle row. A length of 0 draws no half side.
void Draw_Preview(QImage& picture, const Preview_Frame& frame,
                  const std::array<bool, piece::Count>& hidden);

} // namespace frames
