#pragma once

#include "card_library/card_table.h"

#include <QPointF>
#include <array>
#include <cstdint>

class QImage;

// The arithmetic behind the colour-harmony tool: a painter's wheel of 60 colour positions with
// its lighter, darker and grey versions, the places of its dots and of the harmony markers, the
// three harmony schemes, and the search for the card colour nearest to a wheel colour.
namespace designer::hue_wheel {

inline constexpr int Positions = 60;
// The wheel surface is a square picture of this side; the wheel's centre C is (127, 127).
inline constexpr int Surface_Side = 256;
inline constexpr QPointF Centre{127, 127};
inline constexpr double Dot_Radius = 7;

struct Wheel_Colour {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Wheel_Colour&, const Wheel_Colour&) = default;
};
using Wheel_Colours = std::array<Wheel_Colour, Positions>;

// The base hues: blue at 0, green at 10, yellow at 20, orange at 30, red at 40, violet at 50.
Wheel_Colours Load_Hue_Wheel();
// The base hues lightened (tone below 0, by 25 a step) or darkened (above 0, by 10 a step), each
// component held in 0..255. Tone 0 gives the base hues; tones never accumulate.
Wheel_Colours Shift_Wheel_Tone(int tone);
// Thirty greys from black at the bottom (positions 0 and 59) to 247 at the top (29 and 30), the
// same grey at positions k and 59 - k.
Wheel_Colours Load_Grey_Wheel();

// Where the dot of position k lies on the wheel surface: position 0 at the bottom, 15 at the
// right, 30 at the top, 45 at the left. Its outline is 2 pixels wide at every tenth position.
struct Wheel_Dot {
    QPointF centre;
    int outline = 1;
};
Wheel_Dot Dot(int position);
// Paints the 60 dots over what the surface holds, position 0 first; nothing is cleared.
void Draw_Wheel(QImage& surface, const Wheel_Colours& colours);

enum Scheme { Triad = 0, Complementary_Pair = 1, Fan = 2 };

// The positions of a harmony and the places of its markers on the wheel surface. Position II and
// its label, and lines 2 and 3, do not exist in the complementary pair (`has_II` false).
struct Harmony {
    int I = 0, II = 0, III = 0;
    bool has_II = true;
    // Top-left corners of the labels "I", "II" and "III".
    std::array<QPointF, 3> label{};
    // The three lines, each from one point to another.
    std::array<std::array<QPointF, 2>, 3> line{};
};
// The harmony of scheme `scheme` (Scheme; other values read as the triad) around the chosen
// position `h` (0..59), with the fan's spread `spread` (0..10) in positions.
Harmony Harmony_Hues(int h, int scheme, int spread);

// The entry (1..count) of `card` nearest to the colour R, G, B by the sum of the absolute
// differences of the components; the first exact match wins at once, and among equally near
// entries a later one displaces the best so far only by the tie rules (same component order:
// nearer mean brightness; otherwise the target's component order; otherwise the equal-weaker case
// of the target's strongest component). 0 for a card without colours.
int Nearest_Card_Colour(const cards::Card_Table& card, int R, int G, int B);
// The order of the three components: 1..3 red strongest (B<G, G<B, G=B below it), 4..6 green
// strongest (B<R, R<B, R=B), 7..9 blue strongest (G<R, R<G, R=G); 0 when no single component is
// strongest.
int Hue_Order_Class(int R, int G, int B);
// (R + G + B) / 3 to the nearest whole number.
int Mean_Brightness(int R, int G, int B);

} // namespace designer::hue_wheel
