/*
 * Checks the flag pictures by their pixels. Single points are sampled for colour and transparency,
 * and whole images are compared to tell flags apart or to show that two are the same. The at
 * helper turns a position on the flag into a pixel, and near allows for slight differences in
 * colour.
 */
#include "common/flag_pictures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace {

QImage flag(int language, int size = 32, bool grey = false) {
    return common::flag_picture(language, size, grey).toImage();
}

// A point well inside the flag: `fx`, `fy` as fractions of the 3:2 field.
QColor at(const QImage& image, double fx, double fy) {
    // Repeats the arithmetic of flag_picture, so a change to the field's placing there must be
    // made here too. At size 48 the field is 46 x 31 with its top at 8, and the middle (0.5, 0.5)
    // lands on pixel (24, 23).
    const double width = image.width() - 2;
    const double height = std::round(width * 2 / 3);
    const double top = std::floor((image.height() - height) / 2);
    return image.pixelColor(int(1 + fx * width), int(top + fy * height));
}

bool near(const QColor& c, int r, int g, int b) {
    return std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 &&
           std::abs(c.blue() - b) < 40;
}

} // namespace

TEST(FlagPictures, EachLanguageShowsItsOwnFlagInASquareWithTransparentMargins) {
    struct Probe {
        int language;
        double fx, fy;
        int r, g, b;
    };
    // Points are chosen away from stripe edges, where smoothing mixes colours. For language 3,
    // 0.17 lies in the second of nine stripes, which spans 0.11 to 0.22 of the height.
    const Probe probes[] = {
        {0, 0.5, 0.1, 170, 21, 27},   {0, 0.5, 0.5, 241, 191, 0},  // Spain
        {3, 0.5, 0.05, 252, 221, 9},  {3, 0.5, 0.17, 218, 18, 26}, // Catalonia
        {5, 0.1, 0.2, 0, 102, 0},     {5, 0.9, 0.2, 255, 0, 0},    // Portugal
        {6, 0.1, 0.5, 0, 146, 70},    {6, 0.9, 0.5, 206, 43, 55},  // Italy
        {7, 0.5, 0.1, 0, 0, 0},       {7, 0.5, 0.9, 255, 206, 0},  // Germany
        {8, 0.1, 0.5, 0, 35, 149},    {8, 0.9, 0.5, 237, 41, 57},  // France
        {9, 0.5, 0.5, 200, 16, 46},   {9, 0.05, 0.25, 1, 33, 105}, // the United Kingdom
        {10, 0.9, 0.05, 13, 94, 175}, {11, 0.5, 0.5, 255, 255, 255},
    };
    for (const Probe& p : probes) {
        const QImage image = flag(p.language, 48);
        EXPECT_EQ(image.size(), QSize(48, 48));
        const QColor c = at(image, p.fx, p.fy);
        EXPECT_TRUE(near(c, p.r, p.g, p.b)) << "language " << p.language << " at " << p.fx << ","
                                            << p.fy << ": " << c.name().toStdString();
        // Above and below the 3:2 field the square stays transparent.
        EXPECT_EQ(image.pixelColor(24, 0).alpha(), 0) << p.language;
        EXPECT_EQ(image.pixelColor(24, 47).alpha(), 0) << p.language;
    }
}

TEST(FlagPictures, TheTwelveFlagsDifferAndAnUnknownLanguageIsTheBlankField) {
    // Equal pictures collapse into one entry of the set, so twelve entries prove that no two flags
    // match.
    std::set<QByteArray> pictures;
    for (int language = 0; language < 12; ++language) {
        const QImage image = flag(language).convertToFormat(QImage::Format_ARGB32);
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 12u);
    // -1 and 12 are the nearest numbers outside the valid range on either side.
    EXPECT_EQ(flag(-1), flag(11));
    EXPECT_EQ(flag(12), flag(11));
    // A size too small to draw still gives a picture.
    EXPECT_EQ(flag(0, 1).size(), QSize(4, 4));
}

TEST(FlagPictures, TheGreyVersionHasNoColourButKeepsTheShape) {
    const QImage grey = flag(0, 32, true);
    // The three heights fall in the upper red, the yellow and the lower red stripe.
    for (double fy : {0.1, 0.5, 0.9}) {
        const QColor c = at(grey, 0.5, fy);
        EXPECT_EQ(c.red(), c.green());
        EXPECT_EQ(c.green(), c.blue());
    }
    // Spain's red and yellow stripes stay apart in grey.
    EXPECT_NE(at(grey, 0.5, 0.1), at(grey, 0.5, 0.5));
    // At size 32 the border begins at row 5, so row 0 must still be transparent after the greying.
    EXPECT_EQ(grey.pixelColor(16, 0).alpha(), 0);
}
