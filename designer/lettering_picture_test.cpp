/*
 * Checks the lettering stage by stage: a text measured into lines and a size, the lines painted as
 * a picture, and a picture turned into a block. The painting tests build their input with
 * setup_for, which measures the text and picks a background, and then compare sets of pixel
 * positions by colour instead of stored pictures. The conversion tests set single pixels by hand,
 * so they depend on no font. What is expected of a text is mostly relative or a loose bound,
 * because exact sizes vary with the installed fonts.
 */
#include "designer/lettering_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace designer::lettering;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(200, 0, 0);
const QRgb Blue = qRgb(0, 0, 150);

// Qt substitutes another family when this one is not installed, so no test may count on exact
// glyph shapes.
Lettering_Font sans(double points = 12) {
    Lettering_Font f;
    f.family = QStringLiteral("Liberation Sans");
    f.point_size = points;
    return f;
}

// Fills the setup in the order its parts depend on each other: the measure needs the font, and the
// background needs the colours that are finally kept.
Lettering_Setup setup_for(const QString& text, Effect effect = Effect::None,
                          std::optional<QRgb> letters = Red, std::optional<QRgb> effect_colour = {},
                          Alignment alignment = Alignment::Left) {
    Lettering_Setup s;
    s.font = sans();
    s.measure = Measure_Text(text, s.font);
    s.effect = effect;
    s.letter_colour = letters;
    // Without an effect its colour is dropped, so a caller can pass Blue for every effect and the
    // background still avoids only colours that are painted.
    s.effect_colour = effect == Effect::None ? std::nullopt : effect_colour;
    s.alignment = alignment;
    s.background = background_for(s.letter_colour, s.effect_colour);
    return s;
}

using Pixels = std::set<std::pair<int, int>>;

// The mask removes the alpha byte from both sides, so only red, green and blue decide a match.
Pixels pixels_of(const QImage& picture, QRgb colour) {
    Pixels out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) out.insert({x, y});
    return out;
}

// Uniting with the null rectangle gives the other one, so the first pixel sets the bounds and an
// empty set leaves them null. Right and bottom are the last pixels inside: (5, 3) and (7, 6) give
// right 7 and bottom 6.
QRect bounds(const Pixels& pixels) {
    QRect r;
    for (const auto& [x, y] : pixels) r |= QRect(x, y, 1, 1);
    return r;
}

// ---- Measuring.

TEST(Lettering_Measure, LinesAreTheTextWithABreakAppended) {
    const Lettering_Font f = sans();
    const int line = QFontMetrics(measuring_font(f)).lineSpacing();
    EXPECT_GT(line, 0);

    const Text_Measure word = Measure_Text(QStringLiteral("Corvinda\n"), f);
    // The text's own break and the appended one make "Corvinda\n\n", which splits into three
    // elements, so n is 2.
    EXPECT_EQ(word.Text_Lines, (QStringList{QStringLiteral("Corvinda"), QString(), QString()}));
    EXPECT_EQ(word.n(), 2);
    EXPECT_EQ(word.Text_Height / word.n(), word.Text_Height / 2);
    EXPECT_GT(word.Text_Width, 30);

    // Two lines without a closing break: also n = 2, one line height apart.
    const Text_Measure two = Measure_Text(QStringLiteral("A\r\nBBBB"), f);
    // "\r\n" has to count as one break: taken as two it would give an empty line in between and n
    // = 3.
    EXPECT_EQ(two.n(), 2);
    EXPECT_EQ(two.Text_Height, word.Text_Height);
    EXPECT_EQ(two.Text_Width, Measure_Text(QStringLiteral("BBBB"), f).Text_Width);

    // Blanks count in the width; the lines to paint lose the blanks at the text's ends only.
    EXPECT_GT(Measure_Text(QStringLiteral("A   "), f).Text_Width,
              Measure_Text(QStringLiteral("A"), f).Text_Width);
    const Text_Measure blanks = Measure_Text(QStringLiteral("  A \n B "), f);
    EXPECT_EQ(blanks.Text_Lines,
              (QStringList{QStringLiteral("A "), QStringLiteral(" B "), QString()}));

    // Even an empty text gets the appended break, so it measures as one line: a height but no
    // width.
    const Text_Measure empty = Measure_Text(QString(), f);
    EXPECT_EQ(empty.n(), 1);
    EXPECT_EQ(empty.Text_Width, 0);
    EXPECT_GT(empty.Text_Height, 0);
}

TEST(Lettering_Measure, ThePictureStaysWithinItsLargestSide) {
    Text_Measure m;
    m.Text_Width = 40.5;
    m.Text_Height = 20;
    EXPECT_EQ(picture_size(m), QSize(66, 45)); // 65.5 to the even neighbour
    // Both sides are far too large here, so each has to be cut to the limit on its own.
    m.Text_Width = 1e9;
    m.Text_Height = 100000;
    EXPECT_EQ(picture_size(m), QSize(Max_Picture_Side, Max_Picture_Side));
    // To fit 5000 letters into 2048 pixels each would have to be narrower than half a pixel, so
    // this line is sure to run past the picture's edge while it is painted with an outline.
    const Lettering_Setup huge = setup_for(QString(5000, QLatin1Char('W')) + QStringLiteral("\nW"),
                                           Effect::Outline, Red, Blue);
    const QImage picture = Render_Lettering(huge);
    EXPECT_EQ(picture.width(), Max_Picture_Side);
}

// ---- Painting.

TEST(Lettering_Render, EveryPaintedPixelCarriesExactlyOneOfTheColours) {
    for (Effect effect : {Effect::None, Effect::Outline, Effect::Shadow}) {
        const QImage picture =
            Render_Lettering(setup_for(QStringLiteral("Ag&%W\nqy"), effect, Red, Blue));
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb v = picture.pixel(x, y) & RGB_MASK;
                // A blended glyph edge would give a colour in between and fail here.
                // Lettering_To_Block matches colours exactly, so such a pixel would be lost as a
                // stitch.
                EXPECT_TRUE(v == (White & RGB_MASK) || v == (Red & RGB_MASK) ||
                            (effect != Effect::None && v == (Blue & RGB_MASK)))
                    << x << "," << y;
                ink += v != (White & RGB_MASK);
            }
        // A picture left entirely white would pass the colour check above; the ink count rules
        // that out.
        EXPECT_GT(ink, 50);
    }
}

TEST(Lettering_Render, TheDefaultTextIsOneWordTwelvePixelsFromTheCorner) {
    const Lettering_Setup s = setup_for(QStringLiteral("Corvinda\n"));
    const QImage picture = Render_Lettering(s);
    EXPECT_EQ(picture.size(), picture_size(s.measure));
    const QRect ink = bounds(pixels_of(picture, Red));
    // The ink of a glyph need not begin exactly at its starting position, hence the slack of one
    // pixel to the left and two to the right.
    EXPECT_GE(ink.left(), Letter_Offset - 1);
    EXPECT_LE(ink.left(), Letter_Offset + 2);
    EXPECT_GE(ink.top(), Letter_Offset);
    // The word alone: the two empty lines below it paint nothing.
    EXPECT_LT(ink.bottom(), Letter_Offset + s.measure.Text_Height / 2);
}

TEST(Lettering_Render, LinesStandOneLineApartAndAlignWithinTheWidestLine) {
    const QString text = QStringLiteral("  I  \nWWWWWW");
    for (Alignment a : {Alignment::Left, Alignment::Right, Alignment::Centred}) {
        const Lettering_Setup s = setup_for(text, Effect::None, Red, {}, a);
        const double w0 = line_width(QStringLiteral("I"), s.font);
        const double widest = s.measure.Text_Width;
        const QPoint first = line_origin(s, 0, Letter_Offset, Letter_Offset);
        const QPoint second = line_origin(s, 1, Letter_Offset, Letter_Offset);
        EXPECT_EQ(second.y() - first.y(), s.measure.Text_Height / 2);
        const double expected = a == Alignment::Left    ? Letter_Offset
                                : a == Alignment::Right ? Letter_Offset + widest - w0
                                                        : Letter_Offset + (widest - w0) / 2;
        // line_origin gives whole pixels, so it may differ from the exact position by up to half a
        // pixel.
        EXPECT_NEAR(first.x(), expected, 0.5) << static_cast<int>(a);
        // The widest line fills the width whatever the alignment.
        EXPECT_EQ(second.x(), Letter_Offset);
    }
    // Right alignment: the right ends of the two lines' ink lie together.
    const QImage right = Render_Lettering(setup_for(text, Effect::None, Red, {}, Alignment::Right));
    const Pixels ink = pixels_of(right, Red);
    const int middle = Letter_Offset + setup_for(text).measure.Text_Height / 2;
    int right_top = -1, right_bottom = -1;
    for (const auto& [x, y] : ink) {
        // The reference picks the maximum of the line the pixel belongs to. Both start at -1, so a
        // line without ink stands out in the comparison.
        int& end = y < middle ? right_top : right_bottom;
        end = std::max(end, x);
    }
    EXPECT_NEAR(right_top, right_bottom, 3);
}

TEST(Lettering_Render, AnOutlineAroundUnpaintedLettersIsARingOneStitchWide) {
    const QString text = QStringLiteral("OH");
    const Pixels letters = pixels_of(Render_Lettering(setup_for(text)), Red);
    const QImage ring_picture =
        Render_Lettering(setup_for(text, Effect::Outline, std::nullopt, Blue));
    const Pixels ring = pixels_of(ring_picture, Blue);
    ASSERT_FALSE(ring.empty());
    // The unpainted letters take the background colour over the outline, so none of their pixels
    // may remain blue.
    for (const auto& p : letters) EXPECT_EQ(ring.count(p), 0u);
    for (const auto& [x, y] : ring) {
        bool touches = false;
        // Looks at the 3 x 3 square around the pixel: a ring pixel at (20, 15) needs a letter
        // pixel within columns 19 to 21 and rows 14 to 16.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) touches |= letters.count({x + dx, y + dy}) > 0;
        EXPECT_TRUE(touches) << x << "," << y;
    }
}

TEST(Lettering_Render, AShadowShowsOnlyAlongTheRightAndLowerEdges) {
    const QString text = QStringLiteral("LT");
    const Pixels letters = pixels_of(Render_Lettering(setup_for(text)), Red);
    const QImage picture = Render_Lettering(setup_for(text, Effect::Shadow, Red, Blue));
    const Pixels shadow = pixels_of(picture, Blue);
    ASSERT_FALSE(shadow.empty());
    // The letters are painted over the shadow, so they must come out the same as without it.
    EXPECT_EQ(pixels_of(picture, Red), letters);
    for (const auto& [x, y] : shadow) {
        // Moving a shadow pixel back by one has to land on a letter: (8, 9) needs (7, 8).
        EXPECT_EQ(letters.count({x - 1, y - 1}), 1u) << x << "," << y;
        EXPECT_EQ(letters.count({x, y}), 0u);
    }
}

TEST(Lettering_Render, TheBackgroundAvoidsThePaintedColours) {
    EXPECT_EQ(background_for(Red, Blue), White);
    EXPECT_EQ(background_for(std::nullopt, std::nullopt), White);
    EXPECT_EQ(background_for(White, Blue), qRgb(0, 0, 0));
    // Two colours can rule out at most two of white, black and grey, so one always remains.
    EXPECT_EQ(background_for(qRgb(0, 0, 0), White), qRgb(128, 128, 128));
    EXPECT_EQ(colour_value(qRgb(1, 2, 3)), 1u + 512u + 196608u);
}

// ---- Into a block.

// A picture of `width` x `height` on a background, with the given pixels in the given colours.
QImage picture_with(int width, int height, QRgb background,
                    const std::vector<std::tuple<int, int, QRgb>>& pixels) {
    // A new QImage has undefined contents, so the fill must come before the single pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    for (const auto& [x, y, c] : pixels) image.setPixel(x, y, c);
    return image;
}

TEST(Lettering_Block, CropsTheStitchesWithTheirSlots) {
    const QRgb other = qRgb(1, 2, 3);
    const QImage picture = picture_with(
        20, 10, White, {{5, 3, Red}, {7, 3, Blue}, {6, 6, Red}, {9, 9, other}, {0, 0, White}});
    Conversion c;
    c.letter_colour = Red;
    c.letter_slot = 4;
    c.effect_colour = Blue;
    c.effect_slot = 9;
    const std::optional<Lettering_Block> block = Lettering_To_Block(picture, c);
    ASSERT_TRUE(block);
    // These are highest indexes, not counts: columns 5 to 7 give 2 and rows 3 to 6 give 3. The
    // pixel of another colour at (9, 9) does not widen the crop.
    EXPECT_EQ(block->width, 2);
    EXPECT_EQ(block->height, 3);
    EXPECT_EQ(block->buffer.at(1, 0, 0), 4);
    EXPECT_EQ(block->buffer.at(1, 2, 0), 9);
    // The red pixel at (6, 6), less the crop's corner (5, 3), becomes column 1, row 3.
    EXPECT_EQ(block->buffer.at(1, 1, 3), 4);
    EXPECT_EQ(block->buffer.at(1, 1, 0), 0);
    for (int kind = 2; kind <= 9; ++kind) EXPECT_EQ(block->buffer.at(kind, 0, 0), 0);

    // A pixel of both colours takes the effect's slot; with no effect colour, the letters'.
    c.effect_colour = Red;
    // Blue no longer counts from here on, so the crop narrows to columns 5 and 6, with (5, 3)
    // still in its corner.
    EXPECT_EQ(Lettering_To_Block(picture, c)->buffer.at(1, 0, 0), 9);
    c.effect_colour.reset();
    EXPECT_EQ(Lettering_To_Block(picture, c)->buffer.at(1, 0, 0), 4);
}

TEST(Lettering_Block, FewerThanTwoColumnsOrRowsIsNoBlock) {
    Conversion c;
    c.letter_colour = Red;
    c.letter_slot = 1;
    // Captures c by reference, so the changes of slot further down reach the later calls.
    const auto block_of = [&c](const std::vector<std::tuple<int, int, QRgb>>& pixels) {
        return Lettering_To_Block(picture_with(10, 10, White, pixels), c);
    };
    EXPECT_FALSE(block_of({}));
    EXPECT_FALSE(block_of({{3, 1, Red}, {3, 2, Red}, {3, 8, Red}})); // one column
    EXPECT_FALSE(block_of({{1, 4, Red}, {6, 4, Red}}));              // one row
    // The smallest block accepted: two columns and two rows, which two diagonal pixels are enough
    // to span.
    EXPECT_TRUE(block_of({{1, 4, Red}, {2, 5, Red}}));
    // Slot 0 is no stitch.
    c.letter_slot = 0;
    // The same pixels made a block just above, so the slot alone makes the difference.
    EXPECT_FALSE(block_of({{1, 4, Red}, {2, 5, Red}}));
    // Black and white colours are stitches too, on a background that is neither.
    c.letter_slot = 2;
    c.letter_colour = qRgb(0, 0, 0);
    c.effect_colour = White;
    c.effect_slot = 3;
    c.background = qRgb(128, 128, 128);
    const auto mixed = Lettering_To_Block(
        picture_with(6, 6, c.background, {{1, 1, qRgb(0, 0, 0)}, {4, 3, White}}), c);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->buffer.at(1, 0, 0), 2);
    // The crop begins at (1, 1), so the white pixel at (4, 3) lands in column 3, row 2.
    EXPECT_EQ(mixed->buffer.at(1, 3, 2), 3);
}

} // namespace
