#include "grid/grid_test_support.h"
#include "grid/pantalla.h"
#include "grid/sheet_painter.h"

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
