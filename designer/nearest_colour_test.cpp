/*
 * Runs the nearest-colour search against small hand-built cards: each table case pairs a card and
 * a query with the 1-based entry expected, and a separate test searches a card of 1000 colours.
 */
#include "designer/nearest_colour.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Channels must lie in 0 to 255, since the cast to 8 bits would wrap any other value.
cards::Card_Table card_of(const std::vector<std::array<int, 3>>& colours) {
    std::vector<cards::Card_Record> records;
    int code = 1;
    for (const auto& c : colours)
        records.push_back({static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                           static_cast<std::uint8_t>(c[2]), QString::number(code++),
                           QStringLiteral("C")});
    return cards::Card_Table(records);
}

struct Nearest_Case {
    const char* what;
    std::vector<std::array<int, 3>> card;
    std::array<int, 3> query;
    int expected;
};

class Nearest_Colour : public ::testing::TestWithParam<Nearest_Case> {};

TEST_P(Nearest_Colour, Finds_The_Entry) {
    const Nearest_Case& c = GetParam();
    EXPECT_EQ(designer::NEAREST_COLOR(card_of(c.card), c.query[0], c.query[1], c.query[2]),
              c.expected)
        << c.what;
}

// In the last case the summed differences would pick entry 1 (100 against 150), while the squares
// give 10000 against 3 x 2500 = 7500 and so entry 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Nearest_Colour,
    ::testing::Values(
        Nearest_Case{"equal distances: the lower entry", {{10, 0, 0}, {0, 10, 0}}, {5, 5, 0}, 1},
        Nearest_Case{"exact match", {{9, 9, 9}, {7, 7, 7}}, {7, 7, 7}, 2},
        Nearest_Case{"an exact match ends the search before a later equal one",
                     {{1, 1, 1}, {7, 7, 7}, {7, 7, 7}},
                     {7, 7, 7},
                     2},
        Nearest_Case{"no colours", {}, {7, 7, 7}, 0},
        Nearest_Case{"farthest possible colour still found", {{255, 255, 255}}, {0, 0, 0}, 1},
        Nearest_Case{"squared distance, not the sum of the differences",
                     {{100, 0, 0}, {50, 50, 50}},
                     {0, 0, 0},
                     2}));

TEST(Nearest_Colour_Card, Reaches_Entry_1000) {
    std::vector<std::array<int, 3>> colours(1000, {200, 200, 200});
    // Only the last colour is near the query, off by 1 in blue, so no exact match ends the search
    // early.
    colours.back() = {1, 2, 3};
    EXPECT_EQ(designer::NEAREST_COLOR(card_of(colours), 1, 2, 4), 1000);
}

} // namespace
