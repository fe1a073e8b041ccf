/*
 * Checks the wheel's colours, its geometry and the card search against values worked out by hand.
 * Colours and positions are compared exactly, while coordinates that come straight from sine and
 * cosine get a tolerance of 1e-9. The harmony positions and the card search run from tables of
 * cases, where each row goes through one shared test body. Small helpers build cards and colours
 * from plain integers.
 */
#include "designer/hue_wheel.h"

#include <QColor>
#include <QImage>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace designer::hue_wheel;

using RGB = std::array<int, 3>;

// Entries follow the order of the list, so the first colour is entry 1, which is how the expected
// results count. Components are narrowed to bytes and must lie in 0..255.
cards::Card_Table card_of(const std::vector<RGB>& colours) {
    std::vector<cards::Card_Record> records;
    int code = 1;
    for (const RGB& c : colours)
        records.push_back({static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                           static_cast<std::uint8_t>(c[2]), QString::number(code++),
                           QStringLiteral("C")});
    return cards::Card_Table(records);
}

Wheel_Colour wc(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

// ---- The wheel's colours.

TEST(Hue_Wheel, BaseHuesFollowThePaintersCircle) {
    const Wheel_Colours w = Load_Hue_Wheel();
    EXPECT_EQ(w[0], wc(0, 54, 143));   // blue
    EXPECT_EQ(w[10], wc(0, 171, 80));  // green
    EXPECT_EQ(w[20], wc(255, 239, 0)); // yellow
    EXPECT_EQ(w[30], wc(255, 140, 39));
    EXPECT_EQ(w[40], wc(251, 0, 39)); // red
    EXPECT_EQ(w[59], wc(12, 53, 138));
}

TEST(Hue_Wheel, ToneLightensByTwentyFiveAndDarkensByTenAStepWithoutAccumulating) {
    // Ten lighter steps add 250 and ten darker ones take away 100, so (0, 54, 143) meets the upper
    // limit in two components and then the lower limit in two.
    EXPECT_EQ(Shift_Wheel_Tone(-10)[0], wc(250, 255, 255));
    EXPECT_EQ(Shift_Wheel_Tone(10)[0], wc(0, 0, 43));
    EXPECT_EQ(Shift_Wheel_Tone(-1)[40], wc(255, 25, 64));
    EXPECT_EQ(Shift_Wheel_Tone(3)[20], wc(225, 209, 0));
    // The result is dropped on purpose: the next line shows that a strong shift leaves no trace in
    // the base hues.
    Shift_Wheel_Tone(-10);
    EXPECT_EQ(Shift_Wheel_Tone(0), Load_Hue_Wheel());
}

TEST(Hue_Wheel, GreyWheelIsSymmetricFromBlackAtTheBottomToLightGreyAtTheTop) {
    const Wheel_Colours w = Load_Grey_Wheel();
    const int levels[30] = {0,   9,   17,  26,  34,  43,  51,  60,  68,  77,
                            85,  94,  102, 111, 119, 128, 136, 145, 154, 162,
                            171, 179, 188, 196, 205, 213, 222, 230, 239, 247};
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(w[static_cast<std::size_t>(k)], wc(levels[k], levels[k], levels[k])) << k;
        EXPECT_EQ(w[static_cast<std::size_t>(59 - k)], w[static_cast<std::size_t>(k)]) << k;
    }
    // A triad at 0 on the grey wheel.
    EXPECT_EQ(w[0].R, 0);
    EXPECT_EQ(w[20].R, 171);
    // Position 40 mirrors position 19, and 8.53 * 19 = 162.07, so it is one step darker than
    // position 20.
    EXPECT_EQ(w[40].R, 162);
}

// ---- Geometry.

TEST(Hue_Wheel, DotsRunCounterClockwiseFromTheBottom) {
    EXPECT_NEAR(Dot(0).centre.x(), 127, 1e-9);
    EXPECT_EQ(Dot(0).centre.y(), 247);
    EXPECT_NEAR(Dot(15).centre.x(), 247, 1e-9);
    EXPECT_EQ(Dot(15).centre.y(), 127);
    EXPECT_EQ(Dot(30).centre.y(), 7);
    EXPECT_NEAR(Dot(45).centre.x(), 7, 1e-9);
    // Not snapped horizontally.
    EXPECT_NE(Dot(1).centre.x(), std::round(Dot(1).centre.x()));
    EXPECT_EQ(Dot(1).centre.y(), std::round(Dot(1).centre.y()));
    EXPECT_EQ(Dot(10).outline, 2);
    EXPECT_EQ(Dot(11).outline, 1);
}

TEST(Hue_Wheel, DrawingPaintsEveryDotInItsColourOverTheSurface) {
    QImage surface(Surface_Side, Surface_Side, QImage::Format_RGB32);
    surface.fill(Qt::white);
    const Wheel_Colours w = Load_Hue_Wheel();
    Draw_Wheel(surface, w);
    // The centre of a dot is a sound place to sample: neighbours overlap only its edge, and
    // antialiasing changes only the rim. Positions 59 and 0 cover the place where the last dot
    // painted meets the first.
    for (int k : {0, 7, 15, 20, 33, 40, 59}) {
        const QPointF c = Dot(k).centre;
        const QColor seen =
            surface.pixelColor(static_cast<int>(std::lround(c.x())), static_cast<int>(c.y()));
        const Wheel_Colour& want = w[static_cast<std::size_t>(k)];
        EXPECT_EQ(seen, QColor(want.R, want.G, want.B)) << k;
    }
    // The middle of the wheel is not painted.
    EXPECT_EQ(surface.pixelColor(127, 127), QColor(Qt::white));
}

struct Harmony_Case {
    int h, scheme, spread;
    int I, II, III;
};

class Harmony_Positions : public ::testing::TestWithParam<Harmony_Case> {};

TEST_P(Harmony_Positions, FollowTheScheme) {
    const Harmony_Case& c = GetParam();
    const Harmony m = Harmony_Hues(c.h, c.scheme, c.spread);
    EXPECT_EQ(m.I, c.I);
    // The pair has no position II, so the value in its row is only a filler.
    if (c.scheme != Complementary_Pair) {
        EXPECT_EQ(m.II, c.II);
    }
    EXPECT_EQ(m.has_II, c.scheme != Complementary_Pair);
    EXPECT_EQ(m.III, c.III);
}

// The rows cross the end of the wheel in both directions: the fan at 59 with spread 10 reaches 69,
// which is 9, and the fan at 2 with spread 5 goes back to 57. Spread 0 puts all three positions on
// one place. The spread in the triad and pair rows has no effect.
INSTANTIATE_TEST_SUITE_P(Table, Harmony_Positions,
                         ::testing::Values(Harmony_Case{0, Triad, 5, 0, 20, 40},
                                           Harmony_Case{50, Triad, 5, 50, 10, 30},
                                           Harmony_Case{30, Triad, 5, 30, 50, 10},
                                           Harmony_Case{45, Complementary_Pair, 5, 45, 0, 15},
                                           Harmony_Case{2, Fan, 5, 2, 7, 57},
                                           Harmony_Case{2, Fan, 0, 2, 2, 2},
                                           Harmony_Case{59, Fan, 10, 59, 9, 49}));

TEST(Hue_Wheel, MarkersSitInsideTheRingOfDots) {
    // Triad at 0: label I below the centre, lines from the bottom to the two other corners.
    const Harmony t = Harmony_Hues(0, Triad, 5);
    EXPECT_NEAR(t.label[0].x(), 125, 1e-9);
    EXPECT_NEAR(t.label[0].y(), 225, 1e-9);
    EXPECT_NEAR(t.line[0][0].y(), 237, 1e-9);
    EXPECT_NEAR(t.line[0][1].x(), 127 + 110 * std::sin(120 * 3.14159265358979 / 180), 1e-9);
    // The ends of the third line lie at +120 and -120 degrees, which have the same cosine, so the
    // line is level.
    EXPECT_NEAR(t.line[2][0].y(), t.line[2][1].y(), 1e-9);
    // The fan's spokes meet in the centre; the complementary pair is a diameter.
    const Harmony f = Harmony_Hues(15, Fan, 3);
    EXPECT_EQ(f.line[0][1], Centre);
    EXPECT_EQ(f.line[1][1], Centre);
    EXPECT_EQ(f.line[2][0], Centre);
    EXPECT_NEAR(f.line[0][0].x(), 237, 1e-9);
    const Harmony p = Harmony_Hues(15, Complementary_Pair, 5);
    // The ends are opposite each other at x 237 and 17, and a diameter's ends add up to twice the
    // centre, 254.
    EXPECT_NEAR(p.line[0][0].x() + p.line[0][1].x(), 254, 1e-9);
    EXPECT_NEAR(p.label[2].x(), 25, 1e-9);
}

// ---- Matching.

TEST(Hue_Wheel, ComponentOrderClasses) {
    // The cases reach all nine classes, and class 0 both with three equal components and with two
    // sharing the top value.
    EXPECT_EQ(Hue_Order_Class(200, 100, 100), 3);
    EXPECT_EQ(Hue_Order_Class(100, 100, 100), 0);
    EXPECT_EQ(Hue_Order_Class(100, 200, 200), 0);
    EXPECT_EQ(Hue_Order_Class(10, 20, 30), 8);
    EXPECT_EQ(Hue_Order_Class(30, 20, 30), 0);
    EXPECT_EQ(Hue_Order_Class(200, 100, 50), 1);
    EXPECT_EQ(Hue_Order_Class(200, 50, 100), 2);
    EXPECT_EQ(Hue_Order_Class(50, 200, 100), 5);
    EXPECT_EQ(Hue_Order_Class(100, 200, 50), 4);
    EXPECT_EQ(Hue_Order_Class(50, 200, 50), 6);
    EXPECT_EQ(Hue_Order_Class(100, 50, 200), 7);
    EXPECT_EQ(Hue_Order_Class(50, 50, 200), 9);
    // The sums 764, 1 and 350 give 254.67, 0.33 and 116.67, so rounding is seen going both up and
    // down.
    EXPECT_EQ(Mean_Brightness(255, 255, 254), 255);
    EXPECT_EQ(Mean_Brightness(1, 0, 0), 0);
    EXPECT_EQ(Mean_Brightness(200, 100, 50), 117);
}

struct Match_Case {
    const char* what;
    RGB target;
    std::vector<RGB> card;
    int expected;
};

class Nearest_Card : public ::testing::TestWithParam<Match_Case> {};

TEST_P(Nearest_Card, Finds) {
    const Match_Case& c = GetParam();
    EXPECT_EQ(Nearest_Card_Colour(card_of(c.card), c.target[0], c.target[1], c.target[2]),
              c.expected)
        << c.what;
}

// Apart from the empty card, the exact match and the row on squares, the cases rest on equal
// distances, so changing a component usually destroys what a row tests. In the squares row the
// distances are 150 and 100, while squares would give 7500 and 10000 and pick the other entry. In
// the group rule row both distances are 60, the target is class 1 and the entries are classes 2
// and 3, so the second wins. In the equal brightness row the means are 120 and 114 against 117.
INSTANTIATE_TEST_SUITE_P(
    Table, Nearest_Card,
    ::testing::Values(
        Match_Case{"no colours", {1, 2, 3}, {}, 0},
        Match_Case{"sum of differences, not squares", {0, 0, 0}, {{50, 50, 50}, {100, 0, 0}}, 2},
        Match_Case{"the first exact match", {7, 7, 7}, {{1, 1, 1}, {7, 7, 7}, {7, 7, 7}}, 2},
        Match_Case{"the target's class wins a tie",
                   {100, 100, 200},
                   {{100, 110, 210}, {105, 105, 190}},
                   2},
        Match_Case{"other classes, neither the target's: the first stays",
                   {200, 100, 100},
                   {{210, 100, 110}, {190, 110, 100}},
                   1},
        Match_Case{"the group rule", {200, 100, 50}, {{200, 40, 50}, {190, 50, 50}}, 2},
        Match_Case{
            "same class: nearer brightness", {200, 100, 50}, {{200, 110, 60}, {210, 100, 40}}, 2},
        Match_Case{"same class, equal brightness difference: the first stays",
                   {200, 100, 50},
                   {{203, 103, 53}, {197, 97, 47}},
                   1},
        Match_Case{"the best so far keeps the target's class against the group rule",
                   {200, 100, 50},
                   {{220, 120, 30}, {190, 50, 50}},
                   1},
        Match_Case{"a nearer colour after a tie",
                   {10, 10, 10},
                   {{0, 10, 10}, {10, 0, 10}, {10, 10, 9}},
                   3}));

TEST(Hue_Wheel, MatchingReachesTheThousandthColour) {
    // The first 999 entries tie with each other at distance 593, and the last is at distance 1. It
    // is not an exact match, so the search has to compare its way to the end.
    std::vector<RGB> colours(1000, {200, 200, 200});
    colours.back() = {1, 2, 3};
    EXPECT_EQ(Nearest_Card_Colour(card_of(colours), 1, 2, 4), 1000);
}

} // namespace
