/*
 * Checks the choice of the nearest card colour and the handling of card files and the remembered
 * card name. The matching tests put the same questions to Match_Card_Colour and to Card_Matcher,
 * first on hand-made ties and then on seeded random colours. The card list tests write real card
 * files into the folder of a Test_Environment and read them back through the program-wide table.
 */
#include "importing/card_colours.h"

#include "card_library/card_store.h"
#include "importing/step2_test_support.h"
#include "platform/files.h"
#include "platform/testing/test_environment.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zaduduzi;
using platform::testing::Test_Environment;
using zaduduzi::testing::card_of;

namespace {

// The expected value is an entry number counted from 1 in the order of the card list; the name is
// printed when a case fails.
struct Tie_Case {
    const char* name;
    std::initializer_list<Rgb> card;
    Rgb query;
    int expected;
};

TEST(MatchCardColour, PicksTheNearestAndSettlesTiesByMeanGrey) {
    // In the second case both entries lie at squared distance 2 from (10, 10, 10). Their mean
    // greys are 10.67 and 10, so the later one is strictly nearer and wins. In the fourth, both
    // greys are a third away, one above and one below, and the earlier entry stays.
    const Tie_Case cases[] = {
        {"nearest wins", {{0, 0, 0}, {100, 100, 100}, {200, 200, 200}}, {90, 95, 110}, 2},
        {"later of two ties nearer in grey", {{11, 11, 10}, {11, 9, 10}}, {10, 10, 10}, 2},
        {"earlier of two ties nearer in grey", {{11, 9, 10}, {11, 11, 10}}, {10, 10, 10}, 1},
        {"equal grey difference keeps the earlier", {{11, 10, 10}, {9, 10, 10}}, {10, 10, 10}, 1},
        {"two identical exact matches", {{5, 6, 7}, {5, 6, 7}}, {5, 6, 7}, 1},
        // Three at the least distance: only the last two compete, so the first never wins even
        // though its grey is the query's own.
        {"first of three never wins", {{11, 9, 10}, {9, 11, 10}, {10, 11, 11}}, {10, 10, 10}, 2},
        // A nearer entry in between ends the earlier tie.
        {"later exact match after ties",
         {{11, 10, 10}, {9, 10, 10}, {10, 10, 10}},
         {10, 10, 10},
         3},
        {"a single colour", {{250, 1, 1}}, {0, 255, 0}, 1},
    };
    for (const Tie_Case& c : cases) {
        const cards::Card_Table card = card_of(c.card);
        EXPECT_EQ(Match_Card_Colour(card, c.query.r, c.query.g, c.query.b), c.expected) << c.name;
        // Built anew for each case, since a matcher answers only for the card it was constructed
        // from.
        Card_Matcher matcher(card);
        EXPECT_EQ(matcher.match(c.query.r, c.query.g, c.query.b), c.expected) << c.name;
    }
}

TEST(MatchCardColour, AnEmptyCardAnswersNothing) {
    const cards::Card_Table empty;
    EXPECT_EQ(Match_Card_Colour(empty, 10, 20, 30), 0);
    Card_Matcher matcher(empty);
    EXPECT_EQ(matcher.match(10, 20, 30), 0);
    // White has the key 0xFFFFFF, the highest a colour can have. It still differs from the initial
    // last_key_ of 0xFFFFFFFF, so the answer comes from the check for an empty card.
    EXPECT_EQ(matcher.match(255, 255, 255), 0);
}

// The matcher remembers answers and walks three arrays; it must answer as the plain walk, ties
// included (a card of few levels makes many ties).
TEST(MatchCardColour, TheMatcherAnswersAsThePlainWalk) {
    QRandomGenerator random(12345);
    std::vector<cards::Card_Record> colours;
    for (int i = 0; i < 300; ++i) {
        // Six levels a channel allow 216 colours, so among 300 entries at least 84 repeat an
        // earlier one and exact ties are certain.
        const auto level = [&random] { return static_cast<int>(random.bounded(6)) * 50; };
        colours.push_back(
            zaduduzi::testing::card_colour(level(), level(), level(), QString::number(i + 1)));
    }
    const cards::Card_Table card(colours);
    Card_Matcher matcher(card);
    for (int i = 0; i < 3000; ++i) {
        const int r = static_cast<int>(random.bounded(256));
        const int g = static_cast<int>(random.bounded(256));
        const int b = static_cast<int>(random.bounded(256));
        // The first question for a new colour walks the card. The repeat follows at once, so it is
        // answered from last_key_ before memo_ is looked at.
        ASSERT_EQ(matcher.match(r, g, b), Match_Card_Colour(card, r, g, b))
            << r << ',' << g << ',' << b;
        // Asked again, from the memory.
        ASSERT_EQ(matcher.match(r, g, b), Match_Card_Colour(card, r, g, b));
    }
}

// The test framework builds a new fixture for each test, so each has its own environment and
// writes the cards it needs.
class CardListTest : public ::testing::Test {
protected:
    // env is a member and therefore constructed before this body runs, so its path can be used
    // here.
    CardListTest() { platform::files::make_folder(env.path(QStringLiteral("paletas"))); }

    // The first two channels encode i, so the colours of a card are all different. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void card(const QString& name, int colours) const {
        std::vector<cards::Card_Record> records;
        for (int i = 0; i < colours; ++i)
            records.push_back(
                zaduduzi::testing::card_colour(i % 256, i / 256, 7, QString::number(i + 1)));
        // Write_Card caps at 1000; longer cards are written by hand below.
        ASSERT_EQ(cards::Write_Card(name, cards::Card_Table(records), false), 0);
    }

    Test_Environment env;
};

TEST_F(CardListTest, ListsUpperCaseNamesAndFindsTheRememberedCardWithoutRegardToCase) {
    card(QStringLiteral("dmc"), 3);
    // Written second but expected first, which shows that the list is sorted and not in order of
    // writing.
    card(QStringLiteral("Anchor"), 2);
    const QStringList names = Card_List_Names();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ANCHOR"), QStringLiteral("DMC")}));
    EXPECT_EQ(Remembered_Card_Index(names, QStringLiteral(" dmc ")), 1);
    // An unlisted name gives the same answer as the first card, so 0 does not prove that the name
    // was found.
    EXPECT_EQ(Remembered_Card_Index(names, QStringLiteral("gone")), 0);
    EXPECT_EQ(Remembered_Card_Index(names, QString()), 0);
    EXPECT_EQ(Remembered_Card_Index({}, QStringLiteral("DMC")), -1);

    Remember_Card(QStringLiteral("DMC"));
    EXPECT_EQ(Remembered_Card(), QStringLiteral("DMC"));
    Load_Colour_Card(names[1]);
    // The two cards differ in size, so a count of 3 shows that dmc was read.
    EXPECT_EQ(Card_Count(), 3);
}

TEST_F(CardListTest, ReadsAtMostAThousandColours) {
    card(QStringLiteral("Full"), 1000);
    Load_Colour_Card(QStringLiteral("FULL"));
    EXPECT_EQ(Card_Count(), 1000);

    // A card file with 1200 colour records and no end record: the first 1000 are read.
    QByteArray bytes(43, '\0');
    for (int i = 0; i < 1200; ++i) {
        // The number is padded to 4 characters and replaces exactly 4, so a record keeps its 43
        // bytes: 7 becomes a digit and three blanks, 1200 fills the field. A longer text would
        // shift all the records after it.
        QByteArray record(43, ' ');
        record[0] = static_cast<char>(i % 256);
        record[1] = 0;
        record[2] = 0;
        record.replace(3, 4, QByteArray::number(i + 1).leftJustified(4, ' '));
        bytes += record;
    }
    platform::testing::write_file(env.path(QStringLiteral("paletas/Long.cck")), bytes);
    Load_Colour_Card(QStringLiteral("LONG"));
    EXPECT_EQ(Card_Count(), 1000);

    // The table still holds the 1000 colours of the card before, so a count of 0 shows that a
    // failed read empties it. The last check shows that reading creates no file.
    Load_Colour_Card(QStringLiteral("MISSING"));
    EXPECT_EQ(Card_Count(), 0);
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("paletas/MISSING.cck"))));
}

} // namespace
