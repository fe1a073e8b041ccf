#include "common/barra.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using common::Bar_Layout;
using common::Barra;

TEST(BarLayout, CapsAndCentreInTwips) {
    const struct {
        double value, min, max, track;
        Bar_Layout expected;
    } cases[] = {
        // Half of 3000 twips: the right cap ends at 1500, the left cap is pinned at 0.
        {5, 0, 10, 3000, {0, 135, 1305, 1305}},
        // Full: the right cap ends at the track's right edge.
        {10, 0, 10, 3000, {0, 135, 2805, 2805}},
        // Short: the left cap slides out to the left, partly hidden.
        {1, 0, 10, 3000, {-90, 45, 105, 105}},
        // Less than one cap: the centre keeps a width of 1.
        {0.5, 0, 10, 3000, {-240, -105, 1, -45}},
        // Nothing: every picture lies left of the track.
        {0, 0, 10, 3000, {-390, -255, 1, -195}},
        {-1, -1, 9, 3000, {-390, -255, 1, -195}},
        // An empty range counts as 0 %.
        {4, 4, 4, 3000, {-390, -255, 1, -195}},
    };
    for (const auto& c : cases) {
        const Bar_Layout got = common::bar_layout(c.value, c.min, c.max, c.track);
        EXPECT_EQ(got, c.expected) << c.value << " in " << c.min << ".." << c.max << ": " << got.Izq
                                   << " " << got.Cen << " " << got.Cen_Width << " " << got.Der;
    }
}

TEST(Barra, ValueIsClampedAndMinMaxSwap) {
    Barra bar;
    bar.resize(200, 22); // 3000 twips
    EXPECT_EQ(bar.track_width(), 3000);
    bar.Value(5);
    EXPECT_EQ(bar.layout(), (Bar_Layout{0, 135, 1305, 1305}));
    bar.Value(15);
    EXPECT_EQ(bar.Value(), 10);
    bar.Value(-3);
    EXPECT_EQ(bar.Value(), 0);

    bar.Min(20);
    EXPECT_EQ(bar.Min(), 10);
    EXPECT_EQ(bar.Max(), 20);

    bar.Min(0);
    bar.Max(10);
    bar.Value(10);
    bar.Min(8);
    bar.Max(5);
    EXPECT_EQ(bar.Min(), 5);
    EXPECT_EQ(bar.Max(), 8);
    EXPECT_EQ(bar.Value(), 8);
    bar.Min(0);
    bar.Value(1);
    bar.Min(3); // Min alone does not pull Value in
    EXPECT_EQ(bar.Value(), 1);
    bar.Max(8);
    EXPECT_EQ(bar.Value(), 3);
}

TEST(Barra, OnlyValueMovesTheBar) {
    Barra bar;
    bar.resize(200, 22);
    bar.Value(5);
    const Bar_Layout half = bar.layout();
    bar.Max(20);
    bar.Min(-10);
    EXPECT_EQ(bar.layout(), half);
    bar.resize(400, 22);
    EXPECT_EQ(bar.layout(), half);
    EXPECT_EQ(bar.track_width(), 6000);
    bar.Value(20);
    EXPECT_EQ(bar.layout().Der + 195, 6000);
}

TEST(Barra, ModelsAndSize) {
    Barra bar;
    const struct {
        double in;
        int model;
    } cases[] = {{2.7, 2}, {0.5, 1}, {9, 8}, {-3, 1}, {8, 8}, {1, 1}};
    for (const auto& c : cases) {
        bar.Modelo(c.in);
        EXPECT_EQ(bar.Modelo(), c.model) << c.in;
        EXPECT_EQ(bar.shown_model(), c.model) << c.in;
    }
    for (int m = 1; m <= 8; ++m) {
        const auto& pictures = common::bar_model(m);
        EXPECT_EQ(pictures.Izq.size(), QSize(13, 22));
        EXPECT_EQ(pictures.Cen.size(), QSize(13, 22));
        EXPECT_EQ(pictures.Der.size(), QSize(13, 22));
    }

    bar.resize(7, 90); // 100 twips wide
    EXPECT_EQ(bar.width(), 13);
    EXPECT_EQ(bar.height(), 22);
}

TEST(Barra, PaintsTheBarOverTheTrack) {
    Barra bar;
    bar.resize(200, 22);
    bar.Modelo(4); // green
    const QImage empty = bar.grab().toImage();

    bar.Value(0);
    EXPECT_EQ(bar.grab().toImage(), empty); // 0 %: only the track (and the empty caption)

    bar.Value(5);
    const QImage half = bar.grab().toImage();
    const QColor inside = half.pixelColor(50, 11);
    EXPECT_GT(inside.green(), inside.red() + 40) << inside.name().toStdString();
    EXPECT_EQ(half.pixelColor(150, 11), empty.pixelColor(150, 11));

    bar.Value(10);
    const QColor end = bar.grab().toImage().pixelColor(195, 11);
    EXPECT_GT(end.green(), end.red() + 40) << end.name().toStdString();
}

TEST(Barra, PropertiesPersist) {
    Barra bar;
    bar.InitProperties();
    QSignalSpy changed(&bar, &Barra::PropertyChanged);
    bar.Caption(QStringLiteral("Guardando"));
    bar.Min(-1);
    bar.Max(40);
    bar.Value(12);
    bar.Modelo(6);
    bar.ForeColor(255.0 + 256 * 128);
    bar.Enabled(true);
    EXPECT_EQ(changed.count(), 7);
    EXPECT_EQ(bar.findChild<QLabel*>()->palette().color(QPalette::WindowText), QColor(255, 128, 0));

    platform::Property_Bag bag;
    bar.WriteProperties(bag);
    EXPECT_EQ(bag.Read(QStringLiteral("Caption"), {}).toString(), QStringLiteral("Guardando"));
    EXPECT_TRUE(bag.contains(QStringLiteral("FontBold"))); // bold as placed

    Barra restored;
    restored.resize(200, 22);
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Caption(), QStringLiteral("Guardando"));
    EXPECT_EQ(restored.Min(), -1);
    EXPECT_EQ(restored.Max(), 40);
    EXPECT_EQ(restored.Value(), 12);
    EXPECT_EQ(restored.Modelo(), 6);
    EXPECT_EQ(restored.ForeColor(), 255.0 + 256 * 128);
    EXPECT_TRUE(restored.Enabled());
    EXPECT_TRUE(restored.FontBold());
    // Restoring sets numbers only: the bar and its pictures wait for the next assignment.
    EXPECT_EQ(restored.layout(), Bar_Layout{});
    EXPECT_EQ(restored.shown_model(), 1);

    // A caption of "Label" is not stored and comes back as "Label1"; missing keys read as
    // their defaults (the track disabled, size 8).
    bar.Caption(QStringLiteral("Label"));
    platform::Property_Bag second;
    bar.WriteProperties(second);
    EXPECT_FALSE(second.contains(QStringLiteral("Caption")));
    Barra again;
    again.ReadProperties(second);
    EXPECT_EQ(again.Caption(), QStringLiteral("Label1"));
    Barra bare;
    bare.ReadProperties(platform::Property_Bag());
    EXPECT_FALSE(bare.Enabled());
    EXPECT_FLOAT_EQ(bare.FontSize(), 8);
    EXPECT_EQ(bare.Max(), 10);
}
