// The sample chart and the calibration strips of the monitor test.

#include "cards/calibration_strips.h"
#include "cards/chartsmith_test_support.h"
#include "cards/packed_colour.h"
#include "cards/sample_chart.h"
#include "cards/sample_slots.h"
#include "platform/testing/shown_window.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;
using chartsmith::testing::Colour;

TEST(CalibrationStrips, BandAndPatternsLieWhereTheyBelong) {
    // The first row takes two opposite corners of the band and a point inside it. Beside it, even
    // columns are lit and odd ones dark. From column 167 a pixel is lit where x + y is even, as at
    // 200 + 60, and from column 316 the even rows are lit, down to the last pixel (472, 78).
    const struct {
        int x, y, intensity;
    } cases[] = {
        {18, 19, 127}, {452, 57, 127}, {100, 40, 127}, // the band
        {17, 40, 0},   {16, 40, 255},  {0, 0, 255},    // vertical lines
        {167, 0, 0},   {168, 0, 255},  {169, 0, 0},    {168, 1, 0},  {200, 60, 255}, // checks
        {316, 0, 255}, {316, 1, 0},    {472, 78, 255}, {453, 41, 0},                 // rows
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip_intensity(c.x, c.y), c.intensity) << c.x << "," << c.y;
    // A colour strip puts the intensity into its own component and leaves the others at 0; the
    // grey strip puts it into all three. Pixel (1, 0) lies in an odd column and is black in the
    // blue strip too.
    const QImage red = calibration_strip(Strip_Channel::Red);
    ASSERT_EQ(red.size(), QSize(473, 79));
    EXPECT_EQ(QColor(red.pixel(100, 40)), QColor(127, 0, 0));
    EXPECT_EQ(QColor(calibration_strip(Strip_Channel::Green).pixel(0, 0)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(calibration_strip(Strip_Channel::Blue).pixel(1, 0)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(calibration_strip(Strip_Channel::Grey).pixel(100, 40)), QColor(127, 127, 127));
}

namespace {

const std::vector<Colour> Three = {
    {200, 10, 10, QStringLiteral("321"), QStringLiteral("ROJO")},
    {10, 200, 10, QStringLiteral("700"), QStringLiteral("VERDE")},
    {10, 10, 200, QStringLiteral("820"), QStringLiteral("AZUL")},
};

} // namespace

TEST(SampleSlots, SlotsFollowTheirCodesAndTheEditedColour) {
    Sample_Chart chart;
    cards::Card_Table card(std::vector<cards::Card_Record>{
        {200, 10, 10, QStringLiteral("321"), QStringLiteral("ROJO")},
        {10, 200, 10, QStringLiteral("700"), QStringLiteral("VERDE")}});
    // The same entry goes into two slots, so the later checks can show that both follow it.
    Pin_Sample(chart, 0, card, 2);
    Pin_Sample(chart, 5, card, 2);
    Sample_View view = Sample_Tick(chart, 0, card);
    EXPECT_EQ(view.colour, packed_colour(10, 200, 10));
    EXPECT_EQ(view.label, QStringLiteral("700"));
    EXPECT_EQ(view.tooltip, QStringLiteral("VERDE"));

    // The edited colour reaches every slot of the entry, but only while the chart is open.
    Update_Sample_Slots(chart, 2, packed_colour(1, 2, 3));
    EXPECT_EQ(Sample_Tick(chart, 5, card).colour, packed_colour(10, 200, 10));
    chart.Sample_Chart_Open = true;
    Update_Sample_Slots(chart, 2, packed_colour(1, 2, 3));
    // The card still holds (10, 200, 10) here: the tick shows the colour stored in the slot, not
    // the one in the card.
    EXPECT_EQ(Sample_Tick(chart, 0, card).colour, packed_colour(1, 2, 3));
    EXPECT_EQ(Sample_Tick(chart, 5, card).colour, packed_colour(1, 2, 3));

    // The entry before it goes: entry 2 is now empty, so both slots empty themselves.
    card.remove(1);
    // VERDE has moved to entry 1, but a slot holds on to the entry number and not to the colour,
    // so it does not move along.
    view = Sample_Tick(chart, 0, card);
    EXPECT_TRUE(view.empty);
    EXPECT_EQ(view.label, QStringLiteral("--------"));
    EXPECT_EQ(view.colour, Empty_Slot_Colour);
    // The tick has changed the chart itself, not just the view it returned.
    EXPECT_EQ(chart.Sample_Slot[0], 0);

    // A code in other letters is another colour.
    Pin_Sample(chart, 1, card, 1);
    // Number, components and name stay the same; the code alone decides.
    card.set(1, {10, 200, 10, QStringLiteral("700a"), QStringLiteral("VERDE")});
    EXPECT_TRUE(Sample_Tick(chart, 1, card).empty);
    // Slots outside the eight are ignored.
    Pin_Sample(chart, 8, card, 1);
    Empty_Sample(chart, -1);
    // Slot 8 is one past the last; the tick returns the empty view without reading the arrays.
    EXPECT_TRUE(Sample_Tick(chart, 8, card).empty);
}

namespace {

class SampleChart : public Chartsmith_Test {
protected:
    SampleChart() {
        // The card must be in place before the window is shown, since showing it runs the first
        // tick.
        hold_card(QStringLiteral("Dmc"), Three);
        platform::testing::show_active(chart);
    }

    void click_slot(int i, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(chart.Picture1[static_cast<std::size_t>(i)], button);
    }
    QColor slot_colour(int i) const {
        // The box is rendered to an image and read near its middle (it is 127 by 48), so the test
        // sees what is painted and not merely the palette.
        return chart.Picture1[static_cast<std::size_t>(i)]->grab().toImage().pixelColor(60, 24);
    }
    QString slot_label(int i) const { return chart.Label1[static_cast<std::size_t>(i)]->text(); }

    Muestrario chart;
};

} // namespace

TEST_F(SampleChart, OpensInTheCornerAndPinsTheSelectedColour) {
    EXPECT_TRUE(Samples.Sample_Chart_Open);
    EXPECT_EQ(chart.windowTitle(), shipped(130));
    EXPECT_EQ(chart.pos(), QPoint(0, 0));
    EXPECT_TRUE(chart.Timer1->isActive());
    EXPECT_EQ(chart.Timer1->interval(), 250);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(slot_label(i), QStringLiteral("--------"));
        EXPECT_EQ(slot_colour(i), QColor(128, 128, 128));
    }

    Card.Selected_Entry = 3;
    click_slot(2);
    click_slot(6);
    // The tooltip is set by the click itself, before a tick has run.
    EXPECT_EQ(chart.Picture1[2]->toolTip(), QStringLiteral("AZUL"));
    // The tick is called by hand, so the test need not wait 250 ms for the timer.
    chart.Timer1_Timer();
    EXPECT_EQ(slot_label(2), QStringLiteral("820"));
    EXPECT_EQ(slot_colour(2), QColor(10, 10, 200));
    EXPECT_EQ(slot_label(6), QStringLiteral("820"));

    // A right click empties a slot; on an empty slot it changes nothing.
    click_slot(6, Qt::RightButton);
    click_slot(7, Qt::RightButton);
    chart.Timer1_Timer();
    EXPECT_EQ(slot_label(6), QStringLiteral("--------"));
    EXPECT_EQ(slot_colour(6), QColor(128, 128, 128));
    EXPECT_EQ(chart.Picture1[6]->toolTip(), QString());
    EXPECT_EQ(slot_label(7), QStringLiteral("--------"));

    // Closing keeps the slots; sorting the card in between empties those that moved.
    chart.close();
    EXPECT_FALSE(Samples.Sample_Chart_Open);
    EXPECT_FALSE(chart.Timer1->isActive());
    // The copy keeps the old entry 3, which the next line overwrites. After the exchange entry 1
    // is AZUL and entry 3 is ROJO.
    cards::Card_Table sorted = Card.table;
    Card.table.set(3, Card.table.entry(1));
    Card.table.set(1, sorted.entry(3));
    Card.Selected_Entry = 1;
    // The click reaches the slot while the window is closed: pinning does not depend on the open
    // flag.
    click_slot(0);
    platform::testing::show_active(chart);
    EXPECT_TRUE(Samples.Sample_Chart_Open);
    // No tick is called here, because showing the window has run one. Slot 0 was pinned after the
    // exchange and finds 820 in entry 1; slot 2 was pinned to entry 3 with 820, now finds 321
    // there and drops it.
    EXPECT_EQ(slot_label(0), QStringLiteral("820"));
    EXPECT_EQ(slot_label(2), QStringLiteral("--------"));
}

TEST_F(SampleChart, OnACardWithoutColoursAPinShowsBlackUntilAColourArrives) {
    hold_card(QStringLiteral("Vacia"), {});
    // Entry 1 does not exist in this empty card. Its record reads as zeros with an empty code, so
    // the pinned code and the current one agree and the slot counts as taken: black, with a blank
    // label.
    Card.Selected_Entry = 1;
    click_slot(4);
    chart.Timer1_Timer();
    EXPECT_EQ(slot_colour(4), QColor(0, 0, 0));
    EXPECT_EQ(slot_label(4), QString());
    Card.table.append({5, 6, 7, QStringLiteral("1"), QStringLiteral("UNO")});
    chart.Timer1_Timer();
    // The entry now holds the code \"1\" where an empty one was pinned, so the slot is emptied and
    // does not take up the new colour.
    EXPECT_EQ(slot_label(4), QStringLiteral("--------"));
    // With no colour selected there is nothing to pin.
    Card.Selected_Entry = 0;
    click_slot(5);
    // The stored slot is checked directly, because its label would change only at a tick.
    EXPECT_EQ(Samples.Sample_Slot[5], 0);
}
