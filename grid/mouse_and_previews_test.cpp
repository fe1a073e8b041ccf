/*
 * Checks how the Pantalla control turns mouse positions into grid cells and how its drag previews
 * are placed, coloured, drawn and removed. The fixture shows a grid of 40 by 30 cells at ten
 * pixels a cell and logs the signals as strings, so a test compares both their order and their
 * arguments. Preview tests read the overlay's fields for exact geometry, and compare the rendered
 * surface with the stored picture to see what is really drawn. Unless a test changes zoom or
 * offset, pixel x lies in column x / 10 + 1, rounded down before the 1 is added.
 */
#include "grid/grid_test_support.h"
#include "grid/pantalla.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace grid;
using namespace grid::testing;
using Overlay = platform::Hoja::Overlay;

namespace {

// A control whose grid starts at the surface's top-left corner (offsets 0), shown headless so
// that it receives real mouse events.
struct Grid : ::testing::Test {
    Pantalla p;
    std::vector<std::string> events;

    void SetUp() override {
        // The grid covers 400 by 300 pixels of this surface, which leaves a strip to the right and
        // one below where the tests can point outside it.
        p.resize(600, 400);
        p.set_Ancho(40);
        p.set_Alto(30);
        p.set_Zoom(10);
        p.set_CentroX(0);
        p.set_CentroY(0);
        p.set_Color_Fondo(0xFFFFFF);
        p.Refresh();
        platform::testing::show_active(p);
        // Connected after the window is shown, so nothing raised while showing it enters the log.
        record(&Pantalla::MouseDown, "Down");
        record(&Pantalla::MouseMove, "Move");
        record(&Pantalla::MouseUp, "Up");
        QObject::connect(&p, &Pantalla::Click, [this] { events.push_back("Click"); });
        QObject::connect(&p, &Pantalla::DblClick, [this] { events.push_back("DblClick"); });
    }

    // The three signals share one signature, so one template serves them. The name is captured by
    // value because the connection outlives this call.
    template <typename Signal> void record(Signal signal, const std::string& name) {
        QObject::connect(&p, signal, [this, name](int button, int shift, float x, float y) {
            events.push_back(name + " " + std::to_string(button) + " " + std::to_string(shift) +
                             " " + std::to_string(static_cast<int>(x)) + "," +
                             std::to_string(static_cast<int>(y)));
        });
    }

    // A move with the buttons held, as the surface receives it.
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), p.hoja().mapToGlobal(QPointF(at)),
                          Qt::NoButton, held, modifiers);
        // sendEvent delivers before it returns, so the log is up to date when the next line of a
        // test runs.
        QCoreApplication::sendEvent(&p.hoja(), &event);
    }
};

} // namespace

TEST(CellMapping, PixelsGoToTheCellToTheirRightAndBelow) {
    Sheet_View v; // offsets 0
    // Dividing must round down, not towards zero: -0.5 has to miss the grid rather than land in
    // column 1. The left edge belongs to the cell, so 20 gives 3 and 19.5 gives 2, while 400 would
    // be column 41 of 40.
    const struct {
        float x;
        int column; // 0: nothing raised
    } cases[] = {{25, 3}, {20, 3}, {19.5f, 2}, {0, 1}, {-0.5f, 0}, {399, 40}, {400, 0}};
    for (const auto& c : cases) {
        int column = 0, row = 0;
        const bool inside = cell_at(v, 10, 40, 30, c.x, 5, column, row);
        EXPECT_EQ(inside ? column : 0, c.column) << c.x;
    }
    v.Offset_X = 12.5f;
    v.Offset_Y = -30;
    int column = 0, row = 0;
    ASSERT_TRUE(cell_at(v, 10, 40, 30, 22.5f, 0, column, row));
    EXPECT_EQ(column, 2); // x = Offset_X + 10 is the left edge of column 2
    // A negative offset scrolls rows off the top: (0 + 30) / 10 = 3 whole rows lie above, so y 0
    // is in row 4.
    EXPECT_EQ(row, 4);
}

// The log shows the button codes 1 for left and 2 for right, and a shift value that adds 1 for
// Shift, 2 for Control and 4 for Alt, so Shift with Control gives 3. A release reports its own
// cell, not that of the press. The middle button's press and release both fall outside the grid
// and leave no entry.
TEST_F(Grid, PressesAndReleasesReportTheirCellButtonAndShift) {
    QTest::mousePress(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 5));
    QTest::mouseRelease(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(399, 299));
    QTest::mousePress(&p.hoja(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(0, 9)); // (QTest takes a null point for the widget's centre)
    QTest::mouseRelease(&p.hoja(), Qt::RightButton, Qt::AltModifier, QPoint(5, 5));
    QTest::mousePress(&p.hoja(), Qt::MiddleButton, Qt::NoModifier, QPoint(400, 5));   // column 41
    QTest::mouseRelease(&p.hoja(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 300)); // row 31
    EXPECT_EQ(events, (std::vector<std::string>{"Down 1 0 3,1", "Up 1 0 40,30", "Down 2 3 1,1",
                                                "Up 2 4 1,1"}));
}

TEST_F(Grid, APressReleasedOutsideTheGridRaisesOnlyMouseDown) {
    QTest::mousePress(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(35, 45));
    move(QPoint(500, 45), Qt::LeftButton);
    QTest::mouseRelease(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 45));
    EXPECT_EQ(events, (std::vector<std::string>{"Down 1 0 4,5"}));
}

// The control has to remember the last cell reported. Leaving the grid does not clear it, which is
// why coming back into (3, 5) stays silent, and a press in that cell does not make the next small
// move count as a change.
TEST_F(Grid, MovesAreReportedOnlyWhenTheCellChanges) {
    move(QPoint(25, 35));  // (3, 4): the first move over a cell
    move(QPoint(25, 45));  // (3, 5)
    move(QPoint(29, 49));  // still (3, 5)
    move(QPoint(500, 45)); // off the grid: nothing
    move(QPoint(21, 41));  // back into (3, 5): nothing
    QTest::mousePress(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 42));
    move(QPoint(23, 43), Qt::LeftButton);                    // same cell while pressed: nothing
    move(QPoint(31, 43), Qt::LeftButton, Qt::ShiftModifier); // (4, 5)
    EXPECT_EQ(events, (std::vector<std::string>{"Move 0 0 3,4", "Move 0 0 3,5", "Down 1 0 3,5",
                                                "Move 1 1 4,5"}));
}

TEST_F(Grid, AScrollWithoutRefreshMapsWithTheNewOffset) {
    p.set_CentroX(40); // Offset_X = (600 - 400) / 40 * 40 = 200, picture not redrawn
    // With the new offset the column is (215 - 200) / 10 rounded down, plus 1, which is 2; the old
    // offset 0 would give 22.
    QTest::mouseClick(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(215, 5));
    QTest::mouseDClick(&p.hoja(), Qt::LeftButton, Qt::NoModifier, QPoint(215, 5));
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Down 1 0 2,1");
    // rfind with position 0 returns 0 when the text starts with the word and npos otherwise, so
    // both being non-zero means that neither a Click nor a DblClick was raised.
    for (const std::string& e : events) EXPECT_TRUE(e.rfind("Click", 0) && e.rfind("Dbl", 0)) << e;
}

TEST_F(Grid, LinePreviewFromCellCentreToCellCentre) {
    p.Linea_ON(4, 4, 9, 9);
    // A reference to the live overlay, so the checks below see each later call without fetching it
    // again.
    const Overlay& line = p.preview(Pantalla::Preview::Line1);
    EXPECT_TRUE(line.visible);
    EXPECT_EQ(line.from, QPointF(35, 35));
    // The centre of cell n is (n - 1) * 10 + 5, so cell 4 gives 35; the second pair of arguments
    // has no effect on the end point yet.
    EXPECT_EQ(line.to, QPointF(35, 35)); // a dot until the first move
    EXPECT_EQ(line.colour, QColor(0, 0, 192));
    p.Linea(4, 4, 9, 9);
    EXPECT_EQ(line.to, QPointF(85, 85));
    p.Linea(2, 3, 5, 3);
    EXPECT_EQ(line.from, QPointF(15, 25));
    EXPECT_EQ(line.to, QPointF(45, 25));
    EXPECT_EQ(line.width, 5);
    EXPECT_EQ(p.hoja().rendered().pixel(30, 25), qRgb(0, 0, 192));
    p.Linea_OFF();
    EXPECT_FALSE(line.visible);
    // With the line hidden, the pixel it covered must show the stored picture again.
    EXPECT_EQ(p.hoja().rendered().pixel(30, 25), p.hoja().picture().pixel(30, 25));
}

TEST_F(Grid, PreviewWidthsFollowTheZoom) {
    // The width is half the zoom, with halves going to the even number: 5 gives 2.5 and so 2, 7
    // gives 3.5 and so 4, 9 gives 4.5 and so 4.
    const int widths[][2] = {{2, 1},  {5, 2},  {6, 3},  {7, 4},  {9, 4},
                             {10, 5}, {13, 6}, {18, 9}, {20, 10}};
    for (const auto& w : widths) {
        p.set_Zoom(w[0]);
        p.Linea_ON(1, 1, 1, 1);
        EXPECT_EQ(p.preview(Pantalla::Preview::Line1).width, w[1]) << "zoom " << w[0];
    }
    // Odd zooms put the centres on half pixels.
    p.set_Zoom(7);
    p.Linea(1, 1, 2, 1);
    EXPECT_EQ(p.preview(Pantalla::Preview::Line1).from, QPointF(3.5, 3.5));
}

TEST_F(Grid, BoxAndPictureCoverTheDraggedCells) {
    p.Cuadrado_ON(2, 2, 4, 5);
    p.Cuadrado(2, 2, 4, 5);
    using P = Pantalla::Preview;
    // Left, top, bottom and right side in the order Line1 to Line4, running through cell centres:
    // column 2 is at 15, column 4 at 35, row 5 at 45.
    const QPointF expected[4][2] = {
        {{15, 15}, {15, 45}}, {{15, 15}, {35, 15}}, {{15, 45}, {35, 45}}, {{35, 15}, {35, 45}}};
    const P lines[4] = {P::Line1, P::Line2, P::Line3, P::Line4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.preview(lines[i]).from, expected[i][0]) << i;
        EXPECT_EQ(p.preview(lines[i]).to, expected[i][1]) << i;
        EXPECT_EQ(p.preview(lines[i]).width, 5);
        EXPECT_TRUE(p.preview(lines[i]).visible);
    }
    // Unlike the lines, the picture covers whole cells: it starts at (2 - 1) * 10 and spans 3
    // columns and 4 rows.
    EXPECT_EQ(p.preview(P::Image1).box, QRectF(10, 10, 30, 40));
    EXPECT_FALSE(p.preview(P::Image1).visible); // only Img_ON shows it

    // Dragged up and left, the picture still starts at the first cell and extends right and down.
    p.Cuadrado(5, 5, 2, 3);
    // The extent counts both end cells: columns 5 to 2 are 4 cells, rows 5 to 3 are 3. The start
    // stays at cell 5, pixel 40.
    EXPECT_EQ(p.preview(P::Image1).box, QRectF(40, 40, 40, 30));
}

TEST_F(Grid, EllipseInsideAThinRedBoxAndColoursSwitchBack) {
    using P = Pantalla::Preview;
    p.Circulo_ON(5, 5, 2, 2);
    p.Circulo(5, 5, 2, 2);
    // Dragging from 5 back to 2 still gives a normal box, from centre 15 to centre 45.
    EXPECT_EQ(p.preview(P::Shape2).box, QRectF(15, 15, 30, 30));
    EXPECT_EQ(p.preview(P::Shape2).width, 5);
    EXPECT_EQ(p.preview(P::Shape2).colour, QColor(0, 0, 192));
    EXPECT_EQ(p.preview(P::Line1).colour, QColor(255, 0, 0));
    EXPECT_EQ(p.preview(P::Line1).width, 1);
    const QImage shown = p.hoja().rendered();
    EXPECT_EQ(shown.pixel(15, 30), qRgb(0, 0, 192)); // the oval's left side, over the red box
    EXPECT_EQ(shown.pixel(45, 20), qRgb(255, 0, 0)); // the box's right side, above the oval

    // The box and the ellipse share Line1 to Line4, so each ON call has to set their colour and
    // width again, whatever the other left there.
    p.Cuadrado_ON(1, 1, 1, 1);
    EXPECT_EQ(p.preview(P::Line3).colour, QColor(0, 0, 192));
    EXPECT_EQ(p.preview(P::Line3).width, 5);
    EXPECT_TRUE(p.preview(P::Shape2).visible); // Cuadrado_ON leaves the oval alone
    p.Circulo_ON(1, 1, 1, 1);
    EXPECT_EQ(p.preview(P::Line3).colour, QColor(255, 0, 0));
    EXPECT_EQ(p.preview(P::Line3).width, 1);
    p.Circulo_OFF();
    for (P hidden : {P::Line1, P::Line2, P::Line3, P::Line4, P::Shape2})
        EXPECT_FALSE(p.preview(hidden).visible);
}

TEST_F(Grid, TheBlockPictureIsStretchedWithoutSmoothing) {
    platform::testing::Test_Environment env;
    QImage block(3, 4, QImage::Format_RGB32);
    // Each pixel gets its own red and green mix, so a flipped, swapped or shifted picture cannot
    // pass by chance.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) block.setPixel(x, y, qRgb(40 * x + 10, 50 * y + 20, 99));
    const QString path = env.path(QStringLiteral("mot_tmp.bmp"));
    ASSERT_TRUE(block.save(path, "BMP"));

    p.Img_DiBU(path);
    p.Img_ON();
    p.Cuadrado_ON(2, 2, 4, 5);
    p.Cuadrado(2, 2, 4, 5); // 3 x 4 cells from (2, 2): one picture pixel a cell
    // Hides the box lines, which would otherwise cover some of the sampled pixels; the picture
    // keeps the place Cuadrado gave it. Sampling close to two corners of each cell would reveal
    // colours blended across cell edges.
    p.Cuadrado_OFF();
    const QImage shown = p.hoja().rendered();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            for (QPoint in : {QPoint(1, 1), QPoint(8, 8)}) // two corners inside the cell
                EXPECT_EQ(shown.pixel(10 + 10 * x + in.x(), 10 + 10 * y + in.y()),
                          block.pixel(x, y));
    p.Img_OFF();
    EXPECT_EQ(p.hoja().rendered(), p.hoja().picture());

    // A file that is not a picture keeps the one before.
    platform::testing::write_file(env.path(QStringLiteral("broken.bmp")), "not a picture");
    EXPECT_EQ(error_of([&] { p.Img_DiBU(env.path(QStringLiteral("broken.bmp"))); }), 481);
    EXPECT_EQ(error_of([&] { p.Img_DiBU(env.path(QStringLiteral("missing.bmp"))); }), 53);
    EXPECT_EQ(error_of([&] { p.Img_DiBU(QString()); }), 52);
    // After the failed loads the first block must still be held, so a file has to be read
    // successfully before it replaces the picture.
    EXPECT_EQ(p.preview(Pantalla::Preview::Image1).picture, block);
}

TEST_F(Grid, PreviewsNeverTouchThePictureOrTheCells) {
    p.set_Zoom(8);
    p.ADD_Punto_FAST(Full, 3, 3, 2);
    p.ADD_Punto_FAST(Back_Diagonal, 4, 3, 2);
    p.Refresh();
    const QImage before = p.hoja().picture().copy();
    platform::testing::Test_Environment env;
    QImage block(2, 2, QImage::Format_RGB32);
    block.fill(Qt::green);
    block.save(env.path(QStringLiteral("b.bmp")), "BMP");

    p.Linea_ON(1, 1, 1, 1);
    p.Linea(1, 1, 6, 4);
    p.Img_DiBU(env.path(QStringLiteral("b.bmp")));
    p.Img_ON();
    p.Cuadrado_ON(2, 2, 2, 2);
    p.Cuadrado(2, 2, 5, 5);
    p.Circulo_ON(3, 3, 3, 3);
    p.Circulo(3, 3, 7, 6);
    // Proves that the previews did show; without it the equalities below would also hold if
    // nothing had ever been drawn.
    EXPECT_NE(p.hoja().rendered(), before);
    p.Linea_OFF();
    p.Cuadrado_OFF();
    p.Circulo_OFF();
    p.Img_OFF();
    EXPECT_EQ(p.hoja().picture(), before);
    EXPECT_EQ(p.hoja().rendered(), before);
    EXPECT_EQ(p.Lee_Punto(Full, 3, 3), 2);
    EXPECT_EQ(p.Lee_Punto(Back_Diagonal, 4, 3), 2);
    // The two stitches set at the start account for both entries, so the previews journalled
    // nothing.
    EXPECT_EQ(p.model().journal().length(), 2u);
}

TEST_F(Grid, AMovingPreviewRepaintsOnlyWhereItWasAndIs) {
    p.Linea_ON(2, 2, 2, 2);
    p.Linea(2, 2, 4, 2);
    const QRect first = p.hoja().last_overlay_repaint();
    EXPECT_TRUE(first.contains(QPoint(15, 15)));
    EXPECT_TRUE(first.contains(QPoint(35, 15)));
    // The line is 20 pixels long and 5 wide, so a limit of 40 allows a margin yet fails if the
    // whole surface is repainted.
    EXPECT_LT(first.width(), 40);
    p.Linea(2, 2, 4, 6);
    const QRect second = p.hoja().last_overlay_repaint();
    EXPECT_TRUE(second.contains(QPoint(35, 15))); // where it was
    EXPECT_TRUE(second.contains(QPoint(35, 55))); // where it is
    // The new line drops from 15 to 55, 40 pixels, and the old one lies within that height, so the
    // joint area stays below 60.
    EXPECT_LT(second.height(), 60);
    EXPECT_FALSE(second.contains(QPoint(100, 100)));
}
