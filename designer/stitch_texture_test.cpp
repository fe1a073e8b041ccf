/*
 * Checks stitch painting and the two finished pictures by drawing on small images and reading the
 * pixels back. Single stitches go onto a blank canvas, where the set of changed pixels is compared
 * with the rectangle or mask positions expected. Whole designs are built in a grid model and
 * rendered through a request bundle that brings its own colours, variant sequence and progress
 * log, so no test depends on how far another has advanced the program's shared sequence. The
 * remaining tests measure the variant generator and the fabric tile by counts and averages.
 */
#include "designer/stitch_texture.h"

#include "grid/grid_model.h"
#include "grid/stitch.h"

#include <QColor>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using namespace designer;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Its three components differ, so a grey or white thread, whose components stay equal under any
// shade, can never be mistaken for unpainted canvas.
const QColor Canvas_Colour(10, 20, 30);

// With the default size, a stitch at origin (4, 4) has free canvas on all sides of its block, so a
// pixel painted outside the block shows up in the comparison.
QImage blank_canvas(int width = 12, int height = 12) {
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Canvas_Colour);
    return canvas;
}

// The pixels of the canvas that no longer show its blank colour.
Pixels painted(const QImage& canvas) {
    // Coordinates are 0-based canvas pixels. A stitch pixel that happened to equal the blank
    // colour would be missed, so callers choose threads that cannot produce it.
    Pixels out;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y) != Canvas_Colour) out.insert({x, y});
    return out;
}

// Takes the first canvas pixel of the rectangle, not a cell origin. Blocks sit one row below their
// origin, so the stitch at origin (4, 4) is compared with block(4, 5).
Pixels block(int left, int top, int width = 4, int height = 4) {
    Pixels out;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y) out.insert({x, y});
    return out;
}

grid::Grid_Model design(int width, int height) {
    grid::Grid_Model model;
    model.set_Ancho(width);
    model.set_Alto(height);
    return model;
}

// A shade lowers all three components alike, so white, mostly red and mostly green threads stay
// distinguishable after shading. Index 0 is left unset because the renderer reads it as no stitch.
Slot_Colours colours() {
    Slot_Colours c;
    const auto set = [&c](int slot, int r, int g, int b) {
        c.red[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(r);
        c.green[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(g);
        c.blue[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(b);
    };
    set(1, 255, 255, 255);
    set(2, 250, 10, 10);
    set(3, 10, 250, 10);
    return c;
}

// The request points at this object's own members and its callback captures this object, so it
// must outlive the render and not be copied: a copy's request would still use the original's
// colours, variants and log.
struct Textured {
    Slot_Colours slots = colours();
    Stitch_Variants variants;
    std::vector<double> progress;
    Textured_Request request;

    Textured(int width, int height, bool fabric, std::int32_t background = 0) {
        request.width = width;
        request.height = height;
        request.fabric = fabric;
        request.background = background;
        request.colours = &slots;
        request.masks = &Read_Stitch_Masks();
        // A private generator starts from the default seed, so each bundle's first render draws
        // the same variants whatever ran before.
        request.variants = &variants;
        request.progress = [this](double percent) { progress.push_back(percent); };
    }
};

} // namespace

TEST(StitchTexture, AFullCrossIsShadedByItsVariantAndBlackWhereTheShadeIsFull) {
    const Stitch_Masks& masks = Read_Stitch_Masks();
    QImage canvas = blank_canvas();
    Paint_Stitch(canvas, 4, 4, grid::Full, 255, 255, 255, 0, masks);
    // Every position of the cross, on the block's columns 4..7 and rows 5..8.
    EXPECT_EQ(painted(canvas), block(4, 5));
    // White thread makes the shades readable as differences from 255: the mask's first row 51, 77,
    // 26, 51 gives 204, 178, 229, 204.
    const std::vector<int> first_row = {204, 178, 229, 204};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.pixelColor(4 + x, 5).red(), first_row[x]) << x;

    // Positions (column, row) of the block, 1-based, that come out black in any thread colour.
    const std::vector<std::vector<std::pair<int, int>>> black = {
        {}, {{4, 3}, {1, 4}}, {{2, 4}}, {{4, 2}, {4, 4}}};
    // The shape comes from the first variant's columns, so a 255 in another variant's columns is
    // still painted, as black. The other shades of a full cross reach at most 102, which leaves
    // every component of this thread above zero.
    for (int variant = 0; variant < 4; ++variant) {
        QImage c = blank_canvas();
        Paint_Stitch(c, 0, 0, grid::Full, 250, 220, 240, variant, masks);
        // Only x is shifted to become 1-based. With the origin at row 0 the block already begins
        // at canvas row 1, so y matches the mask row as it is.
        Pixels found;
        for (const auto& [x, y] : block(0, 1))
            if (c.pixelColor(x, y) == QColor(0, 0, 0)) found.insert({x + 1, y});
        EXPECT_EQ(found, Pixels(black[variant].begin(), black[variant].end())) << variant;
    }
}

TEST(StitchTexture, AShadeDeeperThanAComponentGivesZeroNotAWrappedValue) {
    QImage canvas = blank_canvas();
    Paint_Stitch(canvas, 0, 0, grid::Full, 30, 200, 60, 0, Read_Stitch_Masks());
    // First row shades 51, 77, 26, 51.
    EXPECT_EQ(canvas.pixelColor(0, 1), QColor(0, 149, 9));
    // Shade 77 exceeds both red 30 and blue 60, so both stop at 0, while green gives 200 - 77 =
    // 123. Cast to a byte without the clamp, 30 - 77 = -47 would become 209.
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(0, 123, 0));
    EXPECT_EQ(canvas.pixelColor(2, 1), QColor(4, 174, 34));
}

TEST(StitchTexture, EachKindPaintsItsOwnShapeAndTheEdgeLinesReachOutOfTheBlock) {
    const Stitch_Masks& masks = Read_Stitch_Masks();
    const auto shape = [&masks](int kind) {
        // Variant 1 alters only the shades; the outline is the same for all variants. Any shade of
        // grey 200 keeps equal components, so each painted pixel differs from the canvas.
        QImage canvas = blank_canvas();
        Paint_Stitch(canvas, 4, 4, kind, 200, 200, 200, 1, masks);
        return painted(canvas);
    };
    // The left-edge line's mask columns 2 and 3 land on the block's first two columns, the
    // top-edge line's mask rows 2 and 3 on its first two rows.
    EXPECT_EQ(shape(grid::Left_Edge_Line), block(4, 5, 2, 4));
    EXPECT_EQ(shape(grid::Top_Edge_Line), block(4, 5, 4, 2));
    // The triangles: each covers its own corner and leaves the opposite one.
    for (const auto& [kind, corner, opposite] :
         std::vector<std::tuple<int, std::pair<int, int>, std::pair<int, int>>>{
             {grid::Upper_Right, {7, 5}, {4, 8}},
             {grid::Upper_Left, {4, 5}, {7, 8}},
             {grid::Lower_Right, {7, 8}, {4, 5}},
             {grid::Lower_Left, {4, 8}, {7, 5}},
         }) {
        const Pixels pixels = shape(kind);
        EXPECT_TRUE(pixels.count(corner)) << kind;
        EXPECT_FALSE(pixels.count(opposite)) << kind;
        for (const auto& p : pixels) EXPECT_TRUE(block(4, 5).count(p)) << kind;
    }
    // A left-edge line on the canvas's first column paints nothing outside it.
    QImage canvas = blank_canvas();
    // Origin column 0 takes the path that tests each pixel against the canvas bounds. The line's
    // first painted mask column is 2, and its shift of -2 puts it on canvas column 0.
    Paint_Stitch(canvas, 0, 0, grid::Left_Edge_Line, 200, 200, 200, 0, masks);
    EXPECT_EQ(painted(canvas), block(0, 1, 2, 4));
}

TEST(StitchTexture, ComplementaryTrianglesLeaveTheirTwoOpenCornersShowingTheBackground) {
    const std::int32_t background = 0x204060; // RGB(96, 64, 32)
    const QColor shown(0x60, 0x40, 0x20);
    for (const auto& [first, second, open] :
         std::vector<std::tuple<int, int, std::vector<std::pair<int, int>>>>{
             {grid::Upper_Right, grid::Lower_Left, {{0, 1}, {3, 4}}},
             {grid::Upper_Left, grid::Lower_Right, {{3, 1}, {0, 4}}},
         }) {
        // The two triangles share no position: each covers 7 of the 16, which leaves exactly the
        // two listed corners open.
        grid::Grid_Model model = design(10, 10);
        model.ADD_Punto_FAST(first, 1, 1, 2);
        model.ADD_Punto_FAST(second, 1, 1, 3);
        Textured t(10, 10, false, background);
        const QImage picture = Render_Textured(model, t.request);
        // The caption's rectangles start at pixels 5 and 6, beyond this cell's columns 0..3 and
        // rows 1..4, so its text does not disturb the comparison.
        for (const auto& [x, y] : block(0, 1)) {
            const bool is_open = std::find(open.begin(), open.end(), std::pair(x, y)) != open.end();
            EXPECT_EQ(picture.pixelColor(x, y) == shown, is_open) << first << " " << x << "," << y;
        }
    }
}

TEST(StitchTexture, LinesArePaintedOverEveryCrossAndTheForwardDiagonalOverTheBack) {
    grid::Grid_Model model = design(10, 10);
    // The cross comes last in the cell and still lies under both lines.
    model.ADD_Punto_FAST(grid::Back_Diagonal, 2, 2, 2);
    model.ADD_Punto_FAST(grid::Forward_Diagonal, 2, 2, 3);
    model.ADD_Punto_FAST(grid::Full, 2, 2, 1);
    Textured t(10, 10, false);
    const QImage picture = Render_Textured(model, t.request);
    const Slot_Colours slots = colours();
    // The slot whose thread, under some shade, gives this pixel; 0 for black, which any does.
    const auto thread_of = [&slots](const QColor& c) {
        for (int slot = 1; slot <= 3; ++slot) {
            // Red supplies the shade, and the other components must then agree with it. For slot
            // 2, a red of 199 means shade 51, so green and blue must both be max(0, 10 - 51) = 0.
            const int shade = slots.red[static_cast<std::size_t>(slot)] - c.red();
            const auto under = [shade](int component) { return std::max(0, component - shade); };
            if (c != QColor(0, 0, 0) && c.green() == under(slots.green[std::size_t(slot)]) &&
                c.blue() == under(slots.blue[std::size_t(slot)]) &&
                (c.red() > 0 || shade >= slots.red[std::size_t(slot)]))
                return slot;
        }
        return 0;
    };
    const Stitch_Masks& masks = Read_Stitch_Masks();
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            const int slot = thread_of(picture.pixelColor(4 + x - 1, 4 + y));
            // Insertion order has no effect: the second pass puts lines over crosses, and
            // ascending kinds within it put the forward diagonal over the back one. At (1, 1) mask
            // row 5 holds 255 and row 9 holds 51, so the back diagonal shows; at (3, 1) row 5
            // holds 51, so the forward one does.
            const int expected = masks.at(x, y + 4) != 255   ? 3  // forward diagonal
                                 : masks.at(x, y + 8) != 255 ? 2  // back diagonal
                                                             : 1; // the cross
            if (slot != 0) {
                EXPECT_EQ(slot, expected) << x << "," << y;
            }
        }
}

TEST(StitchTexture, AnEmptyDesignShowsTheFabricOrThePlainBackgroundUnderTheCaption) {
    grid::Grid_Model model = design(40, 20);
    Textured on(40, 20, true);
    const QImage fabric = Render_Textured(model, on.request);
    // A row of 160 pixels takes one whole tile and the first 32 pixels of the next, so this size
    // also covers the cut at the right edge.
    ASSERT_EQ(fabric.size(), QSize(160, 80));
    const QImage tile = Fabric_Tile();
    // Away from the caption the fabric repeats every 128 pixels.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 40}, {130, 79}, {159, 30}})
        EXPECT_EQ(fabric.pixelColor(x, y), tile.pixelColor(x % 128, y % 128)) << x << "," << y;

    // Red is the lowest byte of the packed value: 0x40 red, 0x80 green, 0xFF blue.
    Textured off(40, 20, false, 0x00FF8040);
    const QImage plain = Render_Textured(model, off.request);
    EXPECT_EQ(plain.pixelColor(100, 60), QColor(0x40, 0x80, 0xFF));
    // The caption: red letters with a grey shadow in the top-left corner, nowhere else.
    int red = 0, grey = 0;
    // The caption's font asks for no antialiasing, so letter pixels carry the exact pen colours
    // and can be counted by equality. Red is drawn after grey, one pixel up and left, and hides
    // part of the shadow.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor c = plain.pixelColor(x, y);
            if (c == QColor(255, 0, 0)) {
                ++red;
                EXPECT_TRUE(x >= 5 && y >= 5 && y < 30) << x << "," << y;
            }
            if (c == QColor(128, 128, 128)) ++grey;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(grey, 5);
    // Progress is reported per column, outside the loop over its cells, so columns without
    // stitches count too.
    EXPECT_TRUE(on.progress.size() == 16u); // columns 5, 10, .. 40 in each of the two passes
}

TEST(StitchTexture, TheBlocksSitOneRowLowSoTheTopRowIsFabricAndTheLastRowIsCut) {
    grid::Grid_Model model = design(32, 10);
    for (int x = 1; x <= 32; ++x) {
        model.ADD_Punto_FAST(grid::Full, x, 10, 1);
        model.ADD_Punto_FAST(grid::Full, x, 1, 1);
    }
    Textured t(32, 10, true);
    const QImage picture = Render_Textured(model, t.request);
    // 128 pixels across: the second column of tiles lies wholly outside.
    ASSERT_EQ(picture.size(), QSize(128, 40));
    const QImage tile = Fabric_Tile();
    for (int x = 100; x < 128; ++x) EXPECT_EQ(picture.pixelColor(x, 0), tile.pixelColor(x, 0));
    // The last row of cells paints canvas rows 37..39; row 36 belongs to the cell above.
    EXPECT_EQ(picture.pixelColor(120, 36), tile.pixelColor(120, 36));
    // Column 120 is the first of its block, where the shades in mask rows 1..3 are at least 26 in
    // every variant. White thread is thus at most 229 there, while the fabric between its dark
    // rows and columns is at least 244.
    for (int y = 37; y < 40; ++y) EXPECT_NE(picture.pixelColor(120, y), tile.pixelColor(120, y));
}

TEST(StitchTexture, ProgressComesAfterEveryFifthColumnOfEachPass) {
    grid::Grid_Model model = design(12, 10);
    // The request's width, not the model's, sets how many columns are drawn; four columns never
    // reach a multiple of five.
    Textured narrow(4, 10, true);
    Render_Textured(model, narrow.request);
    EXPECT_TRUE(narrow.progress.empty());

    Textured t(12, 10, true);
    Render_Textured(model, t.request);
    ASSERT_EQ(t.progress.size(), 4u);
    // Columns 5 and 10 of 12 give 500 / 12 and 1000 / 12. The share starts again in the second
    // pass, and a width that is not a multiple of five never reports 100.
    EXPECT_NEAR(t.progress[0], 41.6667, 1e-3);
    EXPECT_NEAR(t.progress[1], 83.3333, 1e-3);
    EXPECT_NEAR(t.progress[2], 41.6667, 1e-3);
}

TEST(StitchTexture, VariantsRepeatFromRunToRunOneAndTwoTwiceAsOftenAsTheEnds) {
    Stitch_Variants a, b;
    std::array<int, 4> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int v = a.next();
        ASSERT_EQ(v, b.next());
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Rounding a uniform number in [0, 3) gives the end values half an interval each and the
    // middle values a whole one: 1/6, 1/3, 1/3, 1/6 of 60000.
    EXPECT_NEAR(counts[0], 10000, 500);
    EXPECT_NEAR(counts[1], 20000, 700);
    EXPECT_NEAR(counts[2], 20000, 700);
    EXPECT_NEAR(counts[3], 10000, 500);
}

TEST(StitchTexture, TheFabricIsALightWeaveWithItsHolesWhereTheDarkRowsAndColumnsCross) {
    const QImage tile = Fabric_Tile();
    ASSERT_EQ(tile.size(), QSize(128, 128));
    long sum = 0;
    int light = 0;
    std::array<long, 4> by_row{}, by_column{};
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const QColor c = tile.pixelColor(x, y);
            ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue());
            sum += c.red();
            light += c.red() >= 240;
            by_row[static_cast<std::size_t>(y % 4)] += c.red();
            by_column[static_cast<std::size_t>(x % 4)] += c.red();
        }
    EXPECT_NEAR(sum / (128.0 * 128.0), 227, 4);
    // In each 4 x 4 repeat, 9 of 16 pixels lie off the dark row and column, with levels 244..253.
    // The others stay at 215 or below, so the light share is 0.5625.
    EXPECT_NEAR(light / (128.0 * 128.0), 0.5, 0.1);
    EXPECT_LT(by_row[0], by_row[1]);
    EXPECT_LT(by_column[3], by_column[2]);
    int darkest = 255;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) darkest = std::min(darkest, tile.pixelColor(x, y).red());
    // Pixel (3, 0) is a crossing of a dark row and a dark column. Crossings range over 163..169,
    // so any of them lies within 6 of the darkest pixel.
    EXPECT_EQ(tile.pixelColor(3, 0).red() - darkest < 10, true);
}

TEST(StitchTexture, TheFlatPictureIsWhiteWhereEmptyThreadWhereCrossedAndBlankElsewhere) {
    grid::Grid_Model model = design(11, 10);
    model.ADD_Punto_FAST(grid::Full, 3, 4, 2);
    model.ADD_Punto_FAST(grid::Upper_Left, 5, 5, 2);
    model.ADD_Punto_FAST(grid::Top_Edge_Line, 6, 5, 3);
    const QImage flat = Render_Flat(model, 11, 10, colours());
    ASSERT_EQ(flat.size(), QSize(11, 10));
    // Cell (3, 4) is 1-based and lands on pixel (2, 3). The flat picture applies no shade, so the
    // thread colour appears unchanged.
    EXPECT_EQ(flat.pixelColor(2, 3), QColor(250, 10, 10));
    EXPECT_EQ(flat.pixelColor(4, 4), QColor(0, 0, 0));
    EXPECT_EQ(flat.pixelColor(5, 4), QColor(0, 0, 0));
    int white = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 11; ++x) white += flat.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_EQ(white, 11 * 10 - 3);
}
