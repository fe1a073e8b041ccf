// Step 1's plain logic: preview sizes, proportional heights, captions, the correction chain,
// the masks, the histogram graph and the header the accept prepares.

#include "common/tejidos.h"
#include "formats/fabric_record.h"
#include "importing/accepted_header.h"
#include "importing/adjustment_chain.h"
#include "importing/histogram_graph.h"
#include "importing/picture_sizes.h"
#include "importing/vignette_masks.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

using namespace zaduduzi;
namespace imaging = platform::imaging;

// The height is judged first. Above 260 the picture becomes 255 high whatever its width, so 6000
// by 300 gives 5100 by 255; otherwise a width above 618 becomes 600. The other side is rounded,
// 618 by 261 giving 603.8 and so 604, and does not fall below 1: 100000 by 10 would give 0.06.
TEST(PreviewSize, ThePictureIsKeptUpTo618By260AndBroughtTo600WideOr255High) {
    const struct {
        int w, h, pw, ph;
        bool reduced;
    } cases[] = {
        {618, 260, 618, 260, false}, {619, 260, 600, 252, true},  {618, 261, 604, 255, true},
        {1000, 200, 600, 120, true}, {400, 1000, 102, 255, true}, {6000, 300, 5100, 255, true},
        {5, 5, 5, 5, false},         {100000, 10, 600, 1, true},  {1, 2000, 1, 255, true},
    };
    for (const auto& c : cases) {
        const Preview_Size s = preview_size(c.w, c.h);
        EXPECT_EQ(s.width, c.pw) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.ph) << c.w << "x" << c.h;
        EXPECT_EQ(s.reduced, c.reduced) << c.w << "x" << c.h;
    }
    // A pasted square is shown at 260 by 260 whether it is smaller or larger than that, while 100
    // by 50 keeps its own width and is not marked as reduced.
    const Preview_Size square = pasted_preview_size(100, 100);
    EXPECT_EQ(square.width, 260);
    EXPECT_EQ(square.height, 260);
    EXPECT_EQ(pasted_preview_size(100, 50).width, 100);
    EXPECT_FALSE(pasted_preview_size(100, 50).reduced);
    EXPECT_EQ(pasted_preview_size(5000, 5000).width, 260);
}

TEST(StitchSize, TheHeightFollowsTheWidthWithHalvesToTheEvenNeighbour) {
    // The ratio is height over width, as Source_Ratio is in step 1.
    const double ratio = 500.0 / 1000.0;
    EXPECT_EQ(proportional_height(150, ratio), 75);
    // 75.5 goes up to 76 and, on the next line, 50.5 goes down to 50: a half goes to the even
    // number. Rounding halves upwards would give 51 for the second.
    EXPECT_EQ(proportional_height(151, ratio), 76);
    EXPECT_EQ(proportional_height(101, ratio), 50);
    // The result is held between 10 and 1000: 1500 becomes 1000, and both 0.1 and a ratio of zero
    // become 10. held_stitches() keeps the same limits.
    EXPECT_EQ(proportional_height(500, 3.0), 1000);
    EXPECT_EQ(proportional_height(10, 0.01), 10);
    EXPECT_EQ(proportional_height(100, 0.0), 10);
    EXPECT_EQ(held_stitches(1001), 1000);
    EXPECT_EQ(held_stitches(5), 10);
    // Both the comma and the point are taken as the decimal mark, and text that is no number
    // counts as 0.
    EXPECT_DOUBLE_EQ(centimetres(QStringLiteral("12,34")), 12.34);
    EXPECT_DOUBLE_EQ(centimetres(QStringLiteral("0,00")), 0);
    EXPECT_DOUBLE_EQ(centimetres(QStringLiteral("7.50")), 7.5);
    EXPECT_DOUBLE_EQ(centimetres(QStringLiteral("nada")), 0);
}

TEST(StitchSize, APictureStartsAtItsOwnSizeOrItsProportionsWithinAThousand) {
    const struct {
        int w, h;
        int sw, sh;
        bool reduced;
    } cases[] = {
        {1000, 1000, 1000, 1000, false}, {800, 600, 800, 600, false},
        {5, 700, 10, 700, false},        {1200, 900, 1000, 750, true},
        {500, 2000, 250, 1000, true},    {1001, 1001, 1000, 1000, true},
        {30000, 20, 1000, 10, true},     {999, 1001, 998, 1000, true},
    };
    for (const auto& c : cases) {
        const Stitch_Size s = default_stitch_size(c.w, c.h);
        EXPECT_EQ(s.width, c.sw) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.sh) << c.w << "x" << c.h;
        EXPECT_EQ(s.reduced, c.reduced) << c.w << "x" << c.h;
    }
}

TEST(Captions, ALongFileNameIsCutToFifteenCharactersOfItsTitle) {
    const Caption_Texts long_texts{QStringLiteral("L1"), QStringLiteral("L2")};
    const Caption_Texts short_texts{QStringLiteral("S1"), QStringLiteral("S2")};
    const QString folder = QStringLiteral("/home/ana/"); // 10 characters
    const QString exactly35 = folder + QStringLiteral("a_very_long_picture_name.png"); // 38
    const QString name35 =
        QStringLiteral("/h/") + QStringLiteral("abcdefghijklmnopqrstuvwxyz123456");
    // The next two expectations sit on either side of the limit, so the length is asserted first.
    // At 35 characters the whole title is shown with the short texts; one more character cuts it
    // to 15, adds three dots and changes to the long texts.
    ASSERT_EQ(name35.size(), 35);
    EXPECT_EQ(opened_caption(name35, 640, 480, long_texts, short_texts),
              QStringLiteral("abcdefghijklmnopqrstuvwxyz123456. S1 640 X 480 S2"));
    const QString name36 = name35 + u'7';
    EXPECT_EQ(opened_caption(name36, 640, 480, long_texts, short_texts),
              QStringLiteral("abcdefghijklmno... L1 640 X 480 L2"));
    // The length of the path with its folder decides, not that of the title: this title has 28
    // characters and the path 38, and so it is cut.
    EXPECT_EQ(opened_caption(exactly35, 1, 2, long_texts, short_texts),
              QStringLiteral("a_very_long_pic... L1 1 X 2 L2"));
    EXPECT_EQ(pasted_caption(100, 50, short_texts), QStringLiteral("S1 100 X 50 S2"));
}

TEST(AdjustmentChain, StepsRunInTheirFixedOrderOnlyWhenOffNeutral) {
    imaging::Picture picture(4, 2);
    // Each column gets another colour, from (0, 200, 90) to (180, 80, 90), so the steps have
    // different values to work on. The second row keeps the picture's initial colour.
    for (int x = 0; x < 4; ++x) picture.set_rgb(x, 0, 60 * x, 200 - 40 * x, 90);

    imaging::Picture untouched = picture;
    EXPECT_FALSE(Apply_Adjustment_Chain(untouched, Adjustments{}));
    EXPECT_TRUE(untouched == picture);

    Adjustments values;
    values.Azul = -20;
    values.Brillo = 40;
    values.Contraste = 15;
    values.Posicional = -7;
    imaging::Picture chained = picture;
    EXPECT_TRUE(Apply_Adjustment_Chain(chained, values));
    // The expected picture comes from calling the steps one by one, which fixes both their order
    // and the scaling of the values: contrast 15 is a factor of 1.5, and posterizing takes the
    // size of -7 as 0.7. The channel shift comes last.
    imaging::Picture by_hand = picture;
    imaging::brightness(by_hand, 40);
    imaging::contrast(by_hand, 1.5);
    imaging::posterize(by_hand, 0.7);
    imaging::shift_channel(by_hand, imaging::Blue, -20);
    EXPECT_TRUE(chained == by_hand);

    // -7 and 7 give the same picture.
    values.Posicional = 7;
    imaging::Picture positive = picture;
    Apply_Adjustment_Chain(positive, values);
    EXPECT_TRUE(positive == chained);

    Adjustments channels;
    channels.Rojo = 12;
    channels.Verde = -30;
    // The caption lists red, green and blue, with 0 for a channel that was not moved.
    EXPECT_EQ(channel_caption(QStringLiteral("Canales"), channels),
              QStringLiteral("Canales:12,-30,0"));
    // The number follows the text directly, so the space has to be part of the text.
    EXPECT_EQ(caption_with(QStringLiteral("Brillo "), -10), QStringLiteral("Brillo -10"));
}

TEST(VignetteMasks, EachMaskIsABlackShapeInWhiteWithASoftRim) {
    // One size per mask, found at n - 1, so a further mask needs a further entry here.
    const QSize sizes[] = {{501, 468}, {501, 470}, {326, 501}, {501, 501},
                           {501, 470}, {501, 469}, {501, 470}, {501, 469}};
    for (int n = 1; n <= Mask_Count; ++n) {
        const QImage mask = mask_picture(n);
        ASSERT_EQ(mask.size(), sizes[n - 1]) << n;
        const int w = mask.width(), h = mask.height();
        EXPECT_EQ(qGray(mask.pixel(w / 2, h / 2)), 0) << "shape at the middle of mask " << n;
        EXPECT_EQ(qGray(mask.pixel(0, 0)), 255) << "white corner of mask " << n;
        // Somewhere along the middle row the grey passes through the rim.
        bool graded = false;
        for (int x = 0; x < w; ++x) {
            const int g = qGray(mask.pixel(x, h / 2));
            graded = graded || (g > 60 && g < 200);
        }
        EXPECT_TRUE(graded) << n;
    }
    // Numbers on either side of 1 to 8 give a null image rather than a neighbouring mask.
    EXPECT_TRUE(mask_picture(0).isNull());
    EXPECT_TRUE(mask_picture(9).isNull());
    // The heart's point is at the bottom: its lowest black pixel lies near the bottom edge, in
    // the middle.
    const QImage heart = mask_picture(5);
    // The loop keeps the last black row it meets in the middle column, and since y grows downwards
    // that is the lowest one. At the mask's height of 470 it has to lie below row 410.
    int lowest = 0;
    for (int y = 0; y < heart.height(); ++y)
        if (qGray(heart.pixel(heart.width() / 2, y)) == 0) lowest = y;
    EXPECT_GT(lowest, heart.height() - 60);
}

TEST(VignetteMasks, TheRulesCutAtAbove240OrAddTheMaskToEachChannel) {
    imaging::Picture picture(3, 1);
    picture.set_rgb(0, 0, 200, 100, 30);
    picture.set_rgb(1, 0, 200, 100, 30);
    picture.set_rgb(2, 0, 200, 100, 30);
    imaging::Picture mask(3, 1);
    mask.set_rgb(0, 0, 80, 80, 80);
    mask.set_rgb(1, 0, 240, 240, 240);
    mask.set_rgb(2, 0, 241, 241, 241);

    imaging::Picture soft = picture;
    lay_mask(soft, mask, Mask_Rule::Additive);
    // Adding 80 to (200, 100, 30) gives 280, 180 and 110; the red stops at 255 instead of wrapping
    // round.
    EXPECT_EQ(soft.rgb(0, 0), qRgb(255, 180, 110));
    imaging::Picture hard = picture;
    lay_mask(hard, mask, Mask_Rule::Threshold);
    EXPECT_EQ(hard.rgb(0, 0), qRgb(200, 100, 30));
    // 240 is the last grey that leaves the colour alone; at 241 the pixel turns white.
    EXPECT_EQ(hard.rgb(1, 0), qRgb(200, 100, 30)) << "240 keeps the colour";
    EXPECT_EQ(hard.rgb(2, 0), qRgb(255, 255, 255));
}

TEST(VignetteMasks, TheWalkReportsEveryTwentiethColumnAndStaysInsideThePicture) {
    std::vector<int> reported;
    imaging::Picture picture(10, 5, qRgb(0, 0, 0));
    const imaging::Picture mask = imaging::resize(
        imaging::Picture::from_image(mask_picture(3).convertToFormat(QImage::Format_RGB32)), 10, 5);
    lay_mask(picture, mask, Mask_Rule::Additive, [&](int x) { reported.push_back(x); });
    // Column 0 is reported even in a picture narrower than twenty columns. The next case, 45 wide,
    // gives 0, 20 and 40, with no extra report at the last column.
    EXPECT_EQ(reported, std::vector<int>{0});

    reported.clear();
    imaging::Picture wide(45, 2);
    lay_mask(wide, imaging::Picture(45, 2), Mask_Rule::Threshold,
             [&](int x) { reported.push_back(x); });
    EXPECT_EQ(reported, (std::vector<int>{0, 20, 40}));

    // A mask larger than the picture touches only the picture.
    imaging::Picture small(2, 2, qRgb(0, 0, 0));
    lay_mask(small, imaging::Picture(5, 5, qRgb(255, 255, 255)), Mask_Rule::Additive);
    EXPECT_EQ(small.rgb(1, 1), qRgb(255, 255, 255));
}

TEST(HistogramGraph, TheScaleLeavesLevel255OutAndStaysWithin10And32000) {
    std::array<imaging::Histogram, 6> counts{};
    Channel_Choice none{};
    // The first four flags match the first four histograms: red, green, blue and grey. The last
    // two are not tried here.
    Channel_Choice grey{false, false, false, true, false, false};
    Channel_Choice rgb{true, true, true, false, false, false};
    EXPECT_EQ(graph_scale(counts, none), 10);
    counts[3][100] = 100000;
    EXPECT_EQ(graph_scale(counts, grey), 32000);
    // With all counts of red and green at level 255, nothing is left to measure and the scale
    // stays at its minimum of 10. The large grey count set above does not matter, because rgb does
    // not choose that channel.
    counts[0][255] = 5000;
    counts[1][255] = 5000;
    EXPECT_EQ(graph_scale(counts, rgb), 10) << "a white picture draws flat";
    counts[0][3] = 700;
    EXPECT_EQ(graph_scale(counts, rgb), 700);

    QImage graph;
    draw_graph(graph, counts, rgb, Qt::white);
    ASSERT_EQ(graph.size(), QSize(256, 256));
    // Row 0 is the top: 700 counts at a scale of 700 fill the full height.
    EXPECT_EQ(graph.pixel(3, 0), qRgb(255, 0, 0)) << "the red peak reaches the top";
    // At level 10 the three curves are all empty and share the bottom row, so the colour there
    // shows which was drawn last.
    EXPECT_EQ(graph.pixel(10, 255), qRgb(0, 0, 255)) << "blue drawn last along the bottom";
    EXPECT_EQ(graph.pixel(255, 255), qRgb(255, 255, 255)) << "level 255 is not drawn";

    // Where the black and red curves meet, the black one lies over it.
    std::array<imaging::Histogram, 6> both{};
    // Equal counts put both curves on the same pixel; 20 is above the minimum scale, so that pixel
    // is in the top row.
    both[0][50] = 20;
    both[3][50] = 20;
    Channel_Choice red_and_grey{true, false, false, true, false, false};
    draw_graph(graph, both, red_and_grey, Qt::white);
    EXPECT_EQ(graph.pixel(50, 0), qRgb(0, 0, 0));
}

TEST(AcceptedHeader, TheFabricSizeAndDefaultsAreFilledAndTheTitleKept) {
    platform::testing::Test_Environment env;
    formats::Fabric_Record aida;
    aida.Nombre = QStringLiteral("Aida 14");
    aida.Fabricante = QStringLiteral("Zweigart");
    aida.Materia_prima = QStringLiteral("Algodón");
    // 55 stitches to 10 centimetres, so the design of 110 by 55 below has to measure 20 by 10
    // centimetres.
    aida.Puntos = 55;
    aida.Centimetros = 10;
    aida.Color = 0x00F0F8FF;
    // The record is written before Inicializa is given the folder, so that Lee(1) has a fabric to
    // read; fabrics are numbered from 1.
    platform::testing::write_file(env.path(QStringLiteral("tejidos/aida.tjk")),
                                  formats::encode_fabric_record(aida));
    common::Tejidos tejidos;
    tejidos.Inicializa(env.folder());
    ASSERT_TRUE(tejidos.Lee(1));

    formats::Design_Header header;
    header.Design_Title = QStringLiteral("gato.jpg");
    Fill_Accepted_Header(header, tejidos, 110, 55, QDate(2024, 3, 9));
    EXPECT_EQ(header.Width, 110);
    EXPECT_EQ(header.Height, 55);
    EXPECT_EQ(header.Reserved_A, (std::array<std::int16_t, 2>{1, 1}));
    EXPECT_EQ(header.Fine_Colour, 1);
    EXPECT_EQ(header.Thick_Colour, 1);
    EXPECT_EQ(header.Background_Colour, 0x00F0F8FF);
    EXPECT_EQ(header.Fabric_Colour, 0x00F0F8FF);
    EXPECT_EQ(header.Thick_Step, 10);
    EXPECT_EQ(header.Start_Zoom, 8);
    EXPECT_EQ(header.Author, QStringLiteral("Travesel Corvinda V2"));
    // The date's format is left open: it has to be there and fit in 10 characters.
    EXPECT_FALSE(header.Save_Date.isEmpty());
    EXPECT_LE(header.Save_Date.size(), 10);
    EXPECT_EQ(header.Fabric_Name, QStringLiteral("Aida 14"));
    EXPECT_EQ(header.Fabric_Material, QStringLiteral("Algodón"));
    EXPECT_DOUBLE_EQ(header.Width_Cm, 20);
    EXPECT_DOUBLE_EQ(header.Height_Cm, 10);
    EXPECT_EQ(header.Design_Title, QStringLiteral("gato.jpg"));

    // No fabric read: empty texts, colour 0, centimetres 0.
    common::Tejidos none;
    // The header already filled is used again, so these checks also show that the earlier fabric's
    // values are replaced and not left standing.
    Fill_Accepted_Header(header, none, 110, 55, QDate(2024, 3, 9));
    EXPECT_TRUE(header.Fabric_Name.isEmpty());
    EXPECT_EQ(header.Background_Colour, 0);
    EXPECT_DOUBLE_EQ(header.Width_Cm, 0);
}
