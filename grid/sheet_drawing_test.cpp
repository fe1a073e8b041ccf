#include "grid/grid_test_support.h"
#include "grid/pantalla.h"
#include "grid/sheet_painter.h"
#include "platform/parallel.h"
#include "platform/testing/shown_window.h"

#include <QTest>
#include <gtest/gtest.h>
#include <random>

using namespace grid;
using namespace grid::testing;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00A000;  // colour 5
constexpr QRgb Blue = 0xFF0000C8;   // colour 7
constexpr QRgb Orange = 0xFFC87800; // colour 9
constexpr QRgb Purple = 0xFF780078; // colour 4

// A control of a given surface size with white fabric, black thick and grey fine lines and four
// stitch colours.
std::unique_ptr<Pantalla> sheet(int width, int height, int ancho, int alto, int zoom) {
    auto p = std::make_unique<Pantalla>();
    p->resize(width, height);
    p->set_Ancho(ancho);
    p->set_Alto(alto);
    p->set_Zoom(zoom);
    p->set_Color_Fondo(0xFFFFFF);
    p->set_Color_Gruesa(0);
    p->set_Color_Fina(0x808080);
    p->ADD_Color(5, 0, 160, 0);
    p->ADD_Color(7, 0, 0, 200);
    p->ADD_Color(9, 200, 120, 0);
    p->ADD_Color(4, 120, 0, 120);
    return p;
}

QRgb at(Pantalla& p, int x, int y) {
    return p.hoja().picture().pixel(x, y);
}

// The first pixel where two pictures differ, for a readable failure.
std::string first_difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

} // namespace

TEST(SheetView, OffsetsAndVisibleCells) {
    const struct {
        int width, ancho, zoom, centro;
        float offset;
        int first, last;
    } cases[] = {
        {500, 40, 10, 20, 50, 1, 40},     // narrower than the surface: centred
        {500, 100, 10, 50, -250, 25, 75}, // column 26 starts at pixel 0
        {104, 13, 10, 7, -14, 1, 12},     // column 12 is only partly visible and still drawn
        {600, 100, 8, 50, -100, 12, 88},  // q = -12.5 taken to -12
        {300, 1000, 2, 0, 0, 1, 151},     // 1 + 300 / 2  {300, 1000, 2, 0, 0, 1, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Sheet_View v;
        compute_view(v, c.width, 100, c.ancho, 10, c.zoom, c.centro, 0);
        EXPECT_FLOAT_EQ(v.Offset_X, c.offset);
        EXPECT_EQ(v.First_Column, c.first);
        EXPECT_EQ(v.Last_Column, c.last);
    }
}

TEST(SheetDrawing, APartlyVisibleColumnAtTheRightEdgeIsPainted) {
    auto p = sheet(104, 60, 13, 10, 10);
    p->set_CentroX(7); // Offset_X -14
    p->set_CentroY(0);
    p->ADD_Punto_FAST(Full, 12, 2, 5);
    p->Refresh();
    EXPECT_EQ(p->view().Last_Column, 12);
    EXPECT_EQ(at(*p, 100, 15), Green); // column 12 spans x 96..105
}

TEST(SheetDrawing, TrianglesFromZoom4AndFullCrossesOnlyBelow) {
    for (int zoom : {2, 3, 8}) {
        SCOPED_TRACE(zoom);
        auto p = sheet(200, 200, 10, 10, zoom);
        p->set_CentroX(0);
        p->set_CentroY(0);
        p->ADD_Punto_FAST(Upper_Right, 2, 2, 5);
        p->ADD_Punto_FAST(Lower_Left, 2, 2, 7);
        EXPECT_EQ(bytes_of(p->model(), 2, 2)[1], 133);
        p->Refresh();
        const int x = zoom, y = zoom; // top-left corner of cell (2, 2)
        if (zoom == 8) {
            EXPECT_EQ(at(*p, x + 6, y + 2), Green); // above the back-slash diagonal
            EXPECT_EQ(at(*p, x + 2, y + 6), Blue);  // below it
        } else {
            for (int dx = 1; dx < zoom; ++dx) EXPECT_EQ(at(*p, x + dx, y + 1), White);
        }
    }
}

TEST(SheetDrawing, SquaresFillTheInsideOfTheCell) {
    // Zoom 3: two pixels inside a three-pixel cell, and no line stitches.
    auto p = sheet(100, 100, 10, 10, 3);
    p->set_CentroX(0);
    p->set_CentroY(0);
    p->ADD_Punto_FAST(Full, 3, 3, 9);
    p->ADD_Punto_FAST(Top_Edge_Line, 3, 3, 4);
    p->Refresh();
    EXPECT_EQ(at(*p, 6, 7), Grey); // the grid line left of the cell
    EXPECT_EQ(at(*p, 7, 7), Orange);
    EXPECT_EQ(at(*p, 8, 7), Orange);
    EXPECT_EQ(at(*p, 9, 7), Grey);
    EXPECT_EQ(at(*p, 7, 6), Grey); // the top edge shows the grid line, not the stitch

    // Zoom 20: 19 pixels, from x + 1 to x + 19.
    auto q = sheet(400, 400, 10, 10, 20);
    q->set_CentroX(0);
    q->set_CentroY(0);
    q->ADD_Punto_FAST(Full, 2, 2, 9);
    q->Refresh();
    for (int dx = 1; dx <= 19; ++dx) EXPECT_EQ(at(*q, 20 + dx, 30), Orange) << dx;
    EXPECT_EQ(at(*q, 40, 30), Grey);
}

TEST(SheetDrawing, GridLinesCountFromTheGridsOwnEdges) {
    auto p = sheet(200, 100, 25, 10, 5);
    p->set_linea_Paso(10);
    p->set_CentroX(0);
    p->set_CentroY(0);
    p->Refresh();
    const int y = 2; // inside the first row, between horizontal lines
    for (int k : {0, 10, 20}) EXPECT_EQ(at(*p, k * 5, y), Black) << k;
    for (int k : {1, 9, 11, 24, 25}) EXPECT_EQ(at(*p, k * 5, y), Grey) << k;
    EXPECT_EQ(at(*p, 3, 0), Black); // horizontal line 0
    EXPECT_EQ(at(*p, 3, 5), Grey);
}

TEST(SheetDrawing, TheRedCentreLinesAndTheZoom2Outline) {
    auto p = sheet(200, 100, 11, 10, 10);
    p->set_CentroX(0);
    p->set_CentroY(0);
    p->Refresh();
    EXPECT_EQ(at(*p, 50, 23), Red); // Ancho 11: right side of column 5
    EXPECT_EQ(at(*p, 23, 50), Red); // Alto 10: 5 rows down
    EXPECT_EQ(at(*p, 60, 23), Grey);

    // Zoom 2 scrolled so that column 30 is first: the outline still runs along the true edges.
    auto q = sheet(40, 60, 100, 20, 2);
    q->set_CentroX(60);
    q->set_CentroY(0);
    q->Refresh();
    EXPECT_GE(q->view().First_Column, 30);
    EXPECT_LT(q->view().Offset_X, -60);
    EXPECT_EQ(at(*q, 0, 0), Black);  // the top edge runs across
    EXPECT_EQ(at(*q, 0, 10), White); // no left side on the surface
    EXPECT_EQ(at(*q, 5, 40), Black); // the bottom edge (Alto 20 x 2)
}

TEST(SheetDrawing, LineStitchPenWidths) {
    const int widths[][2] = {{2, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {17, 3}, {18, 4}, {20, 4}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w[0]);
        EXPECT_EQ(line_pen_width(w[0]), w[1]);
        Grid_Model m;
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(White);
        Sheet_Painter painter(image, image.rect(), m);
        painter.Draw_Top_Line(10, 30, w[0], Black);
        painter.Draw_Top_Line(10, 45, w[0], Black); // a second one drawn with the same pen
        int band = 0;
        for (int y = 20; y < 40; ++y) band += image.pixel(11, y) == Black;
        EXPECT_EQ(band, w[1]);
    }
}

TEST(SheetDrawing, LineStitchesLieOnEdgesAndDiagonals) {
    auto p = sheet(200, 200, 10, 10, 10);
    p->set_CentroX(0);
    p->set_CentroY(0);
    p->ADD_Punto_FAST(Back_Diagonal, 3, 3, 4);
    p->ADD_Punto_FAST(Forward_Diagonal, 5, 3, 7);
    p->Refresh();
    EXPECT_EQ(at(*p, 25, 25), Purple); // middle of cell (3, 3)'s back-slash
    EXPECT_EQ(at(*p, 22, 28), White);
    EXPECT_EQ(at(*p, 45, 25), Blue); // middle of cell (5, 3)'s slash
    EXPECT_EQ(at(*p, 43, 27), Blue);
}

// Painting one cell redraws it as a full redraw would: after any sequence of ADD_Punto calls the
// picture is what Refresh paints, at every zoom, with fractional offsets, wide lines and the
// spill of zoom-2 fills.
TEST(SheetDrawing, AddPuntoPaintsWhatRefreshWould) {
    std::mt19937 random(20240);
    for (int zoom : {2, 3, 5, 8, 13, 18, 20}) {
        SCOPED_TRACE(zoom);
        auto p = sheet(137, 101, 30, 25, zoom);
        p->set_CentroX(13);
        p->set_CentroY(11);
        p->Refresh();
        for (int i = 0; i < 400; ++i) {
            const int kind = static_cast<int>(random() % 10);
            const int colour = static_cast<int>(random() % 3) == 0 ? 0 : 4 + random() % 6;
            const int x = 1 + static_cast<int>(random() % 30),
                      y = 1 + static_cast<int>(random() % 25);
            p->ADD_Punto(kind, static_cast<float>(x), static_cast<float>(y), colour);
        }
        const QImage painted = p->hoja().picture().copy();
        p->Refresh();
        EXPECT_EQ(first_difference(painted, p->hoja().picture()), "");
    }
}

TEST(SheetDrawing, ErasingALineShowsWhatLiesUnderIt) {
    auto p = sheet(100, 100, 10, 10, 10);
    p->set_CentroX(0);
    p->set_CentroY(0);
    p->ADD_Punto_FAST(Full, 3, 3, 9);
    p->Refresh();
    p->ADD_Punto(Back_Diagonal, 3, 3, 4);
    EXPECT_EQ(at(*p, 25, 25), Purple);
    p->ADD_Punto(Back_Diagonal, 3, 3, 0);
    EXPECT_EQ(at(*p, 25, 25), Orange);
}

namespace {

// A design whose rows of cells take turns: empty, random full crosses, a repeat of the row above,
// crosses with a cut cell, crosses with a line stitch, crosses with gaps. Laid rows, copied pixel
// rows and rows drawn cell by cell then meet at every kind of boundary.
void mixed_design(Pantalla& p, std::mt19937& random) {
    const int ancho = p.Ancho(), alto = p.Alto();
    const auto colour = [&] { return 4 + static_cast<int>(random() % 6); };
    std::vector<int> previous(static_cast<std::size_t>(ancho) + 1, 0);
    for (int y = 1; y <= alto; ++y) {
        const int kind = y % 6;
        for (int x = 1; x <= ancho; ++x) {
            int full = 0;
            if (kind == 1 || kind == 3 || kind == 4) full = colour();
            if (kind == 2) full = previous[static_cast<std::size_t>(x)];
            if (kind == 5 && random() % 3 != 0) full = colour();
            previous[static_cast<std::size_t>(x)] = full;
            if (full) p.ADD_Punto_FAST(Full, x, y, full);
        }
        const int x = 1 + static_cast<int>(random() % static_cast<unsigned>(ancho));
        if (kind == 3) p.ADD_Punto_FAST(Upper_Left, x, y, colour());
        if (kind == 4)
            p.ADD_Punto_FAST(Left_Edge_Line + static_cast<int>(random() % 4), x, y, colour());
    }
}

Sheet_Style style_of(const Pantalla& p) {
    Sheet_Style style;
    style.zoom = p.Zoom();
    style.ancho = p.Ancho();
    style.alto = p.Alto();
    style.thick = Black;
    style.fine = Grey;
    style.line_step = p.linea_Paso();
    return style;
}

// The control's picture drawn again cell by cell, without any row laid or copied.
QImage plain_drawing(Pantalla& p, const QRect& clip, bool shortcuts) {
    QImage image(p.hoja().picture().size(), QImage::Format_RGB32);
    image.fill(0xFF123456); // anything drawn outside the clip or copied from there shows
    Sheet_Painter painter(image, clip, p.model());
    painter.set_shortcuts(shortcuts);
    painter.draw_sheet(p.view(), style_of(p), White);
    return image;
}

// `count` clips at random places on the control's picture, each up to `most_width` by
// `most_height` pixels: drawn with the shortcuts, each gives what the plain drawing gives there.
void expect_clips_match(Pantalla& p, std::mt19937& random, int count, int most_width,
                        int most_height) {
    const QSize size = p.hoja().picture().size();
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(size.width()));
        const int y = static_cast<int>(random() % static_cast<unsigned>(size.height()));
        const QRect clip(x, y, 1 + static_cast<int>(random() % static_cast<unsigned>(most_width)),
                         1 + static_cast<int>(random() % static_cast<unsigned>(most_height)));
        SCOPED_TRACE(i);
        EXPECT_EQ(first_difference(plain_drawing(p, clip, true), plain_drawing(p, clip, false)),
                  "");
    }
}

} // namespace

// Rows laid from the cells' colours and pixel rows copied from the row above give the picture the
// cell-by-cell drawing gives: at every zoom, with scrolled grids whose edge cells are partly
// visible, thick lines every third cell, the centre lines, and rows that differ, repeat, or hold
// cut cells and line stitches (wide ones reaching into the rows beside them). Through a clip
// they draw that clip alone, copying nothing from above it.
TEST(SheetDrawing, LaidAndCopiedRowsMatchThePlainDrawing) {
    const struct {
        int zoom, width, height, ancho, alto, centro_x, centro_y;
    } cases[] = {
        {2, 203, 151, 90, 60, 40, 30}, {3, 200, 160, 70, 50, 33, 21},
        {4, 190, 170, 50, 40, 20, 17}, {5, 173, 149, 40, 36, 17, 15},
        {8, 211, 187, 30, 27, 13, 11}, {10, 160, 100, 30, 30, 15, 15},
        {13, 199, 211, 20, 18, 9, 8},  {20, 257, 233, 16, 15, 7, 6},
        {10, 400, 400, 12, 14, 6, 7}, // the whole grid in view, with a margin
    };
    std::mt19937 random(8128);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        auto p = sheet(c.width, c.height, c.ancho, c.alto, c.zoom);
        p->set_linea_Paso(3);
        p->set_CentroX(c.centro_x);
        p->set_CentroY(c.centro_y);
        mixed_design(*p, random);
        p->Refresh();
        const QImage& picture = p->hoja().picture();
        const QRect whole = picture.rect();
        const QImage plain = plain_drawing(*p, whole, false);
        EXPECT_EQ(first_difference(picture, plain), "");
        expect_clips_match(*p, random, 12, 60, 60);
    }
}

// A line stitch the user drew shows wherever line stitches are drawn (zooms 4 to 20): along a
// cell's left and top edges it lies above the grid line it is centred on, thick or fine, and above
// the red centre lines. Zooms 2 and 3 draw no line stitches at all.
TEST(SheetDrawing, EdgeStitchesLieAboveTheGridAndCentreLines) {
    for (int zoom = 2; zoom <= 20; ++zoom) {
        SCOPED_TRACE(zoom);
        auto p = sheet(260, 260, 12, 12, zoom);
        p->set_linea_Paso(3);
        p->set_CentroX(0);
        p->set_CentroY(0);
        p->ADD_Punto_FAST(Full, 2, 2, 9);
        p->ADD_Punto_FAST(Left_Edge_Line, 2, 2, 4); // on fine vertical line 1
        p->ADD_Punto_FAST(Top_Edge_Line, 2, 2, 7);  // on fine horizontal line 1
        p->ADD_Punto_FAST(Left_Edge_Line, 4, 5, 4); // on thick vertical line 3
        p->ADD_Punto_FAST(Top_Edge_Line, 5, 7, 7);  // on the horizontal centre line (Alto 12)
        p->ADD_Punto_FAST(Left_Edge_Line, 7, 9, 4); // on the vertical centre line (Ancho 12)
        ASSERT_TRUE(platform::testing::show_active(*p));
        p->Refresh();
        const int half = zoom / 2;
        const struct {
            int x, y;
            QRgb stitch, otherwise;
        } probes[] = {
            {zoom, zoom + half, Purple, Grey},          {zoom + half, zoom, Blue, Grey},
            {3 * zoom, 4 * zoom + half, Purple, Black}, {4 * zoom + half, 6 * zoom, Blue, Red},
            {6 * zoom, 8 * zoom + half, Purple, Red},
        };
        for (const auto& probe : probes) {
            SCOPED_TRACE(probe.x);
            const QRgb expected = zoom >= 4 ? probe.stitch : zoom == 3 ? probe.otherwise : White;
            // Zoom 2 has no grid lines but still shows the centre lines.
            const QRgb zoom2 = probe.otherwise == Red ? Red : White;
            EXPECT_EQ(at(*p, probe.x, probe.y), zoom == 2 ? zoom2 : expected);
        }
        // What the window shows is the picture.
        if (zoom == 7) {
            EXPECT_EQ(p->hoja().grab().toImage().pixel(zoom, zoom + half), Purple);
        }
    }
}

// ADD_Punto paints its cell where it lies at the offsets of the moment: before the first Refresh,
// and after a scroll that moved the offsets without one, also for a cell the last Refresh did
// not show. What it paints is what a full Refresh at those offsets paints there.
TEST(SheetDrawing, AddPuntoPaintsAtTheCurrentOffsets) {
    for (int zoom : {3, 5, 8, 13}) {
        SCOPED_TRACE(zoom);
        auto p = sheet(150, 120, 200, 200, zoom);
        ASSERT_TRUE(platform::testing::show_active(*p));
        // The cell under the middle of the surface at the offsets of the moment.
        const auto middle_cell = [&] {
            return QPoint(static_cast<int>((75 - p->view().Offset_X) / static_cast<float>(zoom)) +
                              1,
                          (60 - p->view().Offset_Y) / zoom + 1);
        };
        const auto area = [&](QPoint cell) {
            const int left = static_cast<int>(
                std::nearbyint(p->view().Offset_X + static_cast<float>(zoom * (cell.x() - 1))));
            const int top = p->view().Offset_Y + zoom * (cell.y() - 1);
            return QRect(left - 5, top - 5, zoom + 10, zoom + 10) & p->hoja().picture().rect();
        };
        const auto add = [&](int kind, QPoint cell, int colour) {
            p->ADD_Punto(kind, static_cast<float>(cell.x()), static_cast<float>(cell.y()), colour);
        };
        const auto painted_matches_refresh = [&](const std::vector<QPoint>& cells) {
            std::vector<QImage> painted;
            for (const QPoint& c : cells) painted.push_back(p->hoja().picture().copy(area(c)));
            p->Refresh();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                SCOPED_TRACE(i);
                const QRect r = area(cells[i]);
                EXPECT_EQ(first_difference(painted[i], p->hoja().picture().copy(r)), "");
                // The first cell of each batch is a full cross: not left blank.
                if (i == 0) {
                    EXPECT_NE(painted[i].pixel(r.center() - r.topLeft()), White);
                }
            }
        };
        // Never refreshed: the offsets come from the scroll positions written.
        p->set_CentroX(20);
        p->set_CentroY(30);
        const QPoint first = middle_cell();
        add(Full, first, 5);
        add(Upper_Left, first + QPoint(1, 0), 7);
        add(Back_Diagonal, first + QPoint(1, 0), 4);
        painted_matches_refresh({first, first + QPoint(1, 0)});

        // Scrolled without a Refresh: a cell the last Refresh left off the surface.
        const int last_column = p->view().Last_Column;
        p->set_CentroX(180);
        p->set_CentroY(170);
        const QPoint scrolled = middle_cell();
        ASSERT_GT(scrolled.x(), last_column);
        add(Full, scrolled, 9);
        add(Left_Edge_Line, scrolled, 4);
        painted_matches_refresh({scrolled});
    }
}

namespace {

// A dense mix in many colours: every cell holds a full cross or two triangles of either cut, and
// one to four line stitches, the kinds and colours varying from cell to cell.
void dense_mix(Pantalla& p, std::mt19937& random) {
    for (int i = 1; i <= 126; ++i)
        p.ADD_Color(i, static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i),
                    static_cast<std::uint8_t>(i * 7));
    const auto colour = [&] { return 1 + static_cast<int>(random() % 126); };
    for (int x = 1; x <= p.Ancho(); ++x)
        for (int y = 1; y <= p.Alto(); ++y) {
            const int a = colour(), b = colour();
            switch (random() % 3) {
            case 0:
                p.ADD_Punto_FAST(Full, x, y, a);
                break;
            case 1:
                p.ADD_Punto_FAST(Upper_Right, x, y, a);
                p.ADD_Punto_FAST(Lower_Left, x, y, b);
                break;
            default:
                p.ADD_Punto_FAST(Upper_Left, x, y, a);
                p.ADD_Punto_FAST(Lower_Right, x, y, b);
                break;
            }
            const unsigned lines = 1 + random() % 15;
            for (int k = 0; k < 4; ++k)
                if (lines & (1u << k)) p.ADD_Punto_FAST(Left_Edge_Line + k, x, y, colour());
        }
    // A few cells with one triangle only, of each kind, and a few erased ones.
    for (int i = 0; i < p.Ancho(); ++i) {
        const int x = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Ancho()));
        const int y = 1 + static_cast<int>(random() % static_cast<unsigned>(p.Alto()));
        p.ADD_Punto_FAST(Full, x, y, 0);
        if (i % 5 != 0) p.ADD_Punto_FAST(Upper_Right + i % 4, x, y, colour());
    }
}

} // namespace

// The dense mixes at every zoom from 2 to 20 are drawn as the plain cell-by-cell drawing draws
// them, whole and through clips: with the grid starting on a whole pixel, on a fraction, and on a
// half pixel (where the rounding of odd zooms makes every other column a pixel wider).
TEST(SheetDrawing, DenseMixesMatchThePlainDrawingAtEveryZoom) {
    std::mt19937 random(4099);
    for (int zoom = 2; zoom <= 20; ++zoom) {
        const struct {
            int width, height, ancho, alto, centro_x, centro_y;
        } placements[] = {
            {211, 187, 40, 36, 17, 15},                    // scrolled, partly visible edges
            {12 * zoom + 21, 11 * zoom + 9, 12, 11, 6, 5}, // centred on a half pixel
            {9 * zoom + 37, 8 * zoom + 40, 9, 8, 3, 2},    // narrower than the surface
            // wide enough to be drawn in several bands of rows, the grid's top edge shown
            {1700, 400 + 3 * zoom, 1700 / zoom - 3, 400 / zoom + 9, 1700 / zoom / 2,
             400 / zoom / 2},
        };
        for (const auto& c : placements) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " width " << c.width);
            auto p = sheet(c.width, c.height, c.ancho, c.alto, zoom);
            p->set_linea_Paso(4);
            p->set_CentroX(c.centro_x);
            p->set_CentroY(c.centro_y);
            dense_mix(*p, random);
            p->Refresh();
            const QImage& picture = p->hoja().picture();
            EXPECT_EQ(first_difference(picture, plain_drawing(*p, picture.rect(), false)), "");
            expect_clips_match(*p, random, 6, 40, 40);
        }
    }
}

// Designs wide enough to be drawn in several bands of rows, with line stitches in a few rows of
// cells only: bands without any line stitch lie beside bands with some, and a stitch in the row
// of cells just beyond a band's edge, in the first or last column drawn, or in the column just
// beyond a clip whose edge is a cell's edge, still reaches into the band. Such bands are drawn
// as the plain drawing draws them, whole and through clips.
TEST(SheetDrawing, BandsWithoutLineStitchesBesideBandsWithSome) {
    std::mt19937 random(6007);
    for (int zoom : {4, 7, 10, 13, 20}) {
        SCOPED_TRACE(zoom);
        const int width = 1700, height = 500;
        auto p = sheet(width, height, width / zoom + 4, 2 * height / zoom, zoom);
        p->set_CentroX(p->Ancho() / 2);
        p->set_CentroY(p->Alto() / 2);
        dense_mix(*p, random);
        const auto erase_lines = [&] {
            for (int x = 1; x <= p->Ancho(); ++x)
                for (int y = 1; y <= p->Alto(); ++y)
                    for (int k = 0; k < 4; ++k) p->ADD_Punto_FAST(Left_Edge_Line + k, x, y, 0);
        };
        const auto colour = [&] { return 1 + static_cast<int>(random() % 126); };
        erase_lines();
        p->Refresh(); // the view's columns and rows
        const Sheet_View& v = p->view();
        const int first = v.First_Column, columns = v.Last_Column - v.First_Column + 1;
        for (int y = v.First_Row; y <= v.Last_Row; y += 1 + static_cast<int>(random() % 30)) {
            const int x = random() % 3 == 0
                              ? (random() % 2 ? first : v.Last_Column)
                              : first + static_cast<int>(random() % static_cast<unsigned>(columns));
            p->ADD_Punto_FAST(Left_Edge_Line + static_cast<int>(random() % 4), x, y, colour());
        }
        p->Refresh();
        const QImage& picture = p->hoja().picture();
        EXPECT_EQ(first_difference(picture, plain_drawing(*p, picture.rect(), false)), "");
        expect_clips_match(*p, random, 8, 400, 200);

        // The only line stitches lie in the columns just left and right of a clip from the first
        // pixel of column c to the last of column c + 3.
        erase_lines();
        const int c = first + columns / 2, r = (v.First_Row + v.Last_Row) / 2;
        const auto left_of = [&](int column) {
            return static_cast<int>(
                std::nearbyint(v.Offset_X + static_cast<float>(zoom * (column - 1))));
        };
        p->ADD_Punto_FAST(Forward_Diagonal, c - 1, r, colour());
        p->ADD_Punto_FAST(Top_Edge_Line, c - 1, r + 3, colour());
        p->ADD_Punto_FAST(Left_Edge_Line, c + 4, r + 1, colour());
        const QRect clip(left_of(c), 0, left_of(c + 4) - left_of(c), height);
        EXPECT_EQ(first_difference(plain_drawing(*p, clip, true), plain_drawing(*p, clip, false)),
                  "");
    }
}

// A redraw split into strips of rows, each drawn by a painter of its own at once, gives the
// picture one painter gives: with few strips and with more strips than rows of cells (some of
// them empty), whole and through a clip whose edges cut rows of cells. Large dense pictures at
// zooms 4 and above are split; small ones, full crosses at zoom 10 and every zoom-2 or zoom-3
// picture are not.
TEST(SheetDrawing, StripsDrawnAtOnceMatchThePlainDrawing) {
    std::mt19937 random(8111);
    for (int zoom : {2, 4, 7, 10, 13, 20}) {
        SCOPED_TRACE(zoom);
        auto p = sheet(700, 260 + zoom, 700 / zoom + 3, 260 / zoom + 5, zoom);
        p->set_CentroX(p->Ancho() / 2);
        p->set_CentroY(p->Alto() / 2);
        dense_mix(*p, random);
        p->Refresh();
        const QRect rects[] = {p->hoja().picture().rect(), QRect(13, 7 + zoom / 2, 601, 211)};
        for (const QRect& clip : rects) {
            const QImage plain = plain_drawing(*p, clip, false);
            for (int strips : {1, 2, 3, 4, 300}) {
                SCOPED_TRACE(strips);
                QImage image(plain.size(), QImage::Format_RGB32);
                image.fill(0xFF123456);
                std::vector<Sheet_Scratch> scratch(static_cast<std::size_t>(strips));
                Sheet_Painter::draw_in_strips(image, clip, p->model(), scratch, p->view(),
                                              style_of(*p), White);
                EXPECT_EQ(first_difference(image, plain), "");
            }
        }
    }

    const auto strips_for = [](int width, int height, int zoom, bool dense) {
        auto p = sheet(width, height, 1000 / zoom, 1000 / zoom, zoom);
        if (dense) {
            std::mt19937 random(17);
            dense_mix(*p, random);
        } else {
            for (int x = 1; x <= p->Ancho(); ++x)
                for (int y = 1; y <= p->Alto(); ++y) p->ADD_Punto_FAST(Full, x, y, 5);
        }
        p->Refresh();
        Sheet_Style style = style_of(*p);
        return sheet_strips(p->model(), p->view(), style, QRect(0, 0, width, height),
                            Most_Sheet_Strips);
    };
    const int parts = platform::parallel_parts(Most_Sheet_Strips);
    EXPECT_EQ(strips_for(800, 400, 10, true), parts);
    EXPECT_EQ(strips_for(800, 400, 4, false), parts);
    EXPECT_EQ(strips_for(800, 400, 10, false), 1);
    EXPECT_EQ(strips_for(800, 400, 3, true), 1);
    EXPECT_EQ(strips_for(400, 300, 10, true), 1);
}
