/*
 * Opens the preview window on the program-wide Grid and Header and judges it by single pixels of
 * its picture. The fixture fills both before a window is built. Each test then presses toggles or
 * closes the window, and closing rewrites Header, so the header checks come after it.
 */
#include "frames/frame_preview.h"
#include "frames/frames_test_support.h"
#include "palette/palette_control.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace frames;
namespace word = formats::frame_word;

namespace {

class PreviewTest : public frames::testing::Frames_Test {
protected:
    // The base set-up goes first because it resets the program state and empties the palette,
    // which would undo what is filled in here.
    void SetUp() override {
        Frames_Test::SetUp();
        paletero.Añade_Color(200, 0, 0, QStringLiteral("321"), {}, {});
        Grid.set(1, 3, 5, 1);  // a corner cell
        Grid.set(1, 26, 2, 1); // the horizontal side
        Grid.set(1, 2, 26, 1); // the vertical side
        Grid.set(2, 4, 4, 1);  // a triangle: never shown
        // A length of 1 repeats one cell along the whole edge, and a corner 25 wide puts the first
        // side cell at column 26.
        Header[word::Horizontal_Side_Length] = 1;
        Header[word::Vertical_Side_Length] = 1;
        Header[word::Corner_Width] = 25;
        Header[word::Format_Version] = 2000;
    }
    static bool red(const Visual& v, int x, int y) {
        return v.picture().pixel(x, y) == qRgb(200, 0, 0);
    }

    palette::Palette_Control paletero;
};

} // namespace

TEST_F(PreviewTest, EveryPieceShowsUntilItsToggleIsPressed) {
    Visual v(paletero);
    platform::testing::show_active(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vista previa del marco"));
    EXPECT_EQ(v.size(), QSize(401, 401));
    EXPECT_EQ(v.Picture2->pos(), QPoint(141, 141));
    EXPECT_TRUE(red(v, 3, 5));
    // The corner cell mirrored about the middle: 400 - 3 = 397 and 400 - 5 = 395.
    EXPECT_TRUE(red(v, 397, 395));
    EXPECT_FALSE(red(v, 4, 4));
    EXPECT_TRUE(red(v, 26, 2));    // top edge, left half
    EXPECT_TRUE(red(v, 374, 398)); // bottom edge, right half
    EXPECT_TRUE(red(v, 398, 374)); // right edge, lower half
    EXPECT_TRUE(red(v, 2, 374));   // left edge, lower half

    QTest::mouseClick(v.Esquina[2], Qt::LeftButton);
    EXPECT_FALSE(red(v, 397, 395));
    EXPECT_TRUE(red(v, 3, 395));
    QTest::mouseClick(v.Cuartos[3], Qt::LeftButton);
    EXPECT_FALSE(red(v, 398, 374));
    QTest::mouseClick(v.Cuartos[6], Qt::LeftButton);
    EXPECT_FALSE(red(v, 2, 374));
    EXPECT_TRUE(red(v, 2, 26));
    // A second press brings the piece back, so its flag is 0 again when the window closes.
    QTest::mouseClick(v.Esquina[2], Qt::LeftButton);
    EXPECT_TRUE(red(v, 397, 395));

    // Closing writes the flags back with the side lengths; the other words become 0.
    QTest::mouseClick(v.Aceptar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    formats::Frame_Header expected{};
    // Words 0..3 belong to Esquina and 4..11 to Cuartos: Cuartos[3] lands in 4 + 3 = 7 and
    // Cuartos[6] in 4 + 6 = 10.
    expected[7] = 1;
    expected[10] = 1;
    expected[word::Horizontal_Side_Length] = 1;
    expected[word::Vertical_Side_Length] = 1;
    EXPECT_EQ(Header, expected);
}

TEST_F(PreviewTest, TheHeadersFlagsPressTheirTogglesAndTheCloseBoxKeepsThem) {
    Header[1] = 1;
    Header[8] = 1;
    // 2000 does not count as a pressed toggle: Esquina[0] stays up and the word is 0 after
    // closing.
    Header[0] = 2000;
    {
        Visual v(paletero);
        platform::testing::show_active(v);
        EXPECT_FALSE(v.Esquina[0]->isChecked());
        EXPECT_TRUE(v.Esquina[1]->isChecked());
        EXPECT_TRUE(v.Cuartos[4]->isChecked());
        EXPECT_TRUE(red(v, 3, 5));
        EXPECT_FALSE(red(v, 397, 5));
        EXPECT_FALSE(red(v, 374, 398));
        // Esc does nothing here.
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        v.close();
        EXPECT_FALSE(v.isVisible());
    }
    EXPECT_EQ(Header[0], 0);
    EXPECT_EQ(Header[1], 1);
    EXPECT_EQ(Header[8], 1);
    EXPECT_EQ(Header[word::Corner_Width], 0);
    EXPECT_EQ(Header[word::Horizontal_Side_Length], 1);

    // Opened and closed without a change: the side lengths read 0 until measured again.
    Header.fill(0);
    Header[word::Horizontal_Side_Length] = 5;
    {
        Visual v(paletero);
        platform::testing::show_active(v);
        QTest::keyClick(&v, Qt::Key_Return);
        EXPECT_FALSE(v.isVisible());
    }
    EXPECT_EQ(Header[word::Horizontal_Side_Length], 0);
}
