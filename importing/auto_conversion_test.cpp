/*
 * Checks the automatic conversion from the pass over the picture to the reduced card. The fast
 * pass is compared with the plain one on a seeded random picture, then stopped midway through its
 * yield hook. The ranking and the cut are checked on small hand-made lists whose order can be
 * followed by eye.
 */
#include "importing/auto_conversion.h"

#include "importing/step2_test_support.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zaduduzi;
using zaduduzi::testing::card_colour;
using zaduduzi::testing::card_of;
using zaduduzi::testing::picture_of;

namespace {

TEST(ReduceToCard, AnswersAsThePlainPassAndCountsTheUses) {
    QRandomGenerator random(7);
    std::vector<cards::Card_Record> colours;
    for (int i = 0; i < 200; ++i)
        colours.push_back(card_colour(
            static_cast<int>(random.bounded(256)), static_cast<int>(random.bounded(256)),
            static_cast<int>(random.bounded(256)), QString::number(i + 1)));
    const cards::Card_Table card(colours);
    // The pixels not set below stay white, which gives both passes something to skip. Blue stays
    // under 64, so no random pixel can be white by chance.
    Work_Picture picture(37, 23);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((x + y) % 7 != 0)
                picture.set(x, y, static_cast<int>(random.bounded(256)),
                            static_cast<int>(random.bounded(256)),
                            static_cast<int>(random.bounded(64)));
    // Copied before the first pass, because both passes recolour their picture in place.
    Work_Picture plain = picture;
    Use_Table uses{}, plain_uses{};
    std::vector<int> shown;
    EXPECT_TRUE(Reduce_To_Card(picture, card, &uses, {[&](int x) { shown.push_back(x); }, {}}));
    Reduce_To_Card_Plainly(plain, card, &plain_uses);
    EXPECT_EQ(picture, plain);
    EXPECT_EQ(uses, plain_uses);
    // Column 36 is converted too, but the last multiple of 5 in a width of 37 is 35.
    EXPECT_EQ(shown, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35}));
    // White pixels are skipped and not counted.
    EXPECT_TRUE(picture.is_white(0, 0));
    std::int64_t counted = 0;
    for (std::int32_t n : uses) counted += n;
    // White pixels have (x + y) % 7 == 0: 5 in each of 23 rows over columns 0 to 34 (115), then 4
    // in column 35 and 3 in column 36, 122 in all. That leaves 729 counted.
    EXPECT_EQ(counted, 37 * 23 - 122);
}

TEST(ReduceToCard, EscStopsAfterTheColumnThatYielded) {
    const Rgb grey{100, 100, 100};
    Work_Picture picture(12, 1);
    for (int x = 0; x < 12; ++x) picture.set(x, 0, grey.r, grey.g, grey.b);
    // With black as the only entry, a converted pixel is plainly told from an untouched grey one.
    const cards::Card_Table card = card_of({{0, 0, 0}});
    int yields = 0;
    EXPECT_FALSE(Reduce_To_Card(picture, card, nullptr, {{}, [&] { return ++yields == 2; }}));
    // Columns 0 to 5 are done: the second yield comes after column 5.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(colour_at(picture, x, 0), (x <= 5 ? Rgb{0, 0, 0} : grey)) << x;
}

TEST(UsedEntriesByUse, LeastUsedFirstAndTiesByTheEntrysText) {
    Use_Table uses{};
    // Eight entries tie at 5, so their order rests on the text comparison alone.
    for (int e : {1, 2, 9, 10, 20, 100, 101, 1000}) uses[static_cast<std::size_t>(e)] = 5;
    uses[3] = 1;
    uses[4] = 20000000; // past seven digits: still the most used
    uses[7] = 6;
    EXPECT_EQ(Used_Entries_By_Use(uses),
              (std::vector<int>{3, 1, 10, 100, 1000, 101, 2, 20, 9, 7, 4}));
}

TEST(KeepMostUsed, KeepsTheLastOnesOfTheList) {
    const std::vector<int> by_use{3, 10, 9, 7};
    EXPECT_EQ(Keep_Most_Used(by_use, 2), (std::vector<int>{9, 7}));
    // The tie at the edge: entry 10 sorts before entry 9 and goes first.
    EXPECT_EQ(Keep_Most_Used(by_use, 3), (std::vector<int>{10, 9, 7}));
    // Asking for more than the list holds returns it whole, and an empty list stays empty.
    EXPECT_EQ(Keep_Most_Used(by_use, 40), by_use);
    EXPECT_EQ(Keep_Most_Used({}, 2), std::vector<int>{});

    const cards::Card_Table card = card_of({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // The codes show that the new card follows the order of the list, not that of the old card.
    const cards::Card_Table kept = Kept_Colours(card, {3, 1});
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.entry(1).Codigo, QStringLiteral("3"));
    EXPECT_EQ(kept.entry(2).Codigo, QStringLiteral("1"));
}

} // namespace
