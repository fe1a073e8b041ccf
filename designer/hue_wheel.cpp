/*
 * Works out the colours and coordinates of a wheel of 60 positions and finds the card entry
 * closest to a given colour. A position becomes an angle of 6 degrees a step, and dots, marker
 * lines and labels share one rule, sine for x and cosine for y, so they agree on where a position
 * lies. The colour loaders return arrays by value, which a caller can hand to Draw_Wheel to be
 * painted at the places Dot gives. No state is kept between calls.
 */
#include "designer/hue_wheel.h"

#include "platform/rounding.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace designer::hue_wheel {

namespace {

// The wheel's geometry was laid out with this value of pi; the markers land on the same pixels
// only with it.
constexpr double Pi = 3.14159265358979;

// The index is the position, so the order of the rows is the order round the wheel. The array
// length is fixed: a row left out would still compile and leave black at position 59.
constexpr Wheel_Colours Base_Hues = {{
    {0, 54, 143},   {2, 67, 140},   {2, 79, 138},   {2, 93, 134},   {2, 104, 130},  {1, 113, 125},
    {2, 125, 119},  {5, 135, 111},  {5, 148, 100},  {3, 159, 91},   {0, 171, 80},   {43, 176, 78},
    {95, 182, 77},  {126, 188, 74}, {151, 193, 70}, {175, 200, 66}, {198, 207, 62}, {222, 215, 55},
    {243, 223, 47}, {255, 231, 30}, {255, 239, 0},  {255, 228, 11}, {255, 217, 22}, {255, 208, 29},
    {255, 199, 32}, {255, 190, 35}, {255, 180, 37}, {255, 170, 38}, {255, 160, 39}, {255, 150, 39},
    {255, 140, 39}, {255, 132, 40}, {255, 123, 41}, {255, 113, 41}, {255, 103, 40}, {255, 92, 40},
    {255, 79, 40},  {254, 66, 39},  {253, 49, 39},  {252, 24, 39},  {251, 0, 39},   {241, 0, 46},
    {230, 0, 53},   {220, 5, 58},   {210, 16, 64},  {199, 27, 70},  {189, 30, 76},  {179, 32, 81},
    {169, 35, 85},  {159, 37, 91},  {149, 40, 95},  {139, 42, 100}, {128, 44, 106}, {116, 46, 110},
    {105, 47, 114}, {91, 49, 118},  {75, 50, 123},  {56, 50, 128},  {33, 51, 132},  {12, 53, 138},
}};

double radians(double degrees) {
    return degrees * Pi / 180;
}

// The end of a marker line, just inside the ring of dots.
QPointF marker_point(double degrees) {
    const double a = radians(degrees);
    return {127 + 110 * std::sin(a), 127 + 110 * std::cos(a)};
}

// The top-left corner of a marker label.
QPointF label_place(double degrees) {
    const double a = radians(degrees);
    return {125 + 100 * std::sin(a), 125 + 100 * std::cos(a)};
}

int wrap(int position) {
    // The remainder of a negative number is negative in C++, hence the second step: -5 stays -5,
    // then becomes 55.
    return ((position % Positions) + Positions) % Positions;
}

std::uint8_t clamp_byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

Wheel_Colours Load_Hue_Wheel() {
    return Base_Hues;
}

Wheel_Colours Shift_Wheel_Tone(int tone) {
    Wheel_Colours colours = Load_Hue_Wheel();
    int d = 0;
    if (tone < 0) d = 25 * -tone;
    if (tone > 0) d = -10 * tone;
    for (Wheel_Colour& c : colours) {
        // The sum is formed in int and clamped before it is narrowed: 54 + 250 = 304 becomes 255
        // instead of wrapping round to 48.
        c.R = clamp_byte(c.R + d);
        c.G = clamp_byte(c.G + d);
        c.B = clamp_byte(c.B + d);
    }
    return colours;
}

Wheel_Colours Load_Grey_Wheel() {
    Wheel_Colours colours{};
    // Each pass fills k and its mirror 59 - k, so 30 passes cover the whole array.
    for (int k = 0; k < Positions / 2; ++k) {
        const auto g = clamp_byte(static_cast<int>(platform::round_half_even(8.53 * k)));
        colours[static_cast<std::size_t>(k)] = {g, g, g};
        colours[static_cast<std::size_t>(Positions - 1 - k)] = {g, g, g};
    }
    return colours;
}

Wheel_Dot Dot(int position) {
    const double a = radians(6.0 * position);
    Wheel_Dot dot;
    // Only y is rounded; 122 + 5 gives it the same centre, 127, as x. For position 1, x stays near
    // 139.54 while y is 5 + 241 = 246.
    dot.centre =
        QPointF(127 + 120 * std::sin(a),
                5 + static_cast<double>(platform::round_half_even(122 + 120 * std::cos(a))));
    dot.outline = position % 10 == 0 ? 2 : 1;
    return dot;
}

void Draw_Wheel(QImage& surface, const Wheel_Colours& colours) {
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::Antialiasing);
    // Neighbouring centres are about 12.6 pixels apart and the dots are 14 across, so a dot covers
    // the edge of the one before it, and dot 59 also overlaps dot 0. Another order would change
    // which edges show.
    for (int k = 0; k < Positions; ++k) {
        const Wheel_Dot dot = Dot(k);
        const Wheel_Colour& c = colours[static_cast<std::size_t>(k)];
        painter.setPen(QPen(Qt::black, dot.outline));
        painter.setBrush(QColor(c.R, c.G, c.B));
        // Surface coordinates name pixels; the painter's name their corners.
        painter.drawEllipse(dot.centre + QPointF(0.5, 0.5), Dot_Radius, Dot_Radius);
    }
}

Harmony Harmony_Hues(int h, int scheme, int spread) {
    Harmony m;
    const double a = 6.0 * h;
    m.I = wrap(h);
    m.label[0] = label_place(a);
    switch (scheme) {
    case Complementary_Pair:
        m.has_II = false;
        m.II = 0;
        m.III = wrap(h + 30);
        m.label[2] = label_place(a + 180);
        m.line[0] = {marker_point(a), marker_point(a + 180)};
        break;
    case Fan: {
        // The angles may pass 360 or fall below 0, since sine and cosine repeat; only the
        // positions need wrap. With h 2 and spread 5, II is 7 and III is 57.
        const double plus = 6.0 * (h + spread);
        const double minus = 6.0 * (h - spread);
        m.II = wrap(h + spread);
        m.III = wrap(h + Positions - spread);
        m.label[1] = label_place(plus);
        m.label[2] = label_place(minus);
        m.line[0] = {marker_point(a), Centre};
        m.line[1] = {marker_point(plus), Centre};
        m.line[2] = {Centre, marker_point(minus)};
        break;
    }
    default:
        m.II = wrap(h + 20);
        m.III = wrap(h + 40);
        m.label[1] = label_place(a + 120);
        m.label[2] = label_place(a - 120);
        m.line[0] = {marker_point(a), marker_point(a + 120)};
        m.line[1] = {marker_point(a), marker_point(a - 120)};
        m.line[2] = {marker_point(a + 120), marker_point(a - 120)};
        break;
    }
    return m;
}

int Hue_Order_Class(int R, int G, int B) {
    if (R > G && R > B) return B < G ? 1 : G < B ? 2 : 3;
    if (G > R && G > B) return B < R ? 4 : R < B ? 5 : 6;
    if (B > R && B > G) return G < R ? 7 : R < G ? 8 : 9;
    return 0;
}

int Mean_Brightness(int R, int G, int B) {
    return static_cast<int>(platform::round_half_even((R + G + B) / 3.0));
}

int Nearest_Card_Colour(const cards::Card_Table& card, int R, int G, int B) {
    int best = 0;
    // This exceeds 765, the largest distance between two byte colours, so for such colours the
    // first entry takes the nearer branch and a tie never looks up entry 0.
    int best_distance = 20'000'000;
    for (int c = 1; c <= card.count(); ++c) {
        const cards::Card_Record& e = card.entry(c);
        const int d = std::abs(R - e.R) + std::abs(G - e.G) + std::abs(B - e.B);
        if (d == 0) return c;
        if (d == best_distance) {
            // Ties are rare: the classes and brightness are only worked out for them.
            const cards::Card_Record& b = card.entry(best);
            const int t = Hue_Order_Class(R, G, B);
            const int cc = Hue_Order_Class(e.R, e.G, e.B);
            const int cb = Hue_Order_Class(b.R, b.G, b.B);
            if (cb == cc) {
                const int target = Mean_Brightness(R, G, B);
                if (std::abs(Mean_Brightness(e.R, e.G, e.B) - target) <
                    std::abs(Mean_Brightness(b.R, b.G, b.B) - target))
                    best = c;
            } else {
                if (cc == t) best = c;
                // Reached with a tie between two different classes, neither of them the target's.
                // For a target of class 1, a class 3 entry displaces a class 2 one; a target of
                // class 3, 6, 9 or 0 leaves the best so far in place.
                if (cb != t && cc != t) {
                    if (((t == 1 || t == 2) && cc == 3) || ((t == 4 || t == 5) && cc == 6) ||
                        ((t == 7 || t == 8) && cc == 9))
                        best = c;
                }
            }
        } else if (d < best_distance) {
            best_distance = d;
            best = c;
        }
    }
    return best;
}

} // namespace designer::hue_wheel
