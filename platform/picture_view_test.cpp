/*
 * Checks the picture view on a small picture whose bottom, top and middle rows differ in colour,
 * so that a wrong place or a flipped vertical axis shows in a single pixel. The fixture sets up a
 * 200 x 100 viewport; the tests then set zoom, centre or selection and read back pixels, points or
 * signals. View y runs down from the top while picture rows run up from the bottom, and the
 * expected numbers rest on that.
 */
#include "platform/picture_view.h"
#include "platform/testing/shown_window.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::imaging;

namespace {

// A view of 200 x 100 inner pixels without scroll bars, showing a 20 x 10 picture whose bottom
// row is red, top row blue and the rest green.
struct View_Fixture : ::testing::Test {
    Picture picture{20, 10, qRgb(0, 255, 0)};
    Picture_View view;

    View_Fixture() {
        for (int x = 0; x < 20; ++x) {
            picture.set_rgb(x, 0, 255, 0, 0);
            picture.set_rgb(x, 9, 0, 0, 255);
        }
        // Bars or a frame would take room from the viewport, and its middle would no longer be
        // (100, 50).
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(200, 100);
        platform::testing::show_active(view);
        view.Show(picture);
    }

    QRgb shown(int x, int y) const { return view.rendered().pixel(x, y); }
};

} // namespace

TEST_F(View_Fixture, TheCentreAndZoomPlaceThePictureBottomRowDown) {
    view.set_zoom(4);
    view.set_centre(10, 5);
    // The picture spans 80 x 40 view pixels around the middle (100, 50).
    EXPECT_EQ(shown(100, 50), qRgb(0, 255, 0));
    // Column 10 + (61 - 100) / 4 = 0.25 and row 5 - (68 - 50) / 4 = 0.5 give pixel (0, 0); at y =
    // 31 the row is 9.75, in the top row 9.
    EXPECT_EQ(shown(61, 68), qRgb(255, 0, 0)) << "bottom row at the bottom";
    EXPECT_EQ(shown(61, 31), qRgb(0, 0, 255)) << "top row at the top";
    EXPECT_EQ(shown(5, 5), qRgb(128, 128, 128)) << "ground beside the picture";
    const QPointF p = view.to_picture(QPointF(61, 68));
    EXPECT_EQ(static_cast<int>(p.x()), 0);
    EXPECT_EQ(static_cast<int>(p.y()), 0);
    EXPECT_EQ(view.to_view(10, 5), QPointF(100, 50));

    view.fit_whole();
    EXPECT_DOUBLE_EQ(view.zoom(), 10);
    view.fit_reduce_only();
    EXPECT_DOUBLE_EQ(view.zoom(), 1);
    view.zoom_in();
    EXPECT_DOUBLE_EQ(view.zoom(), 2);
    view.set_zoom(1000);
    EXPECT_DOUBLE_EQ(view.zoom(), Picture_View::Max_Zoom);
    // The centre may lie on the far edge, so the row is held to the height 10, not to the last row
    // 9.
    view.set_centre(-5, 99);
    EXPECT_EQ(view.centre_column(), 0);
    EXPECT_EQ(view.centre_row(), 10);
}

TEST_F(View_Fixture, APressReportsThePicturePointUnderThePointer) {
    view.set_zoom(4);
    view.set_centre(10, 5);
    QSignalSpy pressed(&view, &Picture_View::Pressed);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(61, 68));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(static_cast<int>(pressed[0][0].toDouble()), 0);
    EXPECT_EQ(static_cast<int>(pressed[0][1].toDouble()), 0);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(61, 68));
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(View_Fixture, WhileTheRedrawIsOffTheViewKeepsWhatItShowed) {
    view.set_zoom(10);
    view.set_redraw(false);
    view.Show(Picture(20, 10, qRgb(0, 0, 0)));
    // grab() runs the widget's own painting, so this sees what is kept while the switch is off.
    EXPECT_EQ(view.grab().toImage().pixel(100, 50), qRgb(0, 255, 0));
    view.set_redraw(true);
    EXPECT_EQ(view.grab().toImage().pixel(100, 50), qRgb(0, 0, 0));
}

TEST_F(View_Fixture, ASelectionIsLaidOverInTheMarkerColour) {
    view.set_zoom(10);
    Selection s(20, 10);
    s.set(10, 5, 1);
    view.set_marker_colour(QColor(0, 0, 255));
    view.show_selection(s);
    EXPECT_TRUE(view.selection_shown());
    // At zoom 10 about the centre (10, 5) this is column 10.5, row 5.5, the selected pixel; x = 95
    // falls in column 9 beside it.
    const QRgb marked = shown(105, 45);
    EXPECT_GT(qBlue(marked), 100);
    EXPECT_LT(qGreen(marked), 200);
    EXPECT_EQ(shown(95, 45), qRgb(0, 255, 0));
    view.set_marker_colour(QColor(255, 0, 0));
    EXPECT_GT(qRed(shown(105, 45)), 100);
    // A picture of another size drops it.
    view.Show(Picture(5, 5));
    EXPECT_FALSE(view.selection_shown());
}
