/*
 * Runs the picture functions on small pictures, mostly built in memory, whose results can be
 * worked out by hand, and compares single pixels, byte offsets or whole pictures with them. The
 * file tests go a longer way: bytes are encoded, cut or patched, written under a path from a
 * Test_Environment and loaded again, so a refusal can be pinned to the one thing that was altered.
 * ASSERT stands where later lines would dereference or index a missing result, EXPECT where the
 * test can go on. The clipboard is the exception to tests building their own data, since it
 * belongs to the whole application.
 */
#include "platform/imaging.h"

#include "platform/byte_io.h"
#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/testing/test_environment.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <gtest/gtest.h>

using namespace platform::imaging;
using platform::testing::Test_Environment;

namespace {

// Columns of distinct colours, each row a little darker than the one above.
Picture gradient(int w, int h) {
    // The three channels follow different formulas so that a swapped channel, column or row shows
    // up: in a 3 x 2 picture the pixel at column 2, row 1 is red 20, green 5, blue 197.
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.set_rgb(x, y, 10 * x, 5 * y, 200 - x - y);
    return p;
}

// Encodes with Qt's own writers rather than encode_bmp, so loading is also tried on files this
// module did not make. The result of save is not checked; a format Qt cannot write would come back
// as empty or useless bytes.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

TEST(Imaging, PicturesAreAddressedByChannelColumnAndRowFromTheBottom) {
    Picture p(3, 2, qRgb(255, 255, 255));
    p.set(Red, 0, 0, 10);
    p.set(Green, 0, 0, 20);
    p.set(Blue, 0, 0, 30);
    // Row 0 is the bottom row: Qt's last scan line.
    EXPECT_EQ(p.image().pixel(0, 1), qRgb(10, 20, 30));
    // Bytes within a row run blue, green, red, so index 0 holds the 30 and index 2 the 10.
    EXPECT_EQ(p.row(0)[0], 30);
    EXPECT_EQ(p.row(0)[2], 10);
    EXPECT_EQ(p.pixel(0, 0), 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(p.pixel(2, 1), 16777215);
    // Outside the picture reads 0 and writes nothing.
    p.set(Red, 3, 0, 1);
    // The three positions tried lie one step past the right, bottom and top edges: column 3 of 3,
    // row -1, and row 2 of 2.
    p.set(Red, 0, -1, 1);
    EXPECT_EQ(p.at(Red, 3, 0), 0);
    EXPECT_EQ(p.pixel(0, 2), 0);

    // Copies may share their pixels until one is written. This write must detach the copy first,
    // or the white corner of p would turn to red 0 as well.
    Picture copy = p;
    copy.set(Red, 2, 1, 0);
    EXPECT_EQ(p.at(Red, 2, 1), 255) << "a copy is written alone";
    EXPECT_FALSE(copy == p);
}

// A side can fail alone, as Max_Side + 1 does, or both sides can pass while their product does
// not, as with 20000 x 20000. 10000 x 10000 is exactly 100 million pixels and must still be
// allowed, so the limit is inclusive.
TEST(Imaging, SizesPastTheLimitsGiveEmptyPictures) {
    EXPECT_TRUE(Picture(0, 5).empty());
    EXPECT_TRUE(Picture(Max_Side + 1, 1).empty());
    EXPECT_TRUE(Picture(20000, 20000).empty()); // 400 million pixels
    EXPECT_FALSE(size_allowed(-1, 10));
    EXPECT_TRUE(size_allowed(10000, 10000));
    EXPECT_TRUE(resize(gradient(4, 4), 0, 10).empty());
    EXPECT_TRUE(resize(Picture(), 10, 10).empty());
}

// The first pixel is black with alpha 0: dropping the alpha without blending would leave it black
// instead of white. The opaque pixel must come through unchanged.
TEST(Imaging, TransparentPixelsAreLaidOverWhite) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(200, 100, 0, 255));
    const Picture p = Picture::from_image(image);
    EXPECT_EQ(p.rgb(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p.rgb(1, 0), qRgb(200, 100, 0));
}

TEST(Imaging, BitmapsAreWrittenBottomUpWithPaddedRowsAndReadBack) {
    Test_Environment env;
    const Picture p = gradient(3, 2);
    const QByteArray bmp = encode_bmp(p);
    platform::Byte_Reader r(bmp);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // The fixed header offsets are 2 for the file size, 18 for the width, 22 for the height and 28
    // for the bits per pixel. The pixels start at byte 54, so this file has 54 + 24 = 78 bytes.
    EXPECT_EQ(r.u32(2), static_cast<std::uint32_t>(bmp.size()));
    EXPECT_EQ(r.i32(18), 3);
    EXPECT_EQ(r.i32(22), 2);
    EXPECT_EQ(r.u16(28), 24);
    EXPECT_EQ(bmp.size(), 54 + 2 * 12); // 9 bytes a row, padded to 12
    // The first stored row is the bottom row, blue first.
    EXPECT_EQ(static_cast<std::uint8_t>(bmp[54]), p.at(Blue, 0, 0));
    // 54 + 12 skips the header and the padded bottom row; 5 more is column 1 (3 bytes) plus the
    // red offset 2. The gradient puts 10 there.
    EXPECT_EQ(static_cast<std::uint8_t>(bmp[54 + 12 + 5]), p.at(Red, 1, 1));

    const QString path = env.path(QStringLiteral("x.bmp"));
    ASSERT_TRUE(save_bmp(p, path));
    const auto back = load(path);
    ASSERT_TRUE(back);
    // Nothing is lost in uncompressed 24-bit pixels, so the comparison can be exact, which a JPEG
    // would not allow.
    EXPECT_TRUE(*back == p);

    EXPECT_FALSE(save_bmp(Picture(), env.path(QStringLiteral("empty.bmp"))));
    // From here the save is expected to fail although the same picture and path succeeded above,
    // so the false result comes from the write and not from the arguments.
    platform::files::fail_saves_with(61);
    EXPECT_FALSE(save_bmp(p, path));
}

TEST(Imaging, FilesAreKnownByTheirContentAndBadOnesAreRefused) {
    Test_Environment env;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    // A PNG under a .jpg name still loads.
    const QString png = env.path(QStringLiteral("photo.jpg"));
    platform::testing::write_file(png, encoded(red, "PNG"));
    const auto loaded = load(png);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 4);
    EXPECT_EQ(loaded->rgb(3, 2), qRgb(255, 0, 0));

    // Holds a colour that none of the files contain, so that a failed load which still wrote to
    // its output would be noticed. The 40 bytes of cut.png cover the signature (8) and the whole
    // size chunk (25) but no pixel data: the size can be read, the picture cannot.
    Picture untouched(1, 1, qRgb(1, 2, 3));
    const struct {
        const char* name;
        QByteArray bytes;
    } bad[] = {
        {"text.bmp", QByteArray("not a picture at all")},
        {"empty.png", QByteArray()},
        {"cut.png", encoded(red, "PNG").left(40)},
    };
    for (const auto& b : bad) {
        const QString path = env.path(QString::fromLatin1(b.name));
        platform::testing::write_file(path, b.bytes);
        EXPECT_FALSE(load(path)) << b.name;
        EXPECT_FALSE(load(path, untouched)) << b.name;
        EXPECT_EQ(untouched.rgb(0, 0), qRgb(1, 2, 3));
    }
    EXPECT_FALSE(load(env.path(QStringLiteral("missing.png"))));
    // Trying to load a missing file must not create it.
    EXPECT_FALSE(platform::files::exists(env.path(QStringLiteral("missing.png"))));
    EXPECT_FALSE(load(QString()));
}

TEST(Imaging, APictureThatAnnouncesAnAbsurdSizeIsRefusedBeforeItIsDecoded) {
    Test_Environment env;
    // A bitmap header claiming 40000 x 40000 pixels over a few bytes of data.
    QByteArray bmp = encode_bmp(Picture(2, 2));
    platform::Byte_Writer w;
    w.i32(40000);
    w.i32(40000);
    // Replaces width and height together, as they are neighbouring 4-byte fields at 18 and 22.
    // 40000 is above Max_Side, so the size alone is reason enough to refuse.
    bmp.replace(18, 8, w.data());
    const QString path = env.path(QStringLiteral("huge.bmp"));
    platform::testing::write_file(path, bmp);
    EXPECT_FALSE(load(path));
}

TEST(Imaging, APictureFileThatEndsBeforeItsPixelsIsRefused) {
    Test_Environment env;
    const QImage image = gradient(30, 20).image();
    QByteArray progressive;
    {
        // A progressive JPEG spreads the picture over several scans, so a file cut at two thirds
        // may still decode to a full-size, coarser picture. Such a file has to be refused too.
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(image));
    }
    const QByteArray bmp = encoded(image, "BMP");
    const QByteArray jpeg = encoded(image, "JPEG");
    // A top-down bitmap: a negative height, the same rows.
    QByteArray top_down = bmp;
    platform::Byte_Writer negative;
    negative.i32(-20);
    // Only the height field changes; a negative height marks the rows as stored from the top. The
    // amount of pixel data a reader must find stays that of 20 rows.
    top_down.replace(22, 4, negative.data());
    // The bitmap header of a 10000 x 10000 picture over 64 bytes of pixels.
    QByteArray announced = encode_bmp(Picture(2, 2));
    platform::Byte_Writer size;
    size.i32(10000).i32(10000);
    // 10000 x 10000 is within the limits, so the size check lets it pass. The refusal has to come
    // from comparing the announced 300 million bytes of pixels with the 64 that are there.
    announced.replace(18, 8, size.data());
    announced.append(QByteArray(118 - announced.size(), '\x40'));

    // `whole` says whether the file must load. Extra bytes after a complete picture are harmless,
    // even when they look like JPEG markers as in trailing.jpg, so the end cannot be judged from
    // the file's last bytes alone. no_end.jpg lacks just the two-byte end marker.
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole;
    } files[] = {
        {"whole.bmp", bmp, true},
        {"trailing.bmp", bmp + "more", true},
        {"top_down.bmp", top_down, true},
        {"whole.jpg", jpeg, true},
        {"progressive.jpg", progressive, true},
        {"trailing.jpg", jpeg + QByteArray(100, '\xFF') + "\xFF\xDA", true},
        {"announced.bmp", announced, false},
        {"one_row_short.bmp", bmp.chopped(30 * 3), false},
        {"one_byte_short.bmp", bmp.chopped(1), false},
        {"top_down_short.bmp", top_down.chopped(30 * 3), false},
        {"half.jpg", jpeg.left(jpeg.size() / 2), false},
        {"no_end.jpg", jpeg.chopped(2), false},
        {"half_progressive.jpg", progressive.left(progressive.size() * 2 / 3), false},
        {"headers_only.jpg", jpeg.left(20), false},
    };
    // Confirms the padding came out as meant: 54 bytes of header plus 64 of pixels.
    ASSERT_EQ(announced.size(), 118);
    for (const auto& f : files) {
        const QString path = env.path(QString::fromLatin1(f.name));
        platform::testing::write_file(path, f.bytes);
        const std::optional<Picture> loaded = load(path);
        EXPECT_EQ(loaded.has_value(), f.whole) << f.name;
        if (loaded) {
            EXPECT_EQ(loaded->width(), 30) << f.name;
        }
        // The same file goes through Hoja::load_picture, which reports by throwing. `error` stays
        // 0 when nothing is thrown, so one comparison covers both outcomes and keeps the two ways
        // of loading in agreement.
        int error = 0;
        try {
            platform::Hoja::load_picture(path);
        } catch (const platform::Call_Error& e) {
            error = e.number();
        }
        EXPECT_EQ(error, f.whole ? 0 : platform::Hoja::Error_Invalid_Picture) << f.name;
    }
}

TEST(Imaging, ResizeGivesExactlyTheSizeAskedAndAveragesWhatItMerges) {
    Picture p(10, 4, qRgb(0, 0, 0));
    // Even columns are white and odd ones black, so halving the width merges one of each: (255 +
    // 0) / 2 is about 128. Merely skipping pixels would give 0 or 255.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; x += 2) p.set_rgb(x, y, 255, 255, 255);
    const Picture half = resize(p, 5, 2);
    ASSERT_EQ(half.width(), 5);
    ASSERT_EQ(half.height(), 2);
    EXPECT_NEAR(half.at(Red, 2, 1), 128, 2);
    const Picture wide = resize(gradient(7, 3), 300, 11);
    EXPECT_EQ(wide.width(), 300);
    EXPECT_EQ(wide.height(), 11);
    // The same size is the picture itself.
    EXPECT_TRUE(resize(p, 10, 4) == p);
}

TEST(Imaging, AdjustmentsChangeEachChannelAsTheirTablesSay) {
    const auto one = [](int r, int g, int b) {
        Picture p(1, 1);
        p.set_rgb(0, 0, r, g, b);
        return p;
    };
    // The lambdas capture nothing, so they convert to plain function pointers. Contrast 2 takes
    // 150 to 128 + 2 * 22 = 172 and 100 to 128 - 2 * 28 = 72. Saturation -1 gives the grey level
    // of pure red, (255 * 77 + 128) >> 8 = 77. Two posterize levels are 0 and 255, with 100 going
    // down and 130 up.
    const struct {
        const char* name;
        void (*adjust)(Picture&);
        QRgb in, out;
    } cases[] = {
        {"brightness +100 clamps", [](Picture& p) { brightness(p, 100); }, qRgb(200, 100, 0),
         qRgb(255, 200, 100)},
        {"brightness -255", [](Picture& p) { brightness(p, -255); }, qRgb(200, 100, 0),
         qRgb(0, 0, 0)},
        {"contrast 0 is flat grey", [](Picture& p) { contrast(p, 0.0); }, qRgb(200, 10, 0),
         qRgb(128, 128, 128)},
        {"contrast 1 keeps", [](Picture& p) { contrast(p, 1.0); }, qRgb(200, 10, 0),
         qRgb(200, 10, 0)},
        {"contrast 2 doubles", [](Picture& p) { contrast(p, 2.0); }, qRgb(150, 100, 128),
         qRgb(172, 72, 128)},
        {"saturation -1 is grey", [](Picture& p) { saturation(p, -1.0); }, qRgb(255, 0, 0),
         qRgb(77, 77, 77)},
        {"saturation 0 keeps", [](Picture& p) { saturation(p, 0.0); }, qRgb(255, 0, 0),
         qRgb(255, 0, 0)},
        {"red shift", [](Picture& p) { shift_channel(p, Red, -30); }, qRgb(20, 50, 60),
         qRgb(0, 50, 60)},
        {"green shift", [](Picture& p) { shift_channel(p, Green, 30); }, qRgb(20, 50, 60),
         qRgb(20, 80, 60)},
        {"blue shift", [](Picture& p) { shift_channel(p, Blue, 255); }, qRgb(20, 50, 60),
         qRgb(20, 50, 255)},
        {"posterize 1.0 keeps two levels", [](Picture& p) { posterize(p, 1.0); },
         qRgb(100, 130, 255), qRgb(0, 255, 255)},
    };
    for (const auto& c : cases) {
        Picture p = one(qRed(c.in), qGreen(c.in), qBlue(c.in));
        c.adjust(p);
        EXPECT_EQ(p.rgb(0, 0), c.out) << c.name;
    }
    EXPECT_EQ(posterize_levels(0.1), 29);
    EXPECT_EQ(posterize_levels(1.0), 2);
    EXPECT_EQ(posterize_levels(-4), 29) << "held to its range";
}

TEST(Imaging, AutomaticEnhancementStretchesAFlatPictureToTheFullRange) {
    Picture p(100, 1);
    // Red and green run from 100 to 149 with two pixels on each level. Half a percent of 100
    // pixels is less than one pixel, so the end levels themselves must reach 0 and 255. Blue has
    // one level, under the 8 needed for stretching.
    for (int x = 0; x < 100; ++x) p.set_rgb(x, 0, 100 + x / 2, 100 + x / 2, 100);
    auto_enhance(p);
    EXPECT_EQ(p.at(Red, 0, 0), 0);
    EXPECT_EQ(p.at(Red, 99, 0), 255);
    EXPECT_EQ(p.at(Blue, 50, 0), 100) << "a channel of one level is left alone";
}

TEST(Imaging, TheLevelFilterSmoothsNearColoursAndLeavesWhiteAndEdgesAlone) {
    Picture p(3, 3, qRgb(100, 100, 100));
    p.set_rgb(1, 1, 110, 100, 100);
    p.set_rgb(2, 2, 255, 255, 255);
    p.set_rgb(0, 0, 0, 0, 0);
    Picture sharp = p;
    // The middle differs from its grey neighbours by 10 in red, so at level 5 it is not mixed with
    // them, and equal greys average to themselves.
    level_filter(sharp, 5);
    EXPECT_TRUE(sharp == p) << "no neighbour lies within 5 of another";
    Picture smooth = p;
    level_filter(smooth, 20);
    // Of the eight neighbours six count, so red is (110 + 6 * 100) / 7 = 101.4, kept as 101.
    EXPECT_EQ(smooth.rgb(1, 1), qRgb(101, 100, 100)) << "black and white left out of the mean";
    EXPECT_EQ(smooth.rgb(2, 2), qRgb(255, 255, 255));
    // Black stays black because its neighbours are 100 or more away, not through a special rule
    // such as white has.
    EXPECT_EQ(smooth.rgb(0, 0), qRgb(0, 0, 0));
}

TEST(Imaging, HistogramsCountEveryPixelOnceForEachKind) {
    Picture p(2, 2, qRgb(255, 0, 0));
    p.set_rgb(1, 1, 128, 128, 128);
    // Three pixels are pure red and one is mid-grey, so the counts asked for are 3 or 1. The array
    // starts at 0 while the kinds start at 1, hence kind - 1 below.
    const auto all = histograms(p);
    EXPECT_EQ(all[0][255], 3);
    EXPECT_EQ(all[0][128], 1);
    EXPECT_EQ(all[1][0], 3);
    EXPECT_EQ(all[3][grey_level(255, 0, 0)], 3);
    EXPECT_EQ(grey_level(255, 255, 255), 255);
    EXPECT_EQ(all[4][255], 3) << "pure red is fully saturated";
    EXPECT_EQ(all[4][0], 1);
    EXPECT_EQ(all[5][255], 3);
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(histogram(p, static_cast<Histogram_Kind>(kind)), all[kind - 1]) << kind;
    EXPECT_FALSE(histograms_ready(Picture()));
    EXPECT_TRUE(histograms_ready(p));
}

TEST(Imaging, TheMagicWandSelectsTheJoinedSimilarPixels) {
    // Two blocks of near-red separated by a blue column; a near-red pixel at a diagonal only.
    Picture p(5, 3, qRgb(200, 0, 0));
    for (int y = 0; y < 3; ++y) p.set_rgb(2, y, 0, 0, 255);
    p.set_rgb(0, 0, 210, 0, 0);
    // The corner (0, 0) touches the pressed pixel only diagonally and is reached through (0, 1) or
    // (1, 0). Its red of 210 is exactly 10 from 200, so the tolerance is inclusive: 10 takes it
    // and 9 does not.
    const Selection s = magic_wand(p, 1, 1, 10);
    ASSERT_EQ(s.width(), 5);
    EXPECT_EQ(s.at(0, 0), 1);
    EXPECT_EQ(s.at(2, 1), 0);
    EXPECT_EQ(s.at(3, 1), 0) << "not joined to the pressed pixel";
    EXPECT_EQ(magic_wand(p, 1, 1, 9).at(0, 0), 0) << "210 lies 10 away";
    EXPECT_FALSE(magic_wand(p, 5, 0, 10).exists());
    EXPECT_FALSE(magic_wand(p, 0, -1, 10).exists());
    // At 255 every colour matches, so the blue column no longer separates the blocks and all 15
    // pixels are joined.
    EXPECT_EQ(magic_wand(p, 1, 1, 255).bytes(), std::vector<std::uint8_t>(15, 1));
}

TEST(Imaging, SelectionsInvertGrowAndShrink) {
    Selection s(5, 5);
    s.set(2, 2, 1);
    Selection grown = s;
    grow(grown, false);
    EXPECT_EQ(grown.at(2, 3), 1);
    EXPECT_EQ(grown.at(3, 3), 0);
    Selection grown8 = s;
    grow(grown8, true);
    EXPECT_EQ(grown8.at(3, 3), 1);
    // The grown shape is a plus of five pixels. Each arm has an unselected side neighbour and
    // goes; the middle has four selected ones and stays, which restores the start. Growing and
    // shrinking do not undo each other for every shape.
    shrink(grown, false);
    EXPECT_TRUE(grown == s);
    Selection all(3, 3);
    invert(all);
    EXPECT_EQ(all.bytes(), std::vector<std::uint8_t>(9, 1));
    // The selection fills the picture, so it is only the border counting as unselected that makes
    // the outer eight pixels edges.
    shrink(all, false);
    EXPECT_EQ(all.at(1, 1), 1) << "only the middle has no edge";
    EXPECT_EQ(all.at(0, 1), 0);
    invert(all);
    EXPECT_EQ(all.at(1, 1), 0);
    EXPECT_FALSE(Selection().exists());
}

TEST(Imaging, TextIsPaintedFromTheTop) {
    Picture p(60, 30, qRgb(255, 255, 255));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    paint_text(p, QStringLiteral("H"), font, Qt::black, 2, 2);
    int dark_top = 0, dark_bottom = 0;
    // Rows count from the bottom here while paint_text counts from the top, so y >= 15 is the
    // upper half, where text starting at 2 must leave marks. The threshold of 100 passes over
    // faint smoothed edge pixels.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (p.at(Red, x, y) < 100) (y >= 15 ? dark_top : dark_bottom)++;
    EXPECT_GT(dark_top, 0);
    EXPECT_EQ(p.width(), 60);
}

TEST(Imaging, TheClipboardCarriesPictures) {
    const Picture p = gradient(6, 4);
    copy_to_clipboard(p);
    ASSERT_TRUE(clipboard_has_picture());
    const auto pasted = paste_from_clipboard();
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(*pasted == p);
    // Setting text replaces the clipboard's whole content, so the picture copied above must no
    // longer be found.
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    EXPECT_FALSE(clipboard_has_picture());
    EXPECT_FALSE(paste_from_clipboard());
}
