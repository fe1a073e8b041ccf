/*
 * Checks the swatch page through its public state, real mouse events and rendered pixels. The
 * cards are generated so that a colour's code, name and RGB all follow from its entry number,
 * which lets a test tell exactly which entry a swatch shows. Blink tests call blink() directly to
 * step through the phases instead of waiting for the timer. The cases concentrate on the
 * arithmetic between scroll value, swatch index and 1-based entry, and on the limits of the card.
 */
#include "common/card_swatch_page.h"
#include "platform/testing/shown_window.h"

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

using common::Card_Swatch_Page;

// Colour k (1-based) has the code "C<k>", the name "N<k>" and a colour that names it.
cards::Card_Table card_of(int count) {
    std::vector<cards::Card_Record> colours;
    // Red holds the low byte of k and green the high part, so numbers above 255 stay distinct: 300
    // gives R = 44 and G = 1.
    for (int k = 1; k <= count; ++k)
        colours.push_back({static_cast<std::uint8_t>(k % 256), static_cast<std::uint8_t>(k / 256),
                           200, QStringLiteral("C%1").arg(k), QStringLiteral("N%1").arg(k)});
    return cards::Card_Table(colours);
}

std::vector<int> shown_swatches(const Card_Swatch_Page& page) {
    std::vector<int> shown;
    for (int i = 0; i < Card_Swatch_Page::Swatch_Count; ++i)
        if (!page.swatch(i)->isHidden()) shown.push_back(i);
    return shown;
}

QImage picture_of(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

TEST(Card_Swatch_Page, Is_Empty_Until_A_Card_Arrives) {
    Card_Swatch_Page page;
    EXPECT_TRUE(shown_swatches(page).empty());
    EXPECT_FALSE(page.scroll_bar()->isEnabled());
    EXPECT_FALSE(page.blink_timer()->isActive());
    // The selection starts at entry 1 even without a card, where it reads as an empty record.
    EXPECT_EQ(page.Selected_Entry(), 1);
}

TEST(Card_Swatch_Page, Fills_Four_Columns_Of_Five_Column_By_Column) {
    Card_Swatch_Page page;
    page.Show_Card(card_of(30));
    ASSERT_EQ(shown_swatches(page).size(), 20u);
    EXPECT_EQ(page.swatch(0)->caption(), QStringLiteral("C1"));
    EXPECT_EQ(page.swatch(4)->caption(), QStringLiteral("C5"));
    EXPECT_EQ(page.swatch(5)->caption(), QStringLiteral("C6"));
    EXPECT_EQ(page.swatch(19)->caption(), QStringLiteral("C20"));
    // Swatch 4 ends the first column; swatch 5 heads the second.
    EXPECT_GT(page.swatch(4)->y(), page.swatch(0)->y());
    EXPECT_EQ(page.swatch(4)->x(), page.swatch(0)->x());
    EXPECT_GT(page.swatch(5)->x(), page.swatch(0)->x());
    EXPECT_EQ(page.swatch(5)->y(), page.swatch(0)->y());

    EXPECT_EQ(page.swatch(6)->toolTip(), QStringLiteral("C7 / N7"));
    EXPECT_EQ(page.swatch(6)->background(), QColor(7, 0, 200));
    // The complement of (7, 0, 200) is 255 minus each channel: (248, 255, 55).
    EXPECT_EQ(page.swatch(6)->text_colour(), QColor(248, 255, 55));
    EXPECT_TRUE(page.blink_timer()->isActive());
    EXPECT_EQ(page.blink_timer()->interval(), 150);

    // A step of the scroll bar turns the page by one column.
    page.scroll_bar()->setValue(1);
    // The start is a zero-based offset of 1 * 5 entries, so the first swatch shows entry 6.
    EXPECT_EQ(page.page_start(), 5);
    EXPECT_EQ(page.swatch(0)->caption(), QStringLiteral("C6"));
    EXPECT_EQ(shown_swatches(page).size(), 20u);
}

// One card size with the scroll maximum it gives, colours / 5 rounded down, and the number of
// swatches left visible at that maximum.
struct Scroll_Case {
    int colours;
    int maximum;
    int swatches_on_last_page;
};

class Card_Swatch_Scroll : public ::testing::TestWithParam<Scroll_Case> {};

TEST_P(Card_Swatch_Scroll, Last_Position_Puts_The_Last_Column_First) {
    const Scroll_Case c = GetParam();
    Card_Swatch_Page page;
    page.Show_Card(card_of(c.colours));
    EXPECT_TRUE(page.scroll_bar()->isEnabled());
    EXPECT_EQ(page.scroll_bar()->maximum(), c.maximum);
    EXPECT_EQ(page.scroll_bar()->value(), 0);
    page.scroll_bar()->setValue(c.maximum);
    EXPECT_EQ(shown_swatches(page).size(), static_cast<std::size_t>(c.swatches_on_last_page));
}

INSTANTIATE_TEST_SUITE_P(Cards, Card_Swatch_Scroll,
                         ::testing::Values(Scroll_Case{0, 0, 0}, Scroll_Case{3, 0, 3},
                                           Scroll_Case{20, 4, 0}, Scroll_Case{23, 4, 3},
                                           Scroll_Case{1000, 200, 0}));

TEST(Card_Swatch_Page, Never_Shows_Past_Entry_1000) {
    Card_Swatch_Page page;
    page.Show_Card(card_of(1000));
    page.scroll_bar()->setValue(198); // entries 991 to 1010
    // The page starts at 198 * 5 = 990, so ten entries fit before the limit and swatch 9 shows
    // entry 990 + 9 + 1 = 1000.
    EXPECT_EQ(shown_swatches(page).size(), 10u);
    EXPECT_EQ(page.swatch(9)->caption(), QStringLiteral("C1000"));
}

TEST(Card_Swatch_Page, A_Card_Without_Colours_Shows_Nothing_And_Selects_Black) {
    Card_Swatch_Page page;
    QLabel code, name;
    common::Card_Colour_Sample sample;
    // A new sample is already black, so it starts red here to prove that loading the empty card
    // sets the colour.
    sample.set_colour(Qt::red);
    page.set_detail(&code, &name, &sample);
    page.Show_Card(card_of(0));
    EXPECT_TRUE(shown_swatches(page).empty());
    // Loading a card enables the scroll bar even when its range is 0 to 0.
    EXPECT_TRUE(page.scroll_bar()->isEnabled());
    EXPECT_TRUE(code.text().isEmpty());
    EXPECT_TRUE(name.text().isEmpty());
    EXPECT_EQ(sample.colour(), QColor(Qt::black));
}

TEST(Card_Swatch_Page, A_Click_Selects_The_Colour_On_The_Page_Shown) {
    Card_Swatch_Page page;
    QLabel code, name;
    common::Card_Colour_Sample sample;
    page.set_detail(&code, &name, &sample);
    page.Show_Card(card_of(60));
    // Show_Card selects entry 1 and fills the details without a click.
    EXPECT_EQ(code.text(), QStringLiteral("C1"));
    platform::testing::show_active(page);
    // The page now starts after entry 10, so swatch 7 stands for 10 + 7 + 1 = 18 and swatch 3 for
    // 14. A handler that ignored the scroll position would report 8 and 4.
    page.scroll_bar()->setValue(2);

    QSignalSpy clicked(&page, &Card_Swatch_Page::Colour_Clicked);
    QSignalSpy double_clicked(&page, &Card_Swatch_Page::Colour_Double_Clicked);
    QTest::mouseClick(page.swatch(7), Qt::LeftButton);
    EXPECT_EQ(page.Selected_Entry(), 18);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 18);
    EXPECT_EQ(code.text(), QStringLiteral("C18"));
    EXPECT_EQ(name.text(), QStringLiteral("N18"));
    EXPECT_EQ(sample.colour(), QColor(18, 0, 200));
    EXPECT_TRUE(double_clicked.isEmpty());

    QTest::mouseDClick(page.swatch(3), Qt::LeftButton);
    EXPECT_EQ(page.Selected_Entry(), 14);
    // The click signals are not counted here, because a double click emits clicked as well as
    // double_clicked.
    ASSERT_EQ(double_clicked.size(), 1);
    EXPECT_EQ(double_clicked.at(0).at(0).toInt(), 14);

    // A right button selects nothing.
    QTest::mouseClick(page.swatch(0), Qt::RightButton);
    EXPECT_EQ(page.Selected_Entry(), 14);
}

TEST(Card_Swatch_Page, Blinks_The_Selected_Swatch_Only_While_It_Is_On_The_Page) {
    Card_Swatch_Page page;
    page.Show_Card(card_of(60));
    platform::testing::show_active(page);
    QTest::mouseClick(page.swatch(2), Qt::LeftButton); // entry 3

    // The phase starts off, so the first tick keeps the border and the second takes it away.
    page.blink();
    EXPECT_TRUE(page.swatch(2)->border());
    EXPECT_TRUE(page.flash_on());
    page.blink();
    EXPECT_FALSE(page.swatch(2)->border());
    page.blink();
    EXPECT_TRUE(page.swatch(2)->border());

    // Scrolled off the page: nothing blinks and the phase stays.
    page.scroll_bar()->setValue(3);
    // Position 3 starts the page after entry 15, so entry 3 falls at 3 - 15 = -12 and the tick
    // returns early.
    page.blink();
    EXPECT_TRUE(page.flash_on());
    // Scrolling redraws the swatches through show_record, which restores the borders, so none may
    // be missing whatever the phase was.
    for (int i = 0; i < Card_Swatch_Page::Swatch_Count; ++i) EXPECT_TRUE(page.swatch(i)->border());

    page.scroll_bar()->setValue(0);
    // The phase was still on when the entry came back, so a single tick is enough to remove its
    // border.
    page.blink();
    EXPECT_FALSE(page.swatch(2)->border());

    // A click gives every swatch its border back.
    QTest::mouseClick(page.swatch(9), Qt::LeftButton);
    EXPECT_EQ(page.Selected_Entry(), 10);
    EXPECT_TRUE(page.swatch(2)->border());
}

TEST(Card_Swatch_Page, Preselection_Leaves_The_Page_Where_It_Is) {
    Card_Swatch_Page page;
    QLabel code;
    // The name label and the sample are left out to show that the page works with a code label
    // alone.
    page.set_detail(&code, nullptr, nullptr);
    page.Show_Card(card_of(200));
    page.Select_Entry(137);
    EXPECT_EQ(page.Selected_Entry(), 137);
    EXPECT_EQ(page.scroll_bar()->value(), 0);
    EXPECT_EQ(code.text(), QStringLiteral("C137"));
    const bool phase = page.flash_on();
    page.blink();
    // Entry 137 is far outside entries 1 to 20, so the tick must leave the phase unchanged.
    EXPECT_EQ(page.flash_on(), phase);
    // The page starts after entry 130, which puts entry 137 in seventh place, on swatch 6.
    page.scroll_bar()->setValue(26); // entries 131 to 150
    page.blink();
    // The phase was still off, so two ticks are needed: the first keeps the border and the second
    // removes it.
    page.blink();
    EXPECT_FALSE(page.swatch(6)->border());
}

TEST(Card_Swatch_Page, Paints_The_Colour_With_A_Border_That_Blinks) {
    Card_Swatch_Page page;
    page.Show_Card(card_of(5));
    platform::testing::show_active(page);
    common::Card_Swatch* swatch = page.swatch(0);
    QImage image = picture_of(swatch);
    // The corner pixel belongs to the border, while the point near the lower left lies inside it
    // and clear of the centred code, so it shows the plain colour.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(2, swatch->height() - 3)), QColor(1, 0, 200));
    page.blink();
    page.blink();
    image = picture_of(swatch);
    // Without its border the corner shows the fill, which proves that the blink reaches the
    // painted picture and not just the flag.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(1, 0, 200));
}

} // namespace
